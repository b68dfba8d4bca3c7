/*
 * A three-page wizard: page 0 picks the format, page 1 the file path, and page 2 (import only)
 * whether the colours go into a new set or are added to the open one. Button2 moves forward and
 * finishes on page 1 when exporting or on page 2 when importing. Button1 steps back and hides
 * itself on page 0. PaletteExchange does the reading and writing, and it reaches the open set only
 * through ExchangeHost callbacks built from the ToolHost. On success, any notes the exchange
 * collected appear in one warning and the dialog is accepted. On failure, an error is shown and
 * the wizard stays open.
 */
#include "app/interchange/PaletteWizard.h"

#include <QDate>
#include <QListWidget>
#include <QLocale>
#include <QShowEvent>
#include <algorithm>
#include <filesystem>

#include "app/platform/Cp950Text.h"
#include "app/toolhost/ToolHost.h"
#include "app/widgets/AppMessageBox.h"
#include "app/widgets/ModalDialogs.h"
#include "core/interchange/PaletteFormats.h"
#include "ui_PaletteWizard.h"

namespace pigmora {

namespace fs = std::filesystem;

namespace {

void ShowError(const QString& text)
{
    AppMessageBox(text, QString(), MB_OK | MB_ICONERROR);
}

// What the user should know after a transfer that worked.
QString NoteText(const ExchangeNote& note, const QString& format)
{
    // Each note kind becomes one sentence. The %n forms let a translation choose plural forms from
    // note.count, while ActBeyond256 inserts the count through %1. A kind not listed gives empty
    // text, and TellNotes leaves that out.
    switch (note.kind) {
    case ExchangeNoteKind::CaptionsDropped:
        return PaletteWizard::tr("%1 檔案無法保存色票中的 %n 個文字項目，已省略。", nullptr, note.count)
            .arg(format);
    case ExchangeNoteKind::SeparatorsDropped:
        return PaletteWizard::tr("%1 檔案無法保存色票中的 %n 條分隔線，已省略。", nullptr, note.count)
            .arg(format);
    case ExchangeNoteKind::FileNameNotInCp950:
        return PaletteWizard::tr("檔名中有 %n 個字元無法以繁體中文字碼表示，檔頭中以「?」代替。", nullptr,
                                 note.count);
    case ExchangeNoteKind::ActBeyond256:
        return PaletteWizard::tr("色票有 %1 個顏色，超過標準 ACT 檔的 256 色，只有部分軟體能讀取此檔案。")
            .arg(note.count);
    case ExchangeNoteKind::AcoBeyond65535:
        return PaletteWizard::tr("ACO 檔最多只能存 65535 個顏色，其餘 %n 個顏色未匯出。", nullptr,
                                 note.count);
    case ExchangeNoteKind::UnsupportedSpace:
        return PaletteWizard::tr("有 %n 個顏色使用無法轉換的色彩模式，已略過。", nullptr, note.count);
    case ExchangeNoteKind::NamesNotInCp950:
        return PaletteWizard::tr("名稱中有 %n 個字元無法以繁體中文字碼表示，已省略。", nullptr, note.count);
    }
    return {};
}

QString RefusalText(ImportRefusal refusal, const QString& format)
{
    // Turns the exchange's reason for refusing a file into a sentence; a value not listed gives
    // empty text.
    switch (refusal) {
    case ImportRefusal::NotThisFormat: return PaletteWizard::tr("這不是 %1 格式的檔案。").arg(format);
    case ImportRefusal::CutShort: return PaletteWizard::tr("檔案不完整，在顏色資料中途結束。");
    case ImportRefusal::Damaged: return PaletteWizard::tr("檔案已損壞，無法讀取其中的顏色資料。");
    }
    return {};
}

// The exchange object reaches the open set through the host.
ExchangeHost ExchangeHostOf(ToolHost& host)
{
    ExchangeHost exchange;
    // Every callback captures host by reference, so the ExchangeHost must not outlive the
    // ToolHost. The wizard holds both the reference and Exchange for its own lifetime.
    exchange.IsSetOpen = [&host] { return host.IsSetOpen(); };
    exchange.NewSet = [&host] { return host.NewSet(); };
    exchange.Items = [&host] { return host.OpenSetItems(); };
    exchange.OpenSetFile = [&host] { return host.OpenSetPath(); };
    exchange.SetName = [&host] { return host.OpenSetName(); };
    exchange.AppendItems = [&host](const std::vector<std::string>& items) { host.AppendToOpenSet(items); };
    exchange.Today = [] {
        // Today's date in the locale's short format, converted to CP950; only the bytes of that
        // conversion are returned.
        return Utf8ToCp950(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString()).bytes;
    };
    return exchange;
}

}  // namespace

PaletteWizard::PaletteWizard(ToolHost& host, std::int16_t mode, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PaletteWizard>()), host_(host)
{
    ui_->setupUi(this);
    // The designed size and list height are read right after setupUi, before FitFormatList changes
    // them. Each later fit therefore starts from the form's own layout.
    designedSize_ = size();
    designedListHeight_ = ui_->ListBox1->height();
    // A fixed-size dialog: a title and a close button, nothing to maximise.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Exchange.Mode = mode;
    Exchange.Host = ExchangeHostOf(host_);
    connect(ui_->ListBox1, &QListWidget::currentRowChanged, this, &PaletteWizard::ListBox1Click);
    connect(ui_->SpeedButton1, &QPushButton::clicked, this, &PaletteWizard::SpeedButton1Click);
    connect(ui_->Button1, &QPushButton::clicked, this, &PaletteWizard::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &PaletteWizard::Button2Click);
    connect(ui_->Button3, &QPushButton::clicked, this, &PaletteWizard::Button3Click);
}

PaletteWizard::~PaletteWizard() = default;

void PaletteWizard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show the program triggers itself (show or exec) rebuilds the list and resets the
    // page. A spontaneous show from the window system leaves the user's progress alone.
    if (!event->spontaneous())
        FormShow();
}

