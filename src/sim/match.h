// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A match between two levels of computer player: duplicate games in pairs, each pair dealt
// from one seed with the teams in each other's seats the second time, every game from the
// same starting table, played in parallel with results that do not depend on how many
// threads play them.

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "expert/expert_player.h"
#include "learning/win_rate_table.h"

namespace trickmere::sim {

// The Expert as it played before it solved its sampled deals, kept to measure the new one
// against: a level of the match alone.
inline constexpr std::string_view kFirstExpert = "expert-v1";

struct MatchSettings {
    int Games = 0;  // even: every game of every pair
    std::uint64_t Seed = 0;
    std::string Team1 = "learner";  // the level playing for team 1
    std::string Team2 = "learner";
    std::optional<std::string> Table;  // the starting table's file; trained afresh when absent
    int EndingScore = 500;
    int Jobs = 0;             // threads; 0 for every core
    ExpertStrength Strength;  // the expert's, the default unless a test wants quick games or --expert-deals
    // --expert-fit-play: whether each team's Expert (team 1's, team 2's) fits its card deals to
    // the cards played, so that the inference is measured against the Expert without it; the
    // game's Expert unless told. The first Expert never does.
    std::array<bool, 2> FitPlay{ExpertStrength{}.CardDealsFitPlay, ExpertStrength{}.CardDealsFitPlay};
    // --rules: the house rules and "Play Spades With Sandbags"; without it the options
    // dialog's defaults.
    bool HasRules = false;
    bool Sandbags = false, Nil = false, BlindNil = false, BagPenalty = false;
    bool BidFromLeader = false;
    // --bidding: how close each level bid to what it took, printed after the summary.
    bool Bidding = false;
    // --lowest-club-first 0|1: the option of that name; without it the options dialog's.
    std::optional<bool> LowestClubFirst;
    // --deals-out FILE: every hand played written there as a deal of the replay format.
    std::optional<std::string> DealsOut;
};

// The settings from the arguments after "match"; nothing when they do not parse, with the
// reason in error.
std::optional<MatchSettings> ParseMatchArguments(int argc, char** argv, std::string& error);

// What one game of a match came to.
struct GameResult {
    int Team1Total = 0;  // the final totals of the level playing for team 1, and of the other
    int Team2Total = 0;
    int Hands = 0;
    bool Team1Won = false;
    // What the decisions of the seats timed cost (the expert's, when one plays).
    std::int64_t Decisions = 0;
    double DecisionMs = 0;
    double SlowestMs = 0;
    // Per level (0: team 1's, 1: team 2's), over every hand bid: the seat-hands, the nils and
    // blind nils bid and made, the contracts (the non-nil bids) made and bid, and the
    // opponents' nils broken and faced.
    struct TeamCounts {
        int SeatHands = 0;
        int NilsBid = 0, NilsMade = 0;
        int ContractsBid = 0, ContractsMade = 0;
        int TheirNils = 0, TheirNilsBroken = 0;
        // The seats that bid a number (no nil), how far their tricks fell from it and by how
        // much they bid over them, summed; the overtricks of the contracts made, summed.
        int SeatBids = 0, SeatMisses = 0, SeatOverbids = 0;
        int Bags = 0;
    };
    std::array<TeamCounts, 2> Teams{};
    // With DealsOut: every hand of the game played out, in order, as replay deals.
    std::string Deals;
};

// The bidding line of --bidding, for the level of team (1 or 2) and its counts: "bidding
// team1: H hands, mean |bid - tricks| M a seat (bid - tricks D), contract made P%, B bags a
// team-hand".
std::string BiddingLine(int team, const GameResult::TeamCounts& counts);

// Plays game number game (0-based) of a match from table, which it does not change.
GameResult PlayMatchGame(const MatchSettings& settings, const WinRateTable& table, int game);

// Plays the whole match, printing a line per game in game order and then the summary line.
// Returns the games team 1 won. With deals, every game's hands go there in game order.
int PlayMatch(const MatchSettings& settings, const WinRateTable& table, std::ostream& out,
              std::string* deals = nullptr);

}  // namespace trickmere::sim
