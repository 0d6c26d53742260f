// SPDX-License-Identifier: GPL-3.0-or-later
// The deal replayer: fixed files with their expected events, and every kind of bad input.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "sim/replay_player.h"
#include "sim/replay_reader.h"

namespace trickmere::sim {
namespace {

const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path() / "data";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome Replay(const std::string& text) {
    std::istringstream in(text);
    std::ostringstream out;
    std::ostringstream err;
    const int status = ReplayStream(in, "deals.txt", out, err);
    return {status, out.str(), err.str()};
}

// A valid deal, one directive a line, with the lines a case may change marked by their word.
const char* const kDeal =
    "suits S H C D\n"
    "leader 2\n"
    "lowest-club-first 1\n"
    "hand 1 AS 7S 3S AH 9H 4H AC KD QD 8D 5D 3D 2D\n"
    "hand 2 KS 9S 2S QC 9C 6C 4C KH 7H 2H AD 7D 4D\n"
    "hand 3 QS JS 8S 5S 4S JD 9D QH JH 6H 3H KC 2C\n"
    "hand 4 TS 6S TD 6D JC TC 8C 7C 5C 3C TH 8H 5H\n"
    "go\n";

// kDeal with the line that starts with `start` replaced (or dropped when replacement is "").
std::string DealWith(const std::string& start, const std::string& replacement) {
    std::istringstream in(kDeal);
    std::string line, text;
    while (std::getline(in, line)) {
        if (line.rfind(start, 0) == 0) {
            if (!replacement.empty())
                text += replacement + "\n";
        } else {
            text += line + "\n";
        }
    }
    return text;
}

int Count(const std::string& text, const std::string& word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

TEST(Replay, FixedFilesGiveTheirExpectedEvents) {
    for (const char* name : {"first-trick-clubs", "spade-heavy", "carry-over"}) {
        SCOPED_TRACE(name);
        const Outcome run = Replay(ReadFile(kData / (std::string(name) + ".txt")));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, ReadFile(kData / (std::string(name) + ".out")));
    }
}

TEST(Replay, EventsOfOneDealInOrder) {
    const Outcome run = Replay(kDeal);
    ASSERT_EQ(run.status, 0);
    std::istringstream out(run.out);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(out, line))
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 4 + 4 + 4 + 52 + 13 + 1 + 1u);
    EXPECT_EQ(lines[0], "heavy 1 0");
    EXPECT_EQ(lines[7], "bid 4 0");
    // The forced flag comes right before its card.
    EXPECT_EQ(lines[8], "forced 1 2");
    EXPECT_EQ(lines[9], "play 1 2 4C");
    EXPECT_EQ(lines[16], "won 1 2");
    EXPECT_EQ(lines.back(), "end");
    EXPECT_EQ(lines[lines.size() - 2].rfind("rates ", 0), 0u);
}

// A rates line of 52 values, the first one given.
std::string RatesLine(const std::string& first, const std::string& others = "0.5") {
    std::string line = "rates " + first;
    for (int k = 0; k < 51; ++k)
        line += " " + others;
    return line;
}

std::vector<std::string> LastRates(const std::string& out) {
    std::istringstream line(
        out.substr(out.rfind("rates ") + 6, out.find('\n', out.rfind("rates ")) - out.rfind("rates ") - 6));
    std::vector<std::string> values;
    for (std::string v; line >> v;)
        values.push_back(v);
    return values;
}

TEST(Replay, ComputerSeatsAtEitherLevelReplayAlike) {
    const std::string experts = DealWith("go", "computer 1 expert\ncomputer 3 expert\nexpert-seed 8\ngo");
    const Outcome first = Replay(experts);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(Count(first.out, "play "), 52);
    EXPECT_EQ(Replay(experts).out, first.out);
    // The learner is what a seat is without the directive.
    EXPECT_EQ(Replay(DealWith("go", "computer 2 learner\ngo")).out, Replay(kDeal).out);
    // The experts play their own cards: seat 1's plays differ from the learner's somewhere.
    EXPECT_NE(first.out, Replay(kDeal).out);
}

