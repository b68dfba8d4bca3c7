// The USL reader on any bytes (see PaletteImportCheck.h).
#include "core/interchange/UslFormat.h"
#include "fuzz/PaletteImportCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return CheckImport(pigmora::ReadUslPalette, data, size);
}
