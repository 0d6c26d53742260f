// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game_loop.h"

#include "core/deal.h"
#include "core/game.h"
#include "core/game_observer.h"
#include "core/game_view.h"
#include "core/learner.h"
#include "core/scoring.h"
#include "core/seat_player.h"
#include "core/trick.h"

namespace trickmere {

namespace {

// Runs the bidding of a new game or hand; false when the hand was abandoned meanwhile.
bool Bid(Game& game, GameContext& context) {
    CollectBids(game, context);
    if (game.State.Abandoned)
        return false;
    if (game.State.Interactive)
        UpdateScoreCard(game, context.View, 0);
    return true;
}

}  // namespace

void CollectBids(Game& game, GameContext& context) {
    AskBlindNils(game, context);
    for (int seat = 1; seat <= kSeats; ++seat) {
        const int rated = context.Learning.RateHand(game.State, seat);
        Player& player = game.State.Players[seat];
        const int bid = player.Nil == NilBid::Blind
                            ? 0
                            : context.Players[seat]->ChooseBid(game, seat, rated, context.View);
        player.Bid = std::uint8_t(bid < 0 ? 0 : bid > kHandSize ? kHandSize : bid);
        if (player.Bid == 0 && player.Nil == NilBid::None && NilAllowed(game.State))
            player.Nil = NilBid::Nil;
        if (context.Observer)
            context.Observer->BidMade(game, seat, rated, player.Bid);
    }
}

void AskBlindNils(Game& game, GameContext& context) {
    for (int seat = 1; seat <= kSeats; ++seat) {
        Player& player = game.State.Players[seat];
        player.Nil = NilBid::None;
        if (BlindNilAllowed(game.State, seat) &&
            context.Players[seat]->ChooseBlindNil(game, seat, context.View)) {
            player.Nil = NilBid::Blind;
            player.Bid = 0;
        }
    }
}

std::uint8_t PlayTrick(Game& game, GameContext& context) {
    TableState& state = game.State;
    GameView& view = context.View;
    if (state.Abandoned)
        return 0;
    if (context.Observer)
        context.Observer->TrickStarting(game);
    // A game kept in the middle of a trick goes on with the seat due to play.
    const bool setUpDue = state.NewGame || state.NewHand;
    const int alreadyPlayed = setUpDue ? 0 : CardsInTrick(state);
    const bool resumed = alreadyPlayed > 0 && alreadyPlayed < kSeats;
    // New-game set-up: a random first leader; the first hand may go unbid.
    if (state.NewGame) {
        state.FirstHand = true;
        state.Leader = std::uint8_t(state.Rng.Between(1, kSeats));
        state.FirstLeader = state.Leader;
        state.TrickNumber = 1;
        if (!state.Options.FirstHandBidsItself && !Bid(game, context))
            return 0;
        state.NewGame = false;
        state.NewHand = false;
    }
    // New-hand set-up: the first lead moves one seat on.
    if (state.NewHand) {
        state.TrickNumber = 1;
        state.FirstLeader = std::uint8_t(NextSeatOf(state.FirstLeader));
        state.Leader = state.FirstLeader;
        if (!Bid(game, context))
            return 0;
        state.NewHand = false;
    }

    if (!resumed) {
        StartTrick(state);
        if (state.Interactive)
            view.ClearPlayedCards();
    }

    int s = resumed ? SeatToPlay(state) : state.Leader;
    for (int k = resumed ? alreadyPlayed + 1 : 1; k <= kSeats; ++k) {
        if (state.Interactive)
            view.ShowTurnIndicator(s);
        const auto card = context.Players[s]->ChooseCard(game, s, k, view);
        if (!card || state.Abandoned)
            return 0;
        if (state.Interactive)
            view.ShowPlayedCard(game, s, *card);
        PlayCard(state, s, *card);
        if (context.Observer)
            context.Observer->CardPlayed(game, s, *card);

        s = NextSeatOf(s);
        if (state.Interactive)
            view.IndicateFlow(state.TurnSeat, false);
    }

    const int winner = FinishTrick(state);
    if (state.Interactive)
        view.ShowLastTrick(game);
    context.Learning.UpdateWinRates(state);
    if (state.Interactive)
        view.IndicateFlow(state.TurnSeat, true);
    return std::uint8_t(winner);
}

void PlayGame(Game& game, GameContext& context) {
    TableState& state = game.State;
    GameView& view = context.View;
    state.Running = true;
    state.Abandoned = false;
    state.Interactive = state.Options.HumanPlays;
    if (!state.Interactive) {
        view.EnableControls(false);
        view.TrainingStarted(game);
        view.PumpEvents();
    }

    // A game kept in the pause after a trick starts with that pause: the trick is on the table.
    bool pauseDue = !state.NewGame && !state.NewHand && TrickTaken(state);
    while (!state.Abandoned) {
        // Every step that shows something may let the user end the game (the pause, and the
        // collection too when it is animated), so the hand stops at the first sign of it.
        while (!state.Abandoned) {
            const std::uint8_t winner = pauseDue ? state.WinningSeat : PlayTrick(game, context);
            pauseDue = false;
            if (state.Abandoned)
                break;
            if (state.Interactive) {
                if (!view.Delay(kTrickPauseSeconds))
                    break;
                view.CollectTrick(game, winner);
            }
            if (state.TrickNumber > kHandSize)
                break;
        }
        if (state.Abandoned)
            break;
        if (context.Observer && !context.Observer->HandCompleted(game))
            state.StopGame = true;

        view.PumpEvents();
        // "End Game" between hands: its own fresh deal stands; nothing more of this game runs.
        if (state.Abandoned)
            break;

        if (state.Interactive) {
            UpdateScoreCard(game, view, 1);
            view.ClearHandPictures();
        } else {
            view.TrainingHandDone(game);
        }
        NewDeal(game, context);
        state.NewHand = true;
        const bool gameOver = CheckGameOver(game, view);
        if (gameOver)
            state.StopGame = true;
        if (state.Interactive && context.Observer)
            context.Observer->HandScored(game, gameOver);
        state.FirstHand = false;
        if (state.StopGame)
            break;
    }

    if (state.Interactive) {
        UpdateScoreCard(game, view, 2);
        state.TeamScores.Fill(TeamScore{});
    }
    state.NewGame = true;
    state.StopGame = false;
    state.Abandoned = false;
    state.Running = false;
    view.EnableControls(false);
    view.GameFinished();
}

void EndGame(Game& game, GameContext& context) {
    game.State.StopGame = true;
    // A hand in play cannot go on: the fresh deal below replaces every hand, bid and count.
    if (game.State.Running)
        game.State.Abandoned = true;
    NewDeal(game, context);
    context.View.ClearBoard();
    game.State.NewGame = true;
}

}  // namespace trickmere
