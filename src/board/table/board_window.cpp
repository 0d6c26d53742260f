// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/board_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>
#include <cassert>
#include <cmath>
#include <utility>

#include "board/analyzer/ai_analyzer.h"
#include "board/dialogs/bid_dialog.h"
#include "board/dialogs/help_pages.h"
#include "board/dialogs/options_dialog.h"
#include "board/menus/board_menu.h"
#include "board/menus/records_menu.h"
#include "board/table/after_first_frame.h"
#include "board/table/announcer.h"
#include "board/table/board_controls.h"
#include "board/table/board_layout.h"
#include "board/table/hand_summary_panel.h"
#include "board/table/human_turn.h"
#include "board/table/info_log.h"
#include "board/table/refusal_note.h"
#include "board/table/score_grid.h"
#include "board/table/table_descriptions.h"
#include "board/table/table_frame.h"
#include "board/widgets/image_widget.h"
#include "board/widgets/shape_widget.h"
#include "board/widgets/ui_font.h"
#include "board/words/words.h"
#include "core/bid_order.h"
#include "core/scoring.h"
#include "core/trick.h"
#include "learning/win_rate_table.h"
#include "play/legal_cards.h"
#include "records/hand_recorder.h"
#include "records/kept_hand_summary.h"
#include "records/statistics_keeper.h"
#include "trickmere_version.h"

