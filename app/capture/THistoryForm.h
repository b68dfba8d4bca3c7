#pragma once
// The history window: a small stay-on-top tool window whose list is the colour
// history while it is open. Picking an entry sets the current colour without
// recording it; the capacity box trims the oldest entries.

#include <QWidget>
#include <memory>

namespace Ui {
class THistoryForm;
}

namespace pigmora {

class TColorList;
class ToolHost;

class THistoryForm : public QWidget {
    Q_OBJECT

public:
    explicit THistoryForm(ToolHost& host);
    ~THistoryForm() override;

    TColorList* ColorList1() const;
    void ComboBox1Change(int index);
    void StoreInSet();  // "存入色票"

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ColorList1ListBoxClick();

    std::unique_ptr<Ui::THistoryForm> ui_;
    ToolHost& host_;
};

// The open history window, or none.
extern THistoryForm* HistoryForm;

// The "歷史記錄" command: closes the window when it is open, opens it otherwise.
void ToggleHistoryWindow(ToolHost& host);

}  // namespace pigmora
