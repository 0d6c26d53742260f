// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/dialogs/options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSettings>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "board/widgets/twips.h"
#include "board/widgets/ui_font.h"
#include "board/words/words.h"

namespace trickmere {

namespace {

// Typing replaces the name: the whole name is selected however the box is entered.
class NameBox : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    // Selects twice: at once, which serves entry by keyboard, and again from the event loop, once
    // the mouse press that may have brought the focus has been handled.
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        // After the press that gave the focus has placed the cursor.
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
        selectAll();
    }
    // The base class places the cursor and drops the selection, so the whole name has to be
    // selected after it has run. A click therefore never leaves the cursor inside the name.
    void mousePressEvent(QMouseEvent* event) override {
        QLineEdit::mousePressEvent(event);
        selectAll();
    }
    // Dragging between press and release can shrink the selection; this makes it whole again.
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLineEdit::mouseReleaseEvent(event);
        selectAll();
    }
};

// Takes its measures in twips and converts them to pixels. It returns the widget's own type, so
// one call can create, name, place and assign a control.
template <typename W>
W* Place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(TwipsRect{left, top, width, height}.ToPixels());
    return widget;
}

// Takes no width or height: the label measures its own text, which lets translations of different
// lengths fit. It uses the font in force at the call, so the dialog's font must be set before.
QLabel* SizedLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(TwipsPoint(left, top));
    label->adjustSize();
    return label;
}

constexpr int kButtonHeight = 375;
// Twips, like the other measures here. The house rules start at 3960 + 375 + 120 = 4455.
constexpr int kCancelTop = 3960;
constexpr int kCancelWidth = 1455;
// Below Cancel: the house rules, which the game's own options leave where they were.
constexpr int kHouseRulesTop = kCancelTop + kButtonHeight + 120;
// Must hold the lowest rule, which ends at 1020 + 255 = 1275 within the box.
constexpr int kHouseRulesHeight = 1380;

// House rules are set once and kept, unlike the options of each game.
QSettings HouseRuleSettings() {
    // A QSettings cannot be copied; returning it straight from its constructor call builds it in
    // the caller's place. Going through a named local variable would not compile.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Trickmere"),
                     QStringLiteral("Trickmere"));
}

}  // namespace

