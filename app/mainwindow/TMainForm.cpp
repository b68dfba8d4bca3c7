/*
 * Sets up the main window's frame: resources, object name, title, icon, an empty central widget
 * and a fixed 542 by 270 size. It then publishes itself through the global MainForm.
 */
#include "app/mainwindow/TMainForm.h"

#include "app/platform/ApplicationTitle.h"
#include "app/resources/Resources.h"

namespace pigmora {

TMainForm* MainForm = nullptr;

namespace {
constexpr int kClientWidth = 542;
constexpr int kClientHeight = 270;
}  // namespace

TMainForm::TMainForm(std::filesystem::path appPath, QWidget* parent)
    : QMainWindow(parent), appPath_(std::move(appPath))
{
    InitResources();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(platform::ApplicationTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/pigmora.svg")));
    setCentralWidget(new QWidget(this));
    setFixedSize(kClientWidth, kClientHeight);
    MainForm = this;
}

TMainForm::~TMainForm()
{
    // MainForm is cleared only if it still points at this window, so destroying some other
    // instance leaves the published pointer alone.
    if (MainForm == this)
        MainForm = nullptr;
}

}  // namespace pigmora
