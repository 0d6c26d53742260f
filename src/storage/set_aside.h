// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeping a damaged file out of the way without losing it: a file the program cannot read back
// is renamed beside itself, so that the program starts afresh and the user (or a bug report)
// still has what it held.

#include <filesystem>
#include <optional>

#include "storage/file_error.h"

namespace trickmere {

// Renames path to "<path>.damaged", or "<path>.damaged-2", "-3" ... when that name is taken,
// never replacing anything. moved receives the new name.
std::optional<FileError> SetAside(const std::filesystem::path& path, std::filesystem::path& moved);

}  // namespace trickmere
