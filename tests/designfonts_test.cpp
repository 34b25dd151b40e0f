// Which installed face draws each letter of a text in each design face: the
// face that the design face maps to, and for a letter that face lacks, the
// next face it maps to, never some other face that fontconfig would pick.
// Needs the fonts that the set-up installs: Liberation Sans and IPA's Gothic
// faces.

#include "ui/designfonts.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

using namespace kanji;

class DesignFontsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachLetterIsDrawnInTheMappedFace_data();
    void eachLetterIsDrawnInTheMappedFace();
};

namespace {

// The family of the face that draws the text, or "" when more than one does.
QString drawingFace(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QString face;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        if (!face.isEmpty() && face != family)
            return {};
        face = family;
    }
    return face;
}

} // namespace

void DesignFontsTest::initTestCase()
{
    installDesignFaces();
}

void DesignFontsTest::eachLetterIsDrawnInTheMappedFace_data()
{
    QTest::addColumn<QString>("designFace");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addRow("window text, Latin") << "MS Sans Serif" << false << "Record number:"
                                        << "Liberation Sans";
    // The arrow is not in Liberation Sans: it comes from the Japanese face named next.
    QTest::addRow("window text, a sign Liberation Sans lacks") << "MS Sans Serif" << false << "⇒"
                                                               << "IPAPGothic";
    QTest::addRow("title, bold") << "Tahoma" << true << "English-Japanese Kanji Dictionary"
                                 << "Liberation Sans";
    QTest::addRow("kanji slot, kanji") << "MS Gothic" << false << "悪"
                                       << "IPAGothic";
    QTest::addRow("kanji slot, example in romaji") << "MS Gothic" << false << "tenin (store clerk)"
                                                   << "IPAGothic";
    QTest::addRow("readings and entry, kana") << "IMSIMayfield" << false << "わるい"
                                              << "IPAPGothic";
    QTest::addRow("info line, Latin") << "Lucida Sans Unicode" << false << "warui; aku; bad"
                                      << "Liberation Sans";
    // Liberation Sans has no kanji: they come from the proportional IPA face.
    QTest::addRow("info line, kanji") << "Lucida Sans Unicode" << false << "悪"
                                      << "IPAPGothic";
}

void DesignFontsTest::eachLetterIsDrawnInTheMappedFace()
{
    QFETCH(QString, designFace);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    QFETCH(QString, face);
    const QFont font = designFont(designFace.toLatin1().constData(), 12, bold);
    // Family names are told apart regardless of case.
    const QString drawnIn = drawingFace(text, font);
    QVERIFY2(drawnIn.compare(face, Qt::CaseInsensitive) == 0, qPrintable("drawn in " + drawnIn));
}

QTEST_MAIN(DesignFontsTest)
#include "designfonts_test.moc"
