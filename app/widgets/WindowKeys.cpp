/*
 * Gives a window an Escape shortcut, owned by the window, that closes it while the window is
 * active.
 */
#include "app/widgets/WindowKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace pigmora {

void CloseOnEscape(QWidget* window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace pigmora
