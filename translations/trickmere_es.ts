<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Announcer</name>
    <message>
        <source>Game news</source>
        <translation>Novedades de la partida</translation>
    </message>
</context>
<context>
    <name>BoardControls</name>
    <message>
        <source>Card table</source>
        <translation>Mesa de juego</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Game log</source>
        <translation>Registro de la partida</translation>
    </message>
    <message>
        <source>Who won legend</source>
        <translation>Leyenda: ganador</translation>
    </message>
    <message>
        <source>Last hand&apos;s winning card</source>
        <translation>Carta ganadora de la última baza</translation>
    </message>
    <message>
        <source>Turn marker</source>
        <translation>Marca de turno</translation>
    </message>
    <message>
        <source>Suggested card marker</source>
        <translation>Marca de la carta sugerida</translation>
    </message>
    <message>
        <source>Empty card place</source>
        <translation>Lugar de carta vacío</translation>
    </message>
    <message>
        <source>Play goes round to the next seat</source>
        <translation>El juego pasa al siguiente asiento</translation>
    </message>
    <message>
        <source>%1&apos;s trick %2</source>
        <translation>Baza %2 de %1</translation>
    </message>
    <message>
        <source>%1&apos;s card, face down</source>
        <translation>Carta de %1, boca abajo</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>&lt;h2&gt;How to play&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Cómo se juega&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Four players sit at the table in two teams. You are Player One at the bottom; your partner,
Player Three, sits across from you. Player Two on your left and Player Four on your right are
the other team. Everyone else is played by the computer. Team One is you and your partner, Team
Two the two opponents.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cuatro jugadores se sientan a la mesa en dos equipos. Tú eres el Jugador 1, abajo; tu
compañero, el Jugador 3, se sienta frente a ti. El Jugador 2, a tu izquierda, y el Jugador 4, a
tu derecha, forman el otro equipo. A todos los demás los juega el ordenador. El Equipo
Uno sois tú y tu compañero; el Equipo Dos, los dos rivales.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;A hand&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Una mano&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each hand deals the whole pack, thirteen cards to each player. Before the first card each
player bids how many tricks they expect to take, from 0 to 13; a team&apos;s bid is its two players&apos;
bids added together. The first hand of a game is led by a player chosen at random, and each
following hand by the next player round the table.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En cada mano se reparte la baraja entera, trece cartas a cada jugador. Antes de la primera
carta cada jugador apuesta cuántas bazas espera ganar, de 0 a 13; la apuesta de un equipo es la
suma de las apuestas de sus dos jugadores. La primera mano de una partida la abre un jugador
elegido al azar, y cada mano siguiente el siguiente jugador de la mesa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The leader plays any card, and the others follow in turn, clockwise. You must play a card of
the suit that was led if you have one; if not, you may play anything. Spades are always trumps:
the highest spade in a trick wins it, and without a spade the highest card of the suit led wins.
The winner of a trick leads the next. Spades may not be led until a spade has been played on
another suit, unless the leader has nothing but spades left.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Quien sale juega cualquier carta, y los demás siguen por turno, en el sentido de las agujas
del reloj. Debes jugar una carta del palo de salida si la tienes; si no, puedes jugar cualquiera.
Las picas son siempre triunfo: la pica más alta de una baza la gana, y sin picas gana la carta
más alta del palo de salida. Quien gana una baza sale en la siguiente. No se puede salir con
picas hasta que se haya jugado una pica sobre otro palo, salvo que a quien sale solo le queden
picas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When it is your turn the cards you may play stand out and the others are veiled (the View menu
turns the veil off). Click a card to raise it and click it again to play it, or double-click it;
the keys do the same (see the Keys page). After each of your cards the board shows under &quot;Should
Have Played:&quot; the card the computer would have chosen in your place.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cuando es tu turno, las cartas que puedes jugar destacan y las demás quedan veladas (el menú
Ver quita el velo). Haz clic en una carta para levantarla y otra vez para jugarla, o haz doble
clic en ella; las teclas hacen lo mismo (mira la página Teclas). Después de cada una de tus
cartas la mesa muestra bajo «Mejor jugada:» la carta que el ordenador habría elegido en tu
lugar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Bids&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Apuestas&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Scoring&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Puntuación&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A team that takes at least as many tricks as it bid scores 10 points for every trick bid; a
team that takes fewer loses 10 points for every trick bid. With sandbags on, each trick over the
bid adds one point; without them, extra tricks score nothing.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un equipo que gana al menos tantas bazas como apostó suma 10 puntos por cada baza apostada;
un equipo que gana menos pierde 10 puntos por cada baza apostada. Con las bazas extra (sandbags)
activadas, cada baza por encima de la apuesta suma un punto; sin ellas, las bazas de más no
puntúan.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;An example.&lt;/b&gt; You bid 4 and your partner 3, so Team One has bid 7; the opponents bid 2 and
3, so Team Two has bid 5. Team One takes 9 tricks and Team Two 4. Team One made its bid with two
tricks over: with sandbags Team One scores 72 (70 for the bid and 2 for the overtricks), without
them 70. Team Two fell one trick short of 5, so Team Two scores -50.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Un ejemplo.&lt;/b&gt; Tú apuestas 4 y tu compañero 3, así que el Equipo Uno ha apostado 7; los
rivales apuestan 2 y 3, así que el Equipo Dos ha apostado 5. El Equipo Uno gana 9 bazas y el
Equipo Dos 4. El Equipo Uno cumplió su apuesta con dos bazas de más: con bazas extra el Equipo Uno
suma 72 (70 por la apuesta y 2 por las bazas de más), sin ellas 70. Al Equipo Dos le faltó una
baza para llegar a 5, así que el Equipo Dos suma -50.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Options&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Opciones&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The options box opens at the start of every game, always with the same defaults:&lt;/p&gt;</source>
        <translation>&lt;p&gt;El cuadro de opciones se abre al comienzo de cada partida, siempre con los mismos valores:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Ending Score&lt;/b&gt;: 250, 500, 750 or 1000 points.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Gana con&lt;/b&gt;: 250, 500, 750 o 1000 puntos.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Your Name&lt;/b&gt;: shown at your seat.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Tu nombre&lt;/b&gt;: se muestra en tu asiento.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Have Computer Suggest A Bid For You&lt;/b&gt;: the computer&apos;s figure for your hand is marked in
