// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/table_path.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace trickmere {
namespace {

TEST(TablePath, BesideTheExecutableWhenThatFolderIsWritable) {
    QTemporaryDir exe;
    QTemporaryDir data;
    EXPECT_EQ(ChooseTablePath(exe.path(), data.path()),
              QDir(exe.path()).filePath(QStringLiteral("Bidding.hst")));
    EXPECT_TRUE(QDir(exe.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());  // the probe is gone
}

TEST(TablePath, OtherwiseInTheDataFolderWhichIsCreated) {
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("share/Trickmere"));
    // A folder that cannot hold a file: it lies below a regular file.
    QFile plain(root.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(FolderIsWritable(plain.fileName()));
    EXPECT_EQ(ChooseTablePath(plain.fileName(), data), QDir(data).filePath(QStringLiteral("Bidding.hst")));
    EXPECT_TRUE(QDir(data).exists());
}

TEST(TablePath, DefaultIsBesideThisTestProgram) {
    int argc = 1;
    char name[] = "learning_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    EXPECT_EQ(DefaultTablePath(),
              QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Bidding.hst")));
}

}  // namespace
}  // namespace trickmere
