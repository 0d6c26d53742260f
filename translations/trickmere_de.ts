<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Announcer</name>
    <message>
        <source>Game news</source>
        <translation>Spielgeschehen</translation>
    </message>
</context>
<context>
    <name>BoardControls</name>
    <message>
        <source>Card table</source>
        <translation>Spieltisch</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Game log</source>
        <translation>Spielprotokoll</translation>
    </message>
    <message>
        <source>Who won legend</source>
        <translation>Legende: Gewinner</translation>
    </message>
    <message>
        <source>Last hand&apos;s winning card</source>
        <translation>Gewinnkarte des letzten Stichs</translation>
    </message>
    <message>
        <source>Turn marker</source>
        <translation>Zugmarkierung</translation>
    </message>
    <message>
        <source>Suggested card marker</source>
        <translation>Markierung der vorgeschlagenen Karte</translation>
    </message>
    <message>
        <source>Empty card place</source>
        <translation>Leerer Kartenplatz</translation>
    </message>
    <message>
        <source>Play goes round to the next seat</source>
        <translation>Das Spiel geht zum nächsten Platz weiter</translation>
    </message>
    <message>
        <source>%1&apos;s trick %2</source>
        <translation>Stich %2 von %1</translation>
    </message>
    <message>
        <source>%1&apos;s card, face down</source>
        <translation>Karte von %1, verdeckt</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>&lt;h2&gt;How to play&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;So wird gespielt&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Four players sit at the table in two teams. You are Player One at the bottom; your partner,
Player Three, sits across from you. Player Two on your left and Player Four on your right are
the other team. Everyone else is played by the computer. Team One is you and your partner, Team
Two the two opponents.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vier Spieler sitzen in zwei Teams am Tisch. Du bist Spieler Eins unten; dein Partner,
Spieler Drei, sitzt dir gegenüber. Spieler Zwei links von dir und Spieler Vier rechts von dir
bilden das andere Team. Alle anderen spielt der Computer. Team Eins sind du und dein Partner,
Team Zwei die beiden Gegner.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;A hand&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Eine Runde&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each hand deals the whole pack, thirteen cards to each player. Before the first card each
player bids how many tricks they expect to take, from 0 to 13; a team&apos;s bid is its two players&apos;
bids added together. The first hand of a game is led by a player chosen at random, and each
following hand by the next player round the table.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In jeder Runde wird das ganze Blatt verteilt, dreizehn Karten für jeden Spieler. Vor der
ersten Karte bietet jeder Spieler, wie viele Stiche er zu machen glaubt, von 0 bis 13; das Gebot
eines Teams ist die Summe der Gebote seiner beiden Spieler. Die erste Runde eines Spiels spielt
ein zufällig gewählter Spieler aus, jede weitere Runde der nächste Spieler am Tisch.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The leader plays any card, and the others follow in turn, clockwise. You must play a card of
the suit that was led if you have one; if not, you may play anything. Spades are always trumps:
the highest spade in a trick wins it, and without a spade the highest card of the suit led wins.
The winner of a trick leads the next. Spades may not be led until a spade has been played on
another suit, unless the leader has nothing but spades left.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wer ausspielt, legt eine beliebige Karte, und die anderen folgen reihum im Uhrzeigersinn. Du
musst die ausgespielte Farbe bedienen, wenn du sie hast; sonst darfst du jede Karte spielen. Pik
ist immer Trumpf: Das höchste Pik im Stich gewinnt ihn, und ohne Pik gewinnt die höchste Karte
der ausgespielten Farbe. Wer einen Stich gewinnt, spielt zum nächsten aus. Pik darf erst
ausgespielt werden, wenn ein Pik auf eine andere Farbe gespielt wurde, es sei denn, der
Ausspielende hat nur noch Pik.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When it is your turn the cards you may play stand out and the others are veiled (the View menu
turns the veil off). Click a card to raise it and click it again to play it, or double-click it;
the keys do the same (see the Keys page). After each of your cards the board shows under &quot;Should
Have Played:&quot; the card the computer would have chosen in your place.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wenn du am Zug bist, heben sich die Karten ab, die du spielen darfst, und die übrigen sind
verschleiert (das Menü Ansicht schaltet den Schleier ab). Klicke eine Karte an, um sie
anzuheben, und klicke sie noch einmal an, um sie zu spielen, oder doppelklicke sie; die Tasten
tun dasselbe (siehe die Seite Tasten). Nach jeder deiner Karten zeigt der Tisch unter „Besser
wäre:“ die Karte, die der Computer an deiner Stelle gewählt hätte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Bids&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Gebote&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Scoring&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Wertung&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A team that takes at least as many tricks as it bid scores 10 points for every trick bid; a
team that takes fewer loses 10 points for every trick bid. With sandbags on, each trick over the
bid adds one point; without them, extra tricks score nothing.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ein Team, das mindestens so viele Stiche macht, wie es geboten hat, erhält 10 Punkte für
jeden gebotenen Stich; ein Team, das weniger macht, verliert 10 Punkte für jeden gebotenen Stich.
Mit Überstichen (Sandbags) bringt jeder Stich über dem Gebot einen Punkt; ohne sie zählen
zusätzliche Stiche nichts.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;An example.&lt;/b&gt; You bid 4 and your partner 3, so Team One has bid 7; the opponents bid 2 and
3, so Team Two has bid 5. Team One takes 9 tricks and Team Two 4. Team One made its bid with two
tricks over: with sandbags Team One scores 72 (70 for the bid and 2 for the overtricks), without
them 70. Team Two fell one trick short of 5, so Team Two scores -50.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ein Beispiel.&lt;/b&gt; Du bietest 4 und dein Partner 3, also hat Team Eins 7 geboten; die Gegner
bieten 2 und 3, also hat Team Zwei 5 geboten. Team Eins macht 9 Stiche und Team Zwei 4. Team Eins
hat sein Gebot mit zwei Überstichen erfüllt: mit Überstichen erhält Team Eins 72 (70 für das Gebot
und 2 für die Überstiche), ohne sie 70. Team Zwei fehlt ein Stich zu 5, also erhält Team Zwei
-50.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Options&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Optionen&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The options box opens at the start of every game, always with the same defaults:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Optionsfenster öffnet sich zu Beginn jedes Spiels, immer mit denselben Voreinstellungen:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Ending Score&lt;/b&gt;: 250, 500, 750 or 1000 points.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Zielpunkte&lt;/b&gt;: 250, 500, 750 oder 1000 Punkte.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Your Name&lt;/b&gt;: shown at your seat.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Dein Name&lt;/b&gt;: wird an deinem Platz angezeigt.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Have Computer Suggest A Bid For You&lt;/b&gt;: the computer&apos;s figure for your hand is marked in
the bid box. &lt;b&gt;Have Computer Suggest A Move For You&lt;/b&gt;: a small square marks the card it would
play.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Computer schlägt mir ein Gebot vor&lt;/b&gt;: Die Zahl des Computers für deine Hand ist im
Gebotsfenster hervorgehoben. &lt;b&gt;Computer schlägt mir einen Zug vor&lt;/b&gt;: Ein kleines Quadrat
markiert die Karte, die er spielen würde.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Lowest Club First&lt;/b&gt;: in the first trick of every hand, a player who holds clubs plays the
lowest one (with a few exceptions); at your turn that card is then the only one you may play.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Niedrigstes Kreuz zuerst&lt;/b&gt;: Im ersten Stich jeder Runde spielt ein Spieler, der Kreuz
hat, das niedrigste (mit wenigen Ausnahmen); bist du am Zug, ist diese Karte dann die einzige, die
du spielen darfst.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;First Hand Bids Itself&lt;/b&gt;: the first hand of a game is played without bids and each team
scores 10 points for every trick it takes.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Erste Runde ohne Gebote&lt;/b&gt;: Die erste Runde eines Spiels wird ohne Gebote gespielt, und
jedes Team erhält 10 Punkte für jeden Stich, den es macht.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;10 For 2 First Hand Wins Game&lt;/b&gt;: a team that scores 100 or more in the first hand wins at
once.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;10 für 2: erste Runde gewinnt&lt;/b&gt;: Ein Team, das in der ersten Runde 100 Punkte oder mehr
erhält, gewinnt sofort.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Play Spades With Sandbags&lt;/b&gt;: each trick over the bid is worth one point.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Mit Überstichen (Sandbags) spielen&lt;/b&gt;: Jeder Stich über dem Gebot ist einen Punkt wert.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Check this to allow computer to get smarter&lt;/b&gt;: the computer plays all four seats, hand
after hand, to learn faster; the board stands still until you choose End Game.
&lt;b&gt;Show statistics&lt;/b&gt; opens the AI Analyzer beside it.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Ankreuzen, damit der Computer dazulernt&lt;/b&gt;: Der Computer spielt alle vier Plätze, Runde
um Runde, um schneller zu lernen; der Tisch steht still, bis du Spiel beenden wählst.
&lt;b&gt;Statistik anzeigen&lt;/b&gt; öffnet daneben die KI-Analyse.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;View AI shows what the computer has learned so far: every card&apos;s winning rate as a table and
as a graph.&lt;/p&gt;</source>
        <translation>&lt;p&gt;KI ansehen zeigt, was der Computer bisher gelernt hat: die Gewinnquote jeder Karte als Tabelle
