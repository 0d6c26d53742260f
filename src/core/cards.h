// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cards, suits and ranks, and sets of cards.
//
// A card is one of 52 numbers: its suit's place in the order spades, clubs, hearts, diamonds,
// times 13, plus its rank's place in the order ace, king ... two. That is also the card's
// entry in the learned table (its StatIndex, one more), so it never changes with the suit
// order a deal draws. A set of cards is a 64-bit number with the card's bit set: each suit is
// a lane of 13 bits, the ace lowest, so the cards of a suit ranked above a card are the lower
// bits of its lane.

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <string_view>

namespace trickmere {

inline constexpr int kSuitCount = 4;
inline constexpr int kRankCount = 13;
inline constexpr int kDeckSize = 52;

// ---------------------------------------------------------------------------------------
// Suits and ranks
// ---------------------------------------------------------------------------------------

// In the string table's order. Spades are always trump.
enum class Suit : std::uint8_t { Spades, Clubs, Hearts, Diamonds };

struct RankInfo {
    char Letter = 0;         // 'A', 'K', 'Q', 'J', 'T', '9' ... '2'
    std::uint8_t Value = 0;  // 14 for the ace down to 2; higher beats lower
    std::uint8_t Index = 0;  // 1..13, the rank's place in Ranks (ace 1, two 13)
    std::string_view Name;   // "Ace" ... "Two"
};

struct SuitInfo {
    char Letter = 0;        // 'S', 'C', 'H' or 'D'
    std::string_view Name;  // "Spades" ...
};

// Read from the string table once; index = Index (1..13).
const RankInfo& RankAt(int index);
const SuitInfo& InfoOf(Suit suit);
// The suit with this letter ('S', 'C', 'H', 'D'); spades for a letter of no suit.
Suit SuitOfLetter(char letter);
inline char LetterOf(Suit suit) {
    return InfoOf(suit).Letter;
}

// ---------------------------------------------------------------------------------------
// Card
// ---------------------------------------------------------------------------------------

// Each card's suit and rank place, by its number.
struct CardPlace {
    std::uint8_t Suit;
    std::uint8_t RankIndex;
};
inline constexpr std::array<CardPlace, kDeckSize> kCardPlaces = [] {
    std::array<CardPlace, kDeckSize> places{};
    for (int id = 0; id < kDeckSize; ++id)
        places[std::size_t(id)] = {std::uint8_t(id / kRankCount), std::uint8_t(id % kRankCount + 1)};
    return places;
}();

class Card {
  public:
    // A blank card: no card at all (an empty place in the trick).
    constexpr Card() = default;
    constexpr Card(trickmere::Suit suit, int rankIndex)
        : id_(Number(int(suit) * kRankCount + rankIndex - 1)) {}
    // The number of no card at all.
    static constexpr int kBlankId = 0xFF;
    static constexpr Card FromId(int id) { return Card(std::uint8_t(id)); }

    constexpr bool IsBlank() const { return Id() == kBlankId; }
    // 0..51, the card's bit in a set of cards.
    constexpr int Id() const { return int(id_); }
    constexpr trickmere::Suit Suit() const {
        assert(!IsBlank());
        return trickmere::Suit(kCardPlaces[std::size_t(id_)].Suit);
    }
    constexpr int RankIndex() const {
        assert(!IsBlank());
        return kCardPlaces[std::size_t(id_)].RankIndex;
    }
    const RankInfo& Rank() const { return RankAt(RankIndex()); }
    // 1..52, the card's entry in the learned table (AS 1, 2S 13, AC 14 ... 2D 52).
    constexpr int StatIndex() const { return Id() + 1; }
    bool IsSpade() const { return Suit() == trickmere::Suit::Spades; }

    // Rank letter and suit letter ("AS", "TC"): also the name of the card's picture.
    struct CodeText {
        char Text[2];
        std::string_view View() const { return std::string_view(Text, 2); }
    };
    CodeText Code() const { return {{Rank().Letter, LetterOf(Suit())}}; }

    constexpr bool operator==(const Card&) const = default;

