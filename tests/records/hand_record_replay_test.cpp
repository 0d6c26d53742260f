// SPDX-License-Identifier: GPL-3.0-or-later
// A hand recorded from a played game, replayed by the simulator: the same cards in the same
// order, the same winners and the same learned rates.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/observer_list.h"
#include "expert/computer_players.h"
#include "learning/training.h"
#include "played_game.h"
#include "records/hand_recorder.h"
#include "sim/replay_player.h"

namespace trickmere::tests {
namespace {

// A trained table with its counts dropped and its rates kept: what a table file whose counts
// and rates disagree loads as. The replay format carries only rates, so only from a table
// with no counts do the game and the replay learn the same rates.
WinRateTable RatesWithoutCounts(std::uint64_t seed) {
    WinRateTable table;
    TrainingRun(table, seed).Play(300);
    for (int k = 1; k <= kStatEntries; ++k)
        table(k).Wins = table(k).Plays = 0;
    return table;
}

// Drops the counts again as each hand is dealt (the rates stay), so that every hand of the
// game, not only the first, starts as its replay does.
class ForgetCounts final : public GameObserver {
  public:
    explicit ForgetCounts(WinRateTable& table) : table_(table) {}
    void HandDealt(const Game&) override {
        for (int k = 1; k <= kStatEntries; ++k)
            table_(k).Wins = table_(k).Plays = 0;
    }

  private:
    WinRateTable& table_;
};

std::string RatesLine(const WinRateTable& table) {
    std::string line = "rates";
    char number[32];
    for (int k = 1; k <= kStatEntries; ++k) {
        std::snprintf(number, sizeof number, " %.9g", double(table(k).Rate));
        line += number;
    }
    return line;
}

// The "play" and "won" lines the record's tricks say the replay must print.
std::string ExpectedPlays(const HandRecord& record) {
    std::string text;
    for (int t = 1; t <= record.TricksPlayed; ++t) {
        const TrickRecord& trick = record.Tricks[t];
        for (int k = 0, s = trick.Leader; k < kSeats; ++k, s = NextSeatOf(s))
            text += "play " + std::to_string(t) + ' ' + std::to_string(s) + ' ' +
                    std::string(trick.Cards[s].Code().View()) + '\n';
        text += "won " + std::to_string(t) + ' ' + std::to_string(trick.Winner) + '\n';
    }
    return text;
}

std::string Lines(const std::string& text, const std::vector<std::string>& starts) {
    std::istringstream in(text);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        for (const std::string& start : starts)
            if (line.rfind(start, 0) == 0)
                kept += line + '\n';
    return kept;
}

// Each finished hand of a game: its record, the table's rates once it was played, and the
// "score" lines its replay prints under the house rules, as the game scored it.
struct KeptHand {
    HandRecord record;
    std::string ratesAfter;
    std::string scores;
};

// Each scored hand's team scores, onto the hand kept last.
class ScoresKept final : public GameObserver {
  public:
    explicit ScoresKept(std::vector<KeptHand>& hands) : hands_(hands) {}
    void HandScored(const Game& game, bool) override {
        if (hands_.empty())
            return;
        std::string& lines = hands_.back().scores;
        for (int team = 1; team <= 2; ++team) {
            const TeamScore& score = game.State.TeamScores[team];
            lines += "score " + std::to_string(team) + ' ' + std::to_string(score.HandScore) + ' ' +
                     std::to_string(score.Total) + ' ' + std::to_string(score.Bags) + '\n';
        }
    }

