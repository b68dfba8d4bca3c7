#pragma once
// `pigmora convert INPUT OUTPUT`: one palette file into another, both formats
// chosen by extension.

#include "app/cli/CommandLine.h"

namespace pigmora::cli {

Subcommand ConvertCommand();

}  // namespace pigmora::cli
