// SPDX-License-Identifier: GPL-3.0-or-later
// Running the games of a match on several threads and reporting them in order.

#include <algorithm>
#include <array>
#include <string>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "sim/match.h"
#include "sim/match_summary.h"

namespace trickmere::sim {

namespace {

// Plays a match's games on several threads and prints their results in game order. The workers
// draw game numbers from one shared counter, play each game without holding the lock, and store
// its result under it. The calling thread waits for game 0, then game 1 and so on, printing each
// game's line and adding its counts to the match's totals. Once all games are reported it joins
// the workers and prints the summary lines. The results, their done marks and the condition
// variable form the only path from the workers back to the caller.
std::string GameLine(int game, const GameResult& result) {
    char line[160];
    std::snprintf(line, sizeof line, "game %d: team1 %d, team2 %d, %d hands%s%s", game + 1, result.Team1Total,
                  result.Team2Total, result.Hands, game % 2 == 1 ? " (teams swapped)" : "",
                  result.Team1Won ? ", team1 won" : "");
    return line;
}

// What the nil goals are measured by, for each team: nils bid per seat-hand, contracts made
// and the opponents' nils broken.
std::string RulesLine(const std::array<GameResult::TeamCounts, 2>& teams) {
    std::string line = "rules:";
    for (std::size_t t = 0; t < 2; ++t) {
        const GameResult::TeamCounts& c = teams[t];
        // A team may have met no nils at all, so a whole of 0 gives 0.0 instead of a division by
        // zero. The 100.0 makes the sum floating point: 3 of 8 is 37.5.
        auto percent = [](int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0.0; };
        char text[200];
        std::snprintf(text, sizeof text,
                      "%s team%d bid nil in %d of %d seat-hands (%.1f%%), made %d of %d contracts (%.1f%%), "
                      "broke %d of %d opposing nils (%.1f%%)",
                      t == 0 ? "" : ";", int(t) + 1, c.NilsBid, c.SeatHands, percent(c.NilsBid, c.SeatHands),
                      c.ContractsMade, c.ContractsBid, percent(c.ContractsMade, c.ContractsBid),
                      c.TheirNilsBroken, c.TheirNils, percent(c.TheirNilsBroken, c.TheirNils));
        line += text;
    }
    return line;
}

}  // namespace

// Shows two means of the same bids. Bids of 4 and 3 that took 3 and 4 tricks miss by 1 each, a
// mean distance of 1.00, while the signed differences cancel to +0.00; the second figure thus
// shows a lean towards bidding high or low. Both divide by SeatBids, which leaves nil bidders out.
std::string BiddingLine(int team, const GameResult::TeamCounts& counts) {
    char line[200];
    // HandScored adds two seat-hands per team for each hand, so 24 of them are 12 hands, and 18
    // bags over those are 1.50 a team-hand.
    const double hands = counts.SeatHands / 2.0;
    std::snprintf(line, sizeof line,
                  "bidding team%d: %.0f hands, mean |bid - tricks| %.2f a seat (bid - tricks %+.2f), contract made "
                  "%.1f%%, %.2f bags a team-hand",
                  team, hands, counts.SeatBids > 0 ? double(counts.SeatMisses) / counts.SeatBids : 0.0,
                  counts.SeatBids > 0 ? double(counts.SeatOverbids) / counts.SeatBids : 0.0,
                  counts.ContractsBid > 0 ? 100.0 * counts.ContractsMade / counts.ContractsBid : 0.0,
                  hands > 0 ? counts.Bags / hands : 0.0);
    return line;
}

// Returns the games won by team 1. The deals may be null; otherwise the text is appended to what
// the string already holds.
int PlayMatch(const MatchSettings& settings, const WinRateTable& table, std::ostream& out, std::string* deals) {
    const int games = settings.Games;
    // No more threads than games: 16 jobs for 10 games become 10. The outer max matters when
    // hardware_concurrency cannot tell the number of cores and returns 0.
    const int jobs = std::max(
        1, std::min(settings.Jobs > 0 ? settings.Jobs : int(std::thread::hardware_concurrency()), games));
    // Both vectors get their full size before a thread starts and are never resized, so a worker
    // can store at its game's index.
    std::vector<GameResult> results(static_cast<std::size_t>(games));
    std::vector<char> done(static_cast<std::size_t>(games), 0);
    std::atomic<int> next{0};
    std::mutex lock;
    std::condition_variable finished;

    auto work = [&] {
        // The atomic increment hands each number to one worker only. Each worker leaves at its
        // first number past the last game, so the counter ends above games.
        for (int game = next++; game < games; game = next++) {
            GameResult result = PlayMatchGame(settings, table, game);
            const std::lock_guard<std::mutex> hold(lock);
            results[std::size_t(game)] = result;
            done[std::size_t(game)] = 1;
            // One wake-up is enough, as only the calling thread waits. If it waits for game 2 and
            // game 3 finishes, its condition is still false and it sleeps again.
            finished.notify_one();
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j)
        threads.emplace_back(work);

    // Each game's line as soon as every game before it is done, so that the lines come in
    // game order however the threads share the work.
    int wins = 0;
    std::array<GameResult::TeamCounts, 2> teams{};
    std::int64_t decisions = 0;
    double decisionMs = 0, slowestMs = 0;
    for (int game = 0; game < games; ++game) {
        std::unique_lock<std::mutex> hold(lock);
        finished.wait(hold, [&] { return done[std::size_t(game)] != 0; });
        GameResult result = std::move(results[std::size_t(game)]);
        // The result has been moved out and its worker is done with that slot, so adding up and
        // printing need not keep other workers from storing theirs.
        hold.unlock();
        if (deals)
            *deals += result.Deals;
        result.Deals.clear();
        // A tie adds nothing, just as a loss does.
        wins += result.Team1Won ? 1 : 0;
        decisions += result.Decisions;
        decisionMs += result.DecisionMs;
        slowestMs = std::max(slowestMs, result.SlowestMs);
        for (std::size_t t = 0; t < 2; ++t) {
            GameResult::TeamCounts& sum = teams[t];
            // Hides the loop's game number inside this block; the line printed after it uses the
            // number again.
            const GameResult::TeamCounts& game = result.Teams[t];
            sum.SeatHands += game.SeatHands;
            sum.NilsBid += game.NilsBid;
            sum.NilsMade += game.NilsMade;
            sum.ContractsBid += game.ContractsBid;
            sum.ContractsMade += game.ContractsMade;
            sum.TheirNils += game.TheirNils;
            sum.TheirNilsBroken += game.TheirNilsBroken;
            sum.SeatBids += game.SeatBids;
            sum.SeatMisses += game.SeatMisses;
            sum.SeatOverbids += game.SeatOverbids;
            sum.Bags += game.Bags;
        }
        out << GameLine(game, result) << '\n' << std::flush;
    }
    // A std::thread destroyed while still joinable ends the program, and the workers use this
    // function's locals, so they must finish before it returns.
    for (std::thread& thread : threads)
        thread.join();
    // Printed only when --rules named one of the nils; a match with the dialog's defaults leaves
    // both lines out.
    if (settings.HasRules && (settings.Nil || settings.BlindNil)) {
        out << RulesLine(teams) << '\n';
        out << "nils: team1 made " << teams[0].NilsMade << " of " << teams[0].NilsBid << ", team2 made "
            << teams[1].NilsMade << " of " << teams[1].NilsBid << '\n';
    }
    // The mean is the total time over all timed decisions, so a long game weighs more than a short
    // one.
    out << SummaryLine(wins, games, decisions > 0 ? decisionMs / double(decisions) : 0.0, slowestMs) << '\n';
    if (settings.Bidding)
        for (int t = 1; t <= 2; ++t)
            out << BiddingLine(t, teams[std::size_t(t - 1)]) << '\n';
    return wins;
}

}  // namespace trickmere::sim
