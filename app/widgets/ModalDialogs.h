#pragma once
// Modal dialogs and file dialogs go through these functions so that tests can answer
// them. Without an installed handler the real dialog runs its modal loop.

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace pigmora {

// Answers a dialog in place of a person: may fill its fields, returns
// QDialog::Accepted or QDialog::Rejected.
using DialogHandler = std::function<int(QDialog&)>;
int ExecDialog(QDialog& dialog);

// The window a dialog should stand over: the preferred owner while it is shown,
// otherwise the active window (a picker shown while the main window is hidden). An
// active tool window that stays on top wins, or the dialog would open behind it.
QWidget* DialogOwner(QWidget* preferred);
DialogHandler SetDialogHandler(DialogHandler handler);

struct FileDialogRequest {
    enum Kind { OpenFile, SaveFile, Folder } kind = OpenFile;
    QString caption;
    QString directory;
    QString filter;
};
// Returns the chosen path, or an empty string for cancel.
using FileDialogHandler = std::function<QString(const FileDialogRequest&)>;
QString AskFilePath(QWidget* parent, const FileDialogRequest& request);
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

}  // namespace pigmora
