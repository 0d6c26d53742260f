// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the analyzer's tests: tables filled as play would fill them, and answering
// the message box a click opens.

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <numeric>
#include <random>

#include "learning/win_rate_table.h"

namespace trickmere::analyzer_test {

// Records hands as the trick loop does: every card played once a hand, one of each trick's
// four cards the winner, the rate recomputed for the four.
inline void RecordHands(WinRateTable& table, int hands, unsigned seed = 1) {
    std::mt19937 rng(seed);
    std::array<int, 52> cards{};
    std::iota(cards.begin(), cards.end(), 1);
    for (int h = 0; h < hands; ++h) {
        std::shuffle(cards.begin(), cards.end(), rng);
        for (int trick = 0; trick < 13; ++trick) {
            const int winner = int(rng() % 4);
            for (int seat = 0; seat < 4; ++seat) {
                CardStat& stat = table(cards[std::size_t(trick * 4 + seat)]);
                stat.Plays += 1;
                if (seat == winner)
                    stat.Wins += 1;
                stat.Rate = float(double(stat.Wins) / double(stat.Plays));
            }
        }
    }
}

struct SeenMessageBox {
    bool Seen = false;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    Qt::WindowModality Modality = Qt::NonModal;
    bool Closed = false;  // gone once answered
};

// Waits for the message box the program has just opened, notes what it shows and answers it.
inline void AnswerMessageBox(QMessageBox::StandardButton answer, SeenMessageBox& seen) {
    QMessageBox* box = nullptr;
    if (!QTest::qWaitFor(
            [&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr; }))
        return;
    seen.Seen = true;
    seen.Title = box->windowTitle();
    seen.Text = box->text();
    seen.Icon = box->icon();
    seen.Buttons = box->standardButtons();
    seen.Modality = box->windowModality();
    box->button(answer)->click();
    seen.Closed = QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; });
}

}  // namespace trickmere::analyzer_test
