// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/score_card.h"

#include <cstdio>

#include "core/string_table.h"

namespace trickmere {

ScoreCard::ScoreCard() {
    Reset();
}

void ScoreCard::AddRow() {
    rows_.emplace_back();
    current_ = Rows() - 1;
}

void ScoreCard::Reset() {
    rows_.assign(2, Row{});
    rows_[0][0] = {"Team One", true};
    rows_[0][1] = {"Team Two", true};
    current_ = 1;
}

std::string FormatBid(int value) {
    return std::to_string(value) + " ";
}

// std::to_string writes the minus sign itself; only the plus sign needs adding.
std::string FormatTotal(int value) {
    return std::to_string(value);
}

// Formatted in one step: joining two temporary strings here trips a false overlap warning in
// GCC 12's optimiser.
std::string FormatHandScore(int value) {
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%+d", value);
    return std::string(text, std::size_t(n));
}

}  // namespace trickmere
