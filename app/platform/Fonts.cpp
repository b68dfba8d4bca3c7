#include "app/platform/Fonts.h"

#include <QFont>
#include <QStringList>

namespace pigmora::platform {

void InstallFontSubstitutions()
{
    const QString ming = QStringLiteral("AR PL UMing TW");
    QFont::insertSubstitutions(QStringLiteral("新細明體"), QStringList{ming, QStringLiteral("AR PL UMing HK")});
    QFont::insertSubstitutions(QStringLiteral("細明體"), QStringList{ming});
    // MS Sans Serif is a narrow face; the condensed DejaVu keeps the read-outs within
    // the widths the forms give them.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"), ming});
}

QFont FormFont()
{
    return QFont(QStringLiteral("MS Sans Serif"), 8);
}

}  // namespace pigmora::platform