the bid box. &lt;b&gt;Have Computer Suggest A Move For You&lt;/b&gt;: a small square marks the card it would
play.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;El ordenador me sugiere una apuesta&lt;/b&gt;: la cifra del ordenador para tu mano aparece
marcada en el cuadro de apuesta. &lt;b&gt;El ordenador me sugiere una jugada&lt;/b&gt;: un pequeño cuadrado
marca la carta que él jugaría.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Lowest Club First&lt;/b&gt;: in the first trick of every hand, a player who holds clubs plays the
lowest one (with a few exceptions); at your turn that card is then the only one you may play.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Trébol más bajo primero&lt;/b&gt;: en la primera baza de cada mano, un jugador que tenga
tréboles juega el más bajo (con algunas excepciones); en tu turno esa carta es entonces la única
que puedes jugar.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;First Hand Bids Itself&lt;/b&gt;: the first hand of a game is played without bids and each team
scores 10 points for every trick it takes.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Primera mano sin apuestas&lt;/b&gt;: la primera mano de una partida se juega sin apuestas y
cada equipo suma 10 puntos por cada baza que gana.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;10 For 2 First Hand Wins Game&lt;/b&gt;: a team that scores 100 or more in the first hand wins at
once.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;10 por 2: la primera mano gana&lt;/b&gt;: un equipo que suma 100 puntos o más en la primera
mano gana en el acto.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Play Spades With Sandbags&lt;/b&gt;: each trick over the bid is worth one point.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Jugar con bazas extra (sandbags)&lt;/b&gt;: cada baza por encima de la apuesta vale un punto.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Check this to allow computer to get smarter&lt;/b&gt;: the computer plays all four seats, hand
after hand, to learn faster; the board stands still until you choose End Game.
&lt;b&gt;Show statistics&lt;/b&gt; opens the AI Analyzer beside it.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Marcar para que el ordenador aprenda&lt;/b&gt;: el ordenador juega los cuatro asientos, mano
tras mano, para aprender más deprisa; la mesa se queda quieta hasta que eliges Terminar partida.
&lt;b&gt;Mostrar estadísticas&lt;/b&gt; abre a su lado el analizador de la IA.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;View AI shows what the computer has learned so far: every card&apos;s winning rate as a table and
as a graph.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ver IA muestra lo que el ordenador ha aprendido hasta ahora: el porcentaje de victoria de cada
carta como tabla y como gráfico.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Keys&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Teclas&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The game&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;La partida&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt; or &lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Start Game (when no game is in progress)&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt; o &lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Empezar partida (cuando no hay ninguna en curso)&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;End Game (you are asked first)&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Terminar partida (antes se te pregunta)&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Undo: at your turn, take back your last card and every card after it, in this hand&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Deshacer: en tu turno, retira tu última carta y todas las jugadas después, en esta mano&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+R&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Review Last Hand (the arrow keys step through its tricks)&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+R&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Revisar la última mano (las flechas recorren sus bazas)&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Q&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Quit (what was learned is saved, as when the window is closed)&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Q&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Salir (lo aprendido se guarda, como al cerrar la ventana)&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;This help&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Esta ayuda&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your card&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Tu carta&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Right&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Raise the next card you may play (the first one when none is raised)&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Derecha&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Levanta la siguiente carta que puedes jugar (la primera si no hay ninguna levantada)&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Left&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Raise the previous card you may play (the last one when none is raised)&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Izquierda&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Levanta la carta anterior que puedes jugar (la última si no hay ninguna levantada)&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Home&lt;/b&gt; / &lt;b&gt;End&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Raise the first / the last card you may play&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Inicio&lt;/b&gt; / &lt;b&gt;Fin&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Levanta la primera / la última carta que puedes jugar&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Play the raised card&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Intro&lt;/b&gt; o &lt;b&gt;Espacio&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Juega la carta levantada&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cards you may not play are skipped. When only one card may be played, it is the only one that
rises. Keys and mouse can be mixed: a card raised with the mouse can be played with Enter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Las cartas que no puedes jugar se saltan. Cuando solo se puede jugar una carta, es la única
que se levanta. Teclas y ratón se pueden combinar: una carta levantada con el ratón se puede jugar
con Intro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The boxes&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Los cuadros&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bid&lt;/b&gt;&lt;/td&gt;&lt;td&gt;A digit 0 to 9 goes to that bid; the arrows and Tab move between the bids; Enter bids&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Apuesta&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Un dígito de 0 a 9 va a esa apuesta; las flechas y Tab pasan de una apuesta a otra; Intro apuesta&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The board&apos;s buttons are never pressed by Enter or Space: use the mouse, the menu or the keys
above.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Los botones de la mesa nunca se pulsan con Intro ni con Espacio: usa el ratón, el menú o las
teclas de arriba.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>not kept in a file</source>
        <translation>no se guarda en un archivo</translation>
    </message>
    <message>
        <source>Trickmere v. %1.%2.%3</source>
        <translation>Trickmere v. %1.%2.%3</translation>
    </message>
    <message>
        <source>A game of Spades whose computer players learn to bid.</source>
        <translation>Un juego de Spades cuyos jugadores del ordenador aprenden a apostar.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The learned table:&lt;/b&gt; %4</source>
        <translation>&lt;b&gt;La tabla aprendida:&lt;/b&gt; %4</translation>
    </message>
    <message>
        <source>&lt;b&gt;Learned from:&lt;/b&gt; %5 hands</source>
        <translation>&lt;b&gt;Aprendido de:&lt;/b&gt; %5 manos</translation>
    </message>
    <message>
        <source>&lt;b&gt;Computer players:&lt;/b&gt; %6</source>
        <translation>&lt;b&gt;Jugadores del ordenador:&lt;/b&gt; %6</translation>
    </message>
    <message>
        <source>Trickmere is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Trickmere es software libre bajo la Licencia Pública General de GNU, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>&lt;p&gt;The score card on the right shows each hand&apos;s bids, its scores and the running totals. Once a
