// SPDX-License-Identifier: GPL-3.0-or-later
// The match: its arguments, duplicate pairs, and results that do not depend on the threads.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/trained_table.h"
#include "sim/match.h"
#include "sim/replay_player.h"
#include "sim/rule_words.h"

namespace trickmere::sim {
namespace {

const WinRateTable& Trained() {
    static const WinRateTable table = tests::TrainedTable(3);
    return table;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The match's arguments as a command line hands them over.
std::optional<MatchSettings> Parse(const std::vector<const char*>& args, std::string& error) {
    std::vector<char*> argv;
    for (const char* a : args)
        argv.push_back(const_cast<char*>(a));
    return ParseMatchArguments(int(argv.size()), argv.data(), error);
}

// The summary line without its timings, which are the one thing allowed to change.
std::string WithoutTimes(const std::string& line) {
    return line.substr(0, line.find("; mean decision"));
}

TEST(Match, TheResultDoesNotDependOnTheThreads) {
    MatchSettings settings;
    settings.Games = 6;
    settings.Seed = 17;
    settings.Team1 = "expert";
    settings.Team2 = "learner";
    settings.Strength = {6, 10, 9, 2};
    std::vector<std::string> runs[2];
    int wins[2];
    for (int i = 0; i < 2; ++i) {
        settings.Jobs = i == 0 ? 1 : 4;
        std::ostringstream out;
        wins[i] = PlayMatch(settings, Trained(), out);
        runs[i] = Lines(out.str());
    }
    ASSERT_EQ(runs[0].size(), 7u);
    ASSERT_EQ(runs[1].size(), 7u);
    EXPECT_EQ(wins[0], wins[1]);
    for (int l = 0; l < 6; ++l)
        EXPECT_EQ(runs[0][std::size_t(l)], runs[1][std::size_t(l)]);
    EXPECT_EQ(WithoutTimes(runs[0][6]), WithoutTimes(runs[1][6]));
    EXPECT_EQ(runs[0][6].rfind("team1 won " + std::to_string(wins[0]) + " of 6 games (", 0), 0u)
        << runs[0][6];
}

TEST(Match, TwoEqualTeamsSplitEveryPair) {
    // The same level on both sides plays each deal the same way from either seat, so each
    // pair's two games mirror each other.
    MatchSettings settings;
    settings.Games = 8;
    settings.Seed = 4;
    settings.Jobs = 2;
    std::ostringstream out;
    EXPECT_EQ(PlayMatch(settings, Trained(), out), 4);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 9u);
    for (int g = 0; g < 8; g += 2) {
        const GameResult first = PlayMatchGame(settings, Trained(), g);
        const GameResult second = PlayMatchGame(settings, Trained(), g + 1);
        EXPECT_EQ(first.Team1Total, second.Team2Total) << "pair " << g / 2;
        EXPECT_EQ(first.Team2Total, second.Team1Total) << "pair " << g / 2;
        EXPECT_EQ(first.Hands, second.Hands);
        EXPECT_GT(first.Hands, 0);
    }
}

TEST(Match, ArgumentsAreCheckedBeforeAnyGame) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
    };
    const Case cases[] = {
        {{"--games", "10", "--seed", "1", "--team1", "expert", "--team2", "learner"}, true},
        {{"--games", "2", "--seed", "1", "--ending-score", "250", "--jobs", "3", "--table", "t.hst"}, true},
        {{"--games", "9", "--seed", "1"}, false},  // not pairs
        {{"--games", "0", "--seed", "1"}, false},
        {{"--games", "10"}, false},  // no seed
        {{"--games", "10", "--seed", "1", "--team1", "master"}, false},
        {{"--games", "10", "--seed", "1", "--ending-score", "300"}, false},  // not a dialog choice
        {{"--games", "10", "--seed", "1", "--jobs", "0"}, false},
        {{"--games", "10", "--seed", "1", "--jobs"}, false},  // no value
        {{"--games", "10", "--seed", "1", "--rounds", "3"}, false},
        {{"--games", "2", "--seed", "1", "--rules", "sandbags,nil,blind-nil,bag-penalty"}, true},
        {{"--games", "2", "--seed", "1", "--rules", "nil,nils"}, false},
        {{"--games", "2", "--seed", "1", "--rules", "nil,bid-from-leader"}, true},
        {{"--games", "2", "--seed", "1", "--rules", "bid-from-the-leader"}, false},
        {{"--games", "10", "--seed", "1", "--team1", "expert", "--team2", "expert-v1"}, true},
        {{"--games", "10", "--seed", "1", "--expert-deals", "50"}, true},
        {{"--games", "10", "--seed", "1", "--expert-deals", "0"}, false},
        {{"--games", "10", "--seed", "1", "--expert-solve-from", "8"}, true},
        {{"--games", "10", "--seed", "1", "--expert-solve-from", "14"}, false},
        {{"--games", "10", "--seed", "1", "--expert-solved-deals", "80"}, true},
        {{"--games", "10", "--seed", "1", "--expert-solved-deals", "0"}, false},
        {{"--games", "10", "--seed", "1", "--expert-solve-nodes", "0"}, true},
        {{"--games", "10", "--seed", "1", "--expert-solve-nodes", "-1"}, false},
        {{"--games", "2", "--bidding", "--seed", "1"}, true},
        {{"--games", "2", "--seed", "1", "--lowest-club-first", "0"}, true},
        {{"--games", "2", "--seed", "1", "--lowest-club-first", "yes"}, false},
        {{"--games", "2", "--seed", "1", "--deals-out", "d.txt"}, true},
        {{"--games", "2", "--seed", "1", "--deals-out", ""}, false},
        {{"--games", "2", "--seed", "1", "--expert-fit-play", "team2"}, true},
        {{"--games", "2", "--seed", "1", "--expert-fit-play", "off"}, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto settings = Parse(c.args, error);
        EXPECT_EQ(settings.has_value(), c.ok) << c.args.size() << " arguments, " << error;
        EXPECT_EQ(error.empty(), c.ok) << error;
        if (settings) {
            EXPECT_EQ(settings->BidFromLeader, std::string(c.args.back()).find("bid-from-leader") != std::string::npos);
        }
    }
}

// The hands a game writes replay as they were played: every deal plays its given bids and
// cards without a fault, and the last one scores what the game ended on, which holds only when
// every bid, nil and trick of it came back. Under either club rule and with the Expert on
// either side.
TEST(Match, TheDealsWrittenReplayAsPlayed) {
    for (const bool clubs : {false, true}) {
        MatchSettings settings;
        settings.Games = 2;
        settings.Seed = 11;
        settings.Team1 = "expert";
        settings.Strength = {6, 10, 9, 2};
        settings.HasRules = settings.Sandbags = settings.Nil = settings.BagPenalty = true;
        settings.LowestClubFirst = clubs;
        settings.DealsOut = "unused";
        for (int game = 0; game < settings.Games; ++game) {
            const GameResult result = PlayMatchGame(settings, Trained(), game);
            ASSERT_GT(result.Hands, 1) << "a game of more than its first hand, unbid";
            std::istringstream in(result.Deals);
            std::ostringstream out, err;
            ASSERT_EQ(ReplayStream(in, "deals", out, err), 0) << err.str();
            const std::vector<std::string> written = Lines(result.Deals);
            EXPECT_EQ(std::count(written.begin(), written.end(), "go"), result.Hands);
            EXPECT_EQ(std::count(written.begin(), written.end(), clubs ? "lowest-club-first 1" : "lowest-club-first 0"),
                      result.Hands);
            // The game's first hand is played without bidding, and says so.
            EXPECT_EQ(std::count(written.begin(), written.end(), "unbid"), 1);
            std::array<int, 3> totals{};
            std::vector<std::array<int, 3>> after;
            for (const std::string& line : Lines(out.str())) {
                int team = 0, hand = 0, total = 0, bags = 0;
                if (std::sscanf(line.c_str(), "score %d %d %d %d", &team, &hand, &total, &bags) == 4) {
                    totals[std::size_t(team)] = total;
                    if (team == 2)
                        after.push_back(totals);
                }
            }
            // Each hand starts from the totals its replay ended the one before on, the first
            // hand's among them.
            std::vector<std::array<int, 3>> before;
            for (const std::string& line : written) {
                int t1 = 0, t2 = 0, b1 = 0, b2 = 0;
                if (std::sscanf(line.c_str(), "totals %d %d %d %d", &t1, &t2, &b1, &b2) == 4)
                    before.push_back({0, t1, t2});
            }
            ASSERT_EQ(before.size(), after.size());
            for (std::size_t h = 1; h < before.size(); ++h)
                EXPECT_EQ(before[h], after[h - 1]) << "game " << game << ", hand " << h + 1;
            // The level of team 1 sits at seats 2 and 4 in the second game of a pair.
            const bool swapped = game % 2 == 1;
            EXPECT_EQ(totals[swapped ? 2u : 1u], result.Team1Total) << "game " << game;
            EXPECT_EQ(totals[swapped ? 1u : 2u], result.Team2Total) << "game " << game;
        }
    }
}

// Which teams' Expert fits its deals to the cards played: as the game's Expert unless told.
TEST(Match, TheExpertFitsThePlayForTheTeamsNamed) {
    struct Case {
        const char* teams;
        std::array<bool, 2> fit;
    };
    const bool game = ExpertStrength{}.CardDealsFitPlay;
    const Case cases[] = {{nullptr, {game, game}},
                          {"none", {false, false}},
                          {"team1", {true, false}},
                          {"team2", {false, true}},
                          {"both", {true, true}}};
    for (const Case& c : cases) {
        std::vector<const char*> args = {"--games", "2", "--seed", "1"};
        if (c.teams)
            args.insert(args.end(), {"--expert-fit-play", c.teams});
        std::string error;
        const auto settings = Parse(args, error);
        ASSERT_TRUE(settings) << error;
        EXPECT_EQ(settings->FitPlay, c.fit) << (c.teams ? c.teams : "not given");
    }
}

// With nil on, the line before the last counts each level's nils; the last is as always. The
// counts follow the levels when the teams swap seats: two learners split them evenly.
TEST(Match, TheHouseRulesCountTheNils) {
    MatchSettings settings;
    settings.Games = 8;
    settings.Seed = 5;
    settings.Jobs = 2;
    settings.HasRules = settings.Sandbags = settings.Nil = settings.BlindNil = settings.BagPenalty = true;
    std::ostringstream out;
    PlayMatch(settings, Trained(), out);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 11u);
    const std::string& nils = lines[9];
    ASSERT_EQ(nils.rfind("nils: team1 made ", 0), 0u) << nils;
    int made1 = -1, bid1 = -1, made2 = -1, bid2 = -1;
    ASSERT_EQ(std::sscanf(nils.c_str(), "nils: team1 made %d of %d, team2 made %d of %d", &made1, &bid1, &made2,
                          &bid2),
              4)
        << nils;
    EXPECT_EQ(nils, "nils: team1 made " + std::to_string(made1) + " of " + std::to_string(bid1) +
                        ", team2 made " + std::to_string(made2) + " of " + std::to_string(bid2));
    EXPECT_EQ(made1, made2);
    EXPECT_EQ(bid1, bid2);
    EXPECT_LE(made1, bid1);
    EXPECT_EQ(lines[10].rfind("team1 won 4 of 8 games (", 0), 0u) << lines[10];

