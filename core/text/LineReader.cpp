/*
 * Splits raw bytes into lines, ending a line at CR, LF or CR LF and stopping at the first NUL, and
 * joins lines back with CR LF after each one.
 */
#include "core/text/LineReader.h"

namespace pigmora {

std::vector<std::string> SplitLines(std::string_view bytes)
{
    // Everything from the first NUL on is dropped, so "a\0b" yields only "a".
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);

    std::vector<std::string> lines;
    std::size_t start = 0;
    // Looping only while bytes remain means a trailing line end adds no empty last line: "a\n"
    // gives {"a"}, while "a\n\n" gives {"a", ""}.
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
        // A CR directly followed by LF is one line end, so "a\r\nb" gives two lines, not three.
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (const std::string& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

} // namespace pigmora
