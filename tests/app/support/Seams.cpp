/*
 * Replaces the program's message box, modal dialog and file dialog handlers for as long as a
 * helper lives. Each helper keeps the handler the setter returned and puts it back in its
 * destructor, so nested helpers unwind in reverse order. Message box and file dialog requests are
 * recorded first. Each call then takes its answer from the front of a queue; with the queue empty
 * it gets a refusal and is counted as unexpected, except a plain OK box.
 */
#include "support/Seams.h"

#include <QDialog>

namespace pigmora::testing {

ScriptedMessageBoxes::ScriptedMessageBoxes()
    : previous_(SetMessageBoxHandler([this](const MessageBoxRequest& request) { return Handle(request); }))
{
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    SetMessageBoxHandler(std::move(previous_));
}

int ScriptedMessageBoxes::Handle(const MessageBoxRequest& request)
{
    shown_.append(request);
    if (!answers_.empty()) {
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    if ((request.flags & 0x0F) == MB_OK)
        return IDOK;
    ++unexpected_;
    return IDCANCEL;
}

ScriptedDialogs::ScriptedDialogs()
{
    previousDialog_ = SetDialogHandler([this](QDialog& dialog) {
        if (dialogs_.empty()) {
            ++unexpected_;
            return static_cast<int>(QDialog::Rejected);
        }
        // The answer is moved out and popped before it runs, so a dialog it opens in turn gets the
        // next queued answer.
        const DialogHandler answer = std::move(dialogs_.front());
        dialogs_.pop_front();
        return answer(dialog);
    });
    previousFile_ = SetFileDialogHandler([this](const FileDialogRequest& request) {
        fileRequests_.append(request);
        if (files_.empty()) {
            ++unexpected_;
            return QString();
        }
        const QString path = files_.front();
        files_.pop_front();
        return path;
    });
}

ScriptedDialogs::~ScriptedDialogs()
{
    SetDialogHandler(std::move(previousDialog_));
    SetFileDialogHandler(std::move(previousFile_));
}

}  // namespace pigmora::testing
