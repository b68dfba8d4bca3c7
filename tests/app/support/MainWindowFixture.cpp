/*
 * Builds the real MainWindow on the fixture's temporary folder, with config.ini written first when
 * bytes are given. Close saves through the window's own close, Restart builds a new window on the
 * same folder, and ConfigBytes reads what ended up on disk.
 */
#include "support/MainWindowFixture.h"

#include <QFile>
#include <QLineEdit>

namespace pigmora::testing {

MainWindowFixture::MainWindowFixture(const QByteArray& configIni)
{
    if (!configIni.isEmpty()) {
        QFile file(folder_.filePath(QStringLiteral("config.ini")));
        // A failed open or a short write stops the run, since the window would otherwise start on
        // a partial file.
        if (!file.open(QIODevice::WriteOnly) || file.write(configIni) != configIni.size())
            qFatal("cannot write config.ini");
    }
    Restart();
}

void MainWindowFixture::Restart()
{
    // Destroys the previous window before building the next, so the two never share the folder at
    // once.
    window_.reset();
    window_ = std::make_unique<MainWindow>(Folder());
    window_->TipsAtStart = TipsAtStart;
    window_->show();
    // Later lookups and key clicks need a shown window, so a window that never becomes exposed
    // aborts the run.
    if (!QTest::qWaitForWindowExposed(window_.get()))
        qFatal("main window not shown");
}

QByteArray MainWindowFixture::ConfigBytes() const
{
    QFile file(folder_.filePath(QStringLiteral("config.ini")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void MainWindowFixture::TypeInto(const char* field, const QString& text)
{
    auto* edit = Find<QLineEdit>(field);
    edit->setFocus();
    edit->selectAll();
    // An empty text clears the selected field with one Backspace; any other text types over the
    // selection.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

void MainWindowFixture::Close()
{
    window_->close();
}

}  // namespace pigmora::testing
