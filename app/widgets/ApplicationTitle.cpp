/*
 * Keeps the application title in one function-local static that both functions share; it starts as
 * "Pigmora".
 */
#include "app/widgets/ApplicationTitle.h"

namespace pigmora {

namespace {
QString& Title()
{
    static QString title = QStringLiteral("Pigmora");
    return title;
}
}  // namespace

QString ApplicationTitle() { return Title(); }
void SetApplicationTitle(const QString& title) { Title() = title; }

}  // namespace pigmora
