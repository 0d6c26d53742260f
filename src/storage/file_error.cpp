// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_error.h"

#include <sys/stat.h>

#include <system_error>

namespace trickmere {

FileError SystemError(int code) {
    // The category's message is strerror's text without its thread-safety problem.
    return FileError{code, std::system_category().message(code)};
}

std::string FileTypeName(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISLNK(mode))
        return "a symbolic link";
    if (S_ISREG(mode))
        return "a regular file";
    return "a special file";
}

FileError NotARegularFile(const std::filesystem::path& path, const std::filesystem::path& target,
                          mode_t mode) {
    if (target == path)
        return FileError{0, "it is " + FileTypeName(mode) + ", not a regular file"};
    return FileError{0, "it is a link to \"" + target.string() + "\", which is " + FileTypeName(mode) +
                            ", not a regular file"};
}

}  // namespace trickmere
