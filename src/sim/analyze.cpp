// SPDX-License-Identifier: GPL-3.0-or-later
// trickmere-sim analyze [--jobs J] FILE...: each card of each deal against double-dummy play.
#include "sim/analyze.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/game.h"
#include "core/game_observer.h"
#include "core/trick.h"
#include "learning/win_rate_table.h"
#include "sim/arguments.h"
#include "sim/commands.h"
#include "sim/file_words.h"
#include "sim/replay_player.h"
#include "sim/replay_reader.h"
#include "solver/double_dummy.h"
#include "solver/hand_costs.h"
#include "storage/named_file.h"

namespace trickmere::sim {

namespace {

// One deal as it was played: the table before its first card, and every card after it.
struct PlayedDeal {
    // Empty until DealWatcher sees the deal's first trick start. Analyse dereferences it, so it
    // must be set by then.
    std::optional<TableState> Start;
    // In the order played, with no mark between tricks: Analyse finds the trick ends again by
    // counting cards.
    std::vector<PlayedCard> Cards;
};

// Fills the PlayedDeal it was given while PlayReplayDeal plays the deal. It holds a reference, so
// the deal must neither move nor go away while the watcher is in use.
class DealWatcher final : public GameObserver {
  public:
    explicit DealWatcher(PlayedDeal& deal) : deal_(deal) {}

    void TrickStarting(const Game& game) override {
        // Later tricks of the deal come here too; the first has already set Start and must not be
        // overwritten.
        if (deal_.Start)
            return;
        // The game is const here, so the trick is opened on a copy. Start therefore stands inside
        // its first trick, and whoever plays on from it must not call StartTrick before the first
        // card.
        TableState start = game.State;
        StartTrick(start);
        deal_.Start = start;
    }
    void CardPlayed(const Game&, int seat, Card card) override { deal_.Cards.push_back({seat, card}); }

  private:
    PlayedDeal& deal_;
};

struct DealResult {
    std::string Lines;
    SeatArray<int> Given{};
    TeamArray<int> Sides{};
};

// Works out the printed lines and the sums of one deal. The costs come from CostsOfHand; the
// tricks taken come from a second pass that plays the cards again. The solver is changed by use,
// so two threads must not share one.
DealResult Analyse(const PlayedDeal& deal, int number, DoubleDummy& solver) {
    DealResult result;
    std::ostringstream lines;
    const HandCosts costs = CostsOfHand(solver, *deal.Start, deal.Cards);
    for (const CardCost& card : costs.Cards) {
        result.Given[card.Seat] += card.Cost;
        result.Sides[TeamOf(card.Seat)] += card.Cost;
        lines << "card " << card.Trick << ' ' << card.Seat << ' ' << card.Played.Code().View() << ' ' << card.Cost
              << '\n';
    }
    TableState state = *deal.Start;
    for (const PlayedCard& played : deal.Cards) {
        // A full trick is closed when the next card arrives, not when its fourth card falls. With
        // eight cards, the fifth closes the first trick and the second is still open when the loop
        // ends.
        if (CardsInTrick(state) == kSeats) {
            FinishTrick(state);
            StartTrick(state);
        }
        PlayCard(state, played.Seat, played.Played);
    }
    // Closes the trick the loop left full; without this the last trick would be missing from the
    // count.
    if (CardsInTrick(state) == kSeats)
        FinishTrick(state);
    const int par = costs.Par;
    // Seats 1 and 3 are team 1. A hand has as many tricks as a seat has cards, so the other side's
    // number is printed as kHandSize less this one.
    const int took = state.Players[1].Tricks + state.Players[3].Tricks;
    lines << "deal " << number << " par " << par << ' ' << kHandSize - par << " took " << took << ' '
          << kHandSize - took << " given";
    for (int seat = 1; seat <= kSeats; ++seat)
        lines << ' ' << result.Given[seat];
    lines << " sides " << result.Sides[1] << ' ' << result.Sides[2] << '\n';
    result.Lines = lines.str();
    return result;
}

// The mean of a side's cost a deal and the half-width of its 95% interval, by the normal
// approximation. Costs of 1 and 3 give sum 4, squares 10, mean 2 and variance (10 - 8) / 1 = 2, so
// the text is "2.000 +/- 1.960". It divides by the number of results, which must not be zero.
std::string MeanText(const std::vector<DealResult>& results, int team) {
    const double n = double(results.size());
    double sum = 0, squares = 0;
    for (const DealResult& r : results) {
        sum += r.Sides[team];
        squares += double(r.Sides[team]) * r.Sides[team];
    }
    const double mean = sum / n;
    // The sample variance divides by n - 1, so a single deal is given 0 rather than a division by
    // zero.
    const double variance = n > 1 ? (squares - n * mean * mean) / (n - 1) : 0;
    char text[64];
    // Rounding can leave the variance a hair below zero when the costs are all alike; without the
    // max, the square root would be NaN.
    std::snprintf(text, sizeof text, "%.3f +/- %.3f", mean, 1.96 * std::sqrt(std::max(0.0, variance) / n));
    return text;
}

}  // namespace

int AnalyzeStream(std::istream& in, std::string_view name, std::ostream& out, std::ostream& err, int jobs) {
    // The deals are played one after the other, as replay plays them, since the table learns
    // from deal to deal; only then are they solved, in parallel.
    WinRateTable table;
    ReplayReader reader(in);
    ReplayDeal deal;
    std::vector<PlayedDeal> played;
    for (bool more = true; more;) {
        switch (reader.Next(deal)) {
            case ReplayReader::Result::Deal: {
                // The reference is good until the next emplace_back, which may move the vector's
                // elements. The watcher that holds it ends with this case, before that can happen.
                PlayedDeal& record = played.emplace_back();
                DealWatcher watcher(record);
                // Takes the text the replay writes, which is dropped here.
                std::ostringstream events;
                if (const auto fault = PlayReplayDeal(deal, table, events, &watcher)) {
                    err << name << ':' << fault->Line << ": " << fault->Message << '\n';
                    return 2;
                }
                break;
            }
            case ReplayReader::Result::End:
                // A break here leaves the switch alone; this flag is what ends the loop.
                more = false;
                break;
            case ReplayReader::Result::Error:
                err << name << ':' << reader.Line() << ": " << reader.Message() << '\n';
                return 2;
        }
    }

    // Sized before the threads start, so that each writes to elements of its own and the vector
    // never moves under them: no lock is needed.
    std::vector<DealResult> results(played.size());
    // The next deal to solve. The increment is atomic and gives the old value, so no index is
    // handed out twice, and a thread stops at the first one past the end.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        DoubleDummy solver(18);
        for (std::size_t i = next++; i < played.size(); i = next++)
            results[i] = Analyse(played[i], int(i + 1), solver);
    };
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread works too: 4 jobs start three threads, and 1 job
    // starts none.
    for (int j = 1; j < jobs; ++j)
        threads.emplace_back(work);
    work();
    // The results may be read only after the joins, and the threads use this function's locals by
    // reference.
    for (std::thread& t : threads)
        t.join();

