// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help's pages, as rich text: how this game of Spades is played and scored, the keys, and
// what the program is and what it has learned.

#include <QString>
#include <span>

#include "core/options.h"
#include "core/scoring.h"

namespace trickmere {

struct WinRateTable;

// A worked example of a house rule on the How to Play page: one hand of Team One's, you first
// and your partner second, and what the page says it scores. The page prints these figures and
// a test scores the hand through the game's own scoring against them, so the two never part.
struct HouseRuleExample {
    RuleOptions Rules;   // the house rules, and sandbags, the hand is scored under
    TeamHand Hand;       // Team One's bids, nils, tricks, total and bags before the hand
    int OtherTotal = 0;  // Team Two's total before the hand
    // --- What the page says the hand scores ----------------------------------------------
    int NilScore = 0;
    int Bags = 0;  // this hand's
    int BagPenalties = 0;
    int HandScore = 0;
    int Total = 0;
    int BagsCarried = 0;
};

// Nil made, the same nil broken, a blind nil, a bag penalty: in the page's order.
std::span<const HouseRuleExample> HouseRuleExamples();

inline constexpr int kHowToPlayPage = 0;
inline constexpr int kKeysPage = 1;
inline constexpr int kAboutPage = 2;

QString HowToPlayPage();
QString KeysPage();
// tableLocation: where the learned table is kept; handsLearned: how many hands it has seen.
// computerPlayers is the level the partner and the opponents play at ("Learner", "Expert").
QString AboutPage(const QString& tableLocation, float handsLearned,
                  const QString& computerPlayers = QStringLiteral("Learner"));

// Every card of a hand counts one play, so the plays over 52 are the hands played: the number
// the analyzer shows as its rounds analyzed, written the same way on the About page.
float HandsLearned(const WinRateTable& table);

}  // namespace trickmere
