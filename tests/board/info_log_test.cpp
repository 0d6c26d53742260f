// The information log: one growing run of notes, each followed by ", ".

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>

#include "board/info_log.h"

namespace trickmere {
namespace {

class Log : public ::testing::Test {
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
}

}  // namespace
}  // namespace trickmere
