// SPDX-License-Identifier: GPL-3.0-or-later
// The double-dummy analysis of replayed deals: what it prints adds up, whatever the threads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "sim/analyze.h"

namespace trickmere::sim {
namespace {

// Taken from the path the compiler was given for this source, so the data folder must still be
// there when the tests run.
const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path() / "data";

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The name deals.txt is only a label, no such file is opened; the tests look for it in the summary
// and in the error text.
Outcome Analyze(const std::string& text, int jobs) {
    std::istringstream in(text);
    std::ostringstream out, err;
    const int status = AnalyzeStream(in, "deals.txt", out, err, jobs);
    return {status, out.str(), err.str()};
}

// A file that cannot be opened reads as empty text and raises nothing here.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file of the replay tests, one after the other: several deals, both club rules, a
// table carried from deal to deal.
std::string AllDeals() {
    return ReadFile(kData / "first-trick-clubs.txt") + ReadFile(kData / "carry-over.txt") +
           ReadFile(kData / "spade-heavy.txt");
}

TEST(Analyze, CostsAddUpToParLessTaken) {
    const Outcome o = Analyze(AllDeals(), 1);
    ASSERT_EQ(o.status, 0) << o.err;
    std::istringstream lines(o.out);
    std::string word;
    int cards = 0, deals = 0;
    // Seats count from 1 to 4 and sides from 1 to 2, so slot 0 stays unused.
    int seatCost[5] = {}, sideCost[3] = {};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        in >> word;
        if (word == "card") {
            int trick = 0, seat = 0, cost = 0;
            std::string code;
            in >> trick >> seat >> code >> cost;
            EXPECT_GE(cost, 0) << line;
            seatCost[seat] += cost;
            // Seats 1 and 3 are side 1, seats 2 and 4 side 2: seat 4 gives 3 % 2 + 1 = 2.
            sideCost[(seat - 1) % 2 + 1] += cost;
            ++cards;
        } else if (word == "deal") {
            int number = 0, par1 = 0, par2 = 0, took1 = 0, took2 = 0, given[5] = {}, sides[3] = {};
            // These take the words between the numbers, which are stepped over unchecked.
            std::string p, t, g, s;
            in >> number >> p >> par1 >> par2 >> t >> took1 >> took2 >> g >> given[1] >> given[2] >> given[3] >>
                given[4] >> s >> sides[1] >> sides[2];
            // A deal line closes the card lines read since the deal before it.
            EXPECT_EQ(cards, 52) << line;
            EXPECT_EQ(par1 + par2, 13);
            // With both sums at 13, checking team 1 covers team 2: par 7 with 5 taken means side 1
            // gave away 2 more than side 2.
            EXPECT_EQ(took1 + took2, 13);
            // What team 1 gave away less what team 2 gave away is its par less its tricks.
            EXPECT_EQ(sides[1] - sides[2], par1 - took1) << line;
            for (int seat = 1; seat <= 4; ++seat)
                EXPECT_EQ(given[seat], seatCost[seat]) << line;
            EXPECT_EQ(sides[1], sideCost[1]);
            EXPECT_EQ(sides[2], sideCost[2]);
            cards = 0;
            std::fill(std::begin(seatCost), std::end(seatCost), 0);
            std::fill(std::begin(sideCost), std::end(sideCost), 0);
            ++deals;
        } else {
            EXPECT_EQ(word, "summary");
            EXPECT_NE(line.find("deals.txt deals " + std::to_string(deals) + " seats "), std::string::npos) << line;
        }
    }
    // Without this, empty output would pass, as the loop would have checked nothing.
    EXPECT_GE(deals, 3);
}

TEST(Analyze, SameWhateverTheThreads) {
    // The whole text is compared, so the order of the lines must not depend on the threads either.
    EXPECT_EQ(Analyze(AllDeals(), 1).out, Analyze(AllDeals(), 3).out);
}

TEST(Analyze, FaultReportedAsReplayReportsIt) {
    const Outcome o = Analyze("suits S H C D\nleader 9\n", 2);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.rfind("deals.txt:2: ", 0), 0u) << o.err;
}

}  // namespace
}  // namespace trickmere::sim