namespace trickmere {

namespace {

// The trick moves to its winner card after card, each in this many steps.
constexpr int kCollectSteps = 10;

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace


// ---------------------------------------------------------------------------------------------
// Building the table
// ---------------------------------------------------------------------------------------------

GameBoard::GameBoard(WinRateTable& table, Random rng, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::WindowMaximizeButtonHint),
      table_(table),
      controller_(table, rng),
      art_(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0) {
    setObjectName("frmGameBoard");
    setFont(UiFont());
    // The first text measured fills the font database (from the configuration the program read
    // ahead, host/font_config_ahead.h). Done before any widget, it runs while the session bus
    // is still being connected (host/session_bus.h): the first widget that tells the
    // accessibility bridge of a change waits for that bus.
    QFontMetrics(font()).height();
    setWindowTitle(
        tr("Trickmere v. %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));

    // The table is laid out at its own size; the window is the table and the menu bar above it,
    // and opens at that size.
    content_ = new QWidget(this);
    content_->setObjectName("boardContent");
    content_->setFixedSize(TwipsSize(layout::kTableWidth, layout::kTableHeight));
    // The table holds the keyboard focus: its keys (the user's card) and the menu's shortcuts
    // answer whatever was clicked last.
    content_->setFocusPolicy(Qt::StrongFocus);
    c_ = std::make_unique<BoardControls>(content_);
    // The table grows and shrinks with the window, its cards painted from the art at every size.
    c_->UseArt(art_);
    // Laid over the table, never part of its layout: each shows only at its moment (the hand's
    // score is made once the table is on the screen, see SummaryPanel).
    refusal_ = new RefusalNote(content_);
    setCentralWidget(new TableFrame(*c_, this));
    turn_ = new HumanTurn(*c_, *this);
    menu_ = new BoardMenu(*this, *c_);
    menu_->SetGameRunning([this] { return controller_.Running(); });
    records_ = new RecordsMenu(*this, {menu_->statistics, menu_->saveHandAs, menu_->reviewLastHand}, [this] {
        SeatArray<QString> names;
        for (int seat = 1; seat <= kSeats; ++seat)
            names[seat] = Words::SeatName(GameState(), seat);
        return names;
    });
    resize(sizeHint());
    // The windows beside the table follow the deck's colours too.
    connect(menu_, &BoardMenu::DeckColoursChanged, this, [this](DeckColours deck) {
        records_->SetDeckColours(deck);
        if (analyzer_)
            analyzer_->SetDeckColours(deck);
    });
    // The buttons and the menu's items are two views of the same commands: a button triggers
    // its item's action. A command runs once its click, menu or shortcut has been dealt with,
    // not inside it, and is tested again then.
    connect(c_->cmdStartGame, &QPushButton::clicked, this, &GameBoard::cmdStartGame_Click);
    connect(c_->cmdViewAI, &QPushButton::clicked, this, &GameBoard::cmdViewAI_Click);
    connect(
        menu_, &BoardMenu::StartGameChosen, this,
        [this] {
            if (c_->cmdStartGame->isEnabled() && !controller_.Running())
                StartGame();
        },
        Qt::QueuedConnection);
    connect(
        menu_, &BoardMenu::EndGameChosen, this,
        [this] {
            if (c_->cmdStartGame->isEnabled() && controller_.Running())
                AskEndGame();
        },
        Qt::QueuedConnection);
    connect(
        menu_, &BoardMenu::ViewAIChosen, this,
        [this] {
            if (c_->cmdViewAI->isEnabled())
                ViewAI();
        },
        Qt::QueuedConnection);
    connect(menu_, &BoardMenu::QuitChosen, this, &QWidget::close, Qt::QueuedConnection);
    connect(menu_, &BoardMenu::UndoChosen, this, &GameBoard::Undo, Qt::QueuedConnection);
    connect(menu_, &BoardMenu::HintChosen, this, &GameBoard::Hint, Qt::QueuedConnection);
    connect(menu_, &BoardMenu::ShowLegalCardsChanged, turn_, &HumanTurn::SetShowLegalCards);
    turn_->SetShowLegalCards(menu_->ShowsLegalCards());
    menu_->SetAboutPage([this] {
        const bool expert = menu_->ComputerPlayers() == ComputerLevel::Expert;
        return AboutPage(tableLocation_, HandsLearned(table_),
                         expert ? tr("Expert") : tr("Learner"));
    });

    connect(turn_, &HumanTurn::Refused, this, &GameBoard::ExplainRefusal);
    connect(turn_, &HumanTurn::Played, this, [this](Card card) {
        refusal_->Dismiss();
        UpdateUndo();
        controller_.Answer(Input::CardOf(card));
        Drive();
    });
    pause_.setSingleShot(true);
    connect(&pause_, &QTimer::timeout, this, [this] {
        HideHandSummary();
        controller_.Answer(Input::PauseElapsed());
        Drive();
    });
    collectTimer_.setSingleShot(true);
    connect(&collectTimer_, &QTimer::timeout, this, &GameBoard::CollectStep);
    pacing_.setSingleShot(true);
    connect(&pacing_, &QTimer::timeout, this, &GameBoard::Pump);
    training_.setSingleShot(true);
    connect(&training_, &QTimer::timeout, this, &GameBoard::PlayTrainingSlice);
    connect(&expert_, &QFutureWatcher<Input>::finished, this, [this] {
        expertThinking_ = false;
        // An answer to a moment that has passed (the hand was ended, undone, or the window is
        // closing) is dropped.
        if (closing_ || expert_.isCanceled())
            return;
        if (controller_.AnswerAt(expertAskedAt_, expert_.result()))
            Drive();
    });

    connect(&advice_, &QFutureWatcher<Input>::finished, this, &GameBoard::AdviceReady);

    // The log's entries are worded here, in the words the board shows.
    // The log is worded in the user's language, also the copy the kept game carries.
    controller_.SetLogWording(LogWording());

    // Nothing the first picture of the table does not show is drawn before it: the icon and
    // the flow arrows (hidden until the first card is played) are painted, and the panel of a
    // hand's score made, once it is up.
    AfterFirstFrame(*content_, [this] {
        setWindowIcon(CardArt::WindowIcon());
        c_->PaintFlowArrows();
        SummaryPanel();
    });

    c_->flexScoreCard->Show(GameState().Sheet);
}

void GameBoard::SetRecords(StatisticsKeeper* keeper, HandRecorder* recorder) {
    records_->SetRecords(keeper, recorder);
    controller_.SetRecords(keeper, recorder);
    if (recorder)
        recorder->SetHandKept([this] {
            // The hand kept is the one whose score the last pause showed.
            records_->SetHandSummary(std::exchange(pendingSummary_, std::nullopt));
            records_->HandKept();
        });
}

GameBoard::~GameBoard() {
    closing_ = true;
    expert_.waitForFinished();
    advice_.waitForFinished();
    // The dialogs it opened have no parent to take them along.
    for (const QPointer<QDialog>& dialog : dialogs_)
        delete dialog.data();
    if (analyzer_)
        delete analyzer_.data();
}

int GameBoard::RaisedCard() const {
    return turn_->Raised();
}

Card GameBoard::HumanCard() const {
    return turn_->LastCard();
}

bool GameBoard::WaitingForCard() const {
    return turn_->Waiting();
}

bool GameBoard::Settled() const {
    return queue_.empty() && !collecting_ && !pumping_ && !expertThinking_ && !adviceThinking_ &&
           !training_.isActive() && !pacing_.isActive();
}

QDialog* GameBoard::OpenDialog() const {
    for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it)
        if (*it && (*it)->isVisible())
            return *it;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Rendering the controller
// ---------------------------------------------------------------------------------------------

void GameBoard::Drive() {
    Render(controller_.TakeEvents());
}

void GameBoard::Render(const EventList& events) {
    for (const GameEvent& e : events.Events) {
        Queued q{e, std::nullopt};
        if (e.Kind == EventKind::ScoreCardChanged)
            q.Sheet = events.Sheets[e.Index];
        queue_.push_back(std::move(q));
    }
    Pump();
}

void GameBoard::Pump() {
    // A step drawn from inside another (a message box's signal) finishes in the outer one; a
    // game being interrupted draws what comes after.
    if (pumping_ || interrupting_)
        return;
    pumping_ = true;
    while (!queue_.empty() && !collecting_ && !OpenDialog() && !pacing_.isActive()) {
        // The computer's cards come one after the other at the speed chosen (at once by
        // default); training never waits.
        const GameEvent& next = queue_.front().Event;
        const int pace = Scaled(menu_->CardSpeedMs());
        if (next.Kind == EventKind::CardShown && next.Seat != 1 && pace > 0 && GameState().State.Interactive &&
            !paced_) {
            paced_ = true;
            pacing_.start(pace);
            break;
        }
        paced_ = false;
        const Queued q = std::move(queue_.front());
        queue_.pop_front();
        if (q.Sheet)
            ShowScoreCard(*q.Sheet);
        else
            Draw(q.Event);
    }
    // The log takes the step's entries at once: in training there are thousands.
    if (!notes_.isEmpty()) {
        c_->rtfInfo->Append(notes_.toStdString());
        notes_.clear();
    }
    if (refreshAnalyzer_ && analyzer_ && analyzer_->isVisible())
        RefreshAnalyzer();
    refreshAnalyzer_ = false;
    pumping_ = false;
    if (queue_.empty() && !collecting_ && !OpenDialog() && !pacing_.isActive())
        Act();
}

void GameBoard::ShowScoreCard(const ScoreCard& card) {
    c_->flexScoreCard->Show(card);
    // A card grown by a hand, not one reset for a new game.
    if (card.CurrentRow() > 1 && GameState().State.Interactive && GameState().Running()) {
        const auto& scores = GameState().State.TeamScores;
        Announce(this, DescribeHandScore(scores[1].HandScore, scores[1].Total, scores[2].HandScore, scores[2].Total));
    }
}

void GameBoard::Draw(const GameEvent& e) {
    switch (e.Kind) {
        case EventKind::HandsShown:
            ShowHands(GameState());
            break;
        case EventKind::TrickCountersReset:
            ResetTrickCounters();
            break;
        case EventKind::PlayedCardsCleared:
            ClearPlayedCards();
            break;
        case EventKind::TurnShown:
            ShowTurnIndicator(e.Seat);
            break;
        case EventKind::FlowShown:
            IndicateFlow(e.Seat, false);
            break;
        case EventKind::FlowHidden:
            IndicateFlow(0, true);
            break;
        case EventKind::CardShown:
            ShowPlayedCard(e.Seat, e.Card, e.Index);
            break;
        case EventKind::LastTrickShown:
            ShowLastTrick(e.Seat);
            break;
        case EventKind::TrickCollected:
            CollectTrick(e.Seat, e.Index);
            break;
        case EventKind::HandPicturesCleared:
            ClearHandPictures();
            break;
        case EventKind::ShouldHavePlayed:
            ShowShouldHavePlayed(e.Card);
            break;
        case EventKind::ScoreCardChanged:
            break;  // drawn by Pump from its card
        case EventKind::Victory:
            ShowVictory(e);
            break;
        case EventKind::TopSpadeLed:
        case EventKind::NilEnded:
            LogInfo(Words::LogText(e, GameState()).toStdString());
            break;
        case EventKind::ControlsEnabled:
            EnableControls(e.Flag);
            break;
        case EventKind::TrainingStarted:
            TrainingStarted(GameState());
            break;
        case EventKind::TrainingHandDone:
            refreshAnalyzer_ = true;
            break;
        case EventKind::GameFinished:
            GameFinished();
            break;
        case EventKind::BoardCleared:
            ClearBoard();
            break;
        case EventKind::BidShown:
            ShowSeatFigure(GameState(), e.Seat);
            break;
    }
}

void GameBoard::Act() {
    if (closing_)
        return;
    const Awaiting& a = controller_.Waiting();
    switch (a.What) {
        case Awaiting::Kind::GameOver:
            break;
        case Awaiting::Kind::Bid:
            if (a.Human)
                AskBid(a.RatedBid);
            else
                ThinkExpert();
            break;
        case Awaiting::Kind::Card:
            if (a.Human)
                AskCard();
            else
                ThinkExpert();
            break;
        case Awaiting::Kind::BlindNil:
            if (a.Human)
                AskBlindNil();
            else
                ThinkExpert();
            break;
        case Awaiting::Kind::Pause:
            if (!pause_.isActive()) {
                ShowHandSummary();
                pause_.start(Scaled(double(a.Seconds) * 1000.0));
            }
            break;
        case Awaiting::Kind::HandOver:
            if (GameState().State.Interactive) {
                controller_.Answer(Input::Continue());
                Drive();
                return;
            }
            // Training goes on from the event loop, so that the window takes its clicks
            // ("End Game" among them) and repaints between slices of hands.
            if (!training_.isActive())
                training_.start(0);
            break;
    }
    UpdateUndo();
    c_->rtfInfo->CatchUp();
    emit waiting();
}

void GameBoard::PlayTrainingSlice() {
    QElapsedTimer clock;
    clock.start();
    for (int hands = 1; controller_.Waiting().What == Awaiting::Kind::HandOver && !closing_; ++hands) {
        controller_.Answer(Input::Continue());
        if (hands % kTrainingHandsBetweenClockReadings == 0 && clock.elapsed() >= kTrainingSliceMs)
            break;
    }
    Drive();
}

void GameBoard::Interrupt() {
    pause_.stop();
    HideHandSummary();
    // The hand it summed up will not be kept now.
    pendingSummary_.reset();
    refusal_->Dismiss();
    pacing_.stop();
    paced_ = false;
    training_.stop();
    if (expertThinking_)
        expert_.cancel();
    expertThinking_ = false;
    if (adviceThinking_)
        advice_.cancel();
    adviceThinking_ = hintWanted_ = false;
    adviceKnown_.reset();
    turn_->End();
    queue_.clear();
    notes_.clear();
    if (collecting_)
        FinishCollecting();
    interrupting_ = true;
    for (const QPointer<QDialog>& dialog : std::vector(dialogs_)) {
        if (!dialog)
            continue;
        if (auto* bid = qobject_cast<HumanBidDialog*>(dialog.data()))
            bid->Dismiss();
    }
    interrupting_ = false;
}

// ---------------------------------------------------------------------------------------------
// Asking the seats
// ---------------------------------------------------------------------------------------------

void GameBoard::AskBid(int ratedBid) {
    for (const QPointer<QDialog>& open : dialogs_)
        if (qobject_cast<HumanBidDialog*>(open.data()))
            return;  // asked already
    const Game& game = GameState();
    // Bidding in turn, the user bids knowing the bids made before.
    const QString before = game.State.Options.BidFromLeader ? Words::BidsBefore(game, 1) : QString();
    auto* dialog = new HumanBidDialog(ratedBid, game.State.Options.SuggestBid, nullptr, NilAllowed(game.State), before);
    // The box has the keys while it is open: H asks for the Expert's bid there.
    dialog->addAction(menu_->hint);
    const std::uint64_t askedAt = controller_.Generation();
    OpenOver(dialog, [this, dialog, askedAt](int) {
        if (interrupting_)
            return;
        // A box closed without a choice keeps the previous bid.
        const int bid = dialog->Bid().value_or(GameState().HumanBid);
        if (controller_.AnswerAt(askedAt, Input::BidOf(bid)))
            Drive();
    });
}

// Asked before the cards are seen: the hand lies face down until the answer.
void GameBoard::AskBlindNil() {
    for (const QPointer<QDialog>& open : dialogs_)
        if (open && open->objectName() == QLatin1String("msgBlindNil"))
            return;  // asked already
    for (int k = 1; k <= kHandSize; ++k)
        c_->imgCard[std::size_t(k)]->SetPicture(art_.Back());
    auto* box = new QMessageBox(QMessageBox::Question, tr("Blind Nil"), tr("Bid Blind Nil?"),
                                QMessageBox::Yes | QMessageBox::No);
    box->setObjectName("msgBlindNil");
    box->setDefaultButton(QMessageBox::No);
    // The box has the keys while it is open: H asks whether the Expert would bid it.
    box->addAction(menu_->hint);
    const std::uint64_t askedAt = controller_.Generation();
    OpenOver(box, [this, box, askedAt](int) {
        if (interrupting_)
            return;
        const bool blind = box->clickedButton() == box->button(QMessageBox::Yes);
        ShowHands(GameState());
        if (controller_.AnswerAt(askedAt, Input::BlindNilOf(blind)))
            Drive();
    });
}

void GameBoard::AskCard() {
    const Awaiting& a = controller_.Waiting();
    // A note about the last turn says nothing about this one.
    if (!turn_->Waiting())
        refusal_->Dismiss();
    turn_->Begin(GameState(), a.Legal, a.Suggestion);
    // The Expert at the table says what should have been played: it starts on it at once, so
    // that its card is mostly known before the user's.
    if (controller_.ExpertTeaches())
        AskAdvice();
}

void GameBoard::ThinkExpert() {
    if (expertThinking_ && expertAskedAt_ == controller_.Generation())
        return;  // thinking already
    expertAskedAt_ = controller_.Generation();
    expertThinking_ = true;
    // The Expert works on its own copy of what it needs, off the window's thread.
    expert_.setFuture(QtConcurrent::run(controller_.ExpertAnswer()));
}

// ---------------------------------------------------------------------------------------------
// The deal and the board between hands
// ---------------------------------------------------------------------------------------------

void GameBoard::ShowHands(const Game& game) {
    const auto hand = HandInOrder(game.State.Players[1]);
    for (int k = 1; k <= kHandSize; ++k) {
        ImageWidget* card = c_->imgCard[std::size_t(k)];
        card->SetPicture(art_.Face(hand[k].Code().View()));
        card->SetPlace(layout::HandCard(k));
        card->show();
        for (int s = 2; s <= kSeats; ++s)
            c_->shpBacks[std::size_t(s)][std::size_t(k)]->show();
    }
    turn_->Forget();
    // A new hand has neither bids nor tricks until it is bid, and nothing of the last hand's
    // turn stays on the table.
    ClearSeatFigures();
    c_->shpTurnIndicator->hide();
    c_->shpSuggestedCard->hide();
}

void GameBoard::ResetTrickCounters() {
    for (int s = 1; s <= kSeats; ++s)
        for (int k = 1; k <= kHandSize; ++k)
            c_->shpTricksGot[std::size_t(s)][std::size_t(k)]->SetFillStyle(
                ShapeWidget::FillStyle::Transparent);
}

void GameBoard::ClearPlayedCards() {
    for (int s = 1; s <= kSeats; ++s)
        c_->imgPlayedCards[std::size_t(s)]->ClearPicture();
}

void GameBoard::ClearHandPictures() {
    c_->imgShouldHavePlayed->ClearPicture();
    for (int s = 1; s <= kSeats; ++s)
        c_->imgLastHand[std::size_t(s)]->ClearPicture();
    // The winner's frame goes with the trick it framed.
    c_->shpLastHandWon->hide();
}

// "End Game": the hands go, and so does what the last turn left (the last trick, the
// suggestion shown, the arrows and the frames, the marker).
void GameBoard::ClearBoard() {
    ClearPlayedCards();
    ClearHandPictures();
    IndicateFlow(0, true);
    c_->shpSuggestedCard->hide();
    for (int k = 1; k <= kHandSize; ++k) {
        c_->imgCard[std::size_t(k)]->hide();
        for (int s = 2; s <= kSeats; ++s)
            c_->shpBacks[std::size_t(s)][std::size_t(k)]->hide();
    }
    turn_->LowerRaised();
    c_->shpTurnIndicator->hide();
    ClearSeatFigures();
    HideHandSummary();
    refusal_->Dismiss();
}

// ---------------------------------------------------------------------------------------------
// Each seat's bid and tricks
// ---------------------------------------------------------------------------------------------

// Shown from the first card of a hand, when the bidding is over: "Bid 4 · 2", or the tricks
// alone in a first hand that is played without bids.
void GameBoard::ShowSeatFigures(const Game& game) {
    for (int s = 1; s <= kSeats; ++s)
        ShowSeatFigure(game, s);
}

// Bidding in turn, a seat's bid is shown as soon as it is made.
void GameBoard::ShowSeatFigure(const Game& game, int s) {
    const bool unbid = game.State.FirstHand && game.State.Options.FirstHandBidsItself;
    const Player& p = game.State.Players[s];
    QLabel* label = c_->lblSeatFigures[std::size_t(s)];
    const int tricks = CollectedTricks(game, s);
    // A nil reads as what it is: "Bid Nil · 0", "Bid Blind Nil · 0".
    const QString bid = p.Nil == NilBid::Blind ? tr("Blind Nil")
                        : p.Nil == NilBid::Nil ? tr("Nil")
                                               : QString::number(p.Bid);
    //: Beside a seat's name in a first hand played without bids: the tricks it took.
    label->setText(unbid ? tr("Tricks %1").arg(tricks)
                         //: Beside a seat's name: its bid (a number, Nil or Blind Nil), then the tricks it took.
                         : tr("Bid %1 \u00b7 %2").arg(bid).arg(tricks));
    label->adjustSize();
    label->setAccessibleName(DescribeSeatFigures(unbid ? std::nullopt : std::optional<int>(p.Bid), tricks));
}

// In the pause after a trick its winner has taken it, but it counts once it is collected.
int GameBoard::CollectedTricks(const Game& game, int seat) const {
    const int tricks = game.State.Players[seat].Tricks;
    const bool uncollected = game.Step.At == Stage::Pause && seat == game.State.WinningSeat;
    return uncollected && tricks > 0 ? tricks - 1 : tricks;
}

void GameBoard::ClearSeatFigures() {
    for (int s = 1; s <= kSeats; ++s) {
        c_->lblSeatFigures[std::size_t(s)]->clear();
        c_->lblSeatFigures[std::size_t(s)]->setAccessibleName(QString());
    }
}

// ---------------------------------------------------------------------------------------------
// A trick
// ---------------------------------------------------------------------------------------------

// Moves the frame so that it clears the target by two pixels on every side, outside its own
// border.
void GameBoard::Frame(ShapeWidget& frame, const ImageWidget& target) {
    const int b = frame.BorderWidth();
    const TwipsRect& t = target.Place();
    frame.SetPlace(t.Left - (b + 2) * kTwipsPerPixel, t.Top - (b + 2) * kTwipsPerPixel,
                   t.Width + (2 * b + 4) * kTwipsPerPixel, t.Height + (2 * b + 4) * kTwipsPerPixel);
    frame.show();
}

void GameBoard::ShowCard(ImageWidget& image, Card card) {
    if (card.IsBlank())
        image.ClearPicture();
    else
        image.SetPicture(art_.Face(card.Code().View()));
}

void GameBoard::ShowTurnIndicator(int seat) {
    assert(IsSeat(seat));
    ShowSeatFigures(GameState());
    Frame(*c_->shpTurnIndicator, *c_->imgPlayedCards[std::size_t(seat)]);
}

void GameBoard::IndicateFlow(int turnSeat, bool hideAll) {
    if (hideAll) {
        for (int s = 1; s <= kSeats; ++s)
            c_->imgFlowArrow[std::size_t(s)]->hide();
    } else {
        assert(IsSeat(turnSeat));
        c_->PaintFlowArrows();  // a table played before its first frame (tests) has none yet
        c_->imgFlowArrow[std::size_t(turnSeat)]->show();
    }
}

void GameBoard::ShowPlayedCard(int seat, Card card, int index) {
    assert(IsSeat(seat));
    c_->imgPlayedCards[std::size_t(seat)]->SetPicture(art_.Face(card.Code().View()));
    // The news of a game the user plays; training runs too fast to be read out.
    if (GameState().State.Interactive)
        Announce(this, DescribePlay(c_->SeatName(seat), card));
    if (index < 1 || index > kHandSize)
        return;
    if (seat == 1)
        c_->imgCard[std::size_t(index)]->hide();
    else
        c_->shpBacks[std::size_t(seat)][std::size_t(index)]->hide();
}

void GameBoard::ShowLastTrick(int winner) {
    for (int s = 1; s <= kSeats; ++s)
        c_->imgLastHand[std::size_t(s)]->SetPicture(c_->imgPlayedCards[std::size_t(s)]->Picture());
    assert(IsSeat(winner));
    Frame(*c_->shpLastHandWon, *c_->imgLastHand[winner]);
}

// Each card travels and shrinks into the square in ten steps, one card after the other. The
// steps are timed, so that the user sees the trick go to its winner; without a delay the trick
// is simply there.
void GameBoard::CollectTrick(int seat, int square) {
    assert(IsSeat(seat));
    if (square < 1 || square > kHandSize)
        return;
    if (GameState().State.Interactive)
        Announce(this, DescribeTrickWon(c_->SeatName(seat), square));
    Collecting c;
    c.Seat = seat;
    c.Square = square;
    for (int slot = 1; slot <= kSeats; ++slot)
        c.From[std::size_t(slot)] = c_->imgPlayedCards[std::size_t(slot)]->Place();
    collecting_ = c;
    if (Scaled(kCollectStepMs) == 0) {
        FinishCollecting();
        return;
    }
    CollectStep();
}

void GameBoard::CollectStep() {
    if (!collecting_)
        return;
    Collecting& c = *collecting_;
    if (c.Step == kSeats * kCollectSteps) {
        FinishCollecting();
        Pump();
        return;
    }
    const int slot = c.Step / kCollectSteps + 1;
    const int j = c.Step % kCollectSteps + 1;
    ++c.Step;
    ImageWidget* card = c_->imgPlayedCards[std::size_t(slot)];
    if (j == 1)
        card->raise();
    const TwipsRect from = c.From[std::size_t(slot)];
    const TwipsRect target = c_->shpTricksGot[std::size_t(c.Seat)][std::size_t(c.Square)]->Place();
    const double f = j / double(kCollectSteps);
    card->SetPlace(int(std::lround(from.Left + f * (target.Left - from.Left))),
                   int(std::lround(from.Top + f * (target.Top - from.Top))),
                   int(std::lround(from.Width - f * (from.Width - target.Width))),
                   int(std::lround(from.Height - f * (from.Height - target.Height))));
    collectTimer_.start(Scaled(kCollectStepMs));
}

// The trick is in its square (or the game went elsewhere): the played-card places are empty and
// back where they belong.
void GameBoard::FinishCollecting() {
    collectTimer_.stop();
    const Collecting c = *collecting_;
    collecting_.reset();
    c_->shpTricksGot[std::size_t(c.Seat)][std::size_t(c.Square)]->SetFillStyle(ShapeWidget::FillStyle::Solid);
    for (int slot = 1; slot <= kSeats; ++slot) {
        ImageWidget* card = c_->imgPlayedCards[std::size_t(slot)];
        card->ClearPicture();
        card->SetPlace(c.From[std::size_t(slot)]);
        card->stackUnder(c_->shpLastHandWon);
    }
    c_->RestoreStacking();
    ShowSeatFigures(GameState());
}

// Blank while the Expert is still thinking of the card.
void GameBoard::ShowShouldHavePlayed(Card card) {
    ShowCard(*c_->imgShouldHavePlayed, card);
}

// Team One is the user's: its message speaks to the user by name (board/words).
void GameBoard::ShowVictory(const GameEvent& victory) {
    const Words::Message message = Words::VictoryMessage(victory.Seat, FromUtf8(GameState().HumanName));
    auto* box = new QMessageBox(QMessageBox::Warning, message.Title, message.Text, QMessageBox::Ok);
    // The name in Team One's message is shown as typed, never as markup.
    box->setTextFormat(Qt::PlainText);
    // The score card is reset as soon as the box is closed: the box keeps the result.
    box->setInformativeText(
        tr("Final score: Team One %1, Team Two %2.").arg(victory.Totals[0]).arg(victory.Totals[1]));
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    OpenOver(box, [this](int) { Pump(); });
}

HandSummaryPanel& GameBoard::SummaryPanel() {
    // Hidden until a hand's end, the panel is not part of the table's first picture.
    if (!summary_) {
        summary_ = new HandSummaryPanel(content_);
        summary_->SetScale(c_->Scale());
    }
    return *summary_;
}

void GameBoard::ShowHandSummary() {
    if (!AtLastTrickPause(GameState()))
        return;
    pendingSummary_ = SummariseHand(GameState().State);
    SummaryPanel().Show(*pendingSummary_);
}

void GameBoard::HideHandSummary() {
    if (summary_)
        summary_->hide();
}

void GameBoard::ExplainRefusal(int index) {
    const Awaiting& a = controller_.Waiting();
    if (!turn_->Waiting() || a.What != Awaiting::Kind::Card || !a.Human || closing_)
        return;
    const TableState& state = GameState().State;
    refusal_->Show(RefusalOf(state, 1, a.Position, a.Suggestion, CardAt(state.Players[1], index)),
                   ChosenDeckColours());
}

void GameBoard::LogInfo(std::string_view text) {
    if (!notes_.isEmpty())
        notes_ += QStringLiteral(", ");
    notes_ += FromUtf8(text);
}

// ---------------------------------------------------------------------------------------------
// The game's controls
// ---------------------------------------------------------------------------------------------

void GameBoard::EnableControls(bool enabled) {
    for (QWidget* control : c_->all)
        control->setEnabled(enabled);
}

void GameBoard::TrainingStarted(const Game& game) {
    c_->cmdStartGame->setEnabled(true);
    if (game.State.Options.ShowStatistics) {
        OpenAnalyzer()->show();
        RefreshAnalyzer();
    }
}

void GameBoard::GameFinished() {
    SetStartCaption();
    c_->cmdStartGame->setEnabled(true);
    ClearSeatFigures();
    emit gameFinished();
}

void GameBoard::SetStartCaption() {
    c_->cmdStartGame->setText(controller_.Running() ? Words::EndGameCaption() : Words::StartGameCaption());
    menu_->Sync();
}

void GameBoard::cmdStartGame_Click() {
    (controller_.Running() ? menu_->endGame : menu_->startGame)->trigger();
}

void GameBoard::StartGame() {
    if (controller_.Running() || closing_ || OpenDialog())
        return;
    // Asked before the deal, so that a cancelled dialog leaves the table and the game untouched.
    auto* dialog = new OptionsDialog;
    OpenOver(dialog, [this, dialog](int result) {
        if (closing_ || result != QDialog::Accepted || !dialog->Started() || controller_.Running())
            return;
        controller_.Deal();
        Drive();
        BeginGame(dialog->Result());
    });
}

void GameBoard::BeginGame(const GameOptions& options) {
    if (controller_.Running())
        return;
    c_->SetHumanName(QString::fromStdString(options.HumanName));
    // A new game starts on a clean table: nothing of the last game's tricks stays.
    c_->ClearTable();
    // The deal was not shown when the previous game was a training game; an interactive game
    // must see its first hand.
    if (options.HumanPlays && !GameState().State.Interactive) {
        ShowHands(GameState());
        ResetTrickCounters();
    }
    controller_.SetComputerLevel(menu_->ComputerPlayers());
    EnableControls(true);
    controller_.Begin(options);
    SetStartCaption();
    Drive();
}

void GameBoard::AskEndGame() {
    auto* box = new QMessageBox(QMessageBox::Question, tr("End Game?"), tr("Are you sure?"),
                                QMessageBox::Yes | QMessageBox::No);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    OpenOver(box, [this, box](int) {
        if (closing_ || box->clickedButton() != box->button(QMessageBox::Yes))
            return;
        // The game may have ended by itself while the question was open (training never does).
        if (!controller_.Running())
            return;
        Interrupt();
        controller_.EndGame();
        Drive();
    });
}

void GameBoard::cmdViewAI_Click() {
    menu_->viewAI->trigger();
}

void GameBoard::ViewAI() {
    // A window left open beside the board by a training game is brought forward instead.
    if (analyzer_ && analyzer_->isVisible()) {
        analyzer_->raise();
        analyzer_->activateWindow();
        return;
    }
    AIAnalyzer* analyzer = OpenAnalyzer();
    RefreshAnalyzer();
    OpenOver(analyzer, [](int) {});
}

// ---------------------------------------------------------------------------------------------
// Dialogs and time
// ---------------------------------------------------------------------------------------------

void GameBoard::OpenOver(QDialog* dialog, std::function<void(int)> done) {
    if (closing_) {
        dialog->deleteLater();
        return;
    }
    // Modal in its own right but with no window under it, so that the board's close box still
    // works while it is open; the board's controls are switched off instead.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->adjustSize();
    QRect box = dialog->frameGeometry();
    box.moveCenter(frameGeometry().center());
    dialog->move(box.topLeft());
    if (!dialog->testAttribute(Qt::WA_DeleteOnClose))
        connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    content_->setEnabled(false);
    dialogs_.push_back(dialog);
    UpdateUndo();
    connect(dialog, &QDialog::finished, this, [this, dialog, done = std::move(done)](int result) {
        std::erase_if(dialogs_, [dialog](const QPointer<QDialog>& d) { return !d || d == dialog; });
        if (closing_)
            return;
        if (dialogs_.empty()) {
            content_->setEnabled(true);
            // The keys belong to the table again (the window system need not hand them back).
            activateWindow();
            content_->setFocus(Qt::ActiveWindowFocusReason);
        }
        done(result);
        UpdateUndo();
        // What was drawn meanwhile waited for the box.
        Pump();
    });
    dialog->open();
    UpdateHint();
    emit waiting();
}

int GameBoard::Scaled(double milliseconds) const {
    return int(std::lround(std::max(0.0, milliseconds * delayFactor_)));
}

// ---------------------------------------------------------------------------------------------
// The analyzer
// ---------------------------------------------------------------------------------------------

// Built when first shown and gone when closed.
AIAnalyzer* GameBoard::OpenAnalyzer() {
    if (!analyzer_) {
        auto clearAll = [this] {
            if (clearTable_)
                clearTable_();
            else
                table_ = WinRateTable{};
            // A kept game must not bring the cleared learning back.
            controller_.TableCleared();
            UpdateUndo();
        };
        auto* analyzer = new AIAnalyzer(table_, clearAll, nullptr);
        analyzer->setAttribute(Qt::WA_DeleteOnClose);
        analyzer_ = analyzer;
    }
    return analyzer_;
}

// The grid first: the graph prints what the grid counted.
void GameBoard::RefreshAnalyzer() {
    if (!analyzer_)
        return;
    analyzer_->ShowStats();
    analyzer_->DrawGraph();
}

// ---------------------------------------------------------------------------------------------
// Kept games and cards taken back
// ---------------------------------------------------------------------------------------------

void GameBoard::ResumeGame(const SavedGame& saved) {
    if (controller_.Running() || closing_)
        return;
    LoadAnd([&] { controller_.Resume(saved); });
}

// A kept moment put back: the board is drawn from it, and the records' items hear of a last
// hand that came back with it.
void GameBoard::LoadAnd(const std::function<void()>& load) {
    HandRecorder* recorder = controller_.Recorder();
    const std::optional<HandRecord> lastHand = recorder ? recorder->LastHand() : std::nullopt;
    load();
    if (recorder && recorder->LastHand() != lastHand) {
        records_->SetHandSummary(KeptHandSummary(*recorder->LastHand(), GameState()));
        records_->HandKept();
    }
    DrawFromState();
    Drive();
}

bool GameBoard::CanUndo() const {
    return turn_->Waiting() && !closing_ && !OpenDialog() && controller_.CanUndo();
}

QAction* GameBoard::UndoAction() const {
    return menu_->undo;
}

void GameBoard::Undo() {
    if (!CanUndo())
        return;
    Interrupt();
    LoadAnd([&] { controller_.Undo(); });
}

void GameBoard::UpdateUndo() {
    menu_->undo->setEnabled(CanUndo());
    UpdateHint();
}

// ---------------------------------------------------------------------------------------------
// The Expert's advice
// ---------------------------------------------------------------------------------------------

bool GameBoard::CanHint() const {
    if (closing_ || !controller_.UserToAnswer())
        return false;
    switch (controller_.Waiting().What) {
        case Awaiting::Kind::Card:
            return turn_->Waiting() && !OpenDialog();
        case Awaiting::Kind::Bid:
            return qobject_cast<HumanBidDialog*>(OpenDialog()) != nullptr;
        case Awaiting::Kind::BlindNil:
            return BlindNilBox() != nullptr;
        default:
            return false;
    }
}

QMessageBox* GameBoard::BlindNilBox() const {
    QDialog* open = OpenDialog();
    return open && open->objectName() == QLatin1String("msgBlindNil") ? qobject_cast<QMessageBox*>(open) : nullptr;
}

void GameBoard::UpdateHint() {
    menu_->hint->setEnabled(CanHint());
}

void GameBoard::Hint() {
    if (!CanHint())
        return;
    if (adviceKnown_ && adviceKnownAt_ == controller_.Generation()) {
        ShowHint(*adviceKnown_);
        return;
    }
    hintWanted_ = true;
    AskAdvice();
}

void GameBoard::AskAdvice() {
    const std::uint64_t now = controller_.Generation();
    if ((adviceThinking_ && adviceAskedAt_ == now) || (adviceKnown_ && adviceKnownAt_ == now))
        return;
    std::function<Input()> work = controller_.ExpertAdvice();
    if (!work)
        return;
    adviceAskedAt_ = now;
    adviceThinking_ = true;
    advice_.setFuture(QtConcurrent::run(std::move(work)));
}

void GameBoard::AdviceReady() {
    adviceThinking_ = false;
    if (closing_ || advice_.isCanceled())
        return;
    const Input advice = advice_.result();
    const bool card = advice.What == Input::Kind::Card;
    if (adviceAskedAt_ != controller_.Generation()) {
        // The turn moved on: a hint for it would mislead, but the card the user should have
        // played at it is still owed.
        hintWanted_ = false;
        if (card && controller_.Advise(adviceAskedAt_, advice.Chosen.Card)) {
            const Card should = GameState().ShouldHavePlayed;
            for (Queued& q : queue_)
                if (q.Event.Kind == EventKind::ShouldHavePlayed)
                    q.Event.Card = should;
            ShowShouldHavePlayed(should);
        }
        return;
    }
    adviceKnown_ = advice;
    adviceKnownAt_ = adviceAskedAt_;
    if (card)
        controller_.Advise(adviceAskedAt_, advice.Chosen.Card);
    if (std::exchange(hintWanted_, false))
        ShowHint(advice);
}

// The card is raised, so that Enter plays it, and the note beside the hand names it; the bid's
// button takes the focus, so that Enter bids it; in the Blind Nil question the Expert's answer
// does, with a line saying it.
void GameBoard::ShowHint(const Input& advice) {
    if (!CanHint())
        return;
    if (advice.What == Input::Kind::Card) {
        const Card card = advice.Chosen.Card;
        turn_->RaiseCard(card);
        refusal_->ShowNote(card.Suit(), DescribeCardHint(card), ChosenDeckColours());
    } else if (auto* bid = qobject_cast<HumanBidDialog*>(OpenDialog()); bid && advice.What == Input::Kind::Bid) {
        bid->ShowHint(advice.Bid, DescribeBidHint(bid->Button(advice.Bid)->text()));
    } else if (QMessageBox* box = BlindNilBox(); box && advice.What == Input::Kind::BlindNil) {
        const bool blind = advice.Bid != 0;
        const QString note = DescribeBlindNilHint(blind);
        box->setInformativeText(note);
        QAbstractButton* answer = box->button(blind ? QMessageBox::Yes : QMessageBox::No);
        box->setDefaultButton(qobject_cast<QPushButton*>(answer));
        answer->setFocus(Qt::OtherFocusReason);
        Announce(box, note);
    }
}

// Everything the table shows follows from where the game stands: the user's cards not yet
// played, a back for each card a seat still holds, the trick on the table, the squares of the
// tricks collected, the last trick, the suggestion shown, the score card and the log.
void GameBoard::DrawFromState() {
    const Game& game = GameState();
    const TableState& s = game.State;
    const Stage at = game.Step.At;
    const bool inTrick = at == Stage::Card || at == Stage::Pause;
    turn_->LowerRaised();
    turn_->Forget();
    // Either comes back with its moment, if the game stands at one.
    HideHandSummary();
    refusal_->Dismiss();
    // The hand in its dealt order: a card played leaves a gap.
    const auto hand = HandInOrder(s.Players[1]);
    for (int k = 1; k <= kHandSize; ++k) {
        ImageWidget* card = c_->imgCard[std::size_t(k)];
        const Card shown = hand[k];
        if (!shown.IsBlank())
            card->SetPicture(art_.Face(shown.Code().View()));
        card->SetPlace(layout::HandCard(k));
        card->setVisible(!shown.IsBlank() && Contains(s.Players[1].Hand, shown));
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        const Player& p = s.Players[seat];
        const int played = kHandSize - CountCards(p.Hand);
        if (seat > 1)
            for (int k = 1; k <= kHandSize; ++k)
                c_->shpBacks[std::size_t(seat)][std::size_t(k)]->setVisible(k > played);
        const int collected = inTrick ? CollectedTricks(game, seat) : 0;
        for (int k = 1; k <= kHandSize; ++k)
            c_->shpTricksGot[std::size_t(seat)][std::size_t(k)]->SetFillStyle(
                k <= collected ? ShapeWidget::FillStyle::Solid : ShapeWidget::FillStyle::Transparent);
        ShowCard(*c_->imgPlayedCards[std::size_t(seat)], inTrick ? s.Trick[seat] : Card());
        ShowCard(*c_->imgLastHand[std::size_t(seat)], game.LastTrick[seat]);
    }
    // The flow arrows point into each seat that followed a card of the trick in progress.
    const bool arrows = at == Stage::Card && CardsInTrick(s) > 0;
    if (arrows)
        c_->PaintFlowArrows();
    for (int seat = 1; seat <= kSeats; ++seat)
        c_->imgFlowArrow[std::size_t(seat)]->setVisible(arrows && !s.Trick[PrevSeatOf(seat)].IsBlank());
    ShowCard(*c_->imgShouldHavePlayed, game.ShouldHavePlayed);
    if (game.LastTrickWinner)
        Frame(*c_->shpLastHandWon, *c_->imgLastHand[game.LastTrickWinner]);
    else
        c_->shpLastHandWon->hide();
    // The turn frame stands at the seat to play, or in the pause at the seat that played last.
    const int turnSeat = at == Stage::Card ? game.Step.Seat : at == Stage::Pause ? PrevSeatOf(s.TurnSeat) : 0;
    if (turnSeat)
        Frame(*c_->shpTurnIndicator, *c_->imgPlayedCards[std::size_t(turnSeat)]);
    else
        c_->shpTurnIndicator->hide();
    c_->shpSuggestedCard->hide();
    c_->rtfInfo->SetText(QString::fromStdString(controller_.Log().Text()));
    c_->flexScoreCard->Show(game.Sheet);
    c_->SetHumanName(QString::fromStdString(game.HumanName));
    if (inTrick) {
        ShowSeatFigures(game);
    } else {
        ClearSeatFigures();
        // Bidding in turn, the bids made so far stand beside their seats.
        if (at == Stage::Bid && s.Options.BidFromLeader)
            for (int seat = 1; seat <= kSeats; ++seat)
                if (BidsBefore(s, seat, game.Step.Seat))
                    ShowSeatFigure(game, seat);
    }
    EnableControls(true);
    SetStartCaption();
    // The table holds the keyboard focus, as after any dialog of the game.
    content_->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Closing
// ---------------------------------------------------------------------------------------------

void GameBoard::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        closing_ = true;
        pause_.stop();
        pacing_.stop();
        training_.stop();
        collectTimer_.stop();
        if (expertThinking_)
            expert_.cancel();
        if (adviceThinking_)
            advice_.cancel();
        turn_->End();
        UpdateUndo();
        for (const QPointer<QDialog>& dialog : std::vector(dialogs_)) {
            if (!dialog)
                continue;
            if (auto* options = qobject_cast<OptionsDialog*>(dialog.data()))
                options->Dismiss();
            else if (auto* bid = qobject_cast<HumanBidDialog*>(dialog.data()))
                bid->Dismiss();
            else
                dialog->done(QDialog::Rejected);
        }
        if (analyzer_)
            analyzer_->close();
        if (closeHandler_)
            closeHandler_();
    }
    if (stayShown_)
        event->ignore();
    else
        event->accept();
}

}  // namespace trickmere
