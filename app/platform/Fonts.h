#pragma once

#include <QFont>
#include <QString>

namespace pigmora::platform {

// Registers the interface face the program carries: Noto Sans CJK TC cut down to the
// characters of the windows, messages and tips, which opens and shapes its first
// text far sooner than the whole collection and keeps its pages out of memory.
void InstallInterfaceFace();

// Gives the interface face its fallbacks (the full Noto Sans CJK TC for any other
// character, then faces for a machine without Noto), and maps the Windows face names
// that metafiles ask for to faces installed here.
void InstallFontSubstitutions();

// The family the windows name.
QString InterfaceFamily();

// The font the windows are designed with: 8 points (11 pixels), the size of the
// original MS Sans Serif, in the face the captions are shown in.
QFont InterfaceFont();

}  // namespace pigmora::platform