void PaletteWizard::FormShow()
{
    setWindowTitle(Exporting() ? tr("匯出色票精靈") : tr("匯入色票精靈"));
    ui_->ListBox1->clear();
    for (const PaletteFormat& format : PaletteFormats()) {
        // Export offers every format; import offers only formats that have a reader.
        if (Exporting() || format.read != nullptr)
            ui_->ListBox1->addItem(QString::fromLatin1(format.name.data(), static_cast<qsizetype>(format.name.size())));
    }
    FitFormatList();
    ui_->ListBox1->setCurrentRow(0);
    ui_->ListBox1->setFocus();
    // Called directly so that the explanation matches row 0 even if selecting that row sends no
    // row-change signal.
    ListBox1Click();
    // Runs last, so that a preset file overrides the first-row choice made above.
    ApplyPresetFile();
}

void PaletteWizard::ApplyPresetFile()
{
    const PaletteFormat* format = PaletteFormatOfPath(presetFile_.toStdString());
    // Nothing changes for an empty preset, for export, for a path whose format is unknown, or,
    // just below, for a format missing from the list because it has no reader.
    if (presetFile_.isEmpty() || Exporting() || format == nullptr)
        return;
    const QString name = QString::fromLatin1(format->name.data(), static_cast<qsizetype>(format->name.size()));
    const QList<QListWidgetItem*> rows = ui_->ListBox1->findItems(name, Qt::MatchExactly);
    if (rows.isEmpty())
        return;
    ui_->ListBox1->setCurrentItem(rows.first());
    ui_->EditPath->setText(presetFile_);
    // Jumps straight to page 2, the new-or-append choice. Back is shown so the user can return to
    // the path page.
    ui_->PageControl1->setCurrentIndex(2);
    ui_->Button2->setText(tr("完成"));
    ui_->Button1->show();
    ui_->Button2->setFocus();
}

void PaletteWizard::FitFormatList()
{
    // Every format in view without scrolling: the list, its page and the dialog
    // grow by what the rows need beyond the designed height; the buttons move down.
    QListWidget* list = ui_->ListBox1;
    // Example: 8 rows of 18 px inside a 1 px frame need 146 px. Against a designed height of 120,
    // the list grows by 26. A negative difference is clamped to 0, so the list never shrinks.
    const int needed = list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth();
    const int grow = std::max(0, needed - designedListHeight_);
    // moved is measured from the current height, so a repeated fit with the same grow moves the
    // buttons by 0. At a designed height of 300 and a grow of 26, the first fit moves them by 26.
    const int moved = designedSize_.height() + grow - height();
    list->resize(list->width(), designedListHeight_ + grow);
    ui_->PageControl1->resize(ui_->PageControl1->width(), ui_->PageControl1->height() + moved);
    for (QPushButton* button : {ui_->Button1, ui_->Button2, ui_->Button3})
        button->move(button->x(), button->y() + moved);
    setFixedSize(designedSize_.width(), designedSize_.height() + grow);
}

QString PaletteWizard::SelectedFormat() const
{
    const QListWidgetItem* item = ui_->ListBox1->currentItem();
    return item ? item->text() : QString();
}

void PaletteWizard::ListBox1Click()
{
    const QString format = SelectedFormat();
    for (int i = 0; i < ui_->ListExplain->count(); ++i) {
        const QString line = ui_->ListExplain->item(i)->text();
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // ListExplain holds lines of the form NAME:explanation. The first line whose text before
        // its first colon equals the selected format supplies the text. With no match, the
        // previous explanation stays.
        if (colon >= 0 && line.left(colon) == format) {
            ui_->StaticText1->setText(line.mid(colon + 1));
            return;
        }
    }
}

QString PaletteWizard::PathWithFormatExtension(const QString& path) const
{
    fs::path file = path.toStdString();
    // Replaces or adds the extension using the lower-case format name: with ACO selected,
    // colors.txt becomes colors.aco.
    file.replace_extension("." + SelectedFormat().toLower().toStdString());
    return QString::fromStdString(file.string());
}

