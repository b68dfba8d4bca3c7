/*
 * Turns a CSS colour string into an 8-bit sRGB colour. ParseCssColor trims and lowercases the
 * text, then hands it to the hex reader, the named-colour table or a function reader. For a
 * function, ReadArguments splits the text between the parentheses into numbers with units and the
 * separators between them. ChannelsOf then checks the count and separator pattern, and a
 * per-function reader builds a colour-model value from the three channels. Every colour a function
 * yields leaves through Finish, which gamut-maps it into sRGB and rounds it to 8 bits; hex and
 * named colours skip that step.
 */
#include "core/color/CssColorParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/color/CssNamedColors.h"
#include "core/color/GamutMapping.h"

namespace pigmora {

namespace {

// None marks the keyword "none"; Angle values have already been converted to degrees by
// ReadComponent.
enum class Unit { Number, Percent, Angle, None };

struct Component {
    Unit unit = Unit::Number;
    double value = 0;  // angles in degrees
};

enum class Separator { Space, Comma, Slash };

// Filled by ReadArguments: n values come with n - 1 separators, and a Space stands wherever no
// comma or slash was written.
struct Arguments {
    std::vector<Component> values;
    std::vector<Separator> separators;  // separators[i] lies between values[i] and values[i + 1]
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Only lower-case letters count, because ParseCssColor lowercases the text before any reader sees
// it.
bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }

// Strips only the IsSpace characters from both ends; an all-space text becomes empty.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

void SkipSpaces(std::string_view text, std::size_t& pos)
{
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
}

// A CSS number ("-1.5", ".5", "1e-3") with its unit, or "none"; `pos` moves past it.
std::optional<Component> ReadComponent(std::string_view text, std::size_t& pos)
{
    // Reads the run of lower-case letters and hyphens that starts at `from` without moving `pos`.
    // It serves both the "none" keyword and the unit after a number.
    const auto letters = [&](std::size_t from) {
        std::size_t end = from;
        while (end < text.size() && (IsLetter(text[end]) || text[end] == '-'))
            ++end;
        return text.substr(from, end - from);
    };
    // The whole run must be "none", so "nonex" falls through and then fails as a number.
    if (letters(pos) == "none") {
        pos += 4;
        return Component{Unit::None, 0};
    }
    const std::size_t start = pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    bool digits = false;
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
        digits = true;
    }
    // A dot counts only when a digit follows it: ".5" reads as 0.5, while in "1." the dot is left
    // unread and the argument list then fails on it.
    if (pos + 1 < text.size() && text[pos] == '.' && IsDigit(text[pos + 1])) {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos]))
            ++pos;
        digits = true;
    }
    // A lone sign, or no digits at all, gives no number.
    if (!digits)
        return std::nullopt;
    // The exponent is taken only if at least one digit follows the optional sign. Otherwise `pos`
    // stays on the "e", which is then read as a unit and refused.
    if (pos < text.size() && text[pos] == 'e') {
        std::size_t exponent = pos + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) {
            pos = exponent;
            while (pos < text.size() && IsDigit(text[pos]))
                ++pos;
        }
    }
    std::string_view number = text.substr(start, pos - start);
    if (number.front() == '+')
        number.remove_prefix(1);  // from_chars takes no plus sign
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars must consume the whole scanned text. A number beyond the double range, such as
    // "1e400", comes back with an error and is refused.
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;

    // The percent sign must touch the digits. In "50 %" the 50 is read as a plain number and the
    // list later fails on the "%".
    if (pos < text.size() && text[pos] == '%') {
        ++pos;
        return Component{Unit::Percent, value};
    }
    // Any letters after the number form the unit. Only the four angle units are known, so "50px"
    // is refused.
    const std::string_view unit = letters(pos);
    pos += unit.size();
    if (unit.empty())
        return Component{Unit::Number, value};
    if (unit == "deg")
        return Component{Unit::Angle, value};
    if (unit == "rad")
        return Component{Unit::Angle, value * 180 / std::numbers::pi};
    // Worked examples: "400grad" gives 360, "0.5turn" gives 180 and "3.14159rad" about 180
    // degrees.
    if (unit == "grad")
        return Component{Unit::Angle, value * 0.9};
    if (unit == "turn")
        return Component{Unit::Angle, value * 360};
    return std::nullopt;
}

