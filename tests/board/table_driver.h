// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the real board as a user would: a timer looks at what the table is waiting for (the
// options dialog, the bid dialog, a message box, the user's card) and answers it with clicks.
// Tests replace any answer to steer a game or to look at the board at a chosen moment.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "board/dialogs/bid_dialog.h"
#include "board/table/board_window.h"
#include "board/widgets/image_widget.h"
#include "board/dialogs/options_dialog.h"
#include "learning/win_rate_table.h"

namespace trickmere::tests {

inline ImageWidget* HandImage(GameBoard& board, int k) {
    return board.findChild<ImageWidget*>(QStringLiteral("imgCard_%1").arg(k));
}

// The hand positions whose images take clicks now.
inline std::vector<int> EnabledCards(GameBoard& board) {
    std::vector<int> enabled;
    for (int k = 1; k <= 13; ++k) {
        ImageWidget* card = HandImage(board, k);
        if (card->isEnabled() && card->isVisible())
            enabled.push_back(k);
    }
    return enabled;
}

// The hand positions whose cards are veiled now.
inline std::vector<int> VeiledCards(GameBoard& board) {
    std::vector<int> veiled;
    for (int k = 1; k <= 13; ++k)
        if (HandImage(board, k)->Veiled())
            veiled.push_back(k);
    return veiled;
}

// A click on the strip of card k that shows in the fanned hand (the last card shows whole).
inline void ClickCard(GameBoard& board, int k) {
    QTest::mouseClick(HandImage(board, k), Qt::LeftButton, {}, QPoint(4, 20));
}

// The board on the screen with no pauses, ready for a game played by the driver or the keys; a
// game they fail to steer is closed after a while rather than hanging the run.
inline void ShowForAGame(GameBoard& board) {
    board.SetDelayFactor(0.0);
    board.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&board));
    QTimer::singleShot(20000, &board, [&board] {
        ADD_FAILURE() << "the game did not end";
        board.close();
    });
}

// Rates a table could have learned: high cards and spades win more often, so that the seats
// bid and the score card fills as in a real game.
inline WinRateTable SomewhatLearnedTable() {
    WinRateTable table;
    for (int i = 1; i <= 52; ++i) {
        const int rank = (i - 1) % 13;
        table(i).Plays = 40;
        table(i).Wins = i <= 13 ? 40 - 3 * rank : std::max(0, 36 - 6 * rank);
        table(i).Rate = float(table(i).Wins) / float(table(i).Plays);
    }
    return table;
}

class TableDriver : public QObject {
  public:
    explicit TableDriver(GameBoard& board) : board_(board) {
        connect(&timer_, &QTimer::timeout, this, &TableDriver::Tick);
        OnOptions = [](OptionsDialog& dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
        };
        OnBid = [](HumanBidDialog& dialog) {
            QPushButton* pick = dialog.Button(0);
            for (int n = 0; n <= 13; ++n)
                if (dialog.Button(n)->font().bold())
                    pick = dialog.Button(n);
            QTest::mouseClick(pick, Qt::LeftButton);
        };
        OnMessage = [](QMessageBox& box) {
            QAbstractButton* button = box.button(QMessageBox::Yes);
            if (!button)
                button = box.button(QMessageBox::Ok);
            QTest::mouseClick(button, Qt::LeftButton);
        };
        OnCard = [this](GameBoard& board) {
            const std::vector<int> enabled = EnabledCards(board);
            if (enabled.empty())
                return;
            ClickCard(board, enabled.front());
            ClickCard(board, enabled.front());
        };
    }

    void Start(int intervalMs = 1) { timer_.start(intervalMs); }
    void Stop() { timer_.stop(); }

    std::function<void(OptionsDialog&)> OnOptions;
    std::function<void(HumanBidDialog&)> OnBid;
    std::function<void(QMessageBox&)> OnMessage;
    std::function<void(GameBoard&)> OnCard;
    // Runs on every tick when no dialog is open, before the card is played; returning true
    // skips the card for that tick.
    std::function<bool(GameBoard&)> Watch;

    int Bids = 0;
    int Turns = 0;
    int Messages = 0;

  private:
    void Tick() {
        if (busy_)
            return;
        busy_ = true;
        Act();
        busy_ = false;
    }
    void Act() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* options = qobject_cast<OptionsDialog*>(modal)) {
            if (options->isVisible())
                OnOptions(*options);
        } else if (auto* bid = qobject_cast<HumanBidDialog*>(modal)) {
            if (bid->isVisible()) {
                ++Bids;
                OnBid(*bid);
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->isVisible()) {
                ++Messages;
                OnMessage(*box);
            }
        } else if (Watch && Watch(board_)) {
        } else if (board_.WaitingForCard()) {
            ++Turns;
            OnCard(board_);
        }
    }

    GameBoard& board_;
    QTimer timer_;
    bool busy_ = false;
};

}  // namespace trickmere::tests