void PaletteWizard::SpeedButton1Click()
{
    const QString format = SelectedFormat();
    const QString extension = format.toLower();
    FileDialogRequest request;
    request.kind = Exporting() ? FileDialogRequest::SaveFile : FileDialogRequest::OpenFile;
    request.directory = ui_->EditPath->text();
    // The format name labels the filter and its lower-case form is the pattern, e.g. "ACO files
    // (*.aco)".
    request.filter = QStringLiteral("%1 files (*.%2)").arg(format, extension);
    const QString chosen = AskFilePath(this, request);
    if (!chosen.isEmpty())
        ui_->EditPath->setText(PathWithFormatExtension(chosen));
}

void PaletteWizard::Button1Click()
{
    // Any step back leaves the finishing page, so Button2's caption returns to the next-step text.
    ui_->Button2->setText(tr("下一步"));
    const int page = ui_->PageControl1->currentIndex();
    if (page > 0)
        ui_->PageControl1->setCurrentIndex(page - 1);
    if (ui_->PageControl1->currentIndex() == 0)
        ui_->Button1->hide();
}

void PaletteWizard::Button2Click()
{
    switch (ui_->PageControl1->currentIndex()) {
    case 0:
        ui_->PageControl1->setCurrentIndex(1);
        if (Exporting())
            ui_->Button2->setText(tr("完成"));
        // A path typed earlier gets the new format's extension after the user goes back and
        // changes the format.
        if (!ui_->EditPath->text().isEmpty())
            ui_->EditPath->setText(PathWithFormatExtension(ui_->EditPath->text()));
        ui_->Button1->show();
        ui_->EditPath->setFocus();
        break;
    case 1:
        if (Exporting()) {
            FinishExport();
        } else {
            ui_->PageControl1->setCurrentIndex(2);
            ui_->Button2->setText(tr("完成"));
        }
        break;
    // Only import ever reaches page 2, so any page past 1 finishes an import.
    default: FinishImport(); break;
    }
}

void PaletteWizard::Button3Click()
{
    reject();
}

void PaletteWizard::FinishExport()
{
    const QString text = ui_->EditPath->text();
    if (text.isEmpty()) {
        ShowError(tr("尚未選擇檔案路徑!!"));
        return;
    }
    const fs::path path = text.toStdString();
    std::error_code error;
    // A bare file name has an empty parent and is refused; the path must name an existing folder.
    if (path.parent_path().empty() || !fs::is_directory(path.parent_path(), error)) {
        ShowError(tr("路徑不正確!!"));
        return;
    }
    // Success also requires the file to exist once Export returns.
    if (!Exchange.Export(SelectedFormat().toStdString(), path) || !fs::exists(path, error)) {
        QString message = tr("無法匯出檔案!!");
        if (!Exchange.LastError().empty())
            message += QLatin1Char('\n') + QString::fromStdString(Exchange.LastError());
        ShowError(message);
        return;
    }
    TellNotes();
    accept();
}

void PaletteWizard::FinishImport()
{
    const fs::path path = ui_->EditPath->text().toStdString();
    std::error_code error;
    // The error_code overload does not throw; any error there counts as not found.
    if (ui_->EditPath->text().isEmpty() || !fs::is_regular_file(path, error)) {
        ShowError(tr("找不到檔案!!\n%1").arg(ui_->EditPath->text()));
        return;
    }
    const bool append = ui_->RadioButton2->isChecked();
    // The open set is held during the import and saved only if the import worked.
    // HoldOpenSet(false) runs on both outcomes, so a failed import never leaves the set held.
    host_.HoldOpenSet(true);
    const bool imported = Exchange.Import(SelectedFormat().toStdString(), path, append);
    if (imported)
        host_.SaveOpenSet();
    host_.HoldOpenSet(false);
    if (!imported) {
        QString message = tr("無法匯入檔案!!");
        // A refusal (wrong format, cut short, damaged) is explained in preference to the
        // exchange's generic LastError text.
        if (const std::optional<ImportRefusal> refusal = Exchange.Refusal())
            message += QLatin1Char('\n') + RefusalText(*refusal, SelectedFormat());
        else if (!Exchange.LastError().empty())
            message += QLatin1Char('\n') + QString::fromStdString(Exchange.LastError());
        ShowError(message);
        return;
    }
    TellNotes();
    accept();
}

void PaletteWizard::TellNotes()
{
    QStringList lines;
    // With no notes, or with only kinds that produce empty text, no message box appears.
    for (const ExchangeNote& note : Exchange.Notes()) {
        const QString line = NoteText(note, SelectedFormat());
        if (!line.isEmpty())
            lines << line;
    }
    if (!lines.isEmpty())
        AppMessageBox(lines.join(QLatin1Char('\n')), QString(), MB_OK | MB_ICONWARNING);
}

void RunPaletteWizard(ToolHost& host, std::int16_t mode)
{
    PaletteWizard wizard(host, mode, host.HostWindow());
    ExecDialog(wizard);
}

void RunPaletteImport(ToolHost& host, const QString& path)
{
    // Import mode with a preset path. ApplyPresetFile opens page 2 when the path's format can be
    // imported; otherwise the wizard starts on page 0 with an empty path.
    PaletteWizard wizard(host, PaletteExchange::ImportMode, host.HostWindow());
    wizard.PresetImportFile(path);
    ExecDialog(wizard);
}

}  // namespace pigmora