und als Grafik.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Keys&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Tasten&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The game&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Das Spiel&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt; or &lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Start Game (when no game is in progress)&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt; oder &lt;b&gt;Strg+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Spiel starten (wenn kein Spiel läuft)&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;End Game (you are asked first)&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Strg+E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Spiel beenden (du wirst vorher gefragt)&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Undo: at your turn, take back your last card and every card after it, in this hand&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Strg+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Rückgängig: Wenn du am Zug bist, nimm deine letzte Karte und jede Karte danach in dieser Runde zurück&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+R&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Review Last Hand (the arrow keys step through its tricks)&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Strg+R&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Letzte Runde ansehen (die Pfeiltasten gehen durch ihre Stiche)&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Q&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Quit (what was learned is saved, as when the window is closed)&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Strg+Q&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Beenden (das Gelernte wird gespeichert, wie beim Schließen des Fensters)&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;This help&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Diese Hilfe&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your card&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Deine Karte&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Right&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Raise the next card you may play (the first one when none is raised)&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Rechts&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Die nächste spielbare Karte anheben (die erste, wenn keine angehoben ist)&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Left&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Raise the previous card you may play (the last one when none is raised)&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Links&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Die vorige spielbare Karte anheben (die letzte, wenn keine angehoben ist)&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Home&lt;/b&gt; / &lt;b&gt;End&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Raise the first / the last card you may play&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Pos1&lt;/b&gt; / &lt;b&gt;Ende&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Die erste / die letzte spielbare Karte anheben&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Play the raised card&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eingabe&lt;/b&gt; oder &lt;b&gt;Leertaste&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Die angehobene Karte spielen&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cards you may not play are skipped. When only one card may be played, it is the only one that
rises. Keys and mouse can be mixed: a card raised with the mouse can be played with Enter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Karten, die du nicht spielen darfst, werden übersprungen. Darf nur eine Karte gespielt werden,
hebt sich nur diese. Tasten und Maus lassen sich mischen: Eine mit der Maus angehobene Karte kann
mit der Eingabetaste gespielt werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The boxes&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Die Fenster&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bid&lt;/b&gt;&lt;/td&gt;&lt;td&gt;A digit 0 to 9 goes to that bid; the arrows and Tab move between the bids; Enter bids&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Gebot&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Eine Ziffer von 0 bis 9 wählt dieses Gebot; die Pfeile und Tab wechseln zwischen den Geboten; die Eingabetaste bietet&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The board&apos;s buttons are never pressed by Enter or Space: use the mouse, the menu or the keys
above.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Schaltflächen des Tisches werden nie durch Eingabe- oder Leertaste gedrückt: Nimm die Maus,
das Menü oder die Tasten oben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>not kept in a file</source>
        <translation>nicht in einer Datei gespeichert</translation>
    </message>
    <message>
        <source>Trickmere v. %1.%2.%3</source>
        <translation>Trickmere v. %1.%2.%3</translation>
    </message>
    <message>
        <source>A game of Spades whose computer players learn to bid.</source>
        <translation>Ein Spades-Spiel, dessen Computerspieler das Bieten lernen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The learned table:&lt;/b&gt; %4</source>
        <translation>&lt;b&gt;Die gelernte Tabelle:&lt;/b&gt; %4</translation>
    </message>
    <message>
        <source>&lt;b&gt;Learned from:&lt;/b&gt; %5 hands</source>
        <translation>&lt;b&gt;Gelernt aus:&lt;/b&gt; %5 Runden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Computer players:&lt;/b&gt; %6</source>
        <translation>&lt;b&gt;Computerspieler:&lt;/b&gt; %6</translation>
    </message>
    <message>
        <source>Trickmere is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Trickmere ist freie Software unter der GNU General Public License, Version 3 oder neuer.</translation>
    </message>
    <message>
        <source>&lt;p&gt;The score card on the right shows each hand&apos;s bids, its scores and the running totals. Once a
