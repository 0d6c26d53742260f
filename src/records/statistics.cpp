// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/statistics.h"

#include <charconv>
#include <limits>
#include <sstream>
#include <vector>

namespace trickmere {

namespace {

// Keeps running counts of hands and games, and turns them into a text of lines and back. CountHand
// and CountGame add to the counts, EncodeStatistics writes them under the current heading, and
// DecodeStatistics reads that heading or the earlier one. Decoding refuses the whole text over an
// unknown, repeated, missing or contradictory entry, so a caller gets complete statistics or none.
// Its closing tests mirror how the counting works, so a change to one can make the other refuse a
// good file.
constexpr const char* kHeading = "trickmere-statistics 2";
// Before the house rules: the same lines without their counts.
constexpr const char* kHeadingBefore = "trickmere-statistics 1";

// Runs of white space separate words and are dropped at both ends, so a blank line gives no words.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// A count that has reached the largest int stays there rather than wrapping to a negative one.
void CountUp(int& count, int by = 1) {
    // Compares with the room left, since adding first could overflow: at 2147483646 the room is 1,
    // so adding 5 gives 2147483647.
    count = by > std::numeric_limits<int>::max() - count ? std::numeric_limits<int>::max() : count + by;
}

int SaturatedSum(int a, int b) {
    // Added in the wider type, so two counts near the largest int can be compared with it before
    // narrowing.
    const long long sum = static_cast<long long>(a) + b;
    return sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(sum);
}

// The whole text must be the number: "12x" stops early and is refused, as are an empty text and a
// value too large for Int.
template <typename Int>
bool ParseInt(const std::string& text, Int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int Statistics::GamesPlayed() const {
    return SaturatedSum(GamesWon, GamesLost);
}

int Statistics::BidHands() const {
    return SaturatedSum(BidsMade, BidsSet);
}

// A hand without bidding adds to Hands and BagPenalties alone. This keeps the bid hands at or
// below Hands, and the nils at or below the bid hands, as DecodeStatistics demands.
void Statistics::CountHand(const HandOutcome& hand) {
    CountUp(Hands);
    CountUp(BagPenalties, hand.BagPenalties);
    if (!hand.Bid)
        return;
    if (hand.UserNil != NilBid::None) {
        const bool blind = hand.UserNil == NilBid::Blind;
        CountUp(blind ? BlindNilsBid : NilsBid);
        if (hand.UserNilMade)
            CountUp(blind ? BlindNilsMade : NilsMade);
    }
    // Tricks taken by nil bidders do not help the bid: with 6 tricks, 2 of them a nil bidder's, a
    // bid of 5 is set, because only 4 count.
    const int contractTricks = hand.TeamTricks - hand.NilTricks;
    if (contractTricks >= hand.TeamBid) {
        CountUp(BidsMade);
        // Sandbags do include the nil bidders' tricks: 6 tricks with 2 of them a nil bidder's make
        // a bid of 4 and add 2.
        CountUp(Sandbags, hand.TeamTricks - hand.TeamBid);
    } else {
        CountUp(BidsSet);
    }
    // StatisticsKeeper passes -1 and -2 when it did not see the bidding, so those hands never
    // match here.
    if (hand.UserBid == hand.SuggestedBid)
        CountUp(BidsAsSuggested);
}

void Statistics::CountGame(const GameSummary& game, bool won) {
    CountUp(won ? GamesWon : GamesLost);
    // The first game sets both extremes, since neither has a value yet; a starting 0 would hide a
    // lowest total above it.
    if (!HighestTotal || game.TeamOne > *HighestTotal)
        HighestTotal = game.TeamOne;
    if (!LowestTotal || game.TeamOne < *LowestTotal)
        LowestTotal = game.TeamOne;
    // Added at the back and trimmed from the front, so the 101st game pushes out the oldest.
    LastGames.push_back(game);
    while (LastGames.size() > kLastGames)
        LastGames.pop_front();
}

std::optional<double> Ratio(int part, int whole) {
    if (whole == 0)
        return std::nullopt;
    // Both are converted before dividing, so 3 of 4 gives 0.75 and not the 0 of integer division.
    return double(part) / double(whole);
}

// A name written here must also stand in DecodeStatistics's tables, or the text cannot be read
// back.
std::string EncodeStatistics(const Statistics& stats) {
    std::string text = std::string(kHeading) + "\n";
    auto line = [&](const char* name, int value) {
        text += std::string(name) + ' ' + std::to_string(value) + '\n';
    };
    line("won", stats.GamesWon);
    line("lost", stats.GamesLost);
    line("hands", stats.Hands);
    line("made", stats.BidsMade);
    line("set", stats.BidsSet);
    line("as-suggested", stats.BidsAsSuggested);
    line("sandbags", stats.Sandbags);
    line("nils-bid", stats.NilsBid);
    line("nils-made", stats.NilsMade);
    line("blind-nils-bid", stats.BlindNilsBid);
    line("blind-nils-made", stats.BlindNilsMade);
    line("bag-penalties", stats.BagPenalties);
    if (stats.HighestTotal)
        line("highest", *stats.HighestTotal);
    // Both extremes are left out until a game has been counted; a missing line reads back as no
    // value.
    if (stats.LowestTotal)
        line("lowest", *stats.LowestTotal);
    for (const GameSummary& game : stats.LastGames) {
        text += "game " + std::to_string(game.Finished) + ' ' + std::to_string(game.TeamOne) + ' ' +
                std::to_string(game.TeamTwo) + ' ' + std::to_string(game.Hands) + '\n';
    }
    text += "end\n";
    return text;
}

// The count lines may come in any order between the heading and "end", but the game lines keep
// theirs, oldest first.
std::optional<Statistics> DecodeStatistics(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (std::getline(in, line) && line.ends_with('\r'))
        line.pop_back();
    // An empty text fails here too, as its first getline reads nothing.
    if (!in || (line != kHeading && line != kHeadingBefore))
        return std::nullopt;
    const bool houseRules = line == kHeading;
    Statistics stats;
    struct Count {
        const char* Name;
        int* Value;
        bool Seen = false;
    } counts[] = {{"won", &stats.GamesWon},     {"lost", &stats.GamesLost},
                  {"hands", &stats.Hands},      {"made", &stats.BidsMade},
                  {"set", &stats.BidsSet},      {"as-suggested", &stats.BidsAsSuggested},
                  {"sandbags", &stats.Sandbags}};
    Count ruleCounts[] = {{"nils-bid", &stats.NilsBid},
                          {"nils-made", &stats.NilsMade},
                          {"blind-nils-bid", &stats.BlindNilsBid},
                          {"blind-nils-made", &stats.BlindNilsMade},
                          {"bag-penalties", &stats.BagPenalties}};
    bool ended = false;
    while (std::getline(in, line)) {
        // A file edited on another system ends its lines with a carriage return too.
        if (line.ends_with('\r'))
            line.pop_back();
        // Even a blank line after "end" is refused; the newline that closes "end" itself starts no
        // further line.
        if (ended)
            return std::nullopt;  // nothing may follow the end
        const std::vector<std::string> words = Words(line);
        if (words.empty())
            return std::nullopt;
        const std::string& name = words[0];
        if (name == "end" && words.size() == 1) {
            ended = true;
            continue;
        }
        if (name == "game") {
            GameSummary game;
            // The time, both totals and the hands, in the order EncodeStatistics writes them.
            // Totals may be negative, but a game has at least one hand.
            if (words.size() != 5 || !ParseInt(words[1], game.Finished) ||
                !ParseInt(words[2], game.TeamOne) || !ParseInt(words[3], game.TeamTwo) ||
                !ParseInt(words[4], game.Hands) || game.Hands < 1)
                return std::nullopt;
            stats.LastGames.push_back(game);
            continue;
        }
        if (words.size() != 2)
            return std::nullopt;
        int value = 0;
        if (!ParseInt(words[1], value))
            return std::nullopt;
        // Handled apart from the counts because these may be negative or absent; a second line of
        // the same name is refused.
        if (name == "highest" || name == "lowest") {
            std::optional<int>& total = name == "highest" ? stats.HighestTotal : stats.LowestTotal;
            if (total)
                return std::nullopt;
            total = value;
            continue;
        }
        bool known = false;
        // True means no objection, which includes a name that is not this entry's. False means a
        // repeated or negative count. Whether any entry matched is left in known.
        auto take = [&](Count& count) {
            if (name != count.Name)
                return true;
            if (count.Seen || value < 0)
                return false;
            *count.Value = value;
            count.Seen = known = true;
            return true;
        };
        for (Count& count : counts)
            if (!take(count))
                return std::nullopt;
        // Under the earlier heading these names are not looked up, so a house-rule line there
        // counts as unknown and is refused.
        if (houseRules)
            for (Count& count : ruleCounts)
                if (!take(count))
                    return std::nullopt;
        if (!known)
            return std::nullopt;
    }
    for (const Count& count : counts)
        if (!count.Seen)
            return std::nullopt;
    // The earlier form has no such lines, so their counts stay at 0 and are not missed.
    if (houseRules)
        for (const Count& count : ruleCounts)
            if (!count.Seen)
                return std::nullopt;
    // What the counts say of each other: a file that disagrees with itself is damaged.
    const bool consistent = ended && stats.BidHands() <= stats.Hands &&
                            stats.BidsAsSuggested <= stats.BidHands() &&
                            stats.NilsMade <= stats.NilsBid && stats.BlindNilsMade <= stats.BlindNilsBid &&
                            stats.NilsBid + stats.BlindNilsBid <= stats.BidHands() &&
                            stats.LastGames.size() <= Statistics::kLastGames &&
                            stats.LastGames.size() <= std::size_t(stats.GamesPlayed()) &&
                            stats.HighestTotal.has_value() == (stats.GamesPlayed() > 0) &&
                            stats.LowestTotal.has_value() == stats.HighestTotal.has_value() &&
                            (!stats.HighestTotal || *stats.LowestTotal <= *stats.HighestTotal);
    // For example, 3 bids made and 2 set need at least 5 hands. A text without "end" is refused
    // here as well, even when its counts agree.
    if (!consistent)
        return std::nullopt;
    return stats;
}

}  // namespace trickmere
