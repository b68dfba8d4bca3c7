/*
 * Routes modal and file dialogs through handlers held in function-local statics, and falls back to
 * the real dialog while a handler is empty. The setters return the previous handler through
 * std::exchange, so a test can put it back. Files are chosen in Qt's widget dialog with a proxy
 * that rewrites the size, kind and date texts; folders use the static call.
 */
#include "app/widgets/ModalDialogs.h"

#include <QDialog>
#include <QApplication>
#include <QFileDialog>

#include "app/widgets/FileListTexts.h"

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
    // An empty std::function tests false, so the real exec runs.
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
    // Otherwise a visible preferred owner wins. A hidden one gives way to the active window, and
    // with no active window the hidden or null preferred is returned.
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
    if (request.kind == FileDialogRequest::Folder)
        return QFileDialog::getExistingDirectory(parent, request.caption, request.directory);
    // Qt's own dialog, so that its file list shows sizes and dates in Chinese.
    QFileDialog dialog(parent, request.caption, request.directory, request.filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new FileListTexts(&dialog));
    if (request.kind == FileDialogRequest::SaveFile) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);  // asks before replacing a file
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // A rejection and an empty selection both give the empty path that means cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler)
{
    return std::exchange(InstalledFileDialogHandler(), std::move(handler));
}

}  // namespace pigmora
