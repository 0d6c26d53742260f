// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/named_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "storage/link_target.h"

namespace trickmere {

namespace {

// Reads fd to its end, one byte past limit at most to tell a file that is too large.
std::optional<FileError> ReadToEnd(int fd, std::vector<unsigned char>& bytes, std::size_t limit) {
    bytes.clear();
    unsigned char buffer[65536];
    for (;;) {
        const std::size_t room = limit + 1 - bytes.size();
        const ssize_t n = read(fd, buffer, std::min(sizeof buffer, room));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int code = errno;
            bytes.clear();
            return SystemError(code);
        }
        if (n == 0)
            return std::nullopt;
        bytes.insert(bytes.end(), buffer, buffer + n);
        if (bytes.size() > limit) {
            bytes.clear();
            FileError error{FileError::Kind::TooLarge, EFBIG, FileType::Regular, {}};
            error.Limit = limit;
            return error;
        }
    }
}

bool Readable(mode_t mode) {
    return S_ISREG(mode) || S_ISFIFO(mode) || S_ISSOCK(mode);
}

FileError Refusal(const std::filesystem::path& path, mode_t mode) {
    std::filesystem::path target;
    if (FollowLinks(path, target))
        target = path;
    FileError error = NotARegularFile(path, target, mode);
    error.What = FileError::Kind::NotReadable;
    return error;
}

}  // namespace

std::optional<FileError> ReadNamedFile(const std::filesystem::path& path, std::vector<unsigned char>& bytes,
                                       std::size_t limit) {
    bytes.clear();
    // Looked at before opening: opening some devices already does something.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return SystemError(errno);
    if (!Readable(st.st_mode))
        return Refusal(path, st.st_mode);
    const int fd = open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return SystemError(errno);
    // Looked at again once open: it may have been swapped for something else since.
    std::optional<FileError> error;
    if (fstat(fd, &st) != 0)
        error = SystemError(errno);
    else if (!Readable(st.st_mode))
        error = Refusal(path, st.st_mode);
    else
        error = ReadToEnd(fd, bytes, limit);
    close(fd);
    return error;
}

std::optional<FileError> ReadStandardInput(std::vector<unsigned char>& bytes, std::size_t limit) {
    return ReadToEnd(STDIN_FILENO, bytes, limit);
}

}  // namespace trickmere
