// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/dialogs/hand_review.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <optional>

#include "board/table/card_art.h"
#include "board/widgets/image_widget.h"
#include "board/words/hand_summary_words.h"
#include "board/words/words.h"

namespace trickmere {

namespace {

// The frame around the winning card: as wide as the board's own trick frame.
constexpr int kFrame = 3;
constexpr char kWinnerStyle[] = "background-color: rgb(255, 215, 0);";

// A seat's nil ends when it takes a trick, or unbroken with the hand's last trick; a hand not
// played out leaves an untaken nil open.
std::optional<bool> NilMade(const HandRecord& record, int seat) {
    if (TricksAfter(record, seat, record.TricksPlayed) > 0)
        return false;
    if (record.TricksPlayed == kHandSize)
        return true;
    return std::nullopt;
}

}  // namespace

// The bid column: a nil reads as what it is, with the hand's verdict on it.
QString HandReviewWindow::BidText(int seat) const {
    if (!record_.Bid)
        return QStringLiteral("-");
    const NilBid nil = record_.Nils[seat];
    if (nil == NilBid::None)
        return QString::number(record_.Bids[seat]);
    const QString bid = nil == NilBid::Blind ? tr("Blind Nil") : tr("Nil");
    const std::optional<bool> made = NilMade(record_, seat);
    if (!made)
        return bid;
    //: The review's bid column: the seat's Nil or Blind Nil (%1), which it made by taking no trick.
    return *made ? tr("%1, made").arg(bid)
                 //: The review's bid column: the seat's Nil or Blind Nil (%1), which a trick it took broke.
                 : tr("%1, broken").arg(bid);
}

// A hand with a nil gives the bid column the room its words need; one without keeps the
// column as it always was.
void HandReviewWindow::FitNilBids() {
    for (int seat = 1; seat <= kSeats; ++seat)
        if (record_.Bid && record_.Nils[seat] != NilBid::None) {
            scores_->resizeColumnToContents(1);
            return;
        }
}

HandReviewWindow::HandReviewWindow(CardArt& art, QWidget* parent) : QWidget(parent, Qt::Window), art_(art) {
    setObjectName("frmReviewHand");
    setWindowTitle(tr("Review Last Hand"));
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName("lblTrick");
    layout->addWidget(heading_);

    auto* table = new QGridLayout;
    for (int seat = 1; seat <= kSeats; ++seat) {
        seatNames_[std::size_t(seat)] = new QLabel(this);
        seatNames_[std::size_t(seat)]->setAlignment(Qt::AlignCenter);
        table->addWidget(seatNames_[std::size_t(seat)], 0, seat - 1);
        auto* frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("shpCard_%1").arg(seat));
        frame->setFixedSize(CardArt::kCardSize + QSize(2 * kFrame, 2 * kFrame));
        frame->setAutoFillBackground(true);
        auto* card = new ImageWidget(seat, frame);
        card->setObjectName(QStringLiteral("imgCard_%1").arg(seat));
        card->setGeometry(kFrame, kFrame, CardArt::kCardSize.width(), CardArt::kCardSize.height());
        // In the deck's colours, as on the table.
        card->SetRefiner(
            [&art](const QPixmap& picture, QSize pixels) { return art.Refined(picture, pixels); });
        frames_[std::size_t(seat)] = frame;
        cards_[std::size_t(seat)] = card;
        table->addWidget(frame, 1, seat - 1, Qt::AlignCenter);
    }
    layout->addLayout(table);
    AddCostLabels(layout);

    scores_ = new QTableWidget(kSeats, 3, this);
    scores_->setObjectName("tblBidsAndTricks");
    scores_->setHorizontalHeaderLabels({tr("Seat"), tr("Bid"), tr("Tricks")});
    scores_->verticalHeader()->hide();
    scores_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    scores_->setSelectionMode(QAbstractItemView::NoSelection);
    scores_->setFocusPolicy(Qt::NoFocus);
    scores_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(scores_);
    layout->addWidget(MakeHandScore());

