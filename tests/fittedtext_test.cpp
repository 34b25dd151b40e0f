#include "ui/fittedtext.h"

#include <QFontMetricsF>
#include <QTest>

#include <cmath>

using namespace kanji;

// How a text is fitted into a rectangle, on its own: where its lines break,
// the size it is drawn in, and how a line too long even at the floor is cut.
// Widths are those of a text in a size, measured here, so that a row says what
// the rectangle can hold.

namespace {

QFont sans(double pointSize)
{
    QFont font("Liberation Sans");
    font.setPointSizeF(pointSize);
    return font;
}

int widthOf(const QString &text, double pointSize)
{
    return static_cast<int>(std::ceil(QFontMetricsF(sans(pointSize)).horizontalAdvance(text)));
}

// A laid-out line is a whole number of pixels high.
int linesHigh(int lines)
{
    return lines * static_cast<int>(std::ceil(QFontMetricsF(sans(8)).height()));
}

} // namespace

class FittedTextTest : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheRectangle_data();
    void fitsTheRectangle();
    void elidedLineKeepsItsEnds();
};

void FittedTextTest::fitsTheRectangle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("oneLine");
    QTest::addColumn<double>("ceiling");
    QTest::addColumn<double>("size");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("fits");

    const QString kuruma = "kuruma wo unten suru";
    const QString kiwo = "ki wo tsukeru";
    const QString benkyou = QString::fromUtf8("日本語を勉強する");
    const QString twoWords = QString::fromUtf8("日本語　勉強");
    const double none = FittedText::NoCeiling;
    QTest::newRow("a short verb at its own 8 pt") << "taberu" << 200 << linesHigh(1) << true << none
                                                  << 8.0 << QStringList { "taberu" } << true;
    QTest::newRow("a long verb steps down to 7.5 pt")
        << kuruma << widthOf(kuruma, 7.5) << linesHigh(1) << true << none << 7.5
        << QStringList { kuruma } << true;
    QTest::newRow("a long verb steps down to 7 pt")
        << kuruma << widthOf(kuruma, 7) << linesHigh(1) << true << none << 7.0
        << QStringList { kuruma } << true;
    QTest::newRow("a column's ceiling holds a short verb at 7.5 pt")
        << "taberu" << 200 << linesHigh(1) << true << 7.5 << 7.5 << QStringList { "taberu" }
        << true;
    QTest::newRow("two lines, broken at the blank")
        << kiwo << widthOf(kiwo, 8) - 1 << linesHigh(2) << false << none << 8.0
        << QStringList { "ki wo ", "tsukeru" } << true;
    QTest::newRow("one line high: smaller rather than broken")
        << kiwo << widthOf(kiwo, 7.5) << linesHigh(1) << false << none << 7.5
        << QStringList { kiwo } << true;
    QTest::newRow("three words on two lines")
        << "ki wo tsukeru ki" << widthOf("ki wo tsukeru", 8) << linesHigh(2) << false << none << 8.0
        << QStringList { "ki wo tsukeru ", "ki" } << true;
    QTest::newRow("kanji broken at the ideographic space")
        << twoWords << widthOf(QString::fromUtf8("日本語"), 8) + 1 << linesHigh(2) << false << none
        << 8.0 << QStringList { QString::fromUtf8("日本語　"), QString::fromUtf8("勉強") } << true;
    QTest::newRow("kanji never broken between two letters")
        << benkyou << widthOf(benkyou, 8) / 2 << linesHigh(2) << false << none << 7.0
        << QStringList { benkyou } << false;
}

void FittedTextTest::fitsTheRectangle()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, oneLine);
    QFETCH(double, ceiling);
    QFETCH(double, size);
    QFETCH(QStringList, lines);
    QFETCH(bool, fits);
    const FittedText fitted(text, sans(8), QSize(width, height),
        oneLine ? FittedText::Lines::One : FittedText::Lines::Many, ceiling);
    QCOMPARE(fitted.pointSize(), size);
    QCOMPARE(fitted.lines(), lines);
    QCOMPARE(fitted.fits(), fits);
    QCOMPARE(fitted.layout().lineCount(), lines.size());
}

// Too long for its line even at 7 pt: its beginning, an ellipsis and its ending,
// within the width; a position in the hidden middle stands at the ellipsis.
void FittedTextTest::elidedLineKeepsItsEnds()
{
    const QString text = "nihongo wo benkyou shimasu";
    const int width = widthOf(text, 7) * 2 / 3;
    const FittedText fitted(text, sans(8), QSize(width, linesHigh(1)), FittedText::Lines::One);
    QCOMPARE(fitted.pointSize(), 7.0);
    QVERIFY(!fitted.fits());
    QCOMPARE(fitted.lines().size(), 1);
    const QString shown = fitted.lines().front();
    const qsizetype ellipsis = shown.indexOf(QChar(0x2026));
    QVERIFY2(ellipsis > 0 && ellipsis < shown.size() - 1, qPrintable(shown));
    QVERIFY(text.startsWith(shown.left(ellipsis)));
    QVERIFY(text.endsWith(shown.mid(ellipsis + 1)));
    QVERIFY(QFontMetricsF(sans(7)).horizontalAdvance(shown) <= width);
    QCOMPARE(fitted.toDrawn(text.size() / 2, false), ellipsis);
    QCOMPARE(fitted.toDrawn(text.size() / 2, true), ellipsis + 1);
    QCOMPARE(fitted.toText(static_cast<int>(shown.size())), text.size());
}

QTEST_MAIN(FittedTextTest)
#include "fittedtext_test.moc"
