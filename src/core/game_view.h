// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one narrow door from the engine to the screen. The board window implements it; the
// silent view below serves training, tests and the simulator.
//
// Waits (the human's card, the human's bid, the pause after a trick) run a nested event loop
// in the board. Each can end early because the user ended the game or closed the window: the
// engine then sees Game::Abandoned set and unwinds the hand without touching the fresh deal.

#include <optional>
#include <string_view>

#include "core/cards.h"

namespace trickmere {

struct Game;
class ScoreCard;

class GameView {
  public:
    virtual ~GameView() = default;

    // --- The deal --------------------------------------------------------------------
    // Seat 1's thirteen cards face up and the backs of seats 2 to 4.
    virtual void ShowHands(const Game&) {}
    // Every seat's won-trick squares emptied.
    virtual void ResetTrickCounters() {}

    // --- A trick ---------------------------------------------------------------------
    // The four played-card places emptied (start of every trick).
    virtual void ClearPlayedCards() {}
    // The turn frame around the played-card place of seat.
    virtual void ShowTurnIndicator(int /*seat*/) {}
    // hideAll false: shows the flow arrow into turnSeat; true: hides all four.
    virtual void IndicateFlow(int /*turnSeat*/, bool /*hideAll*/) {}
    // A card played: its face in the seat's place; seat 1's hand image at card.HandPos
    // hidden, or back number trickNumber of seats 2 to 4 hidden.
    virtual void ShowPlayedCard(int /*seat*/, const Card&, int /*trickNumber*/) {}
    // The finished trick into the "Last Hand:" panel, the winner framed.
    virtual void ShowLastTrick(const Game&) {}
    // The four played cards move into the winner's next trick square.
    virtual void CollectTrick(const Game&, int /*seat*/) {}
    // End of a hand: "Should Have Played:" and the "Last Hand:" pictures emptied.
    virtual void ClearHandPictures() {}

    // --- The human's turn ------------------------------------------------------------
    // Waits for seat 1's card. Returns it, or nothing when the hand was abandoned.
    // The silent view plays the suggestion.
    virtual std::optional<Card> ChooseHumanCard(Game&, const Card& suggestion, bool /*isLead*/,
                                                bool /*forced*/) {
        return suggestion;
    }
    // The suggestion under "Should Have Played:" after the human's play.
    virtual void ShowShouldHavePlayed(const Card&) {}
    // Asks the human for a bid (the suggestion is Game::SuggestedBid). Nothing when the dialog
    // was closed without a choice; then the previous HumanBid stands.
    virtual std::optional<int> AskHumanBid(const Game&) { return std::nullopt; }

    // --- Time and events -------------------------------------------------------------
    // Waits the given seconds while the window stays alive. False when the hand was abandoned.
    virtual bool Delay(float /*seconds*/) { return true; }
    // Lets pending window events run once.
    virtual void PumpEvents() {}

    // --- Score card, messages, log ---------------------------------------------------
    virtual void ScoreCardChanged(const ScoreCard&) {}
    // An exclamation box with OK; returns when it is closed.
    virtual void ShowVictory(std::string_view /*title*/, std::string_view /*text*/) {}
    // Appends text and ", " to the information log.
    virtual void LogInfo(std::string_view /*text*/) {}
    // False when LogInfo is known to discard every text, so that a caller need not build one.
    virtual bool KeepsLog() const { return true; }

    // --- The game loop's controls ------------------------------------------------------
    virtual void EnableControls(bool /*enabled*/) {}
    // Training starts: the board stands still, "End Game" alone enabled, and the analyzer is
    // shown when the options ask for it.
    virtual void TrainingStarted(const Game&) {}
    // After every training hand: the analyzer refreshed while it is visible.
    virtual void TrainingHandDone(const Game&) {}
    // The game is over: the start button alone enabled, reading "Start Game".
    virtual void GameFinished() {}
    // "End Game" confirmed: played cards emptied, hands and backs hidden, turn frame hidden.
    virtual void ClearBoard() {}
};

// Draws nothing and never waits: the view of tests and the simulator's replays.
class SilentView : public GameView {};

// A silent view that keeps no log either: what headless training plays against, where a log
// line nobody reads would be built a few thousand times a second. Final, so that no view
// that does keep a log can inherit the answer.
class HeadlessView final : public SilentView {
  public:
    bool KeepsLog() const override { return false; }
};

}  // namespace trickmere
