// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game > Statistics: how the user has done over every game played with the user at the
// table, with the last games one by one, and "Reset" behind a question that defaults to No.
// It does not block the game: it stays open beside the table and shows the latest figures
// each time it comes to the front.

#include <QDialog>

class QLabel;
class QMessageBox;
class QPushButton;
class QTableWidget;

namespace trickmere {

class StatisticsKeeper;

class StatisticsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit StatisticsDialog(StatisticsKeeper& keeper, QWidget* parent = nullptr);

    // The figures as they are now.
    void Refresh();

    // The figure shown beside name ("Games played", "Win rate"...).
    QString Value(const QString& name) const;
    QTableWidget* LastGames() const { return games_; }
    QPushButton* ResetButton() const { return reset_; }
    // The question "Reset" asks, while it is open.
    QMessageBox* ResetQuestion() const { return question_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void AskReset();

    StatisticsKeeper& keeper_;
    std::vector<std::pair<QString, QLabel*>> values_;
    QTableWidget* games_ = nullptr;
    QPushButton* reset_ = nullptr;
    QMessageBox* question_ = nullptr;
};

}  // namespace trickmere