hand is scored its score takes the place of its bids: point at the score to see the bid. The
first team to reach the ending score, and not be behind the other, wins the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La hoja de puntuación de la derecha muestra las apuestas de cada mano, sus puntos y los
totales acumulados. En cuanto se puntúa una mano, sus puntos ocupan el lugar de sus apuestas:
señala los puntos con el ratón para ver la apuesta. El primer equipo que alcanza la puntuación
final, sin ir por detrás del otro, gana la partida.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Options&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Tab moves between the options, Space ticks a box, Enter starts the game, Escape starts none&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Opciones&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Tab pasa de una opción a otra, Espacio marca una casilla, Intro empieza la partida, Escape no empieza ninguna&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl++ / Ctrl+-&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Zoom In / Zoom Out: the whole table larger or smaller (resizing the window does the same)&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl++ / Ctrl+-&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Ampliar / Reducir: toda la mesa más grande o más pequeña (cambiar el tamaño de la ventana hace lo mismo)&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+0&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Actual Size: the table at its own size&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+0&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Tamaño real: la mesa a su propio tamaño&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You bid first and the others follow, Player Two, Three and Four, whoever leads the hand. With
the house rule &lt;b&gt;Bidding starts at the leader&lt;/b&gt; the player who leads the first trick bids
first and the bids go round the table clockwise: each bid appears beside its player as it is
made, the bid box tells you what was bid before you (&quot;Player Three bid 3, Player Four bid 2&quot;),
and the computer&apos;s players, too, bid knowing the bids made before theirs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tú apuestas primero y los demás te siguen, Jugador Dos, Tres y Cuatro, salga quien salga en la
mano. Con la regla de la casa &lt;b&gt;Las apuestas empiezan por quien sale&lt;/b&gt; apuesta primero quien sale
en la primera baza y las apuestas dan la vuelta a la mesa en el sentido de las agujas del reloj:
cada apuesta aparece junto a su jugador en cuanto se hace, el cuadro de apuesta te dice lo que se
apostó antes que tú («Jugador Tres apostó 3, Jugador Cuatro apostó 2») y también los jugadores del
ordenador apuestan sabiendo las apuestas hechas antes que las suyas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Below them, the &lt;b&gt;House Rules&lt;/b&gt; are set once and remembered from game to game, each off
until ticked: &lt;b&gt;Nil bids&lt;/b&gt; (a bid of 0 is Nil, +100 when that player takes no trick, -100
when it takes any), &lt;b&gt;Blind nil&lt;/b&gt; (a team 100 points behind may bid Nil before looking at the
cards, for 200), &lt;b&gt;Bag penalty&lt;/b&gt; (every 10 tricks over the bid cost 100 points) and
&lt;b&gt;Bidding starts at the leader&lt;/b&gt; (see Bids above).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Debajo, las &lt;b&gt;Reglas de la casa&lt;/b&gt; se eligen una vez y se recuerdan de una partida a otra;
cada una está desactivada hasta que se marca: &lt;b&gt;Apuestas nulas&lt;/b&gt; (una apuesta de 0 es nula:
+100 si ese jugador no gana ninguna baza, -100 si gana alguna), &lt;b&gt;Nulo a ciegas&lt;/b&gt; (un equipo 100
puntos por detrás puede apostar nulo antes de mirar sus cartas, por 200), &lt;b&gt;Penalización por bazas
extra&lt;/b&gt; (cada 10 bazas por encima de la apuesta cuestan 100 puntos) y &lt;b&gt;Las apuestas empiezan por
quien sale&lt;/b&gt; (véase Apuestas más arriba).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;House rules&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Reglas de la casa&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Below the options, the options box offers four house rules. Unlike the options they are
remembered from game to game; with all four off the game is played and scored as above. The
fourth, &lt;b&gt;Bidding starts at the leader&lt;/b&gt;, changes only who bids first (see Bids).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Debajo de las opciones, el cuadro de opciones ofrece cuatro reglas de la casa. A diferencia de
las opciones, se recuerdan de una partida a otra; con las cuatro desactivadas se juega y se puntúa
como arriba. La cuarta, &lt;b&gt;Las apuestas empiezan por quien sale&lt;/b&gt;, solo cambia quién apuesta
primero (véase Apuestas).&lt;/p&gt;</translation>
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
        <translation>&lt;p&gt;&lt;b&gt;Apuestas nulas&lt;/b&gt;: una apuesta de 0 es Nulo y vale 100 puntos si ese jugador no gana
ninguna baza y -100 si gana alguna. La apuesta del compañero queda sola como contrato del equipo;
las bazas del que apuesta nulo nunca cuentan para él, y cada una es una baza extra. Por ejemplo,
sin bazas extra: tu compañero apuesta Nulo y tú apuestas %1. Tú ganas %2 bazas y tu compañero
ninguna, así que el Equipo Uno suma %3: %4 por el nulo y %5 por tu apuesta. Si tu compañero
hubiera ganado %6 de esas bazas y tú %7, el nulo habría fallado y el Equipo Uno sumaría %8: %9 por
el nulo y %10 por tu apuesta; la baza de tu compañero es una baza extra.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Blind nil&lt;/b&gt;: a player whose team trails by 100 points or more may bid Blind Nil before
seeing their cards; you are asked before your cards are turned up. It is worth 200 points when
that player takes no trick and -200 when they take any, and is otherwise a Nil. For example,
Team One trails %1 to %2. You bid Blind Nil and your partner %3; you take no trick and your
partner %4, so Team One scores %5: %6 for the blind nil and %7 for your partner&apos;s bid. It now
leads %8 to %2.&lt;/p&gt;</source>
        <extracomment>%1 Team One&apos;s total, %2 Team Two&apos;s, %3 your partner&apos;s bid, %4 your partner&apos;s tricks, %5 Team One&apos;s score, %6 the blind nil&apos;s points, %7 your partner&apos;s bid&apos;s points, %8 Team One&apos;s new total.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Nulo a ciegas&lt;/b&gt;: un jugador cuyo equipo va 100 puntos o más por detrás puede apostar
