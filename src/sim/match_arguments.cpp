// SPDX-License-Identifier: GPL-3.0-or-later
// The match command's arguments.

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "core/options.h"
#include "core/seats.h"
#include "sim/arguments.h"
#include "sim/match.h"
#include "sim/rule_words.h"

namespace trickmere::sim {

namespace {

// Turns the match command's argument words into a MatchSettings, or into one error text. The
// parser takes each option word, checks it against the list of options that need a value, takes
// the next word as that value, and converts it in the branch for that option. The small helpers
// test a value and fill in the error, so a branch only has to return when one fails. Parsing stops
// at the first bad word, and what was gathered until then is dropped. Whether the needed options
// came is settled after the last word, since they may stand anywhere.
bool IsLevel(std::string_view name) {
    return name == "learner" || name == "expert" || name == kFirstExpert;
}

// Lists the options that take a value, so --bidding is not among them. An option with a branch in
// ParseMatchArguments must be here too, or it is refused as unknown; one listed here without a
// branch would have its value skipped in silence.
bool IsOption(std::string_view option) {
    for (const char* known : {"--games", "--seed", "--team1", "--team2", "--table", "--ending-score", "--jobs",
                              "--rules", "--expert-deals", "--expert-solve-from", "--lowest-club-first",
                              "--deals-out", "--expert-solved-deals", "--expert-fit-play",
                              "--expert-solve-nodes"})
        if (option == known)
            return true;
    return false;
}

// A whole number from low to high; otherwise error says which numbers may be given.
bool WholeFromTo(std::string_view option, std::string_view value, int low, int high, int& out, std::string& error) {
    // The number is parsed into out before its range is checked, so after a refusal out can hold
    // the number refused. Callers must give up then, as ParseMatchArguments does by returning no
    // settings.
    if (ParseWhole(value, out) && out >= low && out <= high)
        return true;
    error = Wrong(option, value, "not a number from " + std::to_string(low) + " to " + std::to_string(high));
    return false;
}

// A path, which an empty value is not.
bool PathGiven(std::string_view option, std::string_view value, std::string& error) {
    if (!value.empty())
        return true;
    error = std::string(option) + " needs a path";
    return false;
}

}  // namespace

// Expects argv to begin with the first option, without the program's or the command's name. The
// error is written only when nothing is returned. An option given twice keeps its last value,
// except that --rules adds to the rules already named.
std::optional<MatchSettings> ParseMatchArguments(int argc, char** argv, std::string& error) {
    MatchSettings settings;
    // Every seed that parses is accepted, 0 included, so no value of the seed could mean that none
    // was given.
    bool seedGiven = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Handled before the check for a following value, since it takes none and may be the last
        // word.
        if (option == "--bidding") {
            settings.Bidding = true;
            continue;
        }
        if (!IsOption(option)) {
            error = (option.starts_with("-") ? "unknown option " : "unexpected argument ") + std::string(option);
            return std::nullopt;
        }
        // The next word is the value whatever it looks like: in "--table --jobs 4" the path is
        // "--jobs", and 4 is then an unexpected argument.
        if (i + 1 >= argc) {
            error = std::string(option) + " needs a value";
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (option == "--games") {
            // PlayMatchGame makes games 0 and 1 one pair, 2 and 3 the next. With 7 games the last
            // deal would be played with one seating only, so 7 % 2 = 1 is refused.
            if (!ParseWhole(value, settings.Games) || settings.Games <= 0 || settings.Games % 2 != 0) {
                error = Wrong(option, value, "not an even number above 0 (the games come in pairs)");
                return std::nullopt;
            }
        } else if (option == "--seed") {
            if (!ParseWhole(value, settings.Seed)) {
                error = Wrong(option, value, "not a whole number");
                return std::nullopt;
            }
            seedGiven = true;
        } else if (option == "--team1" || option == "--team2") {
            // PlayMatchGame dereferences what LevelNamed finds without testing it, so a name must
            // be checked here first.
            if (!IsLevel(value)) {
                error = Wrong(option, value, "not learner, expert or expert-v1");
                return std::nullopt;
            }
            (option == "--team1" ? settings.Team1 : settings.Team2) = std::string(value);
        } else if (option == "--table") {
            if (!PathGiven(option, value, error))
                return std::nullopt;
            settings.Table = std::string(value);
        } else if (option == "--ending-score") {
            // The options dialog's choices only.
            if (!ParseWhole(value, settings.EndingScore) ||
                std::find(std::begin(kEndingScores), std::end(kEndingScores), settings.EndingScore) ==
                    std::end(kEndingScores)) {
                error = Wrong(option, value, "not 250, 500, 750 or 1000");
                return std::nullopt;
            }
        } else if (option == "--rules") {
            // Set even for an empty list, which names no rule: PlayMatchGame then takes all five
            // rule flags from these settings instead of the dialog's defaults.
            settings.HasRules = true;
            std::string_view rest = value;
            while (!rest.empty()) {
                // For "nil,bag-penalty" the first comma is at 3, which gives "nil" and leaves
                // "bag-penalty". No comma is found in that, so the whole rest is the word and an
                // empty rest ends the loop.
                const std::size_t comma = rest.find(',');
                const std::string_view word = rest.substr(0, comma);
                rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
                bool* rule = RuleNamed(settings, word);
                if (!rule) {
                    error = Wrong(option, value,
                                  "'" + std::string(word) + "' is not a rule: the rules are " + std::string(kRuleWords));
                    return std::nullopt;
                }
                *rule = true;
            }
        } else if (option == "--expert-deals") {
            int deals = 0;
            if (!WholeFromTo(option, value, 1, 100000, deals, error))
                return std::nullopt;
            // The card's deals as given, twice as many for a bid, a fifth of them solved.
            settings.Strength.CardDeals = deals;
            // 200 deals give 400 for a bid and 40 solved. For 3 deals the fifth rounds down to 0,
            // which the next line raises to 1. That line also replaces an earlier
            // --expert-solved-deals, so that option counts only when it comes after this one.
            settings.Strength.BidDeals = 2 * deals;
            settings.Strength.SolvedDeals = std::max(1, deals / 5);
        } else if (option == "--expert-solve-from") {
            if (!WholeFromTo(option, value, 0, kHandSize, settings.Strength.SolveFrom, error))
                return std::nullopt;
        } else if (option == "--lowest-club-first") {
            if (value != "0" && value != "1") {
                error = Wrong(option, value, "not 0 or 1");
                return std::nullopt;
            }
            // Stays unset when the option is not given, and PlayMatchGame then keeps the dialog's
            // default; 0 is thus a choice of its own.
            settings.LowestClubFirst = value == "1";
        } else if (option == "--deals-out") {
            if (!PathGiven(option, value, error))
                return std::nullopt;
            settings.DealsOut = std::string(value);
        } else if (option == "--expert-solved-deals") {
            if (!WholeFromTo(option, value, 1, 100000, settings.Strength.SolvedDeals, error))
                return std::nullopt;
        } else if (option == "--expert-solve-nodes") {
            int thousands = 0;
            if (!WholeFromTo(option, value, 0, 1000000, thousands, error))
                return std::nullopt;
            // The value counts thousands, so 250 becomes 250000, and 0 stays 0.
            settings.Strength.SolveNodes = std::uint64_t(thousands) * 1000;
        } else if (option == "--expert-fit-play") {
            // The order matters, because a name's position is read as two bits: none 0, team1 1,
            // team2 2, both 3.
            const std::string_view teams[] = {"none", "team1", "team2", "both"};
            const auto named = std::find(std::begin(teams), std::end(teams), value);
            if (named == std::end(teams)) {
                error = Wrong(option, value, "not none, team1, team2 or both");
                return std::nullopt;
            }
            const auto which = named - std::begin(teams);
            // Bit 0 is team 1 and bit 1 is team 2: "team2" is at 2, which gives {false, true}.
            settings.FitPlay = {(which & 1) != 0, (which & 2) != 0};
        } else if (option == "--jobs") {
            // 0 is refused because PlayMatch reads a count that is not above 0 as a request for
            // every core.
            if (!ParseWhole(value, settings.Jobs) || settings.Jobs <= 0) {
                error = Wrong(option, value, "not a number above 0");
                return std::nullopt;
            }
        }
    }
    // A count of 0 can only mean that --games was not given, as its branch refuses 0.
    if (settings.Games == 0 || !seedGiven) {
        error = "--games and --seed are needed";
        return std::nullopt;
    }
    return settings;
}

}  // namespace trickmere::sim