    SeatArray<int> seats{};
    // Goes by deal number, not by the order the threads finished in, which keeps the output the
    // same for any number of jobs.
    for (const DealResult& r : results) {
        out << r.Lines;
        for (int seat = 1; seat <= kSeats; ++seat)
            seats[seat] += r.Given[seat];
    }
    out << "summary " << name << " deals " << results.size();
    // With no deals the line ends after "deals 0", as the means would divide by zero.
    if (!results.empty()) {
        char text[32];
        out << " seats";
        for (int seat = 1; seat <= kSeats; ++seat) {
            std::snprintf(text, sizeof text, " %.3f", double(seats[seat]) / double(results.size()));
            out << text;
        }
        out << " sides " << MeanText(results, 1) << ' ' << MeanText(results, 2);
    }
    out << '\n';
    out.flush();
    return 0;
}

namespace {

constexpr char kUsage[] =
    "usage: trickmere-sim analyze [--jobs J] FILE...\n"
    "  FILE     a replay file (a record from hands/ will do), or - for standard input\n"
    "  --jobs J threads that solve the deals (default 1; the result is the same)\n";

}  // namespace

int RunAnalyze(int argc, char** argv) {
    // Help is given only when it is the sole argument; beside others, "--help" is refused below as
    // an unknown option.
    if (argc == 1 && AsksForHelp(argv[0])) {
        std::cout << kUsage;
        return 0;
    }
    int jobs = 1;
    std::vector<const char*> files;
    for (int i = 0; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--jobs") {
            if (i + 1 >= argc) {
                std::cerr << "trickmere-sim: --jobs needs a value\n" << kUsage;
                return 2;
            }
            const std::string_view value = argv[++i];
            // ParseWhole wants the whole word to be a number, so "4x" is refused as "0" and "257"
            // are. When --jobs is given twice, the later value holds.
            if (!ParseWhole(value, jobs) || jobs < 1 || jobs > 256) {
                std::cerr << "trickmere-sim: " << Wrong(word, value, "not a number from 1 to 256") << '\n' << kUsage;
                return 2;
            }
        } else if (word.size() > 1 && word.starts_with("-")) {
            std::cerr << "trickmere-sim: unknown option " << word << '\n' << kUsage;
            return 2;
        } else {
            // A lone "-" comes here too, since the option test asks for more than one character.
            files.push_back(argv[i]);
        }
    }
    if (files.empty()) {
        std::cerr << "trickmere-sim: analyze takes one file or more, or - for standard input\n" << kUsage;
        return 2;
    }
    // Has to come before the first use of the standard streams on this path, as a later call need
    // not take effect.
    std::ios::sync_with_stdio(false);
    // A file that fails sets this to 2 and the rest are still analysed; a later success does not
    // set it back.
    int status = 0;
    for (const char* path : files) {
        // Read as replay reads its file.
        const bool standardInput = std::string_view(path) == "-";
        const char* name = standardInput ? "standard input" : path;
        std::vector<unsigned char> bytes;
        if (const auto error = standardInput ? ReadStandardInput(bytes, kMaxReplayBytes)
                                             : ReadNamedFile(path, bytes, kMaxReplayBytes)) {
            std::cerr << name << ": cannot read the file (" << EnglishReason(*error) << ")\n";
            status = 2;
            continue;
        }
        std::istringstream in(std::string(bytes.begin(), bytes.end()));
        if (AnalyzeStream(in, name, std::cout, std::cerr, jobs) != 0)
            status = 2;
    }
    return status;
}

}  // namespace trickmere::sim
