#pragma once
// The tips window: one tip of todaytip.ini at a time, stepped through with
// "上一則" and "下一則", and the choice whether it opens at start-up. It frees itself
// when closed; several may be open at once.

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/help/TodayTips.h"

class QTimer;

namespace Ui {
class TipOfTheDay;
}

namespace pigmora {

class TipOfTheDay : public QWidget {
    Q_OBJECT

public:
    // tipsFile: todaytip.ini (it may be missing); showAtStart: the setting the
    // check box shows; parent: the window it stays with.
    TipOfTheDay(std::filesystem::path tipsFile, bool showAtStart, QWidget* parent = nullptr);
    ~TipOfTheDay() override;

    // Receives the check box's state when the window closes.
    std::function<void(bool)> SettingChanged;

    const TodayTips& Tips() const { return tips_; }
    void Button1Click();  // previous
    void Button2Click();  // next

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void ShowTip();

    std::unique_ptr<Ui::TipOfTheDay> ui_;
    std::filesystem::path tipsFile_;
    TodayTips tips_;
    QTimer* Timer1 = nullptr;
    bool shown_ = false;
};

// The tips window opened last, while it exists.
extern TipOfTheDay* TodayTip;

}  // namespace pigmora
