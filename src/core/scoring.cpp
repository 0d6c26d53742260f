// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scoring.h"

#include "core/game.h"
#include "core/game_view.h"

namespace trickmere {

namespace {

std::int16_t HandScoreOf(const Game& game, int bid, int tricks) {
    if (game.FirstHand && game.Options.FirstHandBidsItself)
        return std::int16_t(10 * tricks);
    if (tricks > bid)
        return std::int16_t(10 * bid + (game.Options.PlayWithSandbags ? tricks - bid : 0));
    if (tricks == bid)
        return std::int16_t(10 * bid);
    return std::int16_t(-10 * bid);
}

// Team One is the user's: its message speaks to the user by name. Team Two's message is read by
// the same user, who has just lost, so it says who won rather than "YOU WON!".
void ShowVictory(Game& game, int team) {
    if (team == 1)
        game.View.ShowVictory("CONGRATULATIONS TEAM ONE!", game.Options.HumanName + " \r\n\r\nYOU WON!");
    else
        game.View.ShowVictory("CONGRATULATIONS TEAM TWO!", "Team Two won the game.");
}

}  // namespace

void UpdateScoreCard(Game& game, int scoreMode) {
    ScoreCard& card = game.Sheet;
    auto& scores = game.TeamScores;
    switch (scoreMode) {
        case 0:
            for (int t = 1; t <= 2; ++t) {
                const Player& p = game.Players[std::size_t(t)];
                scores[std::size_t(t)].Bid = std::uint8_t(p.Bid + game.Players[p.Partner].Bid);
                card.Current(t - 1).Text = FormatBid(scores[std::size_t(t)].Bid);
            }
            break;
        case 1:
            for (int t = 1; t <= 2; ++t) {
                const Player& p = game.Players[std::size_t(t)];
                TeamScore& score = scores[std::size_t(t)];
                const int tricks = p.Tricks + game.Players[p.Partner].Tricks;
                score.Tricks = std::uint8_t(tricks);
                score.HandScore = HandScoreOf(game, score.Bid, tricks);
                score.Total = std::int16_t(score.Total + score.HandScore);
            }
            if (game.FirstHand) {
                for (int t = 1; t <= 2; ++t)
                    card.Current(t - 1) = {FormatTotal(scores[std::size_t(t)].HandScore), false};
            } else {
                for (int t = 1; t <= 2; ++t)
                    card.Current(t - 1) = {FormatHandScore(scores[std::size_t(t)].HandScore), true};
                card.AddRow();
                for (int t = 1; t <= 2; ++t)
                    card.Current(t - 1).Text = FormatTotal(scores[std::size_t(t)].Total);
            }
            card.AddRow();
            break;
        case 2:
            card.Reset();
            break;
        default:
            return;
    }
    game.View.ScoreCardChanged(card);
}

bool CheckGameOver(Game& game) {
    const auto& scores = game.TeamScores;
    const int one = scores[1].Total, two = scores[2].Total;
    const int ending = game.Options.EndingScore;
    bool result = false;
    if (one >= ending && one >= two) {
        ShowVictory(game, 1);
        result = true;
    }
    if (two >= ending && two >= one) {
        ShowVictory(game, 2);
        result = true;
    }
    if (game.FirstHand && game.Options.TenForTwo) {
        if (one >= 100) {
            ShowVictory(game, 1);
            return true;
        }
        if (two >= 100) {
            ShowVictory(game, 2);
            return true;
        }
    }
    return result;
}

}  // namespace trickmere
