// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tables.h"

#include <array>

#include "core/card_index.h"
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

// The string table is part of the program and never changes, so what the tables take from it
// is read once, not again for every deal.

// The rank strings in order, as the rank table holds them.
const std::array<RankInfo, 13 + 1>& StringRanks() {
    static const std::array<RankInfo, 13 + 1> ranks = [] {
        std::array<RankInfo, 13 + 1> read{};
        for (int i = 1; i <= 13; ++i) {
            const std::string_view s = LoadResString(kFirstRankString - 1 + i);
            RankInfo& r = read[std::size_t(i)];
            r.Letter = s.empty() ? 0 : s[0];
            r.Value = std::uint8_t(LeadingNumber(From(s, 2)));
            r.Index = std::uint8_t(i);
            r.Name = From(s, 5);
        }
        return read;
    }();
    return ranks;
}

// The suit strings 1..4 (spades, clubs, hearts, diamonds), without a place in Suits.
const std::array<SuitInfo, 4 + 1>& StringSuits() {
    static const std::array<SuitInfo, 4 + 1> suits = [] {
        std::array<SuitInfo, 4 + 1> read{};
        for (int i = 1; i <= 4; ++i) {
            const std::string_view s = LoadResString(kFirstSuitString - 1 + i);
            read[std::size_t(i)].Letter = s.empty() ? 0 : s[0];
            read[std::size_t(i)].Name = From(s, 2);
        }
        return read;
    }();
    return suits;
}

// For each letter, the first rank string (rankPos) and the first suit string (suitPos) it
// begins, 0 for none.
struct LetterPlaces {
    std::array<std::uint8_t, 256> rankPos{}, suitPos{};
};

const LetterPlaces& StringLetterPlaces() {
    static const LetterPlaces places = [] {
        LetterPlaces read;
        for (int s = 4; s >= 1; --s)
            if (const char letter = StringSuits()[std::size_t(s)].Letter)
                read.suitPos[static_cast<unsigned char>(letter)] = std::uint8_t(s);
        for (int r = 13; r >= 1; --r)
            if (const char letter = StringRanks()[std::size_t(r)].Letter)
                read.rankPos[static_cast<unsigned char>(letter)] = std::uint8_t(r);
        return read;
    }();
    return places;
}

// Draws the order of the suits into Suits; returns the order as (c2 - 2) * 3 + (c3 - 2), where
// cn is the suit string drawn for place n (place 4 takes the string left over).
int DrawSuits(Game& game) {
    unsigned used = 0;  // bit c - 1 for each suit string placed
    std::array<int, 4 + 1> drawn{};
    int n = 0;
    while (n < 4) {
        const int candidate = n == 0 ? 1 : DrawOpenOfFour(game.Rng, used);
        used |= 1u << (candidate - 1);
        ++n;
        drawn[std::size_t(n)] = candidate;
        SuitInfo& suit = game.Suits[std::size_t(n)];
        suit = StringSuits()[std::size_t(candidate)];
        suit.Number = std::uint8_t(n);
    }
    return (drawn[2] - 2) * 3 + (drawn[3] - 2);
}

using DeckTable = std::array<Card, kDeckSize + 1>;

void AssignStatIndexes(DeckTable& deck) {
    // The canonical order is rank string r of suit string s at position (s - 1) * 13 + r; the
    // first canonical code equal to a card's code is found through the position of each of its
    // two letters, which gives the same answer as comparing it with all 52 codes in turn.
    const auto& rankPos = StringLetterPlaces().rankPos;
    const auto& suitPos = StringLetterPlaces().suitPos;
    for (int n = 1; n <= kDeckSize; ++n) {
        Card& c = deck[std::size_t(n)];
        const int s = suitPos[static_cast<unsigned char>(c.Code.Text[1])];
        const int r = rankPos[static_cast<unsigned char>(c.Code.Text[0])];
        c.StatIndex = s && r ? std::uint8_t((s - 1) * 13 + r) : 0;
    }
}

// Clears and fills deck suit by suit in suits order, rank by rank in ranks order, then assigns
// the stat indexes.
void FillCards(const std::array<RankInfo, 13 + 1>& ranks, const std::array<SuitInfo, 4 + 1>& suits,
               DeckTable& deck) {
    int n = 0;
    for (int i = 1; i <= 4; ++i) {
        for (int a = 1; a <= 13; ++a) {
            Card& c = deck[std::size_t(++n)];
            c = Card{};
            c.Rank = ranks[std::size_t(a)];
            c.Suit = suits[std::size_t(i)];
            c.DeckIndex = std::uint8_t(n);
            c.Code = CardCode(c.Rank.Letter, c.Suit.Letter);
        }
    }
    AssignStatIndexes(deck);
}

// The fresh deck of every order of the side suits (indexed as DrawSuits returns it), built
// once: with the string table fixed, a deck depends on nothing else, so a deal copies one
// instead of building 52 cards again.
const std::array<DeckTable, 9>& BuiltDecks() {
    static const std::array<DeckTable, 9> decks = [] {
        std::array<DeckTable, 9> built{};
        for (int c2 = 2; c2 <= 4; ++c2) {
            for (int c3 = 2; c3 <= 4; ++c3) {
                if (c3 == c2)
                    continue;
                const int order[4 + 1] = {0, 1, c2, c3, 2 + 3 + 4 - c2 - c3};
                std::array<SuitInfo, 4 + 1> suits{};
                for (int n = 1; n <= 4; ++n) {
                    suits[std::size_t(n)] = StringSuits()[std::size_t(order[n])];
                    suits[std::size_t(n)].Number = std::uint8_t(n);
                }
                FillCards(StringRanks(), suits, built[std::size_t((c2 - 2) * 3 + (c3 - 2))]);
            }
        }
        return built;
    }();
    return decks;
}

}  // namespace

void InitTables(Game& game) {
    game.SpadesBroken = false;
    LoadSeatNames(game);
    BuildDeck(game);
    LinkSeats(game);
}

void LoadSeatNames(Game& game) {
    for (int s = 1; s <= kSeats; ++s)
        game.Players[std::size_t(s)].Name.assign(LoadResString(kFirstSeatString - 1 + s));
}

void LoadRanks(Game& game) {
    game.Ranks = StringRanks();
}

void LoadSuits(Game& game) {
    DrawSuits(game);
}

void FillDeck(Game& game) {
    FillCards(game.Ranks, game.Suits, game.Deck);
    game.Gone = 0;
}

void BuildDeck(Game& game) {
    // The generator is seeded once for the whole run rather than reseeded here: reseeding from a
    // clock that has not moved would deal the same hand again.
    const int order = DrawSuits(game);
    LoadRanks(game);
    game.Deck = BuiltDecks()[std::size_t(order)];
    game.Gone = 0;
}

void AssignStatIndexes(Game& game) {
    AssignStatIndexes(game.Deck);
}

void LinkSeats(Game& game) {
    struct Links {
        std::uint8_t Next, Prev, Partner, Team;
    };
    static constexpr Links kTable[kSeats + 1] = {{}, {2, 4, 3, 1}, {3, 1, 4, 2}, {4, 2, 1, 1}, {1, 3, 2, 2}};
    for (int s = 1; s <= kSeats; ++s) {
        Player& p = game.Players[std::size_t(s)];
        p.NextSeat = kTable[s].Next;
        p.PrevSeat = kTable[s].Prev;
        p.Partner = kTable[s].Partner;
        p.Team = kTable[s].Team;
    }
}

}  // namespace trickmere