hand is scored its score takes the place of its bids: point at the score to see the bid. The
first team to reach the ending score, and not be behind the other, wins the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Spielstand rechts zeigt für jede Runde die Gebote, die Punkte und die laufenden Summen.
Sobald eine Runde gewertet ist, stehen ihre Punkte an der Stelle ihrer Gebote: Zeige mit der Maus
auf die Punkte, um das Gebot zu sehen. Das erste Team, das die Zielpunkte erreicht und nicht
hinter dem anderen liegt, gewinnt das Spiel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Options&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Tab moves between the options, Space ticks a box, Enter starts the game, Escape starts none&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Optionen&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Tab wechselt zwischen den Optionen, die Leertaste kreuzt an, die Eingabetaste startet das Spiel, Escape startet keines&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl++ / Ctrl+-&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Zoom In / Zoom Out: the whole table larger or smaller (resizing the window does the same)&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Strg++ / Strg+-&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Vergrößern / Verkleinern: der ganze Tisch größer oder kleiner (das Ändern der Fenstergröße tut dasselbe)&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+0&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Actual Size: the table at its own size&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Strg+0&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Originalgröße: der Tisch in seiner eigenen Größe&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You bid first and the others follow, Player Two, Three and Four, whoever leads the hand. With
the house rule &lt;b&gt;Bidding starts at the leader&lt;/b&gt; the player who leads the first trick bids
first and the bids go round the table clockwise: each bid appears beside its player as it is
made, the bid box tells you what was bid before you (&quot;Player Three bid 3, Player Four bid 2&quot;),
and the computer&apos;s players, too, bid knowing the bids made before theirs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Du bietest zuerst, dann folgen Spieler Zwei, Drei und Vier, gleich wer die Runde eröffnet. Mit
der Hausregel &lt;b&gt;Gebote beginnen beim Ausspieler&lt;/b&gt; bietet der Spieler zuerst, der den ersten
Stich ausspielt, und die Gebote gehen im Uhrzeigersinn um den Tisch: Jedes Gebot erscheint neben
seinem Spieler, sobald es abgegeben ist, das Gebotsfenster sagt dir, was vor dir geboten wurde
(„Spieler Drei bot 3, Spieler Vier bot 2“), und auch die Spieler des Computers bieten in Kenntnis
der Gebote vor ihnen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Below them, the &lt;b&gt;House Rules&lt;/b&gt; are set once and remembered from game to game, each off
until ticked: &lt;b&gt;Nil bids&lt;/b&gt; (a bid of 0 is Nil, +100 when that player takes no trick, -100
when it takes any), &lt;b&gt;Blind nil&lt;/b&gt; (a team 100 points behind may bid Nil before looking at the
cards, for 200), &lt;b&gt;Bag penalty&lt;/b&gt; (every 10 tricks over the bid cost 100 points) and
&lt;b&gt;Bidding starts at the leader&lt;/b&gt; (see Bids above).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Darunter werden die &lt;b&gt;Hausregeln&lt;/b&gt; einmal gesetzt und von Spiel zu Spiel behalten, jede aus,
bis sie angekreuzt wird: &lt;b&gt;Null-Gebote&lt;/b&gt; (ein Gebot von 0 ist Null: +100, wenn der Spieler keinen
Stich macht, -100, wenn er einen macht), &lt;b&gt;Blind Null&lt;/b&gt; (ein Team, das 100 Punkte zurückliegt,
darf Null bieten, bevor es die Karten ansieht, um 200), &lt;b&gt;Überstich-Strafe&lt;/b&gt; (je 10 Stiche über
dem Gebot kosten 100 Punkte) und &lt;b&gt;Gebote beginnen beim Ausspieler&lt;/b&gt; (siehe Gebote oben).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;House rules&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Hausregeln&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Below the options, the options box offers four house rules. Unlike the options they are
remembered from game to game; with all four off the game is played and scored as above. The
fourth, &lt;b&gt;Bidding starts at the leader&lt;/b&gt;, changes only who bids first (see Bids).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Unter den Optionen bietet das Optionsfenster vier Hausregeln an. Anders als die Optionen
werden sie von Spiel zu Spiel behalten; sind alle vier aus, wird gespielt und gewertet wie oben. Die
vierte, &lt;b&gt;Gebote beginnen beim Ausspieler&lt;/b&gt;, ändert nur, wer zuerst bietet (siehe Gebote).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Nil bids&lt;/b&gt;: a bid of 0 is Nil, worth 100 points when that player takes no trick and
-100 when they take any. The partner&apos;s bid stands alone as the team&apos;s contract; the nil bidder&apos;s
tricks never count toward it, and each of them is an overtrick, a bag. For example, without
sandbags: your partner bids Nil and you bid %1. You take %2 tricks and your partner none, so Team
One scores %3: %4 for the nil and %5 for your bid. Had your partner taken %6 of those tricks and
you %7, the nil would be broken and Team One would score %8: %9 for the nil and %10 for your
bid, your partner&apos;s trick a bag.&lt;/p&gt;</source>
        <extracomment>%1 your bid, %2 your tricks, %3 Team One&apos;s score, %4 the nil&apos;s points, %5 your bid&apos;s points; then, with the nil broken: %6 your partner&apos;s tricks, %7 yours, %8 Team One&apos;s score, %9 the nil&apos;s points, %10 your bid&apos;s points.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Null-Gebote&lt;/b&gt;: Ein Gebot von 0 ist Null und zählt 100 Punkte, wenn dieser Spieler keinen
Stich macht, und -100, wenn er einen macht. Das Gebot des Partners steht allein als Vertrag des
Teams; die Stiche des Null-Spielers zählen nie dafür, und jeder von ihnen ist ein Überstich. Ein
Beispiel ohne Überstich-Punkte: Dein Partner bietet Null und du bietest %1. Du machst %2 Stiche und
dein Partner keinen, also erhält Team Eins %3: %4 für das Null und %5 für dein Gebot. Hätte dein
Partner %6 dieser Stiche gemacht und du %7, wäre das Null verfehlt und Team Eins erhielte %8: %9
für das Null und %10 für dein Gebot; der Stich deines Partners ist ein Überstich.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Blind nil&lt;/b&gt;: a player whose team trails by 100 points or more may bid Blind Nil before
seeing their cards; you are asked before your cards are turned up. It is worth 200 points when
that player takes no trick and -200 when they take any, and is otherwise a Nil. For example,
Team One trails %1 to %2. You bid Blind Nil and your partner %3; you take no trick and your
partner %4, so Team One scores %5: %6 for the blind nil and %7 for your partner&apos;s bid. It now
leads %8 to %2.&lt;/p&gt;</source>
        <extracomment>%1 Team One&apos;s total, %2 Team Two&apos;s, %3 your partner&apos;s bid, %4 your partner&apos;s tricks, %5 Team One&apos;s score, %6 the blind nil&apos;s points, %7 your partner&apos;s bid&apos;s points, %8 Team One&apos;s new total.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Blind Null&lt;/b&gt;: Ein Spieler, dessen Team um 100 Punkte oder mehr zurückliegt, darf Blind
