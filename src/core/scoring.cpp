// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scoring.h"

#include "core/game.h"
#include "core/game_events.h"

namespace trickmere {

namespace {

std::int16_t HandScoreOf(const TableState& state, int bid, int tricks) {
    if (state.FirstHand && state.Options.FirstHandBidsItself)
        return std::int16_t(10 * tricks);
    if (tricks > bid)
        return std::int16_t(10 * bid + (state.Options.PlayWithSandbags ? tricks - bid : 0));
    if (tricks == bid)
        return std::int16_t(10 * bid);
    return std::int16_t(-10 * bid);
}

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
                scores[t].Bid = std::uint8_t(state.Players[t].Bid + state.Players[PartnerOf(t)].Bid);
                card.Current(t - 1).Text = FormatBid(scores[t].Bid);
            }
            break;
        case 1:
            for (int t = 1; t <= 2; ++t) {
                TeamScore& score = scores[t];
                const int tricks = state.Players[t].Tricks + state.Players[PartnerOf(t)].Tricks;
                score.Tricks = std::uint8_t(tricks);
                score.HandScore = HandScoreOf(state, score.Bid, tricks);
                score.Total = std::int16_t(score.Total + score.HandScore);
            }
            if (state.FirstHand) {
                for (int t = 1; t <= 2; ++t)
                    card.Current(t - 1) = {FormatTotal(scores[t].HandScore), false};
            } else {
                for (int t = 1; t <= 2; ++t)
                    card.Current(t - 1) = {FormatHandScore(scores[t].HandScore), true};
                card.AddRow();
                for (int t = 1; t <= 2; ++t)
                    card.Current(t - 1).Text = FormatTotal(scores[t].Total);
            }
            card.AddRow();
            break;
        case 2:
            card.Reset();
            break;
        default:
            return;
    }
    if (events) {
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
    if (one >= ending && one >= two) {
        ShowVictory(game, events, 1);
        result = true;
    }
    if (two >= ending && two >= one) {
        ShowVictory(game, events, 2);
        result = true;
    }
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
