// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/suit_sets.h"

namespace trickmere {

namespace {

// string_view::find, as a plain loop over a handful of letters.
bool Contains(std::string_view text, char c) {
    for (char t : text)
        if (t == c)
            return true;
    return false;
}

}  // namespace

std::string SuitUnion(std::string_view a, std::string_view b) {
    std::string result(b);
    for (char c : a)
        if (!Contains(result, c))
            result.push_back(c);
    return result;
}

std::string SuitIntersection(std::string_view a, std::string_view b) {
    std::string result;
    for (char c : a)
        if (Contains(b, c))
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
