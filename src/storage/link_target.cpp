// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/link_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace trickmere {

namespace {

// As many links as the kernel itself follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

}  // namespace

std::optional<FileError> FollowLinks(const std::filesystem::path& path, std::filesystem::path& target) {
    std::filesystem::path current = path;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat st {};
        if (lstat(current.c_str(), &st) != 0) {
            if (errno == ENOENT) {
                target = current;
                return std::nullopt;
            }
            return SystemError(errno);
        }
        if (!S_ISLNK(st.st_mode)) {
            target = current;
            return std::nullopt;
        }
        std::string link(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t size = readlink(current.c_str(), link.data(), link.size());
        if (size < 0)
            return SystemError(errno);
        if (std::size_t(size) == link.size())  // it grew since the lstat: look again
            continue;
        link.resize(std::size_t(size));
        const std::filesystem::path next(link);
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return SystemError(ELOOP);
}

}  // namespace trickmere
