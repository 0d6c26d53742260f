// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar above the card table: Game (Start Game, End Game, Undo, View AI; Computer Players;
// Statistics, Save Hand As..., Review Last Hand; Quit), View (Show Legal Cards, remembered
// between runs) and Help (How to Play, Keys, About). The game's first items stand for the
// board's two buttons: each is enabled exactly when its button would answer, and choosing it
// does what a click would. The menu only says what was chosen; the board acts (the records'
// items through RecordsMenu).

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "board/widgets/deck_colours.h"
#include "expert/computer_level.h"

class QAction;
class QMainWindow;

namespace trickmere {

struct BoardControls;
class HelpWindow;

class BoardMenu : public QObject {
    Q_OBJECT
  public:
    BoardMenu(QMainWindow& window, BoardControls& controls);

    // The About page, built when it is shown (the table grows as the game learns).
    void SetAboutPage(std::function<QString()> page) { aboutPage_ = std::move(page); }
    // Whether a game is in play, as the table's controller says.
    void SetGameRunning(std::function<bool()> running) { running_ = std::move(running); }
    // Follows the game and the buttons' enabled states; called whenever a game starts or ends
    // (enabled states are followed by themselves).
    void Sync();

    bool ShowsLegalCards() const;
    // The time between the computer's cards, remembered between runs: 0 (Instant, as always),
    // about 0.4 s (Normal) or 0.8 s (Slow).
    int CardSpeedMs() const;
    // The level of the partner and the opponents in the next game, remembered between runs.
    ComputerLevel ComputerPlayers() const;
    // The help window on one of its pages, opened if need be.
    void ShowHelp(int page);
    HelpWindow* Help() const;

    QAction* startGame = nullptr;
    QAction* endGame = nullptr;
    QAction* viewAI = nullptr;
    // Takes the user's last card back; the board enables it only at the user's turn with a card
    // of the hand to take back.
    QAction* undo = nullptr;
    // Shows what the Expert would play or bid; the board enables it only at the user's card or
    // bid.
    QAction* hint = nullptr;
    QAction* statistics = nullptr;
    QAction* saveHandAs = nullptr;
    QAction* reviewLastHand = nullptr;
    QAction* quit = nullptr;
    QAction* learnerPlayers = nullptr;
    QAction* expertPlayers = nullptr;
    QAction* showLegalCards = nullptr;
    // The four-colour deck, remembered between runs, and the table's zoom.
    QAction* fourColourDeck = nullptr;
    // View > Card Speed: Instant, Normal, Slow.
    std::vector<QAction*> cardSpeeds;
    QAction* zoomIn = nullptr;
    QAction* zoomOut = nullptr;
    QAction* actualSize = nullptr;
    QAction* howToPlay = nullptr;
    QAction* keys = nullptr;
    QAction* about = nullptr;

  signals:
    void StartGameChosen();
    void EndGameChosen();
    void ViewAIChosen();
    void QuitChosen();
    void UndoChosen();
    void HintChosen();
    void ShowLegalCardsChanged(bool show);
    void DeckColoursChanged(DeckColours deck);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Zoom(qreal (*step)(qreal));

    QMainWindow& window_;
    BoardControls& c_;
    std::function<QString()> aboutPage_;
    std::function<bool()> running_;
    QPointer<HelpWindow> help_;
};

}  // namespace trickmere
