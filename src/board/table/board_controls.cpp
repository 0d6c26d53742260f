// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/board_controls.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "board/table/board_layout.h"
#include "board/table/card_art.h"
#include "board/table/info_log.h"
#include "board/table/score_grid.h"
#include "board/table/table_descriptions.h"
#include "board/widgets/image_widget.h"
#include "board/widgets/shape_widget.h"
#include "core/cards.h"
#include "board/words/words.h"
#include "core/player.h"

namespace trickmere {

namespace {

using namespace layout;

// Builds the whole card table as child widgets of one content widget, at places given in twips,
// and keeps the pointers for the rest of the board. The constructor creates the widgets in
// stacking order, lists in all those that are enabled and disabled, records the places that
// SetScale must work out again, and ends with the accessible names. UseArt then links the card
// images to the art that refines and recognises their pictures; until it has run, SetDeckColours
// does nothing and DescribeImage sees blank cards. PaintFlowArrows can come later, as the arrows
// start hidden. What a screen reader hears about a card is read back from the widgets themselves,
// so there is no second record of the table to keep in step.
QString Indexed(const char* name, int index) {
    // Indexed("imgCard", 3) gives "imgCard_3".
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// Returns the widget it was given, so that creating, naming and storing fit in one expression.
// Index 0 means a control that stands alone: it gets no "index" property.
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
        // The active colour is copied role by role, so text, base and frame colours all stay the
        // same when the widget is disabled.
        pal.setColor(QPalette::Disabled, r, pal.color(QPalette::Active, r));
    }
    widget->setPalette(pal);
}

// The buttons take no keyboard focus (Enter and Space play the raised card; they must never
// end the game by accident), so no focus frame is drawn either.
QString ButtonStyle() {
    return QStringLiteral(
        "QPushButton { background-color: rgb(0,255,0); color: black; border: 1px solid rgb(0,90,0);"
        " border-radius: 3px; }"
        "QPushButton:hover { background-color: rgb(80,255,80); }"
        "QPushButton:pressed { background-color: rgb(0,200,0); border-width: 2px; }"
        "QPushButton:disabled { color: rgb(0,120,0); background-color: rgb(110,225,110);"
        " border-color: rgb(0,140,0); }");
}

// Falls back to 1.0 when there is no application object to ask.
qreal ScreenRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

}  // namespace

// Makes a label whose size follows its text and registers it twice: in scaled_, so that SetScale
// moves it, and in all. A label that is not transparent fills its own background with the table's
// green, hiding what lies beneath it.
QLabel* BoardControls::AddLabel(const QString& name, const QString& text, int left, int top,
                                bool transparent) {
    auto* label = Named(new QLabel(content), name);
    // Every text of the table is plain: a name typed as markup shows as typed.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->move(TwipsPoint(left, top));
    // A width of 0 tells SetScale to leave the width to the text. A label that wraps needs its
    // real width written here afterwards, as lblShouldHavePlayed does.
    scaled_.push_back({label, {left, top, 0, 0}});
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
    all.push_back(label);
    return label;
}

// The shape goes neither into all nor into scaled_: it has no enabled state to switch, and
// SetScale reaches placed widgets by searching the children of content.
ShapeWidget* BoardControls::AddPlaceholder(const QString& name, int left, int top, int width, int height) {
    auto* shape = Named(new ShapeWidget(content), name);
    shape->SetPlace(left, top, width, height);
    shape->SetKind(ShapeWidget::Kind::RoundedRectangle);
    shape->SetBorderColor(Qt::black);
    shape->SetFillStyle(ShapeWidget::FillStyle::DiagonalCross);
    shape->SetFillColor(kWhite);
    return shape;
}

