// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the learned table lives: "Bidding.hst" beside the executable when that folder can be
// written (a build tree, a portable copy), otherwise in the user's data folder, so that an
// installed game still learns. The game and the simulator use the same rule, so a table
// trained headless is the one the game then plays with.

#include <filesystem>

#include <QString>

namespace trickmere {

inline constexpr char kTableFileName[] = "Bidding.hst";

// Needs a QCoreApplication (or QApplication) to exist: it asks it for the executable's folder.
QString DefaultTablePath();

// The same, as the system spells the path. One rule for every file kept beside the table: a
// folder whose name is not valid text (named in another encoding) is still the executable's
// own, found and tested by its bytes, so the table and the saved game beside it both stay there.
std::filesystem::path DefaultTableFile();
std::filesystem::path ChooseTableFile(const std::filesystem::path& executableDir,
                                      const std::filesystem::path& dataDir);
bool FolderIsWritable(const std::filesystem::path& dir);

// The rule itself: the table in executableDir when a file can be created there, otherwise in
// dataDir (created when needed).
QString ChooseTablePath(const QString& executableDir, const QString& dataDir);

// True when a file can be created in dir: the only answer every platform's permissions
// (ACLs, read-only media) agree on.
bool FolderIsWritable(const QString& dir);

}  // namespace trickmere
