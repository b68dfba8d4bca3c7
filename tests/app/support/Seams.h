#pragma once
// Scripts the program's message boxes and modal dialogs for GUI tests, so no test
// ever waits in a modal loop. Each helper installs itself for its lifetime.

#include <QList>
#include <deque>
#include <functional>

#include "app/platform/Desktop.h"
#include "app/widgets/AppMessageBox.h"
#include "app/widgets/ModalDialogs.h"

namespace pigmora::testing {

class ScriptedMessageBoxes {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // Queues the button pressed on the next box. A box with nothing queued is
    // answered IDOK (plain boxes) or counted as unexpected and answered IDCANCEL.
    void Answer(int button) { answers_.push_back(button); }

    const QList<MessageBoxRequest>& Shown() const { return shown_; }
    int Unexpected() const { return unexpected_; }
    int Pending() const { return static_cast<int>(answers_.size()); }

private:
    int Handle(const MessageBoxRequest& request);

    MessageBoxHandler previous_;
    std::deque<int> answers_;
    QList<MessageBoxRequest> shown_;
    int unexpected_ = 0;
};

class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Queues the answer to the next modal dialog; an unscripted dialog is rejected
    // and counted as unexpected.
    void Answer(DialogHandler answer) { dialogs_.push_back(std::move(answer)); }
    // Queues the path returned by the next file dialog (empty = cancel).
    void AnswerFile(const QString& path) { files_.push_back(path); }

    const QList<FileDialogRequest>& FileRequests() const { return fileRequests_; }
    int Unexpected() const { return unexpected_; }

private:
    DialogHandler previousDialog_;
    FileDialogHandler previousFile_;
    std::deque<DialogHandler> dialogs_;
    std::deque<QString> files_;
    QList<FileDialogRequest> fileRequests_;
    int unexpected_ = 0;
};

// Records the addresses the program asks the desktop to open instead of opening them.
struct RecordedUrls {
    RecordedUrls()
        : previous(platform::SetOpenUrlHandler([this](const QUrl& url) {
              opened << url;
              return opens;
          }))
    {
    }
    ~RecordedUrls() { platform::SetOpenUrlHandler(previous); }
    RecordedUrls(const RecordedUrls&) = delete;
    RecordedUrls& operator=(const RecordedUrls&) = delete;

    QList<QUrl> opened;
    bool opens = true;  // whether something could open the address
    platform::OpenUrlHandler previous;
};

}  // namespace pigmora::testing
