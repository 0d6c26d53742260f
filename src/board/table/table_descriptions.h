// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of the table: the accessible names of its cards and figures and the
// news of the game, each a function of what the table shows, worded here (behind tr) and
// nowhere else. The window sets a control's name from these whenever what it shows changes, and
// announces the news through Announce (board/table/announcer.h).

#include <QString>
#include <optional>

#include "core/cards.h"

namespace trickmere {

// "Ten of Hearts"; empty for a blank card.
QString CardName(Card card);

// A card of the user's hand: at the user's turn it can be played or not; raised is the card the
// arrow keys have lifted.
enum class HandCardState { Held, Playable, NotPlayable };
// "Ten of Hearts", "Ten of Hearts, can be played", "Ten of Hearts, raised, can be played",
// "Ten of Hearts, cannot be played".
QString DescribeHandCard(Card card, HandCardState state, bool raised = false);
// "Player Three's played card: Ace of Spades"; "Player Three's played card: none" for a blank.
QString DescribePlayedCard(const QString& seatName, Card card);
// "Last hand, Player Two: King of Clubs, won the trick"; "Last hand, Player Two: none".
QString DescribeLastTrickCard(const QString& seatName, Card card, bool won);
// "Should have played: Queen of Diamonds"; "Should have played: none".
QString DescribeShouldHavePlayed(Card card);
// "Hint: the Expert would play the Queen of Diamonds."
QString DescribeCardHint(Card card);
// "Hint: the Expert would bid 4." (bid as the bid box words it: a number, or Nil).
QString DescribeBidHint(const QString& bid);
// The Blind Nil question's line under Game > Hint.
QString DescribeBlindNilHint(bool blind);
// "Bid 4, 2 tricks", "Bid 0, 1 trick"; "3 tricks" in a hand that is not bid.
QString DescribeSeatFigures(std::optional<int> bid, int tricks);

// --- The news ----------------------------------------------------------------------------------
// "Player Three plays the Ace of Spades."
QString DescribePlay(const QString& seatName, Card card);
// "Player Two takes the trick (3 tricks)."
QString DescribeTrickWon(const QString& seatName, int tricks);
// "Hand scored: Team One 52, total 152; Team Two -30, total 40."
QString DescribeHandScore(int handOne, int totalOne, int handTwo, int totalTwo);

}  // namespace trickmere
