// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "storage/link_target.h"

namespace trickmere {

namespace {

// Checks a path's type before and after opening it, then copies at most limit bytes into the
// caller's vector. Either check passes a wrong type to one helper, which builds the refusal from
// the path, its link target and the mode. Every returned error leaves the vector empty.
FileError Refusal(const std::filesystem::path& path, mode_t mode) {
    std::filesystem::path target;
    if (FollowLinks(path, target))
        target = path;
    return NotARegularFile(path, target, mode);
}

}  // namespace

std::optional<FileError> ReadRegularFile(const std::filesystem::path& path, std::vector<unsigned char>& bytes,
                                         std::size_t limit) {
    bytes.clear();
    // Looked at before opening: opening some devices already does something.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return SystemError(errno);
    if (!S_ISREG(st.st_mode))
        return Refusal(path, st.st_mode);
    // Non-blocking, and looked at again once open: it may have been swapped for a pipe since.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return SystemError(errno);
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int code = errno;
        close(fd);
        // A regular mode here means fstat itself failed; its errno was saved before close could
        // change it.
        return S_ISREG(st.st_mode) ? SystemError(code) : Refusal(path, st.st_mode);
    }
    // Only a size hint, with a negative size taken as 0; the loop decides how much is read.
    bytes.reserve(std::min<std::size_t>(limit, std::size_t(std::max<off_t>(st.st_size, 0))));
    unsigned char buffer[65536];
    // Stopping at limit counts as success, the rest unread: with limit 100000, full reads take
    // 65536, then 34464 bytes.
    while (bytes.size() < limit) {
        const ssize_t n = read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int code = errno;
            close(fd);
            bytes.clear();
            return SystemError(code);
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    close(fd);
    return std::nullopt;
}

}  // namespace trickmere
