#pragma once
// The learned table: for each of the 52 cards, the tricks it was played to and won, and the
// ratio of the two. Indexed 1..52 by StatIndex (AS 1 ... 2S 13, AC 14, AH 27, AD 40, 2D 52).

#include <array>
#include <cstdint>

namespace trickmere {

struct Game;

struct CardStat {
    std::int32_t Wins = 0;
    std::int32_t Plays = 0;
    float Rate = 0.0f;
};

struct WinRateTable {
    std::array<CardStat, 52 + 1> Entries{};  // [0] unused

    CardStat& operator()(int statIndex) { return Entries[std::size_t(statIndex)]; }
    const CardStat& operator()(int statIndex) const { return Entries[std::size_t(statIndex)]; }
};

// Counts the four cards of the finished trick (Game::Trick, Game::WinningSeat) and clears
// their InTrick marks on the deck.
void UpdateWinRates(Game& game, WinRateTable& table);

}  // namespace trickmere
