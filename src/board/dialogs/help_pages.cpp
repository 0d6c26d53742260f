// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/dialogs/help_pages.h"

#include "learning/win_rate_table.h"
#include "trickmere_version.h"

namespace trickmere {

QString HowToPlayPage() {
    return QStringLiteral(R"(<h2>How to play</h2>
<p>Four players sit at the table in two teams. You are Player One at the bottom; your partner,
Player Three, sits across from you. Player Two on your left and Player Four on your right are
the other team. Everyone else is played by the computer. Team One is you and your partner, Team
Two the two opponents.</p>

<h3>A hand</h3>
<p>Each hand deals the whole pack, thirteen cards to each player. Before the first card each
player bids how many tricks they expect to take, from 0 to 13; a team's bid is its two players'
bids added together. The first hand of a game is led by a player chosen at random, and each
following hand by the next player round the table.</p>
<p>The leader plays any card, and the others follow in turn, clockwise. You must play a card of
the suit that was led if you have one; if not, you may play anything. Spades are always trumps:
the highest spade in a trick wins it, and without a spade the highest card of the suit led wins.
The winner of a trick leads the next. Spades may not be led until a spade has been played on
another suit, unless the leader has nothing but spades left.</p>
<p>When it is your turn the cards you may play stand out and the others are veiled (the View menu
turns the veil off). Click a card to raise it and click it again to play it, or double-click it;
the keys do the same (see the Keys page). After each of your cards the board shows under "Should
Have Played:" the card the computer would have chosen in your place.</p>

<h3>Bids</h3>
<p>The computer's players bid from what they have learned. For every card of the pack the game
keeps how often it was played to a trick and how often it won that trick; a player's bid is the
sum of those winning rates over the thirteen cards in hand, rounded. The same figure is offered
to you as a suggestion in the bid box; you may bid anything from 0 to 13. The more hands are
played, the better the rates, and the better the computer bids. There are no nil bids here: a bid
of 0 is scored like any other bid.</p>

<h3>Scoring</h3>
<p>A team that takes at least as many tricks as it bid scores 10 points for every trick bid; a
team that takes fewer loses 10 points for every trick bid. With sandbags on, each trick over the
bid adds one point; without them, extra tricks score nothing.</p>
<p><b>An example.</b> You bid 4 and your partner 3, so Team One has bid 7; the opponents bid 2 and
3, so Team Two has bid 5. Team One takes 9 tricks and Team Two 4. Team One made its bid with two
tricks over: with sandbags Team One scores 72 (70 for the bid and 2 for the overtricks), without
them 70. Team Two fell one trick short of 5, so Team Two scores -50.</p>
<p>The score card on the right shows each hand's bids, its scores and the running totals. The
first team to reach the ending score, and not be behind the other, wins the game.</p>

<h3>Options</h3>
<p>The options box opens at the start of every game, always with the same defaults:</p>
<ul>
<li><b>Ending Score</b>: 250, 500, 750 or 1000 points.</li>
<li><b>Your Name</b>: shown at your seat.</li>
<li><b>Have Computer Suggest A Bid For You</b>: the computer's figure for your hand is marked in
the bid box. <b>Have Computer Suggest A Move For You</b>: a small square marks the card it would
play.</li>
<li><b>Lowest Club First</b>: in the first trick of every hand, a player who holds clubs plays the
lowest one (with a few exceptions); at your turn that card is then the only one you may play.</li>
<li><b>First Hand Bids Itself</b>: the first hand of a game is played without bids and each team
scores 10 points for every trick it takes.</li>
<li><b>10 For 2 First Hand Wins Game</b>: a team that scores 100 or more in the first hand wins at
once.</li>
<li><b>Play Spades With Sandbags</b>: each trick over the bid is worth one point.</li>
<li><b>Check this to allow computer to get smarter</b>: the computer plays all four seats, hand
after hand, to learn faster; the board stands still until you choose End Game.
<b>Show statistics</b> opens the AI Analyzer beside it.</li>
</ul>
<p>View AI shows what the computer has learned so far: every card's winning rate as a table and
as a graph.</p>
)");
}

QString KeysPage() {
    return QStringLiteral(R"(<h2>Keys</h2>
<h3>The game</h3>
<table cellspacing="4">
<tr><td><b>F2</b> or <b>Ctrl+N</b></td><td>Start Game (when no game is in progress)</td></tr>
<tr><td><b>Ctrl+E</b></td><td>End Game (you are asked first)</td></tr>
<tr><td><b>Ctrl+Z</b></td><td>Undo: at your turn, take back your last card and every card after it, in this hand</td></tr>
<tr><td><b>Ctrl+R</b></td><td>Review Last Hand (the arrow keys step through its tricks)</td></tr>
<tr><td><b>Ctrl+Q</b></td><td>Quit (what was learned is saved, as when the window is closed)</td></tr>
<tr><td><b>F1</b></td><td>This help</td></tr>
</table>
<h3>Your card</h3>
<table cellspacing="4">
<tr><td><b>Right</b></td><td>Raise the next card you may play (the first one when none is raised)</td></tr>
<tr><td><b>Left</b></td><td>Raise the previous card you may play (the last one when none is raised)</td></tr>
<tr><td><b>Home</b> / <b>End</b></td><td>Raise the first / the last card you may play</td></tr>
<tr><td><b>Enter</b> or <b>Space</b></td><td>Play the raised card</td></tr>
</table>
<p>Cards you may not play are skipped. When only one card may be played, it is the only one that
rises. Keys and mouse can be mixed: a card raised with the mouse can be played with Enter.</p>
<h3>The boxes</h3>
<table cellspacing="4">
<tr><td><b>Options</b></td><td>Tab moves between the options, Space ticks a box, Enter starts the game</td></tr>
<tr><td><b>Bid</b></td><td>A digit 0 to 9 goes to that bid; the arrows and Tab move between the bids; Enter bids</td></tr>
</table>
<p>The board's buttons are never pressed by Enter or Space: use the mouse, the menu or the keys
above.</p>
)");
}

QString AboutPage(const QString& tableLocation, double handsLearned, const QString& computerPlayers) {
    const QString where =
        tableLocation.isEmpty() ? QStringLiteral("not kept in a file") : tableLocation.toHtmlEscaped();
    return QStringLiteral(R"(<h2>Trickmere v. %1.%2.%3</h2>
<p>A game of Spades whose computer players learn to bid.</p>
<p><b>The learned table:</b> %4</p>
<p><b>Learned from:</b> %5 hands</p>
<p><b>Computer players:</b> %6</p>
<p>Trickmere is free software under the GNU General Public License, version 3 or later.</p>
)")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision)
        .arg(where)
        .arg(QString::number(handsLearned, 'f', 1))
        .arg(computerPlayers.toHtmlEscaped());
}

double HandsLearned(const WinRateTable& table) {
    double plays = 0;
    for (int i = 1; i <= kStatEntries; ++i)
        plays += table(i).Plays;
    return plays / kStatEntries;
}

}  // namespace trickmere
