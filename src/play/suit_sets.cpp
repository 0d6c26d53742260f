#include "play/suit_sets.h"

namespace trickmere {

std::string SuitUnion(std::string_view a, std::string_view b) {
    std::string result(b);
    for (char c : a)
        if (result.find(c) == std::string::npos)
            result.push_back(c);
    return result;
}

std::string SuitIntersection(std::string_view a, std::string_view b) {
    std::string result;
    for (char c : a)
        if (b.find(c) != std::string_view::npos)
            result.push_back(c);
    return result;
}

std::string MaskChars(std::string_view text, std::string_view chars) {
    std::string result(text);
    for (char c : chars) {
        // Searched in the unmasked text, so a character named twice masks one place only.
        const std::size_t at = text.find(c);
        if (at != std::string_view::npos)
            result[at] = '_';
    }
    return result;
}

}  // namespace trickmere