TEST(Replay, RatesAreSinglePrecisionPrintedToNineDigits) {
    // A deal, a different one, and the first again: every card played three times.
    const std::string second = ReadFile(kData / "spade-heavy.txt");
    std::string secondWithoutRates;
    std::istringstream in(second);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("rates", 0) != 0)
            secondWithoutRates += line + "\n";
    const Outcome run = Replay(std::string(kDeal) + secondWithoutRates + kDeal);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> rates = LastRates(run.out);
    ASSERT_EQ(rates.size(), 52u);
    int thirds = 0;
    for (const std::string& r : rates) {
        EXPECT_TRUE(r == "0" || r == "0.333333343" || r == "0.666666687" || r == "1") << r;
        thirds += r == "0.333333343" || r == "0.666666687";
    }
    EXPECT_GT(thirds, 0);
    EXPECT_EQ(rates[0], "1");  // the ace of spades won all three times

    // Thirteen given thirds add up, in single precision, to a bid of 4.
    const Outcome given = Replay(DealWith("go", RatesLine("0.333333333", "0.333333333") + "\ngo"));
    ASSERT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(Count(given.out, "bid 1 4\n"), 1);
}

TEST(Replay, BadInputNamesTheLineAndPrintsNothingOfTheDeal) {
    struct Case {
        const char* what;
        std::string text;
        int line;           // the line the message names, counted within the bad deal
        bool last = false;  // no good deal follows
    } cases[] = {
        {"unknown directive", DealWith("leader", "leader 2\ndealer 3"), 3},
        {"directive given twice", DealWith("leader", "leader 2\nleader 3"), 3},
        {"hand given twice", DealWith("hand 4", "hand 3 QS JS 8S 5S 4S JD 9D QH JH 6H 3H KC 2C"), 7},
        {"missing directive", DealWith("lowest-club-first", ""), 7},
        {"missing hand", DealWith("hand 2", ""), 7},
        {"wrong count", DealWith("hand 4", "hand 4 TS 6S TD 6D JC TC 8C 7C 5C 3C TH 8H"), 7},
        {"wrong count on go", DealWith("go", "go now"), 8},
        {"wrong count of suits", DealWith("suits", "suits S H C"), 1},
        {"wrong count of rates", DealWith("go", "rates 0.5 0.5\ngo"), 8},
        {"spades not first in the suits", DealWith("suits", "suits H S C D"), 1},
        {"a suit twice", DealWith("suits", "suits S H H D"), 1},
        {"lower-case code", DealWith("hand 4", "hand 4 ts 6S TD 6D JC TC 8C 7C 5C 3C TH 8H 5H"), 7},
        {"bad rank", DealWith("hand 4", "hand 4 1S 6S TD 6D JC TC 8C 7C 5C 3C TH 8H 5H"), 7},
        {"bad suit", DealWith("hand 4", "hand 4 TS 6X TD 6D JC TC 8C 7C 5C 3C TH 8H 5H"), 7},
        {"three-letter code", DealWith("hand 4", "hand 4 TSS 6S TD 6D JC TC 8C 7C 5C 3C TH 8H 5H"), 7},
        {"card twice", DealWith("hand 4", "hand 4 TS 6S TD 6D JC TC 8C 7C 5C 3C TH 8H AH"), 7},
        {"spades not first", DealWith("hand 4", "hand 4 TD TS 6S 6D JC TC 8C 7C 5C 3C TH 8H 5H"), 7},
        {"not from the highest down", DealWith("hand 4", "hand 4 6S TS TD 6D JC TC 8C 7C 5C 3C TH 8H 5H"), 7},
        {"a suit in two blocks", DealWith("hand 4", "hand 4 TS 6S TD JC TC 8C 7C 5C 3C 6D TH 8H 5H"), 7},
        {"seat with no spade", "suits S H C D\nhand 4 AH TH 9H 8H 4H JC TC 8C 7C 5C 3C TD 6D\n", 2},
        {"seat outside 1..4", DealWith("hand 4", "hand 5 TS 6S TD 6D JC TC 8C 7C 5C 3C TH 8H 5H"), 7},
        {"leader outside 1..4", DealWith("leader", "leader 0"), 2},
        {"option other than 0 or 1", DealWith("lowest-club-first", "lowest-club-first yes"), 3},
        {"rate above 1", DealWith("go", RatesLine("1.5") + "\ngo"), 8},
        {"rate not a number", DealWith("go", RatesLine("nan") + "\ngo"), 8},
        {"negative rate", DealWith("go", RatesLine("-0") + "\ngo"), 8},
        {"hexadecimal rate", DealWith("go", RatesLine("0x1p-1") + "\ngo"), 8},
        {"unknown computer level", DealWith("go", "computer 2 master\ngo"), 8},
        {"computer seat outside 1..4", DealWith("go", "computer 0 expert\ngo"), 8},
        {"computer given twice for a seat", DealWith("go", "computer 2 expert\ncomputer 2 learner\ngo"), 9},
        {"expert seed not a number", DealWith("go", "expert-seed -3\ngo"), 8},
        {"expert seed given twice", DealWith("go", "expert-seed 3\nexpert-seed 3\ngo"), 9},
        {"block not ended by go", DealWith("go", ""), 7, true},
        {"a rule that is none", DealWith("go", "rules sandbags nils\ngo"), 8},
        {"rules given twice", DealWith("go", "rules nil\nrules nil\ngo"), 9},
        {"a nil bid without the nil rule", DealWith("go", "rules blind-nil\nbid 3 nil\ngo"), 9},
        {"a blind nil without its rule", DealWith("go", "rules nil\ntotals 0 200 0 0\nbid 1 blind-nil\ngo"), 10},
        {"a blind nil 99 behind, the bid before the totals",
         DealWith("go", "bid 1 blind-nil\nrules nil blind-nil\ntotals 1 100 0 0\ngo"), 8},
        {"a bid of 14", DealWith("go", "bid 2 14\ngo"), 8},
        {"a bid given twice for a seat", DealWith("go", "bid 2 3\nbid 2 4\ngo"), 9},
        {"a bid in a hand played without bidding, the bid first", DealWith("go", "bid 2 3\nunbid\ngo"), 8},
        {"a bid in a hand played without bidding, the bid after", DealWith("go", "unbid\nbid 2 3\ngo"), 9},
        {"unbid given twice", DealWith("go", "unbid\nunbid\ngo"), 9},
        {"unbid with a value", DealWith("go", "unbid 1\ngo"), 8},
        {"ten bags carried", DealWith("go", "totals 0 0 10 0\ngo"), 8},
        {"a total that is no number", DealWith("go", "totals 0 x 0 0\ngo"), 8},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome run = Replay(std::string(kDeal) + c.text + (c.last ? "" : kDeal));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.rfind("deals.txt:" + std::to_string(8 + c.line) + ": ", 0), 0u) << run.err;
        EXPECT_EQ(Count(run.err, "\n"), 1);
        // The good deal before has printed its events; the bad one and the one after nothing.
        EXPECT_EQ(Count(run.out, "heavy 1 "), 1);
        EXPECT_EQ(Count(run.out, "end\n"), 1);
    }
}

