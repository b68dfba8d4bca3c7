#include <QApplication>
#include <QMessageBox>

#include "app/cli/CommandLine.h"
#include "app/mainwindow/TMainForm.h"
#include "app/platform/ApplicationTitle.h"
#include "app/platform/Fonts.h"
#include "app/platform/Language.h"

int main(int argc, char* argv[])
{
    // `pigmora SUBCOMMAND ...` runs one job without a window or a display.
    if (pigmora::cli::IsCommandLineCall(argc, argv)) return pigmora::cli::RunCommandLine(argc, argv);

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pigmora"));
    pigmora::platform::SetApplicationTitle(QStringLiteral("Pigmora"));
    pigmora::platform::InstallFontSubstitutions();
    QApplication::setFont(pigmora::platform::FormFont());
    pigmora::platform::InstallTranslations();
    pigmora::platform::CheckCodePage();

    // The program's own folder holds its settings and swatch sets, so a copy of the
    // program file in another folder is a separate Pigmora.
    const std::filesystem::path appPath = QApplication::applicationDirPath().toStdString();
    pigmora::TMainForm mainForm(appPath);
    mainForm.show();
    return application.exec();
}
