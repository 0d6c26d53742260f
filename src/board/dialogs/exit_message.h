// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program says when it is about to end having lost something (the table could not
// be saved at closing): on standard error, for a log or a terminal, and in a message box that
// waits for the user, so that the window does not just vanish with the news.

#include <QString>

class QWidget;

#include <functional>

namespace trickmere {

// Writes message to standard error, then shows it over parent (or alone), blocking the whole
// program, and calls dismissed once the user has closed it.
void ShowLossAtExit(QWidget* parent, const QString& message, std::function<void()> dismissed);
// The box alone, for a message already written to standard error.
void WaitOnLossAtExit(QWidget* parent, const QString& message, std::function<void()> dismissed);

}  // namespace trickmere
