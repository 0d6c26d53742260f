// SPDX-License-Identifier: GPL-3.0-or-later
// The information log: one growing run of notes, each followed by ", ".

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>

#include "board/table/info_log.h"

namespace trickmere {
namespace {

class Log : public testing::Test {
  protected:
    Log() {
        log.resize(521, 89);
        log.show();
    }
    InfoLog log;
};

TEST_F(Log, EntriesRunOnWithCommasAndNoLineBreak) {
    EXPECT_EQ(log.Text(), "");
    log.Append("Player Three Ace is highest spade");
    log.Append("Player One King is highest spade");
    EXPECT_EQ(log.Text(), "Player Three Ace is highest spade, Player One King is highest spade, ");
    EXPECT_FALSE(log.Text().contains('\n'));
}

TEST_F(Log, WrapsToItsWidthAndFollowsTheNewestEntry) {
    for (int i = 0; i < 200; ++i)
        log.Append(QStringLiteral("Player Four %1 is highest spade").arg(i).toStdString());
    const QFontMetrics metrics(log.font());
    QString joined;
    for (int line = 0; line < log.LineCount(); ++line) {
        joined += log.Line(line);
        EXPECT_LE(metrics.horizontalAdvance(log.Line(line).trimmed()), log.viewport()->width()) << line;
    }
    EXPECT_EQ(joined, log.Text());  // the lines are the text, cut at spaces
    EXPECT_GT(log.LineCount(), 20);
    EXPECT_EQ(log.verticalScrollBar()->value(), log.verticalScrollBar()->maximum());

    // Scrolled back to read, the view stays put while entries arrive.
    log.verticalScrollBar()->setValue(0);
    log.Append("Player Two Queen is highest spade");
    EXPECT_EQ(log.verticalScrollBar()->value(), 0);
}

TEST_F(Log, TheUserCannotTypeIntoIt) {
    log.Append("Player Two Ace is highest spade");
    QTest::keyClicks(&log, "typed");
    QTest::keyClick(&log, Qt::Key_Backspace);
    EXPECT_EQ(log.Text(), "Player Two Ace is highest spade, ");
}

TEST_F(Log, ALongLogDropsItsOldestWholeEntries) {
    const std::string entry = "Player Three Ten is highest spade";
    const qsizetype each = qsizetype(entry.size()) + 2;
    const int entries = int(InfoLog::kMaxChars / each) + 5000;
    for (int i = 0; i < entries; ++i)
        log.Append(entry);
    EXPECT_LE(log.Text().size(), InfoLog::kMaxChars);
    EXPECT_GT(log.Text().size(), InfoLog::kMaxChars / 2);
    EXPECT_TRUE(log.Text().startsWith(QString::fromStdString(entry)));
    EXPECT_TRUE(log.Text().endsWith(QString::fromStdString(entry) + ", "));
    EXPECT_EQ(log.Text().size() % each, 0);

    // The lines kept across the cuts are still the text, cut at spaces, each within the width.
    const QFontMetrics metrics(log.font());
    QString joined;
    for (int line = 0; line < log.LineCount(); ++line) {
        joined += log.Line(line);
        ASSERT_LE(metrics.horizontalAdvance(log.Line(line).trimmed()), log.viewport()->width()) << line;
    }
    EXPECT_EQ(joined, log.Text());
}

// Entries are laid out and shown by the log itself, a frame later, even when nobody asks for
// the lines: what the user sees of a training run catches up while the game loop pumps events.
TEST_F(Log, CatchesUpWithinAFrameOfItsOwn) {
    for (int i = 0; i < 100; ++i)
        log.Append("Player One Ace is highest spade");
    QScrollBar* bar = log.verticalScrollBar();
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 10; }, 1000));
    EXPECT_GT(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), bar->maximum());
    const QImage shown = log.viewport()->grab().toImage();
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ink += qGray(shown.pixel(x, y)) < 128;
    EXPECT_GT(ink, 50);
}

// What a kept game holds of the log: its newest whole entries, at most kKeptChars, and how
// long it had grown; going back cuts the log back, coming back from a file shows the part kept.
TEST_F(Log, AKeptMomentHoldsTheNewestEntriesAndTheLengthToGoBackTo) {
    const QString entry = QStringLiteral("Player Three Jack is highest spade, ");
    for (int i = 0; i < 200; ++i)
        log.Append("Player Three Jack is highest spade");
    const QString then = log.Text();
    const qint64 length = log.Length();
    const QString tail = log.Tail();
    EXPECT_EQ(length, 200 * entry.size());
    EXPECT_LE(tail.size(), InfoLog::kKeptChars);
    EXPECT_GT(tail.size(), InfoLog::kKeptChars - entry.size());
    EXPECT_TRUE(tail.startsWith(QStringLiteral("Player Three Jack")));
    EXPECT_TRUE(then.endsWith(tail));

    // A card taken back: the entries written since go, every older one stays.
    log.Append("Player Two Ace is highest spade");
    log.RestoreTo(length, QString());
    EXPECT_EQ(log.Text(), then);
    EXPECT_EQ(log.Length(), length);

    // A game resumed in a new window: the part kept, counted as the whole length.
    InfoLog fresh;
    fresh.RestoreTo(length, tail);
    EXPECT_EQ(fresh.Text(), tail);
    EXPECT_EQ(fresh.Length(), length);
    fresh.Append("Player Two Ace is highest spade");
    EXPECT_EQ(fresh.Length(), length + QStringLiteral("Player Two Ace is highest spade, ").size());

    // A short log is kept whole; one just over the limit from its second entry.
    InfoLog shortLog;
    shortLog.Append("Player Four Two is highest spade");
    EXPECT_EQ(shortLog.Tail(), shortLog.Text());
    InfoLog justOver;
    justOver.Append(std::string(std::size_t(InfoLog::kKeptChars) - 10, 'x'));
    justOver.Append("Player Four Two is highest spade");
    EXPECT_EQ(justOver.Tail(), "Player Four Two is highest spade, ");
    for (const int extra : {-1, 0, 1}) {
        InfoLog atLimit;
        atLimit.Append(std::string(std::size_t(InfoLog::kKeptChars + extra - 2), 'y'));
        EXPECT_EQ(atLimit.Tail().size(), extra <= 0 ? atLimit.Text().size() : 0) << extra;
    }
}

// The log cut at its front still counts what it dropped, so a moment kept before the cut is
// told from one after it.
TEST_F(Log, TheLengthCountsWhatALongLogDropped) {
    const std::string entry(60, 'x');
    qint64 appended = 0;
    while (log.Text().size() >= appended) {
        log.Append(entry);
        appended += qint64(entry.size()) + 2;
    }
    EXPECT_EQ(log.Length(), appended);
    EXPECT_LT(log.Text().size(), appended);
    // A moment from before the cut cannot be cut back to: the part it kept shows.
    log.RestoreTo(100 * 62, QStringLiteral("abc, "));
    EXPECT_EQ(log.Text(), "abc, ");
    EXPECT_EQ(log.Length(), 100 * 62);
}

}  // namespace
}  // namespace trickmere
