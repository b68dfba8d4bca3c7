// Dragging colours into and out of the main window, and palette files dropped on it.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "app/interchange/PaletteWizard.h"
#include "app/mainwindow/MainWindow.h"
#include "app/swatch/SwatchListBox.h"
#include "app/swatch/SwatchListWidget.h"
#include "core/interchange/PaletteFormats.h"
#include "ui_MainWindow.h"

namespace pigmora {

namespace {

// The one local file of a drop when its extension names a palette format Pigmora
// reads; empty otherwise.
QString DroppedPaletteFile(const QMimeData* mime)
{
    if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().first().isLocalFile())
        return {};
    const QString path = mime->urls().first().toLocalFile();
    const PaletteFormat* format = PaletteFormatOfPath(path.toStdString());
    return format != nullptr && format->read != nullptr ? path : QString();
}

// The controls that take colour drops would refuse a palette file and keep it from
// the window: this takes such drags for the window.
class PaletteFileDrops : public QObject {
public:
    PaletteFileDrops(QObject* parent, std::function<void(const QString& path)> import)
        : QObject(parent), import_(std::move(import))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return QObject::eventFilter(watched, event);
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedPaletteFile(drop->mimeData());
        if (path.isEmpty())
            return QObject::eventFilter(watched, event);
        drop->acceptProposedAction();
        if (type == QEvent::Drop)
            import_(path);
        return true;
    }

private:
    std::function<void(const QString& path)> import_;
};

}  // namespace

void MainWindow::ConnectDragAndDrop()
{
    for (ColorPanel* panel : {ui_->Panel8, ui_->Panel9, ui_->Panel10})
        panel->SetColorDragEnabled(true);
    ui_->Panel8->SetAcceptsColorDrops(true);
    connect(ui_->Panel8, &ColorPanel::ColorDropped, this, [this](ColorInt color) { MainColor.SetColor(color); });
    ui_->ColorList1->AcceptColorDrops();
    setAcceptDrops(true);
    auto* paletteFiles = new PaletteFileDrops(this, [this](const QString& path) { ImportDroppedPalette(path); });
    for (QWidget* target : {static_cast<QWidget*>(ui_->Panel8), ui_->ColorList1->ListBox()->viewport(),
                            ui_->ColorList1->ScrollBox1()->viewport()})
        target->installEventFilter(paletteFiles);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedPaletteFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = DroppedPaletteFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    ImportDroppedPalette(path);
}

void MainWindow::ImportDroppedPalette(const QString& path)
{
    // The wizard is modal: it opens once the drop is over, so the program the file
    // came from is not kept waiting for its answer.
    QTimer::singleShot(0, this, [this, path] { RunPaletteImport(*this, path); });
}

}  // namespace pigmora
