// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/dialogs/help_pages.h"

#include <QCoreApplication>

#include "board/analyzer/analyzer_number_format.h"
#include "board/table/score_grid.h"
#include "learning/win_rate_table.h"
#include "trickmere_version.h"

namespace trickmere {

namespace {

// The pages are translated a heading, a paragraph or a row at a time, so that a change to one
// of them leaves the translations of the others standing.
class HelpPages {
    // Gives this plain class a static tr() whose translation context is "HelpPages", without
    // making it a QObject. Translations are looked up by this context and the English source text,
    // so renaming the class, or changing a word in one of the strings below, leaves the existing
    // translation of that string unmatched.
    Q_DECLARE_TR_FUNCTIONS(HelpPages)
};

// Blind nil is switched on on top of Nil, not instead of it, so NilRules(true) has both flags set.
// The function is constexpr because kExamples, which calls it, is a constant table.
constexpr RuleOptions NilRules(bool blind) {
    RuleOptions rules;
    rules.Nil = true;
    rules.BlindNil = blind;
    return rules;
}

// Sandbags are on together with the penalty, so in the example each overtrick both scores a point
// and counts toward the ten bags: 4 overtricks add 4 points and 4 bags.
constexpr RuleOptions BagRules() {
    RuleOptions rules;
    rules.PlayWithSandbags = true;
    rules.BagPenalty = true;
    return rules;
}

// These are positions in kExamples, so the two lists must keep the same order. Swapping two rows
// there without swapping the names here would put one example's figures into another example's
// sentence.
enum ExampleIndex { kNilMade, kNilBroken, kBlindNil, kBagPenalty };

// Round figures a player can follow in their head: a nil beside a bid of 4, both ways; a blind
// nil 130 behind; 8 bags carried that 4 more turn into a penalty.
constexpr HouseRuleExample kExamples[] = {
    {NilRules(false), {{4, 0}, {NilBid::None, NilBid::Nil}, {5, 0}, 0, 0}, 0, 100, 1, 0, 140, 140, 0},
    {NilRules(false), {{4, 0}, {NilBid::None, NilBid::Nil}, {4, 1}, 0, 0}, 0, -100, 1, 0, -60, -60, 0},
    {NilRules(true), {{0, 3}, {NilBid::Blind, NilBid::None}, {0, 3}, 150, 0}, 280, 200, 0, 0, 230, 380, 0},
    {BagRules(), {{4, 2}, {NilBid::None, NilBid::None}, {6, 4}, 300, 8}, 0, 0, 4, 1, -36, 264, 2},
};

// The explicit plus shows that a figure is a gain: 100 becomes "+100" and -100 stays "-100". Zero
// would read "+0".
QString Signed(int value) {
    return QString::asprintf("%+d", value);
}

// The house rules' part of How to Play, its figures from the examples above.
QString HouseRulesSection() {
    // Bid 4 beside a made nil: the bidder's 5 tricks cover the 4, which gives 40, and the nil adds
    // 100, so the hand scores 140. The text gets the bid's share by subtraction, 140 - 100 = 40.
    const HouseRuleExample& made = kExamples[kNilMade];
    // The same bids and the same five tricks, now split 4 and 1. The bid of 4 still stands for 40,
    // but the nil costs 100, so the hand scores -60. The bid's share is again found by
    // subtraction: -60 - (-100) = 40.
    const HouseRuleExample& broken = kExamples[kNilBroken];
    // The team stands at 150 against 280, so it is 130 behind, enough for the rule's 100. The
    // partner's 3 tricks on a bid of 3 give 30 and the blind nil gives 200, together 230. The new
    // total is 150 + 230 = 380, which passes the 280.
    const HouseRuleExample& blind = kExamples[kBlindNil];
    // The team bids 4 + 2 = 6 and takes 6 + 4 = 10, which makes 4 new bags. With the 8 carried in
    // that is 12, so one penalty falls and 2 bags are carried on. The hand scores 60 + 4 - 100 =
    // -36, and the total goes from 300 to 264.
    const HouseRuleExample& bags = kExamples[kBagPenalty];
    // In the paragraphs below, each .arg() fills the lowest-numbered placeholder still left, so
    // the order of the calls is what ties a figure to its number. A translation may move %1 to %10
    // about in its sentence, but adding, dropping or reordering a call shifts the figures that
    // follow it. The lines starting with "//:" are picked up for translators and have to stay
    // directly above the tr() call they describe.
    QString page;
    page += HelpPages::tr("<h3>House rules</h3>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<p>Below the options, the options box offers four house rules. Unlike the options they are\n"
        "remembered from game to game; with all four off the game is played and scored as above. The\n"
        "fourth, <b>Bidding starts at the leader</b>, changes only who bids first (see Bids).</p>");
    page += QLatin1Char('\n');
    //: %1 your bid, %2 your tricks, %3 Team One's score, %4 the nil's points, %5 your bid's points; then, with the nil broken: %6 your partner's tricks, %7 yours, %8 Team One's score, %9 the nil's points, %10 your bid's points.
    page += HelpPages::tr("<p><b>Nil bids</b>: a bid of 0 is Nil, worth 100 points when that player takes no trick and\n"
        "-100 when they take any. The partner's bid stands alone as the team's contract; the nil bidder's\n"
        "tricks never count toward it, and each of them is an overtrick, a bag. For example, without\n"
        "sandbags: your partner bids Nil and you bid %1. You take %2 tricks and your partner none, so Team\n"
        "One scores %3: %4 for the nil and %5 for your bid. Had your partner taken %6 of those tricks and\n"
        "you %7, the nil would be broken and Team One would score %8: %9 for the nil and %10 for your\n"
        "bid, your partner's trick a bag.</p>")
                .arg(made.Hand.Bids[0])
                .arg(made.Hand.Tricks[0])
                .arg(made.HandScore)
                .arg(Signed(made.NilScore))
                .arg(made.HandScore - made.NilScore)
                .arg(broken.Hand.Tricks[1])
                .arg(broken.Hand.Tricks[0])
                .arg(broken.HandScore)
                .arg(Signed(broken.NilScore))
                .arg(broken.HandScore - broken.NilScore);
    // In the blind nil paragraph %2 stands twice, once where the team trails and once where it
    // leads. A single .arg() replaces both, since Team Two's total is the same 280 before and
    // after. That is why there are eight calls for nine places.
    page += QLatin1Char('\n');
    //: %1 Team One's total, %2 Team Two's, %3 your partner's bid, %4 your partner's tricks, %5 Team One's score, %6 the blind nil's points, %7 your partner's bid's points, %8 Team One's new total.
    page += HelpPages::tr("<p><b>Blind nil</b>: a player whose team trails by 100 points or more may bid Blind Nil before\n"
        "seeing their cards; you are asked before your cards are turned up. It is worth 200 points when\n"
        "that player takes no trick and -200 when they take any, and is otherwise a Nil. For example,\n"
        "Team One trails %1 to %2. You bid Blind Nil and your partner %3; you take no trick and your\n"
        "partner %4, so Team One scores %5: %6 for the blind nil and %7 for your partner's bid. It now\n"
        "leads %8 to %2.</p>")
                .arg(blind.Hand.Total)
                .arg(blind.OtherTotal)
                .arg(blind.Hand.Bids[1])
                .arg(blind.Hand.Tricks[1])
                .arg(blind.HandScore)
                .arg(Signed(blind.NilScore))
                .arg(blind.HandScore - blind.NilScore)
                .arg(blind.Total);
    // Two figures of the bag paragraph are worked out on the spot. The bags in all are those
    // carried in plus the new ones, 8 + 4 = 12. The points for the bid and its bags are the hand's
    // score with the penalty added back, -36 + 100 = 64, so that this figure and the penalty shown
    // after it sum to the score in the same sentence.
    page += QLatin1Char('\n');
    //: %1 the bags carried in, %2 your bid, %3 your partner's, %4 your tricks, %5 your partner's, %6 this hand's bags, %7 the bags in all, %8 Team One's score, %9 the points of the bid and its bags, %10 the penalty's points, %11 the total before, %12 the total after, %13 the bags carried on.
    page += HelpPages::tr("<p><b>Bag penalty (10 bags = -100)</b>: the tricks a team takes over its bid, its bags, are\n"
        "carried from hand to hand, with sandbags or without; each time they reach 10 the team loses 100\n"
        "points and 10 bags. For example, with sandbags: Team One carries %1 bags into a hand, you bid %2\n"
        "and your partner %3, and you take %4 tricks and your partner %5. That is %6 bags more, %7 in\n"
        "all, so Team One scores %8: %9 for the bid and its bags and %10 for the penalty. Its total goes\n"
        "from %11 to %12, and it carries %13 bags on.</p>")
                .arg(bags.Hand.Bags)
                .arg(bags.Hand.Bids[0])
                .arg(bags.Hand.Bids[1])
                .arg(bags.Hand.Tricks[0])
                .arg(bags.Hand.Tricks[1])
                .arg(bags.Bags)
                .arg(bags.Hand.Bags + bags.Bags)
                .arg(bags.HandScore)
                .arg(bags.HandScore + kBagPenaltyPoints * bags.BagPenalties)
                .arg(-kBagPenaltyPoints * bags.BagPenalties)
                .arg(bags.Hand.Total)
                .arg(bags.Total)
                .arg(bags.BagsCarried);
    // The two marks come from ScoreGrid itself, so the help shows whatever the score card's own
    // function produces for these nils, even if the notation changes. Both go in with one arg()
    // call, which fills %1 and %2 together.
    page += QLatin1Char('\n');
    //: %1 the score card's mark for Player Three's nil made, %2 for your blind nil broken.
    page += HelpPages::tr("<p>Under these rules the score card marks each hand's nils beside its score, by seat: %1 is\n"
        "Player Three's nil made, %2 your blind nil broken. With the bag penalty the bags a team carries\n"
        "stand beside its total. Point at a score or a total to read them in words.</p>")
                .arg(ScoreGrid::NilMark(3, {NilBid::Nil, true}), ScoreGrid::NilMark(1, {NilBid::Blind, false}));
    page += QLatin1Char('\n');
    return page;
}

}  // namespace

// The span points into a constant with static storage, so it stays valid for the whole run and the
// caller owns nothing. The entries come in the order of ExampleIndex, and they are the very ones
// the page prints, so checking them against the scoring rules checks the figures in the text.
std::span<const HouseRuleExample> HouseRuleExamples() {
    return kExamples;
}

// Returns the page as one HTML string, joined from separately translated pieces. The newlines
// between the pieces, and those inside the paragraphs, are plain white space to HTML and only keep
// the source readable. Apart from the house rules section at the end, the figures are typed into
// the sentences, so a change to a rule of play has to be carried over here by hand.
QString HowToPlayPage() {
    QString page;
    page += HelpPages::tr("<h2>How to play</h2>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<p>Four players sit at the table in two teams. You are Player One at the bottom; your partner,\n"
        "Player Three, sits across from you. Player Two on your left and Player Four on your right are\n"
        "the other team. Everyone else is played by the computer. Team One is you and your partner, Team\n"
        "Two the two opponents.</p>");
    page += QLatin1Char('\n');
    page += QLatin1Char('\n');
    page += HelpPages::tr("<h3>A hand</h3>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<p>Each hand deals the whole pack, thirteen cards to each player. Before the first card each\n"
        "player bids how many tricks they expect to take, from 0 to 13; a team's bid is its two players'\n"
        "bids added together. The first hand of a game is led by a player chosen at random, and each\n"
        "following hand by the next player round the table.</p>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<p>The leader plays any card, and the others follow in turn, clockwise. You must play a card of\n"
        "the suit that was led if you have one; if not, you may play anything. Spades are always trumps:\n"
        "the highest spade in a trick wins it, and without a spade the highest card of the suit led wins.\n"
        "The winner of a trick leads the next. Spades may not be led until a spade has been played on\n"
        "another suit, unless the leader has nothing but spades left.</p>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<p>When it is your turn the cards you may play stand out and the others are veiled (the View menu\n"
        "turns the veil off). Click a card to raise it and click it again to play it, or double-click it;\n"
        "the keys do the same (see the Keys page). After each of your cards the board shows under \"Should\n"
        "Have Played:\" the card the computer would have chosen in your place.</p>");
    page += QLatin1Char('\n');
    page += QLatin1Char('\n');
    page += HelpPages::tr("<h3>Bids</h3>");
    page += QLatin1Char('\n');
    // The word "(below)" points at the house rules section, which is appended last. Moving that
    // section up would make this sentence wrong, in the translations as well.
    page += HelpPages::tr("<p>The computer's players bid from what they have learned. For every card of the pack the game\n"
        "keeps how often it was played to a trick and how often it won that trick; a player's bid is the\n"
        "sum of those winning rates over the thirteen cards in hand, rounded. The same figure is offered\n"
        "to you as a suggestion in the bid box; you may bid anything from 0 to 13. The more hands are\n"
        "played, the better the rates, and the better the computer bids. Unless Nil bids is ticked among\n"
        "the house rules (below), a bid of 0 is scored like any other bid.</p>");
    page += QLatin1Char('\n');
    // The house rules texts send the reader back here with "see Bids", so this paragraph has to
    // stay under the heading of that name. The quoted line shows the wording of the bids made
    // before the user's, which HumanBidDialog puts under its buttons.
    page += HelpPages::tr("<p>You bid first and the others follow, Player Two, Three and Four, whoever leads the hand. With\n"
        "the house rule <b>Bidding starts at the leader</b> the player who leads the first trick bids\n"
        "first and the bids go round the table clockwise: each bid appears beside its player as it is\n"
        "made, the bid box tells you what was bid before you (\"Player Three bid 3, Player Four bid 2\"),\n"
        "and the computer's players, too, bid knowing the bids made before theirs.</p>");
    page += QLatin1Char('\n');
    page += QLatin1Char('\n');
    page += HelpPages::tr("<h3>Scoring</h3>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<p>A team that takes at least as many tricks as it bid scores 10 points for every trick bid; a\n"
        "team that takes fewer loses 10 points for every trick bid. With sandbags on, each trick over the\n"
        "bid adds one point; without them, extra tricks score nothing.</p>");
    page += QLatin1Char('\n');
    // The sums, for checking after an edit: 4 + 3 = 7 bid and 9 taken give 70, plus 2 with
    // sandbags; 2 + 3 = 5 bid and 4 taken give -50. The tricks of both teams, 9 + 4, must add up
    // to the thirteen of a hand. Unlike the house rules' examples these figures are literals, in
    // this text and in each translation.
    page += HelpPages::tr("<p><b>An example.</b> You bid 4 and your partner 3, so Team One has bid 7; the opponents bid 2 and\n"
        "3, so Team Two has bid 5. Team One takes 9 tricks and Team Two 4. Team One made its bid with two\n"
        "tricks over: with sandbags Team One scores 72 (70 for the bid and 2 for the overtricks), without\n"
        "them 70. Team Two fell one trick short of 5, so Team Two scores -50.</p>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<p>The score card on the right shows each hand's bids, its scores and the running totals. Once a\n"
        "hand is scored its score takes the place of its bids: point at the score to see the bid. The\n"
        "first team to reach the ending score, and not be behind the other, wins the game.</p>");
    page += QLatin1Char('\n');
    page += QLatin1Char('\n');
    page += HelpPages::tr("<h3>Options</h3>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<p>The options box opens at the start of every game, always with the same defaults:</p>");
    page += QLatin1Char('\n');
    // The list tags are kept out of tr(), so that each item is translated alone and a translator
    // cannot unbalance the list. Every item added here has to bring its own li tags and stand
    // before the closing tag below.
    page += QStringLiteral("<ul>" "\n");
    page += HelpPages::tr("<li><b>Ending Score</b>: 250, 500, 750 or 1000 points.</li>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<li><b>Your Name</b>: shown at your seat.</li>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<li><b>Have Computer Suggest A Bid For You</b>: the computer's figure for your hand is marked in\n"
        "the bid box. <b>Have Computer Suggest A Move For You</b>: a small square marks the card it would\n"
        "play.</li>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<li><b>Lowest Club First</b>: in the first trick of every hand, a player who holds clubs plays the\n"
        "lowest one (with a few exceptions); at your turn that card is then the only one you may play.</li>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<li><b>First Hand Bids Itself</b>: the first hand of a game is played without bids and each team\n"
        "scores 10 points for every trick it takes.</li>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<li><b>10 For 2 First Hand Wins Game</b>: a team that scores 100 or more in the first hand wins at\n"
        "once.</li>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<li><b>Play Spades With Sandbags</b>: each trick over the bid is worth one point.</li>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<li><b>Check this to allow computer to get smarter</b>: the computer plays all four seats, hand\n"
        "after hand, to learn faster; the board stands still until you choose End Game.\n"
        "<b>Show statistics</b> opens the AI Analyzer beside it.</li>");
    page += QLatin1Char('\n');
    page += QStringLiteral("</ul>" "\n");
    // A short form of the section that follows, with the points written as literals. The examples'
    // figures do not reach this paragraph, so a changed nil or bag value has to be edited here
    // too.
    page += HelpPages::tr("<p>Below them, the <b>House Rules</b> are set once and remembered from game to game, each off\n"
        "until ticked: <b>Nil bids</b> (a bid of 0 is Nil, +100 when that player takes no trick, -100\n"
        "when it takes any), <b>Blind nil</b> (a team 100 points behind may bid Nil before looking at the\n"
        "cards, for 200), <b>Bag penalty</b> (every 10 tricks over the bid cost 100 points) and\n"
        "<b>Bidding starts at the leader</b> (see Bids above).</p>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<p>View AI shows what the computer has learned so far: every card's winning rate as a table and\n"
        "as a graph.</p>");
    page += QLatin1Char('\n');
    page += QLatin1Char('\n');
    // Goes last because it opens with "Below the options" and compares its scoring with what
    // stands "above"; both need the Options and Scoring sections before it.
    page += HouseRulesSection();
    return page;
}

// Lays the keys out in three two-column tables, with the key on the left and what it does on the
// right. The rows are plain text, not read from the menus or key handlers, so a changed shortcut
// must be changed here as well. Each row is translated whole, tags included, so a translation has
// to keep both cells.
QString KeysPage() {
    QString page;
    page += HelpPages::tr("<h2>Keys</h2>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<h3>The game</h3>");
    page += QLatin1Char('\n');
    page += QStringLiteral("<table cellspacing=\"4\">" "\n");
    page += HelpPages::tr("<tr><td><b>F2</b> or <b>Ctrl+N</b></td><td>Start Game (when no game is in progress)</td></tr>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<tr><td><b>Ctrl+E</b></td><td>End Game (you are asked first)</td></tr>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<tr><td><b>Ctrl+Z</b></td><td>Undo: at your turn, take back your last card and every card after it, in this hand</td></tr>");
    page += QLatin1Char('\n');
    // In the bid box this is what HumanBidDialog::ShowHint does: it moves the focus to the hinted
    // bid's button and does not bid, so the user still has to press Enter.
    page += HelpPages::tr("<tr><td><b>H</b></td><td>Hint: at your turn the Expert's card is raised (Enter plays it); in the bid box its bid takes the focus</td></tr>");
    page += QLatin1Char('\n');
    // HandReviewWindow also takes Home and End for the first and last trick and Escape to close,
    // which this row leaves out.
    page += HelpPages::tr("<tr><td><b>Ctrl+R</b></td><td>Review Last Hand (the arrow keys step through its tricks)</td></tr>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<tr><td><b>Ctrl+Q</b></td><td>Quit (what was learned is saved, as when the window is closed)</td></tr>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<tr><td><b>Ctrl++ / Ctrl+-</b></td><td>Zoom In / Zoom Out: the whole table larger or smaller (resizing the window does the same)</td></tr>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<tr><td><b>Ctrl+0</b></td><td>Actual Size: the table at its own size</td></tr>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<tr><td><b>F1</b></td><td>This help</td></tr>");
    page += QLatin1Char('\n');
    page += QStringLiteral("</table>" "\n");
    page += HelpPages::tr("<h3>Your card</h3>");
    page += QLatin1Char('\n');
    page += QStringLiteral("<table cellspacing=\"4\">" "\n");
    page += HelpPages::tr("<tr><td><b>Right</b></td><td>Raise the next card you may play (the first one when none is raised)</td></tr>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<tr><td><b>Left</b></td><td>Raise the previous card you may play (the last one when none is raised)</td></tr>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<tr><td><b>Home</b> / <b>End</b></td><td>Raise the first / the last card you may play</td></tr>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<tr><td><b>Enter</b> or <b>Space</b></td><td>Play the raised card</td></tr>");
    page += QLatin1Char('\n');
    page += QStringLiteral("</table>" "\n");
    page += HelpPages::tr("<p>Cards you may not play are skipped. When only one card may be played, it is the only one that\n"
        "rises. Keys and mouse can be mixed: a card raised with the mouse can be played with Enter.</p>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<h3>The boxes</h3>");
    page += QLatin1Char('\n');
    page += QStringLiteral("<table cellspacing=\"4\">" "\n");
    page += HelpPages::tr("<tr><td><b>Options</b></td><td>Tab moves between the options, Space ticks a box, Enter starts the game, Escape starts none</td></tr>");
    page += QLatin1Char('\n');
    // Matches HumanBidDialog::keyPressEvent: a digit selects at once and does not wait for a
    // second one, so typing 1 and then 2 ends on bid 2, and 10 to 13 are reached with the arrows
    // or Tab.
    page += HelpPages::tr("<tr><td><b>Bid</b></td><td>A digit 0 to 9 goes to that bid; the arrows and Tab move between the bids; Enter bids</td></tr>");
    page += QLatin1Char('\n');
    page += QStringLiteral("</table>" "\n");
    page += HelpPages::tr("<p>The board's buttons are never pressed by Enter or Space: use the mouse, the menu or the keys\n"
        "above.</p>");
    page += QLatin1Char('\n');
    return page;
}

// The location and the description of the computer players come in as plain text and are escaped
// here, so that a character such as & or < in a path is shown and not read as markup. An empty
// location means that the table has no file, and the page says so in words.
QString AboutPage(const QString& tableLocation, float handsLearned, const QString& computerPlayers) {
    const QString where =
        tableLocation.isEmpty() ? HelpPages::tr("not kept in a file") : tableLocation.toHtmlEscaped();
    // The pieces are joined first and filled afterwards, so the placeholders are numbered across
    // the whole page: %1 to %3 sit in the heading and %4 to %6 in the later lines. A new
    // placeholder in one piece therefore has to fit the numbering of the others and the order of
    // the .arg() calls.
    return (QStringLiteral("<h2>") + HelpPages::tr("Trickmere v. %1.%2.%3") + QStringLiteral("</h2>\n<p>") +
            HelpPages::tr("A game of Spades whose computer players learn to bid.") + QStringLiteral("</p>\n<p>") +
            HelpPages::tr("<b>The learned table:</b> %4") + QStringLiteral("</p>\n<p>") +
            HelpPages::tr("<b>Learned from:</b> %5 hands") + QStringLiteral("</p>\n<p>") +
            HelpPages::tr("<b>Computer players:</b> %6") + QStringLiteral("</p>\n<p>") +
            HelpPages::tr("Trickmere is free software under the GNU General Public License, version 3 or later.") +
            QStringLiteral("</p>\n"))
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision)
        .arg(where)
        .arg(NumberFormat().GroupedUpToThreeDecimals(handsLearned))
        .arg(computerPlayers.toHtmlEscaped());
}

// A hand plays each card of the pack once, so every hand adds one play per card, and the average
// number of plays per entry is the number of hands. If each entry had been played 40 times, the
// result would be 40. A table without any plays gives 0.
float HandsLearned(const WinRateTable& table) {
    // Summed and divided as the analyzer counts its rounds, so that both say the same number.
    float plays = 0;
    // Entries are numbered from 1, so the loop includes kStatEntries itself. Each step adds in
    // double and rounds back to float; keeping the sum in double throughout could give a slightly
    // different last digit than the analyzer shows.
    for (int i = 1; i <= kStatEntries; ++i)
        plays = float(double(plays) + double(table(i).Plays));
    return plays / float(kStatEntries);
}

}  // namespace trickmere
