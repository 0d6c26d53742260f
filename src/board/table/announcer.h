// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells a screen reader the news of the game (a card played, a trick taken, a hand scored).
// Qt 6.4 has no call that asks a screen reader to speak, so each window keeps a live status
// label: the news becomes its text, and the change is sent as accessibility events (its name
// changed, an alert) that assistive technology reads out. The label lies under the window's
// other widgets: it is part of the accessible tree, never of the picture.

#include <QString>

class QLabel;
class QWidget;

namespace trickmere {

// Announces text in widget's window; an empty text is ignored. News given before the event loop
// runs again is added to the label's text rather than replacing it.
void Announce(QWidget* widget, const QString& text);
// Makes widget's window's status label now, so that a screen reader finds it from the start
// (Announce makes it if need be).
QLabel* PrepareAnnouncements(QWidget* widget);
// The window's status label, or null before the first of those.
QLabel* AnnouncementLabel(QWidget* widget);

}  // namespace trickmere
