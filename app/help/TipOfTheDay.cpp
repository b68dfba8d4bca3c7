/*
 * Shows one tip at a time from a tips file that is loaded on the first show. It starts at a random
 * tip and moves with the previous and next buttons. The global TodayTip points at the window
 * constructed most recently and is cleared only by that same window's destructor. When the window
 * closes, the check box's state reaches the caller through SettingChanged, and the window then
 * deletes itself.
 */
#include "app/help/TipOfTheDay.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "app/platform/Cp950Text.h"
#include "app/platform/Random.h"
#include "app/widgets/AppMessageBox.h"
#include "app/widgets/WindowKeys.h"
#include "ui_TipOfTheDay.h"

namespace pigmora {

TipOfTheDay* TodayTip = nullptr;

TipOfTheDay::TipOfTheDay(std::filesystem::path tipsFile, bool showAtStart, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      ui_(std::make_unique<Ui::TipOfTheDay>()),
      tipsFile_(std::move(tipsFile))
{
    ui_->setupUi(this);
    // Frees itself on close; the destructor then clears TodayTip if it still points at this
    // window.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(size());
    TodayTip = this;
    CloseOnEscape(this);
    ui_->CheckBox1->setChecked(showAtStart);
    connect(ui_->Button1, &QPushButton::clicked, this, &TipOfTheDay::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &TipOfTheDay::Button2Click);
    connect(ui_->Button3, &QPushButton::clicked, this, &QWidget::close);

    // At start-up the window takes the focus once it is up, so that it ends up in
    // front of the main window.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    // A single-shot 1 ms timer runs the raise and focus from the event loop, after the constructor
    // and show() have returned, so they act on a window that is already up.
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        raise();
        activateWindow();
        ui_->Button2->setFocus();
    });
    if (showAtStart)
        Timer1->start();
}

TipOfTheDay::~TipOfTheDay()
{
    // The global is cleared only while it still points here, because a newer tips window may have
    // replaced it.
    if (TodayTip == this)
        TodayTip = nullptr;
}

void TipOfTheDay::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // showEvent fires again whenever a hidden window is shown. shown_ limits the centring, loading
    // and random pick to the first show.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TipOfTheDay::FormShow()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().width() / 2 - width() / 2, screen->geometry().height() / 2 - height() / 2);
    std::optional<TodayTips> loaded = TodayTips::Load(tipsFile_);
    if (!loaded) {
        AppMessageBox(QCoreApplication::translate("TipOfTheDay", "找不到檔案!!\n") +
                          QString::fromStdString(tipsFile_.string()),
                      QString(), MB_OK | MB_ICONERROR);
        return;
    }
    tips_ = std::move(*loaded);
    // An empty tips file leaves the memo and counter as designed. The step buttons then return
    // early because Count() is 0.
    if (tips_.Count() == 0)
        return;
    platform::ReseedRandomFromClock();
    // Count() is at least 1 here, so the starting tip is drawn from 0 up to Count() - 1.
    tips_.Show(platform::DrawRandom(0, tips_.Count() - 1));
    ShowTip();
}

void TipOfTheDay::ShowTip()
{
    ui_->Memo1->setPlainText(FromCp950(tips_.Tip()));
    // Index() is zero-based, so the counter adds 1: the third of 10 tips reads "3 / 10".
    ui_->Label1->setText(QCoreApplication::translate("TipOfTheDay", "小秘訣 : %1 / %2")
                             .arg(tips_.Index() + 1)
                             .arg(tips_.Count()));
}

void TipOfTheDay::Button1Click()
{
    if (tips_.Count() == 0)
        return;
    tips_.Previous();
    ShowTip();
}

void TipOfTheDay::Button2Click()
{
    if (tips_.Count() == 0)
        return;
    tips_.Next();
    ShowTip();
}

void TipOfTheDay::closeEvent(QCloseEvent* event)
{
    // The setting is reported before the base handler runs, whether the close came from Button3,
    // Escape or the title bar.
    if (SettingChanged)
        SettingChanged(ui_->CheckBox1->isChecked());
    QWidget::closeEvent(event);
}

}  // namespace pigmora
