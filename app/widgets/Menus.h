#pragma once
// Menu items built in code carry the names the windows give them, so hosts and tests
// find them by name.

#include <QAction>
#include <QMenu>

namespace pigmora {

// Adds an item with its object name and caption (UTF-8, or already translated).
QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption);
QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption);

// Adds an item that runs a command of the receiver.
template <typename Caption, typename Receiver, typename Command>
QAction* AddMenuCommand(QMenu* menu, const char* name, const Caption& caption, Receiver* receiver,
                        Command command)
{
    QAction* action = AddMenuItem(menu, name, caption);
    QObject::connect(action, &QAction::triggered, receiver, command);
    return action;
}

// Shows the keys beside the item without taking them from the window's menu bar,
// which owns the same keys.
void ShowKeysOnly(QAction* action, const QKeySequence& keys);

}  // namespace pigmora
