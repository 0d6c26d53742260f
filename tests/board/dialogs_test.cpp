// SPDX-License-Identifier: GPL-3.0-or-later
// The two dialogs of a game: "Spades Options" and "Bid Your Hand".

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "board/dialogs/bid_dialog.h"
#include "board/dialogs/options_dialog.h"
#include "board/widgets/twips.h"

namespace trickmere {
namespace {

// --- Spades Options ------------------------------------------------------------------------

struct Placed {
    const char* name;
    // In twips, as the dialog's layout is given; ToPixels converts it before it is compared with a
    // widget's geometry.
    TwipsRect place;
    const char* text;
    // The state the box has when a new dialog opens.
    bool checked;
};

// Two dialogs are opened in turn. The first has its controls changed just before it is destroyed,
// so the second round passes only if none of that is carried over.
TEST(OptionsDialog, OpensWithTheDefaultsEveryTime) {
    const Placed controls[] = {
        {"chkSuggestBid", {120, 840, 4455, 255}, "Have Computer Suggest A Bid For You", true},
        {"chkSuggestMove", {120, 1080, 4455, 255}, "Have Computer Suggest A Move For You", false},
        {"chkLowestClubFirst", {120, 1320, 4455, 255}, "Lowest Club First", true},
        {"chkFirstHandBidsItself", {120, 1560, 4455, 255}, "First Hand Bids Itself", true},
        {"chk10For2FirstHand", {120, 1800, 4455, 255}, "10 For 2 First Hand Wins Game", true},
        {"chkPlayWithSandbags", {120, 2040, 4455, 255}, "Play Spades With Sandbags", true},
        {"chkBuildAI", {120, 3360, 4455, 255}, "Check this to allow computer to get smarter", false},
        {"chkShowStats", {120, 3600, 4455, 255}, "Show statistics", false},
    };
    for (int round = 0; round < 2; ++round) {
        trickmere::OptionsDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), "Spades Options");
        // The boxes as they always stood, a row below them for Cancel, and below that the
        // house rules.
        EXPECT_EQ(dialog.size(), TwipsSize(4695, 4455 + 1380 + 120));
        EXPECT_TRUE(dialog.windowFlags() & Qt::Tool);
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        auto* score = dialog.findChild<QComboBox*>("cboEndingScore");
        // Stops the test here if the list is missing, because the lines below dereference it.
        ASSERT_NE(score, nullptr);
        EXPECT_EQ(score->geometry(), (TwipsRect{1200, 120, 3375, 315}.ToPixels()));
        ASSERT_EQ(score->count(), 4);
        // Each entry carries its score as data as well as text, and the two must agree as numbers.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(score->itemData(i).toInt(), score->itemText(i).toInt());
        EXPECT_EQ(score->currentText(), "500");
        EXPECT_FALSE(score->isEditable());
        auto* name = dialog.findChild<QLineEdit*>("txtHumanPlayerName");
        EXPECT_EQ(name->text(), "Player One");
        EXPECT_EQ(name->geometry(), (TwipsRect{1200, 480, 3375, 285}.ToPixels()));
        EXPECT_EQ(dialog.findChild<QLabel*>("lblEndingScore")->text(), "Ending Score:");
        EXPECT_EQ(dialog.findChild<QLabel*>("lblHumanPlayerName")->text(), "Your Name:");
        auto* start = dialog.findChild<QPushButton*>("cmdStart");
        EXPECT_EQ(start->text(), "Start Game");
        EXPECT_TRUE(start->isDefault());
        EXPECT_EQ(start->geometry(), (TwipsRect{120, 2880, 4455, 375}.ToPixels()));
        auto* cancel = dialog.findChild<QPushButton*>("cmdCancel");
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), "Cancel");
        EXPECT_FALSE(cancel->isDefault());
        EXPECT_EQ(cancel->geometry(), (TwipsRect{3120, 3960, 1455, 375}.ToPixels()));
        for (const Placed& c : controls) {
            auto* box = dialog.findChild<QCheckBox*>(c.name);
            // Looked up by object name, so renaming a control in the dialog fails here, with the
            // name in the message.
            ASSERT_NE(box, nullptr) << c.name;
            EXPECT_EQ(box->geometry(), c.place.ToPixels()) << c.name;
            EXPECT_EQ(box->text(), c.text);
            EXPECT_EQ(box->isChecked(), c.checked) << c.name;
        }
        const GameOptions o = dialog.Result();
        EXPECT_EQ(o.EndingScore, 500);
        // HumanPlays runs opposite to chkBuildAI: the box starts clear, so the user plays.
        EXPECT_TRUE(o.HumanPlays);
        // Change everything: the next dialog must not remember it.
        score->setCurrentIndex(3);
        name->setText("Someone Else");
        // Inverts each box from its listed default, so that any remembered state would show up in
        // the next round.
        for (const Placed& c : controls)
            dialog.findChild<QCheckBox*>(c.name)->setChecked(!c.checked);
    }
}

