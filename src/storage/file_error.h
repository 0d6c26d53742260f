// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a file could not be read, written or locked, as a value: the operating system's errno,
// or our own refusal of the file (a pipe or a folder where a file belongs). The programs put
// it into words (the board in the user's language, the simulator in English).

#include <cstddef>
#include <filesystem>
#include <string>

#include <sys/types.h>

namespace trickmere {

// What a path is, when it is not the regular file we need.
enum class FileType : unsigned char {
    Regular,
    Folder,
    NamedPipe,
    Socket,
    CharacterDevice,
    BlockDevice,
    SymbolicLink,
    Special,
};

struct FileError {
    enum class Kind : unsigned char {
        System,             // Code is the errno behind it
        NotRegular,         // Type is what it is; Target where its links lead, if it is a link
        KeptBeingReplaced,  // a lock file replaced under us while it was being locked
        TooManyDamaged,     // no free name beside it to set a damaged file aside under
        NotReadable,        // as NotRegular, where a pipe would have done too
        TooLarge,           // Code EFBIG: longer than Limit bytes
        LeadsNowhere,       // Code ENOENT: a link to Target, which does not exist
    };
    Kind What = Kind::System;
    int Code = 0;
    FileType Type = FileType::Special;
    std::filesystem::path Target;  // empty unless the path is a link
    std::size_t Limit = 0;

    // The system's own text for Code ("No space left on device"); empty for our refusals.
    std::string SystemText() const;

    bool operator==(const FileError&) const = default;
};

FileError SystemError(int code);

FileType TypeOf(mode_t mode);

// The refusal of a file that is not a regular one. When path is a symbolic link, the error
// names where it leads, for the link itself looks like a file to the user.
FileError NotARegularFile(const std::filesystem::path& path, const std::filesystem::path& target,
                          mode_t mode);

}  // namespace trickmere
