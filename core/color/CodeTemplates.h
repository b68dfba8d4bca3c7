#pragma once
// The user's own copy notations: templates whose placeholders ("{r}", "{hex}",
// "{okl}" ...) stand for the components of the current colour in every model
// Pigmora knows. "{{" and "}}" write a brace.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/color/RgbHsbColor.h"

namespace pigmora {

// A template as the user keeps it; both texts UTF-8.
struct CodeTemplate {
    std::string name;  // the menu item's caption
    std::string text;
    friend bool operator==(const CodeTemplate&, const CodeTemplate&) = default;
};

struct TemplatePlaceholder {
    std::string_view name;     // without braces: "okl"
    // For the dialog's list (UTF-8): shown through UserText("CodeTemplates", meaning).
    std::string_view meaning;
};

// Every placeholder, grouped by model.
std::span<const TemplatePlaceholder> TemplatePlaceholders();

// What is wrong with a template text: the first unknown placeholder as written
// ("{oklc}"), or a brace without its partner ("{" at the end, a lone "}"); nothing
// when the text is fine.
std::optional<std::string> TemplateProblem(std::string_view text);

// The text with each placeholder replaced by the colour's component, in the same
// precision as the CSS notations. Only call it for texts without a problem.
std::string ExpandTemplate(std::string_view text, const RgbHsbColor& color);

}  // namespace pigmora