Null bieten, bevor er seine Karten sieht; du wirst gefragt, bevor deine Karten aufgedeckt werden.
Es zählt 200 Punkte, wenn dieser Spieler keinen Stich macht, und -200, wenn er einen macht, und
ist sonst ein Null. Ein Beispiel: Team Eins liegt mit %1 zu %2 zurück. Du bietest Blind Null und
dein Partner %3; du machst keinen Stich und dein Partner %4, also erhält Team Eins %5: %6 für das
Blind Null und %7 für das Gebot deines Partners. Es führt nun mit %8 zu %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Bag penalty (10 bags = -100)&lt;/b&gt;: the tricks a team takes over its bid, its bags, are
carried from hand to hand, with sandbags or without; each time they reach 10 the team loses 100
points and 10 bags. For example, with sandbags: Team One carries %1 bags into a hand, you bid %2
and your partner %3, and you take %4 tricks and your partner %5. That is %6 bags more, %7 in
all, so Team One scores %8: %9 for the bid and its bags and %10 for the penalty. Its total goes
from %11 to %12, and it carries %13 bags on.&lt;/p&gt;</source>
        <extracomment>%1 the bags carried in, %2 your bid, %3 your partner&apos;s, %4 your tricks, %5 your partner&apos;s, %6 this hand&apos;s bags, %7 the bags in all, %8 Team One&apos;s score, %9 the points of the bid and its bags, %10 the penalty&apos;s points, %11 the total before, %12 the total after, %13 the bags carried on.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Überstich-Strafe (10 Überstiche = -100)&lt;/b&gt;: Die Stiche, die ein Team über sein Gebot
hinaus macht, seine Überstiche, werden von Runde zu Runde mitgenommen, mit oder ohne
Überstich-Punkte; jedes Mal, wenn es 10 sind, verliert das Team 100 Punkte und 10 Überstiche. Ein
Beispiel mit Überstich-Punkten: Team Eins bringt %1 Überstiche in eine Runde mit, du bietest %2
und dein Partner %3, und du machst %4 Stiche und dein Partner %5. Das sind %6 Überstiche mehr, %7
insgesamt, also erhält Team Eins %8: %9 für das Gebot und seine Überstiche und %10 für die
Strafe. Sein Stand geht von %11 auf %12, und es nimmt %13 Überstiche mit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Under these rules the score card marks each hand&apos;s nils beside its score, by seat: %1 is
Player Three&apos;s nil made, %2 your blind nil broken. With the bag penalty the bags a team carries
stand beside its total. Point at a score or a total to read them in words.&lt;/p&gt;</source>
        <extracomment>%1 the score card&apos;s mark for Player Three&apos;s nil made, %2 for your blind nil broken.</extracomment>
        <translation>&lt;p&gt;Mit diesen Regeln markiert die Punktetafel die Null-Gebote jeder Runde neben ihrer Wertung,
nach Platz: %1 ist das erfüllte Null von Spieler Drei, %2 dein verfehltes Blind Null. Mit der
Überstich-Strafe stehen die mitgenommenen Überstiche eines Teams neben seinem Stand. Zeige auf
eine Wertung oder einen Stand, um sie in Worten zu lesen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The computer&apos;s players bid from what they have learned. For every card of the pack the game
keeps how often it was played to a trick and how often it won that trick; a player&apos;s bid is the
sum of those winning rates over the thirteen cards in hand, rounded. The same figure is offered
to you as a suggestion in the bid box; you may bid anything from 0 to 13. The more hands are
played, the better the rates, and the better the computer bids. Unless Nil bids is ticked among
the house rules (below), a bid of 0 is scored like any other bid.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Spieler des Computers bieten nach dem, was sie gelernt haben. Für jede Karte des Blatts
merkt sich das Spiel, wie oft sie in einen Stich gespielt wurde und wie oft sie diesen Stich
gewann; das Gebot eines Spielers ist die Summe dieser Gewinnquoten über die dreizehn Karten
seiner Hand, gerundet. Dieselbe Zahl wird dir im Gebotsfenster als Vorschlag angeboten; du
darfst alles von 0 bis 13 bieten. Je mehr Runden gespielt werden, desto besser die Quoten und
desto besser bietet der Computer. Solange unter den Hausregeln (unten) keine Null-Gebote gewählt
sind, wird ein Gebot von 0 wie jedes andere Gebot gewertet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Hint: at your turn the Expert&apos;s card is raised (Enter plays it); in the bid box its bid takes the focus&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Tipp: wenn du am Zug bist, hebt sich die Karte des Experten (die Eingabetaste spielt sie); im Gebotsfenster erhält sein Gebot den Fokus&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
</context>
<context>
    <name>SummaryWords</name>
    <message>
        <source>Blind Nil</source>
        <translation>Blind Null</translation>
    </message>
    <message>
        <source>Nil</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>made %1</source>
        <extracomment>A nil bid made, in the hand&apos;s summary, with the points it scored (+100, +200).</extracomment>
        <translation>erfüllt %1</translation>
    </message>
    <message>
        <source>broken %1</source>
        <extracomment>A nil bid broken, in the hand&apos;s summary, with the points it lost (-100, -200).</extracomment>
        <translation>gebrochen %1</translation>
    </message>
    <message>
        <source>The hand&apos;s score</source>
        <extracomment>The heading of the summary shown over the table at the end of a hand.</extracomment>
        <translation>Wertung der Runde</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Gebot</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Stiche</translation>
    </message>
    <message>
        <source>Bags</source>
        <extracomment>The overtricks a team carries on after the hand, toward the next bag penalty.</extracomment>
        <translation>Überstiche</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Strafe</translation>
    </message>
    <message>
        <source>Hand</source>
        <extracomment>The points the hand adds to a team&apos;s total (or takes from it).</extracomment>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One figure of a team in the spoken hand&apos;s summary: &quot;Bid 4&quot;, &quot;Total 120&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One house rule&apos;s figure of a team in the hand&apos;s summary: &quot;Nil: made +100&quot;, &quot;Bags: 3&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TableDescriptions</name>
    <message>
        <source>Ace of Spades</source>
        <translation>Pik Ass</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Pik König</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Pik Dame</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Pik Bube</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Pik Zehn</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Pik Neun</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Pik Acht</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Pik Sieben</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Pik Sechs</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Pik Fünf</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Pik Vier</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Pik Drei</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Pik Zwei</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>Kreuz Ass</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Kreuz König</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Kreuz Dame</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Kreuz Bube</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Kreuz Zehn</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Kreuz Neun</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Kreuz Acht</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Kreuz Sieben</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Kreuz Sechs</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Kreuz Fünf</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Kreuz Vier</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Kreuz Drei</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Kreuz Zwei</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Herz Ass</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Herz König</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Herz Dame</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Herz Bube</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Herz Zehn</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Herz Neun</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Herz Acht</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Herz Sieben</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Herz Sechs</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Herz Fünf</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Herz Vier</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Herz Drei</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Herz Zwei</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Karo Ass</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Karo König</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Karo Dame</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Karo Bube</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Karo Zehn</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Karo Neun</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Karo Acht</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Karo Sieben</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Karo Sechs</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Karo Fünf</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Karo Vier</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Karo Drei</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Karo Zwei</translation>
    </message>
    <message>
        <source>%1, raised, can be played</source>
        <translation>%1, angehoben, spielbar</translation>
    </message>
    <message>
        <source>%1, can be played</source>
        <translation>%1, spielbar</translation>
    </message>
    <message>
        <source>%1, cannot be played</source>
        <translation>%1, nicht spielbar</translation>
    </message>
    <message>
        <source>%1&apos;s played card: none</source>
        <translation>Gespielte Karte von %1: keine</translation>
    </message>
    <message>
        <source>%1&apos;s played card: %2</source>
        <translation>Gespielte Karte von %1: %2</translation>
    </message>
    <message>
        <source>Last hand, %1: none</source>
        <translation>Letzter Stich, %1: keine</translation>
    </message>
    <message>
        <source>Last hand, %1: %2, won the trick</source>
        <translation>Letzter Stich, %1: %2, hat den Stich gewonnen</translation>
    </message>
    <message>
        <source>Last hand, %1: %2</source>
        <translation>Letzter Stich, %1: %2</translation>
    </message>
    <message>
        <source>Should have played: none</source>
        <translation>Besser wäre: keine</translation>
    </message>
    <message>
        <source>Should have played: %1</source>
        <translation>Besser wäre: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tricks</source>
        <translation>
            <numerusform>%n Stich</numerusform>
            <numerusform>%n Stiche</numerusform>
        </translation>
    </message>
    <message>
        <source>Bid %1, %2</source>
        <translation>Gebot %1, %2</translation>
    </message>
    <message>
        <source>%1 plays the %2.</source>
        <translation>%1 spielt %2.</translation>
    </message>
    <message>
        <source>%1 takes the trick (%2).</source>
        <translation>%1 macht den Stich (%2).</translation>
    </message>
    <message>
        <source>Hand scored: Team One %1, total %2; Team Two %3, total %4.</source>
        <translation>Runde gewertet: Team Eins %1, gesamt %2; Team Zwei %3, gesamt %4.</translation>
    </message>
    <message>
        <source>Hint: the Expert would play the %1.</source>
        <translation>Tipp: Der Experte würde %1 spielen.</translation>
    </message>
    <message>
        <source>Hint: the Expert would bid %1.</source>
        <translation>Tipp: Der Experte würde %1 bieten.</translation>
    </message>
    <message>
        <source>Hint: the Expert would bid Blind Nil.</source>
        <translation>Tipp: Der Experte würde Blind Null bieten.</translation>
    </message>
    <message>
        <source>Hint: the Expert would not bid Blind Nil.</source>
        <translation>Tipp: Der Experte würde nicht Blind Null bieten.</translation>
    </message>