Nulo a ciegas antes de ver sus cartas; a ti se te pregunta antes de descubrir tus cartas. Vale
200 puntos si ese jugador no gana ninguna baza y -200 si gana alguna, y por lo demás es un Nulo.
Por ejemplo, el Equipo Uno pierde %1 a %2. Tú apuestas Nulo a ciegas y tu compañero %3; tú no
ganas ninguna baza y tu compañero %4, así que el Equipo Uno suma %5: %6 por el nulo a ciegas y %7
por la apuesta de tu compañero. Ahora gana %8 a %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Bag penalty (10 bags = -100)&lt;/b&gt;: the tricks a team takes over its bid, its bags, are
carried from hand to hand, with sandbags or without; each time they reach 10 the team loses 100
points and 10 bags. For example, with sandbags: Team One carries %1 bags into a hand, you bid %2
and your partner %3, and you take %4 tricks and your partner %5. That is %6 bags more, %7 in
all, so Team One scores %8: %9 for the bid and its bags and %10 for the penalty. Its total goes
from %11 to %12, and it carries %13 bags on.&lt;/p&gt;</source>
        <extracomment>%1 the bags carried in, %2 your bid, %3 your partner&apos;s, %4 your tricks, %5 your partner&apos;s, %6 this hand&apos;s bags, %7 the bags in all, %8 Team One&apos;s score, %9 the points of the bid and its bags, %10 the penalty&apos;s points, %11 the total before, %12 the total after, %13 the bags carried on.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Penalización por bazas extra (10 = -100)&lt;/b&gt;: las bazas que un equipo gana por encima de
su apuesta, sus bazas extra, se acumulan de mano en mano, con o sin puntos por bazas extra; cada
vez que llegan a 10, el equipo pierde 100 puntos y 10 bazas extra. Por ejemplo, con bazas extra:
el Equipo Uno lleva %1 bazas extra a una mano, tú apuestas %2 y tu compañero %3, y tú ganas %4
bazas y tu compañero %5. Son %6 bazas extra más, %7 en total, así que el Equipo Uno suma %8: %9
por la apuesta y sus bazas extra y %10 por la penalización. Su total pasa de %11 a %12, y acumula
%13 bazas extra.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Under these rules the score card marks each hand&apos;s nils beside its score, by seat: %1 is
Player Three&apos;s nil made, %2 your blind nil broken. With the bag penalty the bags a team carries
stand beside its total. Point at a score or a total to read them in words.&lt;/p&gt;</source>
        <extracomment>%1 the score card&apos;s mark for Player Three&apos;s nil made, %2 for your blind nil broken.</extracomment>
        <translation>&lt;p&gt;Con estas reglas, la hoja de puntuación marca los nulos de cada mano junto a su puntuación,
por asiento: %1 es el nulo cumplido del Jugador 3, %2 tu nulo a ciegas fallado. Con la
penalización, las bazas extra que acumula un equipo aparecen junto a su total. Señala una
puntuación o un total para leerlos en palabras.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The computer&apos;s players bid from what they have learned. For every card of the pack the game
keeps how often it was played to a trick and how often it won that trick; a player&apos;s bid is the
sum of those winning rates over the thirteen cards in hand, rounded. The same figure is offered
to you as a suggestion in the bid box; you may bid anything from 0 to 13. The more hands are
played, the better the rates, and the better the computer bids. Unless Nil bids is ticked among
the house rules (below), a bid of 0 is scored like any other bid.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Los jugadores del ordenador apuestan según lo que han aprendido. Para cada carta de la baraja
el juego guarda cuántas veces se jugó en una baza y cuántas veces ganó esa baza; la apuesta de un
jugador es la suma de esos porcentajes de victoria de las trece cartas de su mano, redondeada.
La misma cifra se te ofrece como sugerencia en el cuadro de apuesta; puedes apostar cualquier
cosa de 0 a 13. Cuantas más manos se juegan, mejores son los porcentajes y mejor apuesta el
ordenador. Salvo que se marquen las apuestas nulas entre las reglas de la casa (abajo), una
apuesta de 0 se puntúa como cualquier otra.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Hint: at your turn the Expert&apos;s card is raised (Enter plays it); in the bid box its bid takes the focus&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pista: en tu turno se levanta la carta del experto (Intro la juega); en la ventana de apuestas su apuesta recibe el foco&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
</context>
<context>
    <name>SummaryWords</name>
    <message>
        <source>Blind Nil</source>
        <translation>Nulo a ciegas</translation>
    </message>
    <message>
        <source>Nil</source>
        <translation>Nulo</translation>
    </message>
    <message>
        <source>made %1</source>
        <extracomment>A nil bid made, in the hand&apos;s summary, with the points it scored (+100, +200).</extracomment>
        <translation>cumplido %1</translation>
    </message>
    <message>
        <source>broken %1</source>
        <extracomment>A nil bid broken, in the hand&apos;s summary, with the points it lost (-100, -200).</extracomment>
        <translation>fallado %1</translation>
    </message>
    <message>
        <source>The hand&apos;s score</source>
        <extracomment>The heading of the summary shown over the table at the end of a hand.</extracomment>
        <translation>Puntuación de la mano</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Bazas</translation>
    </message>
    <message>
        <source>Bags</source>
        <extracomment>The overtricks a team carries on after the hand, toward the next bag penalty.</extracomment>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Multa</translation>
    </message>
    <message>
        <source>Hand</source>
        <extracomment>The points the hand adds to a team&apos;s total (or takes from it).</extracomment>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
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
        <translation>As de picas</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Rey de picas</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Reina de picas</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Jota de picas</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Diez de picas</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Nueve de picas</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Ocho de picas</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Siete de picas</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Seis de picas</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Cinco de picas</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Cuatro de picas</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Tres de picas</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Dos de picas</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>As de tréboles</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Rey de tréboles</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Reina de tréboles</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Jota de tréboles</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Diez de tréboles</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Nueve de tréboles</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Ocho de tréboles</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Siete de tréboles</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Seis de tréboles</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Cinco de tréboles</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Cuatro de tréboles</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Tres de tréboles</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Dos de tréboles</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>As de corazones</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Rey de corazones</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Reina de corazones</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Jota de corazones</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Diez de corazones</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Nueve de corazones</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Ocho de corazones</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Siete de corazones</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Seis de corazones</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Cinco de corazones</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Cuatro de corazones</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Tres de corazones</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Dos de corazones</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>As de diamantes</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Rey de diamantes</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Reina de diamantes</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Jota de diamantes</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Diez de diamantes</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Nueve de diamantes</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Ocho de diamantes</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Siete de diamantes</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Seis de diamantes</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Cinco de diamantes</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Cuatro de diamantes</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Tres de diamantes</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Dos de diamantes</translation>
    </message>
    <message>
        <source>%1, raised, can be played</source>
        <translation>%1, levantada, se puede jugar</translation>
    </message>
    <message>
        <source>%1, can be played</source>
        <translation>%1, se puede jugar</translation>
    </message>
    <message>
        <source>%1, cannot be played</source>
        <translation>%1, no se puede jugar</translation>
    </message>
    <message>
        <source>%1&apos;s played card: none</source>
        <translation>Carta jugada de %1: ninguna</translation>
    </message>
    <message>
        <source>%1&apos;s played card: %2</source>
        <translation>Carta jugada de %1: %2</translation>
    </message>
    <message>
        <source>Last hand, %1: none</source>
        <translation>Última baza, %1: ninguna</translation>
    </message>
    <message>
        <source>Last hand, %1: %2, won the trick</source>
        <translation>Última baza, %1: %2, ganó la baza</translation>
    </message>
    <message>
        <source>Last hand, %1: %2</source>
        <translation>Última baza, %1: %2</translation>
    </message>
    <message>
        <source>Should have played: none</source>
        <translation>Mejor jugada: ninguna</translation>
    </message>
    <message>
        <source>Should have played: %1</source>
        <translation>Mejor jugada: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tricks</source>
        <translation>
            <numerusform>%n baza</numerusform>
            <numerusform>%n bazas</numerusform>
        </translation>
    </message>
    <message>
        <source>Bid %1, %2</source>
        <translation>Apuesta %1, %2</translation>
    </message>
    <message>
        <source>%1 plays the %2.</source>
        <translation>%1 juega: %2.</translation>
    </message>
    <message>
        <source>%1 takes the trick (%2).</source>
        <translation>%1 gana la baza (%2).</translation>
    </message>
    <message>
        <source>Hand scored: Team One %1, total %2; Team Two %3, total %4.</source>
        <translation>Mano puntuada: Equipo Uno %1, total %2; Equipo Dos %3, total %4.</translation>
    </message>
    <message>
        <source>Hint: the Expert would play the %1.</source>
        <translation>Pista: el experto jugaría: %1.</translation>
    </message>
    <message>
        <source>Hint: the Expert would bid %1.</source>
        <translation>Pista: el experto apostaría %1.</translation>
    </message>
    <message>
        <source>Hint: the Expert would bid Blind Nil.</source>
        <translation>Pista: el experto apostaría nulo a ciegas.</translation>
    </message>
    <message>
        <source>Hint: the Expert would not bid Blind Nil.</source>
        <translation>Pista: el experto no apostaría nulo a ciegas.</translation>
    </message>
