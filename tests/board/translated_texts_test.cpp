// SPDX-License-Identifier: GPL-3.0-or-later
// The board in another language: the translations the build makes are loaded as the game
// loads them, and every label and button of the table, the options box, the bid box, the
// analyzer and the help still shows its whole text in the room it has. German and Spanish
// words run longer than English ones; the English layout must hold them.
//
// TRICKMERE_SCREENSHOT_DIR, when set, receives a picture of each window in each language.

#include <gtest/gtest.h>

#include <cerrno>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "board/analyzer/ai_analyzer.h"
#include "board/dialogs/bid_dialog.h"
#include "board/dialogs/help_pages.h"
#include "board/dialogs/help_window.h"
#include "board/dialogs/options_dialog.h"
#include "board/table/board_window.h"
#include "board/table/hand_summary_panel.h"
#include "board/table/refusal_note.h"
#include "board/table/score_grid.h"
#include "board/table/table_descriptions.h"
#include "board/words/words.h"
#include "core/game.h"
#include "core/score_card.h"
#include "core/tables.h"
#include "host/ui_language.h"
#include "learning/win_rate_table.h"
#include "sim/file_words.h"

namespace trickmere {
namespace {

// The log's event for a top spade led by seat with the spade of rankIndex.
GameEvent TopSpade(int seat, int rankIndex) {
    GameEvent e;
    e.Kind = EventKind::TopSpadeLed;
    e.Seat = std::uint8_t(seat);
    e.Card = Card(Suit::Spades, rankIndex);
    return e;
}

// The language installed for one test; the tests' own English comes back after it.
class Language {
  public:
    // The system locale is read once per process, so the language is given as a locale here;
    // LANGUAGE itself is tried on the real game (tests/app).
    explicit Language(const char* name) {
        installed_ = InstallTranslations(*QCoreApplication::instance(), QLocale(QLatin1String(name)),
                                         {QStringLiteral(TRICKMERE_QM_DIR)});
    }
    ~Language() {
        for (QTranslator* t :
             QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        InstallTranslations(*QCoreApplication::instance(), QLocale(QLocale::English),
                            {QStringLiteral(TRICKMERE_QM_DIR)});
    }
    QString Installed() const { return installed_; }

  private:
    QString installed_;
};

QString Shown(const QString& text) {
    // A mnemonic's '&' is not drawn.
    QString shown = text;
    shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return shown;
}

// A label of a pixel or so is for a screen reader only (the live status line): its text is
// read, not drawn.
bool OnScreen(const QWidget& widget) {
    return widget.width() > 2 && widget.height() > 2;
}

// The texts of window that do not fit the room their widget gives them, one line each.
QStringList Clipped(QWidget& window) {
    QStringList clipped;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || !OnScreen(*label) || label->text().isEmpty() ||
            label->textFormat() == Qt::RichText)
            continue;
        const QFontMetrics fm(label->font());
        const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
        // A wrapping label breaks between words: each word must fit; the lines must fit the height.
        QStringList pieces = label->text().split(QLatin1Char('\n'));
        if (label->wordWrap()) {
            pieces = label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            const QRect needed = fm.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, label->text());
            if (needed.height() > label->contentsRect().height())
                clipped << QStringLiteral("%1: \"%2\" needs %3 px of height, has %4")
                               .arg(label->objectName(), label->text())
                               .arg(needed.height())
                               .arg(label->contentsRect().height());
        }
        for (const QString& piece : pieces)
            if (fm.horizontalAdvance(piece) > room)
                clipped << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                               .arg(label->objectName(), piece)
                               .arg(fm.horizontalAdvance(piece))
                               .arg(room);
    }
    // A label's text must not run into what stands beside it either: another text, a card's
    // place, the score card or the edge of the window it is in.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        QWidget* parent = label->parentWidget();
        if (!label->isVisibleTo(&window) || !OnScreen(*label) || label->text().isEmpty() || label->wordWrap() ||
            !parent)
            continue;
        const QFontMetrics fm(label->font());
        const QRect contents = label->contentsRect();
        int width = 0;
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            width = std::max(width, fm.horizontalAdvance(line));
        // Leading blanks are room, not ink (" = Who Won" starts right at its legend's square).
        const QString text0 = label->text();
        const int blanks = fm.horizontalAdvance(text0.left(
            text0.size() - QString(text0).remove(QRegularExpression(QStringLiteral("^ +"))).size()));
        QRect text(contents.left() + label->margin() + label->indent(), contents.top(), width,
                   contents.height());
        if (label->alignment() & Qt::AlignRight)
            text.moveRight(contents.right() - label->margin());
        else if (label->alignment() & Qt::AlignHCenter)
            text.moveLeft(contents.left() + (contents.width() - width) / 2);
        text.translate(label->pos());
        text.setLeft(text.left() + blanks);
        if (!parent->rect().contains(text))
            clipped << QStringLiteral("%1: \"%2\" runs out of its window")
                           .arg(label->objectName(), label->text());
        for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == label || !other->isVisibleTo(&window) || !OnScreen(*other) ||
                !other->geometry().intersects(text))
                continue;
            // What lies wholly under the text is its background, not a neighbour.
            if (other->geometry().contains(label->geometry()))
                continue;
            clipped << QStringLiteral("%1: \"%2\" runs into %3")
                           .arg(label->objectName(), label->text(), other->objectName());
        }
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty() ||
            qobject_cast<QTabBar*>(button->parent()))
            continue;
        // The room the style leaves the text, inside the frame, the margins and the box to tick.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool box = qobject_cast<QCheckBox*>(button) != nullptr;
        const QRect room = button->style()->subElementRect(
            box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics fm(button->font());
        const int needed = fm.horizontalAdvance(Shown(button->text()));
        if (needed > room.width() || fm.height() > button->height())
            clipped << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                           .arg(button->objectName(), Shown(button->text()))
                           .arg(needed)
                           .arg(room.width());
    }
    return clipped;
}