</context>
<context>
    <name>TableFrame</name>
    <message>
        <source>Board</source>
        <translation>Spieltisch</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Current Scores:</source>
        <translation>Aktueller Stand:</translation>
    </message>
    <message>
        <source>View AI</source>
        <translation>KI ansehen</translation>
    </message>
    <message>
        <source>Last Hand:</source>
        <translation>Letzter Stich:</translation>
    </message>
    <message>
        <source> = Who Won</source>
        <translation> = Gewinner</translation>
    </message>
    <message>
        <source>Should Have Played:</source>
        <translation>Besser wäre:</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>Spieler Eins</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Spieler Zwei</translation>
    </message>
    <message>
        <source>Player Three</source>
        <translation>Spieler Drei</translation>
    </message>
    <message>
        <source>Player Four</source>
        <translation>Spieler Vier</translation>
    </message>
    <message>
        <source>Team One</source>
        <translation>Team Eins</translation>
    </message>
    <message>
        <source>Team Two</source>
        <translation>Team Zwei</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>A</source>
        <comment>rank letter of the ace</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>K</source>
        <comment>rank letter of the king</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>Q</source>
        <comment>rank letter of the queen</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>J</source>
        <comment>rank letter of the jack</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>T</source>
        <comment>rank letter of the ten</comment>
        <translation>10</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: its rank (%1) and its suit (%2), &quot;Ten of Hearts&quot;.</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>%1 %2 is highest spade</source>
        <extracomment>The information log: a computer seat (%1) leads the highest spade still out, of rank %2.</extracomment>
        <translation>%1: %2 ist das höchste Pik</translation>
    </message>
    <message>
        <source>CONGRATULATIONS TEAM ONE!</source>
        <translation>GLÜCKWUNSCH, TEAM EINS!</translation>
    </message>
    <message>
        <source>YOU WON!</source>
        <translation>DU HAST GEWONNEN!</translation>
    </message>
    <message>
        <source>CONGRATULATIONS TEAM TWO!</source>
        <translation>GLÜCKWUNSCH, TEAM ZWEI!</translation>
    </message>
    <message>
        <source>Team Two won the game.</source>
        <translation>Team Zwei hat das Spiel gewonnen.</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>eine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>ein symbolischer Verweis</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <extracomment>Why a file was refused: %1 is what it is instead, &quot;a folder&quot;, &quot;a named pipe&quot;...</extracomment>
        <translation>es ist %1, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which is %2, not a regular file</source>
        <extracomment>Why a file was refused: it is a link to %1, which is %2 (&quot;a folder&quot;, &quot;a named pipe&quot;...).</extracomment>
        <translation>es ist ein Verweis auf „%1“, und das ist %2, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it kept being replaced while it was being locked</source>
        <translation>sie wurde beim Sperren immer wieder ersetzt</translation>
    </message>
    <message>
        <source>too many damaged saved games beside it</source>
        <translation>daneben liegen zu viele beschädigte gespeicherte Spiele</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>es ist unvollständig</translation>
    </message>
    <message>
        <source>it is not a saved game</source>
        <translation>es ist kein gespeichertes Spiel</translation>
    </message>
    <message>
        <source>it is too long to be a saved game</source>
        <translation>es ist zu lang für ein gespeichertes Spiel</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>es ist beschädigt</translation>
    </message>
    <message>
        <source>The learned table &quot;%1&quot; is in use by another copy of Trickmere. This copy learns for this run only and will not save what it learns.</source>
        <translation>Die gelernte Tabelle „%1“ wird von einer anderen Kopie von Trickmere benutzt. Diese Kopie lernt nur für diesen Lauf und speichert nicht, was sie lernt.</translation>
    </message>
    <message>
        <source>The learned table &quot;%1&quot; cannot be opened for writing (%2). What is learned in this run will not be saved.</source>
        <translation>Die gelernte Tabelle „%1“ kann nicht zum Schreiben geöffnet werden (%2). Was in diesem Lauf gelernt wird, wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>no lock can be made beside it: %1</source>
        <translation>daneben kann keine Sperre angelegt werden: %1</translation>
    </message>
    <message>
        <source>The learned table &quot;%1&quot; cannot be read (%2). This run starts from an empty table and leaves the file as it is.</source>
        <translation>Die gelernte Tabelle „%1“ kann nicht gelesen werden (%2). Dieser Lauf beginnt mit einer leeren Tabelle und lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>The learned table could not be saved to &quot;%1&quot; (%2). The file keeps what it held before; learning goes on in memory.</source>
        <translation>Die gelernte Tabelle konnte nicht unter „%1“ gespeichert werden (%2). Die Datei behält ihren bisherigen Inhalt; das Lernen geht im Speicher weiter.</translation>
    </message>
    <message>
        <source>The learned table could not be saved to &quot;%1&quot; (%2). What the computer learned since the last save is lost; the file keeps what it held before.</source>
        <translation>Die gelernte Tabelle konnte nicht unter „%1“ gespeichert werden (%2). Was der Computer seit dem letzten Speichern gelernt hat, ist verloren; die Datei behält ihren bisherigen Inhalt.</translation>
    </message>
    <message>
        <source>The game could not be saved to %1 (%2); it goes on, but closing now would lose it.</source>
        <translation>Das Spiel konnte nicht unter %1 gespeichert werden (%2); es geht weiter, aber wer jetzt schließt, verliert es.</translation>
    </message>
    <message>
        <source>The statistics &quot;%1&quot; cannot be read (%2). They start afresh for this run and the file is left as it is.</source>
        <translation>Die Statistik „%1“ kann nicht gelesen werden (%2). Sie beginnt für diesen Lauf von vorn, und die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The statistics &quot;%1&quot; are damaged. This copy of the game leaves the file alone and counts nothing.</source>
        <translation>Die Statistik „%1“ ist beschädigt. Diese Kopie des Spiels lässt die Datei in Ruhe und zählt nichts.</translation>
    </message>
    <message>
        <source>The statistics &quot;%1&quot; are damaged and could not be set aside (%2). They start afresh for this run and the file is left as it is.</source>
        <translation>Die Statistik „%1“ ist beschädigt und konnte nicht beiseitegelegt werden (%2). Sie beginnt für diesen Lauf von vorn, und die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The statistics &quot;%1&quot; were damaged. They start afresh; the old file is kept as &quot;%2&quot;.</source>
        <translation>Die Statistik „%1“ war beschädigt. Sie beginnt von vorn; die alte Datei wird als „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <source>The statistics could not be saved to &quot;%1&quot; (%2). The file keeps what it held before.</source>
        <translation>Die Statistik konnte nicht unter „%1“ gespeichert werden (%2). Die Datei behält ihren bisherigen Inhalt.</translation>
    </message>
    <message>
        <source>The record of the hand could not be written to &quot;%1&quot; (%2).</source>
        <translation>Die Aufzeichnung der Runde konnte nicht in „%1“ geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>it is %1, not a file or a pipe</source>
        <extracomment>Why a file was refused: %1 is what it is instead, &quot;a folder&quot;, &quot;a character device&quot;...</extracomment>
        <translation>es ist %1, weder eine Datei noch eine Pipe</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which is %2, not a file or a pipe</source>
        <translation>es ist ein Verweis auf „%1“, und das ist %2, weder eine Datei noch eine Pipe</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>es ist größer als %1</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which leads nowhere</source>
        <translation>es ist ein Verweis auf „%1“, der ins Leere führt</translation>
    </message>
    <message>
        <source>it was saved by another version of the game (its format %1, this game reads %2 to %3)</source>
        <translation>es wurde von einer anderen Version des Spiels gespeichert (sein Format ist %1, dieses Spiel liest %2 bis %3)</translation>
    </message>
    <message>
        <source>it holds a game that cannot be played on (%1)</source>
        <extracomment>%1 is a technical note in English on what in the file cannot be.</extracomment>
        <translation>es enthält ein Spiel, das nicht weitergespielt werden kann (%1)</translation>
    </message>
    <message>
        <source>The game could not be saved to %1 (%2). The game in play and what the computer learned since it was last saved are lost; the next start plays on from where it was last saved, if it was.</source>
        <translation>Das Spiel konnte nicht unter %1 gespeichert werden (%2). Das laufende Spiel und was der Computer seit dem letzten Speichern gelernt hat, sind verloren; der nächste Start spielt dort weiter, wo zuletzt gespeichert wurde, falls überhaupt.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be read (%2); press Start Game for a new game.</source>
        <translation>Das gespeicherte Spiel %1 konnte nicht gelesen werden (%2); „Spiel starten“ beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used: %2. It was kept as %3; press Start Game for a new game.</source>
        <translation>Das gespeicherte Spiel %1 konnte nicht verwendet werden: %2. Es wurde als %3 aufbewahrt; „Spiel starten“ beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used: %2. It could not be moved aside (%3); press Start Game for a new game.</source>
        <translation>Das gespeicherte Spiel %1 konnte nicht verwendet werden: %2. Es konnte nicht beiseitegelegt werden (%3); „Spiel starten“ beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>%1 made Blind Nil</source>
        <extracomment>The information log, as a hand is scored: the seat (%1) took no trick after bidding Nil.</extracomment>
        <translation>%1 hat Blind Null erfüllt</translation>
    </message>
    <message>
        <source>%1 made Nil</source>
        <translation>%1 hat Null erfüllt</translation>
    </message>
    <message>
        <source>%1 broke Blind Nil</source>
        <extracomment>The information log, as a hand is scored: the seat (%1) took a trick after bidding Nil.</extracomment>
        <translation>%1 hat Blind Null verfehlt</translation>
    </message>
    <message>
        <source>%1 broke Nil</source>
        <translation>%1 hat Null verfehlt</translation>
    </message>
    <message>
        <source>Blind Nil</source>
        <translation>Blind Null</translation>
    </message>
    <message>
        <source>Nil</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>%1 bid %2</source>
        <extracomment>In the bid box, one bid made before the user&apos;s: a seat&apos;s name, then its bid (a number, Nil or Blind Nil).</extracomment>
        <translation>%1 bot %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>In the bid box, between the bids made before the user&apos;s (&quot;Player Three bid 3, Player Four bid 2&quot;).</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>trickmere::AIAnalyzer</name>
    <message>
        <source>Trickmere Analyzer</source>
        <translation>Trickmere-Analyse</translation>
    </message>
    <message>
        <source>Clear ALL Artificial Intelligence</source>
        <translation>GESAMTE künstliche Intelligenz löschen</translation>
    </message>
    <message>
        <source>;Card</source>
        <extracomment>The analyzer grid&apos;s first column heading; the &apos;;&apos; before it is markup, keep it.</extracomment>
        <translation>;Karte</translation>
    </message>
    <message>
        <source>|Totals|Total</source>
        <extracomment>The analyzer grid&apos;s last two row headings, after &apos;|&apos; each (markup, keep them).</extracomment>
        <translation>|Summen|Gesamt</translation>
    </message>
    <message>
        <source>Tricks Accounted For: </source>
        <translation>Erfasste Stiche: </translation>
    </message>
    <message>
        <source>Clear ALL Artificial Intelligence?</source>
        <translation>GESAMTE künstliche Intelligenz löschen?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Bist du sicher?</translation>
    </message>
