// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/table_path.h"

#include <QCoreApplication>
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

}  // namespace trickmere
