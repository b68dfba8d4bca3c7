#pragma once
// Asks for one line of text and offers what was typed before (type_history.ini in
// the program's folder). One instance lives as long as the main window.

#include <QDialog>
#include <filesystem>
#include <memory>

#include "core/swatch/TypingHistory.h"

namespace Ui {
class HistoryInputBox;
}

namespace pigmora {

class HistoryInputBox : public QDialog {
    Q_OBJECT

public:
    explicit HistoryInputBox(std::filesystem::path appPath, QWidget* parent = nullptr);
    ~HistoryInputBox() override;

    // Sets caption, prompt and default text, runs the dialog and returns the answer;
    // empty when the user cancelled or typed nothing.
    QString Ask(const QString& caption, const QString& prompt, const QString& defaultText);

    QString InputResult;  // the last answer

    std::filesystem::path HistoryPath() const { return appPath_ / "type_history.ini"; }

private:
    // The controls, made when first asked: the box lives from the start but is seldom used.
    void BuildControls();
    void FormShow();
    void Button1Click();
    void Button2Click();
    void SpeedButton8Click();
    void ShowHistory();
    void SaveHistory();  // a failed write is reported once

    std::unique_ptr<Ui::HistoryInputBox> ui_;
    std::filesystem::path appPath_;
    TypingHistory history_;
    bool historyProblemTold_ = false;  // an unreadable history is reported once
};

// The typed text as one line: NUL dropped, line ends become spaces. A caption or a
// history entry is one line of its file.
QString OneLine(QString text);

// The one input box, set while it exists.
extern HistoryInputBox* MyInputBox;

// Asks through the input box; empty when there is no input box or no answer.
QString AskText(const QString& caption, const QString& prompt, const QString& defaultText);

}  // namespace pigmora