</context>
<context>
    <name>trickmere::BoardMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>Spiel &amp;starten</translation>
    </message>
    <message>
        <source>&amp;End Game</source>
        <translation>Spiel b&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;View AI</source>
        <translation>&amp;KI ansehen</translation>
    </message>
    <message>
        <source>&amp;Computer Players</source>
        <translation>&amp;Computerspieler</translation>
    </message>
    <message>
        <source>&amp;Learner</source>
        <translation>&amp;Lernender</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experte</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>Save &amp;Hand As...</source>
        <translation>Runde speic&amp;hern unter...</translation>
    </message>
    <message>
        <source>&amp;Review Last Hand</source>
        <translation>&amp;Letzte Runde ansehen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Show &amp;Legal Cards</source>
        <translation>&amp;Spielbare Karten zeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielregeln</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>&amp;About Trickmere</source>
        <translation>Ü&amp;ber Trickmere</translation>
    </message>
    <message>
        <source>&amp;Four-Colour Deck</source>
        <translation>&amp;Vierfarbiges Blatt</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Card &amp;Speed</source>
        <translation>Karten&amp;tempo</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation>&amp;Sofort</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>S&amp;low</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>T&amp;ipp</translation>
    </message>
</context>
<context>
    <name>trickmere::GameBoard</name>
    <message>
        <source>Trickmere v. %1.%2.%3</source>
        <translation>Trickmere v. %1.%2.%3</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Lernender</translation>
    </message>
    <message>
        <source>Tricks %1</source>
        <extracomment>Beside a seat&apos;s name in a first hand played without bids: the tricks it took.</extracomment>
        <translation>Stiche %1</translation>
    </message>
    <message>
        <source>Bid %1 · %2</source>
        <translation>Gebot %1 · %2</translation>
    </message>
    <message>
        <source>Final score: Team One %1, Team Two %2.</source>
        <translation>Endstand: Team Eins %1, Team Zwei %2.</translation>
    </message>
    <message>
        <source>End Game?</source>
        <translation>Spiel beenden?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Bist du sicher?</translation>
    </message>
    <message>
        <source>Blind Nil</source>
        <translation>Blind Null</translation>
    </message>
    <message>
        <source>Bid Blind Nil?</source>
        <translation>Blind Null bieten?</translation>
    </message>
    <message>
        <source>Nil</source>
        <translation>Null</translation>
    </message>
