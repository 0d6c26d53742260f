#pragma once
// Bidding: a seat bids the rounded sum of its cards' learned rates.

#include <cstdint>

namespace trickmere {

struct Game;
struct WinRateTable;

// The computed bid of seat, 0..13.
std::uint8_t RateHand(const Game& game, const WinRateTable& table, int seat);
// The spade-strength test: at least six spades whose rates outweigh the rest.
bool CheckSpadeHeavy(const Game& game, const WinRateTable& table, int seat);
// Every seat's bid, seat 1 through the view in interactive play.
void CollectBids(Game& game, const WinRateTable& table);

}  // namespace trickmere
