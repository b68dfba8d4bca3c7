/*
 * Implements the set-name dialog. The constructor proposes a fresh name in the set folder,
 * SetRename switches the dialog to renaming, and Button1Click checks the typed name before
 * accepting. The checks run in this order: on a rename, the same name cancels; then empty text,
 * code page 950 conversion, control characters, forbidden characters, path length, a folder of
 * that name, and finally an existing file, which needs confirmation and sets Overwrite.
 * RunSetNameDialog builds, runs and returns the dialog, so callers can read NewName, Cancelled and
 * Overwrite.
 */
#include "app/swatch/SetNameDialog.h"

#include "app/platform/Cp950Text.h"
#include "app/widgets/AppMessageBox.h"
#include "app/widgets/ModalDialogs.h"
#include "core/swatch/SetNaming.h"
#include "ui_SetNameDialog.h"

namespace pigmora {

SetNameDialog::SetNameDialog(std::filesystem::path colorsPath, std::string colorsName, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SetNameDialog>()), colorsPath_(std::move(colorsPath)),
      colorsName_(std::move(colorsName))
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(263, 59);
    connect(ui_->Button1, &QPushButton::clicked, this, &SetNameDialog::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, [this] {
        Cancelled = true;
        reject();
    });
    // Closing by the title bar is the same as "取消": Cancelled stays true.
    // The name is proposed now, so that it is there whether or not the dialog is shown.
    ui_->Edit1->setText(FromCp950(ProposeNewSetName(colorsPath_)));
    ui_->Edit1->selectAll();
}

SetNameDialog::~SetNameDialog() = default;

QLineEdit* SetNameDialog::Edit1() const
{
    return ui_->Edit1;
}

void SetNameDialog::SetRename(const QString& currentName)
{
    renaming_ = true;
    setWindowTitle(tr("重新命名色票"));
    ui_->Edit1->setText(currentName);
    ui_->Edit1->selectAll();
}

void SetNameDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centring happens on each show, after the base class has shown the window.
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    ui_->Edit1->setFocus();
    ui_->Edit1->selectAll();
}

void SetNameDialog::Button1Click()
{
    const QString typed = ui_->Edit1->text();
    // Empty text is not converted, so no conversion message appears before the empty-name error.
    const std::optional<std::string> name = typed.isEmpty() ? std::optional<std::string>() : ToCp950OrComplain(typed);
    // The same-name check comes before the remaining checks, so an unchanged name closes quietly
    // even if it would fail one of them.
    if (IsRename() && name && *name == colorsName_) {
        Cancelled = true;  // renaming to the same name changes nothing
        reject();
        return;
    }
    if (typed.isEmpty()) {
        AppMessageBox(tr("必須輸入檔名"), QString(), MB_OK | MB_ICONERROR);
        return;
    }
    if (!name)
        return;  // already explained
    const auto refuse = [](const QString& why) {
        AppMessageBox(why, QString(), MB_OK | MB_ICONERROR);
    };
    if (HasControlCharacter(*name)) {
        refuse(tr("色票名稱中不可包含換行、定位字元等控制字元"));
        return;
    }
    if (!IsValidFileName(*name)) {
        refuse(tr("色票名稱中不可包含 \\/:*?\"<>|"));
        return;
    }
    // What the file system would refuse is refused here, before anything is renamed.
    if (IsSetFileNameTooLong(colorsPath_, *name)) {
        refuse(tr("色票名稱太長，請改用較短的名稱"));
        return;
    }
    // Reset before the file checks, so a refusal or a declined overwrite leaves it false.
    Overwrite = false;
    const std::optional<std::filesystem::path> file = SetFilePath(colorsPath_, *name);
    std::error_code error;
    // When SetFilePath gives no path, both checks are skipped and the name is accepted.
    if (file && std::filesystem::is_directory(*file, error)) {
        refuse(tr("已有同名的資料夾，請換一個色票名稱：\n%1").arg(QString::fromStdString(file->string())));
        return;
    }
    if (file && std::filesystem::exists(*file, error)) {
        if (AppMessageBox(tr("已有相同名稱，確定覆蓋嗎？"), QString(),
                          MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return;
        Overwrite = true;
    }
    NewName = *name;
    ui_->Edit1->clear();
    Cancelled = false;
    accept();
}

std::unique_ptr<SetNameDialog> RunSetNameDialog(const std::filesystem::path& colorsPath,
                                                const std::string& colorsName, const QString* renameFrom,
                                                QWidget* parent)
{
    auto dialog = std::make_unique<SetNameDialog>(colorsPath, colorsName, parent);
    if (renameFrom)
        dialog->SetRename(*renameFrom);
    ExecDialog(*dialog);
    // The dialog is returned after it ends so its result fields can still be read; the caller owns
    // it.
    return dialog;
}

}  // namespace pigmora
