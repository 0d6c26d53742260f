// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/step.h"

#include "core/bid_order.h"
#include "core/deal.h"
#include "core/game_observer.h"
#include "core/learner.h"
#include "core/scoring.h"
#include "core/seat_player.h"
#include "core/tables.h"
#include "core/trick.h"

namespace trickmere {

namespace {

// One step of one game: the game, what it reaches and where it shows things.
class Stepper {
  public:
    Stepper(Game& game, StepContext& context)
        : game_(game), s_(game.State), at_(game.Step), cx_(context) {}

    Awaiting Run(const Input& input);
    // Run and the seats' answers, until the game ends (see PlayUnseenToEnd).
    void RunUnseen(const SeatArray<SeatPlayer*>& players, const Input& input);
    // The tricks of a game that is not interactive, from a card wait to the hand's end.
    void PlayTricksOut(const SeatArray<SeatPlayer*>& players);
    // PlayTricksOut, then on to the next wait, which it returns.
    Awaiting PlayOut(const SeatArray<SeatPlayer*>& players);

  private:
    bool Shown() const { return s_.Interactive && cx_.Events; }
    bool HumanAt(int seat) const { return seat == 1 && s_.Interactive && s_.Options.HumanPlays; }
    // A wait holds what it is asked with and nothing left over from the one before, so that
    // two games at the same wait are equal and a kept game keeps nothing stale.
    void Enter(Stage stage, int seat = 0, int position = 0, int ratedBid = 0) {
        at_ = StepPosition{stage, at_.Due, std::uint8_t(seat), std::uint8_t(position), std::uint8_t(ratedBid)};
    }
    void Show(EventKind kind, int seat = 0, int index = 0) {
        if (Shown())
            cx_.Events->Add(kind, seat, index);
    }

    // The waits, as they are asked again.
    Awaiting BidWait() const;
    Awaiting CardWait() const;
    Awaiting PauseWait() const;
    Awaiting Waiting() const;

    // An answer taken at the wait it belongs to; false when it does not fit.
    bool Take(const Input& input);
    bool TakeBid(int bid);
    bool TakeBlindNil(bool blind);
    bool TakeCard(const Choice& choice);

    // The steps between waits.
    void Begin();
    void StartTrick();
    void PlayTrick();
    void StartBidding();
    // From the seat at turn 0..3 of the bidding on.
    void EnterBlindNil(int turn);
    void EnterBid(int turn);
    void ShowBid(int seat);
    void BiddingDone();
    void EnterCard(int seat, int position);
    void Suggest();
    void TrickDone();
    void AfterTrick();
    void HandDone();
    void ShowNils();
    void EndGame();
    void GameEnd();

