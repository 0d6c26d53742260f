// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file the program keeps. Only a regular file is read: a named pipe would block the
// start-up for ever, a device such as /dev/zero never ends, and a folder holds no bytes.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "storage/file_error.h"

namespace trickmere {

// Reads up to limit bytes of path into bytes. A missing file fails with Code ENOENT, which
// callers usually take as "nothing saved yet"; a file that is not a regular one is refused
// without being opened for reading, so nothing waits on it.
std::optional<FileError> ReadRegularFile(const std::filesystem::path& path, std::vector<unsigned char>& bytes,
                                         std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace trickmere