void Save(QWidget& window, const char* language, const char* name) {
    const QString folder = qEnvironmentVariable("TRICKMERE_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        window.grab().save(
            QStringLiteral("%1/%2-%3.png").arg(folder, QLatin1String(name), QLatin1String(language)));
    }
}

// Shows window, checks it and puts it away again.
void Check(QWidget& window, const char* language, const char* name) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const QStringList clipped = Clipped(window);
    EXPECT_TRUE(clipped.isEmpty()) << language << ", " << name << ":\n"
                                   << clipped.join(QLatin1Char('\n')).toStdString();
    Save(window, language, name);
    window.hide();
}

class TranslatedTexts : public testing::TestWithParam<const char*> {};

TEST_P(TranslatedTexts, NoTextOfTheWindowsIsClipped) {
    const Language language(GetParam());
    const bool english = QLatin1String(GetParam()) == QLatin1String("en");
    ASSERT_EQ(language.Installed(), english ? QString() : QLatin1String(GetParam()))
        << "the build makes " TRICKMERE_QM_DIR;

    WinRateTable table;
    GameBoard board(table, Random(3));
    // The table's texts as a hand shows them: the longest figures and seat names.
    for (int seat = 1; seat <= 4; ++seat) {
        auto* figures = board.findChild<QLabel*>(QStringLiteral("lblSeatFigures_%1").arg(seat));
        ASSERT_NE(figures, nullptr);
        figures->setText(
            QCoreApplication::translate("trickmere::GameBoard", "Bid %1 \u00b7 %2").arg(13).arg(13));
        figures->adjustSize();
    }
    Check(board, GetParam(), "board");

    // The hand's end under every house rule, with the widest figures a hand can give: a team
    // with a blind nil broken beside a nil made, the other paying a bag penalty; and the
    // longest reason a card may not be played.
    HandSummary worst;
    worst.Nil = worst.BagPenalty = true;
    worst.Tricks = {{13, 0}};
    worst.Scores[1].Nils = {NilResult{NilBid::Blind, false}, NilResult{NilBid::Nil, true}};
    worst.Scores[1].HandScore = -100;
    worst.Scores[1].Total = -1000;
    worst.Scores[1].BagsCarried = 9;
    worst.Scores[2].Contract = 13;
    worst.Scores[2].HandScore = -230;
    worst.Scores[2].Total = -1000;
    worst.Scores[2].BagPenalties = 1;
    board.SummaryPanel().Show(worst);
    Check(board, GetParam(), "board-hand-end");
    board.SummaryPanel().hide();
    QString longest;
    Refusal why;
    for (CardRefusal kind : {CardRefusal::FollowSuit, CardRefusal::SpadesNotBroken, CardRefusal::LowestClubFirst})
        for (Suit suit : {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs})
            if (const QString text = RefusalNote::Text({kind, suit, Card()}); text.size() > longest.size()) {
                longest = text;
                why = {kind, suit, Card()};
            }
    board.Refusals().Show(why, DeckColours::Four);
    Check(board, GetParam(), "board-refusal");
    board.Refusals().Dismiss();
    // A hint's note names a card: the longest name in the language.
    Card longestCard;
    for (int id = 0; id < kDeckSize; ++id)
        if (DescribeCardHint(Card::FromId(id)).size() > DescribeCardHint(longestCard).size())
            longestCard = Card::FromId(id);
    board.Refusals().ShowNote(longestCard.Suit(), DescribeCardHint(longestCard), DeckColours::Four);
    Check(board, GetParam(), "board-hint");
    board.Refusals().Dismiss();

    OptionsDialog options;
    Check(options, GetParam(), "options");
    HumanBidDialog bid(4, true);
    Check(bid, GetParam(), "bid");
    // Bidding in turn, the longest line of the bids before the user's.
    Game bidding(Random(1));
    LoadSeatNames(bidding);
    bidding.State.Options.BidFromLeader = true;
    bidding.State.FirstLeader = 2;
    bidding.State.Players[2].Nil = NilBid::Blind;
    bidding.State.Players[3].Bid = 13;
    bidding.State.Players[4].Nil = NilBid::Nil;
    HumanBidDialog inTurn(4, true, nullptr, true, Words::BidsBefore(bidding, 1));
    ASSERT_NE(inTurn.BidsBefore(), nullptr);
    Check(inTurn, GetParam(), "bid in turn");
    inTurn.ShowHint(13, DescribeBidHint(QStringLiteral("13")));
    Check(inTurn, GetParam(), "bid in turn, hinted");
    AIAnalyzer analyzer(table, nullptr);
    Check(analyzer, GetParam(), "analyzer");
    HelpWindow help;
    for (int page : {kHowToPlayPage, kKeysPage, kAboutPage}) {
        help.ShowPage(page);
        Check(help, GetParam(), page == kHowToPlayPage ? "help" : page == kKeysPage ? "keys" : "about");
    }
}