// An empty list is refused. Any stray character becomes a failed ReadComponent, so success means
// the whole text was consumed.
std::optional<Arguments> ReadArguments(std::string_view inside)
{
    Arguments arguments;
    std::size_t pos = 0;
    SkipSpaces(inside, pos);
    while (true) {
        const std::optional<Component> component = ReadComponent(inside, pos);
        if (!component)
            return std::nullopt;
        arguments.values.push_back(*component);
        SkipSpaces(inside, pos);
        if (pos == inside.size())
            return arguments;
        // With no comma or slash, the spaces skipped above separate the values. For example, "1 2
        // 3 / 0.5" gives separators Space, Space, Slash.
        Separator separator = Separator::Space;
        if (inside[pos] == ',' || inside[pos] == '/') {
            separator = inside[pos] == ',' ? Separator::Comma : Separator::Slash;
            ++pos;
            SkipSpaces(inside, pos);
        }
        arguments.separators.push_back(separator);
    }
}

// Three channels, then an optional alpha: all separated by commas (the legacy
// syntax, where allowed, without "none"), or by spaces with a "/" before the alpha.
struct Channels {
    Component first, second, third;
    bool legacy = false;
};

std::optional<Channels> ChannelsOf(const Arguments& arguments, bool legacyAllowed)
{
    const std::vector<Component>& values = arguments.values;
    const std::vector<Separator>& separators = arguments.separators;
    if (values.size() != 3 && values.size() != 4)
        return std::nullopt;
    // One comma anywhere makes the list legacy, and then every separator must be a comma; "1, 2 3"
    // and "1, 2, 3 / 0.5" are both refused.
    const bool legacy = std::ranges::find(separators, Separator::Comma) != separators.end();
    if (legacy) {
        if (!legacyAllowed || std::ranges::count(separators, Separator::Comma) != std::ssize(separators))
            return std::nullopt;
        // The comma syntax has no "none".
        if (std::ranges::any_of(values, [](const Component& c) { return c.unit == Unit::None; }))
            return std::nullopt;
    } else {
        // The modern syntax needs spaces between the three channels and a slash only before an
        // alpha. With three values, "1 2 / 3" fails here.
        if (separators[0] != Separator::Space || separators[1] != Separator::Space)
            return std::nullopt;
        if (separators.size() == 3 && separators[2] != Separator::Slash)
            return std::nullopt;
    }
    // An angle is never an alpha. Apart from this check, the alpha is dropped and only the three
    // channels go on.
    if (values.size() == 4 && values[3].unit == Unit::Angle)
        return std::nullopt;
    return Channels{values[0], values[1], values[2], legacy};
}

// A number or a percentage (where 100% stands for `hundredPercent`); "none" is 0.
std::optional<double> Amount(const Component& c, double hundredPercent)
{
    // For example, "50%" with hundredPercent 255 gives 127.5. An angle gives nullopt, which makes
    // the caller refuse the colour.
    switch (c.unit) {
    case Unit::Number: return c.value;
    case Unit::Percent: return c.value / 100 * hundredPercent;
    case Unit::None: return 0.0;
    case Unit::Angle: break;
    }
    return std::nullopt;
}

// Angles are already in degrees and "none" carries value 0, so "none" gives hue 0.
std::optional<double> Hue(const Component& c)
{
    if (c.unit == Unit::Percent)
        return std::nullopt;
    return c.value;  // numbers are degrees; none is 0
}

// Rounds the gamut-mapped colour to 8 bits and passes the mapper's adjusted flag on as
// gamutMapped.
CssColor Finish(const GamutMapped& mapped) { return {ToRgb8(mapped.color), mapped.adjusted}; }

// Huge components ("lab(50 1e300 0)") overflow on the way to sRGB: refused.
std::optional<CssColor> Finish(const Srgb& srgb)
{
    if (!std::isfinite(srgb.red) || !std::isfinite(srgb.green) || !std::isfinite(srgb.blue))
        return std::nullopt;
    return Finish(GamutMapToSrgb(srgb));
}

std::optional<CssColor> FromRgbFunction(const Channels& ch)
{
    const Component parts[] = {ch.first, ch.second, ch.third};
    // The legacy form wants all three channels of one kind, so "rgb(255, 50%, 0)" is refused while
    // the modern "rgb(255 50% 0)" is accepted.
    if (ch.legacy && !(ch.first.unit == ch.second.unit && ch.second.unit == ch.third.unit))
        return std::nullopt;
    double v[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> amount = Amount(parts[i], 255);
        if (!amount)
            return std::nullopt;
        // Numbers use the 0..255 scale and 100% is 255. Both are clamped before scaling, so
        // "rgb(300 -5 50%)" becomes 1, 0, 0.5.
        v[i] = std::clamp(*amount, 0.0, 255.0) / 255;
    }
    return Finish(Srgb{v[0], v[1], v[2]});
}

