#pragma once

#include <QFont>

namespace pigmora::platform {

// Gives the interface face fallbacks for a machine without it, and maps the Windows
// face names that metafiles ask for to faces installed here.
void InstallFontSubstitutions();

// The font the windows are designed with: 8 points (11 pixels), the size of the
// original MS Sans Serif, in the face the captions are shown in.
QFont InterfaceFont();

}  // namespace pigmora::platform
