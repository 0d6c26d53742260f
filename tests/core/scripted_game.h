// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game driven by stand-in players and a view that records what the engine asked of it, with
// hooks to act at a chosen wait (for example to press "End Game").

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_view.h"
#include "core/learner.h"
#include "core/seat_player.h"

namespace trickmere::tests {

// Plays each seat's first card of the led suit in hand order, else its first card; every seat
// bids BidEach. Counts the biddings (seat 1 is asked first in each).
class FirstCardPlayer : public SeatPlayer {
  public:
    int Biddings = 0;
    int BidEach = 3;

    std::optional<Card> ChooseCard(const Game& game, int seat, int, GameView&) override {
        const TableState& state = game.State;
        const Player& p = state.Players[seat];
        if (state.LedSuit && (p.Hand & CardsOfSuit(*state.LedSuit)) != 0)
            return HighestInSuit(p.Hand & CardsOfSuit(*state.LedSuit));
        for (const Suit suit : p.SuitOrder)
            if ((p.Hand & CardsOfSuit(suit)) != 0)
                return HighestInSuit(p.Hand & CardsOfSuit(suit));
        return Card();
    }
    int ChooseBid(const Game&, int seat, int, GameView&) override {
        Biddings += seat == 1;
        return BidEach;
    }
};

// The human at seat 1 as a test plays it: the same card, through a turn that may end the game.
class ScriptedHuman : public FirstCardPlayer {
  public:
    int HumanTurns = 0;
    std::optional<int> BidToAnswer;  // nothing: the bid dialog closed without a choice
    // Called at every wait for the human's card; may end the game.
    std::function<void()> OnHumanTurn;

    std::optional<Card> ChooseCard(const Game& game, int seat, int position, GameView& view) override {
        ++HumanTurns;
        if (OnHumanTurn)
            OnHumanTurn();
        if (game.State.Abandoned)
            return std::nullopt;
        return FirstCardPlayer::ChooseCard(game, seat, position, view);
    }
    int ChooseBid(const Game& game, int seat, int rated, GameView& view) override {
        FirstCardPlayer::ChooseBid(game, seat, rated, view);
        if (BidToAnswer)
            humanBid_ = *BidToAnswer;
        return humanBid_;
    }

  private:
    int humanBid_ = 0;
};

class RecordingView : public SilentView {
  public:
    std::vector<int> Victories;  // the winning team of each victory told
    int ScoreCardUpdates = 0;
    int Pauses = 0;
    int Collected = 0;
    int GamesFinished = 0;
    int BoardsCleared = 0;
    // Called at every pause; may end the game.
    std::function<void()> OnPause;
    // Called as each trick is collected (an animated collection lets events in); may end the game.
    std::function<void()> OnCollect;

    bool Delay(float) override {
        ++Pauses;
        if (OnPause)
            OnPause();
        return !abandoned_();
    }
    void CollectTrick(const Game&, int) override {
        ++Collected;
        if (OnCollect)
            OnCollect();
    }
    void ScoreCardChanged(const ScoreCard&) override { ++ScoreCardUpdates; }
    void ShowVictory(const Victory& victory) override { Victories.push_back(victory.Team); }
    void GameFinished() override { ++GamesFinished; }
    // Called after every training hand.
    std::function<void()> OnTrainingHand;
    void TrainingHandDone(const Game&) override {
        if (OnTrainingHand)
            OnTrainingHand();
    }
    void ClearBoard() override { ++BoardsCleared; }

    std::function<bool()> abandoned_ = [] { return false; };
};

struct ScriptedGame {
    RecordingView view;
    NoLearning learning;
    FirstCardPlayer computer;
    ScriptedHuman human;
    Game game{Random(12345)};
    GameContext context{view, learning, {&human, &computer, &computer, &computer}};

    ScriptedGame() {
        view.abandoned_ = [this] { return game.State.Abandoned; };
        const GameOptions options = GameOptions::DialogDefaults();
        game.State.Options = options;
        game.HumanName = options.HumanName;
        game.State.NewGame = true;
        game.State.Interactive = true;
    }

    // The biddings of the game so far, whoever sat at seat 1.
    int Biddings() const { return computer.Biddings + human.Biddings; }

    // "Start Game" after the options: the human at seat 1 unless the computer trains.
    void Play() {
        context.Players[1] = game.State.Options.HumanPlays ? static_cast<SeatPlayer*>(&human) : &computer;
        PlayGame(game, context);
    }
};

}  // namespace trickmere::tests
