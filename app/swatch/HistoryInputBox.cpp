/*
 * Runs a single-line text prompt whose combo box lists earlier answers kept in a history file, and
 * exposes it through the global MyInputBox and AskText. Ask builds the controls on first use,
 * reloads and shows the history, runs the dialog modally over the right owner and returns
 * InputResult. Accepting converts the text to code page 950, adds it to the history and saves the
 * history. Cancelling or closing leaves InputResult empty. A history that could not be read is
 * never saved over.
 */
#include "app/swatch/HistoryInputBox.h"

#include "app/platform/Cp950Text.h"
#include "app/resources/ImageList.h"
#include "app/widgets/AppMessageBox.h"
#include "app/widgets/ModalDialogs.h"
#include "app/widgets/WriteFailureReport.h"
#include "ui_HistoryInputBox.h"

namespace pigmora {

HistoryInputBox* MyInputBox = nullptr;

HistoryInputBox::HistoryInputBox(std::filesystem::path appPath, QWidget* parent)
    : QDialog(parent), appPath_(std::move(appPath))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(205, 86);
    // Closing by the title bar is the same as "取消".
    connect(this, &QDialog::rejected, this, [this] { InputResult.clear(); });
    // The constructor registers the box as the one instance; the destructor clears the pointer
    // only if it still points here.
    MyInputBox = this;
}

void HistoryInputBox::BuildControls()
{
    // Repeated calls return at once, so Ask can call this every time.
    if (ui_) return;
    ui_ = std::make_unique<Ui::HistoryInputBox>();
    ui_->setupUi(this);
    ui_->SpeedButton8->setIcon(ImageListIcon(images::kClearAll));
    connect(ui_->Button1, &QPushButton::clicked, this, &HistoryInputBox::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &HistoryInputBox::Button2Click);
    connect(ui_->SpeedButton8, &QToolButton::clicked, this, &HistoryInputBox::SpeedButton8Click);
}

HistoryInputBox::~HistoryInputBox()
{
    if (MyInputBox == this)
        MyInputBox = nullptr;
}

QString HistoryInputBox::Ask(const QString& caption, const QString& prompt, const QString& defaultText)
{
    BuildControls();
    setWindowTitle(caption);
    ui_->Label1->setText(prompt);
    FormShow();
    ui_->ComboBox1->setEditText(defaultText);
    // Cleared before running, so an answer from an earlier run cannot be returned.
    InputResult.clear();
    // Asked from a picker while the main window is hidden: stand over the picker.
    QWidget* home = parentWidget();
    QWidget* owner = DialogOwner(home);
    // The box is reparented only for this run and put back afterwards. Passing its own flags keeps
    // it a dialog window.
    if (owner != home)
        setParent(owner, windowFlags());
    if (owner)
        move(owner->geometry().center() - rect().center());
    ExecDialog(*this);
    if (owner != home)
        setParent(home, windowFlags());
    return InputResult;
}

void HistoryInputBox::FormShow()
{
    std::string error;
    // The history is loaded again on every show, but the failure message appears only the first
    // time.
    if (!history_.Load(HistoryPath(), &error) && !historyProblemTold_) {
        historyProblemTold_ = true;
        AppMessageBox(tr("無法讀取輸入紀錄檔，為免蓋掉其中的紀錄，新的輸入不會存入紀錄：\n%1")
                          .arg(QString::fromStdString(error)),
                      QString(), MB_OK | MB_ICONWARNING);
    }
    ShowHistory();
    ui_->ComboBox1->setFocus();
}

void HistoryInputBox::SaveHistory()
{
    // An unreadable history is never written over; that was said when it was read.
    if (history_.ReadFailed())
        return;
    std::string error;
    const bool written = history_.Save(HistoryPath(), &error);
    ReportWriteResult(HistoryPath(), written, error, tr("無法寫入輸入記錄檔："));
}

void HistoryInputBox::ShowHistory()
{
    ui_->ComboBox1->clear();
    for (const std::string& entry : history_.Entries())
        ui_->ComboBox1->addItem(FromCp950(entry));
}

void HistoryInputBox::Button1Click()
{
    const QString typed = OneLine(ui_->ComboBox1->currentText());
    const std::optional<std::string> bytes = ToCp950OrComplain(typed);
    if (!bytes)
        return;  // stays open so the text can be corrected
    // Only an entry the history accepts leads to a save and a refresh of the list.
    if (history_.Accept(*bytes)) {
        SaveHistory();
        ShowHistory();
    }
    InputResult = typed;
    ui_->ComboBox1->setEditText(QString());
    done(QDialog::Accepted);
}

void HistoryInputBox::Button2Click()
{
    InputResult.clear();
    done(QDialog::Rejected);
}

void HistoryInputBox::SpeedButton8Click()
{
    // Clearing also empties the saved history. The typed text is put back because clearing the
    // combo box drops it too.
    history_.Clear();
    SaveHistory();
    const QString typed = ui_->ComboBox1->currentText();
    ui_->ComboBox1->clear();
    ui_->ComboBox1->setEditText(typed);
}

QString OneLine(QString text)
{
    // "a\r\nb\rc" becomes "a b c". CRLF is replaced first, so it yields one space, not two.
    text.remove(QChar(u'\0'));
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QChar(u'\r'), QChar(u' '));
    text.replace(QChar(u'\n'), QChar(u' '));
    return text;
}

QString AskText(const QString& caption, const QString& prompt, const QString& defaultText)
{
    return MyInputBox ? MyInputBox->Ask(caption, prompt, defaultText) : QString();
}

}  // namespace pigmora