    // The rules off: no such lines, the games as without --rules.
    MatchSettings plain = settings;
    plain.Nil = plain.BlindNil = plain.BagPenalty = false;
    std::ostringstream off;
    PlayMatch(plain, Trained(), off);
    std::ostringstream none;
    MatchSettings defaults = plain;
    defaults.HasRules = false;
    PlayMatch(defaults, Trained(), none);
    EXPECT_EQ(Lines(off.str()).size(), 9u);
    EXPECT_EQ(WithoutTimes(off.str()), WithoutTimes(none.str()));
}

// --bidding adds a line a team after the summary and changes nothing before it; the same
// level on both sides bids the same from either seat.
TEST(Match, TheBiddingLinesFollowTheSummary) {
    MatchSettings settings;
    settings.Games = 4;
    settings.Seed = 6;
    settings.Jobs = 2;
    std::ostringstream plain;
    PlayMatch(settings, Trained(), plain);
    settings.Bidding = true;
    std::ostringstream out;
    PlayMatch(settings, Trained(), out);
    const std::vector<std::string> before = Lines(plain.str()), lines = Lines(out.str());
    ASSERT_EQ(lines.size(), before.size() + 2);
    for (std::size_t l = 0; l + 1 < before.size(); ++l)
        EXPECT_EQ(lines[l], before[l]);
    const std::string& one = lines[lines.size() - 2];
    const std::string& two = lines.back();
    double hands = 0, miss = 0, over = 0, made = 0, bags = 0;
    ASSERT_EQ(std::sscanf(one.c_str(),
                          "bidding team1: %lf hands, mean |bid - tricks| %lf a seat (bid - tricks %lf), contract "
                          "made %lf%%, %lf bags a team-hand",
                          &hands, &miss, &over, &made, &bags),
              5)
        << one;
    EXPECT_GT(hands, 0);
    EXPECT_GE(miss, std::abs(over));
    EXPECT_GT(made, 0);
    EXPECT_LE(made, 100);
    EXPECT_EQ(two, "bidding team2" + one.substr(std::string("bidding team1").size()));
}

// A word that names no rule is told as a replay's rules line tells it, after the option and its
// value as every other wrong value is.
TEST(Match, AnUnknownRuleIsToldAsTheReplayTellsIt) {
    std::string error;
    EXPECT_FALSE(Parse({"--games", "2", "--seed", "1", "--rules", "nil,nils"}, error));
    EXPECT_EQ(error, "--rules nil,nils: 'nils' is not a rule: the rules are " + std::string(kRuleWords));
}

TEST(Match, ExpertDealsSetTheStrength) {
    std::string error;
    const auto settings = Parse({"--games", "2", "--seed", "1", "--expert-deals", "50"}, error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->Strength.CardDeals, 50);
    EXPECT_EQ(settings->Strength.BidDeals, 100);
    EXPECT_EQ(settings->Strength.SolvedDeals, 10);
}

}  // namespace
}  // namespace trickmere::sim
