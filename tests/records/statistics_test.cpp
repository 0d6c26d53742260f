// SPDX-License-Identifier: GPL-3.0-or-later
// The user's statistics: what a hand and a game count, their file, damaged files set aside,
// and the keeper following played games (training never counts).

#include <gtest/gtest.h>

#include <limits>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <string>
#include <vector>

#include "core/observer_list.h"
#include "played_game.h"
#include "records/statistics_file.h"
#include "records/statistics_keeper.h"
#include "storage/scratch_folder.h"

namespace trickmere::tests {
namespace {

// Exercises the counting of hands and games, the text the counts are stored as, the file that
// holds this text, and the observer that fills it all from played games. The same sample
// statistics, and damaged texts cut from their encoding, go first straight to the decoder and then
// through a real file in a scratch folder. File tests reopen the path with a new object, so they
// compare what is on disk and not what an earlier object remembers. The last test runs whole games
// through the observer list and checks the keeper against a second observer's own tally.
TEST(Statistics, WhatAHandCounts) {
    struct Case {
        const char* what;
        // The values stand in the order Bid, TeamBid, TeamTricks, UserBid, SuggestedBid. In the
        // second row 8 tricks on a bid of 5 leave 3 sandbags, and the user's 3 against a suggested
        // 2 is not as suggested.
        HandOutcome hand;
        int made, set, asSuggested, sandbags;
    } cases[] = {
        {"made exactly, as suggested", {true, 7, 7, 4, 4}, 1, 0, 1, 0},
        {"made with sandbags", {true, 5, 8, 3, 2}, 1, 0, 0, 3},
        {"set", {true, 9, 6, 5, 5}, 0, 1, 1, 0},
        {"a bid of 0 and no trick", {true, 0, 0, 0, 0}, 1, 0, 1, 0},
        {"played without bidding", {false, 0, 9, 0, 0}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Statistics stats;
        stats.CountHand(c.hand);
        // The hand itself counts even without bidding. The last row's zeros would otherwise pass
        // for a made bid of 0, as suggested, with 9 sandbags, so the Bid flag has to be looked at
        // first.
        EXPECT_EQ(stats.Hands, 1);
        EXPECT_EQ(stats.BidsMade, c.made);
        EXPECT_EQ(stats.BidsSet, c.set);
        EXPECT_EQ(stats.BidsAsSuggested, c.asSuggested);
        EXPECT_EQ(stats.Sandbags, c.sandbags);
    }
}

// Under the house rules: the user's nils and blind nils, and a nil bidder's tricks, which never
// count toward the team's bid (they are overtricks).
TEST(Statistics, WhatAHandCountsUnderTheHouseRules) {
    struct Case {
        const char* what;
        NilBid nil;
        bool nilMade;
        // teamTricks includes nilTricks. In the second row 5 - 2 leaves 3 tricks toward a bid of
        // 5, so the team is set; in the fourth 6 - 1 leaves 5, which makes the bid of 3, and the
        // sandbags are 6 - 3 = 3, the nil bidder's trick among them.
        int teamBid, teamTricks, nilTricks, penalties;
        int nils, nilsMade, blind, blindMade, made, sandbags;
    } cases[] = {
        {"a nil made, the partner's 4 made", NilBid::Nil, true, 4, 5, 0, 0, 1, 1, 0, 0, 1, 1},
        {"a nil broken, the partner set by its tricks", NilBid::Nil, false, 5, 5, 2, 0, 1, 0, 0, 0, 0, 0},
        {"a blind nil made", NilBid::Blind, true, 3, 3, 0, 1, 0, 0, 1, 1, 1, 0},
        {"a blind nil broken", NilBid::Blind, false, 3, 6, 1, 0, 0, 0, 1, 0, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Statistics stats;
        HandOutcome hand{true, c.teamBid, c.teamTricks, 0, 0};
        hand.UserNil = c.nil;
        hand.UserNilMade = c.nilMade;
        hand.NilTricks = c.nilTricks;
        hand.BagPenalties = c.penalties;
        stats.CountHand(hand);
        // A blind nil goes to its own pair of counts and leaves the plain nil counts at 0, so
        // neither pair includes the other.
        EXPECT_EQ(stats.NilsBid, c.nils);
        EXPECT_EQ(stats.NilsMade, c.nilsMade);
        EXPECT_EQ(stats.BlindNilsBid, c.blind);
        EXPECT_EQ(stats.BlindNilsMade, c.blindMade);
        EXPECT_EQ(stats.BidsMade, c.made);
        EXPECT_EQ(stats.Sandbags, c.sandbags);
        EXPECT_EQ(stats.BagPenalties, c.penalties);
    }
}

TEST(Statistics, GamesKeepTheExtremesAndTheLastHundred) {
    Statistics stats;
    // Finished carries the game's number, which lets the checks below tell which games were kept.
    // The result is passed in and not worked out from the totals: game 40 counts as won at -200.
    // The 43 multiples of 3 up to 130 are the lost ones.
    for (int g = 1; g <= 130; ++g)
        stats.CountGame({g, g == 40 ? -200 : 250 + g, 100, 5}, g % 3 != 0);
    EXPECT_EQ(stats.GamesPlayed(), 130);
    EXPECT_EQ(stats.GamesLost, 43);
    EXPECT_EQ(stats.HighestTotal, 380);
    EXPECT_EQ(stats.LowestTotal, -200);
    // The oldest games go first: 130 - 100 = 30 are dropped, so the list runs from 31 to 130,
    // while the won and lost counts still cover all 130.
    ASSERT_EQ(stats.LastGames.size(), 100u);
    EXPECT_EQ(stats.LastGames.front().Finished, 31);
    EXPECT_EQ(stats.LastGames.back().Finished, 130);
    EXPECT_EQ(Ratio(stats.GamesWon, stats.GamesPlayed()), 87.0 / 130);
    // With nothing to divide by there is no ratio, which is kept distinct from a ratio of 0.
    EXPECT_EQ(Ratio(1, 0), std::nullopt);
}

// One hand made with 2 sandbags, one set, one unbid, then one game won and one lost. DamagedTexts
// looks for the lines these give, such as "hands 3", "won 1" and "lost 1", so other values here
// need other search strings there.
Statistics SomeStatistics() {
    Statistics stats;
    stats.CountHand({true, 7, 9, 4, 4});
    stats.CountHand({true, 6, 2, 3, 2});
    stats.CountHand({false, 0, 6, 0, 0});
    stats.CountGame({1767000000, 260, -30, 3}, true);
    stats.CountGame({1767003600, -40, 250, 3}, false);
    return stats;
}

TEST(StatisticsText, ReadsBackWhatItWrote) {
    const Statistics stats = SomeStatistics();
    EXPECT_EQ(DecodeStatistics(EncodeStatistics(stats)), stats);
    EXPECT_EQ(DecodeStatistics(EncodeStatistics(Statistics{})), Statistics{});
    // The sample leaves the house-rule counts at 0, where a lost line could go unseen, so they are
    // set here. Made must not exceed bid, or the decoder refuses the text.
    Statistics ruled = stats;
    ruled.NilsBid = 1;
    ruled.NilsMade = 1;
    ruled.BlindNilsBid = 1;
    ruled.BagPenalties = 3;
    EXPECT_EQ(DecodeStatistics(EncodeStatistics(ruled)), ruled);
}

// A file written before the house rules reads on, their counts at 0.
TEST(StatisticsText, TheVersionBeforeTheHouseRulesStillReads) {
    const Statistics stats = SomeStatistics();
    std::string text;
    // Takes the text apart line by line and drops the lines of the house rules, matching anywhere
    // in the line. Each line must end in a line feed: without one, end + 1 wraps to 0, nothing is
    // erased and the loop does not end.
    for (std::string line, all = EncodeStatistics(stats); !all.empty();) {
        const std::size_t end = all.find('\n');
        line = all.substr(0, end + 1);
        all.erase(0, end + 1);
        if (line.find("nils-") == std::string::npos && line.find("bag-penalties") == std::string::npos)
            text += line;
    }
    text.replace(0, text.find('\n'), "trickmere-statistics 1");
    EXPECT_EQ(DecodeStatistics(text), stats);
    // Their lines belong to the new version only.
    EXPECT_EQ(DecodeStatistics(text.replace(text.find("end\n"), 4, "nils-bid 1\nend\n")), std::nullopt);
}

// A count at the largest int stays there as more is counted: it is written back as that number,
// never as a negative one, and a file of such counts reads.
TEST(Statistics, CountsStopAtTheLargestInt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    Statistics stats;
    stats.Hands = stats.BidsMade = stats.BidsAsSuggested = stats.Sandbags = kMax;
    // With BidsMade at the limit, this 1 makes the sum behind BidHands() overflow unless it too
    // stops at the limit; GamesLost does the same for GamesPlayed().
    stats.BidsSet = 1;
    stats.GamesWon = kMax;
    stats.GamesLost = 1;
    // The game counted below also ends at 300, so neither extreme moves and no total is negative.
    // The search for " -" can then only find a count that has wrapped.
    stats.HighestTotal = stats.LowestTotal = 300;
    // Pushes each full count of hands at once: the hand is bid, made, as suggested, and 9 - 4 = 5
    // sandbags over.
    stats.CountHand({.Bid = true, .TeamBid = 4, .TeamTricks = 9, .UserBid = 2, .SuggestedBid = 2});
    stats.CountGame({.Finished = 1, .TeamOne = 300, .TeamTwo = 100, .Hands = 5}, true);
    EXPECT_EQ(stats.Hands, kMax);
    EXPECT_EQ(stats.BidsMade, kMax);
    EXPECT_EQ(stats.Sandbags, kMax);
    EXPECT_EQ(stats.BidsAsSuggested, kMax);
    EXPECT_EQ(stats.GamesWon, kMax);
    EXPECT_EQ(stats.GamesPlayed(), kMax);
    EXPECT_EQ(stats.BidHands(), kMax);
    const std::string text = EncodeStatistics(stats);
    EXPECT_NE(text.find("hands 2147483647\n"), std::string::npos);
    EXPECT_EQ(text.find(" -"), std::string::npos);
    EXPECT_EQ(DecodeStatistics(text), stats);
    // A count beyond any int is no count of ours.
    std::string beyond = text;
    beyond.replace(beyond.find("hands 2147483647"), 16, "hands 2147483648");
    EXPECT_EQ(DecodeStatistics(beyond), std::nullopt);
}

// Lines ended by a carriage return and a line feed, as a file edited elsewhere may be.
TEST(StatisticsText, ReadsAFileOfCarriageReturns) {
    std::string text = EncodeStatistics(SomeStatistics());
    // The insertion moves the line feed to at + 1, so the search goes on from at + 2. Starting at
    // at + 1 would find the same line feed again without end.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.insert(at, "\r");
    EXPECT_EQ(DecodeStatistics(text), SomeStatistics());
}

// Every way a file can fail to be a whole statistics file of this version.
std::vector<std::pair<const char*, std::string>> DamagedTexts() {
    const std::string good = EncodeStatistics(SomeStatistics());
    // Changes the first match only, in a fresh copy of the good text. The searched string must be
    // there: replace() throws std::out_of_range when find() returns npos.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Some entries are well formed and fail only on sense: 1 hand cannot hold a made bid and a set
    // one, a third game line exceeds the 2 games played, and a nil made needs a nil bid. Dropping
    // 4 characters removes exactly "end" and its line feed.
    return {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"without its end", good.substr(0, good.size() - 4)},
        {"another version", replaced("trickmere-statistics 2", "trickmere-statistics 3")},
        {"another program's", "[General]\nwon=3\n"},
        {"a count that is no number", replaced("won 1", "won one")},
        {"a negative count", replaced("lost 1", "lost -1")},
        {"a count given twice", replaced("lost 1\n", "lost 1\nlost 1\n")},
        {"an unknown line", replaced("end\n", "colour blue\nend\n")},
        {"something after the end", good + "won 3\n"},
        {"a game of no hands", replaced(" 3\n", " 0\n")},
        {"more games listed than played", replaced("end\n", "game 5 1 2 3\nend\n")},
        {"more bids made than hands", replaced("hands 3", "hands 1")},
        {"more nils made than bid", replaced("nils-made 0", "nils-made 1")},
        {"a house-rule count missing", replaced("bag-penalties 0\n", "")},
        {"zero bytes", std::string(40, '\0')},
    };
}

TEST(StatisticsText, DamagedTextsAreRefused) {
    for (const auto& [what, text] : DamagedTexts()) {
        SCOPED_TRACE(what);
        EXPECT_EQ(DecodeStatistics(text), std::nullopt) << text;
    }
}

class StatisticsFileTest : public testing::Test {
  protected:
    std::filesystem::path Path() const { return folder_ / kStatisticsFileName; }
    // Each call makes a new object on the same path, with all reports going to the one list. The
    // callback holds this, so the object must not outlive the fixture.
    StatisticsFile Open(bool writable = true) {
        return StatisticsFile(Path(), writable, [this](const FileProblem& p) { reports_.push_back(p); });
    }

    ScratchFolder folder_;
    // Gathers the reports of every object opened in a test, so a loop has to clear it before
    // counting again.
    std::vector<FileProblem> reports_;
};

TEST_F(StatisticsFileTest, NoFileIsAFreshStartAndASaveReadsBack) {
    StatisticsFile file = Open();
    EXPECT_EQ(file.Load(), Statistics{});
    EXPECT_TRUE(reports_.empty());
    ASSERT_TRUE(file.Save(SomeStatistics()));
    EXPECT_EQ(Open().Load(), SomeStatistics());
    // Nothing but the file itself is left beside it.
    EXPECT_EQ(folder_.Names(), std::set<std::string>{kStatisticsFileName});
}

TEST_F(StatisticsFileTest, ADamagedFileIsToldOnceSetAsideAndStartedAfresh) {
    for (const auto& [what, text] : DamagedTexts()) {
        SCOPED_TRACE(what);
        // The copy set aside in the round before must go too, or this round's would be kept under
        // a numbered name and the checks for the plain one would fail.
        std::filesystem::remove_all(folder_.Path());
        std::filesystem::create_directory(folder_.Path());
        reports_.clear();
        WriteBytes(Path(), text);
        StatisticsFile file = Open();
        EXPECT_EQ(file.Load(), Statistics{});
        ASSERT_EQ(reports_.size(), 1u);
        EXPECT_EQ(reports_[0].What, FileProblem::Kind::StatisticsSetAside);
        EXPECT_EQ(reports_[0].Path, Path().string());
        EXPECT_EQ(reports_[0].KeptAs, (folder_ / "Statistics.txt.damaged").string());
        EXPECT_EQ(ReadBytes(folder_ / "Statistics.txt.damaged"), text);
        ASSERT_TRUE(file.Save(SomeStatistics()));
        EXPECT_EQ(Open().Load(), SomeStatistics());
        // Still 1 after a save and a second load: the replaced file reads without another report.
        EXPECT_EQ(reports_.size(), 1u);
    }
}

TEST_F(StatisticsFileTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    WriteBytes(Path(), "first");
    Open().Load();
    WriteBytes(Path(), "second");
    Open().Load();
    EXPECT_EQ(ReadBytes(folder_ / "Statistics.txt.damaged"), "first");
    EXPECT_EQ(ReadBytes(folder_ / "Statistics.txt.damaged-2"), "second");
}

TEST_F(StatisticsFileTest, ACopyWithoutTheLockReadsButNeverWrites) {
    Open().Save(SomeStatistics());
    StatisticsFile other = Open(false);
    EXPECT_EQ(other.Load(), SomeStatistics());
    EXPECT_FALSE(other.Save(Statistics{}));
    EXPECT_EQ(Open().Load(), SomeStatistics());
    // Nor does it set a damaged file aside: the copy that holds the lock owns it.
    WriteBytes(Path(), "damaged");
    EXPECT_EQ(Open(false).Load(), Statistics{});
    EXPECT_EQ(ReadBytes(Path()), "damaged");
    // Only the damaged file was reported; the refused save further up told nothing.
    EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(StatisticsFileTest, SomethingThatIsNoFileIsToldAndLeftAlone) {
    for (const Oddity kind : {Oddity::Fifo, Oddity::Folder}) {
        SCOPED_TRACE(OddityName(kind));
        std::filesystem::remove_all(Path());
        reports_.clear();
        MakeOddity(kind, Path());
        StatisticsFile file = Open();
        // Opening a fifo to read normally blocks until something opens it to write, so a Load that
        // simply opened the path would hang here.
        EXPECT_EQ(file.Load(), Statistics{});
        EXPECT_EQ(reports_.size(), 1u);
        EXPECT_FALSE(file.Save(SomeStatistics()));
        // The refused save must not have put a regular file in the oddity's place either.
        EXPECT_FALSE(std::filesystem::is_regular_file(Path()));
    }
}

TEST_F(StatisticsFileTest, AFailingSaveIsToldOnceAndKeepsTheOldFile) {
    Open().Save(SomeStatistics());
    StatisticsFile file = Open();
    file.Load();
    {
        // A disk with room for ten bytes: the write fails, it does not kill the test.
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        // Writing past the size limit raises SIGXFSZ, which ends the process by default; ignored,
        // it leaves the write to fail with an error. It is ignored before the limit drops and
        // restored only after the limit is back.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // Only the soft limit is lowered. The hard one stays, so the process may raise the limit
        // again without privileges.
        small.rlim_cur = 10;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        EXPECT_FALSE(file.Save(Statistics{}));
        EXPECT_FALSE(file.Save(Statistics{}));
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, handler);
    }
    EXPECT_EQ(reports_.size(), 1u);
    EXPECT_EQ(Open().Load(), SomeStatistics());
}

// A keeper following whole games played through the step function.
TEST_F(StatisticsFileTest, TheKeeperCountsInteractiveGamesAndNeverTraining) {
    StatisticsFile file = Open();
    // A fixed clock, so the finishing time kept with each game can be compared exactly.
    StatisticsKeeper keeper(file, [] { return std::int64_t(1767225600); });

    // What the game itself says, hand by hand, to check the keeper against.
    struct Watch final : GameObserver {
        int scored = 0, bidHands = 0, lastOne = 0, lastTwo = 0;
        void HandScored(const Game& game, bool) override {
            ++scored;
            // A first hand that bids itself is a hand without a user's bid: it adds to scored but
            // not here, just as the keeper's BidHands() leaves it out.
            bidHands += game.State.FirstHand && game.State.Options.FirstHandBidsItself ? 0 : 1;
            // Overwritten at each hand, so after a game these hold its final totals.
            lastOne = game.State.TeamScores[1].Total;
            lastTwo = game.State.TeamScores[2].Total;
        }
    } watch;
    ObserverList observers;
    observers.Add(&keeper);
    observers.Add(&watch);

    WinRateTable table;
    for (std::uint64_t seed : {21, 22}) {
        PlayedGame played(table, InteractiveOptions(), seed);
        played.Play(&observers);
    }
    const Statistics& stats = keeper.Stats();
    EXPECT_EQ(stats.GamesPlayed(), 2);
    EXPECT_EQ(stats.Hands, watch.scored);
    EXPECT_EQ(stats.BidHands(), watch.bidHands);
    ASSERT_EQ(stats.LastGames.size(), 2u);
    const GameSummary& last = stats.LastGames.back();
    EXPECT_EQ(last.TeamOne, watch.lastOne);
    EXPECT_EQ(last.TeamTwo, watch.lastTwo);
    EXPECT_EQ(last.Finished, 1767225600);
    EXPECT_EQ(stats.LastGames[0].Hands + stats.LastGames[1].Hands, watch.scored);
    // The user's side is team one, and a level finish would count as won.
    EXPECT_EQ(stats.GamesWon, int(stats.LastGames[0].TeamOne >= stats.LastGames[0].TeamTwo) +
                                  int(last.TeamOne >= last.TeamTwo));
    // Saved after every hand.
    EXPECT_EQ(Open().Load(), stats);

    // A training game of twenty hands changes nothing.
    const Statistics before = stats;
    RuleOptions training = InteractiveOptions();
    training.HumanPlays = false;
    PlayedGame trained(table, training, 23);
    struct StopAfter final : GameObserver {
        int left = 20;
        // True for the first 19 hands and false at the 20th, which ends a training game. The check
        // that left is 0 proves that hands were really played while the counts stood still.
        bool HandCompleted(const Game&) override { return --left > 0; }
    } stop;
    observers.Add(&stop);
    // The keeper is still in the list and is told of this game too, so leaving it uncounted is its
    // own decision.
    trained.Play(&observers);
    EXPECT_EQ(stop.left, 0);
    EXPECT_EQ(keeper.Stats(), before);

    keeper.Reset();
    EXPECT_EQ(keeper.Stats(), Statistics{});
    // Reset reaches the disk at once, without waiting for another hand to be saved.
    EXPECT_EQ(Open().Load(), Statistics{});
}

}  // namespace
}  // namespace trickmere::tests