// Every box is toggled away from its default, so the expected options are the reverse of a new
// dialog's. An option not connected to its box would keep its default and fail.
TEST(OptionsDialog, ReadsEveryControlIntoItsOption) {
    trickmere::OptionsDialog dialog;
    dialog.findChild<QComboBox*>("cboEndingScore")->setCurrentIndex(0);
    dialog.findChild<QLineEdit*>("txtHumanPlayerName")->setText("Ada");
    for (const char* name :
         {"chkSuggestBid", "chkSuggestMove", "chkLowestClubFirst", "chkFirstHandBidsItself",
          "chk10For2FirstHand", "chkPlayWithSandbags", "chkBuildAI", "chkShowStats"})
        dialog.findChild<QCheckBox*>(name)->toggle();
    const GameOptions o = dialog.Result();
    // The first entry of the list; the default is 500, so this shows that the choice is read.
    EXPECT_EQ(o.EndingScore, 250);
    EXPECT_EQ(o.HumanName, "Ada");
    EXPECT_FALSE(o.SuggestBid);
    EXPECT_TRUE(o.SuggestMove);
    EXPECT_FALSE(o.LowestClubFirst);
    EXPECT_FALSE(o.FirstHandBidsItself);
    EXPECT_FALSE(o.TenForTwo);
    EXPECT_FALSE(o.PlayWithSandbags);
    // Toggling chkBuildAI checks it, which takes the user out of the game.
    EXPECT_FALSE(o.HumanPlays);
    EXPECT_TRUE(o.ShowStatistics);
}

// Needs a shown and active window, since the selection depends on real focus changes. The steps
// build on each other: the typing at the end replaces the name only because the click before it
// left the whole name selected.
TEST(OptionsDialog, TheNameIsSelectedWholeAndHeldToTwentyFiveCharacters) {
    trickmere::OptionsDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    auto* name = dialog.findChild<QLineEdit*>("txtHumanPlayerName");

    // Tabbing in from the list selects the whole name; typing replaces it.
    dialog.findChild<QComboBox*>("cboEndingScore")->setFocus();
    // Sent to the dialog with the score list focused, so this also fixes the tab order: the name
    // comes right after the list.
    QTest::keyClick(&dialog, Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }));
    EXPECT_EQ(name->selectedText(), "Player One");
    // Clicking into it selects it all again.
    name->deselect();
    // The selection was cleared just before, so what is found afterwards comes from the click.
    // Waiting allows for a selection made only after the mouse event has been handled.
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(5, name->height() / 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return name->selectedText() == "Player One"; }));

    // Thirty characters are typed, 26 letters and four digits. The first replaces the selected
    // name and the field stops at 25, so the text ends at Y.
    QTest::keyClicks(name, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    EXPECT_EQ(name->text(), "ABCDEFGHIJKLMNOPQRSTUVWXY");
}

