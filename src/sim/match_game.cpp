// SPDX-License-Identifier: GPL-3.0-or-later
// One game of a match: four computer seats, scored as an interactive game is, until a team
// wins.

#include <array>
#include <string_view>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_view.h"
#include "core/tables.h"
#include "expert/seated_computers.h"
#include "sim/match.h"

namespace trickmere::sim {

namespace {

// Shows nothing and keeps no log; notes the totals when the victory messages come, since
// the game loop clears them as the game ends.
class MatchView final : public SilentView {
  public:
    explicit MatchView(const Game*& game) : game_(game) {}

    bool KeepsLog() const override { return false; }
    void ShowVictory(std::string_view title, std::string_view) override {
        (title == "CONGRATULATIONS TEAM ONE!" ? TeamOneWon : TeamTwoWon) = true;
        for (int t = 1; t <= 2; ++t)
            Totals[std::size_t(t)] = game_->TeamScores[std::size_t(t)].Total;
    }

    bool TeamOneWon = false;
    bool TeamTwoWon = false;
    std::array<int, 3> Totals{};

  private:
    const Game*& game_;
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
    const ComputerLevel one = *LevelNamed(settings.Team1);
    const ComputerLevel two = *LevelNamed(settings.Team2);
    const ComputerLevel odd = swapped ? two : one;   // seats 1 and 3
    const ComputerLevel even = swapped ? one : two;  // seats 2 and 4
    const std::uint64_t seed = PairSeed(settings.Seed, pair);

    WinRateTable table = start;
    SeatedComputers computers(table, {ComputerLevel::Learner, odd, even, odd, even}, seed, settings.Strength);
    const Game* watched = nullptr;
    MatchView view(watched);
    Game g(view, computers, Random(seed));
    watched = &g;
    // What the board does when it loads and when "Start Game" is pressed, with the options
    // dialog's defaults and the human's seat played by the computer.
    InitTables(g);
    g.NewGame = true;
    g.Options = GameOptions::DialogDefaults();
    g.Options.EndingScore = std::int16_t(settings.EndingScore);
    g.Options.HumanPlays = true;
    g.Interactive = true;
    NewDeal(g);
    PlayGame(g);

    GameResult result;
    const int team1 = swapped ? 2 : 1;  // where the level of team 1 sat
    result.Team1Total = view.Totals[std::size_t(team1)];
    result.Team2Total = view.Totals[std::size_t(3 - team1)];
    // Both messages come only for equal totals: a tie, which team 1 did not win.
    const bool oneWon = swapped ? view.TeamTwoWon : view.TeamOneWon;
    const bool twoWon = swapped ? view.TeamOneWon : view.TeamTwoWon;
    result.Team1Won = oneWon && !twoWon;
    result.Hands = computers.HandsPlayed();
    result.Decisions = computers.Times().Count;
    result.DecisionMs = computers.Times().TotalMs;
    result.SlowestMs = computers.Times().SlowestMs;
    return result;
}

}  // namespace trickmere::sim