// Siblings made later lie over those made earlier, so the order of the blocks below is the
// stacking order of the table. Moving a block can hide cards behind placeholders or frames behind
// cards.
BoardControls::BoardControls(QWidget* content_) : content(content_) {
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, kTableGreen);
    pal.setColor(QPalette::WindowText, Qt::black);
    content->setPalette(pal);

    // Placeholders lie under everything; each slot's picture lies over its placeholder.
    for (int s = 1; s <= kSeats; ++s) {
        const auto i = std::size_t(s);
        shpPlayedCardsBG[i] = AddPlaceholder(Indexed("shpPlayedCardsBG", s), kPlayedCards[i].Left,
                                             kPlayedCards[i].Top, kCardWidth, kCardHeight);
        // AddPlaceholder names its shape without an index, so the seat is set here.
        shpPlayedCardsBG[i]->setProperty("index", s);
        shpLastHandBG[i] = AddPlaceholder(Indexed("shpLastHandBG", s), kLastHand[i].Left, kLastHand[i].Top,
                                          kSmallCardWidth, kSmallCardHeight);
        shpLastHandBG[i]->setProperty("index", s);
    }
    constexpr TwipsRect shouldBG = Place("shpShouldHavePlayedBG");
    shpShouldHavePlayedBG =
        AddPlaceholder("shpShouldHavePlayedBG", shouldBG.Left, shouldBG.Top, shouldBG.Width, shouldBG.Height);

    for (int s = 1; s <= kSeats; ++s) {
        const auto i = std::size_t(s);
        auto* played = Named(new ImageWidget(s, content), Indexed("imgPlayedCards", s), s);
        played->SetPlace(kPlayedCards[i].Left, kPlayedCards[i].Top, kCardWidth, kCardHeight);
        played->SetStretch(true);
        imgPlayedCards[i] = played;
        all.push_back(played);
        auto* last = Named(new ImageWidget(s, content), Indexed("imgLastHand", s), s);
        last->SetPlace(kLastHand[i].Left, kLastHand[i].Top, kSmallCardWidth, kSmallCardHeight);
        last->SetStretch(true);
        imgLastHand[i] = last;
        all.push_back(last);
    }
    imgShouldHavePlayed = Named(new ImageWidget(0, content), "imgShouldHavePlayed");
    imgShouldHavePlayed->SetPlace(Place("imgShouldHavePlayed"));
    imgShouldHavePlayed->SetStretch(true);
    imgShouldHavePlayed->setEnabled(false);
    // The image is in all and so may be enabled along with everything else; this attribute keeps
    // it from taking clicks even then.
    imgShouldHavePlayed->setAttribute(Qt::WA_TransparentForMouseEvents);
    all.push_back(imgShouldHavePlayed);

    // The score card, the log and the two buttons. None of them takes the keyboard: the keys
    // belong to the table (the user's card) and to the menu's shortcuts.
    flexScoreCard = Named(new ScoreGrid(content), "flexScoreCard");
    flexScoreCard->setGeometry(Place("flexScoreCard").ToPixels());
    scaled_.push_back({flexScoreCard, Place("flexScoreCard")});
    flexScoreCard->setFocusPolicy(Qt::NoFocus);
    KeepLookWhenDisabled(flexScoreCard);
    all.push_back(flexScoreCard);
    constexpr TwipsRect scoreLabel = Place("lblScoreCard");
    lblScoreCard =
        AddLabel("lblScoreCard", Words::tr("Current Scores:"), scoreLabel.Left, scoreLabel.Top, false);
    rtfInfo = Named(new InfoLog(content), "rtfInfo");
    rtfInfo->setGeometry(Place("rtfInfo").ToPixels());
    scaled_.push_back({rtfInfo, Place("rtfInfo")});
    rtfInfo->setFocusPolicy(Qt::NoFocus);
    KeepLookWhenDisabled(rtfInfo);
    all.push_back(rtfInfo);

    cmdStartGame = Named(new QPushButton(Words::StartGameCaption(), content), "cmdStartGame");
    cmdStartGame->setGeometry(Place("cmdStartGame").ToPixels());
    cmdViewAI = Named(new QPushButton(Words::tr("View AI"), content), "cmdViewAI");
    cmdViewAI->setGeometry(Place("cmdViewAI").ToPixels());
    scaled_.push_back({cmdStartGame, Place("cmdStartGame")});
    scaled_.push_back({cmdViewAI, Place("cmdViewAI")});
    for (QPushButton* b : {cmdStartGame, cmdViewAI}) {
        b->setStyleSheet(ButtonStyle());
        // In a dialog an auto-default button can answer Enter, so this is switched off as well as
        // the focus.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        all.push_back(b);
    }

    // "Last Hand:" with its legend.
    constexpr TwipsRect lastLabel = Place("lblLastHand");
    lblLastHand = AddLabel("lblLastHand", Words::tr("Last Hand:"), lastLabel.Left, lastLabel.Top, false);
    shpLastHandWonLegend = Named(new ShapeWidget(content), "shpLastHandWonLegend");
    shpLastHandWonLegend->SetPlace(Place("shpLastHandWonLegend"));
    shpLastHandWonLegend->SetBorderColor(kRed);
    shpLastHandWonLegend->SetBorderWidth(2);
    constexpr TwipsRect legend = Place("lblLastHandWonLegend");
    lblLastHandWonLegend =
        AddLabel("lblLastHandWonLegend", Words::tr(" = Who Won"), legend.Left, legend.Top, true);

    constexpr TwipsRect should = Place("lblShouldHavePlayed");
    lblShouldHavePlayed =
        AddLabel("lblShouldHavePlayed", Words::tr("Should Have Played:"), should.Left, should.Top, false);
    // AddLabel sized the label for a single line. With wrapping on and the width fixed, it has to
    // be adjusted again to get the height of the wrapped text.
    lblShouldHavePlayed->setWordWrap(true);
    lblShouldHavePlayed->setFixedWidth(TwipsToPixels(should.Width));
    lblShouldHavePlayed->adjustSize();
    // Replaces the width of 0 that AddLabel recorded. Without it SetScale would keep the old pixel
    // width while the font grew or shrank.
    for (Scaled& place : scaled_)
        if (place.Widget == lblShouldHavePlayed)
            place.Place.Width = should.Width;

    // The flow arrows in the corners between the seats.
    for (int s = 1; s <= kSeats; ++s) {
        const auto i = std::size_t(s);
        auto* arrow = Named(new ImageWidget(s, content), Indexed("imgFlowArrow", s), s);
        arrow->SetPlace(kFlowArrows[i].Left, kFlowArrows[i].Top, kArrowSize, kArrowSize);
        arrow->SetStretch(true);
        arrow->hide();
        imgFlowArrow[i] = arrow;
        all.push_back(arrow);
    }

    for (int s = 1; s <= kSeats; ++s) {
        const auto i = std::size_t(s);
        lblPlayerInfo[i] = AddLabel(Indexed("lblPlayerInfo", s), Words::SeatName(s), kPlayerNames[i].Left,
                                    kPlayerNames[i].Top, true);
        lblPlayerInfo[i]->setProperty("index", s);
        lblSeatFigures[i] = AddLabel(Indexed("lblSeatFigures", s), QString(), kSeatFigures[i].Left,
                                     kSeatFigures[i].Top, true);
        lblSeatFigures[i]->setProperty("index", s);
    }

    // The computer seats' backs, fanned: a later back lies over an earlier one.
    static constexpr const char* kBackNames[] = {"", "", "shpPlayer2", "shpPlayer3", "shpPlayer4"};
    // Seat 1 is left out because its cards are shown by face in imgCard; its row of shpBacks stays
    // null, and code that walks the seats must skip it. Back k lies k - 1 fan steps right of the
    // first, so the third is two steps along.
    for (int s = 2; s <= kSeats; ++s) {
        for (int k = 1; k <= kHandSize; ++k) {
            auto* back = Named(new ShapeWidget(content), Indexed(kBackNames[s], k), k);
            back->SetPlace(kBacks[std::size_t(s)].Left + kFanStep * (k - 1), kBacks[std::size_t(s)].Top,
                           kBackWidth, kBackHeight);
            back->SetKind(ShapeWidget::Kind::RoundedRectangle);
            back->SetBackColor(kBackGrey);
            back->SetFillStyle(ShapeWidget::FillStyle::DiagonalCross);
            back->SetFillColor(kWhite);
            back->hide();
            shpBacks[std::size_t(s)][std::size_t(k)] = back;
        }
    }

    // The human's hand, fanned the same way.
    for (int k = 1; k <= kHandSize; ++k) {
        auto* card = Named(new ImageWidget(k, content), Indexed("imgCard", k), k);
        card->SetPlace(HandCard(k));
        card->SetTag(QString::number(kCardRise));
        // DescribeImage takes any shown and enabled card of the hand as a sign that it is the
        // user's turn, so the cards start both disabled and hidden.
        card->setEnabled(false);
        card->hide();
        imgCard[std::size_t(k)] = card;
        all.push_back(card);
    }
    // Gathers the images that show cards, for UseArt, SetDeckColours and NameControls. The flow
    // arrows are left out, since their pictures do not come from the deck. The list must be
    // complete before NameControls runs, or an image would get no description.
    for (int s = 1; s <= kSeats; ++s) {
        faces_.push_back(imgPlayedCards[std::size_t(s)]);
        faces_.push_back(imgLastHand[std::size_t(s)]);
    }
    faces_.push_back(imgShouldHavePlayed);
    for (int k = 1; k <= kHandSize; ++k)
        faces_.push_back(imgCard[std::size_t(k)]);

    // The trick counters: red for Team One, yellow for Team Two.
    static constexpr const char* kSquareNames[] = {"", "shpPlayer1TricksGot", "shpPlayer2TricksGot",
                                                   "shpPlayer3TricksGot", "shpPlayer4TricksGot"};
    for (int s = 1; s <= kSeats; ++s) {
        for (int k = 1; k <= kHandSize; ++k) {
            auto* square = Named(new ShapeWidget(content), Indexed(kSquareNames[s], k), k);
            square->SetPlace(kTrickSquares[std::size_t(s)].Left + kFanStep * (k - 1),
                             kTrickSquares[std::size_t(s)].Top, kSquareSize, kSquareSize);
            // Partners sit at seats of the same parity: 1 and 3 are red, 2 and 4 yellow.
            square->SetFillColor(s % 2 == 1 ? kRed : kYellow);
            shpTricksGot[std::size_t(s)][std::size_t(k)] = square;
        }
    }

    // The frames and the marker lie over the cards.
    shpLastHandWon = Named(new ShapeWidget(content), "shpLastHandWon");
    shpLastHandWon->SetPlace(Place("shpLastHandWon"));
    shpLastHandWon->SetBorderColor(kRed);
    shpLastHandWon->SetBorderWidth(2);
    shpLastHandWon->hide();
    shpTurnIndicator = Named(new ShapeWidget(content), "shpTurnIndicator");
    shpTurnIndicator->SetPlace(Place("shpTurnIndicator"));
    shpTurnIndicator->SetBorderColor(kYellow);
    shpTurnIndicator->SetBorderStyle(ShapeWidget::BorderStyle::Dotted);
    shpTurnIndicator->hide();
    shpSuggestedCard = Named(new ShapeWidget(content), "shpSuggestedCard");
    shpSuggestedCard->SetPlace(Place("shpSuggestedCard"));
    shpSuggestedCard->SetKind(ShapeWidget::Kind::Square);
    shpSuggestedCard->SetFillStyle(ShapeWidget::FillStyle::Solid);
    shpSuggestedCard->SetFillColor(kMarkerGrey);
    shpSuggestedCard->SetBorderColor(kMarkerGrey);
    shpSuggestedCard->hide();
    RestoreStacking();
    // Comes last because it reads the seat labels' text and walks faces_, both filled above.
    NameControls();
}

