// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hand's summary in the user's words, one column a figure: each team's bid, tricks, the
// nils' results and the bags under the house rules, the hand's score and the new total. The
// panel over the table and the review window read the same columns, so they say the same.

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "core/hand_summary.h"
#include "core/seats.h"

namespace trickmere {

class SummaryWords {
    Q_DECLARE_TR_FUNCTIONS(SummaryWords)

  public:
    struct Column {
        QString Heading;
        TeamArray<QString> Cells;
        // A house rule's figure: where room is short it is told beside the others, not under
        // a heading of its own.
        bool Detail = false;
    };
    // The heading over the columns.
    static QString Title();
    // The figures, left to right; the team's name comes first, in the column headed "Team".
    static std::vector<Column> Columns(const HandSummary& summary);
    // The house rules' figures of team as one line: "Nil: made +100 · Bags: 3".
    static QString Details(const std::vector<Column>& columns, int team);
    // The whole summary as one sentence a team, for a screen reader.
    static QString Description(const HandSummary& summary);
};

}  // namespace trickmere