std::optional<CssColor> FromHslFunction(const Channels& ch)
{
    // Legacy hsl() demands percentages for saturation and lightness; the modern form also takes
    // bare numbers on the same 0..100 scale.
    if (ch.legacy && (ch.second.unit != Unit::Percent || ch.third.unit != Unit::Percent))
        return std::nullopt;
    const std::optional<double> hue = Hue(ch.first);
    const std::optional<double> saturation = Amount(ch.second, 100);
    const std::optional<double> lightness = Amount(ch.third, 100);
    if (!hue || !saturation || !lightness)
        return std::nullopt;
    // Saturation and lightness are clamped to 0..100 and scaled to 0..1. The hue is wrapped, so
    // -30 becomes 330.
    const Hsl hsl{NormalizeHue(*hue), std::clamp(*saturation, 0.0, 100.0) / 100, std::clamp(*lightness, 0.0, 100.0) / 100};
    return Finish(ToSrgb(hsl));
}

std::optional<CssColor> FromHwbFunction(const Channels& ch)
{
    const std::optional<double> hue = Hue(ch.first);
    const std::optional<double> whiteness = Amount(ch.second, 100);
    const std::optional<double> blackness = Amount(ch.third, 100);
    if (!hue || !whiteness || !blackness)
        return std::nullopt;
    // Whiteness and blackness are clamped one at a time. A pair adding up past 100% is left to
    // ToSrgb(Hwb), which turns it into a grey.
    const Hwb hwb{NormalizeHue(*hue), std::clamp(*whiteness, 0.0, 100.0) / 100, std::clamp(*blackness, 0.0, 100.0) / 100};
    return Finish(ToSrgb(hwb));
}

// Goes from D65 XYZ to gamma-encoded sRGB through linear sRGB. Nothing is clamped, so colours
// outside sRGB give components outside 0..1.
Srgb ToSrgb(const XyzD65& xyz) { return pigmora::ToSrgb(ToLinearSrgb(xyz)); }

std::optional<CssColor> FromLabFunction(const Channels& ch, bool polar)
{
    const std::optional<double> lightness = Amount(ch.first, 100);
    // In lab(), 100% of a or b is 125; in lch(), 100% of chroma is 150, so "lch(50% 50% 0)" has
    // chroma 75.
    const std::optional<double> second = Amount(ch.second, polar ? 150 : 125);
    const std::optional<double> third = polar ? Hue(ch.third) : Amount(ch.third, 125);
    if (!lightness || !second || !third)
        return std::nullopt;
    const double l = std::clamp(*lightness, 0.0, 100.0);
    // Lightness is clamped to 0..100 and lch() chroma to 0 or more, while a and b stay unlimited.
    // Lab is relative to D50, so the path runs through D50 XYZ and the Bradford step to D65.
    const CieLab lab = polar ? ToCieLab(CieLch{l, std::max(*second, 0.0), *third}) : CieLab{l, *second, *third};
    return Finish(ToSrgb(ToD65(ToXyz(lab))));
}

std::optional<CssColor> FromOkLabFunction(const Channels& ch, bool polar)
{
    const std::optional<double> lightness = Amount(ch.first, 1);
    // Here 100% is 1 for lightness and 0.4 for chroma, a and b, so "oklch(50% 25% 90)" has
    // lightness 0.5 and chroma 0.1.
    const std::optional<double> second = Amount(ch.second, 0.4);
    const std::optional<double> third = polar ? Hue(ch.third) : Amount(ch.third, 0.4);
    if (!lightness || !second || !third)
        return std::nullopt;
    const double l = std::clamp(*lightness, 0.0, 1.0);
    // Both forms reach the gamut mapper as OKLCH: oklab() values are converted, and oklch() hues
    // are wrapped to 0..360.
    const OkLch lch = polar ? OkLch{l, std::max(*second, 0.0), NormalizeHue(*third)} : ToOkLch(OkLab{l, *second, *third});
    return Finish(GamutMapToSrgb(lch));
}

