// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card table: the program's main window, on which the whole game is shown and on which the
// user plays seat 1. It holds the table's controller and renders it: after every command it
// draws the events of the steps in their order, then answers what the game awaits: it asks the
// user (the bid box, the user's turn), waits out a pause on a timer, lets the Expert think on
// another thread, or plays training hands in slices. Nothing here waits inside an event
// handler: every wait is a state the window is in, left by a signal or a timer.
//
// A resumed or undone board is drawn from the controller's game alone.

#include <QFutureWatcher>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "board/table/card_art.h"
#include "board/widgets/twips.h"
#include "control/table_controller.h"
#include "core/game.h"
#include "core/game_events.h"
#include "core/hand_summary.h"

class QAction;
class QDialog;
class QLabel;
class QMessageBox;

namespace trickmere {

class AIAnalyzer;
class BoardMenu;
class HandRecorder;
class HumanBidDialog;
class OptionsDialog;
class RecordsMenu;
class StatisticsKeeper;
class HumanTurn;
class HandSummaryPanel;
class ImageWidget;
class RefusalNote;
class ShapeWidget;
struct BoardControls;
struct SavedGame;
struct WinRateTable;

class GameBoard : public QMainWindow {
    Q_OBJECT
  public:
    // The pauses of the table, before the delay factor.
    static constexpr int kCollectStepMs = 15;  // one of the ten steps of a card into its square
    // Training plays hands for this long before the window takes its events again.
    static constexpr int kTrainingSliceMs = 20;
    // A hand of training takes a few microseconds: the clock is read after so many of them, not
    // after each (reading it cost more than a hand's log).
    static constexpr int kTrainingHandsBetweenClockReadings = 16;

    GameBoard(WinRateTable& table, Random rng, QWidget* parent = nullptr);
    ~GameBoard() override;

    // --- Wiring from main ------------------------------------------------------------
    // Runs once when the window closes: save and quit.
    void SetCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }
    // Called from the close handler: a message about the close waits over the board, which
    // stays on the screen under it until the program ends.
    void StayShownWhileClosing() { stayShown_ = true; }
    // The analyzer's "clear everything": empties the table (main also writes it out).
    void SetClearTableHandler(std::function<void()> handler) { clearTable_ = std::move(handler); }
    // Where the learned table is kept, for the About page.
    void SetTableLocation(const QString& location) { tableLocation_ = location; }
    // Scales every pause of the table; tests set 0 to play without waiting.
    void SetDelayFactor(double factor) { delayFactor_ = factor; }
    // Follows every game from now on (main saves the table after hands from here).
    void SetGameObserver(GameObserver* observer) { controller_.AddObserver(observer); }
    TableController& Controller() { return controller_; }
    const TableController& Controller() const { return controller_; }
    GameKeeper& Keeper() { return controller_.Keeper(); }

    // --- Kept games and cards taken back ---------------------------------------------
    // Plays a game kept by an earlier run on from the moment it waited at.
    void ResumeGame(const SavedGame& saved);
    // Game > Undo (Ctrl+Z): only at the user's turn, in an interactive game, with a card of
    // this hand to take back.
    bool CanUndo() const;
    void Undo();
    QAction* UndoAction() const;

    // --- The records -----------------------------------------------------------------
    // What the Game menu's Statistics, Save Hand As... and Review Last Hand answer from; either
    // may be null (its items stay disabled).
    void SetRecords(StatisticsKeeper* keeper, HandRecorder* recorder);

    // --- What tests and tools look at ------------------------------------------------
    const Game& GameState() const { return controller_.GameNow(); }
    // The card the user played last.
    Card HumanCard() const;
    int RaisedCard() const;
    bool WaitingForCard() const;
    // In the pause after a trick.
    bool InPause() const { return pause_.isActive(); }
    // Everything drawn, nothing moving, nobody thinking: the board waits for the user, a pause,
    // or nothing.
    bool Settled() const;
    bool Closing() const { return closing_; }
    // The table without the menu bar.
    QWidget* Table() const { return content_; }
    BoardMenu& Menu() const { return *menu_; }
    RecordsMenu& Records() const { return *records_; }
    // The dialog the board waits on, if any (the options, the bid box, a message).
    QDialog* OpenDialog() const;
    // Draws events as the game's steps draw theirs: a test shows a moment without playing to it.
    void Render(const EventList& events);
    // The hand's score over the table in the pause after its last trick, and why a card clicked
    // may not be played.
    HandSummaryPanel& SummaryPanel();
    RefusalNote& Refusals() const { return *refusal_; }

  signals:
    // The board has drawn everything and waits: for the user (a dialog, the user's card), a
    // pause, the Expert, the next slice of training, or nothing.
    void waiting();
    // A game has ended (over, ended, or the board closing).
    void gameFinished();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private slots:
    void cmdStartGame_Click();
    void cmdViewAI_Click();

  private:
    // --- Rendering -------------------------------------------------------------------------
    // Takes the controller's events and draws them, then answers what the game awaits.
    void Drive();
    // Draws queued events until one must be watched (the trick moving to its winner, a
    // victory message) or none is left.
    void Pump();
    void Draw(const GameEvent& event);
    void ShowScoreCard(const ScoreCard& card);
    // Answers what the game awaits, once everything is drawn.
    void Act();
    // Drops whatever is queued or in progress: the game went elsewhere (ended, undone, closed).
    void Interrupt();
    // The whole table as the controller's game stands, at a wait of a game in play.
    void DrawFromState();
    void LoadAnd(const std::function<void()>& load);

