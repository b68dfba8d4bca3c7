#pragma once

#include "app/cli/CommandLine.h"

namespace pigmora::cli {

// `pigmora simulate TYPE INPUT OUTPUT`: a picture as seen under a colour-vision deficiency.
Subcommand SimulateSubcommand();

}  // namespace pigmora::cli