</context>
<context>
    <name>TableFrame</name>
    <message>
        <source>Board</source>
        <translation>Mesa</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Current Scores:</source>
        <translation>Puntuación actual:</translation>
    </message>
    <message>
        <source>View AI</source>
        <translation>Ver IA</translation>
    </message>
    <message>
        <source>Last Hand:</source>
        <translation>Última baza:</translation>
    </message>
    <message>
        <source> = Who Won</source>
        <translation> = Ganador</translation>
    </message>
    <message>
        <source>Should Have Played:</source>
        <translation>Mejor jugada:</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Player Three</source>
        <translation>Jugador 3</translation>
    </message>
    <message>
        <source>Player Four</source>
        <translation>Jugador 4</translation>
    </message>
    <message>
        <source>Team One</source>
        <translation>Equipo Uno</translation>
    </message>
    <message>
        <source>Team Two</source>
        <translation>Equipo Dos</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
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
        <translation>Q</translation>
    </message>
    <message>
        <source>J</source>
        <comment>rank letter of the jack</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>T</source>
        <comment>rank letter of the ten</comment>
        <translation>10</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Picas</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Tréboles</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Corazones</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamantes</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: its rank (%1) and its suit (%2), &quot;Ten of Hearts&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Empezar partida</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Terminar partida</translation>
    </message>
    <message>
        <source>%1 %2 is highest spade</source>
        <extracomment>The information log: a computer seat (%1) leads the highest spade still out, of rank %2.</extracomment>
        <translation>%1: %2, la pica más alta</translation>
    </message>
    <message>
        <source>CONGRATULATIONS TEAM ONE!</source>
        <translation>¡ENHORABUENA, EQUIPO UNO!</translation>
    </message>
    <message>
        <source>YOU WON!</source>
        <translation>¡HAS GANADO!</translation>
    </message>
    <message>
        <source>CONGRATULATIONS TEAM TWO!</source>
        <translation>¡ENHORABUENA, EQUIPO DOS!</translation>
    </message>
    <message>
        <source>Team Two won the game.</source>
        <translation>El Equipo Dos ha ganado la partida.</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>un archivo normal</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un archivo especial</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <extracomment>Why a file was refused: %1 is what it is instead, &quot;a folder&quot;, &quot;a named pipe&quot;...</extracomment>
        <translation>es %1, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which is %2, not a regular file</source>
        <extracomment>Why a file was refused: it is a link to %1, which is %2 (&quot;a folder&quot;, &quot;a named pipe&quot;...).</extracomment>
        <translation>es un enlace a «%1», que es %2, no un archivo normal</translation>
    </message>
    <message>
        <source>it kept being replaced while it was being locked</source>
        <translation>se sustituía una y otra vez mientras se bloqueaba</translation>
    </message>
    <message>
        <source>too many damaged saved games beside it</source>
        <translation>hay demasiadas partidas guardadas dañadas a su lado</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está incompleta</translation>
    </message>
    <message>
        <source>it is not a saved game</source>
        <translation>no es una partida guardada</translation>
    </message>
    <message>
        <source>it is too long to be a saved game</source>
        <translation>es demasiado larga para ser una partida guardada</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañada</translation>
    </message>
    <message>
        <source>The learned table &quot;%1&quot; is in use by another copy of Trickmere. This copy learns for this run only and will not save what it learns.</source>
        <translation>La tabla aprendida «%1» la está usando otra copia de Trickmere. Esta copia aprende solo durante esta sesión y no guardará lo que aprenda.</translation>
    </message>
    <message>
        <source>The learned table &quot;%1&quot; cannot be opened for writing (%2). What is learned in this run will not be saved.</source>
        <translation>La tabla aprendida «%1» no se puede abrir para escribir (%2). Lo que se aprenda en esta sesión no se guardará.</translation>
    </message>
    <message>
        <source>no lock can be made beside it: %1</source>
        <translation>no se puede crear un bloqueo a su lado: %1</translation>
    </message>
    <message>
        <source>The learned table &quot;%1&quot; cannot be read (%2). This run starts from an empty table and leaves the file as it is.</source>
        <translation>La tabla aprendida «%1» no se puede leer (%2). Esta sesión empieza con una tabla vacía y deja el archivo como está.</translation>
    </message>
    <message>
        <source>The learned table could not be saved to &quot;%1&quot; (%2). The file keeps what it held before; learning goes on in memory.</source>
        <translation>No se pudo guardar la tabla aprendida en «%1» (%2). El archivo conserva lo que tenía; el aprendizaje continúa en memoria.</translation>
    </message>
    <message>
        <source>The learned table could not be saved to &quot;%1&quot; (%2). What the computer learned since the last save is lost; the file keeps what it held before.</source>
        <translation>No se pudo guardar la tabla aprendida en «%1» (%2). Lo que el ordenador aprendió desde la última vez que se guardó se ha perdido; el archivo conserva lo que tenía.</translation>
    </message>
    <message>
        <source>The game could not be saved to %1 (%2); it goes on, but closing now would lose it.</source>
        <translation>No se pudo guardar la partida en %1 (%2); sigue, pero si cierras ahora se perderá.</translation>
    </message>
    <message>
        <source>The statistics &quot;%1&quot; cannot be read (%2). They start afresh for this run and the file is left as it is.</source>
        <translation>Las estadísticas «%1» no se pueden leer (%2). Empiezan de cero en esta sesión y el archivo se deja como está.</translation>
    </message>
    <message>
        <source>The statistics &quot;%1&quot; are damaged. This copy of the game leaves the file alone and counts nothing.</source>
        <translation>Las estadísticas «%1» están dañadas. Esta copia del juego no toca el archivo y no cuenta nada.</translation>
    </message>
    <message>
        <source>The statistics &quot;%1&quot; are damaged and could not be set aside (%2). They start afresh for this run and the file is left as it is.</source>
        <translation>Las estadísticas «%1» están dañadas y no se pudieron apartar (%2). Empiezan de cero en esta sesión y el archivo se deja como está.</translation>
    </message>
    <message>
        <source>The statistics &quot;%1&quot; were damaged. They start afresh; the old file is kept as &quot;%2&quot;.</source>
        <translation>Las estadísticas «%1» estaban dañadas. Empiezan de cero; el archivo antiguo se conserva como «%2».</translation>
    </message>
    <message>
        <source>The statistics could not be saved to &quot;%1&quot; (%2). The file keeps what it held before.</source>
        <translation>No se pudieron guardar las estadísticas en «%1» (%2). El archivo conserva lo que tenía.</translation>
    </message>
    <message>
        <source>The record of the hand could not be written to &quot;%1&quot; (%2).</source>
        <translation>No se pudo escribir el registro de la mano en «%1» (%2).</translation>
    </message>
    <message>
        <source>it is %1, not a file or a pipe</source>
        <extracomment>Why a file was refused: %1 is what it is instead, &quot;a folder&quot;, &quot;a character device&quot;...</extracomment>
        <translation>es %1, no un archivo ni una tubería</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which is %2, not a file or a pipe</source>
        <translation>es un enlace a «%1», que es %2, no un archivo ni una tubería</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>ocupa más de %1</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which leads nowhere</source>
        <translation>es un enlace a «%1», que no lleva a ninguna parte</translation>
    </message>
    <message>
        <source>it was saved by another version of the game (its format %1, this game reads %2 to %3)</source>
        <translation>la guardó otra versión del juego (su formato es %1, este juego lee del %2 al %3)</translation>
    </message>
    <message>
        <source>it holds a game that cannot be played on (%1)</source>
        <extracomment>%1 is a technical note in English on what in the file cannot be.</extracomment>
        <translation>contiene una partida que no se puede continuar (%1)</translation>
    </message>
    <message>
        <source>The game could not be saved to %1 (%2). The game in play and what the computer learned since it was last saved are lost; the next start plays on from where it was last saved, if it was.</source>
        <translation>No se pudo guardar la partida en %1 (%2). La partida en curso y lo que el ordenador aprendió desde que se guardó por última vez se han perdido; el próximo inicio continúa desde donde se guardó por última vez, si es que se guardó.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be read (%2); press Start Game for a new game.</source>
        <translation>No se pudo leer la partida guardada %1 (%2); pulsa Empezar partida para jugar una nueva.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used: %2. It was kept as %3; press Start Game for a new game.</source>
        <translation>No se pudo usar la partida guardada %1: %2. Se ha conservado como %3; pulsa Empezar partida para jugar una nueva.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used: %2. It could not be moved aside (%3); press Start Game for a new game.</source>
        <translation>No se pudo usar la partida guardada %1: %2. No se pudo apartar (%3); pulsa Empezar partida para jugar una nueva.</translation>
    </message>
    <message>
        <source>%1 made Blind Nil</source>
        <extracomment>The information log, as a hand is scored: the seat (%1) took no trick after bidding Nil.</extracomment>
        <translation>%1 cumplió nulo a ciegas</translation>
    </message>
    <message>
        <source>%1 made Nil</source>
        <translation>%1 cumplió nulo</translation>
    </message>
    <message>
        <source>%1 broke Blind Nil</source>
        <extracomment>The information log, as a hand is scored: the seat (%1) took a trick after bidding Nil.</extracomment>
        <translation>%1 falló nulo a ciegas</translation>
    </message>
    <message>
        <source>%1 broke Nil</source>
        <translation>%1 falló nulo</translation>
    </message>
    <message>
        <source>Blind Nil</source>
        <translation>Nulo a ciegas</translation>
    </message>
    <message>
        <source>Nil</source>
        <translation>Nulo</translation>
    </message>
    <message>
        <source>%1 bid %2</source>
        <extracomment>In the bid box, one bid made before the user&apos;s: a seat&apos;s name, then its bid (a number, Nil or Blind Nil).</extracomment>
        <translation>%1 apostó %2</translation>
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
        <translation>Analizador de Trickmere</translation>
    </message>
    <message>
        <source>Clear ALL Artificial Intelligence</source>
        <translation>Borrar TODA la inteligencia artificial</translation>
    </message>
    <message>
        <source>;Card</source>
        <extracomment>The analyzer grid&apos;s first column heading; the &apos;;&apos; before it is markup, keep it.</extracomment>
        <translation>;Carta</translation>
    </message>
    <message>
        <source>|Totals|Total</source>
        <extracomment>The analyzer grid&apos;s last two row headings, after &apos;|&apos; each (markup, keep them).</extracomment>
        <translation>|Totales|Total</translation>
    </message>
    <message>
        <source>Tricks Accounted For: </source>
        <translation>Bazas contabilizadas: </translation>
    </message>
    <message>
        <source>Clear ALL Artificial Intelligence?</source>
        <translation>¿Borrar TODA la inteligencia artificial?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Estás seguro?</translation>
    </message>
