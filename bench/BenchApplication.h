#pragma once
// The QApplication that window benchmarks need, on the offscreen platform.

#include <QApplication>

namespace pigmora::bench {

inline QApplication& OffscreenApplication()
{
    static int argc = 1;
    static char name[] = "pigmora-bench";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *application;
}

}  // namespace pigmora::bench
