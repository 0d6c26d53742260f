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

}  // namespace
}  // namespace trickmere