// Controls with a fixed meaning get their name once. Card images get a function instead, because
// what they show changes with each play. The trick squares take the name in the seat label at this
// moment, so a later SetHumanName does not change those of seat 1.
void BoardControls::NameControls() {
    content->setAccessibleName(QCoreApplication::translate("BoardControls", "Card table"));
    flexScoreCard->setAccessibleName(QCoreApplication::translate("BoardControls", "Scores"));
    rtfInfo->setAccessibleName(QCoreApplication::translate("BoardControls", "Game log"));
    shpLastHandWonLegend->setAccessibleName(QCoreApplication::translate("BoardControls", "Who won legend"));
    shpLastHandWon->setAccessibleName(
        QCoreApplication::translate("BoardControls", "Last hand's winning card"));
    shpTurnIndicator->setAccessibleName(QCoreApplication::translate("BoardControls", "Turn marker"));
    shpSuggestedCard->setAccessibleName(
        QCoreApplication::translate("BoardControls", "Suggested card marker"));
    shpShouldHavePlayedBG->setAccessibleName(
        QCoreApplication::translate("BoardControls", "Empty card place"));
    for (int s = 1; s <= kSeats; ++s) {
        const auto i = std::size_t(s);
        shpPlayedCardsBG[i]->setAccessibleName(
            QCoreApplication::translate("BoardControls", "Empty card place"));
        shpLastHandBG[i]->setAccessibleName(QCoreApplication::translate("BoardControls", "Empty card place"));
        imgFlowArrow[i]->setAccessibleName(
            QCoreApplication::translate("BoardControls", "Play goes round to the next seat"));
        for (int k = 1; k <= kHandSize; ++k) {
            // The seats' own names, which the table shows for seats 2 to 4 whatever the game.
            shpTricksGot[i][std::size_t(k)]->setAccessibleName(
                QCoreApplication::translate("BoardControls", "%1's trick %2")
                    .arg(lblPlayerInfo[i]->text())
                    .arg(k));
            if (s >= 2)
                shpBacks[i][std::size_t(k)]->setAccessibleName(
                    QCoreApplication::translate("BoardControls", "%1's card, face down")
                        .arg(lblPlayerInfo[i]->text()));
        }
    }
    for (int k = 1; k <= kHandSize; ++k)
        imgCard[std::size_t(k)]->SetPressable(true);
    for (ImageWidget* face : faces_) {
        const ImageWidget* image = face;
        // The function keeps a pointer to this object, so the object must stay at its address for
        // as long as the images can be asked for their description.
        face->SetDescriber([this, image] { return DescribeImage(*image); });
    }
}

