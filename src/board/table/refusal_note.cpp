// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/refusal_note.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <algorithm>

#include "board/table/announcer.h"
#include "board/table/board_layout.h"
#include "board/widgets/rounded_panel.h"

namespace trickmere {

namespace {

// A card-white slip, so that every suit's ink reads on it in either deck.
const QColor kPaper(255, 253, 240);
const QColor kEdge(0, 90, 0);
const QColor kInk(0, 0, 0);

// Right of the hand's last card, clear of the score card.
constexpr int kLeft = layout::kHand.Left + 12 * layout::kHandStep + layout::kCardWidth + 75;
constexpr TwipsRect kPlace{kLeft, layout::kHand.Top, 7740 - kLeft, 1080};

char SuitLetter(Suit suit) {
    switch (suit) {
        case Suit::Spades:
            return 'S';
        case Suit::Hearts:
            return 'H';
        case Suit::Diamonds:
            return 'D';
        case Suit::Clubs:
            return 'C';
    }
    return 'S';
}

QString SuitSymbol(Suit suit) {
    switch (suit) {
        case Suit::Spades:
            return QStringLiteral("\u2660");
        case Suit::Hearts:
            return QStringLiteral("\u2665");
        case Suit::Diamonds:
            return QStringLiteral("\u2666");
        case Suit::Clubs:
            return QStringLiteral("\u2663");
    }
    return {};
}

void Ink(QLabel* label, const QColor& ink) {
    QPalette pal = label->palette();
    // The table is disabled under a dialog; the note keeps its look.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::WindowText, ink);
    label->setPalette(pal);
}

}  // namespace

RefusalNote::RefusalNote(QWidget* table) : PlacedWidget(table) {
    setObjectName("pnlRefusal");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    suit_ = new QLabel(this);
    suit_->setObjectName("lblRefusalSuit");
    suit_->setTextFormat(Qt::PlainText);
    suit_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    text_ = new QLabel(this);
    text_->setObjectName("lblRefusal");
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Ink(text_, kInk);
    layout->addWidget(suit_);
    layout->addWidget(text_, 1);
    hold_.setSingleShot(true);
    connect(&hold_, &QTimer::timeout, this, &RefusalNote::Dismiss);
    SetPlace(kPlace);
    Fit();
    hide();
}

QString RefusalNote::Text(const Refusal& refusal) {
    switch (refusal.Why) {
        case CardRefusal::None:
            return {};
        case CardRefusal::FollowSuit:
            // A sentence a suit: languages word "follow" with the suit each in their own way.
            switch (refusal.Led) {
                case Suit::Spades:
                    return tr("You must follow spades");
                case Suit::Hearts:
                    return tr("You must follow hearts");
                case Suit::Diamonds:
                    return tr("You must follow diamonds");
                case Suit::Clubs:
                    return tr("You must follow clubs");
            }
            return {};
        case CardRefusal::SpadesNotBroken:
            return tr("Spades are not broken yet: lead another suit");
        case CardRefusal::LowestClubFirst:
            return tr("The first trick takes your lowest club");
    }
    return {};
}

void RefusalNote::Show(const Refusal& refusal, DeckColours deck) {
    const QString text = Text(refusal);
    if (text.isEmpty())
        return;
    // The suit the reason is about beside it: the one to follow, the club to play, the spade
    // held back.
    const Suit suit = refusal.Why == CardRefusal::FollowSuit        ? refusal.Led
                      : refusal.Why == CardRefusal::LowestClubFirst ? Suit::Clubs
                                                                    : Suit::Spades;
    ShowNote(suit, text, deck);
}

void RefusalNote::ShowNote(Suit suit, const QString& text, DeckColours deck) {
    if (text.isEmpty())
        return;
    suit_->setText(SuitSymbol(suit));
    Ink(suit_, SuitInk(SuitLetter(suit), deck));
    text_->setText(text);
    setAccessibleName(text);
    show();
    raise();
    layout()->activate();
    Announce(this, text);
    hold_.start(holdMs_);
}

void RefusalNote::Dismiss() {
    hold_.stop();
    hide();
}

QString RefusalNote::Shown() const {
    return isVisible() ? text_->text() : QString();
}

void RefusalNote::paintEvent(QPaintEvent*) {
    PaintRoundedPanel(*this, kEdge, kPaper, 45.0, 8.0);
}

void RefusalNote::resizeEvent(QResizeEvent* event) {
    PlacedWidget::resizeEvent(event);
    Fit();
}

// Room and gaps grow with the table, as its fonts do.
void RefusalNote::Fit() {
    const int margin = std::max(2, height() / 12);
    layout()->setContentsMargins(margin, margin, margin, margin);
    layout()->setSpacing(std::max(1, margin / 2));
}

}  // namespace trickmere
