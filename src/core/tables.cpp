// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tables.h"

#include <array>

#include "core/cards.h"
#include "core/deal_draws.h"
#include "core/game.h"
#include "core/string_table.h"

namespace trickmere {

namespace {

constexpr int kFirstRankString = 10001;  // "A=14,Ace" ... "2=02,Two"
constexpr int kFirstSuitString = 10014;  // "S=Spades" ... "D=Diamonds"
constexpr int kFirstSeatString = 10018;  // "Player One" ... "Player Four"

// The number at the start of text, up to the first character that is not a digit.
int LeadingNumber(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string_view From(std::string_view s, std::size_t pos) {
    return pos < s.size() ? s.substr(pos) : std::string_view();
}

// "A=14,Ace": the letter, the value from the third character on, the name from the sixth.
std::array<RankInfo, kRankCount + 1> ReadRanks() {
    std::array<RankInfo, kRankCount + 1> ranks{};
    for (int i = 1; i <= kRankCount; ++i) {
        const std::string_view s = LoadResString(kFirstRankString - 1 + i);
        RankInfo& r = ranks[std::size_t(i)];
        r.Letter = s.empty() ? 0 : s[0];
        r.Value = std::uint8_t(LeadingNumber(From(s, 2)));
        r.Index = std::uint8_t(i);
        r.Name = From(s, 5);
    }
    return ranks;
}

// "S=Spades": the letter, the name from the third character on.
std::array<SuitInfo, kSuitCount> ReadSuits() {
    std::array<SuitInfo, kSuitCount> suits{};
    for (int i = 0; i < kSuitCount; ++i) {
        const std::string_view s = LoadResString(kFirstSuitString + i);
        suits[std::size_t(i)].Letter = s.empty() ? 0 : s[0];
        suits[std::size_t(i)].Name = From(s, 2);
    }
    return suits;
}

// The string table is part of the program and never changes, so it is read once.
const std::array<RankInfo, kRankCount + 1> kRanks = ReadRanks();
const std::array<SuitInfo, kSuitCount> kSuitInfo = ReadSuits();

}  // namespace

const RankInfo& RankAt(int index) {
    return kRanks[std::size_t(index)];
}

const SuitInfo& InfoOf(Suit suit) {
    return kSuitInfo[std::size_t(suit)];
}

Card CardOfCode(std::string_view code) {
    if (code.size() != 2)
        return Card();
    for (int s = 0; s < kSuitCount; ++s)
        for (int r = 1; r <= kRankCount; ++r)
            if (kRanks[std::size_t(r)].Letter == code[0] && kSuitInfo[std::size_t(s)].Letter == code[1])
                return Card(Suit(s), r);
    return Card();
}

Suit SuitOfLetter(char letter) {
    for (int s = 0; s < kSuitCount; ++s)
        if (kSuitInfo[std::size_t(s)].Letter == letter)
            return Suit(s);
    return Suit::Spades;
}

SuitSet SuitsOfLetters(std::string_view letters) {
    SuitSet suits = 0;
    for (char letter : letters)
        for (int s = 0; s < kSuitCount; ++s)
            if (letter != 0 && kSuitInfo[std::size_t(s)].Letter == letter)
                suits |= SuitBit(Suit(s));
    return suits;
}

std::string_view SeatName(int seat) {
    return LoadResString(kFirstSeatString - 1 + seat);
}

void InitTables(Game& game) {
    game.State.SpadesBroken = false;
    LoadSeatNames(game);
    LoadSuits(game.State);
}

void LoadSeatNames(Game& game) {
    for (int s = 1; s <= kSeats; ++s)
        game.Names[s].assign(SeatName(s));
}

void LoadSuits(TableState& state) {
    // Places 2..4 draw from the suits not yet placed; bit c - 1 of used for suit string c.
    unsigned used = 0;
    for (int n = 1; n <= kSuitCount; ++n) {
        const int candidate = n == 1 ? 1 : DrawOpenOfFour(state.Rng, used);
        used |= 1u << (candidate - 1);
        state.Suits[n] = Suit(candidate - 1);
    }
}

}  // namespace trickmere
