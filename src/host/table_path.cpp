// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/table_path.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace trickmere {

bool FolderIsWritable(const QString& dir) {
    if (dir.isEmpty() || !QDir(dir).exists())
        return false;
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".trickmere-probe-XXXXXX")));
    return probe.open();  // removed again when probe goes
}

QString ChooseTablePath(const QString& executableDir, const QString& dataDir) {
    const QString name = QString::fromLatin1(kTableFileName);
    if (FolderIsWritable(executableDir))
        return QDir(executableDir).filePath(name);
    QDir().mkpath(dataDir);
    return QDir(dataDir).filePath(name);
}

QString DefaultTablePath() {
    // The generic location with our own folder name, not AppDataLocation: that one is named
    // after each executable, and the game and the simulator must find the same table.
    const QString dataDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trickmere");
    return ChooseTablePath(QCoreApplication::applicationDirPath(), dataDir);
}

namespace {

std::filesystem::path DataFolder() {
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             QStringLiteral("/Trickmere"))
        .toStdString();
}

// The executable's folder by its bytes: the application object's answer is text, which a name
// in another encoding does not survive.
std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && self.has_parent_path())
        return self.parent_path();
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

}  // namespace

bool FolderIsWritable(const std::filesystem::path& dir) {
    std::error_code ec;
    if (dir.empty() || !std::filesystem::is_directory(dir, ec))
        return false;
    std::string probe = (dir / ".trickmere-probe-XXXXXX").string();
    const int fd = mkstemp(probe.data());
    if (fd < 0)
        return false;
    close(fd);
    std::filesystem::remove(probe, ec);
    return true;
}

std::filesystem::path ChooseTableFile(const std::filesystem::path& executableDir,
                                      const std::filesystem::path& dataDir) {
    if (FolderIsWritable(executableDir))
        return executableDir / kTableFileName;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    return dataDir / kTableFileName;
}

std::filesystem::path DefaultTableFile() {
    return ChooseTableFile(ExecutableFolder(), DataFolder());
}

}  // namespace trickmere
