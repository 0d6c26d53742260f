// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card table: the program's main window, on which the whole game is shown and on which the
// user plays seat 1. It owns the game and hands itself to the engine as the game's view; the
// engine runs the game loop inside the "Start Game" click and calls back here to show and ask.
//
// Every wait (the user's card, a bid, the pause after a trick, a message) runs a nested event
// loop. "End Game" and closing the window end the waits that are running, and the engine then
// sees the hand abandoned and unwinds. The dialogs block the board's controls but not the
// window's own close, so the user can quit from anywhere.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "board/table/board_picture.h"
#include "board/table/board_waits.h"
#include "board/table/card_art.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_observer.h"
#include "core/game_view.h"
#include "core/observer_list.h"
#include "core/seat_player.h"
#include "learning/table_learner.h"
#include "play/computer_player.h"
#include "savegame/game_keeper.h"

class QAction;
class QLabel;

namespace trickmere {

class AIAnalyzer;
class BoardMenu;
class HandRecorder;
class RecordsMenu;
class StatisticsKeeper;
class HumanTurn;
class ImageWidget;
class ShapeWidget;
struct BoardControls;
struct WinRateTable;

// The window holds the pieces that each do one thing: the controls and their places
// (BoardControls, from the layout table), the user's turn (HumanTurn), the waits (BoardWaits)
// and the menu bar (BoardMenu). What is left here is the view the engine talks to and the
// game's two buttons. The board is also the human's player at seat 1: it asks for the card and
// the bid by waiting for the user. It follows the game too, to keep it at every wait for the
// user (GameKeeper) and to take the user's cards back.
class GameBoard : public QMainWindow, public GameView, public SeatPlayer, private GameObserver {
    Q_OBJECT
  public:
    // The pauses of the table, before the delay factor.
    static constexpr int kCollectStepMs = 15;  // one of the ten steps of a card into its square

    GameBoard(WinRateTable& table, Random rng, QWidget* parent = nullptr);
    ~GameBoard() override;

    // --- Wiring from main ------------------------------------------------------------
    // Runs once when the window closes, after the waits were told to end: save and quit.
    void SetCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }
    // The analyzer's "clear everything": empties the table (main also writes it out).
    void SetClearTableHandler(std::function<void()> handler) { clearTable_ = std::move(handler); }
    // Where the learned table is kept, for the About page.
    void SetTableLocation(const QString& location) { tableLocation_ = location; }
    // Scales every pause of the table; tests set 0 to play without waiting.
    void SetDelayFactor(double factor) { delayFactor_ = factor; }
    // Follows every game from now on (main saves the table after hands from here).
    void SetGameObserver(GameObserver* observer) { observers_.Add(observer); }
    // Keeps the interactive game at every wait for the user; main gives it the file to write.
    GameKeeper& Keeper() { return keeper_; }

    // --- Kept games and cards taken back ---------------------------------------------
    // Plays a game kept by an earlier run from the moment it waited at, with the board as it
    // showed then. Like "Start Game", it returns when the game has ended.
    void ResumeGame(const SavedGame& saved);
    // Game > Undo (Ctrl+Z): only at the user's turn, in an interactive game, with a card of
    // this hand to take back.
    bool CanUndo() const;
    void Undo();
    QAction* UndoAction() const;
    // What the board shows beyond the game's state, as a kept moment records it.
    BoardPicture Picture() const;

    // --- The records -----------------------------------------------------------------
    // What the Game menu's Statistics, Save Hand As... and Review Last Hand answer from; either
    // may be null (its items stay disabled). The recorder tells the board of each hand kept.
    // What both hold of the hand in play is kept with every moment the game waits at.
    void SetRecords(StatisticsKeeper* keeper, HandRecorder* recorder);

    // --- What tests and tools look at ------------------------------------------------
    Game& GameState() { return game_; }
    const Game& GameState() const { return game_; }
    GameContext& Context() { return context_; }
    // The card the user played last.
    Card HumanCard() const;
    int RaisedCard() const;
    bool WaitingForCard() const;
    // In the pause after a trick.
    bool InPause() const { return pausing_; }
    bool Closing() const { return waits_.Closing(); }
    // The table without the menu bar.
    QWidget* Table() const { return content_; }
    BoardMenu& Menu() const { return *menu_; }
    RecordsMenu& Records() const { return *records_; }