</context>
<context>
    <name>trickmere::BoardMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Empezar partida</translation>
    </message>
    <message>
        <source>&amp;End Game</source>
        <translation>&amp;Terminar partida</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;View AI</source>
        <translation>&amp;Ver IA</translation>
    </message>
    <message>
        <source>&amp;Computer Players</source>
        <translation>Jugadores del &amp;ordenador</translation>
    </message>
    <message>
        <source>&amp;Learner</source>
        <translation>&amp;Aprendiz</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experto</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Estadísti&amp;cas</translation>
    </message>
    <message>
        <source>Save &amp;Hand As...</source>
        <translation>Guardar &amp;mano como...</translation>
    </message>
    <message>
        <source>&amp;Review Last Hand</source>
        <translation>&amp;Revisar la última mano</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Show &amp;Legal Cards</source>
        <translation>Mostrar cartas &amp;jugables</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Teclas</translation>
    </message>
    <message>
        <source>&amp;About Trickmere</source>
        <translation>&amp;Acerca de Trickmere</translation>
    </message>
    <message>
        <source>&amp;Four-Colour Deck</source>
        <translation>Baraja de &amp;cuatro colores</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>Card &amp;Speed</source>
        <translation>&amp;Velocidad de las cartas</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation>&amp;Instantánea</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>S&amp;low</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Pista</translation>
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
        <translation>Experto</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Aprendiz</translation>
    </message>
    <message>
        <source>Tricks %1</source>
        <extracomment>Beside a seat&apos;s name in a first hand played without bids: the tricks it took.</extracomment>
        <translation>Bazas %1</translation>
    </message>
    <message>
        <source>Bid %1 · %2</source>
        <translation>Ap. %1 · %2</translation>
    </message>
    <message>
        <source>Final score: Team One %1, Team Two %2.</source>
        <translation>Resultado final: Equipo Uno %1, Equipo Dos %2.</translation>
    </message>
    <message>
        <source>End Game?</source>
        <translation>¿Terminar la partida?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Estás seguro?</translation>
    </message>
    <message>
        <source>Blind Nil</source>
        <translation>Nulo a ciegas</translation>
    </message>
    <message>
        <source>Bid Blind Nil?</source>
        <translation>¿Apostar nulo a ciegas?</translation>
    </message>
    <message>
        <source>Nil</source>
        <translation>Nulo</translation>
    </message>
