// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/dialogs/bid_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "board/widgets/twips.h"
#include "board/widgets/ui_font.h"

namespace trickmere {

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

void HumanBidDialog::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        cmdBidAmount_[std::size_t(key - Qt::Key_0)]->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace trickmere
