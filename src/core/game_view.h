// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one narrow door from the engine to the screen. The board window implements it; the
// silent view below serves training, tests and the simulator.
//
// The pause after a trick runs a nested event loop in the board. It can end early because the
// user ended the game or closed the window: the engine then sees TableState::Abandoned set and
// unwinds the hand without touching the fresh deal.

#include <string_view>

#include "core/cards.h"
#include "core/game_messages.h"

namespace trickmere {

struct Game;
class ScoreCard;

class GameView {
  public:
    virtual ~GameView() = default;

    // --- The deal --------------------------------------------------------------------
    // Seat 1's thirteen cards face up and the backs of seats 2 to 4.
    virtual void ShowHands(const Game& game) = 0;
    // Every seat's won-trick squares emptied.
    virtual void ResetTrickCounters() = 0;

    // --- A trick ---------------------------------------------------------------------
    // The four played-card places emptied (start of every trick).
    virtual void ClearPlayedCards() = 0;
    // The turn frame around the played-card place of seat.
    virtual void ShowTurnIndicator(int seat) = 0;
    // hideAll false: shows the flow arrow into turnSeat; true: hides all four.
    virtual void IndicateFlow(int turnSeat, bool hideAll) = 0;
    // A card played: its face in the seat's place; seat 1's hand image of the card hidden, or
    // back number TrickNumber of seats 2 to 4 hidden.
    virtual void ShowPlayedCard(const Game& game, int seat, Card card) = 0;
    // The finished trick into the "Last Hand:" panel, the winner framed.
    virtual void ShowLastTrick(const Game& game) = 0;
    // The four played cards move into the winner's next trick square.
    virtual void CollectTrick(const Game& game, int seat) = 0;
    // End of a hand: "Should Have Played:" and the "Last Hand:" pictures emptied.
    virtual void ClearHandPictures() = 0;

    // --- Time and events -------------------------------------------------------------
    // Waits the given seconds while the window stays alive. False when the hand was abandoned.
    virtual bool Delay(float seconds) = 0;
    // Lets pending window events run once.
    virtual void PumpEvents() = 0;

    // --- Score card, messages, log ---------------------------------------------------
    virtual void ScoreCardChanged(const ScoreCard& card) = 0;
    // An exclamation box with OK; returns when it is closed.
    virtual void ShowVictory(const Victory& victory) = 0;
    // Appends the entry, in words, and ", " to the information log.
    virtual void LogInfo(const LogEntry& entry) = 0;

    // --- The game loop's controls ------------------------------------------------------
    virtual void EnableControls(bool enabled) = 0;
    // Training starts: the board stands still, "End Game" alone enabled, and the analyzer is
    // shown when the options ask for it.
    virtual void TrainingStarted(const Game& game) = 0;
    // After every training hand: the analyzer refreshed while it is visible.
    virtual void TrainingHandDone(const Game& game) = 0;
    // The game is over: the start button alone enabled, reading "Start Game".
    virtual void GameFinished() = 0;
    // "End Game" confirmed: played cards emptied, hands and backs hidden, turn frame hidden.
    virtual void ClearBoard() = 0;
};

// Draws nothing, keeps no log and never waits: the view of training, tests and the simulator.
class SilentView : public GameView {
  public:
    void ShowHands(const Game&) override {}
    void ResetTrickCounters() override {}
    void ClearPlayedCards() override {}
    void ShowTurnIndicator(int) override {}
    void IndicateFlow(int, bool) override {}
    void ShowPlayedCard(const Game&, int, Card) override {}
    void ShowLastTrick(const Game&) override {}
    void CollectTrick(const Game&, int) override {}
    void ClearHandPictures() override {}
    bool Delay(float) override { return true; }
    void PumpEvents() override {}
    void ScoreCardChanged(const ScoreCard&) override {}
    void ShowVictory(const Victory&) override {}
    void LogInfo(const LogEntry&) override {}
    void EnableControls(bool) override {}
    void TrainingStarted(const Game&) override {}
    void TrainingHandDone(const Game&) override {}
    void GameFinished() override {}
    void ClearBoard() override {}
};

}  // namespace trickmere