// Under the house rules the bids read nil and blind-nil, and each team's score closes the deal;
// a bid given is the bid played, its bidder still asked.
TEST(Replay, TheHouseRulesPrintTheBidsAndScores) {
    const Outcome plain = Replay(kDeal);
    ASSERT_EQ(plain.status, 0) << plain.err;
    // Seat 4 bids blind nil, seat 1 nil: team 2 is 150 behind and carries 9 bags.
    const Outcome ruled = Replay(DealWith(
        "go", "rules sandbags nil blind-nil bag-penalty\ntotals 300 150 2 9\nbid 4 blind-nil\nbid 1 nil\ngo"));
    ASSERT_EQ(ruled.status, 0) << ruled.err;
    EXPECT_NE(ruled.out.find("bid 1 nil\n"), std::string::npos);
    EXPECT_NE(ruled.out.find("bid 4 blind-nil\n"), std::string::npos);
    // The seats' tricks, from the "won" lines, scored by hand.
    std::array<int, 5> tricks{};
    std::istringstream events(ruled.out);
    std::array<int, 5> bids{};
    for (std::string word; events >> word;) {
        if (word == "won") {
            int trick = 0, seat = 0;
            events >> trick >> seat;
            ++tricks[std::size_t(seat)];
        } else if (word == "bid") {
            int seat = 0;
            std::string bid;
            events >> seat >> bid;
            bids[std::size_t(seat)] = bid == "nil" || bid == "blind-nil" ? 0 : std::stoi(bid);
        }
    }
    const int contract = bids[3], taken = tricks[3];
    const int bags1 = std::max(0, taken - contract) + tricks[1];
    const int hand1 = (taken >= contract ? 10 * contract + taken - contract : -10 * contract) +
                      (tricks[1] == 0 ? 100 : -100) + tricks[1] - (2 + bags1 >= 10 ? 100 : 0);
    const std::string score1 = "score 1 " + std::to_string(hand1) + ' ' + std::to_string(300 + hand1) + ' ' +
                               std::to_string((2 + bags1) % 10) + "\nscore 2 ";
    EXPECT_NE(ruled.out.find(score1), std::string::npos) << ruled.out.substr(ruled.out.find("score 1"));
    EXPECT_EQ(Count(ruled.out, "score "), 2);
    // Without the rules nothing of this is printed, and a given bid is the one shown.
    EXPECT_EQ(Count(plain.out, "score "), 0);
    const Outcome given = Replay(DealWith("go", "bid 2 0\ngo"));
    EXPECT_NE(given.out.find("bid 2 0\n"), std::string::npos);
    EXPECT_EQ(Replay(DealWith("go", "totals 0 0 0 0\ngo")).out, plain.out);
}

