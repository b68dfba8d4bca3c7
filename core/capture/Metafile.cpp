#include "core/capture/Metafile.h"

#include "core/capture/ByteReader.h"
#include "core/capture/MetafilePlayer.h"

namespace pigmora::metafile {

Result ParseMetafile(std::string_view bytes, const std::atomic<bool>* cancel)
{
    // An EMF starts with its header record (type 1) and carries " EMF" at byte 40.
    ByteReader in(bytes);
    const std::uint32_t first = in.U32();
    if (first == 1)
        return ReadEmf(bytes, cancel);
    return ReadWmf(bytes, cancel);
}

}  // namespace pigmora::metafile
