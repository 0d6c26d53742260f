// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game > Review Last Hand: the last hand played, trick by trick. Each step shows who led, the
// four cards in seat order with the trick's winner framed, and every seat's bid and tricks
// after that trick. The arrow keys (and Home, End) step; it does not block the game. Once the
// hand is solved with every card known (off the user's thread), each trick in which the user
// played a card that cost the team says which card it was and the card that then takes the
// trick lost, and the window shows the team's par beside the tricks it took.

#include <QFutureWatcher>
#include <QWidget>
#include <array>
#include <optional>

#include "core/hand_summary.h"
#include "records/hand_record.h"
#include "records/hand_review_costs.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace trickmere {

class CardArt;
class ImageWidget;

class HandReviewWindow : public QWidget {
    Q_OBJECT
  public:
    // art: the card faces, kept by the owner.
    HandReviewWindow(CardArt& art, QWidget* parent = nullptr);

    // Shows record from its first trick; names: the seats' names, by seat.
    void SetHand(const HandRecord& record, const SeatArray<QString>& names);
    // Trick 1..13.
    void ShowTrick(int trick);
    // The hand's score, shown on the first page with the first trick; none: not known. Given
    // before SetHand.
    void SetSummary(std::optional<HandSummary> summary);
    int Trick() const { return trick_; }

    // --- What tests look at ----------------------------------------------------------
    QString Heading() const;
    ImageWidget* CardImage(int seat) const { return cards_[std::size_t(seat)]; }
    bool IsMarkedWinner(int seat) const;
    QTableWidget* Scores() const { return scores_; }
    QTableWidget* HandScore() const { return handScore_; }
    bool CostsShown() const { return costs_.has_value(); }
    QString CostText() const;
    QString ParText() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QTableWidget* MakeHandScore();
    void ShowHandScore();
    // Under the house rules: a seat's bid as the review shows it, and room for a nil's words.
    QString BidText(int seat) const;
    void FitNilBids();
    void AddCostLabels(QLayout* layout);
    void WeighHand();
    void ShowCosts();

    CardArt& art_;
    HandRecord record_;
    SeatArray<QString> names_;
    int trick_ = 1;
    QLabel* heading_ = nullptr;
    std::array<QLabel*, kSeats + 1> seatNames_{};
    std::array<QWidget*, kSeats + 1> frames_{};
    std::array<ImageWidget*, kSeats + 1> cards_{};
    QTableWidget* scores_ = nullptr;
    QTableWidget* handScore_ = nullptr;
    std::optional<HandSummary> summary_;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QLabel* cost_ = nullptr;
    QLabel* par_ = nullptr;
    QFutureWatcher<HandReviewCosts> weighing_;
    std::optional<HandReviewCosts> costs_;
};

}  // namespace trickmere
