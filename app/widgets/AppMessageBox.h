#pragma once
// Every message box and Yes/No question of the program goes through AppMessageBox.
// The flags and results use the classic message box numbers the callers are written
// against (icon and buttons or'ed together; Yes is 6, No is 7).
//
// Tests install a handler that answers instead of a person; without one a real
// QMessageBox is shown.

#include <QString>
#include <functional>

class QWidget;

namespace pigmora {

enum MessageBoxFlags : unsigned {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,  // the second button (No, Cancel) answers Enter: for questions that destroy
};

enum MessageBoxResult : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
};

struct MessageBoxRequest {
    QString text;
    QString title;  // already replaced by the application title when empty
    unsigned flags = MB_OK;
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Shows the box as a dialog owned by the window in front (or the main window), wide
// enough to show its title; returns the button pressed. Enter presses the first
// button unless MB_DEFBUTTON2 is given.
int AppMessageBox(const QString& text, const QString& title = {}, unsigned flags = MB_OK);

// Installs the handler that answers every box from now on (an empty one restores real boxes).
// Returns the handler that was installed before.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

}  // namespace pigmora