    // --- GameView ----------------------------------------------------------------------
    void ShowHands(const Game& game) override;
    void ResetTrickCounters() override;
    void ClearPlayedCards() override;
    void ShowTurnIndicator(int seat) override;
    void IndicateFlow(int turnSeat, bool hideAll) override;
    void ShowPlayedCard(const Game& game, int seat, Card card) override;
    void ShowLastTrick(const Game& game) override;
    void CollectTrick(const Game& game, int seat) override;
    void ClearHandPictures() override;
    bool Delay(float seconds) override;
    void PumpEvents() override;
    void ScoreCardChanged(const ScoreCard& card) override;
    void ShowVictory(const Victory& victory) override;
    void LogInfo(const LogEntry& entry) override;
    void EnableControls(bool enabled) override;
    void TrainingStarted(const Game& game) override;
    void TrainingHandDone(const Game& game) override;
    void GameFinished() override;
    void ClearBoard() override;

    // --- SeatPlayer: the human at seat 1 -----------------------------------------------
    // The chooser's suggestion first (its top-spade lead noted in the log), then the user's
    // card, then the suggestion under "Should Have Played:".
    std::optional<Card> ChooseCard(const Game& game, int seat, int position, GameView& view) override;
    // The bid dialog with the rated bid as its suggestion; a dialog closed without a choice
    // keeps the previous bid.
    int ChooseBid(const Game& game, int seat, int ratedBid, GameView& view) override;

    // Waits for seat 1's card among the legal ones at position 1..4. Returns it, or nothing
    // when the hand was abandoned.
    std::optional<Card> ChooseHumanCard(const Game& game, int position, const Choice& suggestion);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private slots:
    void cmdStartGame_Click();
    void cmdViewAI_Click();

  private:
    // --- GameObserver ------------------------------------------------------------------
    void TrickStarting(const Game& game) override;

    // --- The game's two buttons --------------------------------------------------------
    void StartGame();
    void AskEndGame();
    void SetStartCaption(const QString& caption);
    // Seats 2 to 4 played by the learner, or by the Expert (picture_.Expert), and the hand
    // records told which.
    void SeatTheComputers();
    // Plays the game, and plays it again from a kept moment whenever a card is taken back.
    void RunGame();

    // --- Kept moments --------------------------------------------------------------------
    // The game waits for the user: it is kept as it stands (a card choice can be gone back to).
    void KeepWaiting(const Game& game, bool cardChoice);
    // The game, the table and the board as they were at point, ready to play on from there.
    void ShowSavePoint(const SavePoint& point);
    void ShowPicture(const Game& game, const BoardPicture& picture);
    void UpdateUndo();

    // --- Waiting -----------------------------------------------------------------------
    // Shows a dialog over the board and waits for it; the board's controls take no input
    // meanwhile. Returns the dialog's result, or nothing when the window is closing.
    std::optional<int> RunModal(QDialog& dialog);
    int Scaled(double milliseconds) const;
    void Frame(ShapeWidget& frame, const ImageWidget& target);

    // --- Each seat's bid and tricks beside its name --------------------------------------
    void ShowSeatFigures(const Game& game);
    void ClearSeatFigures();
    void ShowShouldHavePlayed(Card card);

    // --- The analyzer ------------------------------------------------------------------
    AIAnalyzer* OpenAnalyzer();
    void RefreshAnalyzer();

    WinRateTable& table_;
    TableLearner learner_;
    ComputerPlayer computer_;
    Game game_;
    GameContext context_;
    CardArt art_;
    double delayFactor_ = 1.0;
    QString tableLocation_;

    std::function<void()> closeHandler_;
    std::function<void()> clearTable_;
    bool pausing_ = false;
    BoardWaits waits_;
    QPointer<AIAnalyzer> analyzer_;

    QWidget* content_ = nullptr;
    std::unique_ptr<BoardControls> c_;
    HumanTurn* turn_ = nullptr;
    // The partner and the opponents when the menu asks for the Expert, one for each seat, as
    // the replayer and the match seat them; made at the first such game.
    SeatArray<std::unique_ptr<SeatPlayer>> experts_;
    BoardMenu* menu_ = nullptr;

    // --- Keeping the game ----------------------------------------------------------------
    BoardPicture picture_;  // what the board shows beyond the game, but the log (kept by the log)
    GameKeeper keeper_;
    ObserverList observers_;  // the board itself first, then whoever main adds
    // The game as its trick began, before the set-up's bidding: a bid is resumed from there.
    std::optional<Game> beforeSetUp_;
    // A card taken back: the game unwinds, then plays on from this moment.
    std::optional<SavePoint> goBackTo_;
    bool userTurn_ = false;  // the user's card is being waited for

    RecordsMenu* records_ = nullptr;
    StatisticsKeeper* statistics_ = nullptr;
    HandRecorder* recorder_ = nullptr;
};

}  // namespace trickmere