// The score card's widest marks in the language: both seats' nils beside a three-figure loss,
// a nil and bags in a first hand's one cell, nine bags beside a four-figure total. Each is
// drawn whole beside its number.
TEST_P(TranslatedTexts, TheScoreCardsMarksFitBesideTheirNumbers) {
    const Language language(GetParam());
    WinRateTable table;
    GameBoard board(table, Random(3));
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    ScoreCard card;
    card.Cell(1, 0) = {"130", false, 4, {NilResult{NilBid::Nil, true}, NilResult{}}, 3};
    card.Cell(1, 1) = {"-170", false, 5, {NilResult{}, NilResult{NilBid::Blind, false}}, 8};
    card.AddRow();
    card.Cell(2, 0) = {"-300", true, 0, {NilResult{NilBid::Blind, false}, NilResult{NilBid::Nil, false}}};
    card.Cell(2, 1) = {"+400",  true, 0, {NilResult{NilBid::Blind, true}, NilResult{NilBid::Blind, true}},
                       kNoBags, 1};
    card.AddRow();
    card.Cell(3, 0) = {"-1170", false, kNoTeamBid, {}, 9};
    card.Cell(3, 1) = {"1230", false, kNoTeamBid, {}, 1};
    card.AddRow();
    auto* grid = board.findChild<ScoreGrid*>("flexScoreCard");
    grid->Show(card);
    QCoreApplication::processEvents();
    for (int row = 1; row <= 3; ++row)
        for (int col = 0; col < 2; ++col) {
            const ScoreGrid::MarkPlaces places = grid->CellMarkPlaces(row, col);
            const std::string where = std::string(GetParam()) + ", row " + std::to_string(row) + ", column " +
                                      std::to_string(col) + ": " + grid->CellMark(row, col).toStdString();
            EXPECT_TRUE(places.Whole) << where;
            EXPECT_FALSE(places.Mark.intersects(places.Number)) << where;
            EXPECT_TRUE(places.Cell.contains(places.Mark)) << where;
        }
    Save(*grid, GetParam(), "score-marks");
}

