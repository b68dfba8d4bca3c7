#pragma once
// `pigmora palette [--count N] PICTURE OUTPUT`: the dominant colours of a picture,
// largest share first, written as a palette file in the format OUTPUT's extension names.

#include "app/cli/CommandLine.h"

namespace pigmora::cli {

Subcommand PaletteCommand();

}  // namespace pigmora::cli
