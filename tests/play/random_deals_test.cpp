// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of seeded deals through the trick loop: every choice is a card the seat holds and
// has not played, and follows suit when it can, except where the first-trick club rule says
// otherwise; the play memory matches what really happened.

#include <gtest/gtest.h>

#include <string>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_observer.h"
#include "core/game_view.h"
#include "core/learner.h"
#include "core/seat_player.h"
#include "play/choosers.h"

namespace trickmere::tests {
namespace {

// Five spades or more: spade leads get played.
class LongSpades final : public Learner {
  public:
    bool CheckSpadeHeavy(const TableState& state, int seat) const override {
        return FirstNonSpade(state.Players[seat]) >= 6;
    }
    int RateHand(const TableState&, int) const override { return 0; }
    void UpdateWinRates(const TableState&) override {}
};

// Runs the choosers for every seat and checks each choice before the trick loop plays it.
class CheckingPlayer final : public SeatPlayer, public GameObserver {
  public:
    std::optional<Card> ChooseCard(const Game& game, int seat, int position, GameView&) override {
        const TableState& state = game.State;
        const Choice choice = ChooseForPosition(state, seat, position);
        const Card card = choice.Card;
        ++choices;
        const Player& p = state.Players[seat];
        const std::string where = "trick " + std::to_string(state.TrickNumber) + ", seat " +
                                  std::to_string(seat) + ", position " + std::to_string(position);
        if (card.IsBlank() || !Contains(p.Hand, card)) {
            ADD_FAILURE() << where << ": no card of the hand";
            return std::nullopt;
        }
        const CardSet clubs = p.Hand & CardsOfSuit(Suit::Clubs);
        const bool clubRule = state.TrickNumber == 1 && state.Options.LowestClubFirst;
        if (clubRule && clubs != 0) {
            // A lone ace of clubs is kept back for the lowest side card.
            if (clubs != SetOf(Card(Suit::Clubs, 1))) {
                EXPECT_EQ(card.Suit(), Suit::Clubs) << where << ": the lowest club first";
            }
            EXPECT_TRUE(choice.Forced) << where;
            ++forcedChoices;
        } else {
            EXPECT_FALSE(choice.Forced) << where;
        }
        if (position > 1 && (p.Hand & CardsOfSuit(*state.LedSuit)) != 0 && card.Suit() != *state.LedSuit) {
            EXPECT_TRUE(clubRule) << where << ": did not follow suit";
            ++clubRuleRenounces;
        }
        if (position == 1 && card.IsSpade()) {
            EXPECT_TRUE(OnlySpades(p) || (state.SpadesBroken && p.SpadeHeavy))
                << where << ": spade led too early";
        }
        return card;
    }
    int ChooseBid(const Game&, int, int rated, GameView&) override { return rated; }

    void CardPlayed(const Game& game, int seat, Card card) override {
        if (card.Suit() != *game.State.LedSuit)
            shownOut[seat] |= SuitBit(*game.State.LedSuit);
    }

    SeatArray<SuitSet> shownOut;
    long choices = 0;
    long forcedChoices = 0;
    long clubRuleRenounces = 0;
};

TEST(RandomDeals, EveryChoiceIsLegalAndTheMemoryIsTrue) {
    SilentView view;
    LongSpades learner;
    CheckingPlayer player;
    GameContext context{view, learner, {&player, &player, &player, &player}, &player};
    Game game(Random(20261222));
    TableState& state = game.State;
    constexpr int kDeals = 4000;
    for (int deal = 1; deal <= kDeals && !testing::Test::HasFailure(); ++deal) {
        state.Options.LowestClubFirst = deal % 3 != 0;
        NewDeal(game, context);
        player.shownOut.Fill(0);
        state.Leader = state.FirstLeader = std::uint8_t(state.Rng.Between(1, kSeats));
        state.TrickNumber = 1;
        state.NewGame = state.NewHand = false;
        for (int trick = 1; trick <= kHandSize; ++trick) {
            const int winner = PlayTrick(game, context);
            ASSERT_GE(winner, 1);
            ASSERT_LE(winner, 4);
        }
        for (int s = 1; s <= kSeats; ++s) {
            const Player& p = state.Players[s];
            EXPECT_FALSE(OnlySpades(p));
            EXPECT_EQ(p.Hand, 0u);
            EXPECT_EQ(p.ShownOut.Set(), player.shownOut[s]) << "deal " << deal;
            EXPECT_EQ(PartnerVoids(state, PartnerOf(s)).Set(), player.shownOut[s]);
        }
        EXPECT_EQ(state.Gone, kWholeDeck);
    }
    EXPECT_EQ(player.choices, 52L * kDeals);
    // The run reaches the rules it is meant to check.
    EXPECT_GT(player.forcedChoices, kDeals);
    EXPECT_GT(player.clubRuleRenounces, 100);
}

}  // namespace
}  // namespace trickmere::tests
