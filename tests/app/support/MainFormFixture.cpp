/*
 * Builds a TMainForm on the fixture's temporary folder, optionally writing config.ini first, and
 * drives it. Restart rebuilds the form on the same folder, ConfigBytes reads back what was saved,
 * and TypeInto replaces a named field's text with key clicks.
 */
#include "support/MainFormFixture.h"

#include <QFile>
#include <QLineEdit>

namespace pigmora::testing {

MainFormFixture::MainFormFixture(const QByteArray& configIni)
{
    if (!configIni.isEmpty()) {
        QFile file(folder_.filePath(QStringLiteral("config.ini")));
        if (!file.open(QIODevice::WriteOnly) || file.write(configIni) != configIni.size())
            qFatal("cannot write config.ini");
    }
    Restart();
}

void MainFormFixture::Restart()
{
    // The old form is destroyed before the new one is built, so only one form works on the folder
    // at a time.
    form_.reset();
    form_ = std::make_unique<TMainForm>(Folder());
    form_->TipsAtStart = TipsAtStart;
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get()))
        qFatal("main window not shown");
}

QByteArray MainFormFixture::ConfigBytes() const
{
    QFile file(folder_.filePath(QStringLiteral("config.ini")));
    // A missing config.ini gives empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void MainFormFixture::TypeInto(const char* field, const QString& text)
{
    auto* edit = Find<QLineEdit>(field);
    edit->setFocus();
    edit->selectAll();
    // Select-all followed by Backspace clears the field, since typing an empty string would send
    // no key at all.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

void MainFormFixture::Close()
{
    form_->close();
}

}  // namespace pigmora::testing
