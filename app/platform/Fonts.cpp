#include "app/platform/Fonts.h"

#include <QFont>
#include <QStringList>

namespace pigmora::platform {

void InstallFontSubstitutions()
{
    // One face for the captions and the digits: Noto Sans CJK TC. The Ming face's
    // Latin digits are hairlines that look disabled at 12 pixels; it and the
    // condensed DejaVu are only fallbacks for a machine without Noto.
    const QString noto = QStringLiteral("Noto Sans CJK TC");
    const QString ming = QStringLiteral("AR PL UMing TW");
    QFont::insertSubstitutions(QStringLiteral("新細明體"), QStringList{noto, ming, QStringLiteral("AR PL UMing HK")});
    QFont::insertSubstitutions(QStringLiteral("細明體"), QStringList{noto, ming});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{noto, QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"), ming});
}

QFont InterfaceFont()
{
    return QFont(QStringLiteral("MS Sans Serif"), 8);
}

}  // namespace pigmora::platform
