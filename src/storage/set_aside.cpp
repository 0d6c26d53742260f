// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/set_aside.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace trickmere {

std::optional<FileError> SetAside(const std::filesystem::path& path, std::filesystem::path& moved) {
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path name = path;
        name += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
        // The kernel refuses a name that is taken, so two runs never move onto the same one.
        int done = renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE);
        // A file system without that rename: a second name that must be new, then the old one
        // dropped.
        if (done != 0 && (errno == EINVAL || errno == ENOSYS)) {
            done = link(path.c_str(), name.c_str());
            if (done == 0 && unlink(path.c_str()) != 0)
                return SystemError(errno);
        }
        if (done == 0) {
            moved = name;
            return std::nullopt;
        }
        if (errno != EEXIST)
            return SystemError(errno);
    }
    return SystemError(EEXIST);
}

}  // namespace trickmere
