/*
 * Tries a plain `simulate TYPE INPUT OUTPUT` call straight from argv with ConvertPictureInBands.
 * It returns 0 only when that conversion finishes, and otherwise std::nullopt so the caller can go
 * on.
 */
#include "app/cli/SimulateInBands.h"

#include <cstring>

#include "app/tools/BandedPictureConversion.h"
#include "core/tools/BlindSimulation.h"

namespace pigmora::cli {

std::optional<int> SimulateInBands(int argc, char* argv[])
{
    // Exactly five arguments are needed: the program, "simulate", TYPE, INPUT and OUTPUT.
    if (argc != 5 || std::strcmp(argv[1], "simulate") != 0)
        return std::nullopt;
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0)
            return std::nullopt;
    const std::optional<int> type = ParseBlindType(argv[2]);
    if (!type)
        return std::nullopt;
    const std::optional<PictureJobResult> result = ConvertPictureInBands(argv[3], argv[4], *type);
    // Any result other than Done gives std::nullopt instead of an error message.
    if (!result || result->status != PictureJobStatus::Done)
        return std::nullopt;
    return 0;
}

}  // namespace pigmora::cli
