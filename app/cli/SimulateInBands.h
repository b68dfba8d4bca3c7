#pragma once
// `pigmora simulate TYPE INPUT OUTPUT` for a picture that goes in bands (a PNG to a
// PNG, a JPEG to a BMP), run before the program loads any Qt library: loading Qt and
// the window libraries takes longer than some whole conversions.

#include <optional>

namespace pigmora::cli {

// The exit status when the job is done. Empty for every other call and for every
// failure: nothing was written then, and the whole program runs the command again,
// with the message its subcommand gives.
std::optional<int> SimulateInBands(int argc, char* argv[]);

}  // namespace pigmora::cli
