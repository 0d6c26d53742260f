// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/human_turn.h"

#include <QEvent>
#include <QShortcut>
#include <algorithm>

#include "board/table/board_controls.h"
#include "board/widgets/image_widget.h"
#include "board/widgets/shape_widget.h"
#include "core/game.h"

namespace trickmere {

// Runs the user's turn: Begin opens it with the legal cards, clicks and shortcuts raise one card
// and then play it, and End closes it. Begin sets game_ and End clears it, so a null game_ means
// no turn is on, and the input handlers then do nothing. legal_ and raised_ count hand positions
// from 1 to kHandSize, as imgCard does, with raised_ at 0 when no card is up. Mouse and keyboard
// meet in Raise and Play, and Play ends the turn before it emits Played.
HumanTurn::HumanTurn(BoardControls& controls, QWidget& window) : QObject(&window), c_(controls) {
    auto key = [&](Qt::Key k, auto move) {
        auto* shortcut = new QShortcut(QKeySequence(k), &window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, move);
        keys_.push_back(shortcut);
    };
    key(Qt::Key_Left, [this] { Step(-1); });
    key(Qt::Key_Right, [this] { Step(+1); });
    key(Qt::Key_Home, [this] { RaiseFirst(); });
    key(Qt::Key_End, [this] { RaiseLast(); });
    for (Qt::Key play : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        key(play, [this] { PlayRaised(); });
    // Disabled shortcuts leave their keys to other widgets, so Space and the arrows are claimed
    // only between Begin and End.
    SetKeysEnabled(false);

    for (int k = 1; k <= kHandSize; ++k) {
        connect(c_.imgCard[std::size_t(k)], &ImageWidget::Clicked, this, &HumanTurn::Click);
        // A quick second click that arrives as a double click takes the same path, so it can play
        // the card the first one raised.
        connect(c_.imgCard[std::size_t(k)], &ImageWidget::DoubleClicked, this, &HumanTurn::Click);
        c_.imgCard[std::size_t(k)]->installEventFilter(this);
    }
}

bool HumanTurn::eventFilter(QObject* watched, QEvent* event) {
    if (game_ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        auto* card = qobject_cast<ImageWidget*>(watched);
        const int index = card ? card->Index() : 0;
        // Qt runs event filters even for a disabled widget, which drops mouse presses itself; this
        // is how a press on a card that may not be played gets an answer.
        if (index >= 1 && index <= kHandSize && card->isVisible() && !card->isEnabled() &&
            !legal_.test(std::size_t(index)))
            emit Refused(index);
    }
    return false;
}

void HumanTurn::SetKeysEnabled(bool enabled) {
    for (QShortcut* shortcut : keys_)
        shortcut->setEnabled(enabled);
}

void HumanTurn::Begin(const Game& game, CardSet legal, const Choice& suggestion) {
    const TableState& state = game.State;
    legal_.reset();
    for (int k = 1; k <= kHandSize; ++k) {
        const Card card = CardAt(state.Players[1], k);
        legal_.set(std::size_t(k), !card.IsBlank() && Contains(legal, card));
    }
    for (int k = 1; k <= kHandSize; ++k) {
        ImageWidget* card = c_.imgCard[std::size_t(k)];
        card->setEnabled(legal_.test(std::size_t(k)));
        // The hand shows which cards answer before the user tries one.
        if (card->isEnabled())
            card->setCursor(Qt::PointingHandCursor);
        else
            card->unsetCursor();
    }

    ShapeWidget* marker = c_.shpSuggestedCard;
    marker->setVisible(state.Options.SuggestMove);
    if (state.Options.SuggestMove) {
        // The suggested card has to be in the user's hand, since its position there picks the
        // image whose left edge the marker takes.
        const int at = HandPos(state.Players[1], suggestion.Card);
        marker->MoveTo(c_.imgCard[std::size_t(at)]->Place().Left, marker->Place().Top);
    }
    // Set before ShowVeils, which draws no veil while game_ is null. The pointer is kept, so game
    // must outlive the turn.
    game_ = &game;
    ShowVeils();
    SetKeysEnabled(true);
}

void HumanTurn::End() {
    if (!game_)
        return;
    // The suggestion marks a card of the turn; after it, it would mark an empty place.
    c_.shpSuggestedCard->hide();
    SetKeysEnabled(false);
    // Cleared before ShowVeils, so that call lifts every veil.
    game_ = nullptr;
    legal_.reset();
    for (int k = 1; k <= kHandSize; ++k) {
        c_.imgCard[std::size_t(k)]->setEnabled(false);
        c_.imgCard[std::size_t(k)]->unsetCursor();
    }
    ShowVeils();
    LowerRaised();
}

void HumanTurn::SetShowLegalCards(bool show) {
    showLegal_ = show;
    ShowVeils();
}

// Only at the user's turn, and only over the cards in the hand: between turns every card is
// still, and a veil would say nothing.
void HumanTurn::ShowVeils() {
    for (int k = 1; k <= kHandSize; ++k) {
        ImageWidget* card = c_.imgCard[std::size_t(k)];
        card->SetVeiled(showLegal_ && game_ && card->isVisible() && !legal_.test(std::size_t(k)));
    }
}

std::vector<int> HumanTurn::Answering() const {
    std::vector<int> answering;
    if (!game_)
        return answering;
    for (int k = 1; k <= kHandSize; ++k) {
        const ImageWidget* card = c_.imgCard[std::size_t(k)];
        // Visibility is asked relative to content, so a hidden window does not empty the list.
        if (legal_.test(std::size_t(k)) && card->isVisibleTo(c_.content) && card->isEnabled())
            answering.push_back(k);
    }
    return answering;
}

void HumanTurn::LowerRaised() {
    if (raised_ == 0)
        return;
    ImageWidget* card = c_.imgCard[std::size_t(raised_)];
    // Tag holds the lift that Raise subtracted, so it must not change while the card is up: with
    // 200, a top of 3000 goes to 2800 and back.
    card->MoveTo(card->Place().Left, card->Place().Top + card->Tag().toInt());
    raised_ = 0;
}

void HumanTurn::Raise(int index) {
    LowerRaised();
    ImageWidget* card = c_.imgCard[std::size_t(index)];
    card->MoveTo(card->Place().Left, card->Place().Top - card->Tag().toInt());
    raised_ = index;
}

bool HumanTurn::RaiseCard(Card card) {
    if (!game_ || card.IsBlank())
        return false;
    for (const int index : Answering())
        if (CardAt(game_->State.Players[1], index) == card) {
            if (raised_ != index)
                Raise(index);
            return true;
        }
    return false;
}

void HumanTurn::Play(int index) {
    LowerRaised();
    ImageWidget* card = c_.imgCard[std::size_t(index)];
    // Read before End, which clears game_.
    card_ = CardAt(game_->State.Players[1], index);
    c_.imgPlayedCards[1]->SetPicture(card->Picture());
    card->hide();
    End();
    // Emitted last, with the turn already closed, so a slot may begin the next one.
    emit Played(card_);
}

void HumanTurn::Click(int index) {
    // Only a card of the turn in progress answers; a click left over from before is dropped.
    if (!game_ || index < 1 || index > kHandSize)
        return;
    const ImageWidget* card = c_.imgCard[std::size_t(index)];
    if (!card->isEnabled() || !card->isVisible())
        return;
    // The first click raises a card and a second on the same card plays it; clicking another moves
    // the choice.
    if (index == raised_)
        Play(index);
    else
        Raise(index);
}

void HumanTurn::Step(int direction) {
    const std::vector<int> answering = Answering();
    if (answering.empty())
        return;
    const auto at = std::find(answering.begin(), answering.end(), raised_);
    if (at == answering.end()) {
        Raise(direction > 0 ? answering.front() : answering.back());
        return;
    }
    // The ends stay put: a step past the last card is no step.
    const auto next = at - answering.begin() + direction;
    // With positions 2, 5 and 9 answering and 5 raised, a step right gives index 2 and raises 9;
    // one more gives 3 and is ignored.
    if (next >= 0 && next < std::ssize(answering))
        Raise(answering[std::size_t(next)]);
}

void HumanTurn::RaiseFirst() {
    if (const std::vector<int> answering = Answering(); !answering.empty())
        Raise(answering.front());
}

void HumanTurn::RaiseLast() {
    if (const std::vector<int> answering = Answering(); !answering.empty())
        Raise(answering.back());
}

void HumanTurn::PlayRaised() {
    // Does nothing until a card is raised, so a key press alone never picks one.
    if (game_ && raised_ != 0)
        Play(raised_);
}

}  // namespace trickmere
