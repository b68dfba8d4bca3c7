#pragma once
// Keys a window answers as a dialog does.

class QWidget;

namespace pigmora {

// Esc closes the window while it is the active one, as it closes a dialog.
void CloseOnEscape(QWidget* window);

}  // namespace pigmora
