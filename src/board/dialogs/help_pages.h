// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help's pages, as rich text: how this game of Spades is played and scored, the keys, and
// what the program is and what it has learned.

#include <QString>

namespace trickmere {

struct WinRateTable;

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
