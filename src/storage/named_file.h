// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file the user names on a command line, to be read once from its start to its end.
// Unlike the program's own files (regular files only, see regular_file.h), such a file may be
// a pipe: standard input, "/dev/stdin", or a shell's process substitution, which the user means
// to be waited on. A folder or a device is still refused before it is opened, and whatever it is,
// no more than a bound is read: a file over it is refused as too large, rather than grown into
// all the memory there is.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "storage/file_error.h"

namespace trickmere {

// The whole of path into bytes, when it holds at most limit bytes; a regular file, a named pipe
// or a socket, through any links. Too large fails with Code EFBIG.
std::optional<FileError> ReadNamedFile(const std::filesystem::path& path, std::vector<unsigned char>& bytes,
                                       std::size_t limit);

// The whole of standard input, bounded the same way; whatever it is (a terminal too).
std::optional<FileError> ReadStandardInput(std::vector<unsigned char>& bytes, std::size_t limit);

}  // namespace trickmere
