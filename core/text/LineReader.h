#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pigmora {

// Splits a text file into lines. A line ends at CR LF, a lone CR or a lone LF
// (LF CR is two line ends). Reading stops at the first NUL byte. A last line
// without a line end still counts; empty input has no lines. Bytes are kept as
// they are.
std::vector<std::string> SplitLines(std::string_view bytes);

// Each line followed by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

} // namespace pigmora
