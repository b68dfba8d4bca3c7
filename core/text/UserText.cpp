/*
 * Holds the single process-wide translator that UserText consults, and fills numbered placeholders
 * so that translated patterns can reorder their pieces.
 */
#include "core/text/UserText.h"

#include <atomic>

namespace pigmora {

namespace {

std::atomic<UserTextTranslator> installedTranslator{nullptr};

}  // namespace

std::string UserText(const char* context, const char* text)
{
    // This acquire load pairs with the release store in SetUserTextTranslator, so a thread that
    // sees the new pointer also sees everything written before it was installed.
    const UserTextTranslator translator = installedTranslator.load(std::memory_order_acquire);
    return translator ? translator(context, text) : std::string(text);
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only %1 to %9 are placeholders. "%0", "%%" and a number with no argument are copied as
        // they are, and "%10" is the first argument followed by '0'.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (number < arguments.size()) {
                // The argument goes straight to the output and the loop continues over the pattern
                // only. With "%1：%2" and {"A", "%1"}, the result is "A：%1".
                filled += *(arguments.begin() + number);
                ++i;
                continue;
            }
        }
        filled += pattern[i];
    }
    return filled;
}

void SetUserTextTranslator(UserTextTranslator translator)
{
    installedTranslator.store(translator, std::memory_order_release);
}

}  // namespace pigmora
