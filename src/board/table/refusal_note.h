// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why the card the user clicked may not be played ("You must follow hearts"), in a note beside
// the hand. The table's own hand stays silent, its cards simply disabled; the note comes only
// with such a click, and goes with the next card played, the turn's end or after a few seconds.
// It is read out too.

#include <QLabel>
#include <QTimer>

#include "board/widgets/deck_colours.h"
#include "board/widgets/placed_widget.h"
#include "play/legal_cards.h"

namespace trickmere {

class RefusalNote : public PlacedWidget {
    Q_OBJECT
  public:
    explicit RefusalNote(QWidget* table);

    // The reason in the user's words; empty for CardRefusal::None.
    static QString Text(const Refusal& refusal);

    // Shows why, in the deck's colours, and reads it out; a refusal of None shows nothing.
    void Show(const Refusal& refusal, DeckColours deck);
    // Any other note about the user's turn (a hint), beside the suit it is about.
    void ShowNote(Suit suit, const QString& text, DeckColours deck);
    void Dismiss();
    QString Shown() const;

    // How long the note stays when nothing else takes it away.
    static constexpr int kHoldMs = 4000;
    void SetHoldMs(int ms) { holdMs_ = ms; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Fit();

    QLabel* suit_ = nullptr;  // the suit the refusal is about, in its ink
    QLabel* text_ = nullptr;
    QTimer hold_;
    int holdMs_ = kHoldMs;
};

}  // namespace trickmere
