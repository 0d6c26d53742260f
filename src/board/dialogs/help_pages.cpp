// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/dialogs/help_pages.h"

#include <QCoreApplication>

#include "board/analyzer/analyzer_number_format.h"
#include "learning/win_rate_table.h"
#include "trickmere_version.h"

namespace trickmere {

namespace {

// The pages are translated a heading, a paragraph or a row at a time, so that a change to one
// of them leaves the translations of the others standing.
class HelpPages {
    Q_DECLARE_TR_FUNCTIONS(HelpPages)
};

}  // namespace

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
    page += HelpPages::tr("<p>The computer's players bid from what they have learned. For every card of the pack the game\n"
        "keeps how often it was played to a trick and how often it won that trick; a player's bid is the\n"
        "sum of those winning rates over the thirteen cards in hand, rounded. The same figure is offered\n"
        "to you as a suggestion in the bid box; you may bid anything from 0 to 13. The more hands are\n"
        "played, the better the rates, and the better the computer bids. Unless the Nil house rule is on,\n"
        "a bid of 0 is scored like any other bid.</p>");
    page += QLatin1Char('\n');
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
    page += HelpPages::tr("<p>Below them, the <b>House Rules</b> are set once and remembered from game to game, each off\n"
        "until ticked: <b>Nil bids</b> (a bid of 0 is Nil, +100 when that player takes no trick, -100\n"
        "when it takes any), <b>Blind nil</b> (a team 100 points behind may bid Nil before looking at the\n"
        "cards, for 200), <b>Bag penalty</b> (every 10 tricks over the bid cost 100 points) and\n"
        "<b>Bidding starts at the leader</b> (see Bids above).</p>");
    page += QLatin1Char('\n');
    page += HelpPages::tr("<p>View AI shows what the computer has learned so far: every card's winning rate as a table and\n"
        "as a graph.</p>");
    page += QLatin1Char('\n');
    return page;
}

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
    page += HelpPages::tr("<tr><td><b>Bid</b></td><td>A digit 0 to 9 goes to that bid; the arrows and Tab move between the bids; Enter bids</td></tr>");
    page += QLatin1Char('\n');
    page += QStringLiteral("</table>" "\n");
    page += HelpPages::tr("<p>The board's buttons are never pressed by Enter or Space: use the mouse, the menu or the keys\n"
        "above.</p>");
    page += QLatin1Char('\n');
    return page;
}

QString AboutPage(const QString& tableLocation, float handsLearned, const QString& computerPlayers) {
    const QString where =
        tableLocation.isEmpty() ? HelpPages::tr("not kept in a file") : tableLocation.toHtmlEscaped();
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

float HandsLearned(const WinRateTable& table) {
    // Summed and divided as the analyzer counts its rounds, so that both say the same number.
    float plays = 0;
    for (int i = 1; i <= kStatEntries; ++i)
        plays = float(double(plays) + double(table(i).Plays));
    return plays / float(kStatEntries);
}

}  // namespace trickmere
