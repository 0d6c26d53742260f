// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the board in the middle of a hand to a PNG, so that people can see what the user
// sees: a game is played by clicking, and the window is grabbed at the user's turn in the
// third hand, another card than the suggestion raised as if about to be played.
//
//   trickmere_board_screenshot OUTPUT.png [WIDTHxHEIGHT] [four-colour] [hand-end|refusal|hint|bid-hint]
//                                              (scripts/screenshot.sh runs it)
// A size draws the window that large (the table scaled to fit it); four-colour picks View >
// Four-Colour Deck. hand-end grabs the pause after the third hand's last trick, its score over
// the table; refusal the same turn as without it, a veiled card clicked instead of one raised;
// hint the same turn with the Expert's card raised by Game > Hint and named; bid-hint the bid
// box of the third hand after a hint, alone.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "board/menus/board_menu.h"
#include "board/table/hand_summary_panel.h"
#include "board/table/refusal_note.h"
#include "core/hand_summary.h"
#include "learning/win_rate_table.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

enum class Moment { Turn, HandEnd, Refusal, Hint, BidHint };

bool RenderBoard(const QString& path, QSize size, bool fourColour, Moment moment) {
    WinRateTable table;
    // A table that has learned a little, so that the computer's bids are not all zero.
    for (int i = 1; i <= 52; ++i) {
        const int rank = (i - 1) % 13;
        table(i).Plays = 100;
        table(i).Wins = i <= 13 ? 100 - rank * 5 : std::max(0, 90 - rank * 12);
        table(i).Rate = float(table(i).Wins) / float(table(i).Plays);
    }
    GameBoard board(table, Random(20261222));
    board.SetDelayFactor(0.0);
    if (fourColour && !board.Menu().fourColourDeck->isChecked())
        board.Menu().fourColourDeck->trigger();
    if (size.isValid())
        board.resize(size);
    board.show();
    if (!QTest::qWaitForWindowExposed(&board)) {
        std::fprintf(stderr, "the board's window was never shown\n");
        return false;
    }

    TableDriver driver(board);
    driver.OnOptions = [](OptionsDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("txtHumanPlayerName");
        name->setText("Ada");
        dialog.findChild<QCheckBox*>("chkSuggestMove")->setChecked(true);
        dialog.findChild<QCheckBox*>("chkFirstHandBidsItself")->setChecked(false);
        dialog.findChild<QCheckBox*>("chk10For2FirstHand")->setChecked(false);
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
    };
    bool taken = false;
    bool saved = false;
    if (moment == Moment::BidHint)
        driver.OnBid = [&](HumanBidDialog& dialog) {
            if (!taken && board.GameState().Sheet.Rows() >= 5) {
                QTest::keyClick(&dialog, Qt::Key_H);
                if (WaitFor([&] { return dialog.Hint() != nullptr; }, 5000)) {
                    taken = true;
                    saved = dialog.grab().save(path);
                    QTimer::singleShot(0, &board, &QWidget::close);
                    return;
                }
            }
            QTest::mouseClick(dialog.Button(0), Qt::LeftButton);
        };
    // The pause is over at once without a delay: it is caught as the board begins it.
    QObject::connect(&board, &GameBoard::waiting, &board, [&] {
        if (moment != Moment::HandEnd || taken || !board.SummaryPanel().isVisible() ||
            board.GameState().Sheet.Rows() < 5)
            return;
        taken = true;
        saved = board.grab().save(path);
        QTimer::singleShot(0, &board, &QWidget::close);
    });
    driver.Watch = [&](GameBoard& b) {
        if (moment == Moment::HandEnd || moment == Moment::BidHint)
            return false;
        const Game& game = b.GameState();
        // A turn in a bid hand, following a lead, with some cards veiled and more than one that
        // may be played.
        const std::vector<int> enabled = EnabledCards(b);
        if (taken || !b.WaitingForCard() || game.Sheet.Rows() < 5 || game.State.TrickNumber < 5 ||
            !game.State.LedSuit || VeiledCards(b).empty() || enabled.size() < 2)
            return false;
        if (moment == Moment::Refusal) {
            ClickCard(b, VeiledCards(b).front());
            if (!b.Refusals().isVisible())
                return false;
        } else if (moment == Moment::Hint) {
            QTest::keyClick(&b, Qt::Key_H);
            if (!WaitFor([&] { return !b.Refusals().Shown().isEmpty(); }, 5000))
                return false;
        } else {
            // A card raised with the keys, as if the user were about to play it.
            QTest::keyClick(&b, Qt::Key_Right);
            if (!WaitFor([&] { return b.RaisedCard() != 0; }, 1000))
                return false;
        }
        taken = true;
        saved = b.grab().save(path);
        QTimer::singleShot(0, &b, &QWidget::close);
        return true;
    };
    driver.Start();
    QTest::mouseClick(board.findChild<QPushButton*>("cmdStartGame"), Qt::LeftButton);
    WaitFor([&] { return board.Closing() || driver.GamesFinished > 0; }, 60000);
    if (!taken)
        std::fprintf(stderr, "the game ended before the moment of the picture\n");
    else if (!saved)
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return saved;
}

}  // namespace
}  // namespace trickmere::tests

int main(int argc, char** argv) {
    // The picture never depends on the user's view choices, nor changes them.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QSize size;
    bool fourColour = false;
    trickmere::tests::Moment moment = trickmere::tests::Moment::Turn;
    bool understood = argc >= 2;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const auto match = QRegularExpression("^(\\d+)x(\\d+)$").match(arg);
        if (match.hasMatch())
            size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        else if (arg == "four-colour")
            fourColour = true;
        else if (arg == "hand-end")
            moment = trickmere::tests::Moment::HandEnd;
        else if (arg == "refusal")
            moment = trickmere::tests::Moment::Refusal;
        else if (arg == "hint")
            moment = trickmere::tests::Moment::Hint;
        else if (arg == "bid-hint")
            moment = trickmere::tests::Moment::BidHint;
        else
            understood = false;
    }
    if (!understood) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [WIDTHxHEIGHT] [four-colour] [hand-end|refusal|hint|bid-hint]\n",
                     argv[0]);
        return 2;
    }
    return trickmere::tests::RenderBoard(QString::fromLocal8Bit(argv[1]), size, fourColour, moment) ? 0 : 1;
}
