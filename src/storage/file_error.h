// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a file could not be read, written or locked, in words a user can act on: the operating
// system's own reason, or ours when we refused the file (a pipe or a folder where a file
// belongs).

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace trickmere {

struct FileError {
    int Code = 0;        // the errno behind it, 0 when the refusal is ours
    std::string Reason;  // "No space left on device", "it is a named pipe, not a regular file"
};

// The system's reason for errno code.
FileError SystemError(int code);

// "a folder", "a named pipe", "a character device"...
std::string FileTypeName(mode_t mode);

// The refusal of a file that is not a regular one. When path is a symbolic link, the reason
// names where it leads, for the link itself looks like a file to the user.
FileError NotARegularFile(const std::filesystem::path& path, const std::filesystem::path& target,
                          mode_t mode);

}  // namespace trickmere