    Game& game_;
    TableState& s_;
    StepPosition& at_;
    StepContext& cx_;
};

Awaiting Stepper::BidWait() const {
    Awaiting a;
    a.What = Awaiting::Kind::Bid;
    a.Seat = at_.Seat;
    a.RatedBid = at_.RatedBid;
    a.Human = HumanAt(at_.Seat);
    return a;
}

Awaiting Stepper::CardWait() const {
    Awaiting a;
    a.What = Awaiting::Kind::Card;
    a.Seat = at_.Seat;
    a.Position = at_.Position;
    a.Human = HumanAt(at_.Seat);
    if (a.Human && cx_.Rules) {
        a.Suggestion = game_.Suggestion;
        a.Legal = cx_.Rules->Legal(s_, at_.Seat, at_.Position, game_.Suggestion);
    }
    return a;
}

Awaiting Stepper::PauseWait() const {
    Awaiting a;
    a.What = Awaiting::Kind::Pause;
    a.Seconds = kTrickPauseSeconds;
    return a;
}

Awaiting Stepper::Waiting() const {
    switch (at_.At) {
        case Stage::Bid:
            return BidWait();
        case Stage::Card:
            return CardWait();
        case Stage::Pause:
            return PauseWait();
        case Stage::HandOver: {
            Awaiting a;
            a.What = Awaiting::Kind::HandOver;
            return a;
        }
        case Stage::BlindNil: {
            Awaiting a;
            a.What = Awaiting::Kind::BlindNil;
            a.Seat = at_.Seat;
            a.Human = HumanAt(at_.Seat);
            return a;
        }
        case Stage::Idle:
        case Stage::TrickStart:
            break;
    }
    return Awaiting{};
}

Awaiting Stepper::Run(const Input& input) {
    if (input.What == Input::Kind::EndGame) {
        if (game_.Running())
            EndGame();
        return Awaiting{};
    }
    if (Take(input)) {
        // Every step runs until the next wait; the trick's start is the one step that waits
        // for nothing.
        while (at_.At == Stage::TrickStart)
            StartTrick();
    }
    Suggest();
    return Waiting();
}

// Each wait is answered as Take takes the seat's answer, in the same order. What Advance adds
// for its caller, the description of the wait and the user's legal cards, has no reader here.
void Stepper::RunUnseen(const SeatArray<SeatPlayer*>& players, const Input& input) {
    if (input.What == Input::Kind::EndGame) {
        if (game_.Running())
            EndGame();
        return;
    }
    bool taken = Take(input);
    for (;;) {
        if (taken) {
            while (at_.At == Stage::TrickStart)
                StartTrick();
        }
        const int seat = at_.Seat;
        switch (at_.At) {
            case Stage::Idle:
            case Stage::TrickStart:
                return;
            case Stage::Bid:
                taken = TakeBid(players[seat]->ChooseBid(game_, seat, at_.RatedBid));
                break;
            case Stage::BlindNil:
                taken = TakeBlindNil(players[seat]->ChooseBlindNil(game_, seat));
                break;
            case Stage::Card:
                if (s_.Interactive) {
                    // Only the user's card has a suggestion.
                    Suggest();
                    taken = TakeCard(players[seat]->ChooseCard(game_, seat, at_.Position));
                } else {
                    PlayTricksOut(players);
                    taken = true;
                }
                break;
            case Stage::Pause:
                AfterTrick();
                taken = true;
                break;
            case Stage::HandOver:
                Enter(Stage::TrickStart);
                taken = true;
                break;
        }
    }
}

// A training game shows nothing and waits for nobody between its cards, so its tricks are
// played in one loop with the seat and its position kept in locals: the same steps as
// TakeCard, TrickDone, AfterTrick and the next StartTrick, without returning to the wait after
// every card. The wait is still written before each card is asked for, so that the seat and
// any observer see the game as Advance leaves it; a card the seat does not hold is asked for
// again, as it would be at the wait. The hand's end and any set-up go the usual way.
void Stepper::PlayTricksOut(const SeatArray<SeatPlayer*>& players) {
    int seat = at_.Seat;
    int position = at_.Position;
    for (;;) {
        const Choice choice = players[seat]->ChooseCard(game_, seat, position);
        const Card card = choice.Card;
        if (card.IsBlank() || !Contains(s_.Players[seat].Hand, card))
            continue;
        if (choice.TopSpadeLed && cx_.Events)
            cx_.Events->AddCard(EventKind::TopSpadeLed, seat, card);
        PlayCard(s_, seat, card);
        if (cx_.Observer)
            cx_.Observer->CardPlayed(game_, seat, card);
        if (position < kSeats) {
            seat = NextSeatOf(seat);
            ++position;
            at_.Seat = std::uint8_t(seat);
            at_.Position = std::uint8_t(position);
            continue;
        }
        const int winner = FinishTrick(s_);
        cx_.Learning.UpdateWinRates(s_);
        if (cx_.Observer)
            cx_.Observer->TrickWon(game_, winner);
        if (s_.TrickNumber > kHandSize) {
            HandDone();
            return;
        }
        Enter(Stage::TrickStart);
        if (at_.Due != SetUp::None)
            return;
        if (cx_.Observer)
            cx_.Observer->TrickStarting(game_);
        trickmere::StartTrick(s_);
        seat = s_.Leader;
        position = 1;
        Enter(Stage::Card, seat, position);
    }
}

bool Stepper::Take(const Input& input) {
    switch (at_.At) {
        case Stage::Idle:
            if (input.What != Input::Kind::Begin)
                return false;
            Begin();
            return true;
        case Stage::TrickStart:
            return true;
        case Stage::Bid:
            return input.What == Input::Kind::Bid && TakeBid(input.Bid);
        case Stage::BlindNil:
            return input.What == Input::Kind::BlindNil && TakeBlindNil(input.Bid != 0);
        case Stage::Card:
            return input.What == Input::Kind::Card && TakeCard(input.Chosen);
        case Stage::Pause:
            if (input.What != Input::Kind::PauseElapsed)
                return false;
            if (Shown()) {
                const int winner = s_.WinningSeat;
                const int square = s_.Players[winner].Tricks;
                // A count outside the squares has nothing to collect into.
                if (square >= 1 && square <= kHandSize)
                    cx_.Events->Add(EventKind::TrickCollected, winner, square);
            }
            AfterTrick();
            return true;
        case Stage::HandOver:
            if (input.What != Input::Kind::Continue)
                return false;
            Enter(Stage::TrickStart);
            return true;
    }
    return false;
}

// "Start Game" has dealt and the options are set.
void Stepper::Begin() {
    s_.Interactive = s_.Options.HumanPlays;
    if (!s_.Interactive && cx_.Events) {
        cx_.Events->AddFlag(EventKind::ControlsEnabled, false);
        cx_.Events->Add(EventKind::TrainingStarted);
    }
    Enter(Stage::TrickStart);
}

// A trick begins, with the game's or the hand's set-up first when one is due.
void Stepper::StartTrick() {
    if (cx_.Observer)
        cx_.Observer->TrickStarting(game_);
    if (at_.Due == SetUp::NewGame) {
        // A random first leader; the first hand may go unbid.
        s_.FirstHand = true;
        s_.Leader = std::uint8_t(s_.Rng.Between(1, kSeats));
        s_.FirstLeader = s_.Leader;
        s_.TrickNumber = 1;
        if (!s_.Options.FirstHandBidsItself) {
            StartBidding();
            return;
        }
        at_.Due = SetUp::None;
    } else if (at_.Due == SetUp::NewHand) {
        // The first lead moves one seat on.
        s_.TrickNumber = 1;
        s_.FirstLeader = std::uint8_t(NextSeatOf(s_.FirstLeader));
        s_.Leader = s_.FirstLeader;
        StartBidding();
        return;
    }
    PlayTrick();
}

void Stepper::PlayTrick() {
    trickmere::StartTrick(s_);
    Show(EventKind::PlayedCardsCleared);
    EnterCard(s_.Leader, 1);
}

// Before the bidding, each seat that may bid Blind Nil is asked whether it does, in the order
// of the bidding, before it sees its cards; no nil of an earlier hand stands.
void Stepper::StartBidding() {
    for (Player& p : s_.Players)
        p.Nil = NilBid::None;
    EnterBlindNil(0);
}

void Stepper::EnterBlindNil(int turn) {
    for (; turn < kSeats; ++turn) {
        const int seat = BidderAt(s_, turn);
        if (BlindNilAllowed(s_, seat)) {
            Enter(Stage::BlindNil, seat);
            return;
        }
    }
    EnterBid(0);
}

bool Stepper::TakeBlindNil(bool blind) {
    const int seat = at_.Seat;
    if (blind) {
        s_.Players[seat].Nil = NilBid::Blind;
        s_.Players[seat].Bid = 0;
    }
    EnterBlindNil(BidTurnOf(s_, seat) + 1);
    return true;
}

// A seat that bid Blind Nil is not asked its bid: its bid of 0 is made as the bidding reaches it.
void Stepper::EnterBid(int turn) {
    for (; turn < kSeats; ++turn) {
        const int seat = BidderAt(s_, turn);
        const int rated = cx_.Learning.RateHand(s_, seat);
        if (s_.Players[seat].Nil != NilBid::Blind) {
            Enter(Stage::Bid, seat, 0, rated);
            return;
        }
        if (cx_.Observer)
            cx_.Observer->BidMade(game_, seat, rated, 0);
        ShowBid(seat);
    }
    BiddingDone();
}

bool Stepper::TakeBid(int bid) {
    if (bid < 0 || bid > kHandSize)
        return false;
    const int seat = at_.Seat;
    Player& player = s_.Players[seat];
    player.Bid = std::uint8_t(bid);
    // Under the nil rule a bid of 0 is Nil.
    if (bid == 0 && player.Nil == NilBid::None && NilAllowed(s_))
        player.Nil = NilBid::Nil;
    if (HumanAt(seat))
        game_.HumanBid = std::uint8_t(bid);
    if (cx_.Observer)
        cx_.Observer->BidMade(game_, seat, at_.RatedBid, bid);
    ShowBid(seat);
    EnterBid(BidTurnOf(s_, seat) + 1);
    return true;
}

// Bidding in turn, the table shows each bid as it is made, for the seats still to bid to read;
// otherwise the bids appear together with the first card's turn, as they always did.
void Stepper::ShowBid(int seat) {
    if (s_.Options.BidFromLeader)
        Show(EventKind::BidShown, seat);
}

void Stepper::BiddingDone() {
    if (s_.Interactive)
        UpdateScoreCard(game_, 0, cx_.Events);
    // The first hand of a game gets the new-game set-up alone.
    at_.Due = SetUp::None;
    PlayTrick();
}

void Stepper::EnterCard(int seat, int position) {
    Enter(Stage::Card, seat, position);
    Show(EventKind::TurnShown, seat);
}

// The user's turn comes with the rule lists' suggestion, made once (a game kept before it was
// made makes it when asked again).
void Stepper::Suggest() {
    const int seat = at_.Seat;
    if (at_.At != Stage::Card || !HumanAt(seat) || !cx_.Rules || !game_.Suggestion.Card.IsBlank())
        return;
    game_.Suggestion = cx_.Rules->Suggest(s_, seat, at_.Position);
    if (game_.Suggestion.TopSpadeLed && cx_.Events)
        cx_.Events->AddCard(EventKind::TopSpadeLed, seat, game_.Suggestion.Card);
}

bool Stepper::TakeCard(const Choice& choice) {
    const int seat = at_.Seat;
    const Card card = choice.Card;
    if (card.IsBlank() || !Contains(s_.Players[seat].Hand, card))
        return false;
    if (HumanAt(seat)) {
        if (cx_.Rules && !Contains(cx_.Rules->Legal(s_, seat, at_.Position, game_.Suggestion), card))
            return false;
        game_.ShouldHavePlayed = game_.Suggestion.Card;
        game_.Suggestion = Choice{};
        if (Shown())
            cx_.Events->AddCard(EventKind::ShouldHavePlayed, seat, game_.ShouldHavePlayed);
    } else if (choice.TopSpadeLed && cx_.Events) {
        cx_.Events->AddCard(EventKind::TopSpadeLed, seat, card);
    }
    if (Shown()) {
        const int trickNumber = s_.TrickNumber;
        const int index = seat == 1 ? HandPos(s_.Players[1], card)
                          : trickNumber >= 1 && trickNumber <= kHandSize ? trickNumber
                                                                          : 0;
        cx_.Events->AddCard(EventKind::CardShown, seat, card, index);
    }
    PlayCard(s_, seat, card);
    if (cx_.Observer)
        cx_.Observer->CardPlayed(game_, seat, card);
    Show(EventKind::FlowShown, s_.TurnSeat);
    if (at_.Position < kSeats)
        EnterCard(NextSeatOf(seat), at_.Position + 1);
    else
        TrickDone();
    return true;
}

void Stepper::TrickDone() {
    const int winner = FinishTrick(s_);
    if (s_.Interactive) {
        game_.LastTrick = s_.Trick;
        game_.LastTrickWinner = std::uint8_t(winner);
        Show(EventKind::LastTrickShown, winner);
    }
    cx_.Learning.UpdateWinRates(s_);
    Show(EventKind::FlowHidden);
    if (cx_.Observer)
        cx_.Observer->TrickWon(game_, winner);
    if (s_.Interactive)
        Enter(Stage::Pause);
    else
        AfterTrick();
}

void Stepper::AfterTrick() {
    if (s_.TrickNumber > kHandSize)
        HandDone();
    else
        Enter(Stage::TrickStart);
}

// Each nil of the hand just scored, made or broken, for the log.
void Stepper::ShowNils() {
    if (!cx_.Events)
        return;
    for (int team = 1; team <= 2; ++team) {
        const int seats[2] = {team, PartnerOf(team)};
        for (std::size_t i = 0; i < 2; ++i) {
            const NilResult& nil = s_.TeamScores[team].Nils[i];
            if (nil.Bid == NilBid::None)
                continue;
            cx_.Events->Add(EventKind::NilEnded, seats[i], nil.Bid == NilBid::Blind ? 1 : 0);
            cx_.Events->Events.back().Flag = nil.Made;
        }
    }
}

// Scored, the next hand dealt at once, then the game-end test.
void Stepper::HandDone() {
    bool stop = cx_.Observer && !cx_.Observer->HandCompleted(game_);
    if (s_.Interactive) {
        UpdateScoreCard(game_, 1, cx_.Events);
        ShowNils();
        game_.LastTrick.Fill(Card());
        game_.LastTrickWinner = 0;
        game_.ShouldHavePlayed = Card();
        Show(EventKind::HandPicturesCleared);
    } else if (cx_.Events) {
        cx_.Events->Add(EventKind::TrainingHandDone);
    }
    NewDeal(game_, cx_);
    at_.Due = SetUp::NewHand;
    const bool gameOver = CheckGameOver(game_, cx_.Events);
    if (gameOver)
        stop = true;
    if (s_.Interactive && cx_.Observer)
        cx_.Observer->HandScored(game_, gameOver);
    s_.FirstHand = false;
    if (stop)
        GameEnd();
    else
        Enter(Stage::HandOver);
}

Awaiting Stepper::PlayOut(const SeatArray<SeatPlayer*>& players) {
    PlayTricksOut(players);
    while (at_.At == Stage::TrickStart)
        StartTrick();
    return Waiting();
}

// The hand in play cannot go on: a fresh deal replaces every hand, bid and count.
void Stepper::EndGame() {
    NewDeal(game_, cx_);
    Show(EventKind::BoardCleared);
    GameEnd();
}

void Stepper::GameEnd() {
    if (s_.Interactive) {
        UpdateScoreCard(game_, 2, cx_.Events);
        s_.TeamScores.Fill(TeamScore{});
    }
    at_ = StepPosition{};
    if (cx_.Events) {
        cx_.Events->AddFlag(EventKind::ControlsEnabled, false);
        cx_.Events->Add(EventKind::GameFinished);
    }
}

}  // namespace

Awaiting Advance(Game& game, const Input& input, StepContext& context) {
    return Stepper(game, context).Run(input);
}

void PlayUnseenToEnd(Game& game, StepContext& context, const SeatArray<SeatPlayer*>& players, const Input& input) {
    Stepper(game, context).RunUnseen(players, input);
}

Awaiting PlayTricksOut(Game& game, StepContext& context, const SeatArray<SeatPlayer*>& players) {
    return Stepper(game, context).PlayOut(players);
}

void NewDeal(Game& game, StepContext& context) {
    LoadSeatNames(game);
    DealHand(game.State, context.Learning);
    if (context.Observer)
        context.Observer->HandDealt(game);
    if (game.State.Interactive && context.Events) {
        context.Events->Add(EventKind::HandsShown);
        context.Events->Add(EventKind::TrickCountersReset);
    }
}

}  // namespace trickmere
