// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/dialogs/bid_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "board/table/announcer.h"
#include "board/widgets/twips.h"
#include "board/widgets/ui_font.h"

namespace trickmere {

// Builds the bid box at a fixed size, measured in twips, and lets the user end it with one of
// fourteen buttons. Button n starts at 120 + 480 * n, so the last starts at 6360 and ends at 6735,
// leaving 120 of the 6855 width. A click stores the bid before closing, so Bid() is filled once
// the dialog has ended. ShowHint and the digit keys only move the focus.
HumanBidDialog::HumanBidDialog(int suggestedBid, bool suggest, QWidget* parent, bool nil, const QString& bidsBefore)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frmHumanBid");
    setWindowTitle(tr("Bid Your Hand"));
    setFont(UiFont());
    setFixedSize(TwipsSize(6855, 615));
    if (!bidsBefore.isEmpty()) {
        // Under the buttons, as wide as their row; a long line (three bids, in German) wraps.
        const QRect row = TwipsRect{120, 555, 6615, 255}.ToPixels();
        lblBidsBefore_ = new QLabel(bidsBefore, this);
        lblBidsBefore_->setObjectName("lblBidsBefore");
        lblBidsBefore_->setTextFormat(Qt::PlainText);
        lblBidsBefore_->setWordWrap(true);
        // Wrapped text may need more than one row, so the measured height wins over the row's and
        // the box is then sized from it.
        const int height = std::max(row.height(), lblBidsBefore_->heightForWidth(row.width()));
        lblBidsBefore_->setGeometry(row.x(), row.y(), row.width(), height);
        setFixedSize(width(), row.y() + height + TwipsSize(0, 120).height());
    }
    for (int n = 0; n <= 13; ++n) {
        auto* button = new QPushButton(n == 0 && nil ? tr("Nil") : QString::number(n), this);
        button->setObjectName(QStringLiteral("cmdBidAmount_%1").arg(n));
        button->setProperty("index", n);
        button->setGeometry(TwipsRect{120 + 480 * n, 120, 375, 375}.ToPixels());
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, [this, n] {
            bid_ = n;
            done(QDialog::Accepted);
        });
        cmdBidAmount_[std::size_t(n)] = button;
    }
    if (suggest && suggestedBid >= 0 && suggestedBid <= 13) {
        QPushButton* button = cmdBidAmount_[std::size_t(suggestedBid)];
        button->setFont(UiFont(12, true));
        button->setDefault(true);
        button->setFocus();
    }
}

void HumanBidDialog::ShowHint(int bid, const QString& note) {
    if (bid < 0 || bid > 13)
        return;
    // Below everything else, so that the box only grows: nothing the user looked at moves.
    if (!lblHint_) {
        // Taken once, when the label is made: the box grows with each hint, so taking it again
        // would push the line down.
        const int top = height() - TwipsSize(0, 60).height();
        lblHint_ = new QLabel(this);
        lblHint_->setObjectName("lblHint");
        lblHint_->setTextFormat(Qt::PlainText);
        lblHint_->setWordWrap(true);
        lblHint_->move(TwipsRect{120, 0, 0, 0}.ToPixels().x(), top);
    }
    const int width = TwipsRect{120, 0, 6615, 255}.ToPixels().width();
    lblHint_->setText(note);
    const int lineHeight = std::max(TwipsRect{0, 0, 0, 255}.ToPixels().height(), lblHint_->heightForWidth(width));
    lblHint_->resize(width, lineHeight);
    lblHint_->show();
    // Measured from the label's top, not from the current height, so repeated hints do not add up.
    setFixedSize(this->width(), lblHint_->y() + lineHeight + TwipsSize(0, 120).height());
    cmdBidAmount_[std::size_t(bid)]->setFocus(Qt::OtherFocusReason);
    Announce(this, note);
}

void HumanBidDialog::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Ten to thirteen have no digit of their own; the arrows and Tab reach them.
        cmdBidAmount_[std::size_t(key - Qt::Key_0)]->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace trickmere
