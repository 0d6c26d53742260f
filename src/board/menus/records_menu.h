// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Game menu's items for the games kept do: Statistics, Save Hand As... and Review Last
// Hand. The two hand items are enabled once a hand has been played out in this run. Their
// windows do not block the game.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/hand_summary.h"
#include "core/seats.h"

class QAction;
class QWidget;

namespace trickmere {

class CardArt;
enum class DeckColours;
class HandRecorder;
class HandReviewWindow;
class StatisticsDialog;
class StatisticsKeeper;

class RecordsMenu : public QObject {
    Q_OBJECT
  public:
    // Asks where to save a hand: the path chosen, or an empty one when the user cancelled.
    using PathChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    using SeatNames = std::function<SeatArray<QString>()>;

    struct Items {
        QAction* Statistics;
        QAction* SaveHandAs;
        QAction* ReviewLastHand;
    };

    // Answers the items, whose windows belong to window. names: the seats' names as the review
    // shows them.
    RecordsMenu(QWidget& window, Items items, SeatNames names);
    ~RecordsMenu() override;

    // What the items show; either may be null (nothing kept: the items stay disabled).
    void SetRecords(StatisticsKeeper* keeper, HandRecorder* recorder);
    // A hand has been played out: the hand items come alive, an open review shows it.
    void HandKept();
    // The score of the hand kept next (or put back with a kept game), for the review's first
    // page; none when it is not known.
    void SetHandSummary(std::optional<HandSummary> summary) { summary_ = std::move(summary); }
    void SetPathChooser(PathChooser chooser) { choosePath_ = std::move(chooser); }

    void ShowStatistics();
    void SaveHandAs();
    void ReviewLastHand();
    // Writes the last hand's record to path, atomically; a failure is told in a box. False when
    // nothing was written.
    bool SaveLastHand(const QString& path);

    // The review's cards in the two- or four-colour deck (it opens with the user's choice).
    void SetDeckColours(DeckColours deck);

    // The windows while they are open.
    StatisticsDialog* Statistics() const;
    HandReviewWindow* Review() const;

  private:
    void Sync();

    QWidget& window_;
    Items items_;
    std::unique_ptr<CardArt> art_;  // the review's card faces, painted when first shown
    SeatNames names_;
    StatisticsKeeper* keeper_ = nullptr;
    HandRecorder* recorder_ = nullptr;
    PathChooser choosePath_;
    QPointer<StatisticsDialog> statisticsDialog_;
    QPointer<HandReviewWindow> review_;
    std::optional<HandSummary> summary_;
};

}  // namespace trickmere