</context>
<context>
    <name>trickmere::HandReviewWindow</name>
    <message>
        <source>Review Last Hand</source>
        <translation>Letzte Runde ansehen</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Gebot</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Stiche</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Trick %1 of %2, led by %3</source>
        <extracomment>The review window&apos;s heading: trick %1 of the %2 played, and the seat that led it.</extracomment>
        <translation>Stich %1 von %2, ausgespielt von %3</translation>
    </message>
    <message>
        <source>No trick was played.</source>
        <translation>Es wurde kein Stich gespielt.</translation>
    </message>
    <message>
        <source>Won the trick</source>
        <translation>Hat den Stich gewonnen</translation>
    </message>
    <message>
        <source> (won)</source>
        <translation> (gewonnen)</translation>
    </message>
    <message>
        <source>Blind Nil</source>
        <translation>Blind Null</translation>
    </message>
    <message>
        <source>Nil</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>%1, made</source>
        <extracomment>The review&apos;s bid column: the seat&apos;s Nil or Blind Nil (%1), which it made by taking no trick.</extracomment>
        <translation>%1, erfüllt</translation>
    </message>
    <message>
        <source>%1, broken</source>
        <extracomment>The review&apos;s bid column: the seat&apos;s Nil or Blind Nil (%1), which a trick it took broke.</extracomment>
        <translation>%1, verfehlt</translation>
    </message>
    <message>
        <source>The %1 cost a trick: the %2 takes it.</source>
        <extracomment>The review of the last hand: the user&apos;s card (%1) that, with every card known, lost the team a trick, and the card (%2) that then takes that trick.</extracomment>
        <translation>%1 kostete einen Stich: %2 nimmt ihn.</translation>
    </message>
    <message>
        <source>The %1 cost %2 tricks: the %3 takes the first.</source>
        <extracomment>As above, for a card that lost %2 tricks; %3 takes the first.</extracomment>
        <translation>%1 kostete %2 Stiche: %3 nimmt den ersten.</translation>
    </message>
    <message>
        <source>Tricks your team took: %1; par with every card known: %2.</source>
        <extracomment>The review of the last hand: the user&apos;s team&apos;s tricks (%1) and its par (%2), the tricks it takes with every card known and every seat playing its best.</extracomment>
        <translation>Stiche deines Teams: %1; Par mit allen Karten offen: %2.</translation>
    </message>
</context>
<context>
    <name>trickmere::HelpWindow</name>
    <message>
        <source>Trickmere Help</source>
        <translation>Trickmere-Hilfe</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>trickmere::HumanBidDialog</name>
    <message>
        <source>Bid Your Hand</source>
        <translation>Dein Gebot</translation>
    </message>
    <message>
        <source>Nil</source>
        <translation>Null</translation>
    </message>
