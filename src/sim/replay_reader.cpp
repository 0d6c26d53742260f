// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/replay_reader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/rule_words.h"

namespace trickmere::sim {

namespace {

// Reads replay text line by line and gives one checked ReplayDeal per call of Next. Each
// directive's words are checked as the line is met; what one line cannot settle, such as a missing
// line, a played card the seat does not hold or a nil without its rule, waits for 'go', as the
// lines may come in any order. Block records what the current deal has given so far, while line_
// and deals_ run on from call to call. The first error ends the call through Fail, which keeps its
// line and message.
constexpr std::string_view kRankLetters = "AKQJT98765432";
constexpr std::string_view kSuitLetters = "SCHD";  // also the order of the win-rate table

// The words are views into the text behind line, so they hold only until that text changes; Next
// uses them up before it reads its next line. Spaces and tabs separate in any number, and a blank
// line gives an empty list.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        // Blanks at the end of the line leave start at line.size(), which would otherwise add an
        // empty word.
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A plain decimal number: digits with an optional point and fraction, and an optional
// exponent; no sign, no hexadecimal, no infinity.
bool IsDecimal(std::string_view text) {
    std::size_t i = 0;
    // Counts the digits on both sides of the point together, so "5." and ".5" pass but "." alone
    // does not.
    int digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        // An exponent needs a digit of its own: "1e" and "1e+" are refused. BelowOne relies on
        // this when it reads past the e.
        if (i == start)
            return false;
    }
    // Anything left over, such as a second point or a letter, makes the whole word no number.
    return i == text.size();
}

// Whether a decimal number (IsDecimal) too small or too large for a double lies below 1: the
// place of its first non-zero digit, moved by its exponent.
bool BelowOne(std::string_view text) {
    const std::size_t e = text.find_first_of("eE");
    const std::string_view digits = text.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        // IsDecimal has made sure that a sign or a digit follows the e, so text[i] lies within the
        // text.
        const bool negative = text[i] == '-';
        if (text[i] == '+' || text[i] == '-')
            ++i;
        constexpr long long kFar = 1'000'000'000'000LL;  // beyond any digit string's length
        // Stopping at kFar keeps the sum from overflowing: exponent is below kFar before each
        // step, so it stays below ten times kFar however many digits follow.
        for (; i < text.size() && exponent < kFar; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (negative)
            exponent = -exponent;
    }
    // Without a point, find gives npos, and the minimum puts the point just after the last digit.
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_of("123456789");
    if (first == std::string_view::npos)
        return true;  // zero, however it is written
    // The power of ten of the first non-zero digit: 0 for the units, -1 for the tenths.
    const long long place = first < point ? (long long)(point - first) - 1 : -(long long)(first - point);
    // For "0.001e-400" the point is at 1 and the first non-zero digit at 4, so place is -3 and the
    // sum -403: below 1. For "12e400" place is 1 and the sum 401: not below.
    return place + exponent < 0;
}

// Gives false, for the caller to report, unless text is a decimal number from 0 to 1. IsDecimal
// comes first because from_chars by itself also takes a minus sign, "inf" and "nan".
bool ParseRate(std::string_view text, float& rate) {
    if (!IsDecimal(text))
        return false;
    double exact = 0;
    const std::errc range = std::from_chars(text.data(), text.data() + text.size(), exact).ec;
    // from_chars reports too large and too small with the same error and leaves exact as it was,
    // so BelowOne has to tell them apart: 1e-400 becomes 0, 1e400 is refused.
    if (range == std::errc::result_out_of_range) {
        if (!BelowOne(text))
            return false;
        rate = 0.0f;  // far below the smallest single-precision number
        return true;
    }
    // The range is tested in double precision, since a number just above 1, such as 1.00000001,
    // would round to 1 in single precision and pass.
    if (range != std::errc() || !(exact >= 0.0 && exact <= 1.0))
        return false;
    // Read once more straight into single precision, so the value is rounded only once. A
    // number between 0 and half the smallest single rounds to 0, which from_chars calls out of
    // range.
    const std::errc single = std::from_chars(text.data(), text.data() + text.size(), rate).ec;
    // The number is known to be at most 1 here, so out of range can only mean too small.
    if (single == std::errc::result_out_of_range) {
        rate = 0.0f;
        return true;
    }
    return single == std::errc();
}

// "1" to "4".
int ParseSeat(std::string_view text) {
    // 0 means no seat, and each caller tests for it. "01" fails by its length.
    return text.size() == 1 && text[0] >= '1' && text[0] <= '4' ? text[0] - '0' : 0;
}

// Rank first, then suit, both as capitals: "TS" passes, "10S" and "ts" do not. Next asks this
// before it hands a word to CardOfCode.
bool IsCardCode(std::string_view text) {
    return text.size() == 2 && kRankLetters.find(text[0]) != std::string_view::npos &&
           kSuitLetters.find(text[1]) != std::string_view::npos;
}

// What one block has collected so far.
struct Block {
    // Set by the first line that holds a word. If the input ends while it is set, a deal was begun
    // without its 'go'.
    bool Any = false;
    // Each flag belongs to a directive that may come once in a deal, and a second one is refused.
    // 'go' also reads Suits, Leader and Option to find a line that is missing.
    bool Suits = false, Leader = false, Option = false, Rates = false, ExpertSeed = false, Rules = false,
         Totals = false;
    // Indexed by seat from 1, like the arrays of the deal, so element 0 is unused.
    std::array<bool, 4 + 1> Hand{};
    std::array<bool, 4 + 1> Computer{};
    // Indexed by the card's Id and shared by all hands of the deal, so a card dealt to two seats
    // is found just like one repeated within a hand. Four full hands therefore use up the 52
    // cards.
    std::array<int, 52> CardLine{};  // the line that gave each card, 0 when none

