// SPDX-License-Identifier: GPL-3.0-or-later
// What the Expert sees as it bids: the bids made before its own (and every blind nil, said
// before any bid), never a bid made after it, whichever seat the bidding starts at.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/game.h"
#include "expert/expert_player.h"
#include "expert/seat_sight.h"
#include "support/trained_table.h"
#include "learning/win_rate_table.h"

namespace trickmere::tests {
namespace {

// A hand bid to the end: seat s bid s + 2, and blindSeat (when a seat) Blind Nil.
TableState AllBid(bool fromLeader, int leader, int blindSeat = 0) {
    TableState state{Random(5)};
    state.Suits = {{Suit::Spades, Suit::Clubs, Suit::Hearts, Suit::Diamonds}};
    state.Options = GameOptions::DialogDefaults();
    state.Options.BidFromLeader = fromLeader;
    state.Options.Nil = state.Options.BlindNil = true;
    for (int id = 0; id < kDeckSize; ++id)
        state.Players[id % kSeats + 1].Dealt |= SetOf(Card::FromId(id));
    for (int s = 1; s <= kSeats; ++s) {
        Player& p = state.Players[s];
        p.Hand = p.Dealt;
        p.Bid = std::uint8_t(s + 2);
        if (s == blindSeat) {
            p.Bid = 0;
            p.Nil = NilBid::Blind;
        }
    }
    state.Leader = state.FirstLeader = std::uint8_t(leader);
    state.TrickNumber = 1;
    return state;
}

TEST(SeatSight, ABidderSeesTheBidsBeforeItsOwnAndNoneAfter) {
    struct Case {
        bool fromLeader;
        int leader, seat, blindSeat;
        std::vector<int> known;  // the other seats whose bids it sees
    } cases[] = {
        {false, 3, 1, 0, {}},
        {false, 3, 3, 0, {1, 2}},
        {false, 2, 4, 0, {1, 2, 3}},
        {true, 1, 3, 0, {1, 2}},
        {true, 3, 3, 0, {}},
        {true, 3, 1, 0, {3, 4}},
        {true, 2, 1, 0, {2, 3, 4}},
        {true, 4, 2, 0, {1, 4}},
        // A blind nil is said before every bid, whoever bids first.
        {true, 2, 3, 1, {1, 2}},
        {false, 1, 1, 4, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from leader " << c.fromLeader << ", leader " << c.leader << ", seat "
                                        << c.seat << ", blind " << c.blindSeat);
        const TableState state = AllBid(c.fromLeader, c.leader, c.blindSeat);
        TableState seen = AsSeenBy(state, c.seat);
        ForgetLaterBids(seen, c.seat);
        std::vector<int> known;
        for (int s = 1; s <= kSeats; ++s) {
            if (s == c.seat)
                continue;
            const Player& was = state.Players[s];
            const Player& saw = seen.Players[s];
            const bool kept = saw.Bid == was.Bid && saw.Nil == was.Nil;
            EXPECT_EQ(BidKnownTo(state, s, c.seat), kept) << "seat " << s;
            if (kept) {
                known.push_back(s);
            } else {
                EXPECT_EQ(saw.Bid, 0) << "seat " << s;
                EXPECT_EQ(saw.Nil, NilBid::None) << "seat " << s;
            }
        }
        EXPECT_EQ(known, c.known);
        EXPECT_EQ(seen.Players[c.seat].Bid, state.Players[c.seat].Bid) << "its own bid stays";
    }
}

// Asked in the middle of the bidding or after it (a hint), the Expert bids the same: the bids
// after its turn are not there to read.
TEST(SeatSight, TheExpertsBidIgnoresTheBidsMadeAfterIt) {
    static const WinRateTable table = TrainedTable(9);
    // Each seat's partner bids after it.
    for (const auto& [leader, seat] : {std::pair{2, 3}, std::pair{3, 4}}) {
        SCOPED_TRACE(testing::Message() << "leader " << leader << ", seat " << seat);
        TableState asked = AllBid(true, leader);
        for (int s = 1; s <= kSeats; ++s)
            if (s == seat || !BidKnownTo(asked, s, seat)) {
                asked.Players[s].Bid = 0;
                asked.Players[s].Nil = NilBid::None;
            }
        TableState after = asked;
        for (int s = 1; s <= kSeats; ++s)
            if (s != seat && !BidKnownTo(after, s, seat))
                after.Players[s].Bid = 13;
        ExpertPlayer first(table, 3, ExpertStrength{12, 20});
        ExpertPlayer again(table, 3, ExpertStrength{12, 20});
        EXPECT_EQ(first.ChooseBid(asked, seat), again.ChooseBid(after, seat));
    }
}

}  // namespace
}  // namespace trickmere::tests