</context>
<context>
    <name>trickmere::OptionsDialog</name>
    <message>
        <source>Spades Options</source>
        <translation>Spades-Optionen</translation>
    </message>
    <message>
        <source>Ending Score:</source>
        <translation>Zielpunkte:</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Have Computer Suggest A Bid For You</source>
        <translation>Computer schlägt mir ein Gebot vor</translation>
    </message>
    <message>
        <source>Have Computer Suggest A Move For You</source>
        <translation>Computer schlägt mir einen Zug vor</translation>
    </message>
    <message>
        <source>Lowest Club First</source>
        <translation>Niedrigstes Kreuz zuerst</translation>
    </message>
    <message>
        <source>First Hand Bids Itself</source>
        <translation>Erste Runde ohne Gebote</translation>
    </message>
    <message>
        <source>10 For 2 First Hand Wins Game</source>
        <translation>10 für 2: erste Runde gewinnt</translation>
    </message>
    <message>
        <source>Play Spades With Sandbags</source>
        <translation>Mit Überstichen (Sandbags) spielen</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Check this to allow computer to get smarter</source>
        <translation>Ankreuzen, damit der Computer dazulernt</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Hausregeln</translation>
    </message>
    <message>
        <source>Nil bids</source>
        <translation>Null-Gebote</translation>
    </message>
    <message>
        <source>Blind nil</source>
        <translation>Blind Null</translation>
    </message>
    <message>
        <source>Bag penalty (10 bags = -100)</source>
        <translation>Überstich-Strafe (10 Überstiche = -100)</translation>
    </message>
    <message>
        <source>Bidding starts at the leader</source>
        <translation>Gebote beginnen beim Ausspieler</translation>
    </message>
</context>
<context>
    <name>trickmere::RecordsMenu</name>
    <message>
        <source>Save Hand As</source>
        <translation>Runde speichern unter</translation>
    </message>
    <message>
        <source>Replay files (*.txt);;All files (*)</source>
        <translation>Wiedergabedateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The hand could not be saved to &quot;%1&quot; (%2).</source>
        <translation>Die Runde konnte nicht unter „%1“ gespeichert werden (%2).</translation>
    </message>
</context>
<context>
    <name>trickmere::RefusalNote</name>
    <message>
        <source>You must follow spades</source>
        <translation>Du musst Pik bedienen</translation>
    </message>
    <message>
        <source>You must follow hearts</source>
        <translation>Du musst Herz bedienen</translation>
    </message>
    <message>
        <source>You must follow diamonds</source>
        <translation>Du musst Karo bedienen</translation>
    </message>
    <message>
        <source>You must follow clubs</source>
        <translation>Du musst Kreuz bedienen</translation>
    </message>
    <message>
        <source>Spades are not broken yet: lead another suit</source>
        <translation>Pik ist noch nicht gebrochen: Spiele eine andere Farbe aus</translation>
    </message>
    <message>
        <source>The first trick takes your lowest club</source>
        <translation>Im ersten Stich kommt dein niedrigstes Kreuz</translation>
    </message>
</context>
<context>
    <name>trickmere::ScoreGrid</name>
    <message>
        <source>Bid %1</source>
        <translation>Gebot %1</translation>
    </message>
    <message>
        <source>BN%1</source>
        <extracomment>The score card&apos;s mark for a Blind Nil bid by seat %1 (1 to 4), followed by a tick when made or a cross when broken. Keep it to two or three letters.</extracomment>
        <translation>BN%1</translation>
    </message>
    <message>
        <source>N%1</source>
        <extracomment>The score card&apos;s mark for a Nil bid by seat %1 (1 to 4), followed by a tick when made or a cross when broken. Keep it to one or two letters.</extracomment>
        <translation>N%1</translation>
    </message>
    <message>
        <source>1 bag</source>
        <extracomment>The score card, beside a team&apos;s total: the bags (overtricks) it carries on toward the next penalty.</extracomment>
        <translation>1 Überst.</translation>
    </message>
    <message>
        <source>%1 bags</source>
        <translation>%1 Überst.</translation>
    </message>
    <message>
        <source>Bag penalty: %1</source>
        <extracomment>The score card&apos;s tool tip: the points the hand&apos;s bag penalties (10 bags each) cost, a negative number.</extracomment>
        <translation>Überstich-Strafe: %1</translation>
    </message>
    <message>
        <source>Bags carried: %1</source>
        <extracomment>The score card&apos;s tool tip on a total: the bags (overtricks) the team carries on, 0 to 9.</extracomment>
        <translation>Übertragene Überstiche: %1</translation>
    </message>
</context>
<context>
    <name>trickmere::StatisticsDialog</name>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Verlorene Spiele</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Gewinnquote</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Gespielte Runden</translation>
    </message>
    <message>
        <source>Bids made</source>
        <translation>Gebote erfüllt</translation>
    </message>
    <message>
        <source>Bids set</source>
        <translation>Gebote verfehlt</translation>
    </message>
    <message>
        <source>Bid as suggested</source>
        <translation>Wie vorgeschlagen geboten</translation>
    </message>
    <message>
        <source>Sandbags per hand</source>
        <translation>Überstiche je Runde</translation>
    </message>
    <message>
        <source>Highest final total</source>
        <translation>Höchster Endstand</translation>
    </message>
    <message>
        <source>Lowest final total</source>
        <translation>Niedrigster Endstand</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s label in the statistics: its name, then a colon.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The last 100 games, newest first:</source>
        <translation>Die letzten 100 Spiele, neueste zuerst:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Team One</source>
        <translation>Team Eins</translation>
    </message>
    <message>
        <source>Team Two</source>
        <translation>Team Zwei</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Statistics?</source>
        <translation>Statistik zurücksetzen?</translation>
    </message>
    <message>
        <source>Forget every game and hand counted so far?</source>
        <translation>Alle bisher gezählten Spiele und Runden vergessen?</translation>
    </message>
    <message>
        <source>A bid made or set is your team&apos;s: yours and your partner&apos;s together. A game ended with &quot;End Game&quot; does not count as a game, but its hands count. Training games do not count.</source>
        <translation>Ein erfülltes oder verfehltes Gebot ist das deines Teams: deins und das deines Partners zusammen. Ein mit „Spiel beenden“ abgebrochenes Spiel zählt nicht als Spiel, seine Runden aber schon. Trainingsspiele zählen nicht.</translation>
    </message>
</context>
<context>
    <name>trickmere::WinRateGraph</name>
    <message>
        <source>Rounds Analyzed: </source>
        <translation>Ausgewertete Runden: </translation>
    </message>
    <message>
        <source>Percentage of Tricks Taken</source>
        <translation>Prozent gewonnener Stiche</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Rounds Analyzed</source>
        <translation>Ausgewertete Runden</translation>
    </message>
</context>
</TS>
