#include "ui/designfonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace kanji {

// The Latin faces go to one sans family in regular and bold, Liberation Sans:
// built on Arial's widths, it is a little narrower than the design's MS Sans
// Serif and Tahoma, so that the captions fit the rectangles that were drawn for
// them (DejaVu Sans is a tenth wider). Kana and kanji in a Latin-faced control
// fall back to IPA P Gothic, the face of the design's Japanese text; text in the
// design's Gothic goes to IPA Gothic. Each lists the other IPA face after it.
void installDesignFaces()
{
    for (const char *latin : { "MS Sans Serif", "Tahoma", "Lucida Sans Unicode" })
        QFont::insertSubstitutions(latin, { "Liberation Sans", "IPAPGothic", "IPAGothic" });
    QFont::insertSubstitutions("IMSIMayfield", { "IPAPGothic", "IPAGothic" });
    QFont::insertSubstitutions("MS Gothic", { "IPAGothic", "IPAPGothic" });
}

namespace {

// IPA's two Gothic faces are one design in two spacings and hold the same letters.
bool isIpaGothic(const QString &face)
{
    return face.compare(QLatin1String("IPAGothic"), Qt::CaseInsensitive) == 0
        || face.compare(QLatin1String("IPAPGothic"), Qt::CaseInsensitive) == 0;
}

// The faces that a font of the design face is made with: the design face when it
// is installed or when none of the faces it maps to is, otherwise those of them
// that are installed, in order, leaving out an IPA Gothic face after the other:
// it could draw no letter that the one before it lacks. Such a font draws as one
// of the design face does, with the same faces for letters that the first lacks,
// but Qt finds it at once. For a face that is not installed, and for each face
// named after the first, Qt asks fontconfig for a sorted list of every face it
// could fall back to, for each script: some milliseconds before the first frame.
QStringList installedFaces(const QString &designFace)
{
    static const QStringList installed = [] {
        QStringList families = QFontDatabase::families();
        // A family that more than one foundry makes is listed once for each.
        for (QString &family : families) {
            const qsizetype foundry = family.indexOf(QLatin1String(" ["));
            if (foundry >= 0)
                family.truncate(foundry);
        }
        return families;
    }();
    QStringList faces;
    if (!installed.contains(designFace, Qt::CaseInsensitive)) {
        bool ipaGothicNamed = false;
        for (const QString &face : QFont::substitutes(designFace)) {
            if (!installed.contains(face, Qt::CaseInsensitive)
                || (ipaGothicNamed && isIpaGothic(face)))
                continue;
            ipaGothicNamed = ipaGothicNamed || isIpaGothic(face);
            faces.append(face);
        }
    }
    return faces.isEmpty() ? QStringList { designFace } : faces;
}

} // namespace

QFont designFont(const char *family, double pointSize, bool bold)
{
    const QStringList faces = installedFaces(QString::fromLatin1(family));
    QFont font(faces.front());
    font.setFamilies(faces);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

bool japaneseFacesShow(const QString &letters)
{
    const QList<uint> codes = letters.toUcs4();
    for (const char *face : { "MS Gothic", "IMSIMayfield", "Lucida Sans Unicode" }) {
        const QFontMetrics metrics(designFont(face, 12));
        for (uint code : codes) {
            if (!metrics.inFontUcs4(code))
                return false;
        }
    }
    return true;
}

} // namespace kanji
