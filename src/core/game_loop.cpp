// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game_loop.h"

#include "core/deal.h"
#include "core/game.h"
#include "core/game_view.h"
#include "core/intelligence.h"
#include "core/scoring.h"

namespace trickmere {

namespace {

// Runs the bidding of a new game or hand; false when the hand was abandoned meanwhile.
bool Bid(Game& game) {
    game.AI.CollectBids(game);
    if (game.Abandoned)
        return false;
    if (game.Interactive)
        UpdateScoreCard(game, 0);
    return true;
}

}  // namespace

bool BeatsWinning(const Game& game, const Card& card, const Card& winning) {
    const char led = game.LedSuit.empty() ? 0 : game.LedSuit[0];
    const char trump = game.Trump();
    // Worked out as one expression rather than by branches: which card wins is unforeseeable.
    const bool followsLed = card.Suit.Letter == led;
    const bool higher = card.Rank.Value > winning.Rank.Value;
    const bool beatsInLed = (winning.Suit.Letter == led) & higher;
    const bool beatsAsTrump = (card.Suit.Letter == trump) & ((winning.Suit.Letter != trump) | higher);
    return followsLed ? beatsInLed : beatsAsTrump;
}

std::uint8_t PlayTrick(Game& game) {
    if (game.Abandoned)
        return 0;
    // New-game set-up: a random first leader; the first hand may go unbid.
    if (game.NewGame) {
        game.FirstHand = true;
        game.Leader = std::uint8_t(game.Rng.Between(1, kSeats));
        game.FirstLeader = game.Leader;
        game.TrickNumber = 1;
        if (!game.Options.FirstHandBidsItself && !Bid(game))
            return 0;
        game.NewGame = false;
        game.NewHand = false;
    }
    // New-hand set-up: the first lead moves one seat on.
    if (game.NewHand) {
        game.TrickNumber = 1;
        game.FirstLeader = std::uint8_t(NextSeatOf(game.FirstLeader));
        game.Leader = game.FirstLeader;
        if (!Bid(game))
            return 0;
        game.NewHand = false;
    }

    game.Trick.fill(Card{});
    if (game.Interactive)
        game.View.ClearPlayedCards();

    // The human's Forced flag lives for the whole trick; computer seats get a scratch one.
    bool forced = false;
    int s = game.Leader;
    for (int k = 1; k <= kSeats; ++k) {
        if (game.Interactive)
            game.View.ShowTurnIndicator(s);
        if (k == 1)
            game.LedSuit.clear();

        // The choice goes straight to the seat's place in the trick, which stays blank until
        // the choosers have returned.
        Card& card = game.Trick[std::size_t(s)];
        if (game.Interactive && s == 1) {
            const Card suggestion = game.AI.ChooseCard(game, s, k, forced);
            const auto chosen = game.View.ChooseHumanCard(game, suggestion, k == 1, forced);
            if (!chosen || game.Abandoned)
                return 0;
            game.View.ShowShouldHavePlayed(suggestion);
            card = *chosen;
        } else {
            bool scratch = false;
            card = game.AI.ChooseCard(game, s, k, scratch);
        }

        if (k == 1) {
            game.LedSuit.assign(1, card.Suit.Letter);
            game.WinningSeat = std::uint8_t(s);
        } else if (BeatsWinning(game, card, game.Trick[game.WinningSeat])) {
            game.WinningSeat = std::uint8_t(s);
        }
        game.AI.PlayCard(game, s, card);

        s = NextSeatOf(s);
        game.TurnSeat = std::uint8_t(s);
        if (game.Interactive)
            game.View.IndicateFlow(game.TurnSeat, false);
    }

    game.TrickNumber += 1;
    game.Players[game.WinningSeat].Tricks += 1;
    game.Leader = game.WinningSeat;
    if (game.Interactive)
        game.View.ShowLastTrick(game);
    game.AI.UpdateWinRates(game);
    if (game.Interactive)
        game.View.IndicateFlow(game.TurnSeat, true);
    return game.WinningSeat;
}

void PlayGame(Game& game) {
    game.Running = true;
    game.Abandoned = false;
    game.Interactive = game.Options.HumanPlays;
    if (!game.Interactive) {
        game.View.EnableControls(false);
        game.View.TrainingStarted(game);
        game.View.PumpEvents();
    }

    while (!game.Abandoned) {
        // Every step that shows something may let the user end the game (the pause, and the
        // collection too when it is animated), so the hand stops at the first sign of it.
        for (int t = 1; t <= kHandSize && !game.Abandoned; ++t) {
            const std::uint8_t winner = PlayTrick(game);
            if (game.Abandoned)
                break;
            if (game.Interactive) {
                if (!game.View.Delay(kTrickPauseSeconds))
                    break;
                game.View.CollectTrick(game, winner);
            }
        }
        if (game.Abandoned)
            break;
        game.AI.HandCompleted(game);

        game.View.PumpEvents();
        // "End Game" between hands: its own fresh deal stands; nothing more of this game runs.
        if (game.Abandoned)
            break;

        if (game.Interactive) {
            UpdateScoreCard(game, 1);
            game.View.ClearHandPictures();
        } else {
            game.View.TrainingHandDone(game);
        }
        NewDeal(game);
        game.NewHand = true;
        if (CheckGameOver(game))
            game.StopGame = true;
        game.FirstHand = false;
        if (game.StopGame)
            break;
    }

    if (game.Interactive) {
        UpdateScoreCard(game, 2);
        game.TeamScores[1] = TeamScore{};
        game.TeamScores[2] = TeamScore{};
    }
    game.NewGame = true;
    game.StopGame = false;
    game.Abandoned = false;
    game.Running = false;
    game.View.EnableControls(false);
    game.View.GameFinished();
}

void EndGame(Game& game) {
    game.StopGame = true;
    // A hand in play cannot go on: the fresh deal below replaces every hand, bid and count.
    if (game.Running)
        game.Abandoned = true;
    NewDeal(game);
    game.View.ClearBoard();
    game.NewGame = true;
}

}  // namespace trickmere
