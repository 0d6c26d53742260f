// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card records every other part of the game works on. A Card is a value: it is copied
// whole into hands, tricks and results, and its per-hand state lives on its Deck entry.

#include <cstdint>
#include <string_view>

namespace trickmere {

// ---------------------------------------------------------------------------------------
// Ranks and suits
// ---------------------------------------------------------------------------------------

struct RankInfo {
    char Letter = 0;         // 'A', 'K', 'Q', 'J', 'T', '9' ... '2'
    std::uint8_t Value = 0;  // 14 for the ace down to 2; higher beats lower
    std::uint8_t Index = 0;  // 1..13, the rank's place in Ranks (ace 1, two 13)
    std::string_view Name;   // "Ace" ... "Two"; points into the static string table
};

struct SuitInfo {
    char Letter = 0;          // 'S', 'C', 'H' or 'D'
    std::uint8_t Number = 0;  // 1..4, the suit's place in Suits; spades are always 1
    std::string_view Name;    // "Spades" ...; points into the static string table
};

// Rank letter followed by suit letter ("AS", "TC", "2D"): also the name of the card's picture.
// A fixed two-character value, so that copying a Card never allocates.
struct CardCode {
    char Text[3] = {};

    constexpr CardCode() = default;
    constexpr CardCode(char rank, char suit) : Text{rank, suit, 0} {}

    std::string_view View() const { return std::string_view(Text, Text[0] ? 2 : 0); }
    bool operator==(const CardCode& other) const { return View() == other.View(); }
    bool operator==(std::string_view text) const { return View() == text; }
};

// ---------------------------------------------------------------------------------------
// Card
// ---------------------------------------------------------------------------------------

// Aligned to a whole cache line, so that wherever a game lives (inside the board window, say)
// no copy of a card straddles two lines.
struct alignas(64) Card {
    RankInfo Rank;
    SuitInfo Suit;
    std::uint8_t DeckIndex = 0;  // 1..52, the master entry in Deck
    std::uint8_t StatIndex = 0;  // 1..52, fixed index into the win-rate table (AS 1 ... 2D 52)
    std::uint8_t HandPos = 0;    // 1..13 after the sort; 0 on Deck entries
    CardCode Code;
    std::uint8_t PlayedBy = 0;  // on Deck entries: the seat that played it this hand
    bool Played = false;        // on Deck and on the owner's Hand entry
    bool InTrick = false;       // on Deck entries: lies in the trick being played
    // Pads the record to a whole 64 bytes, so that every copy of it is four 16-byte moves
    // that a read right after can take over whole. Nothing reads these bytes, so a Card made
    // without braces leaves them as they are (Card{} still zeroes them).
    std::uint8_t Unused[7];

    bool IsBlank() const { return DeckIndex == 0; }
};
static_assert(sizeof(Card) == 64, "a card is one cache line");

}  // namespace trickmere
