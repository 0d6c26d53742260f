// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/dialogs/bid_dialog.h"

#include <QKeyEvent>
#include <QPushButton>

#include "board/widgets/twips.h"
#include "board/widgets/ui_font.h"

namespace trickmere {

HumanBidDialog::HumanBidDialog(int suggestedBid, bool suggest, QWidget* parent, bool nil)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frmHumanBid");
    setWindowTitle(tr("Bid Your Hand"));
    setFont(UiFont());
    setFixedSize(TwipsSize(6855, 615));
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