    std::array<bool, 4 + 1> Plays{};
};

}  // namespace

// Returns Error so that a check can report and leave Next in one statement. The line is passed in
// because the checks at 'go' often blame an earlier line than the one just read.
ReplayReader::Result ReplayReader::Fail(int line, std::string message) {
    errorLine_ = line;
    message_ = std::move(message);
    return Result::Error;
}

// Reads through the next 'go' and returns Deal, End when the input runs out between deals, or
// Error at the first fault. The deal is reset first, so nothing carries over from the one before.
// After Error it may be half filled and must not be played, and the reader stands in the middle of
// a deal, so reading on would take the rest for a new one.
ReplayReader::Result ReplayReader::Next(ReplayDeal& deal) {
    deal = ReplayDeal{};
    Block block;
    std::string text;
    while (std::getline(in_, text)) {
        // Counted before blank lines and comments are skipped, and never reset between deals, so
        // that messages name the line's place in the whole input.
        ++line_;
        std::string_view line = text;
        // A comment may also follow a directive on its line; only what stands before the # is
        // read.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        // With CR LF line ends getline leaves the carriage return, which SplitWords would take as
        // part of the last word.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::vector<std::string_view> words = SplitWords(line);
        if (words.empty())
            continue;

        const std::string_view name = words[0];
        const std::size_t args = words.size() - 1;
        const std::string directive(name);
        auto wrongCount = [&](std::size_t wanted) {
            return Fail(line_, "'" + directive + "' takes " + std::to_string(wanted) + " values, not " +
                                   std::to_string(args));
        };
        // For directives allowed once in a deal. 'plays', 'hand', 'computer' and 'bid' are allowed
        // once for each seat and name the seat in their own message.
        auto twice = [&] { return Fail(line_, "'" + directive + "' given twice in one deal"); };
        block.Any = true;

        if (name == "suits") {
            if (block.Suits)
                return twice();
            if (args != 4)
                return wrongCount(4);
            // With four values, S first and no letter seen twice, the line must name each suit
            // exactly once.
            std::string seen;
            for (std::size_t i = 1; i <= 4; ++i) {
                const std::string_view s = words[i];
                const bool ok = s.size() == 1 &&
                                (i == 1 ? s[0] == 'S' : (s[0] == 'C' || s[0] == 'H' || s[0] == 'D')) &&
                                seen.find(s[0]) == std::string::npos;
                if (!ok)
                    return Fail(line_, "suits must be S followed by C, H and D in some order");
                seen.push_back(s[0]);
                deal.Suits[i] = s[0];
            }
            block.Suits = true;
        } else if (name == "leader") {
            if (block.Leader)
                return twice();
            if (args != 1)
                return wrongCount(1);
            deal.Leader = ParseSeat(words[1]);
            if (deal.Leader == 0)
                return Fail(line_, "the leader must be a seat from 1 to 4");
            block.Leader = true;
        } else if (name == "lowest-club-first") {
            if (block.Option)
                return twice();
            if (args != 1)
                return wrongCount(1);
            if (words[1] != "0" && words[1] != "1")
                return Fail(line_, "lowest-club-first must be 0 or 1");
            deal.LowestClubFirst = words[1] == "1";
            block.Option = true;
        } else if (name == "rates") {
            if (block.Rates)
                return twice();
            if (args != 52)
                return wrongCount(52);
            for (std::size_t i = 1; i <= 52; ++i) {
                if (!ParseRate(words[i], deal.Rates[i]))
                    return Fail(line_, "rate " + std::to_string(i) + " '" + std::string(words[i]) +
                                           "' is not a decimal number from 0 to 1");
            }
            // Tells PlayReplayDeal to overwrite the table with these rates. Without it the deal
            // goes on with what the table learned from the deals before.
            deal.HasRates = true;
            block.Rates = true;
        } else if (name == "plays") {
            // The seat and thirteen cards in the order they are played, so plays[k] is the card
            // for trick k. It stands in words[k + 1], after the directive and the seat.
            if (args != 14)
                return wrongCount(14);
            const int seat = ParseSeat(words[1]);
            if (seat == 0)
                return Fail(line_, "the seat must be from 1 to 4");
            if (block.Plays[std::size_t(seat)])
                return Fail(line_, "'plays " + std::to_string(seat) + "' given twice in one deal");
            auto& plays = deal.Plays[std::size_t(seat)];
            for (std::size_t k = 1; k <= 13; ++k) {
                const std::string_view code = words[k + 1];
                if (!IsCardCode(code))
                    return Fail(line_, "'" + std::string(code) + "' is not a card code");
                plays[k] = CardOfCode(code);
                // Only the seat's own earlier cards are compared. Whether the seat holds them is
                // asked at 'go', since its 'hand' line may still be to come.
                for (std::size_t j = 1; j < k; ++j) {
                    if (plays[j] == plays[k])
                        return Fail(line_, "card " + std::string(code) + " played twice, in tricks " +
                                               std::to_string(j) + " and " + std::to_string(k));
                }
            }
            // The player reads this both as a mark that the seat's cards are given, 0 meaning they
            // are not, and as the line to name when a card may not be played.
            deal.PlaysLine[std::size_t(seat)] = line_;
            block.Plays[std::size_t(seat)] = true;
        } else if (name == "hand") {
            if (args != 14)
                return wrongCount(14);
            const int seat = ParseSeat(words[1]);
            if (seat == 0)
                return Fail(line_, "the seat must be from 1 to 4");
            if (block.Hand[std::size_t(seat)])
                return Fail(line_, "'hand " + std::to_string(seat) + "' given twice in one deal");
            auto& hand = deal.Hands[std::size_t(seat)];
            for (std::size_t k = 1; k <= 13; ++k) {
                const std::string_view code = words[k + 1];
                if (!IsCardCode(code))
                    return Fail(line_, "'" + std::string(code) + "' is not a card code");
                hand[k] = CardOfCode(code);
                // A reference, so that the assignment below records this line for the card. A card
                // repeated within one hand finds this same line's number here.
                int& seen = block.CardLine[std::size_t(hand[k].Id())];
                if (seen != 0) {
                    return Fail(line_, "card " + std::string(code) + " given twice (first on line " +
                                           std::to_string(seen) + ")");
                }
                seen = line_;
            }
            // Asked before the order, as a hand without spades would otherwise be reported as
            // unsorted.
            bool spade = false;
            for (std::size_t k = 1; k <= 13; ++k)
                spade = spade || hand[k].IsSpade();
            if (!spade)
                return Fail(line_, "seat " + std::to_string(seat) + " holds no spade");
            if (!hand[1].IsSpade())
                return Fail(line_, "hand not in sorted order: spades come first");
            // Spades first, then one block per side suit, each from its highest card down.
            std::string blocks;
            // blocks lists the suits begun so far. A change to a suit already in it means that its
            // block was split: in spades, hearts, clubs, hearts the second run of hearts is
            // refused. The side suits may come in any order, and DealFromFile takes the seat's
            // suit order from it.
            for (std::size_t k = 1; k <= 13; ++k) {
                const char suit = LetterOf(hand[k].Suit());
                if (k > 1 && hand[k].Suit() == hand[k - 1].Suit()) {
                    // RankIndex has to rise from card to card within a suit, which is from the
                    // highest card down. Equal cards were refused above.
                    if (hand[k].RankIndex() <= hand[k - 1].RankIndex())
                        return Fail(line_, "hand not in sorted order: " + std::string(hand[k].Code().View()) +
                                               " after " + std::string(hand[k - 1].Code().View()));
                } else if (blocks.find(suit) != std::string::npos) {
                    return Fail(line_, "hand not in sorted order: " + std::string(hand[k].Code().View()) +
                                           " outside its suit's block");
                } else {
                    blocks.push_back(suit);
                }
            }
            block.Hand[std::size_t(seat)] = true;
        } else if (name == "computer") {
            if (args != 2)
                return wrongCount(2);
            const int seat = ParseSeat(words[1]);
            if (seat == 0)
                return Fail(line_, "the seat must be from 1 to 4");
            if (block.Computer[std::size_t(seat)])
                return Fail(line_, "'computer " + std::to_string(seat) + "' given twice in one deal");
            const std::optional<ComputerLevel> level = LevelNamed(words[2]);
            if (!level)
                return Fail(line_, "the computer level must be learner or expert");
            deal.Levels[std::size_t(seat)] = *level;
            block.Computer[std::size_t(seat)] = true;
        } else if (name == "expert-seed") {
            if (block.ExpertSeed)
                return twice();
            if (args != 1)
                return wrongCount(1);
            const std::string_view seed = words[1];
            const auto [end, error] =
                std::from_chars(seed.data(), seed.data() + seed.size(), deal.ExpertSeed);
            // from_chars stops at the first character it cannot use, so end must be the word's
            // end: "12x" reads 12 and is still refused. A number too large for the seed gives an
            // error.
            if (seed.empty() || error != std::errc() || end != seed.data() + seed.size())
                return Fail(line_, "the expert seed must be a whole number");
            block.ExpertSeed = true;
        } else if (name == "rules") {
            if (block.Rules)
                return twice();
            // No count is asked. A bare 'rules' is valid and still sets HasRules, which makes the
            // player take every rule from the deal, those not named included, and print the
            // scores. Naming a rule twice changes nothing.
            for (std::size_t i = 1; i <= args; ++i) {
                const std::string_view word = words[i];
                // Points at the deal's own flag for the word, or is null for a word that names no
                // rule.
                bool* rule = RuleNamed(deal, word);
                if (!rule)
                    return Fail(line_, "'" + std::string(word) + "' is not a rule: the rules are " +
                                           std::string(kRuleWords));
                *rule = true;
            }
            deal.HasRules = block.Rules = true;
        } else if (name == "totals") {
            if (block.Totals)
                return twice();
            if (args != 4)
                return wrongCount(4);
            // Values 1 and 2 are the totals of teams 1 and 2, values 3 and 4 their bags, so i - 2
            // is the team for the bags.
            for (std::size_t i = 1; i <= 4; ++i) {
                int value = 0;
                const std::string_view text = words[i];
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                const bool whole = error == std::errc() && end == text.data() + text.size();
                // The player keeps a total in a signed 16-bit number, which ends at 32767, so
                // these bounds fit with some room left.
                if (i <= 2 && (!whole || value < -32000 || value > 32000))
                    return Fail(line_, "a total must be a whole number from -32000 to 32000");
                if (i > 2 && (!whole || value < 0 || value > 9))
                    return Fail(line_, "the bags carried must be a whole number from 0 to 9");
                (i <= 2 ? deal.Totals[i] : deal.Bags[i - 2]) = value;
            }
            block.Totals = true;
        } else if (name == "bid") {
            if (args != 2)
                return wrongCount(2);
            const int seat = ParseSeat(words[1]);
            if (seat == 0)
                return Fail(line_, "the seat must be from 1 to 4");
            // BidLine is 0 until the seat's bid is read, so it serves as the mark for a second one
            // and Block needs none.
            if (deal.BidLine[std::size_t(seat)] != 0)
                return Fail(line_, "'bid " + std::to_string(seat) + "' given twice in one deal");
            const std::string_view bid = words[2];
            int value = 0;
            NilBid nil = NilBid::None;
            if (bid == "nil") {
                nil = NilBid::Nil;
            } else if (bid == "blind-nil") {
                nil = NilBid::Blind;
            } else {
                // "0" is taken as a number and leaves nil at None, so it passes the checks at 'go'
                // even without the nil rule. The player turns it into a nil where NilAllowed says
                // so.
                const auto [end, error] = std::from_chars(bid.data(), bid.data() + bid.size(), value);
                if (error != std::errc() || end != bid.data() + bid.size() || value < 0 || value > 13)
                    return Fail(line_, "a bid must be nil, blind-nil or a whole number from 0 to 13");
            }
            deal.Bids[std::size_t(seat)] = value;
            deal.Nils[std::size_t(seat)] = nil;
            deal.BidLine[std::size_t(seat)] = line_;
        } else if (name == "unbid") {
            if (deal.Unbid)
                return twice();
            if (args != 0)
                return wrongCount(0);
            deal.Unbid = true;
            // Kept for the message at 'go', where a bid in the same deal is refused.
            deal.UnbidLine = line_;
        } else if (name == "go") {
            if (args != 0)
                return wrongCount(0);
            // Names the first one missing, in this order. Besides these only the four hands are
            // required; a deal may leave out the other directives.
            const char* missing = !block.Suits    ? "suits"
                                  : !block.Leader ? "leader"
                                  : !block.Option ? "lowest-club-first"
                                                  : nullptr;
            if (missing)
                return Fail(line_, std::string("the deal has no '") + missing + "' line");
            for (int seat = 1; seat <= 4; ++seat) {
                if (!block.Hand[std::size_t(seat)])
                    return Fail(line_, "the deal has no 'hand " + std::to_string(seat) + "' line");
            }
            // A seat's given cards are its own: each of the thirteen, in some order.
            for (std::size_t seat = 1; seat <= 4; ++seat) {
                if (!block.Plays[seat])
                    continue;
                for (std::size_t k = 1; k <= 13; ++k) {
                    const Card card = deal.Plays[seat][k];
                    const auto& hand = deal.Hands[seat];
                    // The search skips the unused element 0. The thirteen given cards are known to
                    // differ, so finding each in the hand makes them the whole hand. The message
                    // names the 'plays' line, not 'go'.
                    if (std::find(hand.begin() + 1, hand.end(), card) == hand.end())
                        return Fail(deal.PlaysLine[seat], "card " + std::string(card.Code().View()) +
                                                              " of trick " + std::to_string(k) +
                                                              " is not in seat " + std::to_string(seat) +
                                                              "'s hand");
                }
            }
            // The lines may come in any order, so a bid given to a hand played without bidding
            // is found here.
            for (int seat = 1; seat <= 4; ++seat) {
                if (deal.Unbid && deal.BidLine[std::size_t(seat)] != 0)
                    return Fail(deal.BidLine[std::size_t(seat)],
                                "a hand played without bidding ('unbid', line " + std::to_string(deal.UnbidLine) +
                                    ") has no bids");
            }
            // A nil is a bid only under its rule, and a blind nil only for a team far enough
            // behind: the rules and totals may come after the bid, so they are asked here.
            for (int seat = 1; seat <= 4; ++seat) {
                const NilBid nil = deal.Nils[std::size_t(seat)];
                const int line = deal.BidLine[std::size_t(seat)];
                if (nil == NilBid::Nil && !deal.Nil)
                    return Fail(line, "a nil bid needs the nil rule ('rules nil')");
                if (nil == NilBid::Blind && !deal.BlindNil)
                    return Fail(line, "a blind nil bid needs the blind-nil rule ('rules blind-nil')");
                // Seats 1 and 3 form team 1, seats 2 and 4 team 2; 3 - team below is the other
                // team.
                const int team = seat % 2 == 1 ? 1 : 2;
                // With totals of 150 and 250 seat 1 is exactly 100 behind and may bid blind nil;
                // with 151 and 250 it is 99 behind and may not.
                if (nil == NilBid::Blind && deal.Totals[std::size_t(3 - team)] - deal.Totals[std::size_t(team)] < 100)
                    return Fail(line, "seat " + std::to_string(seat) +
                                          " may not bid blind nil: its team is not 100 points behind");
            }
            deal.GoLine = line_;
            // Counted so that the end of the input can tell a file without deals from one whose
            // deals have all been read.
            ++deals_;
            return Result::Deal;
        } else {
            return Fail(line_, "unknown directive '" + directive + "'");
        }
    }
    // Blank lines and comments after the last 'go' leave Any unset, so they are no error.
    if (block.Any)
        return Fail(line_, "the last deal is not ended by 'go'");
    if (deals_ == 0)
        return Fail(line_ == 0 ? 1 : line_, "the file holds no deal");
    return Result::End;
}

}  // namespace trickmere::sim
