#include "app/platform/Fonts.h"

#include <QFont>
#include <QStringList>

namespace pigmora::platform {

void InstallFontSubstitutions()
{
    const QString ming = QStringLiteral("AR PL UMing TW");
    QFont::insertSubstitutions(QStringLiteral("新細明體"), QStringList{ming, QStringLiteral("AR PL UMing HK")});
    QFont::insertSubstitutions(QStringLiteral("細明體"), QStringList{ming});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), QStringList{QStringLiteral("DejaVu Sans"), ming});
}

}  // namespace pigmora::platform
