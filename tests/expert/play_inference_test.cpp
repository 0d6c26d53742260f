// SPDX-License-Identifier: GPL-3.0-or-later
// What the cards played say about the hands: a deal in which a seat ducked with the card that
// would have won is less likely than one in which it could only follow low, the seat's own
// cards say nothing, and the deals drawn for a card follow the likelihood.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_observer.h"
#include "core/step.h"
#include "core/tables.h"
#include "core/trick.h"
#include "expert/contract_bid.h"
#include "expert/deal_sampler.h"
#include "expert/play_inference.h"
#include "expert/seat_sight.h"
#include "learning/table_learner.h"
#include "learning/win_rate_table.h"
#include "play/nil_play.h"
#include "support/first_hand.h"
#include "support/trained_table.h"

namespace trickmere::tests {
namespace {

const WinRateTable& Trained() {
    static const WinRateTable table = TrainedTable(5);
    return table;
}

Card CardNamed(const std::string& code) {
    const char ranks[] = "AKQJT98765432";
    int rank = 0;
    while (ranks[rank] != code[0])
        ++rank;
    return Card(SuitOfLetter(code[1]), rank + 1);
}

CardSet Cards(const std::string& codes) {
    std::istringstream in(codes);
    CardSet set = 0;
    for (std::string code; in >> code;)
        set |= SetOf(CardNamed(code));
    return set;
}

// Seat 1 leads the five of hearts; seat 2 follows low, seat 1's partner wins with the queen
// and seat 4, holding the ace and king, ducks with the four. Seat 3 is to lead the next trick.
TableState DuckedWithTheKingOut() {
    TableState state{Random(7)};
    state.Suits[1] = Suit::Spades;
    state.Suits[2] = Suit::Clubs;
    state.Suits[3] = Suit::Hearts;
    state.Suits[4] = Suit::Diamonds;
    const char* hands[] = {"AS KS QS JS 5H 9C 8C 7C 6C 9D 8D 7D 6D", "TS 9S 3H 2H 8H AC KC QC JC TC AD KD QD",
                           "8S 7S QH JH TH 5C 4C 3C 2C JD TD 5D 4D", "6S 5S 4S 3S 2S KH AH 9H 7H 6H 4H 3D 2D"};
    for (int s = 1; s <= kSeats; ++s) {
        state.Players[s].Dealt = state.Players[s].Hand = Cards(hands[s - 1]);
        state.Players[s].Bid = 3;
    }
    state.TrickNumber = 1;
    state.Leader = state.FirstLeader = state.TurnSeat = 1;
    StartTrick(state);
    const char* trick[] = {"5H", "3H", "QH", "4H"};
    for (int s = 1; s <= kSeats; ++s)
        PlayCard(state, s, CardNamed(trick[s - 1]));
    FinishTrick(state);
    StartTrick(state);
    return state;
}

// The table seen by seat 1 with the other seats' unplayed cards as given.
TableState Sample(const TableState& real, const char* two, const char* three, const char* four) {
    TableState sample = AsSeenBy(real, 1);
    const char* hands[] = {two, three, four};
    for (int s = 2; s <= kSeats; ++s) {
        sample.Players[s].Hand = Cards(hands[s - 2]);
        sample.Players[s].Dealt |= sample.Players[s].Hand;
    }
    return sample;
}

TEST(PlayInference, ADuckWithTheWinnerOutCostsTheDealItsLikelihood) {
    const TableState real = DuckedWithTheKingOut();
    ASSERT_TRUE(PlayOrderKnown(AsSeenBy(real, 1)));
    const char* two = "TS 9S 2H 8H AC KC QC JC TC AD KD QD";
    struct Case {
        const char* what;
        const char* three;
        const char* four;
        bool explained;
    };
    const Case cases[] = {
        {"seat 4 ducked holding the king and ace", "8S 7S JH TH 5C 4C 3C 2C JD TD 5D 4D",
         "6S 5S 4S 3S 2S KH AH 9H 7H 6H 3D 2D", false},
        {"seat 4 ducked holding the ace alone", "8S 7S JH TH KH 4C 3C 2C JD TD 5D 4D",
         "6S 5S 4S 3S 2S AH 5C 9H 7H 6H 3D 2D", false},
        // Its other hearts all below the queen: following with the lowest is what it had; and
        // seat 3's queen, from a run down from the ace, takes the trick as any of the run would.
        {"seat 4 could only follow low", "8S 7S JH TH KH AH 3C 2C JD TD 5D 4D",
         "6S 5S 4S 3S 2S 4C 5C 9H 7H 6H 3D 2D", true},
    };
    double explained = 0;
    for (const Case& c : cases) {
        if (c.explained)
            explained = PlayLikelihood(Sample(real, two, c.three, c.four), 1);
    }
    ASSERT_GT(explained, 0);
    for (const Case& c : cases) {
        const double likelihood = PlayLikelihood(Sample(real, two, c.three, c.four), 1);
        if (c.explained)
            EXPECT_DOUBLE_EQ(likelihood, explained) << c.what;
        else
            EXPECT_DOUBLE_EQ(likelihood, explained * kTrickLeftLast) << c.what;
    }
}

// The seat's own cards and a play whose order was not kept say nothing.
TEST(PlayInference, NothingIsReadFromTheSeatsOwnCardsOrAnUnknownOrder) {
    const TableState real = DuckedWithTheKingOut();
    const char* two = "TS 9S 2H 8H AC KC QC JC TC AD KD QD";
    const char* three = "8S 7S JH TH 5C 4C 3C 2C JD TD 5D 4D";
    const char* four = "6S 5S 4S 3S 2S KH AH 9H 7H 6H 3D 2D";
    // Seen by seat 4, whose own duck is not weighed: the same deal is as likely as one with the
    // ducking seat's winners elsewhere.
    TableState bySeat4 = AsSeenBy(real, 4);
    for (int s = 1; s <= 3; ++s) {
        bySeat4.Players[s].Hand = real.Players[s].Hand;
        bySeat4.Players[s].Dealt = real.Players[s].Dealt;
    }
    TableState moved = bySeat4;
    moved.Players[1].Hand ^= Cards("9C 6C");
    moved.Players[1].Dealt ^= Cards("9C 6C");
    moved.Players[3].Hand ^= Cards("9C 6C 5C 4C");
    moved.Players[3].Dealt ^= Cards("9C 6C 5C 4C");
    moved.Players[1].Hand |= Cards("5C 4C");
    moved.Players[1].Dealt |= Cards("5C 4C");
    EXPECT_DOUBLE_EQ(PlayLikelihood(bySeat4, 4), PlayLikelihood(moved, 4));

    struct Order {
        const char* what;
        std::array<const char*, 4> cards;
    };
    const Order orders[] = {
        {"not kept", {nullptr, nullptr, nullptr, nullptr}},
        {"two cards of the trick the other way round", {"5H", "QH", "3H", "4H"}},
        {"a card twice", {"5H", "3H", "QH", "QH"}},
    };
    for (const Order& o : orders) {
        TableState sample = Sample(real, two, three, four);
        for (int k = 0; k < kSeats; ++k)
            sample.PlayOrder[std::size_t(k)] = o.cards[std::size_t(k)] ? CardNamed(o.cards[std::size_t(k)]) : Card();
        EXPECT_FALSE(PlayOrderKnown(sample)) << o.what;
        EXPECT_DOUBLE_EQ(PlayLikelihood(sample, 1), 1.0) << o.what;
    }
}

// The deals drawn for seat 1's card follow the likelihood: fewer of them give the ducking seat
// the king, and every one still fits what seat 1 has seen.
TEST(PlayInference, TheDealsDrawnForACardRarelyGiveTheDuckerTheKing) {
    const TableState real = DuckedWithTheKingOut();
    const TableState seen = AsSeenBy(real, 1);
    const DealSampler sampler(SightOf(seen, 1));
    auto kingAtSeat4 = [&](FitPlay fit) {
        Random rng(11);
        const auto deals = DealsFittingTheBids(seen, 1, sampler, Trained(), rng, 600, BidsSeen::All, fit);
        int count = 0;
        for (const TableState& deal : deals) {
            EXPECT_EQ(deal.Players[1].Hand, seen.Players[1].Hand);
            EXPECT_EQ(deal.Players[4].Dealt & Cards("4H"), Cards("4H"));
            count += Contains(deal.Players[4].Hand, CardNamed("KH"));
        }
        return double(count) / double(deals.size());
    };
    const double without = kingAtSeat4(FitPlay::No);
    const double with = kingAtSeat4(FitPlay::Yes);
    EXPECT_GT(without, 0.2);
    EXPECT_LT(with, 0.6 * without);
}

// The rule lists at every seat, with a look at the table at one seat's turn in one trick.
class Watching final : public SeatPlayer {
  public:
    Watching(int trick, std::function<void(const TableState&, int seat)> look)
        : trick_(trick), look_(std::move(look)) {}

    Choice ChooseCard(const Game& game, int seat, int position) override {
        if (game.State.TrickNumber == trick_ && position == 1)
            look_(game.State, seat);
        return ChooseCardWithNils(game.State, seat, position);
    }
    int ChooseBid(const Game&, int, int ratedBid) override { return ratedBid; }

  private:
    int trick_;
    std::function<void(const TableState&, int)> look_;
};

// On the real deal of a hand the rule lists played at every seat, every card is explained:
// the hand played again from its first card meets each seat at each turn as it was.
TEST(PlayInference, TheRuleListsExplainEveryCardOfTheirOwnHand) {
    int looked = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Watching player(2 + int(seed % 11), [&](const TableState& state, int seat) {
            ++looked;
            ASSERT_TRUE(PlayOrderKnown(state)) << "seed " << seed;
            EXPECT_DOUBLE_EQ(PlayLikelihood(state, seat), 1.0) << "seed " << seed;
        });
        PlayFirstHand(seed, Trained(), player);
    }
    EXPECT_EQ(looked, 12);
}

}  // namespace
}  // namespace trickmere::tests
