// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a path ends up once its symbolic links are followed. A file kept behind a link (on
// another disk, say) is written where the link leads, so that the link stays a link.

#include <filesystem>
#include <optional>

#include "storage/file_error.h"

namespace trickmere {

// Follows path through every symbolic link into target. A link that leads nowhere gives the
// path it leads to: that is the file a save creates. Fails only on a loop or an unreadable
// link or folder.
std::optional<FileError> FollowLinks(const std::filesystem::path& path, std::filesystem::path& target);

}  // namespace trickmere
