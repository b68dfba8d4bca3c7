/*
 * Builds the about box from its designer form, fills in the icon, version, description and terms
 * of use, and turns two labels into clickable links. The dialog is itself the event filter for
 * both labels: a left-button release on one opens the home page with the default handler, or opens
 * a mailto: address built from the mail address. ShowAboutBox runs it modally with the links the
 * build was configured with.
 */
#include "app/help/AboutDialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>

#include "app/platform/Desktop.h"
#include "app/widgets/ModalDialogs.h"
#include "app/widgets/WindowKeys.h"
#include "ui_AboutDialog.h"

#ifndef PIGMORA_VERSION
// These fallbacks let the string literals below compile when the build does not define the values.
#define PIGMORA_VERSION ""
#endif
#ifndef PIGMORA_HOME_PAGE_URL
#define PIGMORA_HOME_PAGE_URL ""
#endif
#ifndef PIGMORA_MAIL_ADDRESS
#define PIGMORA_MAIL_ADDRESS ""
#endif

namespace pigmora {

AboutLinks AboutLinks::Configured()
{
    return {QStringLiteral(PIGMORA_HOME_PAGE_URL), QStringLiteral(PIGMORA_MAIL_ADDRESS)};
}

AboutDialog::AboutDialog(const AboutLinks& links, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::AboutDialog>()),
      links_(links)
{
    ui_->setupUi(this);
    // Locks the window to the size setupUi laid out, so the user cannot resize it.
    setFixedSize(size());
    CloseOnEscape(this);
    // The dialog is centred only when a primary screen exists; otherwise it keeps its default
    // position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    ui_->ProgramIcon->setPixmap(QIcon(QStringLiteral(":/icons/pigmora.svg")).pixmap(96, 96));
    QFont title = ui_->ProductName->font();
    title.setPixelSize(22);
    title.setBold(true);
    ui_->ProductName->setFont(title);
    ui_->Version->setText(QStringLiteral("Version %1").arg(QStringLiteral(PIGMORA_VERSION)));
    ui_->Comments->setText(
        QCoreApplication::translate("AboutDialog", "給網頁與印刷設計師的配色工具\nPigmora 開發團隊"));
    ui_->Memo1->setPlainText(QCoreApplication::translate(
        "AboutDialog",
        "使用條款\n"
        "Pigmora 是給網頁與印刷設計師使用的配色工具。\n"
        "本程式為自由軟體：您可以依自由軟體基金會發布的 GNU 通用公共授權條款第 3 版，"
        "或（依您的選擇）任何更新的版本（GPL-3.0-or-later），重新散布或修改本程式。\n"
        "本程式依「現況」提供，不附任何明示或默示的擔保；"
        "使用本程式所造成的任何損失，作者概不負責。\n"
        "您以本程式建立的色票、設定與匯出的色盤檔案，皆屬於您本人。"));
    SetLink(ui_->Label2, links_.homePage);
    SetLink(ui_->Label1, links_.mailAddress);
    connect(ui_->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::SetLink(QLabel* label, const QString& text)
{
    // An empty address hides its label, but the filter is still installed, so eventFilter checks
    // again for emptiness before it opens anything.
    label->setVisible(!text.isEmpty());
    label->setText(text);
    label->setStyleSheet(QStringLiteral("color: blue;"));
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release counts. Returning true consumes that event; every other event
    // goes on to QDialog's own filter.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == ui_->Label2 && !links_.homePage.isEmpty()) {
            platform::OpenUrl(QUrl(links_.homePage));
            return true;
        }
        if (watched == ui_->Label1 && !links_.mailAddress.isEmpty()) {
            // The stored address has no scheme, so the mailto: prefix is added here to make the
            // default mail program handle it.
            platform::OpenUrl(QUrl(QStringLiteral("mailto:") + links_.mailAddress));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowAboutBox(QWidget* parent)
{
    AboutDialog box(AboutLinks::Configured(), parent);
    ExecDialog(box);
}

}  // namespace pigmora
