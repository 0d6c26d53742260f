// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scoring.h"

#include "core/game.h"
#include "core/game_events.h"
#include "core/table_state.h"

namespace trickmere {

namespace {

// Turns a team's finished hand into points, keeps the table's team scores and the score card in
// step, and decides when the game ends. TeamHandOf gathers the numbers from the table,
// ScoreTeamHand works from those numbers alone, and UpdateScoreCard writes the result back and
// onto the card. CheckGameOver reads the stored totals, so a hand has to be scored before it is
// asked, while FirstHand still describes that hand.
constexpr int kNilPoints = 100;
constexpr int kBlindNilPoints = 200;

}  // namespace

int NilPoints(const NilResult& nil) {
    if (nil.Bid == NilBid::None)
        return 0;
    const int points = nil.Bid == NilBid::Blind ? kBlindNilPoints : kNilPoints;
    return nil.Made ? points : -points;
}

TeamHandScore ScoreTeamHand(const RuleOptions& options, bool unbid, const TeamHand& hand) {
    TeamHandScore score;
    // Contract, bags and nils keep their zero defaults here, so 7 tricks between the seats give 70
    // and no overtricks.
    if (unbid) {
        score.ContractTricks = hand.Tricks[0] + hand.Tricks[1];
        score.HandScore = 10 * score.ContractTricks;
    } else {
        int nilTricks = 0;
        for (std::size_t i = 0; i < 2; ++i) {
            const NilBid nil = hand.Nils[i];
            if (nil == NilBid::None) {
                score.Contract += hand.Bids[i];
                score.ContractTricks += hand.Tricks[i];
                continue;
            }
            // A nil stands alone: its tricks never help the partner's contract, and count as
            // overtricks whether or not that contract is made.
            score.Nils[i] = {nil, hand.Tricks[i] == 0};
            score.NilScore += NilPoints(score.Nils[i]);
            nilTricks += hand.Tricks[i];
        }
        // With sandbags, bids of 4 and Nil taking 5 and 2 tricks give 40 + 1 for the contract, 2
        // for the nil bidder's tricks and -100 for the broken nil: -57, with 3 bags.
        const int bid = score.Contract, tricks = score.ContractTricks;
        int contractScore = 0;
        if (tricks > bid) {
            score.Bags = tricks - bid;
            contractScore = 10 * bid + (options.PlayWithSandbags ? tricks - bid : 0);
        } else if (tricks == bid) {
            contractScore = 10 * bid;
        } else {
            contractScore = -10 * bid;
        }
        // Added after the contract is settled, so a nil bidder's tricks become bags even when the
        // partner is set.
        score.Bags += nilTricks;
        if (options.PlayWithSandbags)
            contractScore += nilTricks;
        score.HandScore = contractScore + score.NilScore;
    }
    // Bags count toward the penalty whether or not sandbags earn points. The loop is needed
    // because one hand can cross two tens: 9 carried and 13 new make 22, which costs two penalties
    // and leaves 2.
    if (options.BagPenalty) {
        int carried = hand.Bags + score.Bags;
        while (carried >= kBagsPerPenalty) {
            carried -= kBagsPerPenalty;
            ++score.BagPenalties;
        }
        score.BagsCarried = carried;
        score.HandScore -= kBagPenaltyPoints * score.BagPenalties;
    }
    score.Total = hand.Total + score.HandScore;
    return score;
}

TeamHand TeamHandOf(const TableState& state, int team) {
    TeamHand hand;
    // The team number doubles as its lower seat's number, so index 0 is seat 1 or 2 and index 1 is
    // seat 3 or 4, the order the score cell's nils rely on.
    const int seats[2] = {team, PartnerOf(team)};
    for (std::size_t i = 0; i < 2; ++i) {
        const Player& p = state.Players[seats[i]];
        hand.Bids[i] = p.Bid;
        hand.Nils[i] = p.Nil;
        hand.Tricks[i] = p.Tricks;
    }
    hand.Total = state.TeamScores[team].Total;
    hand.Bags = state.Options.BagPenalty ? state.TeamScores[team].Bags : 0;
    return hand;
}

bool HandUnbid(const TableState& state) {
    return state.FirstHand && state.Options.FirstHandBidsItself;
}

bool NilAllowed(const TableState& state) {
    return state.Options.Nil && !HandUnbid(state);
}

bool BlindNilAllowed(const TableState& state, int seat) {
    if (!state.Options.BlindNil || HandUnbid(state))
        return false;
    const int team = TeamOf(seat);
    // Team numbers are 1 and 2, so 3 - team is the other one. Totals of 150 against 50 just reach
    // the deficit.
    return state.TeamScores[3 - team].Total - state.TeamScores[team].Total >= kBlindNilDeficit;
}

bool NilStanding(const TableState& state, int seat) {
    const Player& p = state.Players[seat];
    return p.Nil != NilBid::None && p.Tricks == 0;
}

namespace {

// A victory, with the totals it was won with: the game's end clears them.
void ShowVictory(const Game& game, EventList* events, int team) {
    if (!events)
        return;
    events->Add(EventKind::Victory, team);
    for (int t = 1; t <= 2; ++t)
        events->Events.back().Totals[t - 1] = game.State.TeamScores[t].Total;
}

}  // namespace

void UpdateScoreCard(Game& game, int scoreMode, EventList* events) {
    ScoreCard& card = game.Sheet;
    TableState& state = game.State;
    auto& scores = state.TeamScores;
    switch (scoreMode) {
        case 0:
            for (int t = 1; t <= 2; ++t) {
                // A nil is stored with a bid of 0, so the plain sum is also the team's contract.
                scores[t].Bid = std::uint8_t(state.Players[t].Bid + state.Players[PartnerOf(t)].Bid);
                card.Current(t - 1).Text = FormatBid(scores[t].Bid);
            }
            break;
        case 1: {
            for (int t = 1; t <= 2; ++t) {
                const TeamHandScore hand = ScoreTeamHand(state.Options, HandUnbid(state), TeamHandOf(state, t));
                TeamScore& score = scores[t];
                score.Tricks = std::uint8_t(state.Players[t].Tricks + state.Players[PartnerOf(t)].Tricks);
                score.HandScore = std::int16_t(hand.HandScore);
                score.Total = std::int16_t(hand.Total);
                score.Bags = std::uint8_t(hand.BagsCarried);
                score.BagPenalties = std::uint8_t(hand.BagPenalties);
                score.NilScore = std::int16_t(hand.NilScore);
                // In an unbid hand ContractTricks holds both seats' tricks, which makes this 0.
                score.NilTricks = std::uint8_t(score.Tricks - hand.ContractTricks);
                score.Nils = hand.Nils;
            }
            // The score takes the place of the bids; the cell remembers them, for the board to
            // show on request.
            const bool bid = !(state.FirstHand && state.Options.FirstHandBidsItself);
            // Reads the team bid stored by mode 0, so that mode must have run after this hand's
            // bidding.
            auto bidOf = [&](int t) { return bid ? int(scores[t].Bid) : kNoTeamBid; };
            // Under the house rules the scored cell keeps the hand's nils and penalties, and the
            // total's cell the bags carried on; a first hand's one cell is both.
            const auto markScore = [&](int t) {
                ScoreCell& cell = card.Current(t - 1);
                cell.Nils = scores[t].Nils;
                cell.BagPenalties = scores[t].BagPenalties;
            };
            const auto markTotal = [&](int t) {
                if (state.Options.BagPenalty)
                    card.Current(t - 1).Bags = scores[t].Bags;
            };
            if (state.FirstHand) {
                for (int t = 1; t <= 2; ++t) {
                    // Assigning the whole cell puts its house-rule fields back to their defaults,
                    // so the marks have to follow it. The first hand's score is also the total, so
                    // one cell without a plus sign or underline serves for both.
                    card.Current(t - 1) = {FormatTotal(scores[t].HandScore), false, bidOf(t)};
                    markScore(t);
                    markTotal(t);
                }
            } else {
                for (int t = 1; t <= 2; ++t) {
                    card.Current(t - 1) = {FormatHandScore(scores[t].HandScore), true, bidOf(t)};
                    markScore(t);
                }
                // Current moves to the new row here: markScore must come before this and markTotal
                // after it.
                card.AddRow();
                for (int t = 1; t <= 2; ++t) {
                    card.Current(t - 1).Text = FormatTotal(scores[t].Total);
                    markTotal(t);
                }
            }
            // Leaves an empty current row for the next hand's bids.
            card.AddRow();
            break;
        }
        case 2:
            card.Reset();
            break;
        default:
            return;
    }
    if (events) {
        // The index is taken before the push, so it is the place the card's snapshot is about to
        // fill.
        events->Add(EventKind::ScoreCardChanged, 0, int(events->Sheets.size()));
        events->Sheets.push_back(card);
    }
}

bool CheckGameOver(const Game& game, EventList* events) {
    const TableState& state = game.State;
    const auto& scores = state.TeamScores;
    const int one = scores[1].Total, two = scores[2].Total;
    const int ending = state.Options.EndingScore;
    bool result = false;
    // Reaching the ending score wins only without trailing: at 500, totals of 520 and 510 give
    // team 1 the game, while 510 each gives both teams a victory.
    if (one >= ending && one >= two) {
        ShowVictory(game, events, 1);
        result = true;
    }
    if (two >= ending && two >= one) {
        ShowVictory(game, events, 2);
        result = true;
    }
    // Ten tricks in an unbid first hand make the 100 points needed here, well short of the usual
    // ending score.
    if (state.FirstHand && state.Options.TenForTwo) {
        if (one >= 100) {
            ShowVictory(game, events, 1);
            return true;
        }
        if (two >= 100) {
            ShowVictory(game, events, 2);
            return true;
        }
    }
    return result;
}

}  // namespace trickmere
