#pragma once

namespace pigmora {

// Registers the compiled-in icons and cursors. The resources live in a static
// library, so nothing registers them by itself; calling this more than once is harmless.
void InitResources();

}  // namespace pigmora