// The label of seat 1 may hold a shortened name, so the full one is preferred. Until a name has
// been set, or when it is empty, the label's text serves.
QString BoardControls::SeatName(int seat) const {
    if (seat == 1 && !humanName_.isEmpty())
        return humanName_;
    return lblPlayerInfo[std::size_t(seat)]->text();
}

// Finds the card by looking up the image's picture in the art, then finds the image's role by
// comparing its address with the known slots. With no art, no picture or a picture the art has no
// code for, the card is blank; the table slots still get a description then, while an empty place
// in the hand gets an empty text.
QString BoardControls::DescribeImage(const ImageWidget& image) const {
    const std::string_view code =
        art_ && image.HasPicture() ? art_->CodeOf(image.Picture()) : std::string_view();
    const Card card = code.empty() ? Card() : CardOfCode(code);
    for (int s = 1; s <= kSeats; ++s) {
        const auto i = std::size_t(s);
        if (&image == imgPlayedCards[i])
            return DescribePlayedCard(SeatName(s), card);
        if (&image == imgLastHand[i]) {
            // The winner is not stored: it is the card whose centre lies inside the red frame.
            // isHidden tells whether the frame itself was hidden, so the answer also holds while
            // the window is not on the screen.
            const bool won =
                !shpLastHandWon->isHidden() && shpLastHandWon->geometry().contains(image.geometry().center());
            return DescribeLastTrickCard(SeatName(s), card, won);
        }
    }
    if (&image == imgShouldHavePlayed)
        return DescribeShouldHavePlayed(card);
    if (card.IsBlank())
        return QString();
    // A card of the hand: at the user's turn the cards that answer are enabled, the rest not.
    bool turn = false;
    // One shown and enabled card is enough to make it the user's turn. If card 3 is enabled and
    // card 5 is not, card 5 is NotPlayable; if none is enabled, both are merely Held.
    for (int k = 1; k <= kHandSize; ++k)
        turn = turn || (!imgCard[std::size_t(k)]->isHidden() && imgCard[std::size_t(k)]->isEnabled());
    const HandCardState state = !turn               ? HandCardState::Held
                                : image.isEnabled() ? HandCardState::Playable
                                                    : HandCardState::NotPlayable;
    // Vertical places grow downwards, so a raised card has a smaller Top than the row of the hand.
    const bool raised = image.Place().Top < kHand.Top;
    return DescribeHandCard(card, state, raised);
}

