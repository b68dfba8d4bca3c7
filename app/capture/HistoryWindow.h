#pragma once
// The history window: a small stay-on-top tool window whose list is the colour
// history while it is open. Picking an entry sets the current colour without
// recording it; the capacity box trims the oldest entries.

#include <QWidget>
#include <memory>

namespace Ui {
class HistoryWindow;
}

namespace pigmora {

class SwatchListWidget;
class ToolHost;

class HistoryWindow : public QWidget {
    Q_OBJECT

public:
    explicit HistoryWindow(ToolHost& host);
    ~HistoryWindow() override;

    SwatchListWidget* ColorList1() const;
    void ComboBox1Change(int index);
    void StoreInSet();  // "存入色票"

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ColorList1ListBoxClick();
    void FitLongerTexts();

    std::unique_ptr<Ui::HistoryWindow> ui_;
    ToolHost& host_;
};

// The open history window, or none.
extern HistoryWindow* HistoryForm;

// The "歷史記錄" command: closes the window when it is open, opens it otherwise.
void ToggleHistoryWindow(ToolHost& host);

}  // namespace pigmora
