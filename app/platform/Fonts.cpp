#include "app/platform/Fonts.h"

#include <QFont>
#include <QStringList>

namespace pigmora::platform {

namespace {

const QString kInterfaceFace = QStringLiteral("Noto Sans CJK TC");

}  // namespace

void InstallFontSubstitutions()
{
    // One face for the captions and the digits: Noto Sans CJK TC, which the windows
    // name directly (a face that must be substituted costs a fallback search per
    // font at start). The Ming face's Latin digits are hairlines that look disabled
    // at 12 pixels; it and the condensed DejaVu are only fallbacks for a machine
    // without Noto. The Windows faces stay mapped for the pictures that name them.
    const QString ming = QStringLiteral("AR PL UMing TW");
    QFont::insertSubstitutions(kInterfaceFace, QStringList{QStringLiteral("DejaVu Sans Condensed"),
                                                           QStringLiteral("DejaVu Sans"), ming});
    QFont::insertSubstitutions(QStringLiteral("新細明體"),
                               QStringList{kInterfaceFace, ming, QStringLiteral("AR PL UMing HK")});
    QFont::insertSubstitutions(QStringLiteral("細明體"), QStringList{kInterfaceFace, ming});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{kInterfaceFace, QStringLiteral("DejaVu Sans Condensed"),
                                           QStringLiteral("DejaVu Sans"), ming});
}

QFont InterfaceFont()
{
    return QFont(kInterfaceFace, 8);
}

}  // namespace pigmora::platform