// Under "rules bid-from-leader" the bids go round from the leader, each bidder seeing the bids
// before its own: led by seat 3, seat 4 (whose hand suits a nil) bids before its partner's
// given nil and bids nil itself; from seat 1 it sees the nil and does not. The rule alone
// changes no learner's bid and no card.
TEST(Replay, TheBiddingFromTheLeaderIsARule) {
    auto ledBy3 = [](const std::string& lines) {
        std::string text = DealWith("go", lines + "go");
        text.replace(text.find("leader 2"), 8, "leader 3");
        return text;
    };
    const Outcome plain = Replay(ledBy3(""));
    const Outcome nil = Replay(ledBy3("rules nil\nbid 2 nil\n"));
    const Outcome nilInTurn = Replay(ledBy3("rules nil bid-from-leader\nbid 2 nil\n"));
    const Outcome inTurn = Replay(ledBy3("rules bid-from-leader\n"));
    for (const Outcome* run : {&plain, &nil, &nilInTurn, &inTurn})
        ASSERT_EQ(run->status, 0) << run->err;
    EXPECT_NE(nil.out.find("bid 2 nil\nbid 3 "), std::string::npos);
    EXPECT_NE(nil.out.find("bid 4 1\n"), std::string::npos) << nil.out;
    EXPECT_NE(nilInTurn.out.find("bid 4 nil\n"), std::string::npos) << nilInTurn.out;
    // Bids and cards as without the rule; the scores close the deal, as under any house rule.
    auto played = [](const std::string& out) { return out.substr(0, out.find("score 1 ")); };
    EXPECT_EQ(played(inTurn.out), plain.out.substr(0, plain.out.find("end\n")));
    EXPECT_EQ(Count(inTurn.out, "score "), 2);
}

