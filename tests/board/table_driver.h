// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the real board as a user would: whenever the table waits (for the options dialog, the
// bid dialog, a message box, the user's card) the driver answers it with clicks, from the event
// loop. Tests replace any answer to steer a game or to look at the board at a chosen moment, and
// wait on conditions, never on time.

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
#include "core/game_events.h"
#include "core/game_observer.h"
#include "core/options.h"
#include "core/tables.h"
#include "learning/win_rate_table.h"
#include "support/learned_table.h"
#include "savegame/save_point.h"

namespace trickmere::tests {

// Told of every hand the board's game completes; it outlives the board that holds it.
struct AfterHands final : GameObserver {
    std::function<void()> Done;
    bool HandCompleted(const Game&) override {
        if (Done)
            Done();
        return true;
    }
};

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

// The board on the screen with no pauses, ready for a game played by the driver or the keys.
inline void ShowForAGame(GameBoard& board) {
    board.SetDelayFactor(0.0);
    board.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&board));
}

// Waits until done() holds, handling the window's events meanwhile; false after timeoutMs.
// It sleeps only while no event is due, so that a game of a thousand answers, each passed on
// through the event loop, is not slowed by a polling interval at every one of them; the
// deadline is a timer of its own, whose firing wakes the loop.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = 20000) {
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    while (!done()) {
        if (!deadline.isActive())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// A game at the user's lead of a hand's first trick, seat 1 holding hand (card codes), the
// rest of the pack dealt round seats 2 to 4: resumed on a board, it draws that table.
inline Game StagedFirstLead(const std::vector<const char*>& hand, std::uint64_t seed = 7) {
    Game game{Random(seed)};
    InitTables(game);
    TableState& s = game.State;
    s.Interactive = true;
    const GameOptions options = GameOptions::DialogDefaults();
    s.Options = options;
    s.Options.LowestClubFirst = false;
    game.HumanName = game.Names[1] = options.HumanName;
    Player& p = s.Players[1];
    for (const char* code : hand)
        p.Dealt |= SetOf(CardOfCode(code));
    p.SuitOrder = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    int next = 2;
    for (int id = 0; id < kDeckSize; ++id)
        if (!Contains(p.Dealt, Card::FromId(id))) {
            s.Players[next].Dealt |= SetOf(Card::FromId(id));
            next = next == kSeats ? 2 : next + 1;
        }
    for (Player& player : s.Players)
        player.Hand = player.Dealt;
    s.Leader = s.FirstLeader = 1;
    s.TrickNumber = 1;
    game.Step = StepPosition{Stage::Card, SetUp::None, 1, 1};
    return game;
}

// Draws one event on board as the game's steps do.
inline void ShowEvent(GameBoard& board, EventKind kind, int seat = 0, const char* card = nullptr, int index = 0) {
    EventList events;
    if (card)
        events.AddCard(kind, seat, CardOfCode(card), index);
    else
        events.Add(kind, seat, index);
    board.Render(events);
}

class TableDriver : public QObject {
  public:
    explicit TableDriver(GameBoard& board) : board_(board) {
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
        connect(&board_, &GameBoard::gameFinished, this, [this] { ++GamesFinished; });
    }

    // Answers every wait of the board from now on, and the one it is at.
    void Start() {
        if (!on_)
            on_ = connect(&board_, &GameBoard::waiting, this, &TableDriver::Later);
        Later();
    }
    void Stop() { disconnect(on_); }

    // Clicks "Start Game" and plays the game to its end; false when it did not end in time.
    bool PlayAGame(int timeoutMs = 20000) {
        const int finished = GamesFinished;
        Start();
        QTest::mouseClick(board_.findChild<QPushButton*>("cmdStartGame"), Qt::LeftButton);
        const bool ended = WaitFor([&] { return GamesFinished > finished || board_.Closing(); }, timeoutMs);
        Stop();
        return ended;
    }
    // Plays on until done() holds; false when it did not in time.
    bool PlayUntil(const std::function<bool()>& done, int timeoutMs = 20000) {
        Start();
        const bool reached = WaitFor(done, timeoutMs);
        Stop();
        return reached;
    }

    std::function<void(OptionsDialog&)> OnOptions;
    std::function<void(HumanBidDialog&)> OnBid;
    std::function<void(QMessageBox&)> OnMessage;
    std::function<void(GameBoard&)> OnCard;
    // Runs at every wait when no dialog is open, before the card is played; returning true
    // skips the card for that wait.
    std::function<bool(GameBoard&)> Watch;

    int Bids = 0;
    int Turns = 0;
    int Messages = 0;
    int GamesFinished = 0;

  private:
    // The answer comes from the event loop, as a user's click would, never from inside the
    // board's own handler.
    void Later() {
        if (!pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                if (on_)
                    Act();
            });
        }
    }
    void Act() {
        if (board_.Closing())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            modal = board_.OpenDialog();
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
    QMetaObject::Connection on_;
    bool pending_ = false;
};

}  // namespace trickmere::tests