// Enter starts the game; Cancel, Escape and the window manager's close each say no game.
TEST(OptionsDialog, EnterStartsTheGameAndCancelEscapeOrCloseDoNot) {
    struct Way {
        const char* name;
        // A plain function pointer, which works because the lambdas below capture nothing; each
        // gets the dialog it is to close.
        void (*close)(trickmere::OptionsDialog&);
        // What Started must give after the dialog has been closed this way.
        bool started;
    };
    const Way ways[] = {
        {"Enter", [](trickmere::OptionsDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); }, true},
        {"Escape", [](trickmere::OptionsDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Escape); }, false},
        {"Cancel",
         [](trickmere::OptionsDialog& d) {
             QTest::mouseClick(d.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
         },
         false},
        {"close", [](trickmere::OptionsDialog& d) { d.close(); }, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        trickmere::OptionsDialog dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Enter and Escape are sent to the focused widget, so they must work from inside the name
        // field and not only from a button.
        dialog.findChild<QLineEdit*>("txtHumanPlayerName")->setFocus();
        way.close(dialog);
        EXPECT_FALSE(dialog.isVisible());
        // The dialog is hidden in all four cases, so only Started tells a game from no game.
        EXPECT_EQ(dialog.Started(), way.started);
    }
}

// --- Bid Your Hand -------------------------------------------------------------------------

TEST(BidDialog, FourteenButtonsInARowAndTheSuggestionStandsOut) {
    // Runs once with the suggestion shown and once without; the suggested bid of 7 is passed in
    // both times, so only the flag can make the difference.
    for (const bool suggest : {true, false}) {
        trickmere::HumanBidDialog dialog(7, suggest);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.windowTitle(), "Bid Your Hand");
        // The width follows from the row: button 13 starts at 120 + 480 * 13 = 6360, is 375 wide
        // and leaves a margin of 120, which makes 6855. The height is 120 + 375 + 120 = 615.
        EXPECT_EQ(dialog.size(), TwipsSize(6855, 615));
        int bold = 0;
        for (int n = 0; n <= 13; ++n) {
            QPushButton* button = dialog.Button(n);
            EXPECT_EQ(button->text(), QString::number(n));
            EXPECT_EQ(button->geometry(), (TwipsRect{120 + 480 * n, 120, 375, 375}.ToPixels()));
            // Adds one for a bold button, so the total shows that no button besides the suggested
            // one stands out.
            bold += button->font().bold();
        }
        EXPECT_EQ(bold, suggest ? 1 : 0);
        if (suggest) {
            EXPECT_TRUE(dialog.Button(7)->font().bold());
            EXPECT_EQ(dialog.Button(7)->font().pointSize(), 12);
            EXPECT_TRUE(dialog.Button(7)->hasFocus());
        }
        // Escape does not bid; a button does, whatever the suggestion was.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        // Bid stays empty until a button is pressed, which keeps "no bid yet" apart from a bid of
        // 0.
        EXPECT_FALSE(dialog.Bid().has_value());
        QTest::mouseClick(dialog.Button(3), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        // Comparing the optional with 3 also fails if it is empty.
        EXPECT_EQ(dialog.Bid(), 3);
    }
}

// The digits are typed one after another in the same dialog, so each must move the focus from
// wherever the last one left it. Enter then bids 2, the last digit, and not the suggested 7.
TEST(BidDialog, ADigitGoesToItsBidAndEnterBidsIt) {
    trickmere::HumanBidDialog dialog(7, true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (int digit : {4, 0, 9, 2}) {
        // The digit keys have consecutive values, so Key_0 + 4 is Key_4. The key goes to the
        // button that has the focus at that moment, as it would for a user.
        QTest::keyClick(dialog.focusWidget(), Qt::Key(Qt::Key_0 + digit));
        EXPECT_TRUE(dialog.Button(digit)->hasFocus()) << digit;
    }
    EXPECT_TRUE(dialog.isVisible());  // a digit only moves the focus
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Bid(), 2);
}

}  // namespace
}  // namespace trickmere

