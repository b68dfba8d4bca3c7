#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "app/cli/CommandLine.h"
#include "app/mainwindow/MainWindow.h"
#include "app/platform/Desktop.h"
#include "app/platform/FileLocations.h"
#include "app/platform/FontConfigWarmUp.h"
#include "app/platform/Fonts.h"
#include "app/platform/InterfaceStyle.h"
#include "app/platform/Language.h"
#include "app/platform/SingleInstance.h"
#include "app/widgets/ApplicationTitle.h"
#include "core/text/Cp950.h"

// The program's main, called by the program once it has loaded this module.
extern "C" __attribute__((visibility("default"))) int PigmoraMain(int argc, char* argv[])
{
    // `pigmora SUBCOMMAND ...` runs one job without a window or a display.
    if (pigmora::cli::IsCommandLineCall(argc, argv)) return pigmora::cli::RunCommandLine(argc, argv);

    // Font loading overlaps the connection to the window system and everything up to
    // the main window, whose first text field is the first to ask Qt for a font.
    pigmora::platform::FontConfigWarmUp fontWarmUp;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pigmora"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.pigmora.Pigmora"));
    pigmora::SetApplicationTitle(QStringLiteral("Pigmora"));
    QApplication::setStyle(new pigmora::platform::InterfaceStyle);
    pigmora::platform::InstallInterfaceFace();
    pigmora::platform::InstallFontSubstitutions();
    QApplication::setFont(pigmora::platform::InterfaceFont());
    pigmora::platform::InstallTranslations();
    if (!pigmora::Cp950Available()) {
        fontWarmUp.Finish();  // the warning's text needs the fonts
        pigmora::platform::CheckCodePage(false);
    }

    // Settings and swatch sets live beside the program when it may write there (a copy
    // in another folder is a separate Pigmora), else in the user's config folder.
    const std::filesystem::path programFolder = QApplication::applicationDirPath().toStdString();
    const std::filesystem::path appPath = pigmora::platform::ChooseAppPath(programFolder);
    // A second start on the same settings folder brings the running window to the front and ends.
    pigmora::platform::SingleInstance instance(appPath);
    switch (instance.Claim()) {
    case pigmora::platform::SingleInstance::Start::First: break;
    case pigmora::platform::SingleInstance::Start::AlreadyRunning: return 0;
    case pigmora::platform::SingleInstance::Start::NoAnswer:
        std::fprintf(stderr, "pigmora: Pigmora is already running in %s (process %lld) and does not answer\n",
                     appPath.string().c_str(), static_cast<long long>(instance.OwnerProcess()));
        return 1;
    }
    fontWarmUp.Finish();
    pigmora::MainWindow mainWindow(appPath);
    mainWindow.ProgramFolder = programFolder;
    mainWindow.TipsAtStart = true;
    QObject::connect(&instance, &pigmora::platform::SingleInstance::ActivationRequested, &mainWindow,
                     [&mainWindow] { pigmora::platform::BringToFront(&mainWindow); });
    mainWindow.show();
    return application.exec();
}
