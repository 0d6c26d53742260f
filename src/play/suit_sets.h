// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets of suits written as short strings of suit letters, each letter at most once. The order
// of the letters is kept on purpose: the void memory lists the newest suit first, and a few
// tie-breaks read the letters in order. Every set fits the small-string buffer, so none of
// these allocates.

#include <string>
#include <string_view>

namespace trickmere {

// ---------------------------------------------------------------------------------------
// Set operations
// ---------------------------------------------------------------------------------------

// b, followed by each letter of a (in a's order) that the result does not yet hold.
std::string SuitUnion(std::string_view a, std::string_view b);
// The letters of a, in a's order, that occur in b; empty when the two share no suit.
std::string SuitIntersection(std::string_view a, std::string_view b);

// A plain loop: the sets hold at most four letters, too few for a library search to pay.
inline bool HasSuit(std::string_view suits, char letter) {
    if (letter == 0)
        return false;
    for (char c : suits)
        if (c == letter)
            return true;
    return false;
}

// ---------------------------------------------------------------------------------------
// Masking
// ---------------------------------------------------------------------------------------

// A copy of text in which, for each character of chars in turn, the first occurrence of that
// character in the original text is overwritten with '_'. Characters that do not occur change
// nothing. Used to take the spade letter out of the suits a leader may choose from.
std::string MaskChars(std::string_view text, std::string_view chars);

}  // namespace trickmere
