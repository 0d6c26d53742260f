// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/words/hand_summary_words.h"

#include <QStringList>

#include "board/words/words.h"

namespace trickmere {

namespace {

QString Signed(int points) {
    return points > 0 ? QStringLiteral("+%1").arg(points) : QString::number(points);
}

QString NilName(NilBid nil) {
    return nil == NilBid::Blind ? SummaryWords::tr("Blind Nil") : SummaryWords::tr("Nil");
}

bool AnyNil(const HandSummary& summary) {
    for (int t = 1; t <= 2; ++t)
        for (const NilResult& nil : summary.Scores[t].Nils)
            if (nil.Bid != NilBid::None)
                return true;
    return false;
}

// The team's bid: its seats' bids that are not nils, then each nil by name ("4 + Nil").
QString BidText(const HandSummary& summary, int team) {
    if (summary.Unbid)
        return QStringLiteral("-");
    const TeamHandScore& score = summary.Scores[team];
    QStringList parts;
    int nils = 0;
    for (const NilResult& nil : score.Nils)
        nils += nil.Bid != NilBid::None;
    // Two nils leave no contract to show.
    if (nils < 2)
        parts << QString::number(score.Contract);
    for (const NilResult& nil : score.Nils)
        if (nil.Bid != NilBid::None)
            parts << NilName(nil.Bid);
    return parts.join(QStringLiteral(" + "));
}

// Each nil of the team, made or broken, with what it scored.
QString NilText(const TeamHandScore& score) {
    QStringList parts;
    for (const NilResult& nil : score.Nils) {
        if (nil.Bid == NilBid::None)
            continue;
        const QString points = Signed(NilPoints(nil));
        if (nil.Made)
            //: A nil bid made, in the hand's summary, with the points it scored (+100, +200).
            parts << SummaryWords::tr("made %1").arg(points);
        else
            //: A nil bid broken, in the hand's summary, with the points it lost (-100, -200).
            parts << SummaryWords::tr("broken %1").arg(points);
    }
    return parts.isEmpty() ? QStringLiteral("-") : parts.join(QStringLiteral(", "));
}

}  // namespace

QString SummaryWords::Title() {
    //: The heading of the summary shown over the table at the end of a hand.
    return tr("The hand's score");
}

std::vector<SummaryWords::Column> SummaryWords::Columns(const HandSummary& summary) {
    std::vector<Column> columns;
    bool detail = false;
    auto add = [&](const QString& heading, auto cell) {
        Column column{heading, {}, detail};
        for (int t = 1; t <= 2; ++t)
            column.Cells[t] = cell(t);
        columns.push_back(std::move(column));
    };
    add(tr("Team"), [](int t) { return Words::TeamName(t); });
    add(tr("Bid"), [&](int t) { return BidText(summary, t); });
    add(tr("Tricks"), [&](int t) { return QString::number(summary.Tricks[t]); });
    detail = true;
    if (summary.Nil && AnyNil(summary))
        add(tr("Nil"), [&](int t) { return NilText(summary.Scores[t]); });
    if (summary.BagPenalty) {
        //: The overtricks a team carries on after the hand, toward the next bag penalty.
        add(tr("Bags"), [&](int t) { return QString::number(summary.Scores[t].BagsCarried); });
        add(tr("Penalty"), [&](int t) {
            const int penalties = summary.Scores[t].BagPenalties;
            return penalties ? Signed(-kBagPenaltyPoints * penalties) : QStringLiteral("-");
        });
    }
    detail = false;
    //: The points the hand adds to a team's total (or takes from it).
    add(tr("Hand"), [&](int t) { return Signed(summary.Scores[t].HandScore); });
    add(tr("Total"), [&](int t) { return QString::number(summary.Scores[t].Total); });
    return columns;
}

QString SummaryWords::Details(const std::vector<Column>& columns, int team) {
    QStringList figures;
    for (const Column& column : columns)
        if (column.Detail)
            //: One house rule's figure of a team in the hand's summary: "Nil: made +100", "Bags: 3".
            figures << tr("%1: %2").arg(column.Heading, column.Cells[team]);
    return figures.join(QStringLiteral(" \u00b7 "));
}

QString SummaryWords::Description(const HandSummary& summary) {
    const std::vector<Column> columns = Columns(summary);
    QStringList teams;
    for (int t = 1; t <= 2; ++t) {
        QStringList figures;
        for (std::size_t i = 1; i < columns.size(); ++i)
            //: One figure of a team in the spoken hand's summary: "Bid 4", "Total 120".
            figures << tr("%1 %2").arg(columns[i].Heading, columns[i].Cells[t]);
        teams << columns[0].Cells[t] + QStringLiteral(": ") + figures.join(QStringLiteral(", "));
    }
    return teams.join(QStringLiteral("; ")) + QLatin1Char('.');
}

}  // namespace trickmere
