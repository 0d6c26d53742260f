// SPDX-License-Identifier: GPL-3.0-or-later
// The Expert under the house rules: what it weighs a hand by, nil among its bids, and its
// blind-nil decision.

#include <gtest/gtest.h>

#include <string_view>

#include "core/game.h"
#include "core/scoring.h"
#include "expert/expert_player.h"
#include "expert/house_rules.h"
#include "support/trained_table.h"
#include "learning/win_rate_table.h"

namespace trickmere::tests {
namespace {

const WinRateTable& Trained() {
    static const WinRateTable table = TrainedTable(7);
    return table;
}

CardSet CardsOf(std::string_view codes) {
    CardSet cards = 0;
    for (std::size_t i = 0; i + 1 < codes.size(); i += 3)
        cards |= SetOf(CardOfCode(codes.substr(i, 2)));
    return cards;
}

// A hand about to be bid: seat 2 holds hand, the rest of the deck goes round the others.
TableState Bidding(std::string_view hand, bool nil) {
    TableState state{Random(3)};
    state.Suits = {{Suit::Spades, Suit::Clubs, Suit::Hearts, Suit::Diamonds}};
    state.Options = GameOptions::DialogDefaults();
    state.Options.Nil = state.Options.BlindNil = state.Options.BagPenalty = nil;
    const CardSet mine = CardsOf(hand);
    int other = 0;
    for (int id = 0; id < kDeckSize; ++id) {
        const Card card = Card::FromId(id);
        if (Contains(mine, card))
            continue;
        const int seat = other++ % 3 == 0 ? 1 : other % 3 == 2 ? 3 : 4;
        state.Players[seat].Dealt |= SetOf(card);
    }
    state.Players[2].Dealt = mine;
    for (Player& p : state.Players)
        p.Hand = p.Dealt;
    state.Leader = state.FirstLeader = 1;
    state.TrickNumber = 1;
    return state;
}

TEST(ExpertHouseRules, TheWorthScoresNilsAndTheBagPenalty) {
    TableState state = Bidding("2S 3S 2H 3H 4H 5H 2C 3C 4C 5C 2D 3D 4D", true);
    const HandRules rules;  // sandbags, an ending score of 500
    for (Player& p : state.Players)
        p.Hand = 0;
    auto worth = [&](int nilTricks, int partnerTricks) {
        state.Players[2].Bid = 0;
        state.Players[2].Nil = NilBid::Nil;
        state.Players[2].Tricks = std::uint8_t(nilTricks);
        state.Players[4].Bid = 4;
        state.Players[4].Tricks = std::uint8_t(partnerTricks);
        state.Players[1].Bid = state.Players[3].Bid = 4;
        state.Players[1].Tricks = std::uint8_t(4);
        state.Players[3].Tricks = std::uint8_t(13 - 4 - nilTricks - partnerTricks);
        return HouseRulesWorth(state, 2, rules);
    };
    // Made beside a partner's 5 of 4 (141), broken by one of the partner's tricks (-59).
    EXPECT_DOUBLE_EQ(worth(0, 5) - worth(1, 4), 200);
    // Nine bags carried: one more costs the hundred (and takes an overtrick from the others).
    state.TeamScores[2].Bags = 9;
    EXPECT_DOUBLE_EQ(worth(0, 5) - worth(0, 4), 1 - 100 + kOpponentWeight);
}

TEST(ExpertHouseRules, NilIsAmongTheBidsOnlyUnderItsRule) {
    constexpr ExpertStrength quick{24, 60};
    const char* const low = "2S 3S 2H 3H 4H 5H 2C 3C 4C 5C 2D 3D 4D";
    const char* const strong = "AS KS QS JS TS AH KH QH AC KC QC AD KD";
    ExpertPlayer expert(Trained(), 11, quick);
    EXPECT_EQ(expert.ChooseBid(Bidding(low, true), 2), 0);  // a nil
    EXPECT_GE(expert.ChooseBid(Bidding(strong, true), 2), 8);
    // Beside a partner's nil, a 0 is not open to it.
    TableState beside = Bidding(low, true);
    beside.Players[4].Nil = NilBid::Blind;
    EXPECT_GE(expert.ChooseBid(beside, 2), 1);
}

TEST(ExpertHouseRules, TheBlindNilDecision) {
    ExpertPlayer expert(Trained(), 11, ExpertStrength{24, 60});
    Game game{Random(1)};
    game.State = Bidding("2S 3S 2H 3H 4H 5H 2C 3C 4C 5C 2D 3D 4D", true);
    // Not allowed: not asked of it, and false if it were.
    EXPECT_FALSE(expert.ChooseBlindNil(game, 2));
    game.State.TeamScores[1].Total = 480;
    game.State.TeamScores[2].Total = 100;
    const bool first = expert.ChooseBlindNil(game, 2);
    // Taken before the cards are seen: other cards give the same answer.
    Game other = game;
    other.State = Bidding("AS KS QS JS TS AH KH QH AC KC QC AD KD", true);
    other.State.TeamScores = game.State.TeamScores;
    EXPECT_EQ(expert.ChooseBlindNil(other, 2), first);
    game.State.Players[4].Nil = NilBid::Blind;
    EXPECT_FALSE(expert.ChooseBlindNil(game, 2));
}

}  // namespace
}  // namespace trickmere::tests
