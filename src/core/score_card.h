// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score card as a model: rows of two cells, each with its text and an underline mark,
// and the current row. The board's grid only shows it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/player.h"

namespace trickmere {

inline constexpr int kNoTeamBid = -1;
inline constexpr int kNoBags = -1;

struct ScoreCell {
    std::string Text;
    bool Underlined = false;
    // The team's bid of the hand this cell scores, which the score replaced; kNoTeamBid in the
    // other cells and in a first hand played without bidding.
    int Bid = kNoTeamBid;
    // --- House rules; left at these defaults while the rules are off ---------------------
    // The nils of the hand this cell scores, by the team's seats, the lower seat first (1 and
    // 3, 2 and 4): the text stays the number, the board marks the nils beside it.
    std::array<NilResult, 2> Nils{};
    // The bags the team carried on after the hand this cell totals, under the bag penalty;
    // kNoBags in every other cell.
    int Bags = kNoBags;
    // The bag penalties (100 points each) the hand this cell scores took.
    int BagPenalties = 0;

    bool operator==(const ScoreCell&) const = default;
};

class ScoreCard {
  public:
    using Row = std::array<ScoreCell, 2>;

    ScoreCard();

    // Row 0 is the fixed heading row ("Team One", "Team Two").
    int Rows() const { return int(rows_.size()); }
    const Row& RowAt(int row) const { return rows_[std::size_t(row)]; }
    ScoreCell& Cell(int row, int col) { return rows_[std::size_t(row)][std::size_t(col)]; }
    const ScoreCell& Cell(int row, int col) const { return rows_[std::size_t(row)][std::size_t(col)]; }

    int CurrentRow() const { return current_; }
    void SetCurrentRow(int row) { current_ = row; }
    ScoreCell& Current(int col) { return Cell(current_, col); }

    // Adds an empty row at the bottom and makes it current.
    void AddRow();
    // Back to the heading row and one empty current row 1.
    void Reset();

    bool operator==(const ScoreCard&) const = default;

  private:
    std::vector<Row> rows_;
    int current_ = 1;
};

// The number formats of the score card.
std::string FormatBid(int value);        // "#0 "
std::string FormatTotal(int value);      // "##0;-##0"
std::string FormatHandScore(int value);  // "+##0;-##0"

}  // namespace trickmere
