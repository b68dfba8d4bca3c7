#pragma once

namespace pigmora::platform {

// Maps the face names the forms ask for to faces installed here, so that the
// Traditional Chinese captions render without editing every form.
void InstallFontSubstitutions();

}  // namespace pigmora::platform