namespace {

// The house rules sit below the game's own options, off until set, and are remembered: unlike
// the options of a game, they are set once.
TEST(OptionsDialog, TheHouseRulesAreBelowTheOptionsAndRemembered) {
    {
        // Lives in its own block so that it is gone before the second dialog is built; that one
        // can then know the rules only from what was remembered.
        trickmere::OptionsDialog dialog;
        auto* group = dialog.findChild<QWidget*>("grpHouseRules");
        ASSERT_NE(group, nullptr);
        // Read as a property, so the test needs no more than a QWidget and does not depend on the
        // group's class.
        EXPECT_EQ(group->property("title").toString(), "House Rules");
        EXPECT_GE(group->geometry().top(), dialog.findChild<QWidget*>("cmdCancel")->geometry().bottom());
        for (const char* name : {"chkNil", "chkBlindNil", "chkBagPenalty", "chkBidFromLeader"}) {
            auto* box = dialog.findChild<QCheckBox*>(name);
            ASSERT_NE(box, nullptr) << name;
            EXPECT_FALSE(box->isChecked()) << name;
            // Keeps every box above the group's lower edge, so that a rule added to the group
            // without making it taller is noticed.
            EXPECT_LE(box->geometry().bottom(), group->contentsRect().bottom()) << name;
        }
        EXPECT_EQ(dialog.findChild<QCheckBox*>("chkBidFromLeader")->text(), "Bidding starts at the leader");
        const trickmere::GameOptions off = dialog.Result();
        // False only if all four rules are off.
        EXPECT_FALSE(off.Nil || off.BlindNil || off.BagPenalty || off.BidFromLeader);
        dialog.findChild<QCheckBox*>("chkNil")->setChecked(true);
        dialog.findChild<QCheckBox*>("chkBagPenalty")->setChecked(true);
        dialog.findChild<QCheckBox*>("chkBidFromLeader")->setChecked(true);
        const trickmere::GameOptions on = dialog.Result();
        // Three rules are set and Blind Nil is left off, so a box that fed the wrong option would
        // show.
        EXPECT_TRUE(on.Nil && on.BagPenalty && on.BidFromLeader && !on.BlindNil);
    }
    // The first dialog was neither started nor cancelled, so the rules must be remembered without
    // the Start button being pressed.
    trickmere::OptionsDialog again;
    EXPECT_TRUE(again.findChild<QCheckBox*>("chkNil")->isChecked());
    // The rule left off must come back off, so it is each box's own state that is remembered.
    EXPECT_FALSE(again.findChild<QCheckBox*>("chkBlindNil")->isChecked());
    EXPECT_TRUE(again.findChild<QCheckBox*>("chkBagPenalty")->isChecked());
    EXPECT_TRUE(again.findChild<QCheckBox*>("chkBidFromLeader")->isChecked());
    // As the other tests expect them.
    for (const char* name : {"chkNil", "chkBagPenalty", "chkBidFromLeader"})
        again.findChild<QCheckBox*>(name)->setChecked(false);
}

// Under the nil rule the bid box's 0 is Nil; otherwise a 0.
TEST(BidDialog, TheZeroIsNilUnderTheNilRule) {
    // Without the fourth argument the nil rule is off, and the button keeps its number.
    EXPECT_EQ(trickmere::HumanBidDialog(3, true).Button(0)->text(), "0");
    // The third argument is the null parent; the fourth turns the nil rule on.
    trickmere::HumanBidDialog nil(3, true, nullptr, true);
    EXPECT_EQ(nil.Button(0)->text(), "Nil");
    // Only the label of 0 changes; the next button still shows its number.
    EXPECT_EQ(nil.Button(1)->text(), "1");
}

}  // namespace
