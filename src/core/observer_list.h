// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Several observers following one game, each told the events it follows in the order they
// were added.

#include <array>
#include <bit>
#include <vector>

#include "core/game.h"
#include "core/game_observer.h"

namespace trickmere {

class ObserverList final : public GameObserver {
  public:
    void Add(GameObserver* observer) {
        unsigned followed = observer->Followed();
        // The cards of every hand are those of the table's hands too.
        if (followed & kCardPlayed)
            followed |= kCardPlayedAtTable;
        for (unsigned event = 0; event < kEvents; ++event)
            if (followed & (1u << event))
                following_[event].push_back(observer);
    }

    void TrickStarting(const Game& game) override {
        for (GameObserver* o : Following(kTrickStarting))
            o->TrickStarting(game);
    }
    void HandDealt(const Game& game) override {
        for (GameObserver* o : Following(kHandDealt))
            o->HandDealt(game);
    }
    void BidMade(const Game& game, int seat, int ratedBid, int bid) override {
        for (GameObserver* o : Following(kBidMade))
            o->BidMade(game, seat, ratedBid, bid);
    }
    void CardPlayed(const Game& game, int seat, Card card) override {
        for (GameObserver* o : Following(game.State.Interactive ? kCardPlayedAtTable : kCardPlayed))
            o->CardPlayed(game, seat, card);
    }
    void TrickWon(const Game& game, int winner) override {
        for (GameObserver* o : Following(kTrickWon))
            o->TrickWon(game, winner);
    }
    // Every observer following hands hears of this one; the game ends when any of them asks.
    bool HandCompleted(const Game& game) override {
        bool goOn = true;
        for (GameObserver* o : Following(kHandCompleted))
            goOn = o->HandCompleted(game) && goOn;
        return goOn;
    }
    void HandScored(const Game& game, bool gameOver) override {
        for (GameObserver* o : Following(kHandScored))
            o->HandScored(game, gameOver);
    }

  private:
    static constexpr unsigned kEvents = std::bit_width(unsigned(kCardPlayedAtTable));

    const std::vector<GameObserver*>& Following(Follows event) const {
        return following_[std::size_t(std::countr_zero(unsigned(event)))];
    }

    std::array<std::vector<GameObserver*>, kEvents> following_;
};

}  // namespace trickmere