    auto* buttons = new QHBoxLayout;
    previous_ = new QPushButton(tr("< Previous"), this);
    next_ = new QPushButton(tr("Next >"), this);
    previous_->setObjectName("cmdPrevious");
    next_->setObjectName("cmdNext");
    // The arrow keys belong to the window, never to a focused button.
    previous_->setFocusPolicy(Qt::NoFocus);
    next_->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(previous_);
    buttons->addStretch();
    buttons->addWidget(next_);
    layout->addLayout(buttons);
    connect(previous_, &QPushButton::clicked, this, [this] { ShowTrick(trick_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { ShowTrick(trick_ + 1); });
    setFocusPolicy(Qt::StrongFocus);
}

void HandReviewWindow::SetHand(const HandRecord& record, const SeatArray<QString>& names) {
    record_ = record;
    names_ = names;
    for (int seat = 1; seat <= kSeats; ++seat)
        seatNames_[std::size_t(seat)]->setText(names[seat]);
    WeighHand();
    ShowTrick(1);
}

void HandReviewWindow::ShowTrick(int trick) {
    const int last = std::max(record_.TricksPlayed, 1);
    trick_ = std::clamp(trick, 1, last);
    const bool any = record_.TricksPlayed > 0;
    const TrickRecord& t = record_.Tricks[trick_];
    //: The review window's heading: trick %1 of the %2 played, and the seat that led it.
    heading_->setText(
        any ? tr("Trick %1 of %2, led by %3").arg(trick_).arg(record_.TricksPlayed).arg(names_[t.Leader])
            : tr("No trick was played."));
    for (int seat = 1; seat <= kSeats; ++seat) {
        const Card card = any ? t.Cards[seat] : Card();
        cards_[std::size_t(seat)]->SetPicture(card.IsBlank() ? QPixmap() : art_.Face(card.Code().View()));
        frames_[std::size_t(seat)]->setStyleSheet(any && seat == t.Winner ? kWinnerStyle : "");
        frames_[std::size_t(seat)]->setToolTip(any && seat == t.Winner ? tr("Won the trick") : QString());
        const QString cells[] = {names_[seat] + (any && seat == t.Winner ? tr(" (won)") : QString()),
                                 BidText(seat),
                                 QString::number(TricksAfter(record_, seat, any ? trick_ : 0))};
        for (int col = 0; col < 3; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            if (col > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            scores_->setItem(seat - 1, col, item);
        }
    }
    FitNilBids();
    ShowHandScore();
    previous_->setEnabled(trick_ > 1);
    next_->setEnabled(trick_ < last);
    ShowCosts();
}

void HandReviewWindow::AddCostLabels(QLayout* layout) {
    cost_ = new QLabel(this);
    cost_->setObjectName("lblCostlyCard");
    cost_->setWordWrap(true);
    layout->addWidget(cost_);
    par_ = new QLabel(this);
    par_->setObjectName("lblPar");
    par_->setWordWrap(true);
    layout->addWidget(par_);
    connect(&weighing_, &QFutureWatcher<HandReviewCosts>::finished, this, [this] {
        if (weighing_.future().resultCount() == 0)
            return;
        costs_ = weighing_.result();
        ShowCosts();
    });
}

void HandReviewWindow::WeighHand() {
    costs_.reset();
    if (record_.TricksPlayed == 0) {
        weighing_.setFuture(QFuture<HandReviewCosts>());
        return;
    }
    // A copy of the record goes with the work, so that the window may close before it ends.
    weighing_.setFuture(QtConcurrent::run([record = record_] { return ReviewCostsOf(record, 1); }));
}

void HandReviewWindow::ShowCosts() {
    if (!costs_) {
        cost_->clear();
        par_->clear();
        return;
    }
    QString text;
    for (const ReviewedCard& card : costs_->Cards) {
        if (card.Trick != trick_)
            continue;
        const QString played = Words::CardName(card.Played), taker = Words::CardName(card.TakenBy);
        //: The review of the last hand: the user's card (%1) that, with every card known, lost the
        //: team a trick, and the card (%2) that then takes that trick.
        text = card.Cost == 1 ? tr("The %1 cost a trick: the %2 takes it.").arg(played, taker)
                              //: As above, for a card that lost %2 tricks; %3 takes the first.
                              : tr("The %1 cost %2 tricks: the %3 takes the first.")
                                    .arg(played)
                                    .arg(card.Cost)
                                    .arg(taker);
    }
    cost_->setText(text);
    //: The review of the last hand: the user's team's tricks (%1) and its par (%2), the tricks
    //: it takes with every card known and every seat playing its best.
    par_->setText(tr("Tricks your team took: %1; par with every card known: %2.").arg(costs_->Took).arg(costs_->Par));
}

QString HandReviewWindow::CostText() const {
    return cost_->text();
}

QString HandReviewWindow::ParText() const {
    return par_->text();
}

// --- The hand's score, on the first page -----------------------------------------------------

QTableWidget* HandReviewWindow::MakeHandScore() {
    handScore_ = new QTableWidget(2, 0, this);
    handScore_->setObjectName("tblHandScore");
    handScore_->setAccessibleName(SummaryWords::Title());
    handScore_->verticalHeader()->hide();
    handScore_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    handScore_->setSelectionMode(QAbstractItemView::NoSelection);
    handScore_->setFocusPolicy(Qt::NoFocus);
    handScore_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    handScore_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    handScore_->hide();
    return handScore_;
}

void HandReviewWindow::SetSummary(std::optional<HandSummary> summary) {
    summary_ = std::move(summary);
}

// The same columns as the panel over the table at the hand's end.
void HandReviewWindow::ShowHandScore() {
    const bool shown = summary_ && trick_ == 1;
    handScore_->setVisible(shown);
    if (!shown)
        return;
    const std::vector<SummaryWords::Column> columns = SummaryWords::Columns(*summary_);
    handScore_->setColumnCount(int(columns.size()));
    QStringList headings;
    for (const SummaryWords::Column& column : columns)
        headings << column.Heading;
    handScore_->setHorizontalHeaderLabels(headings);
    for (int col = 0; col < int(columns.size()); ++col)
        for (int t = 1; t <= 2; ++t) {
            auto* item = new QTableWidgetItem(columns[std::size_t(col)].Cells[t]);
            if (col > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            handScore_->setItem(t - 1, col, item);
        }
    handScore_->setAccessibleDescription(SummaryWords::Description(*summary_));
    handScore_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    handScore_->resizeColumnsToContents();
    // Every column in sight: the window grows to the table rather than hide the totals.
    handScore_->setMinimumWidth(handScore_->horizontalHeader()->length() + 2 * handScore_->frameWidth());
    handScore_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Both rows in sight, no scrolling.
    const int height = handScore_->horizontalHeader()->height() + handScore_->rowHeight(0) +
                       handScore_->rowHeight(1) + 2 * handScore_->frameWidth();
    handScore_->setFixedHeight(height);
}

QString HandReviewWindow::Heading() const {
    return heading_->text();
}

bool HandReviewWindow::IsMarkedWinner(int seat) const {
    return !frames_[std::size_t(seat)]->styleSheet().isEmpty();
}

void HandReviewWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            ShowTrick(trick_ - 1);
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            ShowTrick(trick_ + 1);
            return;
        case Qt::Key_Home:
            ShowTrick(1);
            return;
        case Qt::Key_End:
            ShowTrick(kHandSize);
            return;
        case Qt::Key_Escape:
            close();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace trickmere
