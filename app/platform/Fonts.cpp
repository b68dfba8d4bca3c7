#include "app/platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace pigmora::platform {

namespace {

// Built into the program's resources from tools/fonts/subset_interface_font.py.
const QString kInterfaceFace = QStringLiteral("Pigmora Interface");
const QString kFullFace = QStringLiteral("Noto Sans CJK TC");

}  // namespace

void InstallInterfaceFace()
{
    // A failure leaves the substitutions below to find the full face.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/PigmoraInterface.otf"));
}

void InstallFontSubstitutions()
{
    // One face for the captions and the digits, which the windows name and the
    // program registers itself, so no fallback search runs at start. Qt takes a
    // family's substitutes, in order, for the characters the family lacks: the
    // cut-down face falls back to the full Noto Sans CJK TC, never to the Japanese or
    // Simplified forms fontconfig would pick. The Ming face's Latin digits are
    // hairlines that look disabled at 12 pixels; it and the condensed DejaVu are
    // only fallbacks for a machine without Noto. The Windows faces stay mapped for
    // the pictures that name them.
    const QString ming = QStringLiteral("AR PL UMing TW");
    QFont::insertSubstitutions(kInterfaceFace, QStringList{kFullFace, QStringLiteral("DejaVu Sans Condensed"),
                                                           QStringLiteral("DejaVu Sans"), ming});
    QFont::insertSubstitutions(QStringLiteral("新細明體"),
                               QStringList{kInterfaceFace, kFullFace, ming, QStringLiteral("AR PL UMing HK")});
    QFont::insertSubstitutions(QStringLiteral("細明體"), QStringList{kInterfaceFace, kFullFace, ming});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{kInterfaceFace, kFullFace, QStringLiteral("DejaVu Sans Condensed"),
                                           QStringLiteral("DejaVu Sans"), ming});
}

QString InterfaceFamily() { return kInterfaceFace; }

QFont InterfaceFont()
{
    return QFont(kInterfaceFace, 8);
}

}  // namespace pigmora::platform