// Every decimal number from 0 to 1, however small, rounded once to the table's single precision.
TEST(Replay, RatesMayBeWrittenAsAnyDecimal) {
    const struct {
        const char* text;
        float rate;
    } cases[] = {
        {"0", 0.0f},
        {"1", 1.0f},
        {"1.0", 1.0f},
        {".25", 0.25f},
        {"0.", 0.0f},
        {"2.5e-1", 0.25f},
        {"5E-07", 5e-07f},
        {"0.333333343", 0.333333343f},
        {"10e-1", 1.0f},
        {"1e-40", 1e-40f},   // a subnormal single
        {"1e-45", 1e-45f},   // the smallest one
        {"1e-46", 0.0f},     // nearer 0 than the smallest
        {"1e-400", 0.0f},    // too small even for a double
        {"0e999999", 0.0f},  // zero, whatever its exponent
        {"0.0000000000000000000000000000000000000000000000000000000000000000000000001", 0.0f},
        {"1.00000000000000000000000000000000000000000000000000000000000000000000000", 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Replay(DealWith("go", RatesLine(c.text) + "\ngo")).status, 0);
        std::istringstream in(DealWith("go", RatesLine(c.text) + "\ngo"));
        ReplayReader reader(in);
        ReplayDeal deal;
        ASSERT_EQ(reader.Next(deal), ReplayReader::Result::Deal) << reader.Message();
        EXPECT_EQ(deal.Rates[1], c.rate);
    }
    for (const char* text : {"1e400", "1.0000001", "11e-1", "1e1", "2e-0"}) {
        SCOPED_TRACE(text);
        const Outcome run = Replay(DealWith("go", RatesLine(text) + "\ngo"));
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("is not a decimal number from 0 to 1"), std::string::npos) << run.err;
    }
}

// A file that cannot be read is reported as such, not as a file without deals; a device is not
// even opened for reading. (A pipe is read: the command line's test gives one.)
TEST(Replay, AFileThatCannotBeRead) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "trickmere-replay-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {folder.string(), "it is a folder, not a file or a pipe"},
        {"/dev/zero", "it is a character device, not a file or a pipe"},
        {(folder / "none").string(), "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::ostringstream out, err;
        EXPECT_EQ(ReplayFile(c.path.c_str(), out, err), 2);
        EXPECT_EQ(err.str(), c.path + ": cannot read the file (" + c.reason + ")\n");
        EXPECT_EQ(out.str(), "");
    }
    std::ofstream(folder / "deals.txt") << kDeal;
    std::ostringstream out, err;
    EXPECT_EQ(ReplayFile((folder / "deals.txt").c_str(), out, err), 0) << err.str();
    EXPECT_EQ(out.str(), Replay(kDeal).out);
    std::filesystem::remove_all(folder);
}

TEST(Replay, AFileWithNoDeal) {
    for (const char* text : {"", "# nothing but a comment\n\n   \n"}) {
        const Outcome run = Replay(text);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.rfind("deals.txt:", 0), 0u);
        EXPECT_EQ(run.out, "");
    }
}

TEST(Replay, CommentsBlankLinesAndLineEndingsAreIgnored) {
    std::string text = "# a deal\n\n";
    std::istringstream in(kDeal);
    std::string line;
    while (std::getline(in, line))
        text += "  " + line + "   # note\r\n";
    const Outcome run = Replay(text);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Replay(kDeal).out);
}

// Seat 1's cards in kDeal as its own chooser plays them.
const char* const kChoosersPlays = "2D 3D 9H AH KD QD 4H AC 8D 3S AS 5D 7S";

std::string WithPlays(const std::string& plays) {
    return DealWith("go", plays + "\ngo");
}

