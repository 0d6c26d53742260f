// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of seeded deals through the trick loop: every choice is a card the seat holds and
// has not played, and follows suit when it can, except where the first-trick club rule says
// otherwise; the play memory and the card indexes match what really happened.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/card_index.h"
#include "core/deal.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_view.h"
#include "core/intelligence.h"
#include "play/choosers.h"
#include "play/play_card.h"
#include "play/suit_sets.h"

namespace trickmere::tests {
namespace {

// Runs the choosers for every seat and checks each choice before the trick loop plays it.
class CheckingIntelligence : public Intelligence {
  public:
    Card ChooseCard(Game& game, int seat, int position, bool& forced) override {
        // The choosers read the indexes, not the cards and voids: every writer must have kept them.
        for (int s = 1; s <= kSeats; ++s) {
            const Player& player = game.Players[std::size_t(s)];
            EXPECT_EQ(player.Held, HeldIndexOf(player))
                << "seat " << s << ", trick " << int(game.TrickNumber);
            EXPECT_EQ(player.NextVoidSuits, SuitBitsOfLetters(game, player.NextVoids)) << "seat " << s;
            EXPECT_EQ(player.PrevVoidSuits, SuitBitsOfLetters(game, player.PrevVoids)) << "seat " << s;
            EXPECT_EQ(player.PartnerVoidSuits, SuitBitsOfLetters(game, player.PartnerVoids)) << "seat " << s;
        }
        EXPECT_EQ(game.Gone, GoneIndexOf(game)) << "trick " << int(game.TrickNumber);
        const Card card = ChooseForPosition(game, seat, position, forced);
        ++choices;
        const Player& p = game.Players[std::size_t(seat)];
        const std::string where = "trick " + std::to_string(game.TrickNumber) + ", seat " +
                                  std::to_string(seat) + ", position " + std::to_string(position) + ", " +
                                  std::string(card.Code.View());
        if (card.IsBlank() || card.HandPos < 1 || card.HandPos > kHandSize) {
            ADD_FAILURE() << where << ": no card of the hand";
            return card;
        }
        const Card& held = p.Hand[card.HandPos];
        EXPECT_TRUE(held.Code == card.Code && held.DeckIndex == card.DeckIndex) << where << ": not held";
        EXPECT_FALSE(held.Played) << where << ": already played";
        EXPECT_FALSE(game.Deck[card.DeckIndex].Played) << where << ": already played";

        const bool clubRule = game.TrickNumber == 1 && game.Options.LowestClubFirst;
        const bool holdsClub = Holds(game, seat, 'C');
        if (clubRule && holdsClub) {
            // A lone ace of clubs is kept back for the lowest side card.
            if (!LoneAceOfClubs(game, seat)) {
                EXPECT_EQ(card.Suit.Letter, 'C') << where << ": the lowest club first";
            }
            EXPECT_TRUE(forced) << where;
            ++forcedChoices;
        } else {
            EXPECT_FALSE(forced) << where;
        }
        if (position > 1 && Holds(game, seat, game.LedSuit[0]) && card.Suit.Letter != game.LedSuit[0]) {
            EXPECT_TRUE(clubRule) << where << ": did not follow suit";
            ++clubRuleRenounces;
        }
        if (position == 1 && card.Suit.Letter == game.Trump()) {
            EXPECT_TRUE(p.OnlySpades || (game.SpadesBroken && p.SpadeHeavy))
                << where << ": spade led too early";
        }
        return card;
    }

    void PlayCard(Game& game, int seat, const Card& card) override {
        if (card.Suit.Letter != game.LedSuit[0])
            shownOut[std::size_t(seat)] = SuitUnion(shownOut[std::size_t(seat)], game.LedSuit);
        trickmere::PlayCard(game, seat, card, game.LedSuit, game.TrickNumber);
        EXPECT_EQ(game.Players[std::size_t(seat)].OnlySpades, OnlySpadesLeft(game, seat));
    }

