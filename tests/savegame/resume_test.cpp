// SPDX-License-Identifier: GPL-3.0-or-later
// A game kept at any wait, written out, read back and played on ends exactly as the game that
// was never stopped: the same scores and score card, the same learned table, the same random
// state, the same records of the hands and the same statistics. Run over whole games, so that
// every kind of wait in every trick position is met.

#include <gtest/gtest.h>

#include <map>

#include "kept_game.h"
#include "savegame/save_format.h"

namespace trickmere::tests {
namespace {

struct OptionCase {
    const char* Name;
    std::uint64_t Seed;
    void (*Set)(RuleOptions&);
};

const OptionCase kOptionCases[] = {
    {"plain", 11, [](RuleOptions&) {}},
    {"lowest club first", 12, [](RuleOptions& o) { o.LowestClubFirst = true; }},
    {"first hand bids itself", 13, [](RuleOptions& o) { o.FirstHandBidsItself = true; }},
    {"ten for two, no sandbags", 14,
     [](RuleOptions& o) {
         o.TenForTwo = true;
         o.PlayWithSandbags = false;
     }},
    // The user bids after the seats before it: its bid wait holds their bids.
    {"bidding starts at the leader", 15, [](RuleOptions& o) { o.BidFromLeader = true; }},
    {"bidding starts at the leader, with nil", 16,
     [](RuleOptions& o) {
         o.BidFromLeader = true;
         o.Nil = true;
     }},
};

// The point after a write and a read, as a new run of the program would find it.
SavePoint ThroughFile(const SavePoint& point) {
    const DecodedGame decoded = DecodeSavedGame(EncodeSavedGame(SavedGame(point)));
    EXPECT_TRUE(decoded.Game) << int(decoded.Problem);
    return decoded.Game ? decoded.Game->Now : point;
}

TEST(ResumedGame, EveryWaitOfWholeGamesPlaysOnToTheSameEnd) {
    for (const OptionCase& c : kOptionCases) {
        SCOPED_TRACE(c.Name);
        RuleOptions options = KeptGame::DefaultOptions();
        c.Set(options);
        KeptGame never(c.Seed, options);
        never.Play();
        ASSERT_FALSE(never.Points.empty());
        ASSERT_GE(never.Records.size(), 2u);

        std::map<Wait, int> kinds;
        for (std::size_t i = 0; i < never.Points.size(); ++i) {
            const KeptPoint& kept = never.Points[i];
            SCOPED_TRACE(std::string(WaitName(kept.Kind)) + " wait " + std::to_string(i));
            ++kinds[kept.Kind];
            const SavePoint point = ThroughFile(kept.Point);
            ASSERT_EQ(point, kept.Point);

            // A new run finds the statistics as saved after the last hand scored.
            KeptGame resumed(999, options, kept.Stats);
            resumed.Resume(point);
            ASSERT_EQ(resumed.game, never.game);
            ASSERT_EQ(resumed.table, never.table);
            // The hand waited in is recorded whole, and every hand after it.
            const std::vector<std::string>& records = never.Records;
            ASSERT_EQ(resumed.Records,
                      std::vector<std::string>(records.begin() + kept.HandsKept, records.end()));
            ASSERT_EQ(resumed.statistics.Stats(), never.statistics.Stats());
            // It waits again at every later moment the first game waited at, with the same game.
            ASSERT_EQ(resumed.Points.size(), never.Points.size() - i);
            ASSERT_EQ(resumed.Points.front().Kind, kept.Kind);
            ASSERT_EQ(resumed.Points.front().Point, kept.Point);
        }
        // A few hands, each bid (but a first hand that bids itself), with cards and pauses.
        EXPECT_GE(kinds[Wait::Bid], 2);
        EXPECT_GE(kinds[Wait::Card], 26);
        EXPECT_GE(kinds[Wait::Pause], 26);
        EXPECT_EQ(kinds[Wait::Pause] % 13, 0);
    }
}

// A trick in progress goes on with the seat due, whichever seat the user is after.
TEST(ResumedGame, ACardWaitResumesWithTheTrickAsItStood) {
    KeptGame never(21);
    never.Play();
    std::map<int, int> byCardsOnTable;
    for (const KeptPoint& kept : never.Points) {
        if (kept.Kind != Wait::Card)
            continue;
        const TableState& s = kept.Point.GameAt.State;
        int onTable = 0;
        for (const Card card : s.Trick)
            onTable += !card.IsBlank() && !Contains(s.Gone, card);
        ++byCardsOnTable[onTable];
    }
    // Seat 1 led, played second, third and fourth.
    for (int n = 0; n <= 3; ++n)
        EXPECT_GT(byCardsOnTable[n], 0) << n << " cards on the table";
}

}  // namespace
}  // namespace trickmere::tests
