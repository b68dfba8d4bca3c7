#include "app/widgets/ModalDialogs.h"

#include <QDialog>
#include <QApplication>
#include <QFileDialog>

namespace pigmora {

namespace {
DialogHandler& InstalledDialogHandler()
{
    static DialogHandler handler;
    return handler;
}

FileDialogHandler& InstalledFileDialogHandler()
{
    static FileDialogHandler handler;
    return handler;
}
}  // namespace

int ExecDialog(QDialog& dialog)
{
    if (const DialogHandler& handler = InstalledDialogHandler())
        return handler(dialog);
    return dialog.exec();
}

QWidget* DialogOwner(QWidget* preferred)
{
    QWidget* active = QApplication::activeWindow();
    // A dialog over another window would open hidden behind a tool window that stays on top.
    if (active && active != preferred && active->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return active;
    if (preferred && preferred->isVisible())
        return preferred;
    return active ? active : preferred;
}

DialogHandler SetDialogHandler(DialogHandler handler)
{
    return std::exchange(InstalledDialogHandler(), std::move(handler));
}

QString AskFilePath(QWidget* parent, const FileDialogRequest& request)
{
    if (const FileDialogHandler& handler = InstalledFileDialogHandler())
        return handler(request);
    switch (request.kind) {
    case FileDialogRequest::SaveFile:
        return QFileDialog::getSaveFileName(parent, request.caption, request.directory, request.filter);
    case FileDialogRequest::Folder:
        return QFileDialog::getExistingDirectory(parent, request.caption, request.directory);
    case FileDialogRequest::OpenFile:
        break;
    }
    return QFileDialog::getOpenFileName(parent, request.caption, request.directory, request.filter);
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler)
{
    return std::exchange(InstalledFileDialogHandler(), std::move(handler));
}

}  // namespace pigmora
