// SPDX-License-Identifier: GPL-3.0-or-later
// One game of a match: four computer seats, scored as an interactive game is, until a team
// wins.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_observer.h"
#include "core/observer_list.h"
#include "core/scoring.h"
#include "core/step.h"
#include "core/tables.h"
#include "core/trick.h"
#include "expert/computer_players.h"
#include "learning/table_learner.h"
#include "records/hand_record.h"
#include "sim/match.h"

namespace trickmere::sim {

namespace {

// Counts the hands, and stops a game that goes on without end (none should); counts, by the
// table's teams, the nils, the contracts and the seats' bids beside their tricks of every hand
// bid.
class HandCounter final : public GameObserver {
  public:
    bool HandCompleted(const Game& game) override {
        // The seats' own tricks are gone once the hand is scored and the next dealt.
        const TableState& state = game.State;
        if (!HandUnbid(state))
            for (int s = 1; s <= kSeats; ++s) {
                const Player& p = state.Players[s];
                if (p.Nil != NilBid::None)
                    continue;
                GameResult::TeamCounts& counts = Teams[std::size_t(TeamOf(s) - 1)];
                ++counts.SeatBids;
                counts.SeatMisses += std::abs(int(p.Bid) - int(p.Tricks));
                counts.SeatOverbids += int(p.Bid) - int(p.Tricks);
            }
        return ++Hands < kMostHands;
    }

    void HandScored(const Game& game, bool) override {
        const TableState& state = game.State;
        if (HandUnbid(state))
            return;
        for (int t = 1; t <= 2; ++t) {
            const TeamScore& score = state.TeamScores[t];
            GameResult::TeamCounts& counts = Teams[std::size_t(t - 1)];
            GameResult::TeamCounts& theirs = Teams[std::size_t(2 - t)];
            counts.SeatHands += 2;
            bool anyNil = false;
            for (const NilResult& nil : score.Nils) {
                if (nil.Bid == NilBid::None)
                    continue;
                anyNil = true;
                ++counts.NilsBid;
                ++theirs.TheirNils;
                counts.NilsMade += nil.Made ? 1 : 0;
                theirs.TheirNilsBroken += nil.Made ? 0 : 1;
            }
            // The contract the team's other bids make up, which a nil bidder's tricks never help.
            if (score.Bid > 0 || !anyNil) {
                ++counts.ContractsBid;
                const int over = score.Tricks - score.NilTricks - score.Bid;
                counts.ContractsMade += over >= 0 ? 1 : 0;
                counts.Bags += std::max(over, 0);
            }
        }
    }

    static constexpr int kMostHands = 1000;
    int Hands = 0;
    std::array<GameResult::TeamCounts, 2> Teams{};
};

// Writes each hand played out as a replay deal giving every seat's bid and cards, so that
// replay plays it as it was played and analyze weighs the cards the levels chose.
class DealWriter final : public GameObserver {
  public:
    DealWriter(const WinRateTable& table, std::string players, std::string& out)
        : table_(table), players_(std::move(players)), out_(out) {}

    void HandDealt(const Game& game) override { record_ = RecordDeal(game, table_); }
    void BidMade(const Game&, int seat, int, int bid) override {
        record_.Bid = true;
        record_.Bids[seat] = bid;
    }
    void CardPlayed(const Game& game, int, Card) override {
        if (CardsInTrick(game.State) == kSeats)
            RecordTrick(record_, game);
    }
    bool HandCompleted(const Game&) override {
        if (record_.TricksPlayed != kHandSize)
            return true;
        record_.HandNumber = ++hands_;
        // Every seat's cards are given, whoever played them.
        record_.ExpertPlayers = true;
        std::string text = ReplayText(record_);
        // The record names the game's Expert seats; here the match's levels say who played.
        const std::string players = "\n# Computer players: ";
        const std::size_t from = text.find(players);
        if (from != std::string::npos)
            text.replace(from + players.size(), text.find('\n', from + 1) - from - players.size(), players_);
        out_ += text;
        return true;
    }

  private:
    const WinRateTable& table_;
    std::string players_;
    std::string& out_;
    HandRecord record_;
    int hands_ = 0;
};

// A seat's player with each of its decisions timed.
class TimedPlayer final : public SeatPlayer {
  public:
    TimedPlayer(SeatPlayer& inner, GameResult& result, bool timed)
        : inner_(inner), result_(result), timed_(timed) {}

    Choice ChooseCard(const Game& game, int seat, int position) override {
        const auto start = Clock::now();
        const Choice card = inner_.ChooseCard(game, seat, position);
        Count(start);
        return card;
    }
    int ChooseBid(const Game& game, int seat, int ratedBid) override {
        const auto start = Clock::now();
        const int bid = inner_.ChooseBid(game, seat, ratedBid);
        Count(start);
        return bid;
    }
    bool ChooseBlindNil(const Game& game, int seat) override {
        const auto start = Clock::now();
        const bool blind = inner_.ChooseBlindNil(game, seat);
        Count(start);
        return blind;
    }

  private:
    using Clock = std::chrono::steady_clock;

    void Count(Clock::time_point start) {
        if (!timed_)
            return;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        result_.Decisions += 1;
        result_.DecisionMs += ms;
        result_.SlowestMs = std::max(result_.SlowestMs, ms);
    }