  private:
    // The card's number, 0..51 or kBlankId.
    enum class Number : std::uint8_t {};

    constexpr explicit Card(std::uint8_t id) : id_(Number(id)) {}

    Number id_ = Number(kBlankId);
};

// The card with this code ("QH"); a blank card for a code that names none.
Card CardOfCode(std::string_view code);

// ---------------------------------------------------------------------------------------
// Sets of cards
// ---------------------------------------------------------------------------------------

using CardSet = std::uint64_t;

inline constexpr CardSet kSuitLane = (CardSet(1) << kRankCount) - 1;
inline constexpr CardSet kWholeDeck = (CardSet(1) << kDeckSize) - 1;

constexpr CardSet SetOf(Card card) {
    return card.IsBlank() ? 0 : CardSet(1) << card.Id();
}
inline constexpr std::array<CardSet, kSuitCount> kCardsOfSuit = {
    kSuitLane, kSuitLane << kRankCount, kSuitLane << (2 * kRankCount), kSuitLane << (3 * kRankCount)};
constexpr CardSet CardsOfSuit(Suit suit) {
    return kCardsOfSuit[std::size_t(suit)];
}
inline constexpr CardSet kSpades = CardsOfSuit(Suit::Spades);
inline constexpr CardSet kSideSuits = kWholeDeck & ~kSpades;

constexpr bool Contains(CardSet set, Card card) {
    return (set & SetOf(card)) != 0;
}
// Pairs of bits counted, then nibbles, then the bytes summed.
constexpr int CountCards(CardSet set) {
    set = set - ((set >> 1) & 0x5555555555555555ull);
    set = (set & 0x3333333333333333ull) + ((set >> 2) & 0x3333333333333333ull);
    set = (set + (set >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((set * 0x0101010101010101ull) >> 56);
}
// The highest card of a set that lies in one suit, and its lowest.
constexpr Card HighestInSuit(CardSet set) {
    const int at = std::countr_zero(set);  // 64 for an empty set
    return Card::FromId(at < kDeckSize ? at : Card::kBlankId);
}
constexpr Card LowestInSuit(CardSet set) {
    const int at = 63 - std::countl_zero(set);  // -1 for an empty set
    return Card::FromId(at >= 0 ? at : Card::kBlankId);
}
// The cards of card's suit ranked above it.
constexpr CardSet HigherInSuit(Card card) {
    return (SetOf(card) - 1) & CardsOfSuit(card.Suit());
}

// ---------------------------------------------------------------------------------------
// Sets of suits
// ---------------------------------------------------------------------------------------

// A bit per suit, 1 << Suit.
using SuitSet = std::uint8_t;

inline constexpr SuitSet kAllSuits = 0b1111;

constexpr SuitSet SuitBit(Suit suit) {
    return SuitSet(1u << int(suit));
}
inline constexpr SuitSet kSpadeSuit = SuitBit(Suit::Spades);

constexpr bool HasSuit(SuitSet suits, Suit suit) {
    return (suits & SuitBit(suit)) != 0;
}
constexpr int CountSuits(SuitSet suits) {
    return CountCards(suits);
}
// Every card of each set of suits, by the set.
inline constexpr std::array<CardSet, 16> kCardsOfSuits = [] {
    std::array<CardSet, 16> cards{};
    for (unsigned set = 0; set < 16; ++set)
        for (int s = 0; s < kSuitCount; ++s)
            if (set & (1u << s))
                cards[set] |= CardsOfSuit(Suit(s));
    return cards;
}();

// Every card of the suits in suits.
constexpr CardSet CardsOfSuits(SuitSet suits) {
    return kCardsOfSuits[suits & kAllSuits];
}
// The suits that cards holds a card of.
constexpr SuitSet SuitsIn(CardSet cards) {
    SuitSet suits = 0;
    for (int s = 0; s < kSuitCount; ++s)
        if (cards & CardsOfSuit(Suit(s)))
            suits |= SuitSet(1u << s);
    return suits;
}

// The suits whose letters occur in letters; a letter of no suit names none.
SuitSet SuitsOfLetters(std::string_view letters);

}  // namespace trickmere