    // --- Each part of the table ------------------------------------------------------------
    void ShowHands(const Game& game);
    void ResetTrickCounters();
    void ClearPlayedCards();
    void ShowTurnIndicator(int seat);
    void IndicateFlow(int turnSeat, bool hideAll);
    // index: the card's hand position (seat 1) or the back it was (seats 2 to 4), 0 for none.
    void ShowPlayedCard(int seat, Card card, int index);
    void ShowLastTrick(int winner);
    // The trick starts moving into square of seat, its winner; Pump goes on when it is there.
    void CollectTrick(int seat, int square);
    void CollectStep();
    void FinishCollecting();
    void ClearHandPictures();
    void ShowShouldHavePlayed(Card card);
    void ShowVictory(const GameEvent& victory);
    // The pause after a hand's last trick shows the hand's score; the pause's end takes it away.
    void ShowHandSummary();
    void HideHandSummary();
    // The user clicked hand card index, which may not be played: the note says why.
    void ExplainRefusal(int index);
    void LogInfo(std::string_view text);
    void EnableControls(bool enabled);
    void TrainingStarted(const Game& game);
    void GameFinished();
    void ClearBoard();
    void ShowSeatFigures(const Game& game);
    void ShowSeatFigure(const Game& game, int seat);
    void ClearSeatFigures();
    // The tricks seat has collected, as its figures show them.
    int CollectedTricks(const Game& game, int seat) const;
    void Frame(ShapeWidget& frame, const ImageWidget& target);
    void ShowCard(ImageWidget& image, Card card);

    // --- The answers -----------------------------------------------------------------------
    void AskBid(int ratedBid);
    void AskBlindNil();
    void AskCard();
    void ThinkExpert();
    void PlayTrainingSlice();

    // --- The game's two buttons --------------------------------------------------------
    void StartGame();
    void BeginGame(const GameOptions& options);
    void AskEndGame();
    // "View AI": the analyzer over the board, or brought forward when training shows it.
    void ViewAI();
    void SetStartCaption();
    void UpdateUndo();

    // --- The Expert's advice -----------------------------------------------------------
    // Game > Hint (H): at the user's card or bid only.
    bool CanHint() const;
    // The open "Bid Blind Nil?" question, if it is the dialog in front.
    QMessageBox* BlindNilBox() const;
    void Hint();
    void UpdateHint();
    // The Expert starts working out its answer to the user's wait, unless it is at it already.
    void AskAdvice();
    void AdviceReady();
    void ShowHint(const Input& advice);

    // --- Dialogs ---------------------------------------------------------------------------
    // Shows dialog over the board, window-modal, and calls done with its result when it closes;
    // the board's controls take no input meanwhile. The board keeps the dialog until then.
    void OpenOver(QDialog* dialog, std::function<void(int result)> done);
    int Scaled(double milliseconds) const;

    // --- The analyzer ------------------------------------------------------------------
    AIAnalyzer* OpenAnalyzer();
    void RefreshAnalyzer();

    WinRateTable& table_;
    TableController controller_;
    CardArt art_;
    double delayFactor_ = 1.0;
    QString tableLocation_;

    std::function<void()> closeHandler_;
    std::function<void()> clearTable_;
    bool closing_ = false;
    bool stayShown_ = false;
    bool interrupting_ = false;
    QPointer<AIAnalyzer> analyzer_;

    QWidget* content_ = nullptr;
    std::unique_ptr<BoardControls> c_;
    HumanTurn* turn_ = nullptr;
    BoardMenu* menu_ = nullptr;
    RecordsMenu* records_ = nullptr;
    HandSummaryPanel* summary_ = nullptr;
    RefusalNote* refusal_ = nullptr;
    // The summary shown in the last pause, until the records keep its hand.
    std::optional<HandSummary> pendingSummary_;

    // --- What is being drawn and waited for --------------------------------------------
    struct Queued {
        GameEvent Event;
        std::optional<ScoreCard> Sheet;  // ScoreCardChanged: the card as it then stood
    };
    std::deque<Queued> queue_;
    bool pumping_ = false;
    bool refreshAnalyzer_ = false;  // training hands done since the analyzer was drawn
    QString notes_;                 // log entries of the events being drawn, appended at once
    // The trick moving to its winner: the step it is at, 1..40, and where the cards were.
    struct Collecting {
        int Seat = 0;
        int Square = 0;
        int Step = 0;
        std::array<TwipsRect, 5> From{};
    };
    std::optional<Collecting> collecting_;
    QTimer collectTimer_;
    QTimer pause_;
    QTimer training_;
    QTimer pacing_;        // the time before the next computer card is shown
    bool paced_ = false;   // the card at the queue's front has waited its time
    std::vector<QPointer<QDialog>> dialogs_;  // innermost last
    // The Expert thinking, and the moment it was asked at.
    QFutureWatcher<Input> expert_;
    std::uint64_t expertAskedAt_ = 0;
    bool expertThinking_ = false;
    // The Expert's answer to the user's wait: thinking, or known, for the moment it was asked at;
    // shown when a hint asked for it.
    QFutureWatcher<Input> advice_;
    std::uint64_t adviceAskedAt_ = 0;
    bool adviceThinking_ = false;
    bool hintWanted_ = false;
    std::optional<Input> adviceKnown_;
    std::uint64_t adviceKnownAt_ = 0;
};

}  // namespace trickmere
