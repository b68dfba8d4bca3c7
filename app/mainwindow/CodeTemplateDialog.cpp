/*
 * Edits a working copy of named copy templates held in templates_; the list widget only mirrors
 * that vector. FillList rebuilds the rows with signals blocked and then calls ShowChosen, which
 * enables the controls and fills the fields from the current row. Typing writes straight back into
 * templates_. The preview expands the current template for the given colour, or names the first
 * unknown placeholder instead. accept checks every template in order and keeps the dialog open at
 * the first one that has no name, has no text, or contains a placeholder it does not recognise.
 */
#include "app/mainwindow/CodeTemplateDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/AppMessageBox.h"
#include "core/text/UserText.h"

namespace pigmora {

namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QString PlaceholderHelp()
{
    QStringList lines;
    for (const TemplatePlaceholder& p : TemplatePlaceholders()) {
        // The meanings are literals of core's table, so their data ends in a null.
        //: A placeholder and what it stands for, one per line of the dialog's help
        lines << CodeTemplateDialog::tr("{%1}　%2")
                     .arg(QString::fromUtf8(p.name.data(), static_cast<qsizetype>(p.name.size())),
                          Utf8(UserText("CodeTemplates", p.meaning.data())));
    }
    // The help text ends with the escape for literal braces, after the placeholder lines.
    lines << CodeTemplateDialog::tr("{{ 與 }}　大括號本身");
    return lines.join(QLatin1Char('\n'));
}

QPushButton* Button(const char* caption, const char* name, QWidget* parent)
{
    // The captions are marked with QT_TR_NOOP at each call site for extraction, and are translated
    // here when the button is made.
    auto* button = new QPushButton(CodeTemplateDialog::tr(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Auto-default is off, so Enter in a field goes to the dialog's OK button and not to whichever
    // of these buttons had focus last.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CodeTemplateDialog::CodeTemplateDialog(std::vector<CodeTemplate> templates, const RgbHsbColor& color, QWidget* parent)
    : QDialog(parent)
    , templates_(std::move(templates))
    , color_(color)
    , list_(new QListWidget(this))
    , name_(new QLineEdit(this))
    , text_(new QLineEdit(this))
    , preview_(new QLabel(this))
    , remove_(Button(QT_TR_NOOP("刪除"), "ButtonRemoveTemplate", this))
    , up_(Button(QT_TR_NOOP("上移"), "ButtonTemplateUp", this))
    , down_(Button(QT_TR_NOOP("下移"), "ButtonTemplateDown", this))
{
    setObjectName(QStringLiteral("CodeTemplateDialog"));
    setWindowTitle(tr("複製範本"));
    // The copy's change callback is cleared, so expanding previews never calls back into the
    // caller's listener.
    color_.OnChange = nullptr;
    list_->setObjectName(QStringLiteral("TemplateList"));
    name_->setObjectName(QStringLiteral("EditTemplateName"));
    text_->setObjectName(QStringLiteral("EditTemplateText"));
    preview_->setObjectName(QStringLiteral("LabelTemplatePreview"));
    preview_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton* add = Button(QT_TR_NOOP("新增"), "ButtonAddTemplate", this);

    auto* help = new QPlainTextEdit(PlaceholderHelp(), this);
    help->setObjectName(QStringLiteral("TemplatePlaceholderHelp"));
    help->setReadOnly(true);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {add, remove_, up_, down_})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(list_, 1);
    top->addLayout(buttons);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(tr("名稱"), this), 0, 0);
    fields->addWidget(name_, 0, 1);
    fields->addWidget(new QLabel(tr("範本"), this), 1, 0);
    fields->addWidget(text_, 1, 1);
    fields->addWidget(new QLabel(tr("預覽"), this), 2, 0);
    fields->addWidget(preview_, 2, 1);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Ok)->setText(tr("確定"));
    box->button(QDialogButtonBox::Cancel)->setText(tr("取消"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 2);
    layout->addLayout(fields);
    layout->addWidget(new QLabel(tr("可用的預留位置："), this));
    layout->addWidget(help, 3);
    layout->addWidget(box);
    resize(460, 480);

    connect(list_, &QListWidget::currentRowChanged, this, &CodeTemplateDialog::ShowChosen);
    connect(name_, &QLineEdit::textEdited, this, &CodeTemplateDialog::NameEdited);
    connect(text_, &QLineEdit::textEdited, this, &CodeTemplateDialog::TextEdited);
    connect(add, &QPushButton::clicked, this, &CodeTemplateDialog::AddTemplate);
    connect(remove_, &QPushButton::clicked, this, &CodeTemplateDialog::RemoveTemplate);
    connect(up_, &QPushButton::clicked, this, [this] { MoveTemplate(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { MoveTemplate(+1); });
    connect(box, &QDialogButtonBox::accepted, this, &CodeTemplateDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &CodeTemplateDialog::reject);
    // A current row of -1 selects nothing, which disables the fields and the remove, up and down
    // buttons.
    FillList(templates_.empty() ? -1 : 0);
}

void CodeTemplateDialog::FillList(int current)
{
    // Blocks currentRowChanged while the list is rebuilt; ShowChosen is then called once by hand
    // rather than for each intermediate row.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const CodeTemplate& entry : templates_)
        list_->addItem(Utf8(entry.name));
    list_->setCurrentRow(current);
    ShowChosen();
}

void CodeTemplateDialog::ShowChosen()
{
    const int row = list_->currentRow();
    // row is -1 when nothing is selected.
    const bool chosen = row >= 0 && row < static_cast<int>(templates_.size());
    name_->setEnabled(chosen);
    text_->setEnabled(chosen);
    remove_->setEnabled(chosen);
    up_->setEnabled(chosen && row > 0);
    // Example: with 3 templates at row 2, up is enabled and down is disabled, because 2 + 1 is not
    // less than 3.
    down_->setEnabled(chosen && row + 1 < static_cast<int>(templates_.size()));
    // setText does not emit textEdited, so filling the fields here does not write back into
    // templates_.
    name_->setText(chosen ? Utf8(templates_[static_cast<std::size_t>(row)].name) : QString());
    text_->setText(chosen ? Utf8(templates_[static_cast<std::size_t>(row)].text) : QString());
    RefreshPreview();
}

void CodeTemplateDialog::NameEdited()
{
    const int row = list_->currentRow();
    if (row < 0)
        return;
    templates_[static_cast<std::size_t>(row)].name = name_->text().toStdString();
    // Only this item's text changes and the list is not rebuilt, so the selection and focus stay
    // where they are.
    list_->item(row)->setText(name_->text());
}

void CodeTemplateDialog::TextEdited()
{
    const int row = list_->currentRow();
    if (row < 0)
        return;
    templates_[static_cast<std::size_t>(row)].text = text_->text().toStdString();
    RefreshPreview();
}

void CodeTemplateDialog::RefreshPreview()
{
    const int row = list_->currentRow();
    if (row < 0) {
        preview_->clear();
        return;
    }
    const std::string& text = templates_[static_cast<std::size_t>(row)].text;
    // An unknown placeholder is reported in dark red in place of the preview; the style is cleared
    // below once the text expands.
    if (const std::optional<std::string> problem = TemplateProblem(text)) {
        preview_->setStyleSheet(QStringLiteral("color: #B00000"));
        preview_->setText(tr("不認得的預留位置：%1").arg(Utf8(*problem)));
        return;
    }
    preview_->setStyleSheet(QString());
    preview_->setText(Utf8(ExpandTemplate(text, color_)));
}

void CodeTemplateDialog::AddTemplate()
{
    // The name is written into config.ini as typed, so it is Chinese in every language.
    templates_.push_back({"新範本", "rgb({r}, {g}, {b})"});
    // The new template's text is a working rgb example, so the preview shows a result at once.
    FillList(static_cast<int>(templates_.size()) - 1);
    name_->setFocus();
    name_->selectAll();
}

void CodeTemplateDialog::RemoveTemplate()
{
    const int row = list_->currentRow();
    if (row < 0)
        return;
    templates_.erase(templates_.begin() + row);
    // The next template moves up into the removed row. Removing the last row selects the new last
    // row: with 3 templates, removing row 2 selects min(2, 1) = 1. An emptied list gets -1.
    FillList(std::min(row, static_cast<int>(templates_.size()) - 1));
}

void CodeTemplateDialog::MoveTemplate(int by)
{
    const int row = list_->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= static_cast<int>(templates_.size()))
        return;
    std::swap(templates_[static_cast<std::size_t>(row)], templates_[static_cast<std::size_t>(to)]);
    // Rebuilding at the target row keeps the moved template selected.
    FillList(to);
}

void CodeTemplateDialog::accept()
{
    for (std::size_t i = 0; i < templates_.size(); ++i) {
        const CodeTemplate& entry = templates_[i];
        QString fault;
        if (entry.name.empty())
            fault = tr("第 %1 個範本沒有名稱。").arg(i + 1);
        else if (entry.text.empty())
            fault = tr("範本「%1」是空的。").arg(Utf8(entry.name));
        else if (const std::optional<std::string> problem = TemplateProblem(entry.text))
            fault = tr("範本「%1」含有不認得的預留位置：%2").arg(Utf8(entry.name), Utf8(*problem));
        if (!fault.isEmpty()) {
            // Selecting the faulty template puts its name and text in the fields before the
            // warning appears.
            list_->setCurrentRow(static_cast<int>(i));
            AppMessageBox(fault, windowTitle(), MB_OK | MB_ICONWARNING);
            return;
        }
    }
    QDialog::accept();
}

}  // namespace pigmora
