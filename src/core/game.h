// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of one game table: the tables of ranks, suits, deck and seats, the trick in play,
// the flags of the game loop, the scores and the options. One object, passed explicitly, so
// that two games can live in one process.

#include <array>
#include <cstdint>
#include <string>

#include "core/cards.h"
#include "core/options.h"
#include "core/player.h"
#include "core/random.h"
#include "core/score_card.h"

namespace trickmere {

class GameView;
class Intelligence;

struct Game {
    Game(GameView& view, Intelligence& intelligence, Random rng);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameView& View;
    Intelligence& AI;
    Random Rng;

    // --- Tables (1-based; entry 0 unused) --------------------------------------------
    std::array<RankInfo, 13 + 1> Ranks{};
    std::array<SuitInfo, 4 + 1> Suits{};
    std::array<Card, kDeckSize + 1> Deck{};
    std::array<Player, kSeats + 1> Players{};
    std::array<Card, kSeats + 1> Trick{};  // the card each seat played to the current trick
    // Our index of the Deck cards gone in earlier tricks, kept with it (see core/card_index.h).
    std::uint64_t Gone = 0;

    // --- The trick and the hand ------------------------------------------------------
    std::uint8_t Leader = 0;
    std::uint8_t FirstLeader = 0;
    std::uint8_t TrickNumber = 0;
    std::string LedSuit;  // the led card's suit letter; empty until the lead is played
    std::uint8_t WinningSeat = 0;
    std::uint8_t TurnSeat = 0;
    bool SpadesBroken = false;

    // --- The game loop -----------------------------------------------------------------
    bool NewGame = false;
    bool NewHand = false;
    bool FirstHand = false;
    bool Interactive = false;
    bool StopGame = false;
    // The hand in play was ended by "End Game" or by closing the window: every wait returns
    // at once and the loop unwinds without playing on. Cleared when the game loop ends.
    bool Abandoned = false;
    // The game loop is running (a second game must not start while one winds down).
    bool Running = false;

    // --- Scores ----------------------------------------------------------------------
    std::array<TeamScore, 2 + 1> TeamScores{};
    ScoreCard Sheet;  // the score card, as the board's grid shows it

    // --- Bidding and the human's card ------------------------------------------------
    std::uint8_t HumanBid = 0;
    std::uint8_t SuggestedBid = 0;
    Card HumanCard;
    bool HumanHasChosen = false;

    GameOptions Options;

    char Trump() const { return Suits[1].Letter; }
};

}  // namespace trickmere
