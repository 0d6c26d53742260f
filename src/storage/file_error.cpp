// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_error.h"

#include <sys/stat.h>

#include <system_error>

namespace trickmere {

// Only What is tested, so TooLarge and LeadsNowhere give an empty string even though they carry a
// Code.
std::string FileError::SystemText() const {
    // The category's message is strerror's text without its thread-safety problem.
    return What == Kind::System ? std::system_category().message(Code) : std::string();
}

FileError SystemError(int code) {
    // Type and Limit keep their default values, so two system errors with the same code compare
    // equal.
    return FileError{FileError::Kind::System, code, FileType::Special, {}};
}

FileType TypeOf(mode_t mode) {
    if (S_ISDIR(mode))
        return FileType::Folder;
    if (S_ISFIFO(mode))
        return FileType::NamedPipe;
    if (S_ISSOCK(mode))
        return FileType::Socket;
    if (S_ISCHR(mode))
        return FileType::CharacterDevice;
    if (S_ISBLK(mode))
        return FileType::BlockDevice;
    if (S_ISLNK(mode))
        return FileType::SymbolicLink;
    if (S_ISREG(mode))
        return FileType::Regular;
    return FileType::Special;
}

FileError NotARegularFile(const std::filesystem::path& path, const std::filesystem::path& target,
                          mode_t mode) {
    // No system call failed, so Code is 0. The two paths are compared as written: equal ones leave
    // Target empty, which tells callers that no link was followed.
    return FileError{FileError::Kind::NotRegular, 0, TypeOf(mode),
                     target == path ? std::filesystem::path() : target};
}

}  // namespace trickmere
