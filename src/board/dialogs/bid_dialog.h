// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Bid Your Hand": fourteen buttons, "0" to "13". With the bid suggestion on, the computed bid's
// button is bold, larger and has the focus. The arrows and Tab move among the buttons, a digit
// goes to its bid, and Enter bids the button that has the focus. Bidding in turn, a line under
// the buttons says what was bid before. A hint gives the focus to the Expert's bid and says so
// on a line of its own.

#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QPushButton;

namespace trickmere {

class HumanBidDialog : public QDialog {
    Q_OBJECT
  public:
    // nil: a bid of 0 is Nil (the house rule), and its button says so. bidsBefore: the bids
    // made before the user's, worded; the box grows by a line for them when there are some.
    HumanBidDialog(int suggestedBid, bool suggest, QWidget* parent = nullptr, bool nil = false,
                   const QString& bidsBefore = QString());

    // The pressed button's bid; nothing when the dialog was closed another way.
    std::optional<int> Bid() const { return bid_; }
    QPushButton* Button(int bid) const { return cmdBidAmount_[std::size_t(bid)]; }
    // The line of the bids made before; none when the user bids first.
    QLabel* BidsBefore() const { return lblBidsBefore_; }
    // The Expert's bid has the focus (Enter bids it) and note tells it, read out too.
    void ShowHint(int bid, const QString& note);
    // The hint's line; none before a hint.
    QLabel* Hint() const { return lblHint_; }

  public slots:
    // A stray Escape must not bid: the dialog has no close box and ends with a bid button.
    void reject() override {}
    void Dismiss() { done(QDialog::Rejected); }

  protected:
    // A digit key goes to that bid's button (Enter then bids it).
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::array<QPushButton*, 14> cmdBidAmount_{};
    std::optional<int> bid_;
    QLabel* lblBidsBefore_ = nullptr;
    QLabel* lblHint_ = nullptr;
};

}  // namespace trickmere
