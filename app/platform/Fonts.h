#pragma once

#include <QFont>

namespace pigmora::platform {

// Maps the face names the windows ask for to faces installed here, so that the
// Traditional Chinese captions render without editing every window.
void InstallFontSubstitutions();

// The font the windows are designed with (11 pixels, MS Sans Serif).
QFont InterfaceFont();

}  // namespace pigmora::platform
