// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Several observers following one game, each told every event in the order they were added.

#include <vector>

#include "core/game_observer.h"

namespace trickmere {

class ObserverList final : public GameObserver {
  public:
    void Add(GameObserver* observer) { observers_.push_back(observer); }

    void TrickStarting(const Game& game) override {
        for (GameObserver* o : observers_)
            o->TrickStarting(game);
    }
    void HandDealt(const Game& game) override {
        for (GameObserver* o : observers_)
            o->HandDealt(game);
    }
    void BidMade(const Game& game, int seat, int ratedBid, int bid) override {
        for (GameObserver* o : observers_)
            o->BidMade(game, seat, ratedBid, bid);
    }
    void CardPlayed(const Game& game, int seat, Card card) override {
        for (GameObserver* o : observers_)
            o->CardPlayed(game, seat, card);
    }
    void TrickWon(const Game& game, int winner) override {
        for (GameObserver* o : observers_)
            o->TrickWon(game, winner);
    }
    // Every observer hears of the hand; the game ends when any of them asks.
    bool HandCompleted(const Game& game) override {
        bool goOn = true;
        for (GameObserver* o : observers_)
            goOn = o->HandCompleted(game) && goOn;
        return goOn;
    }
    void HandScored(const Game& game, bool gameOver) override {
        for (GameObserver* o : observers_)
            o->HandScored(game, gameOver);
    }

  private:
    std::vector<GameObserver*> observers_;
};

}  // namespace trickmere
