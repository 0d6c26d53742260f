// SPDX-License-Identifier: GPL-3.0-or-later
// trickmere-sim match: two levels of computer player against each other in duplicate games.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "learning/training.h"
#include "learning/win_rate_table.h"
#include "sim/arguments.h"
#include "sim/commands.h"
#include "sim/file_words.h"
#include "storage/atomic_file.h"
#include "storage/regular_file.h"
#include "sim/match.h"

namespace trickmere::sim {

namespace {

// A table trained for the match when none is given: enough hands for every rate to settle.
constexpr std::int64_t kTrainingHands = 20000;

// Carries out the match command from its arguments to its exit code. RunMatch parses the
// arguments, tests the file for the deals, reads or trains the starting table, and hands both
// settings and table to PlayMatch, which prints the results. The deals are gathered in memory and
// written once the match is over. The exit code is 2 for whatever stops the command before the
// match, 1 when the deals cannot be written after it, and 0 otherwise.
constexpr char kUsage[] =
    "usage: trickmere-sim match --games N --seed S --team1 LEVEL --team2 LEVEL\n"
    "                           [--table PATH] [--ending-score 500] [--jobs J] [--rules W,...]\n"
    "                           [--expert-deals N] [--expert-solve-from CARDS] [--bidding]\n"
    "                           [--expert-solved-deals N] [--expert-solve-nodes K]\n"
    "                           [--lowest-club-first 0|1] [--deals-out FILE]\n"
    "                           [--expert-fit-play TEAMS]\n"
    "  --games N         games to play, in pairs dealt alike with the teams' seats swapped\n"
    "  --seed S          the seed of the deals\n"
    "  --team1, --team2  the level of computer player of each team (default learner): learner,\n"
    "                    expert, or expert-v1 (the Expert before it solved its sampled deals\n"
    "                    and bid its own tricks)\n"
    "  --table PATH      the table every game starts from, read and never written\n"
    "                    (default: one trained for the match, its seed printed)\n"
    "  --ending-score    250, 500, 750 or 1000 (default 500)\n"
    "  --jobs J          games played at once (default: every core)\n"
    "  --rules W,...     the rules from sandbags,nil,blind-nil,bag-penalty,bid-from-leader\n"
    "                    (sandbags: \"Play Spades With Sandbags\"; bid-from-leader: the bids go\n"
    "                    round from the hand's first leader); without it the dialog's defaults\n"
    "  --expert-deals N  deals the Expert samples for a card (default 200; twice as many for a\n"
    "                    bid, a fifth of them when it solves)\n"
    "  --expert-solve-from CARDS  the hand size from which it solves its deals (default: as the\n"
    "                    game's Expert does; 0 never)\n"
    "  --expert-solved-deals N  deals it solves for a card at nine cards (default 40; fewer with\n"
    "                    more cards, more with fewer)\n"
    "  --expert-solve-nodes K  the thousands of positions a deal's solve may search before the\n"
    "                    deal is played out with the rules instead (default: as the game's\n"
    "                    Expert does; 0 no limit)\n"
    "  --expert-fit-play TEAMS  none, team1, team2 or both: the teams whose Expert weighs the\n"
    "                    deals it samples by how well they explain the cards played (default:\n"
    "                    as the game's Expert does)\n"
    "  --bidding         after the summary, how each team bid: the mean distance of a seat's bid\n"
    "                    from its tricks (nils left out), the share of contracts made and the\n"
    "                    overtricks of a team-hand\n"
    "  --lowest-club-first 0|1  the option of that name (default: the options dialog's)\n"
    "  --deals-out FILE  writes every hand played there, in game order, as replay deals giving\n"
    "                    every seat's bid and cards (for replay and analyze)\n";

// Returns the exit code as well, so that a caller can report and leave in one statement. The help
// text is passed as an argument and not as the format, so a percent sign added to it would print
// as it stands.
int Usage(const std::string& error) {
    std::fprintf(stderr, "trickmere-sim: %s\n%s", error.c_str(), kUsage);
    return 2;
}

}  // namespace

// The first argument after the command's name is argv[0], the same start that ParseMatchArguments
// expects.
int RunMatch(int argc, char** argv) {
    // Help is given only when it is the sole argument, and goes to stdout as asked for; the same
    // text after an error goes to stderr. Beside other arguments a help word is parsed like any
    // other word.
    if (argc == 1 && AsksForHelp(argv[0])) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::string error;
    const std::optional<MatchSettings> settings = ParseMatchArguments(argc, argv, error);
    if (!settings)
        return Usage(error);

    // A file that cannot be written is found out before the match, not after it.
    if (settings->DealsOut)
        if (const auto problem = CheckReplaceable(*settings->DealsOut)) {
            std::fprintf(stderr, "trickmere-sim: cannot write %s (%s)\n", settings->DealsOut->c_str(),
                         EnglishReason(*problem).c_str());
            // Leaving here costs nothing yet: no table has been trained and no game played.
            return 2;
        }
    // Filled by one of the two branches below, then only read: PlayMatchGame copies it for each
    // game, so what one game learns does not reach another.
    WinRateTable table;
    if (settings->Table) {
        // A table as the game keeps it: a regular file, read as far as a table goes.
        std::vector<unsigned char> bytes;
        // The size limit keeps a large file named by mistake from being read whole into memory.
        if (const auto readError = ReadRegularFile(*settings->Table, bytes, kWinRateBytes)) {
            std::fprintf(stderr, "trickmere-sim: cannot read the table %s (%s)\n", settings->Table->c_str(),
                         EnglishReason(*readError).c_str());
            return 2;
        }
        table = DecodeWinRates(bytes.data(), bytes.size());
        std::printf("table: %s\n", settings->Table->c_str());
    } else {
        // The match's own seed trains the table too, so one --seed governs both the training and
        // the deals. The run must work on this very table, as it is the one passed to PlayMatch.
        TrainingRun run(table, settings->Seed);
        run.Play(kTrainingHands);
        // The format's %lld and %llu need exactly these types, while the 64-bit integer types may
        // be plain long on some platforms, hence the casts.
        std::printf("table: trained %lld hands with seed %llu\n", static_cast<long long>(kTrainingHands),
                    static_cast<unsigned long long>(settings->Seed));
    }
    // Shows the table's line before the match, which can run for long, and keeps it ahead of the
    // lines that PlayMatch writes through std::cout.
    std::fflush(stdout);
    std::string deals;
    // A null pointer tells PlayMatch not to collect deals. The number of wins it returns is not
    // used, so the exit code does not say who won.
    PlayMatch(*settings, table, std::cout, settings->DealsOut ? &deals : nullptr);
    if (settings->DealsOut) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(deals.data());
        // The earlier check does not make this one needless: the disk or the folder may have
        // changed while the match was played.
        if (const auto problem = WriteFileAtomically(*settings->DealsOut, {bytes, deals.size()})) {
            std::fprintf(stderr, "trickmere-sim: cannot write %s (%s)\n", settings->DealsOut->c_str(),
                         EnglishReason(*problem).c_str());
            // Not 2 as above, since the match has been played and its results are already printed.
            return 1;
        }
    }
    return 0;
}

}  // namespace trickmere::sim