// color(SPACE c1 c2 c3 [/ alpha]); components are fractions (100% is 1) and are not limited.
std::optional<CssColor> FromColorFunction(std::string_view inside)
{
    std::size_t pos = 0;
    SkipSpaces(inside, pos);
    const std::size_t start = pos;
    // The space name runs over letters, digits and hyphens, so "xyz-d65" is one token. Whitespace
    // must follow the name, which refuses "color(srgb)" with no channels.
    while (pos < inside.size() && (IsLetter(inside[pos]) || IsDigit(inside[pos]) || inside[pos] == '-'))
        ++pos;
    const std::string_view space = inside.substr(start, pos - start);
    if (pos == inside.size() || !IsSpace(inside[pos]))
        return std::nullopt;
    const std::optional<Arguments> arguments = ReadArguments(inside.substr(pos));
    if (!arguments)
        return std::nullopt;
    // The comma syntax is never allowed inside color().
    const std::optional<Channels> ch = ChannelsOf(*arguments, false);
    if (!ch)
        return std::nullopt;
    // Angles are refused by Amount. For example, "color(srgb 50% 1 0)" gives 0.5, 1, 0.
    const std::optional<double> a = Amount(ch->first, 1);
    const std::optional<double> b = Amount(ch->second, 1);
    const std::optional<double> c = Amount(ch->third, 1);
    if (!a || !b || !c)
        return std::nullopt;
    Srgb srgb;
    // srgb is taken as it stands and srgb-linear goes through the transfer curve. display-p3 and
    // both XYZ spaces pass through D65 XYZ, xyz-d50 after the Bradford step. Plain "xyz" means
    // xyz-d65.
    if (space == "srgb")
        srgb = {*a, *b, *c};
    else if (space == "srgb-linear")
        srgb = pigmora::ToSrgb(LinearSrgb{*a, *b, *c});
    else if (space == "display-p3")
        srgb = ToSrgb(ToXyz(DisplayP3{*a, *b, *c}));
    else if (space == "xyz" || space == "xyz-d65")
        srgb = ToSrgb(XyzD65{*a, *b, *c});
    else if (space == "xyz-d50")
        srgb = ToSrgb(ToD65(XyzD50{*a, *b, *c}));
    else
        return std::nullopt;
    return Finish(srgb);
}

std::optional<CssColor> FromHex(std::string_view digits)
{
    // The 4- and 8-digit forms carry an alpha, whose digits are checked but never used.
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    int values[8];
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const char c = digits[i];
        // Only lower-case a..f is accepted here; "#ABC" still works because ParseCssColor
        // lowercases first.
        if (IsDigit(c))
            values[i] = c - '0';
        else if (c >= 'a' && c <= 'f')
            values[i] = c - 'a' + 10;
        else
            return std::nullopt;
    }
    const bool shortForm = digits.size() <= 4;
    // The short form repeats each digit: "f" is 15 * 17 = 255, the same as "ff". The long form
    // joins digit pairs: "8c" is 8 * 16 + 12 = 140. So "#f80" gives 255, 136, 0.
    const auto channel = [&](int i) { return shortForm ? values[i] * 17 : values[2 * i] * 16 + values[2 * i + 1]; };
    return CssColor{Rgb{channel(0), channel(1), channel(2)}, false};
}

}  // namespace

std::optional<CssColor> ParseCssColor(std::string_view text)
{
    // Lowercasing this copy makes function names, units, "none", hex digits and colour names all
    // case-insensitive.
    std::string lower(Trimmed(text));
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    const std::string_view view = lower;
    if (view.starts_with('#'))
        return FromHex(view.substr(1));
    if (const std::optional<Rgb> named = CssNamedColor(view))
        return CssColor{*named, false};

    const std::size_t open = view.find('(');
    if (open == std::string_view::npos || !view.ends_with(')'))
        return std::nullopt;
    // The name is everything before "(". A space before the parenthesis, as in "rgb (1 2 3)",
    // therefore gives an unknown name, since trimming only touches the ends.
    const std::string_view name = view.substr(0, open);
    // Takes the text between the first "(" and the final ")"; for example, "rgb(1 2 3)" gives "1 2
    // 3".
    const std::string_view inside = view.substr(open + 1, view.size() - open - 2);
    // Any further parenthesis, as in a nested function like "rgb(calc(1) 2 3)", is refused.
    if (inside.find_first_of("()") != std::string_view::npos)
        return std::nullopt;
    // color() starts with a space name before its channels, so it is parsed separately from the
    // other functions.
    if (name == "color")
        return FromColorFunction(inside);

    const std::optional<Arguments> arguments = ReadArguments(inside);
    if (!arguments)
        return std::nullopt;
    // Only these four names accept the comma syntax, so "hwb(0, 0%, 0%)" is refused.
    const bool legacyAllowed = name == "rgb" || name == "rgba" || name == "hsl" || name == "hsla";
    const std::optional<Channels> ch = ChannelsOf(*arguments, legacyAllowed);
    if (!ch)
        return std::nullopt;
    if (name == "rgb" || name == "rgba")
        return FromRgbFunction(*ch);
    if (name == "hsl" || name == "hsla")
        return FromHslFunction(*ch);
    if (name == "hwb")
        return FromHwbFunction(*ch);
    if (name == "lab" || name == "lch")
        return FromLabFunction(*ch, name == "lch");
    if (name == "oklab" || name == "oklch")
        return FromOkLabFunction(*ch, name == "oklch");
    return std::nullopt;
}

}  // namespace pigmora