</context>
<context>
    <name>trickmere::HandReviewWindow</name>
    <message>
        <source>Review Last Hand</source>
        <translation>Revisar la última mano</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Asiento</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Bazas</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Anterior</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <source>Trick %1 of %2, led by %3</source>
        <extracomment>The review window&apos;s heading: trick %1 of the %2 played, and the seat that led it.</extracomment>
        <translation>Baza %1 de %2, sale %3</translation>
    </message>
    <message>
        <source>No trick was played.</source>
        <translation>No se jugó ninguna baza.</translation>
    </message>
    <message>
        <source>Won the trick</source>
        <translation>Ganó la baza</translation>
    </message>
    <message>
        <source> (won)</source>
        <translation> (ganó)</translation>
    </message>
    <message>
        <source>Blind Nil</source>
        <translation>Nulo a ciegas</translation>
    </message>
    <message>
        <source>Nil</source>
        <translation>Nulo</translation>
    </message>
    <message>
        <source>%1, made</source>
        <extracomment>The review&apos;s bid column: the seat&apos;s Nil or Blind Nil (%1), which it made by taking no trick.</extracomment>
        <translation>%1, cumplido</translation>
    </message>
    <message>
        <source>%1, broken</source>
        <extracomment>The review&apos;s bid column: the seat&apos;s Nil or Blind Nil (%1), which a trick it took broke.</extracomment>
        <translation>%1, fallado</translation>
    </message>
    <message>
        <source>The %1 cost a trick: the %2 takes it.</source>
        <extracomment>The review of the last hand: the user&apos;s card (%1) that, with every card known, lost the team a trick, and the card (%2) that then takes that trick.</extracomment>
        <translation>El %1 costó una baza: el %2 la gana.</translation>
    </message>
    <message>
        <source>The %1 cost %2 tricks: the %3 takes the first.</source>
        <extracomment>As above, for a card that lost %2 tricks; %3 takes the first.</extracomment>
        <translation>El %1 costó %2 bazas: el %3 gana la primera.</translation>
    </message>
    <message>
        <source>Tricks your team took: %1; par with every card known: %2.</source>
        <extracomment>The review of the last hand: the user&apos;s team&apos;s tricks (%1) and its par (%2), the tricks it takes with every card known and every seat playing its best.</extracomment>
        <translation>Bazas de tu equipo: %1; par con todas las cartas a la vista: %2.</translation>
    </message>
</context>
<context>
    <name>trickmere::HelpWindow</name>
    <message>
        <source>Trickmere Help</source>
        <translation>Ayuda de Trickmere</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>trickmere::HumanBidDialog</name>
    <message>
        <source>Bid Your Hand</source>
        <translation>Tu apuesta</translation>
    </message>
    <message>
        <source>Nil</source>
        <translation>Nulo</translation>
    </message>
