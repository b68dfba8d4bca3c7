// The EMF reader and the player painting what it reads into an image.
#include "fuzz/MetafilePaintCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pigmora::fuzzing::CheckMetafile(std::string_view(reinterpret_cast<const char*>(data), size),
                                    pigmora::metafile::ReadEmf);
    return 0;
}
