// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's turn on the card table: which hand cards answer, the veil over the others, the
// raised card, the mouse's two clicks and the keys. A card is raised and then played, by the
// mouse (click it, click it again; or double-click) or by the keys (Left and Right step through
// the cards that may be played, Home and End go to the first and last, Enter or Space plays the
// raised card); the two may be mixed.

#include <QObject>
#include <bitset>
#include <optional>
#include <vector>

#include "core/cards.h"
#include "core/choice.h"
#include "core/seats.h"

class QShortcut;
class QWidget;

namespace trickmere {

struct BoardControls;
struct Game;

class HumanTurn : public QObject {
    Q_OBJECT
  public:
    // The keys answer in window, and only while a turn runs.
    HumanTurn(BoardControls& controls, QWidget& window);

    // Seat 1's turn begins: the cards that may be played (legal, of game's seat 1) answer, and
    // the suggestion is marked when the options ask for it. The turn ends with Played, or with
    // End when the game goes elsewhere.
    void Begin(const Game& game, CardSet legal, const Choice& suggestion);
    void End();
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
    // Raises card, when it is one that may be played this turn (a hint); false otherwise.
    bool RaiseCard(Card card);

  signals:
    // The user played card: the turn is over.
    void Played(Card card);
    // The user clicked hand card index, which may not be played this turn.
    void Refused(int index);

  protected:
    // A card that may not be played is disabled and takes no click; its press is heard here.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The positions that answer now, left to right.
    std::vector<int> Answering() const;
    void Raise(int index);
    void Play(int index);
    void ShowVeils();
    void SetKeysEnabled(bool enabled);

    BoardControls& c_;
    std::vector<QShortcut*> keys_;
    const Game* game_ = nullptr;  // the game whose turn runs
    Card card_;  // the card played last
    std::bitset<kHandSize + 1> legal_;  // position k: card k may be played
    int raised_ = 0;
    bool showLegal_ = true;
};

}  // namespace trickmere
