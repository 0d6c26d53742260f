// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's record of a moment in a saved game of format 2: what it showed beyond what the
// game's state then said (the "Last Hand:" panel, the suggestion shown, the user's last bid,
// the Expert seats and the log). A game of format 3 holds all of it; a game of format 2 is
// read through this record.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/cards.h"
#include "core/seats.h"

namespace trickmere {

inline constexpr std::uint8_t kNoFigures = 0xFF;

struct BoardPicture {
    BoardPicture() { Figures.Fill(kNoFigures); }

    SeatArray<Card> Played;            // the played-card places; blank: empty
    SeatArray<Card> LastHand;          // the "Last Hand:" panel
    std::uint8_t LastHandWinner = 0;   // the seat the red frame stands around; 0: never shown
    std::uint8_t TurnSeat = 0;         // the seat the turn frame stands around; 0: hidden
    std::uint8_t Arrows = 0;           // bit s - 1: the flow arrow into seat s shows
    Card ShouldHavePlayed;             // blank: empty
    std::uint8_t MarkerPos = 0;        // the hand position the suggestion marker stands over; 0: hidden
    std::uint16_t HandShown = 0;       // bit k - 1: seat 1's card at hand position k shows
    SeatArray<std::uint16_t> Backs;    // seats 2..4: bit k - 1, back k shows
    SeatArray<std::uint16_t> Squares;  // bit k - 1: the seat's trick square k is filled
    SeatArray<std::uint8_t> Figures;   // the tricks beside each seat's name; kNoFigures: none shown
    std::uint8_t HumanBid = 0;         // the bid a dialog closed without a choice keeps
    bool Expert = false;               // the partner and the opponents of this game are the Expert
    std::string Log;                   // UTF-8

    bool operator==(const BoardPicture&) const = default;
};

// As the board of format 2 wrote it (the tests write old games with it).
std::string EncodeBoardPicture(const BoardPicture& picture);
// Nothing when the bytes are not a picture this board wrote.
std::optional<BoardPicture> DecodeBoardPicture(std::string_view bytes);

}  // namespace trickmere