  private:
    std::vector<KeptHand>& hands_;
};

// Plays the game with every hand's counts dropped at its deal, as its replay starts, and keeps
// each hand's record; the Expert's seed when the Expert sits at seats 2 to 4.
std::vector<KeptHand> RecordedHands(PlayedGame& played, WinRateTable& table,
                                    std::optional<std::uint64_t> expertSeed = std::nullopt) {
    std::vector<KeptHand> hands;
    ForgetCounts forget(table);
    HandRecorder recorder(table, std::nullopt, [] { return std::int64_t(0); }, {});
    recorder.SetExpertPlayers(expertSeed);
    recorder.SetHandKept([&] { hands.push_back({*recorder.LastHand(), RatesLine(table), {}}); });
    ScoresKept scores(hands);
    ObserverList observers;
    observers.Add(&forget);
    observers.Add(&recorder);
    observers.Add(&scores);
    played.Play(&observers);
    return hands;
}

// The record replayed: the same plays and winners, and the same learned rates.
void ExpectReplaysAsPlayed(const KeptHand& hand) {
    const std::string text = ReplayText(hand.record);
    std::istringstream in(text);
    std::ostringstream out, err;
    ASSERT_EQ(sim::ReplayStream(in, "hand.txt", out, err), 0) << err.str() << text;
    EXPECT_EQ(Lines(out.str(), {"play ", "won "}), ExpectedPlays(hand.record));
    EXPECT_EQ(Lines(out.str(), {"rates "}), hand.ratesAfter + '\n');
    // Every seat's bid as it was bid, nils named under the house rules.
    if (hand.record.Bid) {
        std::string bids;
        for (int seat = 1; seat <= kSeats; ++seat) {
            const NilBid nil = hand.record.HouseRules ? hand.record.Nils[seat] : NilBid::None;
            bids += "bid " + std::to_string(seat) + ' ' +
                    (nil == NilBid::Blind ? std::string("blind-nil")
                     : nil == NilBid::Nil ? std::string("nil")
                                          : std::to_string(hand.record.Bids[seat])) +
                    '\n';
        }
        EXPECT_EQ(Lines(out.str(), {"bid "}), bids);
    }
    // A first hand played without bidding replays so: no seat bids, and it scores as the game
    // scored it.
    EXPECT_EQ(Lines(out.str(), {"unbid"}), hand.record.Bid ? "" : "unbid\n");
    if (!hand.record.Bid) {
        EXPECT_EQ(Lines(out.str(), {"bid "}), "");
    }
    EXPECT_EQ(Lines(out.str(), {"score "}), hand.record.HouseRules ? hand.scores : "");
}

TEST(HandRecordReplay, EveryHandOfAGameReplaysToTheSamePlaysAndRates) {
    struct Case {
        const char* what;
        bool lowestClubFirst;
        bool firstHandBidsItself;
        std::uint64_t seed;
        bool houseRules = false;
        bool fromLeader = false;
    } cases[] = {
        {"the dialog's defaults", true, true, 11},
        {"no club rule, every hand bid", false, false, 12},
        {"the club rule, every hand bid", true, false, 13},
        {"the house rules", true, true, 14, true},
        {"the house rules, the bidding from the leader", true, false, 15, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WinRateTable table = RatesWithoutCounts(c.seed);
        RuleOptions options = InteractiveOptions();
        options.LowestClubFirst = c.lowestClubFirst;
        options.FirstHandBidsItself = c.firstHandBidsItself;
        options.Nil = options.BlindNil = options.BagPenalty = c.houseRules;
        options.BidFromLeader = c.fromLeader;
        PlayedGame played(table, options, c.seed);

        const std::vector<KeptHand> hands = RecordedHands(played, table);

        ASSERT_GE(hands.size(), 2u);
        int nils = 0;
        for (std::size_t h = 0; h < hands.size(); ++h) {
            SCOPED_TRACE("hand " + std::to_string(h + 1));
            ExpectReplaysAsPlayed(hands[h]);
            EXPECT_EQ(hands[h].record.HandNumber, int(h + 1));
            EXPECT_EQ(ReplayText(hands[h].record).find("\nrules sandbags nil blind-nil bag-penalty bid-from-leader\n") !=
                          std::string::npos,
                      c.fromLeader);
            for (const NilBid nil : hands[h].record.Nils)
                nils += nil != NilBid::None ? 1 : 0;
        }
        // The game under the house rules has its nils, which replay as they were played.
        EXPECT_EQ(nils > 0, c.houseRules);
    }
}

// With the Expert as partner and opponents, the record names them and gives every seat's cards:
// the replay plays the same hand again, card for card, and learns the same rates.
TEST(HandRecordReplay, AHandAgainstTheExpertReplaysWithTheExpert) {
    constexpr std::uint64_t kSeed = 1;
    WinRateTable table = RatesWithoutCounts(21);
    PlayedGame played(table, InteractiveOptions(), 21);
    SeatArray<std::unique_ptr<SeatPlayer>> experts;
    for (int s = 2; s <= kSeats; ++s) {
        experts[s] = MakeComputerPlayer(ComputerLevel::Expert, table, ExpertSeatSeed(kSeed, s));
        played.players[s] = experts[s].get();
    }
    const std::vector<KeptHand> hands = RecordedHands(played, table, kSeed);

    ASSERT_GE(hands.size(), 1u);
    for (std::size_t h = 0; h < hands.size(); ++h) {
        SCOPED_TRACE("hand " + std::to_string(h + 1));
        const std::string text = ReplayText(hands[h].record);
        EXPECT_NE(text.find("# Computer players: Expert (seed 1)\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\nplays 4 "), std::string::npos) << text;
        ExpectReplaysAsPlayed(hands[h]);
    }
}

// Each rate goes out with nine significant digits and reads back as the very same single.
TEST(HandRecordReplay, RatesReadBackExactly) {
    const float odd[] = {1.0f / 3, 0.1f, 1e-7f, 0.99999994f, 1.0f, 0.0f, 2.0f / 7, 1e-30f};
    WinRateTable table;
    for (int k = 1; k <= kStatEntries; ++k)
        table(k).Rate = odd[std::size_t(k) % std::size(odd)] * (k % 2 ? 1.0f : 0.5f);
    Game game(Random(5));
    InitTables(game);
    DealHand(game.State, NoLearning());
    const HandRecord record = RecordDeal(game, table);
    const std::string text = ReplayText(record);
    const std::size_t at = text.find("\nrates ") + 7;
    std::istringstream rates(text.substr(at, text.find('\n', at) - at));
    for (int k = 1; k <= kStatEntries; ++k) {
        std::string word;
        rates >> word;
        EXPECT_EQ(std::strtof(word.c_str(), nullptr), record.Rates[std::size_t(k)]) << k << ' ' << word;
    }
}

}  // namespace
}  // namespace trickmere::tests
