/*
 * Writes the current colour in each copy notation and reads a pasted colour code back into red,
 * green and blue. ColorCode builds each text from the colour's components with HexOf, with the
 * CssColorWriter functions or with plain comma lists. NotationName and NotationNamed map notations
 * to and from kNotationNames by index. Recognition upper-cases the text once and tries, in order,
 * the "RGB(...)" shape, six hex digits, and the "&H", "0X" and "$" literals. Only when all of
 * these give nothing is the raw text handed to ParseCssColor, and ParseColorCode changes the
 * colour only on success.
 */
#include "core/color/ColorCodes.h"

#include <array>
#include <initializer_list>

#include "core/color/CssColorParser.h"
#include "core/color/CssColorWriter.h"

namespace pigmora {

namespace {
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsUpperHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }
bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Only valid for '0'..'9' and 'A'..'F', which every caller checks with IsUpperHexDigit first; 'A'
// gives 10 and 'F' gives 15.
int HexDigitValue(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

std::string UpperCased(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = AsciiUpper(c);
    return upper;
}

// Every occurrence of `what`, scanning left to right; what the removal joins up is
// not looked at again.
std::string RemoveAll(std::string_view text, std::string_view what)
{
    std::string result;
    std::size_t i = 0;
    while (i < text.size()) {
        // substr clips at the end, so a partial match there compares unequal and is copied:
        // RemoveAll("&H&", "&H") gives "&".
        if (text.substr(i, what.size()) == what) {
            i += what.size();
        } else {
            result += text[i];
            ++i;
        }
    }
    return result;
}

// One or more decimal digits whose value is at most `limit`.
std::optional<int> DecimalUpTo(std::string_view digits, int limit)
{
    // Checking the limit after each digit stops before int can overflow: "256" with limit 255
    // fails on its third digit.
    if (digits.empty())
        return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (!IsDecimalDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

std::optional<Rgb> FromColorInt(std::string_view hexDigits)
{
    // At most six digits keep the value below 2^24. The digits are the colour integer with red in
    // the low byte, so "FF" reads as red 255.
    if (hexDigits.empty() || hexDigits.size() > 6)
        return std::nullopt;
    ColorInt value = 0;
    for (const char c : hexDigits) {
        if (!IsUpperHexDigit(c))
            return std::nullopt;
        value = value * 16 + HexDigitValue(c);
    }
    return SplitColor(value);
}

// "RGB(r,g,b)" or "RGB(r%,g%,b%)"; the text is already upper case and known to
// have the "RGB(...)" shape.
std::optional<Rgb> FromCss(std::string_view text)
{
    // Drops the four characters "RGB(" and the closing ")".
    const std::string_view inside = text.substr(4, text.size() - 5);
    std::string parts[3];
    int count = 0;
    // Spaces are dropped wherever they stand. A third comma fails at once, which also keeps count
    // inside the three parts.
    for (const char c : inside) {
        if (c == ',') {
            if (++count == 3)
                return std::nullopt;
        } else if (c != ' ') {
            parts[count] += c;
        }
    }
    // Exactly two commas are needed; "RGB(1,2)" fails here.
    if (count != 2)
        return std::nullopt;

    // Percentages are read only when all three parts contain '%'. In a mix, the parts with '%'
    // make DecimalUpTo fail in the whole-number branch.
    const bool percentages = parts[0].find('%') != std::string::npos
                             && parts[1].find('%') != std::string::npos
                             && parts[2].find('%') != std::string::npos;
    int components[3];
    for (int i = 0; i < 3; ++i) {
        if (percentages) {
            // Each part holds a '%' here, so it is not empty. The last character must be '%', and
            // RemoveAll strips every '%', so "5%%" reads as 5.
            if (parts[i].back() != '%')
                return std::nullopt;
            const std::optional<int> p = DecimalUpTo(RemoveAll(parts[i], "%"), 100);
            if (!p)
                return std::nullopt;
            // (p * 0.01) * 255 in this order: 20% gives 50, not 51.
            components[i] = static_cast<int>(*p * 0.01L * 255);
        } else {
            const std::optional<int> v = DecimalUpTo(parts[i], 255);
            if (!v)
                return std::nullopt;
            components[i] = *v;
        }
    }
    return Rgb{components[0], components[1], components[2]};
}

// "&H", "0X" or "$" in front of the colour integer in hex.
std::optional<Rgb> FromLiteral(const std::string& upper, std::string_view prefix)
{
    // Every occurrence of the prefix is removed, not only the leading one. For "&H" any other '&'
    // goes too, so "&H563412&" is accepted. "0X563412" gives red 0x12, green 0x34 and blue 0x56.
    std::string rest = RemoveAll(upper, prefix);
    if (prefix == "&H")
        rest = RemoveAll(rest, "&");
    return FromColorInt(RemoveAll(rest, " "));
}
}  // namespace

// Cpp, Delphi, VisualBasic and Hex pass blue first, so their hex reads as the colour integer. Html
// and HtmlNoHash keep red first.
std::string ColorCode(const RgbHsbColor& color, CodeNotation notation)
{
    const int r = color.Red();
    const int g = color.Green();
    const int b = color.Blue();
    const auto list = [](int first, int second, int third) {
        return std::to_string(first) + "," + std::to_string(second) + "," + std::to_string(third);
    };
    switch (notation) {
    case CodeNotation::Html:
        return "#" + HexOf(r, g, b);
    case CodeNotation::Css:
        return "RGB(" + list(r, g, b) + ")";
    case CodeNotation::Cpp:
        return "0x" + HexOf(b, g, r);
    case CodeNotation::Delphi:
        return "$" + HexOf(b, g, r);
    case CodeNotation::VisualBasic:
        return "&H" + HexOf(b, g, r);
    case CodeNotation::HtmlNoHash:
        return HexOf(r, g, b);
    case CodeNotation::CssPercent: {
        // Integer division truncates: 128 gives 50% and 255 gives 100%.
        const auto percent = [](int v) { return std::to_string(v * 100 / 255) + "%"; };
        return "RGB(" + percent(r) + "," + percent(g) + "," + percent(b) + ")";
    }
    case CodeNotation::Hsb:
        return list(color.Hue(), color.Saturation(), color.Brightness());
    case CodeNotation::Rgb:
        return list(r, g, b);
    case CodeNotation::Long:
        // The colour integer in decimal: red 18, green 52 and blue 86 give 18 + 52*256 + 86*65536
        // = 5649426.
        return std::to_string(color.GetColor());
    case CodeNotation::Hex:
        return HexOf(b, g, r);
    case CodeNotation::CssRgb:
        return CssRgbText({r, g, b});
    case CodeNotation::CssHsl:
        return CssHslText({r, g, b});
    case CodeNotation::CssHwb:
        return CssHwbText({r, g, b});
    case CodeNotation::CssLab:
        return CssLabText({r, g, b});
    case CodeNotation::CssLch:
        return CssLchText({r, g, b});
    case CodeNotation::CssOkLab:
        return CssOkLabText({r, g, b});
    case CodeNotation::CssOkLch:
        return CssOkLchText({r, g, b});
    case CodeNotation::CssDisplayP3:
        return CssDisplayP3Text({r, g, b});
    }
    // Reached only for a value outside the enumerators, giving an empty text.
    return {};
}

namespace {
// In the order of CodeNotation.
constexpr std::array<std::string_view, kNotationCount> kNotationNames = {
    "html", "css", "cpp", "delphi", "vb", "html-nohash", "css-percent", "hsb", "rgb", "long", "hex",
    "css-rgb", "hsl", "hwb", "lab", "lch", "oklab", "oklch", "display-p3"};
}  // namespace

// at() throws std::out_of_range for a value outside the table's 19 entries.
std::string_view NotationName(CodeNotation notation) { return kNotationNames.at(static_cast<std::size_t>(notation)); }

std::optional<CodeNotation> NotationNamed(std::string_view name)
{
    // The name is lowered in ASCII only, so "OKLCH" matches "oklch" and gives CssOkLch.
    const std::string lower = [&] {
        std::string text(name);
        for (char& c : text)
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        return text;
    }();
    // The index into kNotationNames is the enumerator's value, so the table must keep the enum's
    // order.
    for (std::size_t i = 0; i < kNotationNames.size(); ++i) {
        if (kNotationNames[i] == lower)
            return static_cast<CodeNotation>(i);
    }
    return std::nullopt;
}

std::string NormalizeHtmlCode(std::string_view text)
{
    if (text.empty())
        return "#000000";
    // The first character counts as the "#" slot only when it is one; otherwise a
    // "#" is put in front and every character is looked at.
    const std::size_t first = text.front() == '#' ? 1 : 0;
    std::string code = "#";
    // Collection stops at '#' plus six digits, and non-hex characters are skipped: "12g3456789"
    // keeps "123456".
    for (std::size_t i = first; i < text.size() && code.size() < 7; ++i) {
        const char c = AsciiUpper(text[i]);
        if (IsUpperHexDigit(c))
            code += c;
    }
    // Short codes are padded on the right: "ab" becomes "#AB0000".
    code.resize(7, '0');
    return code;
}

namespace {
std::optional<Rgb> RecogniseClassicCode(std::string_view text)
{
    const std::string upper = UpperCased(text);
    const std::string_view view = upper;

    // A CSS-shaped text is decided here, whether it parses or not.
    if (view.size() >= 10 && view.starts_with("RGB(") && view.ends_with(")"))
        return FromCss(view);

    // '#' and spaces are dropped anywhere, so "# 12 34 56" counts as six digits, read red first
    // like Html.
    const std::string digits = RemoveAll(RemoveAll(upper, "#"), " ");
    if (digits.size() == 6) {
        bool allHex = true;
        for (const char c : digits)
            allHex = allHex && IsUpperHexDigit(c);
        if (allHex) {
            const auto pair = [&](int i) { return HexDigitValue(digits[i]) * 16 + HexDigitValue(digits[i + 1]); };
            return Rgb{pair(0), pair(2), pair(4)};
        }
    }

    // The first prefix the text starts with decides, and FromLiteral's answer is final here.
    for (const std::string_view prefix : {"&H", "0X", "$"}) {
        if (view.starts_with(prefix))
            return FromLiteral(upper, prefix);
    }
    return std::nullopt;
}
}  // namespace

std::optional<Rgb> RecogniseColorCode(std::string_view text)
{
    // A classic "RGB(...)" text that fails, such as "rgb(1 2 3)" with no commas, still reaches
    // ParseCssColor below.
    if (const std::optional<Rgb> classic = RecogniseClassicCode(text))
        return classic;
    if (const std::optional<CssColor> css = ParseCssColor(text))
        return css->rgb;
    return std::nullopt;
}

bool ParseColorCode(RgbHsbColor& color, std::string_view text)
{
    const std::optional<Rgb> rgb = RecogniseColorCode(text);
    if (!rgb)
        return false;
    color.SetRGB(rgb->red, rgb->green, rgb->blue);
    return true;
}

}  // namespace pigmora
