// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/board_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <cassert>
#include <cmath>

#include "board/analyzer/ai_analyzer.h"
#include "board/dialogs/bid_dialog.h"
#include "board/dialogs/help_pages.h"
#include "board/dialogs/options_dialog.h"
#include "board/menus/board_menu.h"
#include "board/menus/records_menu.h"
#include "board/table/after_first_frame.h"
#include "board/table/board_controls.h"
#include "board/table/board_layout.h"
#include "board/table/human_turn.h"
#include "board/table/info_log.h"
#include "board/table/score_grid.h"
#include "board/widgets/image_widget.h"
#include "board/widgets/shape_widget.h"
#include "board/widgets/twips.h"
#include "board/widgets/ui_font.h"
#include "board/words/words.h"
#include "core/deal.h"
#include "core/game_loop.h"
#include "core/tables.h"
#include "expert/computer_players.h"
#include "learning/win_rate_table.h"
#include "records/hand_recorder.h"
#include "records/statistics_keeper.h"
#include "trickmere_version.h"

namespace trickmere {

namespace {

// Read when used, not at start-up: the translation is installed after the statics are made.
QString StartCaption() {
    return Words::StartGameCaption();
}
QString EndCaption() {
    return Words::EndGameCaption();
}
// The Expert's choices follow from what its seat has seen and this seed: the same table plays
// the same way, in this run and in the next.
constexpr std::uint64_t kExpertSeed = 1;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Building the table
// ---------------------------------------------------------------------------------------------

GameBoard::GameBoard(WinRateTable& table, Random rng, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      table_(table),
      learner_(table),
      game_(rng),
      context_{*this, learner_, {this, &computer_, &computer_, &computer_}, &observers_},
      art_(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0) {
    setObjectName("frmGameBoard");
    // The board hears each trick begin first, to keep the game before its bidding.
    observers_.Add(this);
    setFont(UiFont());
    setWindowTitle(tr("Trickmere v. %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));

    // The table keeps its size; the window is the table and the menu bar above it, and neither
    // can be resized.
    content_ = new QWidget(this);
    content_->setObjectName("boardContent");
    content_->setFixedSize(TwipsSize(layout::kTableWidth, layout::kTableHeight));
    // The table holds the keyboard focus: its keys (the user's card) and the menu's shortcuts
    // answer whatever was clicked last.
    content_->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(content_);
    c_ = std::make_unique<BoardControls>(content_);
    turn_ = new HumanTurn(*c_, waits_, *this);
    menu_ = new BoardMenu(*this, *c_);
    records_ = new RecordsMenu(*this, {menu_->statistics, menu_->saveHandAs, menu_->reviewLastHand}, [this] {
        SeatArray<QString> names;
        for (int seat = 1; seat <= kSeats; ++seat)
            names[seat] = Words::SeatName(game_, seat);
        return names;
    });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(c_->cmdStartGame, &QPushButton::clicked, this, &GameBoard::cmdStartGame_Click);
    connect(c_->cmdViewAI, &QPushButton::clicked, this, &GameBoard::cmdViewAI_Click);
    // A menu item runs once its menu or shortcut has been dealt with, not inside it: the game
    // loop and the dialogs wait in nested event loops, and a shortcut still being handled under
    // them would swallow the next key. The item is tested again then, as a click would be.
    connect(
        menu_, &BoardMenu::StartGameChosen, this,
        [this] {
            if (c_->cmdStartGame->isEnabled() && c_->cmdStartGame->text() == StartCaption())
                StartGame();
        },
        Qt::QueuedConnection);
    connect(
        menu_, &BoardMenu::EndGameChosen, this,
        [this] {
            if (c_->cmdStartGame->isEnabled() && c_->cmdStartGame->text() == EndCaption())
                AskEndGame();
        },
        Qt::QueuedConnection);
    connect(
        menu_, &BoardMenu::ViewAIChosen, this,
        [this] {
            if (c_->cmdViewAI->isEnabled())
                cmdViewAI_Click();
        },
        Qt::QueuedConnection);
    connect(menu_, &BoardMenu::QuitChosen, this, &QWidget::close, Qt::QueuedConnection);
    connect(menu_, &BoardMenu::UndoChosen, this, &GameBoard::Undo, Qt::QueuedConnection);
    connect(menu_, &BoardMenu::ShowLegalCardsChanged, turn_, &HumanTurn::SetShowLegalCards);
    turn_->SetShowLegalCards(menu_->ShowsLegalCards());
    menu_->SetAboutPage([this] {
        const bool expert = menu_->ComputerPlayers() == ComputerLevel::Expert;
        return AboutPage(tableLocation_, HandsLearned(table_), expert ? tr("Expert") : tr("Learner"));
    });

    // Nothing the first picture of the table does not show is drawn before it: the icon and
    // the flow arrows (hidden until the first card is played) are painted once it is up.
    AfterFirstFrame(*content_, [this] {
        setWindowIcon(CardArt::WindowIcon());
        c_->PaintFlowArrows();
    });

    // Start-up: fresh tables, interactive play, a new game next.
    InitTables(game_);
    game_.State.Interactive = true;
    game_.State.NewGame = true;
    c_->flexScoreCard->Show(game_.Sheet);
}

void GameBoard::SetRecords(StatisticsKeeper* keeper, HandRecorder* recorder) {
    records_->SetRecords(keeper, recorder);
    statistics_ = keeper;
    recorder_ = recorder;
    if (recorder)
        recorder->SetHandKept([this] { records_->HandKept(); });
}

GameBoard::~GameBoard() {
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
    constexpr std::uint16_t kWholeHand = (1u << kHandSize) - 1;
    picture_.HandShown = kWholeHand;
    for (int s = 2; s <= kSeats; ++s)
        picture_.Backs[s] = kWholeHand;
    // A new hand has neither bids nor tricks until it is bid.
    ClearSeatFigures();
}

void GameBoard::ResetTrickCounters() {
    for (int s = 1; s <= kSeats; ++s)
        for (int k = 1; k <= kHandSize; ++k)
            c_->shpTricksGot[std::size_t(s)][std::size_t(k)]->SetFillStyle(
                ShapeWidget::FillStyle::Transparent);
    picture_.Squares.Fill(0);
}

void GameBoard::ClearPlayedCards() {
    for (int s = 1; s <= kSeats; ++s)
        c_->imgPlayedCards[std::size_t(s)]->ClearPicture();
    picture_.Played.Fill(Card());
}

void GameBoard::ClearHandPictures() {
    c_->imgShouldHavePlayed->ClearPicture();
    for (int s = 1; s <= kSeats; ++s)
        c_->imgLastHand[std::size_t(s)]->ClearPicture();
    picture_.ShouldHavePlayed = Card();
    picture_.LastHand.Fill(Card());
}

void GameBoard::ClearBoard() {
    ClearPlayedCards();
    for (int k = 1; k <= kHandSize; ++k) {
        c_->imgCard[std::size_t(k)]->hide();
        for (int s = 2; s <= kSeats; ++s)
            c_->shpBacks[std::size_t(s)][std::size_t(k)]->hide();
    }
    turn_->LowerRaised();
    c_->shpTurnIndicator->hide();
    ClearSeatFigures();
    picture_.HandShown = 0;
    picture_.Backs.Fill(0);
    picture_.TurnSeat = 0;
}

// ---------------------------------------------------------------------------------------------
// Each seat's bid and tricks
// ---------------------------------------------------------------------------------------------

// Shown from the first card of a hand, when the bidding is over: "Bid 4 · 2", or the tricks
// alone in a first hand that is played without bids.
void GameBoard::ShowSeatFigures(const Game& game) {
    const bool unbid = game.State.FirstHand && game.State.Options.FirstHandBidsItself;
    for (int s = 1; s <= kSeats; ++s) {
        const Player& p = game.State.Players[s];
        QLabel* label = c_->lblSeatFigures[std::size_t(s)];
        //: Beside a seat's name in a first hand played without bids: the tricks it took.
        label->setText(unbid ? tr("Tricks %1").arg(p.Tricks)
                             //: Beside a seat's name: its bid, then the tricks it took.
                             : tr("Bid %1 \u00b7 %2").arg(p.Bid).arg(p.Tricks));
        label->adjustSize();
        picture_.Figures[s] = p.Tricks;
    }
}

void GameBoard::ClearSeatFigures() {
    for (int s = 1; s <= kSeats; ++s)
        c_->lblSeatFigures[std::size_t(s)]->clear();
    picture_.Figures.Fill(kNoFigures);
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

void GameBoard::ShowTurnIndicator(int seat) {
    assert(IsSeat(seat));
    ShowSeatFigures(game_);
    Frame(*c_->shpTurnIndicator, *c_->imgPlayedCards[std::size_t(seat)]);
    picture_.TurnSeat = std::uint8_t(seat);
}

void GameBoard::IndicateFlow(int turnSeat, bool hideAll) {
    if (hideAll) {
        for (int s = 1; s <= kSeats; ++s)
            c_->imgFlowArrow[std::size_t(s)]->hide();
        picture_.Arrows = 0;
    } else {
        assert(IsSeat(turnSeat));
        c_->PaintFlowArrows();  // a table played before its first frame (tests) has none yet
        c_->imgFlowArrow[std::size_t(turnSeat)]->show();
        picture_.Arrows |= std::uint8_t(1u << (turnSeat - 1));
    }
}

void GameBoard::ShowPlayedCard(const Game& game, int seat, Card card) {
    assert(IsSeat(seat));
    c_->imgPlayedCards[std::size_t(seat)]->SetPicture(art_.Face(card.Code().View()));
    picture_.Played[seat] = card;
    const int trickNumber = game.State.TrickNumber;
    if (seat == 1) {
        const int at = HandPos(game.State.Players[1], card);
        c_->imgCard[std::size_t(at)]->hide();
        picture_.HandShown &= std::uint16_t(~(1u << (at - 1)));
    } else if (trickNumber >= 1 && trickNumber <= kHandSize) {
        c_->shpBacks[std::size_t(seat)][std::size_t(trickNumber)]->hide();
        picture_.Backs[seat] &= std::uint16_t(~(1u << (trickNumber - 1)));
    }
}

void GameBoard::ShowLastTrick(const Game& game) {
    for (int s = 1; s <= kSeats; ++s)
        c_->imgLastHand[std::size_t(s)]->SetPicture(c_->imgPlayedCards[std::size_t(s)]->Picture());
    assert(IsSeat(game.State.WinningSeat));
    Frame(*c_->shpLastHandWon, *c_->imgLastHand[game.State.WinningSeat]);
    picture_.LastHand = picture_.Played;
    picture_.LastHandWinner = game.State.WinningSeat;
}

void GameBoard::CollectTrick(const Game& game, int seat) {
    assert(IsSeat(seat));
    if (game.State.Abandoned || Closing())
        return;
    // The winner's count already includes this trick. A count outside the squares means the
    // hand was dealt afresh under the trick: there is nothing to collect into.
    const int n = game.State.Players[seat].Tricks;
    if (n < 1 || n > kHandSize)
        return;
    ShapeWidget* square = c_->shpTricksGot[std::size_t(seat)][std::size_t(n)];
    const TwipsRect target = square->Place();

    std::array<TwipsRect, 5> kept{};
    for (int slot = 1; slot <= kSeats; ++slot)
        kept[std::size_t(slot)] = c_->imgPlayedCards[std::size_t(slot)]->Place();
    auto restore = [&] {
        picture_.Played.Fill(Card());
        for (int slot = 1; slot <= kSeats; ++slot) {
            c_->imgPlayedCards[std::size_t(slot)]->ClearPicture();
            c_->imgPlayedCards[std::size_t(slot)]->SetPlace(kept[std::size_t(slot)]);
            c_->imgPlayedCards[std::size_t(slot)]->stackUnder(c_->shpLastHandWon);
        }
        c_->RestoreStacking();
    };

    // Each card travels and shrinks into the square in ten steps, one card after the other. The
    // steps are timed, so that the user sees the trick go to its winner.
    for (int slot = 1; slot <= kSeats; ++slot) {
        ImageWidget* card = c_->imgPlayedCards[std::size_t(slot)];
        const TwipsRect from = kept[std::size_t(slot)];
        card->raise();
        for (int j = 1; j <= 10; ++j) {
            const double f = j / 10.0;
            card->SetPlace(int(std::lround(from.Left + f * (target.Left - from.Left))),
                           int(std::lround(from.Top + f * (target.Top - from.Top))),
                           int(std::lround(from.Width - f * (from.Width - target.Width))),
                           int(std::lround(from.Height - f * (from.Height - target.Height))));
            waits_.Sleep(Scaled(kCollectStepMs));
            if (game.State.Abandoned || Closing()) {
                restore();
                return;
            }
        }
    }
    square->SetFillStyle(ShapeWidget::FillStyle::Solid);
    picture_.Squares[seat] |= std::uint16_t(1u << (n - 1));
    restore();
    ShowSeatFigures(game);
}

// ---------------------------------------------------------------------------------------------
// The human's turn and bid
// ---------------------------------------------------------------------------------------------

std::optional<Card> GameBoard::ChooseCard(const Game& game, int seat, int position, GameView& view) {
    assert(seat == 1);
    // Kept before the suggestion, whose note in the log a resumed turn writes again.
    KeepWaiting(game, true);
    const Choice suggestion = ChooseAndNote(game, seat, position, view);
    const auto chosen = ChooseHumanCard(game, position, suggestion);
    if (chosen && !game.State.Abandoned)
        ShowShouldHavePlayed(suggestion.Card);
    return chosen;
}

std::optional<Card> GameBoard::ChooseHumanCard(const Game& game, int position, const Choice& suggestion) {
    // The turn puts the marker over the suggestion when the options ask for it.
    const TableState& state = game.State;
    picture_.MarkerPos =
        state.Options.SuggestMove ? std::uint8_t(HandPos(state.Players[1], suggestion.Card)) : 0;
    userTurn_ = true;
    UpdateUndo();
    const auto card = turn_->Choose(game, position, suggestion);
    userTurn_ = false;
    UpdateUndo();
    return card;
}

int GameBoard::ChooseBid(const Game& game, int /*seat*/, int ratedBid, GameView& /*view*/) {
    // Seat 1 bids first, so the game as its trick began is the game before any bid.
    if (beforeSetUp_)
        KeepWaiting(*beforeSetUp_, false);
    HumanBidDialog dialog(ratedBid, game.State.Options.SuggestBid);
    if (RunModal(dialog)) {
        if (const auto chosen = dialog.Bid())
            picture_.HumanBid = std::uint8_t(*chosen);
    }
    PumpEvents();
    return picture_.HumanBid;
}

void GameBoard::ShowShouldHavePlayed(Card card) {
    c_->imgShouldHavePlayed->SetPicture(art_.Face(card.Code().View()));
    picture_.ShouldHavePlayed = card;
}

// ---------------------------------------------------------------------------------------------
// Time, events and dialogs
// ---------------------------------------------------------------------------------------------

int GameBoard::Scaled(double milliseconds) const {
    return int(std::lround(std::max(0.0, milliseconds * delayFactor_)));
}

bool GameBoard::Delay(float seconds) {
    if (Closing() || game_.State.Abandoned)
        return false;
    KeepWaiting(game_, false);
    pausing_ = true;
    waits_.Sleep(Scaled(double(seconds) * 1000.0));
    pausing_ = false;
    return !Closing() && !game_.State.Abandoned;
}

void GameBoard::PumpEvents() {
    QCoreApplication::processEvents();
}

std::optional<int> GameBoard::RunModal(QDialog& dialog) {
    return waits_.RunModal(dialog, *this, *content_);
}

void GameBoard::ScoreCardChanged(const ScoreCard& card) {
    c_->flexScoreCard->Show(card);
}

void GameBoard::ShowVictory(const Victory& victory) {
    // The game is over: closing on the message leaves nothing to resume.
    keeper_.Forget();
    const Words::Message message = Words::VictoryMessage(victory, QString::fromStdString(game_.HumanName));
    QMessageBox box(QMessageBox::Warning, message.Title, message.Text, QMessageBox::Ok);
    // The name in Team One's message is shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    // The score card is reset as soon as the box is closed: the box keeps the result.
    const auto& scores = game_.State.TeamScores;
    box.setInformativeText(
        tr("Final score: Team One %1, Team Two %2.").arg(scores[1].Total).arg(scores[2].Total));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    RunModal(box);
}

void GameBoard::LogInfo(const LogEntry& entry) {
    c_->rtfInfo->Append(Words::LogText(entry, game_).toStdString());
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

void GameBoard::TrainingHandDone(const Game&) {
    if (analyzer_ && analyzer_->isVisible())
        RefreshAnalyzer();
}

void GameBoard::GameFinished() {
    SetStartCaption(StartCaption());
    c_->cmdStartGame->setEnabled(true);
    ClearSeatFigures();
    // Over or ended, the game is not resumed; a game closed or going back to a card is.
    if (!Closing() && !goBackTo_)
        keeper_.Forget();
}

void GameBoard::SetStartCaption(const QString& caption) {
    c_->cmdStartGame->setText(caption);
    menu_->Sync();
}

void GameBoard::cmdStartGame_Click() {
    if (c_->cmdStartGame->text() == StartCaption())
        StartGame();
    else
        AskEndGame();
}

void GameBoard::StartGame() {
    // A game that is still winding down after "End Game" must finish first.
    if (game_.State.Running || Closing())
        return;
    NewDeal(game_, context_);
    GameOptions options;
    {
        // Gone before the game is played, so that nothing of it keeps the keyboard.
        OptionsDialog dialog;
        if (!RunModal(dialog))
            return;
        options = dialog.Result();
    }
    game_.State.Options = options;
    game_.HumanName = options.HumanName;
    game_.Names[1] = options.HumanName;
    c_->SetHumanName(QString::fromStdString(options.HumanName));

    // A new game starts on a clean table: nothing of the last game's tricks stays.
    c_->ClearTable();
    picture_.Played.Fill(Card());
    picture_.LastHand.Fill(Card());
    picture_.Figures.Fill(kNoFigures);
    picture_.Arrows = picture_.LastHandWinner = picture_.TurnSeat = picture_.MarkerPos = 0;
    picture_.ShouldHavePlayed = Card();
    // The deal above was not shown when the previous game was a training game; an
    // interactive game must see its first hand.
    if (options.HumanPlays && !game_.State.Interactive) {
        ShowHands(game_);
        ResetTrickCounters();
    }
    SetStartCaption(EndCaption());
    EnableControls(true);
    // The user plays seat 1, or the computer does in training. Training always plays the
    // learner, whose table it fills; the Expert sits at the other seats only when asked for.
    context_.Players[1] = options.HumanPlays ? static_cast<SeatPlayer*>(this) : &computer_;
    picture_.Expert = options.HumanPlays && menu_->ComputerPlayers() == ComputerLevel::Expert;
    SeatTheComputers();
    // A training game is never kept; nor is anything from before this game.
    keeper_.Forget();
    RunGame();
}

void GameBoard::SeatTheComputers() {
    for (int s = 2; s <= kSeats; ++s) {
        if (picture_.Expert && !experts_[s])
            experts_[s] = MakeComputerPlayer(ComputerLevel::Expert, table_, ExpertSeatSeed(kExpertSeed, s));
        context_.Players[s] = picture_.Expert ? experts_[s].get() : &computer_;
    }
    if (recorder_)
        recorder_->SetExpertPlayers(picture_.Expert ? std::optional<std::uint64_t>(kExpertSeed)
                                                    : std::nullopt);
}

void GameBoard::RunGame() {
    PlayGame(game_, context_);
    while (goBackTo_ && !Closing()) {
        const SavePoint point = std::move(*goBackTo_);
        goBackTo_.reset();
        ShowSavePoint(point);
        PlayGame(game_, context_);
    }
    goBackTo_.reset();
}

void GameBoard::AskEndGame() {
    QMessageBox box(QMessageBox::Question, tr("End Game?"), tr("Are you sure?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const auto answer = RunModal(box);
    if (!answer || *answer != QMessageBox::Yes)
        return;
    SetStartCaption(StartCaption());
    const bool running = game_.State.Running;
    EndGame(game_, context_);
    if (running) {
        // Until the abandoned hand has unwound, "Start Game" cannot start a second game.
        c_->cmdStartGame->setEnabled(false);
        waits_.EndAll();
    }
}

void GameBoard::cmdViewAI_Click() {
    // A window left open beside the board by a training game is brought forward instead.
    if (analyzer_ && analyzer_->isVisible()) {
        analyzer_->raise();
        analyzer_->activateWindow();
        return;
    }
    AIAnalyzer* analyzer = OpenAnalyzer();
    analyzer->setWindowModality(Qt::WindowModal);
    RefreshAnalyzer();
    RunModal(*analyzer);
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
            keeper_.TableCleared(table_);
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
// Keeping the game: resumed games and cards taken back
// ---------------------------------------------------------------------------------------------

void GameBoard::TrickStarting(const Game& game) {
    if (game.State.NewGame || game.State.NewHand)
        beforeSetUp_ = game;
}

BoardPicture GameBoard::Picture() const {
    BoardPicture picture = picture_;
    picture.Log = c_->rtfInfo->Text().toStdString();
    return picture;
}

void GameBoard::KeepWaiting(const Game& game, bool cardChoice) {
    if (!game.State.Interactive)
        return;
    SavePoint point(game, table_, EncodeBoardPicture(Picture()));
    // At a bid the records are as the hand's set-up left them: the user bids first.
    if (recorder_)
        point.Records.Record = recorder_->InPlay();
    if (statistics_)
        point.Records.Bid = statistics_->BidInPlay();
    keeper_.Waiting(std::move(point), cardChoice);
}

void GameBoard::ResumeGame(const SavedGame& saved) {
    if (game_.State.Running || Closing())
        return;
    keeper_.Resume(saved);
    ShowSavePoint(saved.Now);
    RunGame();
}

void GameBoard::ShowSavePoint(const SavePoint& point) {
    game_ = point.GameAt;
    table_ = point.Table;
    // The hand is recorded and counted on as it was then: a resumed hand is written whole, and
    // the tricks taken back are played again into the record.
    if (recorder_)
        recorder_->SetInPlay(point.Records.Record);
    if (statistics_)
        statistics_->SetBidInPlay(point.Records.Bid);
    beforeSetUp_.reset();
    ShowPicture(game_, DecodeBoardPicture(point.Board).value_or(BoardPicture{}));
    SetStartCaption(EndCaption());
    EnableControls(true);
    context_.Players[1] = this;
    SeatTheComputers();
    // The table holds the keyboard focus, as after any dialog of the game.
    content_->setFocus(Qt::OtherFocusReason);
}

void GameBoard::ShowPicture(const Game& game, const BoardPicture& p) {
    const auto hand = HandInOrder(game.State.Players[1]);
    turn_->LowerRaised();
    for (int k = 1; k <= kHandSize; ++k) {
        ImageWidget* card = c_->imgCard[std::size_t(k)];
        if (!hand[k].IsBlank())
            card->SetPicture(art_.Face(hand[k].Code().View()));
        card->SetPlace(layout::HandCard(k));
        card->setVisible((p.HandShown >> (k - 1)) & 1);
        for (int s = 2; s <= kSeats; ++s)
            c_->shpBacks[std::size_t(s)][std::size_t(k)]->setVisible((p.Backs[s] >> (k - 1)) & 1);
        for (int s = 1; s <= kSeats; ++s)
            c_->shpTricksGot[std::size_t(s)][std::size_t(k)]->SetFillStyle(
                (p.Squares[s] >> (k - 1)) & 1 ? ShapeWidget::FillStyle::Solid
                                              : ShapeWidget::FillStyle::Transparent);
    }
    turn_->Forget();
    auto showCard = [this](ImageWidget& image, Card card) {
        if (card.IsBlank())
            image.ClearPicture();
        else
            image.SetPicture(art_.Face(card.Code().View()));
    };
    if (p.Arrows)
        c_->PaintFlowArrows();
    for (int s = 1; s <= kSeats; ++s) {
        showCard(*c_->imgPlayedCards[std::size_t(s)], p.Played[s]);
        showCard(*c_->imgLastHand[std::size_t(s)], p.LastHand[s]);
        c_->imgFlowArrow[std::size_t(s)]->setVisible((p.Arrows >> (s - 1)) & 1);
    }
    showCard(*c_->imgShouldHavePlayed, p.ShouldHavePlayed);
    if (p.LastHandWinner)
        Frame(*c_->shpLastHandWon, *c_->imgLastHand[p.LastHandWinner]);
    else
        c_->shpLastHandWon->hide();
    if (p.TurnSeat)
        Frame(*c_->shpTurnIndicator, *c_->imgPlayedCards[p.TurnSeat]);
    else
        c_->shpTurnIndicator->hide();
    ShapeWidget* marker = c_->shpSuggestedCard;
    marker->setVisible(p.MarkerPos != 0);
    if (p.MarkerPos)
        marker->MoveTo(c_->imgCard[p.MarkerPos]->Place().Left, marker->Place().Top);
    c_->rtfInfo->SetText(QString::fromStdString(p.Log));
    c_->flexScoreCard->Show(game.Sheet);
    c_->SetHumanName(QString::fromStdString(game.HumanName));
    // The figures as they were shown: a trick's winner counts it only once it is collected.
    Game shown = game;
    for (int s = 1; s <= kSeats; ++s)
        shown.State.Players[s].Tricks = p.Figures[s] == kNoFigures ? 0 : p.Figures[s];
    if (p.Figures[1] == kNoFigures)
        ClearSeatFigures();
    else
        ShowSeatFigures(shown);
    picture_ = p;
    picture_.Log.clear();
}

bool GameBoard::CanUndo() const {
    return userTurn_ && !Closing() && game_.State.Interactive && !game_.State.Abandoned &&
           keeper_.CanTakeBack();
}

QAction* GameBoard::UndoAction() const {
    return menu_->undo;
}

void GameBoard::Undo() {
    if (!CanUndo())
        return;
    // The game loop cannot step back: it unwinds as for "End Game", and plays on from the
    // choice taken back to.
    goBackTo_ = keeper_.TakeBack();
    game_.State.Abandoned = true;
    game_.State.StopGame = true;
    UpdateUndo();
    waits_.EndAll();
}

void GameBoard::UpdateUndo() {
    menu_->undo->setEnabled(CanUndo());
}

// ---------------------------------------------------------------------------------------------
// Closing
// ---------------------------------------------------------------------------------------------

void GameBoard::closeEvent(QCloseEvent* event) {
    if (!Closing()) {
        waits_.SetClosing();
        UpdateUndo();
        if (game_.State.Running) {
            game_.State.Abandoned = true;
            game_.State.StopGame = true;
        }
        for (QDialog* dialog : std::vector<QDialog*>(waits_.Dialogs())) {
            if (auto* options = qobject_cast<OptionsDialog*>(dialog))
                options->Dismiss();
            else
                dialog->done(QDialog::Rejected);
        }
        waits_.EndAll();
        if (analyzer_)
            analyzer_->close();
        if (closeHandler_)
            closeHandler_();
    }
    event->accept();
}

}  // namespace trickmere
