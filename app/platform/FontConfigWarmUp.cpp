#include "app/platform/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace pigmora::platform {

// fontconfig is thread-safe: the configuration FcInit builds is published atomically,
// and Qt's own FcInit later finds it in place.
FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() { Finish(); }

void FontConfigWarmUp::Finish()
{
    if (thread_.joinable()) thread_.join();
}

}  // namespace pigmora::platform
