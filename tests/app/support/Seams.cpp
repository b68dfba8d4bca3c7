#include "support/Seams.h"

#include <QDialog>

namespace pigmora::testing {

ScriptedMessageBoxes::ScriptedMessageBoxes()
    : previous_(platform::SetMessageBoxHandler(
          [this](const platform::MessageBoxRequest& request) { return Handle(request); }))
{
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    platform::SetMessageBoxHandler(std::move(previous_));
}

int ScriptedMessageBoxes::Handle(const platform::MessageBoxRequest& request)
{
    shown_.append(request);
    if (!answers_.empty()) {
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    if ((request.flags & 0x0F) == platform::MB_OK)
        return platform::IDOK;
    ++unexpected_;
    return platform::IDCANCEL;
}

ScriptedDialogs::ScriptedDialogs()
{
    previousDialog_ = platform::SetDialogHandler([this](QDialog& dialog) {
        if (dialogs_.empty()) {
            ++unexpected_;
            return static_cast<int>(QDialog::Rejected);
        }
        const platform::DialogHandler answer = std::move(dialogs_.front());
        dialogs_.pop_front();
        return answer(dialog);
    });
    previousFile_ = platform::SetFileDialogHandler([this](const platform::FileDialogRequest& request) {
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
    platform::SetDialogHandler(std::move(previousDialog_));
    platform::SetFileDialogHandler(std::move(previousFile_));
}

}  // namespace pigmora::testing