// Arrows that already have a picture are skipped, so calling this again costs little. The picture
// is made for the screen's pixels: a ratio of 2 at scale 1.5 asks for 3. A scale set before the
// first call is thus already taken into account.
void BoardControls::PaintFlowArrows() {
    for (int s = 1; s <= kSeats; ++s)
        if (!imgFlowArrow[std::size_t(s)]->HasPicture())
            imgFlowArrow[std::size_t(s)]->SetPicture(CardArt::PaintFlowArrow(s, ScreenRatio() * scale_));
}

// Only a pointer and references to the art are kept, here and in each image's refiner, so the art
// must outlive their use.
void BoardControls::UseArt(CardArt& art) {
    art_ = &art;
    for (ImageWidget* face : faces_)
        face->SetRefiner(
            [&art](const QPixmap& picture, QSize pixels) { return art.Refined(picture, pixels); });
}

void BoardControls::SetDeckColours(DeckColours deck) {
    if (!art_ || art_->Deck() == deck)
        return;
    // The images keep the pictures they hold and are only asked to repaint; the new colours reach
    // them through the refiner set in UseArt.
    art_->SetDeckColours(deck);
    for (ImageWidget* face : faces_)
        face->update();
}

int BoardControls::ScaledPixels(int twips) const {
    return ScaledTwipsToPixels(twips, scale_);
}

