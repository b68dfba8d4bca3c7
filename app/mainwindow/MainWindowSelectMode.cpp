// The main window as seen by the windows it opens: the current colour, the open set,
// and the colour selection mode in which a tool borrows the whole window to choose
// the colour of one of its panels.
#include <QApplication>
#include <QKeyEvent>

#include "app/mainwindow/MainWindow.h"
#include "app/platform/Desktop.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/tools/BlendingTool.h"
#include "app/tools/ContrastTool.h"
#include "app/tools/RelatedColorsTool.h"
#include "app/widgets/ColorPanel.h"
#include "ui_MainWindow.h"

namespace pigmora {

namespace {

// Hands Enter and Esc pressed anywhere in one window to a handler before the
// focused control sees them.
class WindowKeyPreview : public QObject {
public:
    WindowKeyPreview(QWidget* window, std::function<void(bool enter)> handler)
        : window_(window), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != window_)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
            return false;
        handler_(key != Qt::Key_Escape);
        return true;
    }

private:
    QWidget* window_;
    std::function<void(bool enter)> handler_;
};

}  // namespace

void MainWindow::ConnectSelectMode()
{
    connect(ui_->SpeedButton15, &QToolButton::clicked, this, [this] { LeaveSelectMode(true); });
    connect(ui_->SpeedButton16, &QToolButton::clicked, this, [this] { LeaveSelectMode(false); });
    // Each tool is made on first use and kept in its reference while open.
    connect(ui_->N18, &QAction::triggered, this,
            [this] { OpenBorrowingTool(GraduallyForm ? GraduallyForm : new BlendingTool(*this)); });
    connect(ui_->N26, &QAction::triggered, this,
            [this] { OpenBorrowingTool(RelatedForm ? RelatedForm : new RelatedColorsTool(*this)); });
    connect(ui_->N21, &QAction::triggered, this,
            [this] { OpenBorrowingTool(ContrastForm ? ContrastForm : new ContrastTool(*this)); });
}

void MainWindow::OpenBorrowingTool(QWidget* tool)
{
    borrowingTool_ = tool;
    tool->show();
    tool->raise();
    tool->activateWindow();
    setEnabled(false);
}

void MainWindow::ShowHostWindow()
{
    show();
    raise();
    activateWindow();
    if (ui_->N61->isChecked())
        platform::SetTopmost(this, true);
}

void MainWindow::SetCurrentColor(ColorInt color, bool recordInHistory)
{
    const bool skipped = SkipHistory;
    SkipHistory = skipped || !recordInHistory;
    MainColor.SetColor(color);
    SkipHistory = skipped;
}

ColorInt MainWindow::TemporaryColor(int which) const
{
    return (which == 2 ? ui_->Panel10 : ui_->Panel9)->Color();
}

const std::vector<std::string>& MainWindow::OpenSetItems() const
{
    static const std::vector<std::string> none;
    return IsSetOpen() ? ui_->ColorList1->Items().Items() : none;
}

bool MainWindow::AddColorToOpenSet(ColorInt color)
{
    if (!IsSetOpen() && !NewSet())
        return false;
    ui_->ColorList1->AddColorItem(color);
    return true;
}

void MainWindow::SetToolCommandsEnabled(bool enabled)
{
    // Only the tools that exist come back on: the states from before are restored.
    if (!enabled) {
        if (!toolCommandStates_.empty())
            return;
        for (QAction* command : {ui_->N18, ui_->N26, ui_->N28, ui_->N27, ui_->N21}) {
            toolCommandStates_.emplace_back(command, command->isEnabled());
            command->setEnabled(false);
        }
        return;
    }
    for (const auto& [command, wasEnabled] : toolCommandStates_)
        command->setEnabled(wasEnabled);
    toolCommandStates_.clear();
}

void MainWindow::EnterSelectMode(QWidget* tool, ColorPanel* target)
{
    SelectForm = tool;
    SelectTarget = target;
    SetClientHeight(kSelectModeClientHeight);
    SetToolCommandsEnabled(false);
    if (!selectModeKeys_) {
        selectModeKeys_ = std::make_unique<WindowKeyPreview>(this, [this](bool enter) { LeaveSelectMode(enter); });
        qApp->installEventFilter(selectModeKeys_.get());
    }
    setEnabled(true);
    ShowHostWindow();
}

void MainWindow::LeaveSelectMode(bool confirmed)
{
    if (!InSelectMode())
        return;
    if (confirmed)
        SelectTarget->SetColor(MainColor.GetColor());
    QWidget* tool = SelectForm;
    SelectForm = nullptr;
    SelectTarget = nullptr;
    selectModeKeys_.reset();  // removes itself from the application as it goes
    tool->show();  // the tool recomputes its results as it is shown
    SetClientHeight(kNormalClientHeight);
    // The tool is still open, so the window takes no input again.
    setEnabled(false);
}

void MainWindow::ToolClosed()
{
    borrowingTool_ = nullptr;
    SelectForm = nullptr;
    SelectTarget = nullptr;
    selectModeKeys_.reset();
    setEnabled(true);
    SetClientHeight(kNormalClientHeight);
    SetToolCommandsEnabled(true);
    ShowHostWindow();
}

}  // namespace pigmora