    bool CheckSpadeHeavy(const Game& game, int seat) override {
        return game.Players[std::size_t(seat)].FirstNonSpade >=
               6;  // five spades or more: spade leads get played
    }
    void CollectBids(Game&) override {}
    void UpdateWinRates(Game& game) override {
        for (int s = 1; s <= kSeats; ++s)
            LeaveTrick(game, game.Trick[std::size_t(s)].DeckIndex);
    }

    static bool Holds(const Game& game, int seat, char suit) {
        for (const Card& c : game.Players[std::size_t(seat)].Hand)
            if (c.DeckIndex != 0 && !c.Played && c.Suit.Letter == suit)
                return true;
        return false;
    }
    static bool LoneAceOfClubs(const Game& game, int seat) {
        int clubs = 0;
        bool ace = false;
        for (const Card& c : game.Players[std::size_t(seat)].Hand) {
            if (c.DeckIndex == 0 || c.Played || c.Suit.Letter != 'C')
                continue;
            ++clubs;
            ace = c.Rank.Index == 1;
        }
        return clubs == 1 && ace;
    }
    static bool OnlySpadesLeft(const Game& game, int seat) {
        bool any = false;
        for (const Card& c : game.Players[std::size_t(seat)].Hand) {
            if (c.DeckIndex == 0 || c.Played)
                continue;
            if (c.Suit.Letter != game.Trump())
                return false;
            any = true;
        }
        return any;
    }

    std::array<std::string, kSeats + 1> shownOut{};
    long choices = 0;
    long forcedChoices = 0;
    long clubRuleRenounces = 0;
};

bool SameSet(std::string_view a, std::string_view b) {
    return a.size() == b.size() && SuitIntersection(a, b).size() == a.size();
}

TEST(RandomDeals, EveryChoiceIsLegalAndTheMemoryIsTrue) {
    SilentView view;
    CheckingIntelligence ai;
    Game game(view, ai, Random(20261222));
    constexpr int kDeals = 4000;
    for (int deal = 1; deal <= kDeals && !testing::Test::HasFailure(); ++deal) {
        game.Options.LowestClubFirst = deal % 3 != 0;
        NewDeal(game);
        ai.shownOut.fill("");
        game.Leader = game.FirstLeader = std::uint8_t(game.Rng.Between(1, kSeats));
        game.TrickNumber = 1;
        game.NewGame = game.NewHand = false;
        for (int trick = 1; trick <= kHandSize; ++trick) {
            const int winner = PlayTrick(game);
            ASSERT_GE(winner, 1);
            ASSERT_LE(winner, 4);
        }
        for (int s = 1; s <= kSeats; ++s) {
            const Player& p = game.Players[std::size_t(s)];
            EXPECT_FALSE(p.OnlySpades);
            EXPECT_TRUE(SameSet(game.Players[p.Partner].PartnerVoids, ai.shownOut[std::size_t(s)]))
                << "deal " << deal;
            EXPECT_TRUE(SameSet(game.Players[p.NextSeat].PrevVoids, ai.shownOut[std::size_t(s)]))
                << "deal " << deal;
            EXPECT_TRUE(SameSet(game.Players[p.PrevSeat].NextVoids, ai.shownOut[std::size_t(s)]))
                << "deal " << deal;
        }
        for (int n = 1; n <= kDeckSize; ++n) {
            EXPECT_TRUE(game.Deck[std::size_t(n)].Played);
            EXPECT_FALSE(game.Deck[std::size_t(n)].InTrick);
        }
    }
    EXPECT_EQ(ai.choices, 52L * kDeals);
    // The run reaches the rules it is meant to check.
    EXPECT_GT(ai.forcedChoices, kDeals);
    EXPECT_GT(ai.clubRuleRenounces, 100);
}

}  // namespace
}  // namespace trickmere::tests
