// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a file so that a kill, a crash or a full disk at any moment leaves either the old
// content or the new one, never a mix and never nothing. Every file the program writes goes
// through here.
//
// The new content goes to a temporary file in the target's own folder (a rename is atomic only
// within one file system), is flushed to the disk, and is renamed over the target; the folder
// is then flushed too, so that the rename itself survives a power cut. A symbolic link stays a
// link: the file it leads to is replaced. Only a regular file is ever replaced: a device, a
// pipe, a socket or a folder in its place is refused, never written into or renamed over.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>

#include "storage/file_error.h"

namespace trickmere {

// Replaces target (or creates it) with bytes. On failure the target is as it was and no
// temporary file is left behind.
std::optional<FileError> WriteFileAtomically(const std::filesystem::path& target,
                                             std::span<const unsigned char> bytes);

// Whether WriteFileAtomically could replace target now, for a program that wants to know at
// start-up whether its work can be kept: the target, if present, is a regular file that may
// be written, in a folder where a file may be created.
std::optional<FileError> CheckReplaceable(const std::filesystem::path& target);

// Removes the temporary files that a killed run of WriteFileAtomically left beside target.
// A temporary file that a running writer still holds is left alone. Returns how many went.
int RemoveLeftoverTemporaries(const std::filesystem::path& target);

}  // namespace trickmere