// Works everything out from the places in twips and the fonts at scale 1, never from the current
// pixels, so repeated changes do not add up rounding errors. A scale of zero or less, or the one
// in use, is ignored.
void BoardControls::SetScale(qreal scale) {
    if (scale <= 0 || scale == scale_)
        return;
    // The fonts are taken only when leaving scale 1, while they still have their own size. Going
    // from 1 to 1.5 and then to 2, a 10 point font becomes 15 and then 20, not 30.
    if (scale_ == 1.0) {
        naturalFont_ = content->font();
        buttonFont_ = cmdStartGame->font();
    }
    // Must be set before the steps below, since ScaledPixels and SetHumanName read it.
    scale_ = scale;
    // Back at scale 1 the table takes the window's font again, as it was built.
    QFont font;
    if (scale != 1.0) {
        font = naturalFont_;
        font.setPointSizeF(naturalFont_.pointSizeF() * scale);
    }
    // Comes before the labels are placed: they inherit this font, and adjustSize below has to
    // measure their text with it.
    content->setFont(font);
    // A button under a style sheet keeps the font it was polished with unless told.
    QFont buttonFont = buttonFont_;
    if (scale != 1.0)
        buttonFont.setPointSizeF(buttonFont_.pointSizeF() * scale);
    for (QPushButton* b : {cmdStartGame, cmdViewAI})
        b->setFont(buttonFont);
    flexScoreCard->SetScale(scale);
    // Finds the placed widgets by type, so a new one made directly on content needs no entry in
    // scaled_.
    for (PlacedWidget* placed : content->findChildren<PlacedWidget*>(Qt::FindDirectChildrenOnly))
        placed->SetScale(scale);
    for (const Scaled& place : scaled_) {
        if (auto* label = qobject_cast<QLabel*>(place.Widget)) {
            label->move(QPoint(ScaledPixels(place.Place.Left), ScaledPixels(place.Place.Top)));
            // The width is fixed before adjustSize, so that the height fits the text as it wraps
            // at the new width.
            if (place.Place.Width)
                label->setFixedWidth(ScaledPixels(place.Place.Width));
            // An empty label shows nothing at any size; it is sized when it gets its text.
            if (!label->text().isEmpty())
                label->adjustSize();
        } else {
            place.Widget->setGeometry(place.Place.ToPixels(scale));
        }
    }
    // The shortened name was cut for the old font and width, so it is cut again from the full
    // name. The name is null until one has been given, and the label then keeps its default text.
    if (!humanName_.isNull())
        SetHumanName(humanName_);
    // An arrow's picture is made for one resolution and is painted anew for the new scale. Arrows
    // not yet painted are left to PaintFlowArrows.
    for (int s = 1; s <= kSeats; ++s)
        if (imgFlowArrow[std::size_t(s)]->HasPicture())
            imgFlowArrow[std::size_t(s)]->SetPicture(CardArt::PaintFlowArrow(s, ScreenRatio() * scale_));
}

// Each raise puts its widget on top of all its siblings, so the order counts: the suggested card
// marker ends topmost, above the turn frame, which lies above the winner's frame.
void BoardControls::RestoreStacking() {
    shpLastHandWon->raise();
    shpTurnIndicator->raise();
    shpSuggestedCard->raise();
}

// Keeps the full name for SeatName and for the next change of scale, and shows as much of it as
// fits in kHumanNameWidth at the present scale, with an ellipsis at the end when it is cut. The
// tooltip is set only for a cut name, and an old one is removed when the new name fits.
void BoardControls::SetHumanName(const QString& name) {
    humanName_ = name;
    QLabel* label = lblPlayerInfo[1];
    const QString shown =
        QFontMetrics(label->font()).elidedText(name, Qt::ElideRight, ScaledPixels(kHumanNameWidth));
    label->setText(shown);
    label->setToolTip(shown == name ? QString() : name);
    label->adjustSize();
}

// Also empties the figures beside the names. The user's hand, the computer seats' backs and the
// trick squares are not touched here; a caller that wants them reset does so itself.
void BoardControls::ClearTable() {
    for (int s = 1; s <= kSeats; ++s) {
        imgPlayedCards[std::size_t(s)]->ClearPicture();
        imgLastHand[std::size_t(s)]->ClearPicture();
        imgFlowArrow[std::size_t(s)]->hide();
        lblSeatFigures[std::size_t(s)]->clear();
    }
    imgShouldHavePlayed->ClearPicture();
    shpLastHandWon->hide();
    shpTurnIndicator->hide();
    shpSuggestedCard->hide();
}

}  // namespace trickmere
