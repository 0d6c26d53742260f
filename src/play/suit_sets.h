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

// HasSuit for the scans over a hand: the set is unpacked once, so that each card is tested
// with four comparisons and no branch on the set's length. A longer string than any suit set
// falls back to HasSuit.
class SuitMatcher {
  public:
    explicit SuitMatcher(std::string_view suits) : suits_(suits), long_(suits.size() > 4) {
        for (std::size_t i = 0; i < suits.size() && i < 4; ++i)
            letters_[i] = suits[i];
    }
    bool Matches(char letter) const {
        if (long_)
            return HasSuit(suits_, letter);
        return (letter != 0) & ((letter == letters_[0]) | (letter == letters_[1]) | (letter == letters_[2]) |
                                (letter == letters_[3]));
    }

  private:
    std::string_view suits_;
    char letters_[4] = {};
    bool long_;
};

// ---------------------------------------------------------------------------------------
// Masking
// ---------------------------------------------------------------------------------------

// A copy of text in which, for each character of chars in turn, the first occurrence of that
// character in the original text is overwritten with '_'. Characters that do not occur change
// nothing. Used to take the spade letter out of the suits a leader may choose from.
std::string MaskChars(std::string_view text, std::string_view chars);

}  // namespace trickmere
