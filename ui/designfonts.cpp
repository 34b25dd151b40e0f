#include "ui/designfonts.h"

#include <QFontMetrics>
#include <QStringList>

namespace kanji {

// Latin text goes to faces of a like build; faces that show Japanese go to IPA's
// Gothic faces, which hold both.
void installDesignFaces()
{
    QFont::insertSubstitutions("MS Sans Serif", { "Liberation Sans", "DejaVu Sans" });
    QFont::insertSubstitutions("Tahoma", { "Liberation Sans", "DejaVu Sans" });
    QFont::insertSubstitutions("Lucida Sans Unicode", { "DejaVu Sans", "IPAPGothic" });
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