</context>
<context>
    <name>trickmere::OptionsDialog</name>
    <message>
        <source>Spades Options</source>
        <translation>Opciones de Spades</translation>
    </message>
    <message>
        <source>Ending Score:</source>
        <translation>Gana con:</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Have Computer Suggest A Bid For You</source>
        <translation>El ordenador me sugiere una apuesta</translation>
    </message>
    <message>
        <source>Have Computer Suggest A Move For You</source>
        <translation>El ordenador me sugiere una jugada</translation>
    </message>
    <message>
        <source>Lowest Club First</source>
        <translation>Trébol más bajo primero</translation>
    </message>
    <message>
        <source>First Hand Bids Itself</source>
        <translation>Primera mano sin apuestas</translation>
    </message>
    <message>
        <source>10 For 2 First Hand Wins Game</source>
        <translation>10 por 2: la primera mano gana</translation>
    </message>
    <message>
        <source>Play Spades With Sandbags</source>
        <translation>Jugar con bazas extra (sandbags)</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Empezar partida</translation>
    </message>
    <message>
        <source>Check this to allow computer to get smarter</source>
        <translation>Marcar para que el ordenador aprenda</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Mostrar estadísticas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Reglas de la casa</translation>
    </message>
    <message>
        <source>Nil bids</source>
        <translation>Apuestas nulas</translation>
    </message>
    <message>
        <source>Blind nil</source>
        <translation>Nulo a ciegas</translation>
    </message>
    <message>
        <source>Bag penalty (10 bags = -100)</source>
        <translation>Penalización por bazas extra (10 = -100)</translation>
    </message>
    <message>
        <source>Bidding starts at the leader</source>
        <translation>Las apuestas empiezan por quien sale</translation>
    </message>
</context>
<context>
    <name>trickmere::RecordsMenu</name>
    <message>
        <source>Save Hand As</source>
        <translation>Guardar mano como</translation>
    </message>
    <message>
        <source>Replay files (*.txt);;All files (*)</source>
        <translation>Archivos de repetición (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The hand could not be saved to &quot;%1&quot; (%2).</source>
        <translation>No se pudo guardar la mano en «%1» (%2).</translation>
    </message>
</context>
<context>
    <name>trickmere::RefusalNote</name>
    <message>
        <source>You must follow spades</source>
        <translation>Debes seguir picas</translation>
    </message>
    <message>
        <source>You must follow hearts</source>
        <translation>Debes seguir corazones</translation>
    </message>
    <message>
        <source>You must follow diamonds</source>
        <translation>Debes seguir diamantes</translation>
    </message>
    <message>
        <source>You must follow clubs</source>
        <translation>Debes seguir tréboles</translation>
    </message>
    <message>
        <source>Spades are not broken yet: lead another suit</source>
        <translation>Las picas aún no están rotas: sal con otro palo</translation>
    </message>
    <message>
        <source>The first trick takes your lowest club</source>
        <translation>En la primera baza va tu trébol más bajo</translation>
    </message>
</context>
<context>
    <name>trickmere::ScoreGrid</name>
    <message>
        <source>Bid %1</source>
        <translation>Apuesta %1</translation>
    </message>
    <message>
        <source>BN%1</source>
        <extracomment>The score card&apos;s mark for a Blind Nil bid by seat %1 (1 to 4), followed by a tick when made or a cross when broken. Keep it to two or three letters.</extracomment>
        <translation>NC%1</translation>
    </message>
    <message>
        <source>N%1</source>
        <extracomment>The score card&apos;s mark for a Nil bid by seat %1 (1 to 4), followed by a tick when made or a cross when broken. Keep it to one or two letters.</extracomment>
        <translation>N%1</translation>
    </message>
    <message>
        <source>1 bag</source>
        <extracomment>The score card, beside a team&apos;s total: the bags (overtricks) it carries on toward the next penalty.</extracomment>
        <translation>1 extra</translation>
    </message>
    <message>
        <source>%1 bags</source>
        <translation>%1 extra</translation>
    </message>
    <message>
        <source>Bag penalty: %1</source>
        <extracomment>The score card&apos;s tool tip: the points the hand&apos;s bag penalties (10 bags each) cost, a negative number.</extracomment>
        <translation>Penalización por bazas extra: %1</translation>
    </message>
    <message>
        <source>Bags carried: %1</source>
        <extracomment>The score card&apos;s tool tip on a total: the bags (overtricks) the team carries on, 0 to 9.</extracomment>
        <translation>Bazas extra acumuladas: %1</translation>
    </message>
</context>
<context>
    <name>trickmere::StatisticsDialog</name>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partidas ganadas</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Partidas perdidas</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Porcentaje de victorias</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Manos jugadas</translation>
    </message>
    <message>
        <source>Bids made</source>
        <translation>Apuestas cumplidas</translation>
    </message>
    <message>
        <source>Bids set</source>
        <translation>Apuestas fallidas</translation>
    </message>
    <message>
        <source>Bid as suggested</source>
        <translation>Apuesta como la sugerida</translation>
    </message>
    <message>
        <source>Sandbags per hand</source>
        <translation>Bazas extra por mano</translation>
    </message>
    <message>
        <source>Highest final total</source>
        <translation>Mayor total final</translation>
    </message>
    <message>
        <source>Lowest final total</source>
        <translation>Menor total final</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s label in the statistics: its name, then a colon.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The last 100 games, newest first:</source>
        <translation>Las últimas 100 partidas, la más reciente primero:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Team One</source>
        <translation>Equipo Uno</translation>
    </message>
    <message>
        <source>Team Two</source>
        <translation>Equipo Dos</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Manos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset Statistics?</source>
        <translation>¿Restablecer las estadísticas?</translation>
    </message>
    <message>
        <source>Forget every game and hand counted so far?</source>
        <translation>¿Olvidar todas las partidas y manos contadas hasta ahora?</translation>
    </message>
    <message>
        <source>A bid made or set is your team&apos;s: yours and your partner&apos;s together. A game ended with &quot;End Game&quot; does not count as a game, but its hands count. Training games do not count.</source>
        <translation>Una apuesta cumplida o fallida es la de tu equipo: la tuya y la de tu compañero juntas. Una partida terminada con «Terminar partida» no cuenta como partida, pero sus manos sí. Las partidas de entrenamiento no cuentan.</translation>
    </message>
</context>
<context>
    <name>trickmere::WinRateGraph</name>
    <message>
        <source>Rounds Analyzed: </source>
        <translation>Rondas analizadas: </translation>
    </message>
    <message>
        <source>Percentage of Tricks Taken</source>
        <translation>Porcentaje de bazas ganadas</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Rounds Analyzed</source>
        <translation>Rondas analizadas</translation>
    </message>
</context>
</TS>
