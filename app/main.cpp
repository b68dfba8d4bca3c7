#include <QApplication>
#include <QMessageBox>

#include "app/cli/CommandLine.h"
#include "app/mainwindow/TMainForm.h"
#include "app/platform/ApplicationTitle.h"
#include "app/platform/FileLocations.h"
#include "app/platform/Fonts.h"
#include "app/platform/Language.h"

int main(int argc, char* argv[])
{
    // `pigmora SUBCOMMAND ...` runs one job without a window or a display.
    if (pigmora::cli::IsCommandLineCall(argc, argv)) return pigmora::cli::RunCommandLine(argc, argv);

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pigmora"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.pigmora.Pigmora"));
    pigmora::platform::SetApplicationTitle(QStringLiteral("Pigmora"));
    pigmora::platform::InstallFontSubstitutions();
    QApplication::setFont(pigmora::platform::FormFont());
    pigmora::platform::InstallTranslations();
    pigmora::platform::CheckCodePage();

    // Settings and swatch sets live beside the program when it may write there (a copy
    // in another folder is a separate Pigmora), else in the user's config folder.
    const std::filesystem::path programFolder = QApplication::applicationDirPath().toStdString();
    pigmora::TMainForm mainForm(pigmora::platform::ChooseAppPath(programFolder));
    mainForm.show();
    return application.exec();
}