OptionsDialog::OptionsDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frmOptions");
    setWindowTitle(tr("Spades Options"));
    // Set before any child is made, because SizedLabel fixes each label's size from the inherited
    // font.
    setFont(UiFont());
    // One row below the last box holds Cancel, out of the way of the boxes and of Start Game.
    setFixedSize(TwipsSize(4695, kHouseRulesTop + kHouseRulesHeight + 120));
    const GameOptions defaults = GameOptions::DialogDefaults();

    SizedLabel(this, "lblEndingScore", tr("Ending Score:"), 120, 180);
    // Each entry carries its score as data besides the text, so Result reads the number without
    // parsing the label.
    cboEndingScore_ = Place(new QComboBox(this), "cboEndingScore", 1200, 120, 3375, 315);
    for (int score : kEndingScores)
        cboEndingScore_->addItem(QString::number(score), score);
    // The default has to be one of kEndingScores: otherwise findData gives -1, nothing is
    // selected, and Result would read a score of 0.
    cboEndingScore_->setCurrentIndex(cboEndingScore_->findData(int(defaults.EndingScore)));

    SizedLabel(this, "lblHumanPlayerName", tr("Your Name:"), 120, 525);
    txtHumanPlayerName_ = Place(new NameBox(this), "txtHumanPlayerName", 1200, 480, 3375, 285);
    txtHumanPlayerName_->setMaxLength(kMaxHumanNameLength);
    // The engine's default name is worded in the user's language; a name typed is kept as typed.
    txtHumanPlayerName_->setText(Words::SeatName(1));

    // The game's own options share one column and size, so only the top differs. The first six
    // rows are 240 twips apart, from 840 to 2040.
    auto check = [this](const char* name, const QString& text, int top, bool on) {
        auto* box = Place(new QCheckBox(text, this), name, 120, top, 4455, 255);
        box->setChecked(on);
        return box;
    };
    chkSuggestBid_ =
        check("chkSuggestBid", tr("Have Computer Suggest A Bid For You"), 840, defaults.SuggestBid);
    chkSuggestMove_ =
        check("chkSuggestMove", tr("Have Computer Suggest A Move For You"), 1080, defaults.SuggestMove);
    chkLowestClubFirst_ =
        check("chkLowestClubFirst", tr("Lowest Club First"), 1320, defaults.LowestClubFirst);
    chkFirstHandBidsItself_ =
        check("chkFirstHandBidsItself", tr("First Hand Bids Itself"), 1560, defaults.FirstHandBidsItself);
    chk10For2FirstHand_ =
        check("chk10For2FirstHand", tr("10 For 2 First Hand Wins Game"), 1800, defaults.TenForTwo);
    chkPlayWithSandbags_ =
        check("chkPlayWithSandbags", tr("Play Spades With Sandbags"), 2040, defaults.PlayWithSandbags);

    // As the default button it is pressed by Enter from the other controls too. Its click ends in
    // accept(), which sets the result that Started() looks at.
    cmdStart_ = Place(new QPushButton(tr("Start Game"), this), "cmdStart", 120, 2880, 4455, 375);
    cmdStart_->setDefault(true);
    cmdStart_->setAutoDefault(true);
    connect(cmdStart_, &QPushButton::clicked, this, &QDialog::accept);

    // The box is the reverse of HumanPlays: ticked means that no human plays. Result turns it
    // back, so both places must change together.
    chkBuildAI_ =
        check("chkBuildAI", tr("Check this to allow computer to get smarter"), 3360, !defaults.HumanPlays);
    chkShowStats_ = check("chkShowStats", tr("Show statistics"), 3600, defaults.ShowStatistics);
    // Placed from its right edge: 4575 - 1455 = 3120, which lines it up with the boxes, whose
    // right edge is at 120 + 4455 = 4575.
    cmdCancel_ = Place(new QPushButton(tr("Cancel"), this), "cmdCancel", 4575 - kCancelWidth, kCancelTop,
                       kCancelWidth, kButtonHeight);
    // With auto-default on, Cancel would become the default button when focused and take Enter
    // away from Start Game.
    cmdCancel_->setAutoDefault(false);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* houseRules = Place(new QGroupBox(tr("House Rules"), this), "grpHouseRules", 120, kHouseRulesTop, 4455,
                             kHouseRulesHeight);
    const QSettings saved = HouseRuleSettings();
    // These boxes are children of the group box, so their positions count from its corner, not the
    // dialog's. A rule that was never saved reads as false. The settings key travels with the box
    // as a property, which lets one handler below serve all four.
    auto rule = [&](const char* name, const QString& text, int top, const char* key) {
        auto* box = Place(new QCheckBox(text, houseRules), name, 120, top, 4215, 255);
        // Ticked before the toggled signal is connected, so loading a saved rule does not write it
        // back.
        box->setChecked(saved.value(QLatin1String(key), false).toBool());
        box->setProperty("settingsKey", QLatin1String(key));
        return box;
    };
    chkNil_ = rule("chkNil", tr("Nil bids"), 300, "HouseRules/Nil");
    chkBlindNil_ = rule("chkBlindNil", tr("Blind nil"), 540, "HouseRules/BlindNil");
    chkBagPenalty_ = rule("chkBagPenalty", tr("Bag penalty (10 bags = -100)"), 780, "HouseRules/BagPenalty");
    chkBidFromLeader_ =
        rule("chkBidFromLeader", tr("Bidding starts at the leader"), 1020, "HouseRules/BidFromLeader");
    // Remembered as they are set.
    for (QCheckBox* box : {chkNil_, chkBlindNil_, chkBagPenalty_, chkBidFromLeader_})
        connect(box, &QCheckBox::toggled, this, [box](bool on) {
            // Written at the moment of the click, so a changed house rule stays changed even when
            // the dialog is then cancelled.
            HouseRuleSettings().setValue(box->property("settingsKey").toString(), on);
        });

    // Tab order follows the controls from top to bottom.
    QWidget* order[] = {cboEndingScore_,     txtHumanPlayerName_,  chkSuggestBid_,
                        chkSuggestMove_,     chkLowestClubFirst_,  chkFirstHandBidsItself_,
                        chk10For2FirstHand_, chkPlayWithSandbags_, cmdStart_,
                        chkBuildAI_,         chkShowStats_,        cmdCancel_,
                        chkNil_,             chkBlindNil_,         chkBagPenalty_,
                        chkBidFromLeader_};
    // Each call links one control to the one before it, so the loop starts at 1. A new control
    // needs its place in the array to join the chain.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    cboEndingScore_->setFocus();
}

// Reads the controls as they stand and checks nothing across them: blind nil can come back on with
// nil off. The house rules are taken from their boxes too, not from the saved settings.
GameOptions OptionsDialog::Result() const {
    GameOptions o;
    // The data is an int and the option 16 bits wide, so every score offered must fit in that
    // range.
    o.EndingScore = std::int16_t(cboEndingScore_->currentData().toInt());
    o.HumanName = txtHumanPlayerName_->text().toStdString();
    o.SuggestBid = chkSuggestBid_->isChecked();
    o.SuggestMove = chkSuggestMove_->isChecked();
    o.LowestClubFirst = chkLowestClubFirst_->isChecked();
    o.FirstHandBidsItself = chkFirstHandBidsItself_->isChecked();
    o.TenForTwo = chk10For2FirstHand_->isChecked();
    o.PlayWithSandbags = chkPlayWithSandbags_->isChecked();
    o.HumanPlays = !chkBuildAI_->isChecked();
    o.ShowStatistics = chkShowStats_->isChecked();
    o.Nil = chkNil_->isChecked();
    o.BlindNil = chkBlindNil_->isChecked();
    o.BagPenalty = chkBagPenalty_->isChecked();
    o.BidFromLeader = chkBidFromLeader_->isChecked();
    return o;
}

// Ends the dialog with the same result as Cancel, so Started() is false afterwards.
void OptionsDialog::Dismiss() {
    done(QDialog::Rejected);
}

}  // namespace trickmere