// English, the layout's own language, as the reference: the checks find nothing there.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedTexts, testing::Values("en", "de", "es"));

// The words the board finds for what the engine hands up, in the translated language: the
// engine's own names never reach the screen.
TEST(TranslatedWords, TheBoardWordsTheEnginesValues) {
    const Language german("de");
    ASSERT_EQ(german.Installed(), QLatin1String("de"));
    Game game(Random(1));
    LoadSeatNames(game);
    EXPECT_EQ(Words::LogText(TopSpade(3, 1), game),
              QStringLiteral("Spieler Drei: Ass ist das höchste Pik"));
    EXPECT_EQ(Words::CardName(Card(Suit::Hearts, 5)), QStringLiteral("Herz Zehn"));
    EXPECT_EQ(Words::SuitName(Suit::Diamonds), QStringLiteral("Karo"));
    EXPECT_EQ(Words::RankName(4), QStringLiteral("Bube"));
    const Words::Message won = Words::VictoryMessage(1, QStringLiteral("Anna"));
    EXPECT_EQ(won.Title, QStringLiteral("GLÜCKWUNSCH, TEAM EINS!"));
    EXPECT_EQ(won.Text, QStringLiteral("Anna \n\nDU HAST GEWONNEN!"));
    // A name the user typed is shown as typed, in any language.
    game.Names[1] = std::string(200, 'x');
    EXPECT_EQ(Words::LogText(TopSpade(1, 2), game),
              QString(200, QLatin1Char('x')) + QStringLiteral(": König ist das höchste Pik"));
}

// In English the words are the game's own texts, exactly.
TEST(TranslatedWords, InEnglishTheyAreTheSourceTexts) {
    Game game(Random(1));
    LoadSeatNames(game);
    EXPECT_EQ(Words::LogText(TopSpade(2, 3), game), QStringLiteral("Player Two Queen is highest spade"));
    EXPECT_EQ(Words::CardName(Card(Suit::Hearts, 5)), QStringLiteral("Ten of Hearts"));
    const Words::Message lost = Words::VictoryMessage(2, QStringLiteral("Anna"));
    EXPECT_EQ(lost.Title, QStringLiteral("CONGRATULATIONS TEAM TWO!"));
    EXPECT_EQ(lost.Text, QStringLiteral("Team Two won the game."));
}

// The log's entries as the controller writes them: the words kept for a top spade led follow
// a seat renamed between games, and a nil's end is worded as ever.
TEST(TranslatedWords, TheLogsKeptWordsFollowARenamedSeat) {
    Game game(Random(1));
    LoadSeatNames(game);
    LogWording wording;
    EXPECT_EQ(wording(game, TopSpade(2, 3)), "Player Two Queen is highest spade");
    EXPECT_EQ(wording(game, TopSpade(2, 3)), "Player Two Queen is highest spade");
    game.Names[2] = "Anna";
    EXPECT_EQ(wording(game, TopSpade(2, 3)), "Anna Queen is highest spade");
    for (int rank : {1, kRankCount})
        EXPECT_EQ(wording(game, TopSpade(4, rank)), Words::LogText(TopSpade(4, rank), game).toStdString());
    GameEvent nil;
    nil.Kind = EventKind::NilEnded;
    nil.Seat = 2;
    nil.Flag = true;
    EXPECT_EQ(wording(game, nil), Words::LogText(nil, game).toStdString());
}

