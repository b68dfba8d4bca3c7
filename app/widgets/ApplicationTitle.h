#pragma once
#include <QString>

namespace pigmora {

// The application title: the caption of every message box and of the main window.
// Kept apart from QGuiApplication::applicationDisplayName, which Qt would append to
// every window title on Linux.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

}  // namespace pigmora
