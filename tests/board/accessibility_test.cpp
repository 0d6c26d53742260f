// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds on the table: every control and card named for what it shows, the
// user's cards as buttons, and the game's news announced through the window's status label.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <set>

#include "board/table/announcer.h"
#include "board/table/board_controls.h"
#include "board/table/board_layout.h"
#include "board/table/info_log.h"
#include "board/table/log_accessibility.h"
#include "board/table/table_descriptions.h"
#include "board/widgets/image_widget.h"
#include "board/widgets/shape_widget.h"
#include "core/game_events.h"
#include "core/options.h"
#include "core/score_card.h"
#include "core/tables.h"
#include "savegame/save_point.h"
#include "learning/win_rate_table.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

TEST(TableDescriptions, SayWhatTheTableShows) {
    const Card tenHearts = CardOfCode("TH"), aceSpades = CardOfCode("AS");
    const struct {
        QString Said, Expected;
    } cases[] = {
        {CardName(tenHearts), "Ten of Hearts"},
        {CardName(CardOfCode("2C")), "Two of Clubs"},
        {CardName(CardOfCode("QD")), "Queen of Diamonds"},
        {CardName(Card()), ""},
        {DescribeHandCard(tenHearts, HandCardState::Held), "Ten of Hearts"},
        {DescribeHandCard(tenHearts, HandCardState::Playable), "Ten of Hearts, can be played"},
        {DescribeHandCard(tenHearts, HandCardState::Playable, true), "Ten of Hearts, raised, can be played"},
        {DescribeHandCard(tenHearts, HandCardState::NotPlayable), "Ten of Hearts, cannot be played"},
        {DescribePlayedCard("Player Three", aceSpades), "Player Three's played card: Ace of Spades"},
        {DescribePlayedCard("Player Three", Card()), "Player Three's played card: none"},
        {DescribeLastTrickCard("Player Two", CardOfCode("KC"), true),
         "Last hand, Player Two: King of Clubs, won the trick"},
        {DescribeLastTrickCard("Player Two", CardOfCode("KC"), false),
         "Last hand, Player Two: King of Clubs"},
        {DescribeShouldHavePlayed(CardOfCode("QD")), "Should have played: Queen of Diamonds"},
        {DescribeSeatFigures(4, 2), "Bid 4, 2 tricks"},
        {DescribeSeatFigures(0, 1), "Bid 0, 1 trick"},
        {DescribeSeatFigures(13, 0), "Bid 13, 0 tricks"},
        {DescribeSeatFigures(std::nullopt, 3), "3 tricks"},
        {DescribeSeatFigures(std::nullopt, 1), "1 trick"},
        {DescribePlay("Player Three", aceSpades), "Player Three plays the Ace of Spades."},
        {DescribeTrickWon("Anna", 1), "Anna takes the trick (1 trick)."},
        {DescribeTrickWon("Player Two", 3), "Player Two takes the trick (3 tricks)."},
        {DescribeHandScore(52, 152, -30, 40), "Hand scored: Team One 52, total 152; Team Two -30, total 40."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Said, c.Expected);
    std::set<QString> names;
    for (int id = 0; id < 52; ++id)
        names.insert(CardName(Card::FromId(id)));
    EXPECT_EQ(names.size(), 52u);
    EXPECT_EQ(names.count(QString()), 0u);
}

class TableAccessibility : public testing::Test {
  protected:
    // The user leads the first trick of a hand, holding the cards below; the board resumes the
    // game there, drawing the table from it.
    TableAccessibility() : board(table, Random(7)) {
        board.SetDelayFactor(0.0);
        board.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&board));
        Game game = StagedFirstLead({"AS", "9S", "KH", "7H", "2H", "QC", "4C", "JD", "8D", "6D", "5D", "3D", "2D"});
        TableState& s = game.State;
        s.TeamScores[1].HandScore = 52;
        s.TeamScores[1].Total = 152;
        s.TeamScores[2].HandScore = -30;
        s.TeamScores[2].Total = 40;
        board.ResumeGame(SavedGame(SavePoint(game, table)));
    }
    void Show(EventKind kind, int seat = 0, const char* card = nullptr, int index = 0) {
        ShowEvent(board, kind, seat, card, index);
    }
    QWidget* W(const QString& name) { return board.findChild<QWidget*>(name); }
    static QString Name(QObject* object) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
    }
    static QAccessible::Role Role(QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->role();
    }

    WinRateTable table;
    GameBoard board;
};

