#pragma once

#include "app/cli/CommandLine.h"

namespace pigmora::cli {

// `pigmora code FORMAT COLOR...`: each colour written in a copy notation, one a line.
Subcommand CodeSubcommand();

}  // namespace pigmora::cli