    SeatPlayer& inner_;
    GameResult& result_;
    bool timed_;
};

std::uint64_t PairSeed(std::uint64_t seed, int pair) {
    // splitmix64 of the match seed and the pair: neighbouring pairs get unrelated deals.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * std::uint64_t(pair + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

GameResult PlayMatchGame(const MatchSettings& settings, const WinRateTable& start, int game) {
    const int pair = game / 2;
    // The second game of a pair has the teams in each other's seats.
    const bool swapped = game % 2 == 1;
    auto levelOf = [](const std::string& name) {
        return name == kFirstExpert ? ComputerLevel::Expert : *LevelNamed(name);
    };
    // The first Expert never solves its deals and bids as it first did.
    ExpertStrength first = settings.Strength;
    first.SolveFrom = 0;
    first.BidsOwnTricks = false;
    first.CardDealsFitBids = false;
    first.CardDealsFitPlay = false;
    ExpertStrength strengthOne = settings.Team1 == kFirstExpert ? first : settings.Strength;
    ExpertStrength strengthTwo = settings.Team2 == kFirstExpert ? first : settings.Strength;
    if (settings.Team1 != kFirstExpert)
        strengthOne.CardDealsFitPlay = settings.FitPlay[0];
    if (settings.Team2 != kFirstExpert)
        strengthTwo.CardDealsFitPlay = settings.FitPlay[1];
    const ComputerLevel one = levelOf(settings.Team1);
    const ComputerLevel two = levelOf(settings.Team2);
    const ComputerLevel odd = swapped ? two : one;   // seats 1 and 3
    const ComputerLevel even = swapped ? one : two;  // seats 2 and 4
    const ExpertStrength& oddStrength = swapped ? strengthTwo : strengthOne;
    const ExpertStrength& evenStrength = swapped ? strengthOne : strengthTwo;
    const std::uint64_t seed = PairSeed(settings.Seed, pair);
    // The expert's decisions are the ones timed when it plays at all.
    const bool anyExpert = odd == ComputerLevel::Expert || even == ComputerLevel::Expert;

    GameResult result;
    WinRateTable table = start;
    TableLearner learner(table);
    std::array<std::unique_ptr<SeatPlayer>, kSeats + 1> players;
    std::array<std::unique_ptr<TimedPlayer>, kSeats + 1> timed;
    SeatArray<SeatPlayer*> seats;
    for (int s = 1; s <= kSeats; ++s) {
        const ComputerLevel level = s % 2 == 1 ? odd : even;
        // The expert samples from a generator of its own, so that the seed deals the same
        // cards whoever plays them.
        players[std::size_t(s)] =
            MakeComputerPlayer(level, table, ExpertSeatSeed(seed, s), s % 2 == 1 ? oddStrength : evenStrength);
        timed[std::size_t(s)] = std::make_unique<TimedPlayer>(*players[std::size_t(s)], result,
                                                              !anyExpert || level == ComputerLevel::Expert);
        seats[s] = timed[std::size_t(s)].get();
    }

    Game g{Random(seed)};
    HandCounter counter;
    ObserverList observers;
    observers.Add(&counter);
    std::optional<DealWriter> writer;
    if (settings.DealsOut) {
        const std::string& oddName = swapped ? settings.Team2 : settings.Team1;
        const std::string& evenName = swapped ? settings.Team1 : settings.Team2;
        writer.emplace(table,
                       oddName + " at seats 1 and 3, " + evenName + " at seats 2 and 4 (match game " +
                           std::to_string(game + 1) + ")",
                       result.Deals);
        observers.Add(&*writer);
    }
    EventList events;
    StepContext context{learner, nullptr, &observers, &events};
    // What the board does when it loads and when "Start Game" is pressed, with the options
    // dialog's defaults and every seat played by the computer.
    InitTables(g);
    const GameOptions options = GameOptions::DialogDefaults();
    g.State.Options = options;
    g.State.Options.EndingScore = std::int16_t(settings.EndingScore);
    if (settings.HasRules) {
        g.State.Options.PlayWithSandbags = settings.Sandbags;
        g.State.Options.Nil = settings.Nil;
        g.State.Options.BlindNil = settings.BlindNil;
        g.State.Options.BagPenalty = settings.BagPenalty;
        g.State.Options.BidFromLeader = settings.BidFromLeader;
    }
    if (settings.LowestClubFirst)
        g.State.Options.LowestClubFirst = *settings.LowestClubFirst;
    g.HumanName = options.HumanName;
    g.State.Interactive = true;
    NewDeal(g, context);
    // The victories come with the totals they were won with: the game's end clears them.
    bool teamOneWon = false, teamTwoWon = false;
    std::array<int, 3> totals{};
    PlayToEnd(g, context, seats, Input::Begin(), [&](const EventList& step) {
        for (const GameEvent& e : step.Events) {
            if (e.Kind != EventKind::Victory)
                continue;
            (e.Seat == 1 ? teamOneWon : teamTwoWon) = true;
            totals[1] = e.Totals[0];
            totals[2] = e.Totals[1];
        }
    });

    const int team1 = swapped ? 2 : 1;  // where the level of team 1 sat
    result.Team1Total = totals[std::size_t(team1)];
    result.Team2Total = totals[std::size_t(3 - team1)];
    // Both messages come only for equal totals: a tie, which team 1 did not win.
    const bool oneWon = swapped ? teamTwoWon : teamOneWon;
    const bool twoWon = swapped ? teamOneWon : teamTwoWon;
    result.Team1Won = oneWon && !twoWon;
    result.Hands = counter.Hands;
    result.Teams[0] = counter.Teams[std::size_t(team1 - 1)];
    result.Teams[1] = counter.Teams[std::size_t(2 - team1)];
    return result;
}

}  // namespace trickmere::sim
