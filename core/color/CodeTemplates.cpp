/*
 * Lists the placeholder names a code template may contain, finds the first problem in a template,
 * and expands a template for a colour. Walk does the parsing for both: TemplateProblem runs it
 * with callbacks that do nothing and keeps only the problem it returns, while ExpandTemplate
 * appends plain text and each placeholder's value as Walk reaches them. The colour is worked out
 * in every model once per expansion, and each name is then looked up in that. A name Known accepts
 * must also have a branch in Value.
 */
#include "core/color/CodeTemplates.h"

#include <algorithm>
#include <array>

#include "core/color/ColorModels.h"
#include "core/color/CssColorWriter.h"
#include "core/text/UserText.h"

namespace pigmora {

namespace {

// Names are matched exactly and case-sensitively; the array's size must equal the number of
// entries.
constexpr std::array<TemplatePlaceholder, 29> kPlaceholders = {{
    {"r", USER_TEXT_NOOP("CodeTemplates", "紅 0–255")},
    {"g", USER_TEXT_NOOP("CodeTemplates", "綠 0–255")},
    {"b", USER_TEXT_NOOP("CodeTemplates", "藍 0–255")},
    {"hex", USER_TEXT_NOOP("CodeTemplates", "HTML 六位十六進位 (123456)")},
    {"long", USER_TEXT_NOOP("CodeTemplates", "顏色整數 (紅 + 256 × 綠 + 65536 × 藍)")},
    {"hue", USER_TEXT_NOOP("CodeTemplates", "HSB 色相 0–359")},
    {"sat", USER_TEXT_NOOP("CodeTemplates", "HSB 飽和度 0–100")},
    {"bri", USER_TEXT_NOOP("CodeTemplates", "HSB 亮度 0–100")},
    {"h", USER_TEXT_NOOP("CodeTemplates", "HSL 色相 (度)")},
    {"s", USER_TEXT_NOOP("CodeTemplates", "HSL 飽和度 (%)")},
    {"l", USER_TEXT_NOOP("CodeTemplates", "HSL 亮度 (%)")},
    {"hwb_w", USER_TEXT_NOOP("CodeTemplates", "HWB 白度 (%)")},
    {"hwb_b", USER_TEXT_NOOP("CodeTemplates", "HWB 黑度 (%)")},
    {"lab_l", USER_TEXT_NOOP("CodeTemplates", "CIE Lab 亮度 0–100")},
    {"lab_a", USER_TEXT_NOOP("CodeTemplates", "CIE Lab a")},
    {"lab_b", USER_TEXT_NOOP("CodeTemplates", "CIE Lab b")},
    {"lch_c", USER_TEXT_NOOP("CodeTemplates", "CIE LCh 彩度")},
    {"lch_h", USER_TEXT_NOOP("CodeTemplates", "CIE LCh 色相 (度)")},
    {"okl", USER_TEXT_NOOP("CodeTemplates", "OKLab 亮度 0–1")},
    {"oka", USER_TEXT_NOOP("CodeTemplates", "OKLab a")},
    {"okb", USER_TEXT_NOOP("CodeTemplates", "OKLab b")},
    {"okc", USER_TEXT_NOOP("CodeTemplates", "OKLCH 彩度")},
    {"okh", USER_TEXT_NOOP("CodeTemplates", "OKLCH 色相 (度)")},
    {"p3_r", USER_TEXT_NOOP("CodeTemplates", "display-p3 紅 0–1")},
    {"p3_g", USER_TEXT_NOOP("CodeTemplates", "display-p3 綠 0–1")},
    {"p3_b", USER_TEXT_NOOP("CodeTemplates", "display-p3 藍 0–1")},
    {"x", USER_TEXT_NOOP("CodeTemplates", "CIE XYZ (D65) X 0–1")},
    {"y", USER_TEXT_NOOP("CodeTemplates", "CIE XYZ (D65) Y 0–1")},
    {"z", USER_TEXT_NOOP("CodeTemplates", "CIE XYZ (D65) Z 0–1")},
}};

// A linear search over the table; the empty name matches nothing, so "{}" is a problem.
bool Known(std::string_view name)
{
    return std::ranges::any_of(kPlaceholders, [&](const TemplatePlaceholder& p) { return p.name == name; });
}

// The colour in every model, worked out once per expansion.
struct Components {
    // Members are built in declaration order, which follows the dependencies: sRGB from RGB, XYZ
    // from linear sRGB, Lab from XYZ adapted to D50, LCh from Lab, display-p3 from XYZ. Reordering
    // the fields would read values not yet built.
    explicit Components(const RgbHsbColor& color)
        : rgb{color.Red(), color.Green(), color.Blue()}
        , srgb(ToSrgb(rgb))
        , xyz(ToXyz(ToLinear(srgb)))
        , hsl(ToHsl(srgb))
        , hwb(ToHwb(srgb))
        , lab(ToCieLab(ToD50(xyz)))
        , lch(ToCieLch(lab))
        , ok(OkLabFromRgb8(rgb.red, rgb.green, rgb.blue))
        , okLch(ToOkLch(ok))
        , p3(ToDisplayP3(xyz))
    {
    }
    Rgb rgb;
    Srgb srgb;
    XyzD65 xyz;
    Hsl hsl;
    Hwb hwb;
    CieLab lab;
    CieLch lch;
    OkLab ok;
    OkLch okLch;
    DisplayP3 p3;
};

std::string Value(std::string_view name, const RgbHsbColor& color, const Components& c)
{
    // A hue is written as 0 when the chroma is below the threshold, and a hue that rounds to 360,
    // such as 359.997 at two places, is written as 0.
    const auto hue = [](double degrees, double chroma, double below) {
        const std::string text = ShortDecimal(chroma < below ? 0 : degrees, 2);
        return text == "360" ? std::string("0") : text;
    };
    // RGB and the HSB values come straight from the colour as whole numbers; the other models are
    // written with a fixed number of decimal places.
    if (name == "r") return std::to_string(c.rgb.red);
    if (name == "g") return std::to_string(c.rgb.green);
    if (name == "b") return std::to_string(c.rgb.blue);
    if (name == "hex") return HexOf(c.rgb.red, c.rgb.green, c.rgb.blue);
    if (name == "long") return std::to_string(color.GetColor());
    if (name == "hue") return std::to_string(color.Hue());
    if (name == "sat") return std::to_string(color.Saturation());
    if (name == "bri") return std::to_string(color.Brightness());
    if (name == "h") return hue(c.hsl.h, c.hsl.s, 1e-12);
    // HSL and HWB values are fractions 0 to 1, written as percentages.
    if (name == "s") return ShortDecimal(c.hsl.s * 100, 2);
    if (name == "l") return ShortDecimal(c.hsl.l * 100, 2);
    if (name == "hwb_w") return ShortDecimal(c.hwb.w * 100, 2);
    if (name == "hwb_b") return ShortDecimal(c.hwb.b * 100, 2);
    if (name == "lab_l") return ShortDecimal(c.lab.l, 2);
    if (name == "lab_a") return ShortDecimal(c.lab.a, 2);
    if (name == "lab_b") return ShortDecimal(c.lab.b, 2);
    // Chroma below 0.005 is written as 0, the same threshold below which the hue becomes 0.
    if (name == "lch_c") return ShortDecimal(c.lch.c < 0.005 ? 0 : c.lch.c, 2);
    if (name == "lch_h") return hue(c.lch.h, c.lch.c, 0.005);
    // OKLab values are written to 4 places, XYZ further down to 5.
    if (name == "okl") return ShortDecimal(c.ok.l, 4);
    if (name == "oka") return ShortDecimal(c.ok.a, 4);
    if (name == "okb") return ShortDecimal(c.ok.b, 4);
    if (name == "okc") return ShortDecimal(c.okLch.c < 0.00005 ? 0 : c.okLch.c, 4);
    if (name == "okh") return hue(c.okLch.h, c.okLch.c, 0.00005);
    if (name == "p3_r") return ShortDecimal(c.p3.red, 4);
    if (name == "p3_g") return ShortDecimal(c.p3.green, 4);
    if (name == "p3_b") return ShortDecimal(c.p3.blue, 4);
    if (name == "x") return ShortDecimal(c.xyz.x, 5);
    if (name == "y") return ShortDecimal(c.xyz.y, 5);
    if (name == "z") return ShortDecimal(c.xyz.z, 5);
    // A name with no branch here is written back unchanged, braces included.
    return "{" + std::string(name) + "}";
}

// Walks the text: `literal` gets plain text (braces unescaped), `placeholder` each
// name; stops at the first problem and returns it.
template <typename Literal, typename Placeholder>
std::optional<std::string> Walk(std::string_view text, Literal literal, Placeholder placeholder)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // A doubled brace gives one literal brace: "{{" gives "{".
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            literal(std::string_view(&text[i], 1));
            i += 2;
        } else if (c == '}') {
            // A single closing brace is a problem.
            return std::string("}");
        } else if (c == '{') {
            const std::size_t close = text.find_first_of("{}", i + 1);
            if (close == std::string_view::npos || text[close] != '}')
                return std::string(text.substr(i, close == std::string_view::npos ? std::string_view::npos : close - i));
            const std::string_view name = text.substr(i + 1, close - i - 1);
            // An unknown name gives the whole "{name}" as the problem.
            if (!Known(name))
                return std::string(text.substr(i, close - i + 1));
            placeholder(name);
            i = close + 1;
        } else {
            // Plain text up to the next brace goes to literal in one piece.
            const std::size_t next = text.find_first_of("{}", i);
            const std::size_t end = next == std::string_view::npos ? text.size() : next;
            literal(text.substr(i, end - i));
            i = end;
        }
    }
    return std::nullopt;
}

}  // namespace

std::span<const TemplatePlaceholder> TemplatePlaceholders() { return kPlaceholders; }

// Gives nullopt for a valid template, otherwise the first piece of text at fault.
std::optional<std::string> TemplateProblem(std::string_view text)
{
    return Walk(text, [](std::string_view) {}, [](std::string_view) {});
}

std::string ExpandTemplate(std::string_view text, const RgbHsbColor& color)
{
    const Components components(color);
    std::string result;
    // Walk's result is not used, so when the template has a problem the expansion holds only what
    // came before it.
    Walk(
        text, [&](std::string_view piece) { result += piece; },
        [&](std::string_view name) { result += Value(name, color, components); });
    return result;
}

}  // namespace pigmora
