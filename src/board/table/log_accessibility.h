// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads of the information log: it is painted by hand, so Qt would know
// it only as a nameless pane. Its interface is a named text whose description is the log's
// newest entries, worked out when asked (an entry costs nothing more meanwhile).

#include <QString>

namespace trickmere {

// The newest part of the log's text that a screen reader is given: whole entries, at most
// about this many characters.
inline constexpr int kLogTailChars = 400;
QString LogTail(const QString& text);

// Installs the log's interface with Qt, once per application; every log calls it.
void InstallLogAccessibility();

}  // namespace trickmere
