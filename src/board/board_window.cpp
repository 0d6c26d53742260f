// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cassert>
#include <cmath>

#include "board/ai_analyzer.h"
#include "board/bid_dialog.h"
#include "board/image_widget.h"
#include "board/info_log.h"
#include "board/options_dialog.h"
#include "board/score_grid.h"
#include "board/shape_widget.h"
#include "board/twips.h"
#include "board/ui_font.h"
#include "core/deal.h"
#include "core/game_loop.h"
#include "core/tables.h"
#include "learning/win_rate_table.h"
#include "play/legal_cards.h"
#include "trickmere_version.h"

namespace trickmere {

namespace {

// These captions also hold state: cmdStartGame_Click compares the button's text with kStartCaption
// to choose between starting a game and asking to end one, so the button's text must be set from
// these constants.
const QString kStartCaption = QStringLiteral("Start Game");
const QString kEndCaption = QStringLiteral("End Game");

const QColor kTableGreen(0, 192, 0);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kBackGrey(128, 128, 128);
const QColor kMarkerGrey(64, 64, 64);

// The board's fixed places (twips) that more than one function needs.
constexpr int kCardWidth = 1095, kCardHeight = 1455;
// Card k of the human's hand lies at kHandLeft + kHandStep * (k - 1), so card 3 starts at 2400.
// With a width of 1095, the next card leaves only a strip 240 wide of the one before it in view.
constexpr int kHandLeft = 1920, kHandTop = 5160, kHandStep = 240;
constexpr int kMarkerTop = 4920;

// Entry 0 of these tables is a filler, so a seat number from 1 to 4 indexes them directly. Seat 1
// sits at the bottom, 2 at the left, 3 at the top and 4 at the right.
constexpr std::array<QPoint, 5> kPlayedPlaces = {QPoint(), QPoint(3360, 3240), QPoint(2160, 2400),
                                                 QPoint(3360, 1680), QPoint(4560, 2400)};
constexpr std::array<QPoint, 5> kLastHandPlaces = {QPoint(), QPoint(840, 1440), QPoint(120, 960),
                                                   QPoint(840, 480), QPoint(1560, 960)};
constexpr std::array<QPoint, 5> kArrowPlaces = {QPoint(), QPoint(4560, 3960), QPoint(2760, 3960),
                                                QPoint(2760, 1800), QPoint(4560, 1800)};
constexpr std::array<QPoint, 5> kNamePlaces = {QPoint(), QPoint(1920, 4680), QPoint(120, 3000),
                                               QPoint(2760, 120), QPoint(5760, 3000)};
constexpr std::array<QPoint, 5> kBackPlaces = {QPoint(), QPoint(), QPoint(120, 3240), QPoint(2760, 360),
                                               QPoint(5760, 3240)};
constexpr std::array<QPoint, 5> kTrickSquarePlaces = {QPoint(), QPoint(2880, 6720), QPoint(240, 3960),
                                                      QPoint(2880, 1080), QPoint(5880, 3960)};

QString Indexed(const char* name, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// Returns the widget it was given, with its own type, so that creating, naming and storing fit in
// one expression. Index 0 means a widget without a number and sets no index property.
template <typename W>
W* Named(W* widget, const QString& name, int index = 0) {
    widget->setObjectName(name);
    if (index)
        widget->setProperty("index", index);
    return widget;
}

// The score card and the log are read while a dialog blocks the board and after a game, when
// they are disabled with everything else: they keep their look, as they take no input anyway.
void KeepLookWhenDisabled(QWidget* widget) {
    QPalette pal = widget->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        pal.setColor(QPalette::Disabled, r, pal.color(QPalette::Active, r));
    }
    widget->setPalette(pal);
}

QString ButtonStyle() {
    return QStringLiteral(
        "QPushButton { background-color: rgb(0,255,0); color: black; border: 1px solid rgb(0,90,0);"
        " border-radius: 3px; }"
        "QPushButton:hover { background-color: rgb(80,255,80); }"
        "QPushButton:pressed { background-color: rgb(0,200,0); border-width: 2px; }"
        "QPushButton:focus { border: 2px solid rgb(0,70,0); }"
        "QPushButton:disabled { color: rgb(0,120,0); background-color: rgb(110,225,110);"
        " border-color: rgb(0,140,0); }");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Building the table
// ---------------------------------------------------------------------------------------------

GameBoard::GameBoard(WinRateTable& table, Random rng, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      table_(table),
      learner_(table),
      game_(rng),
      context_{*this, learner_, {this, &computer_, &computer_, &computer_}},
      art_(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0) {
    setObjectName("frmGameBoard");
    setFont(UiFont());
    setWindowIcon(CardArt::WindowIcon());
    setFixedSize(TwipsSize(10215, 8295));
    setWindowTitle(
        QStringLiteral("Trickmere v. %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
    // The window's size and font are set before this call, because content_ takes over rect() and
    // AddLabel fits each label to its text in the inherited font. The score grid is created in
    // here, so the sheet can be shown only afterwards.
    BuildControls();

    // Start-up: fresh tables, interactive play, a new game next.
    InitTables(game_);
    game_.State.Interactive = true;
    game_.State.NewGame = true;
    flexScoreCard_->Show(game_.Sheet);
}

// The analyzer is created without a parent, so Qt does not delete it with the board. One still
// open must go here, because its clear callback holds a pointer to this board.
GameBoard::~GameBoard() {
    if (analyzer_)
        delete analyzer_.data();
}

QLabel* GameBoard::AddLabel(const char* name, const QString& text, int left, int top, bool transparent) {
    auto* label = Named(new QLabel(text, content_), QString::fromLatin1(name));
    label->move(TwipsPoint(left, top));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!transparent) {
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, kTableGreen);
        label->setPalette(pal);
    }
    // Disabled with the rest of the board, a label keeps its look: it takes no input anyway.
    QPalette pal = label->palette();
    pal.setColor(QPalette::Disabled, QPalette::WindowText, pal.color(QPalette::Active, QPalette::WindowText));
    label->setPalette(pal);
    label->adjustSize();
    controls_.push_back(label);
    return label;
}

ShapeWidget* GameBoard::AddPlaceholder(const QString& name, int left, int top, int width, int height) {
    auto* shape = Named(new ShapeWidget(content_), name);
    shape->SetPlace(left, top, width, height);
    shape->SetKind(ShapeWidget::Kind::RoundedRectangle);
    shape->SetBorderColor(Qt::black);
    shape->SetFillStyle(ShapeWidget::FillStyle::DiagonalCross);
    shape->SetFillColor(kWhite);
    return shape;
}

// Siblings created later lie over earlier ones, so the order of creation below is also the
// stacking order: placeholders, card pictures, texts and buttons, arrows, backs, hand, trick
// squares and finally the frames and the marker. Moving a block changes what covers what.
void GameBoard::BuildControls() {
    // All controls are children of this one widget, so RunModal can switch the whole board off by
    // disabling it. Enabling it again brings back only the children that were not disabled
    // themselves.
    content_ = new QWidget(this);
    content_->setObjectName("boardContent");
    content_->setGeometry(rect());
    content_->setAutoFillBackground(true);
    QPalette pal = content_->palette();
    pal.setColor(QPalette::Window, kTableGreen);
    pal.setColor(QPalette::WindowText, Qt::black);
    content_->setPalette(pal);

    // Placeholders lie under everything; each slot's picture lies over its placeholder.
    for (int s = 1; s <= kSeats; ++s) {
        shpPlayedCardsBG_[std::size_t(s)] =
            AddPlaceholder(Indexed("shpPlayedCardsBG", s), kPlayedPlaces[s].x(), kPlayedPlaces[s].y(),
                           kCardWidth, kCardHeight);
        shpPlayedCardsBG_[std::size_t(s)]->setProperty("index", s);
        shpLastHandBG_[std::size_t(s)] = AddPlaceholder(Indexed("shpLastHandBG", s), kLastHandPlaces[s].x(),
                                                        kLastHandPlaces[s].y(), 555, 735);
        shpLastHandBG_[std::size_t(s)]->setProperty("index", s);
    }
    shpShouldHavePlayedBG_ = AddPlaceholder("shpShouldHavePlayedBG", 360, 5160, kCardWidth, kCardHeight);

    for (int s = 1; s <= kSeats; ++s) {
        auto* played = Named(new ImageWidget(s, content_), Indexed("imgPlayedCards", s), s);
        played->SetPlace(kPlayedPlaces[s].x(), kPlayedPlaces[s].y(), kCardWidth, kCardHeight);
        played->SetStretch(true);
        imgPlayedCards_[std::size_t(s)] = played;
        controls_.push_back(played);
        auto* last = Named(new ImageWidget(s, content_), Indexed("imgLastHand", s), s);
        last->SetPlace(kLastHandPlaces[s].x(), kLastHandPlaces[s].y(), 555, 735);
        last->SetStretch(true);
        imgLastHand_[std::size_t(s)] = last;
        controls_.push_back(last);
    }
    imgShouldHavePlayed_ = Named(new ImageWidget(0, content_), "imgShouldHavePlayed");
    imgShouldHavePlayed_->SetPlace(360, 5160, kCardWidth, kCardHeight);
    imgShouldHavePlayed_->SetStretch(true);
    imgShouldHavePlayed_->setEnabled(false);
    imgShouldHavePlayed_->setAttribute(Qt::WA_TransparentForMouseEvents);
    controls_.push_back(imgShouldHavePlayed_);

    // The score card, the log and the two buttons.
    flexScoreCard_ = Named(new ScoreGrid(content_), "flexScoreCard");
    flexScoreCard_->setGeometry(TwipsRect{7800, 240, 2415, 8055}.ToPixels());
    KeepLookWhenDisabled(flexScoreCard_);
    controls_.push_back(flexScoreCard_);
    lblScoreCard_ = AddLabel("lblScoreCard", "Current Scores:", 7800, 0, false);
    rtfInfo_ = Named(new InfoLog(content_), "rtfInfo");
    rtfInfo_->setGeometry(TwipsRect{0, 6960, 7815, 1335}.ToPixels());
    KeepLookWhenDisabled(rtfInfo_);
    controls_.push_back(rtfInfo_);

    cmdStartGame_ = Named(new QPushButton(kStartCaption, content_), "cmdStartGame");
    cmdStartGame_->setGeometry(TwipsRect{6120, 120, 1575, 375}.ToPixels());
    cmdViewAI_ = Named(new QPushButton("View AI", content_), "cmdViewAI");
    cmdViewAI_->setGeometry(TwipsRect{6120, 600, 1575, 375}.ToPixels());
    for (QPushButton* b : {cmdStartGame_, cmdViewAI_}) {
        b->setStyleSheet(ButtonStyle());
        b->setAutoDefault(false);
        controls_.push_back(b);
    }
    connect(cmdStartGame_, &QPushButton::clicked, this, &GameBoard::cmdStartGame_Click);
    connect(cmdViewAI_, &QPushButton::clicked, this, &GameBoard::cmdViewAI_Click);

    // "Last Hand:" with its legend.
    lblLastHand_ = AddLabel("lblLastHand", "Last Hand:", 120, 120, false);
    shpLastHandWonLegend_ = Named(new ShapeWidget(content_), "shpLastHandWonLegend");
    shpLastHandWonLegend_->SetPlace(1200, 180, 135, 135);
    shpLastHandWonLegend_->SetBorderColor(kRed);
    shpLastHandWonLegend_->SetBorderWidth(2);
    lblLastHandWonLegend_ = AddLabel("lblLastHandWonLegend", " = Who Won", 1320, 120, true);

    lblShouldHavePlayed_ = AddLabel("lblShouldHavePlayed", "Should Have Played:", 360, 4680, false);
    lblShouldHavePlayed_->setWordWrap(true);
    lblShouldHavePlayed_->setFixedWidth(TwipsToPixels(1020));
    lblShouldHavePlayed_->adjustSize();

    // The flow arrows in the corners between the seats.
    for (int s = 1; s <= kSeats; ++s) {
        auto* arrow = Named(new ImageWidget(s, content_), Indexed("imgFlowArrow", s), s);
        arrow->SetPlace(kArrowPlaces[s].x(), kArrowPlaces[s].y(), 480, 480);
        arrow->SetPicture(CardArt::PaintFlowArrow(s, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0));
        arrow->SetStretch(true);
        arrow->hide();
        imgFlowArrow_[std::size_t(s)] = arrow;
        controls_.push_back(arrow);
    }

    static constexpr const char* kSeatNames[] = {"", "Player One", "Player Two", "Player Three",
                                                 "Player Four"};
    for (int s = 1; s <= kSeats; ++s) {
        QLabel* label = AddLabel("lblPlayerInfo", QString::fromLatin1(kSeatNames[s]), kNamePlaces[s].x(),
                                 kNamePlaces[s].y(), true);
        Named(label, Indexed("lblPlayerInfo", s), s);
        lblPlayerInfo_[std::size_t(s)] = label;
    }

    // The computer seats' backs, fanned: a later back lies over an earlier one.
    static constexpr const char* kBackNames[] = {"", "", "shpPlayer2", "shpPlayer3", "shpPlayer4"};
    for (int s = 2; s <= kSeats; ++s) {
        for (int k = 1; k <= kHandSize; ++k) {
            auto* back = Named(new ShapeWidget(content_), Indexed(kBackNames[s], k), k);
            back->SetPlace(kBackPlaces[s].x() + 120 * (k - 1), kBackPlaces[s].y(), 495, 660);
            back->SetKind(ShapeWidget::Kind::RoundedRectangle);
            back->SetBackColor(kBackGrey);
            back->SetFillStyle(ShapeWidget::FillStyle::DiagonalCross);
            back->SetFillColor(kWhite);
            back->hide();
            shpBacks_[std::size_t(s)][std::size_t(k)] = back;
        }
    }

    // The human's hand, fanned the same way.
    for (int k = 1; k <= kHandSize; ++k) {
        auto* card = Named(new ImageWidget(k, content_), Indexed("imgCard", k), k);
        card->SetPlace(kHandLeft + kHandStep * (k - 1), kHandTop, kCardWidth, kCardHeight);
        // The tag is the number of twips a picked card rises. imgCard_Click and LowerRaisedCard
        // read it back with toInt, which gives 0 for text that is no number, and the card would
        // then not move at all.
        card->SetTag(QStringLiteral("100"));
        card->setEnabled(false);
        card->hide();
        // Both signals go to the same slot, so a quick second click that arrives as a double click
        // still plays the card that the first one raised.
        connect(card, &ImageWidget::Clicked, this, &GameBoard::imgCard_Click);
        connect(card, &ImageWidget::DoubleClicked, this, &GameBoard::imgCard_Click);
        imgCard_[std::size_t(k)] = card;
        controls_.push_back(card);
    }

    // The trick counters: red for Team One, yellow for Team Two.
    static constexpr const char* kSquareNames[] = {"", "shpPlayer1TricksGot", "shpPlayer2TricksGot",
                                                   "shpPlayer3TricksGot", "shpPlayer4TricksGot"};
    for (int s = 1; s <= kSeats; ++s) {
        for (int k = 1; k <= kHandSize; ++k) {
            auto* square = Named(new ShapeWidget(content_), Indexed(kSquareNames[s], k), k);
            square->SetPlace(kTrickSquarePlaces[s].x() + 120 * (k - 1), kTrickSquarePlaces[s].y(), 135, 135);
            square->SetFillColor(s % 2 == 1 ? kRed : kYellow);
            shpTricksGot_[std::size_t(s)][std::size_t(k)] = square;
        }
    }

    // The frames and the marker lie over the cards.
    shpLastHandWon_ = Named(new ShapeWidget(content_), "shpLastHandWon");
    shpLastHandWon_->SetPlace(480, 840, 495, 615);
    shpLastHandWon_->SetBorderColor(kRed);
    shpLastHandWon_->SetBorderWidth(2);
    shpLastHandWon_->hide();
    shpTurnIndicator_ = Named(new ShapeWidget(content_), "shpTurnIndicator");
    shpTurnIndicator_->SetPlace(3600, 3360, 1095, 1695);
    shpTurnIndicator_->SetBorderColor(kYellow);
    shpTurnIndicator_->SetBorderStyle(ShapeWidget::BorderStyle::Dotted);
    shpTurnIndicator_->hide();
    shpSuggestedCard_ = Named(new ShapeWidget(content_), "shpSuggestedCard");
    shpSuggestedCard_->SetPlace(1920, kMarkerTop, 255, 135);
    shpSuggestedCard_->SetKind(ShapeWidget::Kind::Square);
    shpSuggestedCard_->SetFillStyle(ShapeWidget::FillStyle::Solid);
    shpSuggestedCard_->SetFillColor(kMarkerGrey);
    shpSuggestedCard_->SetBorderColor(kMarkerGrey);
    shpSuggestedCard_->hide();
    RestoreStacking();
}

// Each raise puts its shape on top of all siblings, so the marker ends up highest, then the turn
// indicator, then the red frame. CollectTrick raises the travelling cards above these and has to
// call this afterwards.
void GameBoard::RestoreStacking() {
    shpLastHandWon_->raise();
    shpTurnIndicator_->raise();
    shpSuggestedCard_->raise();
}

// ---------------------------------------------------------------------------------------------
// The deal and the board between hands
// ---------------------------------------------------------------------------------------------

void GameBoard::ShowHands(const Game& game) {
    // Picture k must show the card at position k of this order. imgCard_Click turns a picture back
    // into a card with CardAt, and ShowPlayedCard and the marker look up pictures with HandPos, so
    // a different layout here would play the wrong card.
    const auto hand = HandInOrder(game.State.Players[1]);
    for (int k = 1; k <= kHandSize; ++k) {
        ImageWidget* card = imgCard_[std::size_t(k)];
        card->SetPicture(art_.Face(hand[k].Code().View()));
        card->MoveTo(kHandLeft + kHandStep * (k - 1), kHandTop);
        card->show();
        for (int s = 2; s <= kSeats; ++s)
            shpBacks_[std::size_t(s)][std::size_t(k)]->show();
    }
    // Every picture was just put back on the fan's line. An index left over from a raised card
    // would make the next LowerRaisedCard push a card 100 twips below that line.
    raisedCard_ = 0;
}

void GameBoard::ResetTrickCounters() {
    for (int s = 1; s <= kSeats; ++s)
        for (int k = 1; k <= kHandSize; ++k)
            shpTricksGot_[std::size_t(s)][std::size_t(k)]->SetFillStyle(ShapeWidget::FillStyle::Transparent);
}

void GameBoard::ClearPlayedCards() {
    for (int s = 1; s <= kSeats; ++s)
        imgPlayedCards_[std::size_t(s)]->ClearPicture();
}

void GameBoard::ClearHandPictures() {
    imgShouldHavePlayed_->ClearPicture();
    for (int s = 1; s <= kSeats; ++s)
        imgLastHand_[std::size_t(s)]->ClearPicture();
}

void GameBoard::ClearBoard() {
    ClearPlayedCards();
    for (int k = 1; k <= kHandSize; ++k) {
        imgCard_[std::size_t(k)]->hide();
        for (int s = 2; s <= kSeats; ++s)
            shpBacks_[std::size_t(s)][std::size_t(k)]->hide();
    }
    LowerRaisedCard();
    shpTurnIndicator_->hide();
}

// ---------------------------------------------------------------------------------------------
// A trick
// ---------------------------------------------------------------------------------------------

// Moves the frame so that it clears the target by two pixels on every side, outside its own
// border.
void GameBoard::Frame(ShapeWidget& frame, const ImageWidget& target) {
    // For the red frame with a border of 2, the frame starts 4 pixels further left and up than the
    // target and is 8 pixels wider and higher: on each side 2 for the border and 2 for the gap.
    const int b = frame.BorderWidth();
    const TwipsRect& t = target.Place();
    frame.SetPlace(t.Left - (b + 2) * kTwipsPerPixel, t.Top - (b + 2) * kTwipsPerPixel,
                   t.Width + (2 * b + 4) * kTwipsPerPixel, t.Height + (2 * b + 4) * kTwipsPerPixel);
    frame.show();
}

void GameBoard::ShowTurnIndicator(int seat) {
    assert(IsSeat(seat));
    Frame(*shpTurnIndicator_, *imgPlayedCards_[std::size_t(seat)]);
}

// Showing an arrow leaves the others as they are, so the arrows add up until a call with hideAll
// removes them. turnSeat is ignored in that case and need not be a seat.
void GameBoard::IndicateFlow(int turnSeat, bool hideAll) {
    if (hideAll) {
        for (int s = 1; s <= kSeats; ++s)
            imgFlowArrow_[std::size_t(s)]->hide();
    } else {
        assert(IsSeat(turnSeat));
        imgFlowArrow_[std::size_t(turnSeat)]->show();
    }
}

void GameBoard::ShowPlayedCard(const Game& game, int seat, Card card) {
    assert(IsSeat(seat));
    imgPlayedCards_[std::size_t(seat)]->SetPicture(art_.Face(card.Code().View()));
    // For seat 1 the card's own picture goes, which changes nothing after a click has already
    // hidden it but is needed when the computer plays the seat. The other hands lose back number
    // trickNumber, so in trick 3 the third from the left disappears, whatever card was played. A
    // number outside the hand hides no back.
    const int trickNumber = game.State.TrickNumber;
    if (seat == 1) {
        imgCard_[std::size_t(HandPos(game.State.Players[1], card))]->hide();
    } else if (trickNumber >= 1 && trickNumber <= kHandSize) {
        shpBacks_[std::size_t(seat)][std::size_t(trickNumber)]->hide();
    }
}

// The pictures are taken from the slots on the table, so this has to run while the trick still
// lies there: both ClearPlayedCards and the end of CollectTrick empty those slots.
void GameBoard::ShowLastTrick(const Game& game) {
    for (int s = 1; s <= kSeats; ++s)
        imgLastHand_[std::size_t(s)]->SetPicture(imgPlayedCards_[std::size_t(s)]->Picture());
    assert(IsSeat(game.State.WinningSeat));
    Frame(*shpLastHandWon_, *imgLastHand_[game.State.WinningSeat]);
}

void GameBoard::CollectTrick(const Game& game, int seat) {
    assert(IsSeat(seat));
    if (game.State.Abandoned || closing_)
        return;
    // The winner's count already includes this trick. A count outside the squares means the
    // hand was dealt afresh under the trick: there is nothing to collect into.
    const int n = game.State.Players[seat].Tricks;
    if (n < 1 || n > kHandSize)
        return;
    ShapeWidget* square = shpTricksGot_[std::size_t(seat)][std::size_t(n)];
    const TwipsRect target = square->Place();

    // The slots' own widgets make the journey, so their places are saved first. They are the
    // starting points of the movement and what restore goes back to.
    std::array<TwipsRect, 5> kept{};
    for (int slot = 1; slot <= kSeats; ++slot)
        kept[std::size_t(slot)] = imgPlayedCards_[std::size_t(slot)]->Place();
    // Each way out after the first movement goes through restore. Without it the slots would stay
    // shrunk on the square, and the next trick's cards and turn indicator would appear there.
    // stackUnder undoes the raise that let a card pass over the board.
    auto restore = [&] {
        for (int slot = 1; slot <= kSeats; ++slot) {
            imgPlayedCards_[std::size_t(slot)]->ClearPicture();
            imgPlayedCards_[std::size_t(slot)]->SetPlace(kept[std::size_t(slot)]);
            imgPlayedCards_[std::size_t(slot)]->stackUnder(shpLastHandWon_);
        }
        RestoreStacking();
    };

    // Each card travels and shrinks into the square in ten steps, one card after the other. The
    // steps are timed, so that the user sees the trick go to its winner.
    for (int slot = 1; slot <= kSeats; ++slot) {
        ImageWidget* card = imgPlayedCards_[std::size_t(slot)];
        const TwipsRect from = kept[std::size_t(slot)];
        card->raise();
        for (int j = 1; j <= 10; ++j) {
            // For seat 1's card going to seat 1's first square, step 5 gives f = 0.5: left 3360 -
            // 240 = 3120, top 3240 + 1740 = 4980, width 1095 - 480 = 615. At step 10 f is 1 and
            // the card lies exactly on the square.
            const double f = j / 10.0;
            card->SetPlace(int(std::lround(from.Left + f * (target.Left - from.Left))),
                           int(std::lround(from.Top + f * (target.Top - from.Top))),
                           int(std::lround(from.Width - f * (from.Width - target.Width))),
                           int(std::lround(from.Height - f * (from.Height - target.Height))));
            // Wait runs an event loop, so the user can end the game or close the window during any
            // step. The flags are therefore read again after each one.
            Wait(Scaled(kCollectStepMs));
            if (game.State.Abandoned || closing_) {
                restore();
                return;
            }
        }
    }
    square->SetFillStyle(ShapeWidget::FillStyle::Solid);
    restore();
}

// ---------------------------------------------------------------------------------------------
// The human's turn
// ---------------------------------------------------------------------------------------------

void GameBoard::SetHandImageEnabled(bool enabled) {
    for (int k = 1; k <= kHandSize; ++k) {
        imgCard_[std::size_t(k)]->setEnabled(enabled);
        imgCard_[std::size_t(k)]->unsetCursor();
    }
}

// Adds back the same tag value that imgCard_Click took off the top, so the card returns exactly to
// its line. With raisedCard_ at 0 no card is up and the call does nothing.
void GameBoard::LowerRaisedCard() {
    if (raisedCard_ == 0)
        return;
    ImageWidget* card = imgCard_[std::size_t(raisedCard_)];
    card->MoveTo(card->Place().Left, card->Place().Top + card->Tag().toInt());
    raisedCard_ = 0;
}

std::optional<Card> GameBoard::ChooseCard(const Game& game, int seat, int position, GameView& view) {
    assert(seat == 1);
    // The suggestion is worked out even when the user has asked for no hints, because LegalCards
    // takes it and because it is shown as the card that should have been played. That display
    // waits until the choice is made, so it gives nothing away.
    const Choice suggestion = ChooseAndNote(game, seat, position, view);
    const auto chosen = ChooseHumanCard(game, position, suggestion);
    if (chosen && !game.State.Abandoned)
        ShowShouldHavePlayed(suggestion.Card);
    return chosen;
}

int GameBoard::ChooseBid(const Game& game, int /*seat*/, int ratedBid, GameView& /*view*/) {
    HumanBidDialog dialog(ratedBid, game.State.Options.SuggestBid);
    // This asks only whether RunModal returned a value, which it does unless the board is closing.
    // humanBid_ changes only when the dialog holds a bid; otherwise the value it already had is
    // returned.
    if (RunModal(dialog)) {
        if (const auto chosen = dialog.Bid())
            humanBid_ = std::uint8_t(*chosen);
    }
    PumpEvents();
    return humanBid_;
}

std::optional<Card> GameBoard::ChooseHumanCard(const Game& game, int position, const Choice& suggestion) {
    const TableState& state = game.State;
    if (closing_ || state.Abandoned)
        return std::nullopt;
    humanHasChosen_ = false;
    const CardSet legal = LegalCards(state, 1, position, suggestion);
    const auto hand = HandInOrder(state.Players[1]);
    for (int k = 1; k <= kHandSize; ++k) {
        // The enabled state is the rule check: imgCard_Click ignores a disabled picture, so a card
        // outside legal cannot be played.
        imgCard_[std::size_t(k)]->setEnabled(Contains(legal, hand[k]));
        imgCard_[std::size_t(k)]->unsetCursor();
    }

    // The hand shows which cards answer before the user tries one.
    for (int k = 1; k <= kHandSize; ++k)
        if (imgCard_[std::size_t(k)]->isEnabled())
            imgCard_[std::size_t(k)]->setCursor(Qt::PointingHandCursor);

    shpSuggestedCard_->setVisible(state.Options.SuggestMove);
    if (state.Options.SuggestMove) {
        const TwipsRect& place = shpSuggestedCard_->Place();
        // The marker moves only sideways and keeps its own line above the hand. If the suggested
        // card is at position 3, the marker goes to 1920 + 2 * 240 = 2400.
        const int at = HandPos(state.Players[1], suggestion.Card);
        shpSuggestedCard_->MoveTo(imgCard_[std::size_t(at)]->Place().Left, place.Top);
    }

    // The wait sleeps in the event loop until a click plays a card, "End Game" abandons the
    // hand or the window closes.
    QEventLoop loop;
    // choosing_ marks the turn as open for imgCard_Click and gives it the hand to read; it points
    // at the caller's game and must be null again once the turn is over. Entering the loop in
    // waits_ lets EndWaits wake it.
    choosing_ = &game;
    cardWait_ = &loop;
    waits_.push_back(&loop);
    // A quit alone does not end the turn: the loop goes back to sleep unless a card was played,
    // the hand abandoned or the window closed.
    while (!humanHasChosen_ && !state.Abandoned && !closing_)
        loop.exec();
    std::erase(waits_, &loop);
    cardWait_ = nullptr;
    choosing_ = nullptr;

    SetHandImageEnabled(false);
    if (!humanHasChosen_ || state.Abandoned || closing_) {
        LowerRaisedCard();
        return std::nullopt;
    }
    return humanCard_;
}

// A card takes two clicks. The first raises it, a second on the same card plays it, and a click on
// another card lowers the raised one and raises that instead, so at most one card is up.
void GameBoard::imgCard_Click(int index) {
    // Only a card of the turn in progress answers; a click left over from before is dropped.
    if (!choosing_ || index < 1 || index > kHandSize)
        return;
    ImageWidget* card = imgCard_[std::size_t(index)];
    if (!card->isEnabled() || !card->isVisible())
        return;
    const int rise = card->Tag().toInt();
    if (raisedCard_ == 0) {
        card->MoveTo(card->Place().Left, card->Place().Top - rise);
        raisedCard_ = index;
    } else if (index == raisedCard_) {
        card->MoveTo(card->Place().Left, card->Place().Top + rise);
        raisedCard_ = 0;
        // The card goes onto the table right here, with the picture it had in the hand, before
        // ChooseHumanCard wakes up and returns it. index counts in the order that ShowHands laid
        // out.
        humanCard_ = CardAt(choosing_->State.Players[1], index);
        imgPlayedCards_[1]->SetPicture(card->Picture());
        card->hide();
        humanHasChosen_ = true;
        if (cardWait_)
            cardWait_->quit();
    } else {
        LowerRaisedCard();
        card->MoveTo(card->Place().Left, card->Place().Top - rise);
        raisedCard_ = index;
    }
}

void GameBoard::ShowShouldHavePlayed(Card card) {
    imgShouldHavePlayed_->SetPicture(art_.Face(card.Code().View()));
}

// ---------------------------------------------------------------------------------------------
// Time, events and dialogs
// ---------------------------------------------------------------------------------------------

int GameBoard::Scaled(double milliseconds) const {
    // With a delayFactor_ of 0.5, 250 milliseconds become 125; a factor of 0 gives 0, and a
    // negative product is raised to 0, so the timer is not handed a negative time.
    return int(std::lround(std::max(0.0, milliseconds * delayFactor_)));
}

// Sleeps in an event loop, so painting, clicks and closing go on meanwhile. EndWaits can cut the
// pause short, so a return does not prove that the time has passed.
void GameBoard::Wait(int milliseconds) {
    if (closing_)
        return;
    QEventLoop loop;
    waits_.push_back(&loop);
    // The loop is the timer's context object: if the wait ends early, the loop is destroyed and
    // the pending timeout goes with it.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    std::erase(waits_, &loop);
}

bool GameBoard::Delay(float seconds) {
    if (closing_ || game_.State.Abandoned)
        return false;
    pausing_ = true;
    Wait(Scaled(double(seconds) * 1000.0));
    pausing_ = false;
    return !closing_ && !game_.State.Abandoned;
}

void GameBoard::PumpEvents() {
    QCoreApplication::processEvents();
}

// Waits can be nested, one started by an event that another was handling. All are told to quit,
// and they return from the innermost outwards, each taking itself off the list.
void GameBoard::EndWaits() {
    for (QEventLoop* loop : waits_)
        loop->quit();
}

// Returns the dialog's result code, or nothing when the board is closing. A code of 0 is still a
// value, so testing the return for presence does not tell accepted from rejected.
std::optional<int> GameBoard::RunModal(QDialog& dialog) {
    if (closing_)
        return std::nullopt;
    // Modal in its own right but with no window under it, so that the board's close box still
    // works while it is open; the board's controls are switched off instead.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.adjustSize();
    const QRect board = frameGeometry();
    QRect box = dialog.frameGeometry();
    box.moveCenter(board.center());
    dialog.move(box.topLeft());
    content_->setEnabled(false);
    dialogs_.push_back(&dialog);
    const int result = dialog.exec();
    // Only the address is used here. A dialog with WA_DeleteOnClose, such as the analyzer, has
    // already been deleted by the time exec returns.
    std::erase(dialogs_, &dialog);
    // A second dialog can open while the first is up; the controls come back only when the last
    // one has closed.
    if (dialogs_.empty())
        content_->setEnabled(true);
    if (closing_)
        return std::nullopt;
    return result;
}

void GameBoard::ScoreCardChanged(const ScoreCard& card) {
    flexScoreCard_->Show(card);
}

void GameBoard::ShowVictory(std::string_view title, std::string_view text) {
    // The message's line breaks are carriage return and line feed; the box breaks at the feed.
    QString message = QString::fromUtf8(text.data(), qsizetype(text.size()));
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(title.data(), qsizetype(title.size())), message,
                    QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    RunModal(box);
}

void GameBoard::LogInfo(std::string_view text) {
    rtfInfo_->Append(text);
}

// ---------------------------------------------------------------------------------------------
// The game's controls
// ---------------------------------------------------------------------------------------------

void GameBoard::EnableControls(bool enabled) {
    // The hand's pictures are in controls_ too and become enabled with the rest; outside a turn
    // imgCard_Click still drops their clicks because choosing_ is null.
    for (QWidget* control : controls_)
        control->setEnabled(enabled);
}

void GameBoard::TrainingStarted(const Game& game) {
    cmdStartGame_->setEnabled(true);
    if (game.State.Options.ShowStatistics) {
        OpenAnalyzer()->show();
        RefreshAnalyzer();
    }
}

void GameBoard::TrainingHandDone(const Game&) {
    // Closing the analyzer deletes it and clears analyzer_, so training simply goes on without
    // refreshing.
    if (analyzer_ && analyzer_->isVisible())
        RefreshAnalyzer();
}

void GameBoard::GameFinished() {
    cmdStartGame_->setText(kStartCaption);
    cmdStartGame_->setEnabled(true);
}

void GameBoard::cmdStartGame_Click() {
    if (cmdStartGame_->text() == kStartCaption)
        StartGame();
    else
        AskEndGame();
}

void GameBoard::StartGame() {
    // A game that is still winding down after "End Game" must finish first.
    if (game_.State.Running || closing_)
        return;
    // The deal comes before the dialog and so runs under the previous game's settings; the new
    // options take effect from the assignment below.
    NewDeal(game_, context_);
    OptionsDialog dialog;
    if (!RunModal(dialog))
        return;
    const GameOptions options = dialog.Result();
    game_.State.Options = options;
    game_.HumanName = options.HumanName;
    const QString name = QString::fromStdString(options.HumanName);
    game_.Names[1] = options.HumanName;
    lblPlayerInfo_[1]->setText(name);
    lblPlayerInfo_[1]->adjustSize();

    // The deal above was not shown when the previous game was a training game; an
    // interactive game must see its first hand.
    if (options.HumanPlays && !game_.State.Interactive) {
        ShowHands(game_);
        ResetTrickCounters();
    }
    cmdStartGame_->setText(kEndCaption);
    EnableControls(true);
    // The user plays seat 1, or the computer does in training.
    context_.Players[1] = options.HumanPlays ? static_cast<SeatPlayer*>(this) : &computer_;
    PlayGame(game_, context_);
}

void GameBoard::AskEndGame() {
    QMessageBox box(QMessageBox::Question, "End Game?", "Are you sure?", QMessageBox::Yes | QMessageBox::No);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const auto answer = RunModal(box);
    if (!answer || *answer != QMessageBox::Yes)
        return;
    cmdStartGame_->setText(kStartCaption);
    // Read before EndGame, which may change the state, and after the dialog, since play can have
    // moved on while the question was open.
    const bool running = game_.State.Running;
    EndGame(game_, context_);
    if (running) {
        // Until the abandoned hand has unwound, "Start Game" cannot start a second game.
        cmdStartGame_->setEnabled(false);
        // Wakes whichever pause or card choice the play is sleeping in, so that it sees the
        // abandoned hand at once. GameFinished enables the button again.
        EndWaits();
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
        // Handed to the analyzer as its way to clear the table. A clearTable_ that was set takes
        // over the job completely; otherwise the table is overwritten with a default-constructed
        // one.
        auto clearAll = [this] {
            if (clearTable_)
                clearTable_();
            else
                table_ = WinRateTable{};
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
// Closing
// ---------------------------------------------------------------------------------------------

void GameBoard::closeEvent(QCloseEvent* event) {
    // Closing a dialog or the analyzer, or the handler at the end, may lead to a second close
    // event; the shutdown must run only once.
    if (!closing_) {
        // Set before anything is woken, because Wait, RunModal and ChooseHumanCard test it to give
        // up instead of starting again.
        closing_ = true;
        if (game_.State.Running) {
            game_.State.Abandoned = true;
            game_.State.StopGame = true;
        }
        for (QDialog* dialog : std::vector<QDialog*>(dialogs_)) {
            if (auto* options = qobject_cast<OptionsDialog*>(dialog))
                options->Dismiss();
            else
                dialog->done(QDialog::Rejected);
        }
        // quit takes effect once this handler has returned: the waits then come back one after the
        // other and play unwinds through the flags set above.
        EndWaits();
        if (analyzer_)
            analyzer_->close();
        if (closeHandler_)
            closeHandler_();
    }
    event->accept();
}

}  // namespace trickmere
