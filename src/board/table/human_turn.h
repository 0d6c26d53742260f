// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's turn on the card table: which hand cards answer, the veil over the others, the
// raised card, the mouse's two clicks and the keys. A card is raised and then played, by the
// mouse (click it, click it again; or double-click) or by the keys (Left and Right step through
// the cards that may be played, Home and End go to the first and last, Enter or Space plays the
// raised card); the two may be mixed.

#include <QObject>
#include <optional>
#include <vector>

#include "board/table/legal_cards.h"
#include "core/cards.h"

class QShortcut;
class QWidget;

namespace trickmere {

struct BoardControls;
class BoardWaits;
struct Game;

class HumanTurn : public QObject {
    Q_OBJECT
  public:
    // The keys answer in window, and only while a turn runs.
    HumanTurn(BoardControls& controls, BoardWaits& waits, QWidget& window);

    // Runs seat 1's turn: enables the cards that may be played, marks the suggestion when the
    // options ask for it and waits. The card played, or nothing when the hand was abandoned or
    // the window closed.
    std::optional<Card> Choose(const Game& game, int position, const Choice& suggestion);
    bool Waiting() const { return game_ != nullptr; }
    // The card the user played last; blank before the first.
    Card LastCard() const { return card_; }
    // The hand position of the raised card, 0 when none is.
    int Raised() const { return raised_; }
    // Puts a raised card back in line.
    void LowerRaised();
    // A new hand is shown: no card is raised.
    void Forget() { raised_ = 0; }

    // The veil over the cards that may not be played, at the user's turn.
    bool ShowsLegalCards() const { return showLegal_; }
    void SetShowLegalCards(bool show);

    // --- The user's moves ------------------------------------------------------------------
    // A click or double click on hand card index: raises it, or plays it when it is raised.
    void Click(int index);
    // Raises the next (+1) or previous (-1) card that may be played; with none raised, the
    // first from that end.
    void Step(int direction);
    // Raises the first or the last card that may be played.
    void RaiseFirst();
    void RaiseLast();
    // Plays the raised card.
    void PlayRaised();

  private:
    // The positions that answer now, left to right.
    std::vector<int> Answering() const;
    void Raise(int index);
    void Play(int index);
    void ShowVeils();
    void SetKeysEnabled(bool enabled);

    BoardControls& c_;
    BoardWaits& waits_;
    std::vector<QShortcut*> keys_;
    const Game* game_ = nullptr;  // the game whose turn runs
    bool chosen_ = false;
    Card card_;  // the card played, once chosen_
    HandPositions legal_;
    int raised_ = 0;
    bool showLegal_ = true;
};

}  // namespace trickmere
