#include "ui/designfonts.h"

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

QFont designFont(const char *family, double pointSize, bool bold)
{
    QFont font(QString::fromLatin1(family));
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
