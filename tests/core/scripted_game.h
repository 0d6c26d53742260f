// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game driven by the stand-in intelligence and a view that records what the engine asked of
// it, with hooks to act at a chosen wait (for example to press "End Game").

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_view.h"
#include "core/intelligence.h"

namespace trickmere::tests {

class RecordingView : public GameView {
  public:
    std::vector<std::string> Victories;  // title + "|" + text
    int ScoreCardUpdates = 0;
    int HumanTurns = 0;
    int Pauses = 0;
    int Collected = 0;
    int GamesFinished = 0;
    int BoardsCleared = 0;
    std::optional<int> BidToAnswer;
    // Called at every wait for the human's card and every pause; may end the game.
    std::function<void()> OnHumanTurn;
    std::function<void()> OnPause;

    std::optional<Card> ChooseHumanCard(Game& game, const Card& suggestion, bool, bool) override {
        ++HumanTurns;
        if (OnHumanTurn)
            OnHumanTurn();
        if (game.Abandoned)
            return std::nullopt;
        return suggestion;
    }
    std::optional<int> AskHumanBid(const Game&) override { return BidToAnswer; }
    bool Delay(float) override {
        ++Pauses;
        if (OnPause)
            OnPause();
        return !abandoned_();
    }
    // Called as each trick is collected (an animated collection lets events in); may end the game.
    std::function<void()> OnCollect;
    void CollectTrick(const Game&, int) override {
        ++Collected;
        if (OnCollect)
            OnCollect();
    }
    void ScoreCardChanged(const ScoreCard&) override { ++ScoreCardUpdates; }
    void ShowVictory(std::string_view title, std::string_view text) override {
        Victories.push_back(std::string(title) + "|" + std::string(text));
    }
    void GameFinished() override { ++GamesFinished; }
    void ClearBoard() override { ++BoardsCleared; }

    std::function<bool()> abandoned_ = [] { return false; };
};

// The stand-in player, but every seat bids a fixed number and the biddings are counted.
class CountingIntelligence : public StandInIntelligence {
  public:
    int Biddings = 0;
    int BidEach = 3;
    void CollectBids(Game& game) override {
        ++Biddings;
        for (int s = 1; s <= kSeats; ++s)
            game.Players[std::size_t(s)].Bid = std::uint8_t(BidEach);
        if (game.Interactive) {
            game.SuggestedBid = std::uint8_t(BidEach);
            if (auto b = game.View.AskHumanBid(game))
                game.HumanBid = std::uint8_t(*b);
            game.Players[1].Bid = game.HumanBid;
        }
    }
};

struct ScriptedGame {
    RecordingView view;
    CountingIntelligence ai;
    Game game{view, ai, Random(12345)};

    ScriptedGame() {
        view.abandoned_ = [this] { return game.Abandoned; };
        game.Options = GameOptions::DialogDefaults();
        game.NewGame = true;
        game.Interactive = true;
    }
};

}  // namespace trickmere::tests
