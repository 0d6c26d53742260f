// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of seeded deals through the step function: every choice is a card the seat holds and
// has not played, and follows suit when it can, except where the first-trick club rule says
// otherwise; the play memory matches what really happened.

#include <gtest/gtest.h>

#include <string>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_observer.h"
#include "core/observer_list.h"
#include "core/seat_player.h"
#include "core/step.h"
#include "play/choosers.h"
#include "play/long_spades.h"
#include "support/hand_end.h"

namespace trickmere::tests {
namespace {

// Runs the choosers for every seat and checks each choice before the step function plays it.
class CheckingPlayer final : public SeatPlayer, public GameObserver {
  public:
    Choice ChooseCard(const Game& game, int seat, int position) override {
        const TableState& state = game.State;
        const Choice choice = ChooseForPosition(state, seat, position);
        const Card card = choice.Card;
        ++choices;
        const Player& p = state.Players[seat];
        const std::string where = "trick " + std::to_string(state.TrickNumber) + ", seat " +
                                  std::to_string(seat) + ", position " + std::to_string(position);
        if (card.IsBlank() || !Contains(p.Hand, card)) {
            ADD_FAILURE() << where << ": no card of the hand";
            return choice;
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
        return choice;
    }
    int ChooseBid(const Game&, int, int rated) override { return rated; }

    void CardPlayed(const Game& game, int seat, Card card) override {
        if (card.Suit() != *game.State.LedSuit)
            shownOut[seat] |= SuitBit(*game.State.LedSuit);
    }
    void TrickWon(const Game&, int winner) override {
        EXPECT_GE(winner, 1);
        EXPECT_LE(winner, 4);
        ++tricks;
    }

    SeatArray<SuitSet> shownOut;
    long choices = 0;
    long forcedChoices = 0;
    long clubRuleRenounces = 0;
    long tricks = 0;
};

TEST(RandomDeals, EveryChoiceIsLegalAndTheMemoryIsTrue) {
    LongSpades learner;
    CheckingPlayer player;
    HandEnd end;
    ObserverList observers;
    observers.Add(&player);
    observers.Add(&end);
    StepContext context{learner, nullptr, &observers};
    const SeatArray<SeatPlayer*> players{{&player, &player, &player, &player}};
    Game game(Random(20261222));
    TableState& state = game.State;
    constexpr int kDeals = 4000;
    NewDeal(game, context);
    for (int deal = 1; deal <= kDeals && !testing::Test::HasFailure(); ++deal) {
        // Each deal after the first is the one the step function made as the hand before ended.
        state.Options.LowestClubFirst = deal % 3 != 0;
        player.shownOut.Fill(0);
        state.Leader = state.FirstLeader = std::uint8_t(state.Rng.Between(1, kSeats));
        state.TrickNumber = 1;
        game.Step = StepPosition{Stage::TrickStart, SetUp::None};
        PlayToEnd(game, context, players, Input::Ask(), [](const EventList&) {});
        ASSERT_TRUE(end.State.has_value());
        const TableState& played = *end.State;
        for (int s = 1; s <= kSeats; ++s) {
            const Player& p = played.Players[s];
            EXPECT_FALSE(OnlySpades(p));
            EXPECT_EQ(p.Hand, 0u);
            EXPECT_EQ(p.ShownOut.Set(), player.shownOut[s]) << "deal " << deal;
            EXPECT_EQ(PartnerVoids(played, PartnerOf(s)).Set(), player.shownOut[s]);
        }
        EXPECT_EQ(played.Gone, kWholeDeck);
    }
    EXPECT_EQ(player.choices, 52L * kDeals);
    EXPECT_EQ(player.tricks, 13L * kDeals);
    // The run reaches the rules it is meant to check.
    EXPECT_GT(player.forcedChoices, kDeals);
    EXPECT_GT(player.clubRuleRenounces, 100);
}

}  // namespace
}  // namespace trickmere::tests