TEST(ReplayPlays, TheChoosersOwnCardsPrintWhatTheDealPrintsWithoutThem) {
    const Outcome plain = Replay(kDeal);
    const Outcome given = Replay(WithPlays(std::string("plays 1 ") + kChoosersPlays));
    ASSERT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(given.out, plain.out);
}

TEST(ReplayPlays, TheSeatPlaysTheGivenCardsAndItsChooserStillPrints) {
    // 4H follows the hearts of trick 3 where the chooser played 9H; the seat keeps 9H for later.
    const Outcome run = Replay(WithPlays("plays 1 2D 3D 4H AH KD QD 9H AC 8D 3S AS 5D 7S"));
    ASSERT_EQ(run.status, 0) << run.err;
    std::string seatOne;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("play ", 0) == 0 && line.substr(line.find(' ', 5) + 1, 1) == "1")
            seatOne += line.substr(line.size() - 2) + " ";
    }
    EXPECT_EQ(seatOne, "2D 3D 4H AH KD QD 9H AC 8D 3S AS 5D 7S ");
    // The club rule still forces every seat in trick 1, seat 1 too, and it is printed.
    EXPECT_EQ(Count(run.out, "forced 1 "), 4);
    EXPECT_EQ(Count(run.out, "forced 1 1\n"), 1);
    EXPECT_EQ(Count(run.out, "won "), 13);
}

TEST(ReplayPlays, ACardTheSeatMayNotPlayNamesTheLine) {
    struct Case {
        const char* what;
        std::string plays;
        const char* message;  // a part of the message
    } cases[] = {
        {"wrong count", "plays 1 2D 3D 9H AH KD QD 4H AC 8D 3S AS 5D", "takes 14 values"},
        {"seat outside 1..4", "plays 0 2D 3D 9H AH KD QD 4H AC 8D 3S AS 5D 7S", "seat must be"},
        {"not a card code", "plays 1 2D 3D 9H AH KD QD 4H AC 8D 3S AS 5D 7s", "not a card code"},
        {"a card twice", "plays 1 2D 3D 9H AH KD QD 4H AC 8D 3S AS 5D 2D",
         "played twice, in tricks 1 and 13"},
        {"not in the seat's hand", "plays 1 2D 3D 9H AH KD QD 4H AC 8D 3S AS 5D 6S",
         "6S of trick 13 is not in seat 1"},
        {"given twice", std::string("plays 1 ") + kChoosersPlays + "\nplays 1 " + kChoosersPlays,
         "given twice"},
        {"not the card the club rule holds it to", "plays 1 AC 3D 9H AH KD QD 4H 2D 8D 3S AS 5D 7S",
         "trick 1: seat 1 may not play AC: the lowest club rule holds it to 2D"},
        {"not following the led suit while holding it", "plays 1 2D 9H 3D AH KD QD 4H AC 8D 3S AS 5D 7S",
         "trick 2: seat 1 may not play 9H: the seat holds the led suit, Diamonds"},
        {"a spade led before spades are broken", "plays 1 2D 3D 9H AS KD QD 4H AC 8D 3S AH 5D 7S",
         "trick 4: seat 1 may not play AS: a spade may not be led"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The plays line is line 8 of the bad deal, after a good deal of 8 lines; the last
        // "given twice" case names its second line.
        const int line = 8 + 8 + (std::string(c.what) == "given twice" ? 1 : 0);
        const Outcome run = Replay(std::string(kDeal) + WithPlays(c.plays) + kDeal);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.rfind("deals.txt:" + std::to_string(line) + ": ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(Count(run.err, "\n"), 1);
        // The good deal before has printed its events; the bad one, even the tricks before its
        // fault, and the one after nothing.
        EXPECT_EQ(Count(run.out, "heavy 1 "), 1);
        EXPECT_EQ(Count(run.out, "end\n"), 1);
    }
}

}  // namespace
}  // namespace trickmere::sim