TEST_F(TableAccessibility, TheUsersCardsAreButtonsNamedForTheCardAndWhetherItCanBePlayed) {
    auto* first = qobject_cast<ImageWidget*>(W("imgCard_1"));
    auto* sixth = qobject_cast<ImageWidget*>(W("imgCard_6"));
    EXPECT_EQ(Role(first), QAccessible::Button);
    // At the user's lead the cards that answer are enabled: spades are not broken.
    EXPECT_EQ(Name(sixth), "Queen of Clubs, can be played");
    EXPECT_EQ(Name(first), "Ace of Spades, cannot be played");
    sixth->MoveTo(sixth->Place().Left, sixth->Place().Top - layout::kCardRise);
    EXPECT_EQ(Name(sixth), "Queen of Clubs, raised, can be played");
    // Pressing it is a click; a card that cannot be played has nothing to press.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(sixth);
    ASSERT_NE(face->actionInterface(), nullptr);
    EXPECT_EQ(face->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(first)->actionInterface()->actionNames().isEmpty());
    QSignalSpy clicks(sixth, &ImageWidget::Clicked);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.front().front().toInt(), 6);
}

TEST_F(TableAccessibility, PlayedCardsAndTheLastHandSayWhoseTheyAre) {
    auto* played = W("imgPlayedCards_3");
    EXPECT_EQ(Role(played), QAccessible::Graphic);
    EXPECT_EQ(Name(played), "Player Three's played card: none");
    Show(EventKind::CardShown, 3, "AS");
    EXPECT_EQ(Name(played), "Player Three's played card: Ace of Spades");
    EXPECT_EQ(Name(W("imgShouldHavePlayed")), "Should have played: none");
    EXPECT_EQ(Name(W("imgLastHand_2")), "Last hand, Player Two: none");
    EXPECT_EQ(Name(W("shpPlayer3_1")), "Player Three's card, face down");
    EXPECT_EQ(Name(W("shpPlayer1TricksGot_4")), "Player One's trick 4");
    EXPECT_EQ(Name(board.Table()), "Card table");
}

TEST_F(TableAccessibility, TheLogIsReadFromItsNewestEntries) {
    InfoLog* log = board.findChild<InfoLog*>("rtfInfo");
    Show(EventKind::TopSpadeLed, 2, "AS");
    Show(EventKind::TopSpadeLed, 3, "KS");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(log);
    EXPECT_EQ(face->role(), QAccessible::StaticText);
    EXPECT_EQ(face->text(QAccessible::Name), "Game log");
    EXPECT_EQ(face->text(QAccessible::Description), "Player Two Ace is highest spade, Player Three King is highest spade");
    // A long log gives its last whole entries only.
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("entry %1, ").arg(i);
    EXPECT_EQ(LogTail(text).left(6), "entry ");
    EXPECT_TRUE(LogTail(text).endsWith("entry 199"));
    EXPECT_LE(LogTail(text).size(), kLogTailChars);
    EXPECT_EQ(LogTail(""), "");
}

TEST_F(TableAccessibility, EveryControlOfTheTableHasAName) {
    Show(EventKind::TurnShown, 2);  // the figures beside the names come with the turn
    for (QWidget* w : board.Table()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden())
            continue;
        EXPECT_FALSE(Name(w).isEmpty()) << w->objectName().toStdString();
    }
    EXPECT_EQ(Name(W("lblSeatFigures_1")), "Bid 0, 0 tricks");
    EXPECT_EQ(Name(W("cmdStartGame")), "End Game");  // a game is in play
}

TEST_F(TableAccessibility, ACardPlayedATrickTakenAndAHandScoredAreAnnounced) {
    Show(EventKind::CardShown, 3, "TC");
    QLabel* label = AnnouncementLabel(&board);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Player Three plays the Ten of Clubs.");
    EXPECT_EQ(Name(label), "Player Three plays the Ten of Clubs.");
    // The events that tell a screen reader of the change reach the bus only (the offscreen
    // platform has no accessibility); the AT-SPI check sees the label there.

    // News in the same turn of the event loop is read out together; the next turn starts afresh.
    Show(EventKind::CardShown, 4, "2C");
    EXPECT_EQ(label->text(), "Player Three plays the Ten of Clubs. Player Four plays the Two of Clubs.");
    QCoreApplication::processEvents();
    Show(EventKind::TrickCollected, 2, nullptr, 1);
    EXPECT_EQ(label->text(), "Player Two takes the trick (1 trick).");
    QCoreApplication::processEvents();

    EventList scored;
    scored.Add(EventKind::ScoreCardChanged);
    scored.Sheets.emplace_back().AddRow();
    board.Render(scored);
    EXPECT_EQ(label->text(), "Hand scored: Team One 52, total 152; Team Two -30, total 40.");
    QCoreApplication::processEvents();
    // A card reset for a new game is no news.
    EventList reset;
    reset.Add(EventKind::ScoreCardChanged);
    reset.Sheets.emplace_back();
    board.Render(reset);
    EXPECT_EQ(label->text(), "Hand scored: Team One 52, total 152; Team Two -30, total 40.");
    // The label is under the table: it is not in the picture.
    EXPECT_EQ(label->geometry().size(), QSize(1, 1));
    EXPECT_NE(board.childAt(0, 0), label);
}

}  // namespace
}  // namespace trickmere::tests
