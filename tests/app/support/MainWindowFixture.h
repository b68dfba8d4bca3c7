#pragma once
// Builds the real main window in a temporary program folder, optionally with a
// config.ini written by hand, and finds its controls by name.

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/mainwindow/MainWindow.h"

namespace pigmora::testing {

class MainWindowFixture {
public:
    // configIni: bytes of config.ini to write first; empty writes no file.
    explicit MainWindowFixture(const QByteArray& configIni = {});

    MainWindow& Window() { return *window_; }
    std::filesystem::path Folder() const { return folder_.path().toStdString(); }
    QByteArray ConfigBytes() const;

    template <typename T>
    T* Find(const char* name)
    {
        T* child = window_->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no control named %s", name);
        return child;
    }

    // Selects the field's text and types over it, as a user would.
    void TypeInto(const char* field, const QString& text);
    // Closes the window the way the user does, which saves the settings.
    void Close();
    // Builds a second window on the same folder (a new start of the program).
    void Restart();

    // Whether a (re)started window may open the tips of the day as it is first
    // shown; off by default so that other tests see only the main window.
    bool TipsAtStart = false;

private:
    QTemporaryDir folder_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace pigmora::testing