// Every file problem the engine hands up: the board's English and the simulator's (whose output
// must stay as it always was) say the same, word for word; in German the path and the reason
// stay whole inside the sentence.
TEST(TranslatedWords, FileProblemsReadTheSameOnTheBoardAndInTheSimulator) {
    using Kind = FileProblem::Kind;
    const FileError full = SystemError(ENOSPC);
    const FileError folder{FileError::Kind::NotRegular, 0, FileType::Folder, {}};
    const FileError link{FileError::Kind::NotRegular, 0, FileType::NamedPipe, "/tmp/pipe"};
    const FileError replaced{FileError::Kind::KeptBeingReplaced, 0, FileType::Special, {}};
    const FileError crowded{FileError::Kind::TooManyDamaged, 0, FileType::Special, {}};
    const FileError unreadable{FileError::Kind::NotReadable, 0, FileType::Folder, "/tmp/dir"};
    FileError large{FileError::Kind::TooLarge, EFBIG, FileType::Regular, {}};
    large.Limit = 64u << 20;
    FileError small = large;
    small.Limit = 1000;
    FileError one = large;
    one.Limit = 1;
    const FileError nowhere{FileError::Kind::LeadsNowhere, ENOENT, FileType::SymbolicLink, "/media/gone"};
    std::vector<FileProblem> problems;
    for (const Kind kind :
         {Kind::TableInUse, Kind::TableCannotWrite, Kind::TableNoLock, Kind::TableCannotRead,
          Kind::TableSaveFailed, Kind::TableLostAtExit, Kind::SavedGameUnreadable, Kind::SavedGameSetAside,
          Kind::SavedGameStuck, Kind::GameSaveFailed, Kind::GameLostAtExit, Kind::StatisticsUnreadable,
          Kind::StatisticsDamaged, Kind::StatisticsStuck, Kind::StatisticsSetAside,
          Kind::StatisticsSaveFailed, Kind::HandRecordFailed})
        for (const FileError& error :
             {full, folder, link, replaced, crowded, unreadable, large, small, one, nowhere})
            problems.push_back(ProblemOf(kind, "/home/ann/.local/share/Trickmere/Bidding.hst", error));
    for (const ContentProblem content :
         {ContentProblem::CutShort, ContentProblem::Damaged, ContentProblem::NotASavedGame,
          ContentProblem::OtherVersion, ContentProblem::TooLong, ContentProblem::Unreachable}) {
        FileProblem kept = ProblemOf(Kind::SavedGameSetAside, "/tmp/Game.save");
        kept.Content = content;
        kept.Version = 1;
        kept.ReadsFrom = 2;
        kept.Reads = 3;
        kept.Detail = "the leader is no seat";
        kept.KeptAs = "/tmp/Game.save.damaged";
        problems.push_back(kept);
    }
    for (const FileProblem& problem : problems)
        EXPECT_EQ(Words::FileProblemText(problem).toStdString(), sim::EnglishText(problem));
    // Both speak English: a single byte is not "1 bytes".
    EXPECT_EQ(Words::ReasonText(one), QStringLiteral("it is larger than 1 byte"));
    EXPECT_EQ(Words::ReasonText(small), QStringLiteral("it is larger than 1000 bytes"));
    EXPECT_EQ(sim::EnglishText(ProblemOf(Kind::StatisticsSaveFailed, "/s/Statistics.txt", full)),
              "The statistics could not be saved to \"/s/Statistics.txt\" (No space left on device). The "
              "file keeps "
              "what it held before.");

    const Language german("de");
    EXPECT_EQ(Words::FileProblemText(ProblemOf(Kind::TableCannotRead, "/t/Bidding.hst", link)),
              QStringLiteral(
                  "Die gelernte Tabelle „/t/Bidding.hst“ kann nicht gelesen werden (es ist ein Verweis auf "
                  "„/tmp/pipe“, und das ist eine benannte Pipe, keine gewöhnliche Datei). Dieser Lauf "
                  "beginnt mit einer leeren Tabelle und lässt die Datei, wie sie ist."));
}

// Qt's own buttons speak the game's language too.
TEST(TranslatedWords, QtsOwnButtonsFollowTheLanguage) {
    const Language spanish("es");
    ASSERT_EQ(spanish.Installed(), QLatin1String("es"));
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(Shown(box.button(QMessageBox::No)->text()), QStringLiteral("No"));
    EXPECT_EQ(Shown(box.button(QMessageBox::Yes)->text()), QStringLiteral("Sí"));
}

}  // namespace
}  // namespace trickmere
