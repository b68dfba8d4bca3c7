/*
 * Gives the text formats their byte-level helpers: trimming, flattening to one line, ASCII upper
 * case, and escaping and unescaping markup entities. Each works byte by byte on UTF-8 or code page
 * 950 input.
 */
#include "core/interchange/TextLines.h"

#include <charconv>

#include "core/interchange/ByteBuffers.h"

namespace pigmora {

std::string_view Trimmed(std::string_view text)
{
    // Every byte up to 0x20 counts as blank. The cast keeps bytes of 0x80 and above from counting
    // as negative, and so as blank.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string OneLineText(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\0')
            continue;
        // The LF is skipped and the CR itself becomes the space, so "a\r\nb" gives "a b" with one
        // space, not two.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        line += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
    }
    return line;
}

std::string UpperAscii(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::string EscapeMarkup(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string UnescapeMarkup(std::string_view text)
{
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}};
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const std::string_view rest = text.substr(i + 1);
        bool done = false;
        for (const auto& [name, character] : kNamed) {
            // Named entities are tried first; "&amp;" moves i onto its ';' and the loop step
            // passes it.
            if (rest.starts_with(name)) {
                out += character;
                i += name.size();
                done = true;
                break;
            }
        }
        if (!done && rest.starts_with('#')) {
            const bool hex = rest.size() > 1 && (rest[1] == 'x' || rest[1] == 'X');
            const char* first = rest.data() + (hex ? 2 : 1);
            const char* last = rest.data() + rest.size();
            unsigned long code = 0;
            const auto [end, error] = std::from_chars(first, last, code, hex ? 16 : 10);
            // The ';' must follow the digits directly and the code must lie in 1..0x10FFFF.
            // Otherwise only the '&' is copied, and the rest is read on as plain text.
            if (error == std::errc() && end != first && end < last && *end == ';' && code > 0 && code <= 0x10FFFF) {
                std::u16string units;
                // Above 0xFFFF the code is split into a surrogate pair for Utf16ToUtf8: 0x1F600
                // gives 0xD800+0x3D = 0xD83D and 0xDC00+0x200 = 0xDE00.
                if (code >= 0x10000) {
                    units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
                    units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
                } else {
                    units += static_cast<char16_t>(code);
                }
                out += Utf16ToUtf8(units);
                // Puts i on the ';', because end is measured from rest, which starts one past the
                // '&'. For "&#65;" the ';' is 3 into rest, so i goes from 0 to 4.
                i += static_cast<std::size_t>(end - rest.data()) + 1;
                done = true;
            }
        }
        if (!done)
            out += '&';
    }
    return out;
}

}  // namespace pigmora
