// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a process on an X server of its own, ended in the ways a session ends it: a
// termination signal while its save cannot be written, the X server dying, its window destroyed
// by another client while a dialog is up. Each time the table is saved first, or the loss is
// told and the exit status says so.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "storage/scratch_folder.h"
#include "support/virtual_display.h"

namespace trickmere::tests {
namespace {

constexpr std::chrono::seconds kPatience{30};  // a guard against hanging, not a timing

class GameProcess : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(display.Name().empty());
        // Beside its executable, as a portable copy keeps it.
        std::filesystem::copy_file(TRICKMERE_GAME, folder / "trickmere");
        ASSERT_EQ(chmod((folder / "trickmere").c_str(), 0755), 0);
        WriteBytes(Table(), std::string(624, '\x01'));
        tableInode_ = Inode(Table());
    }
    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        if (reader_.joinable())
            reader_.join();
    }

    std::filesystem::path Table() const { return folder / "Bidding.hst"; }
    static ino_t Inode(const std::filesystem::path& path) {
        struct stat st {};
        return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    }
    // A save replaces the file, so a new inode shows that one was made.
    bool TableWasSaved() const { return Inode(Table()) != tableInode_; }

    // fileSizeLimit: every write of the game beyond it fails, as on a full disk.
    void Start(std::optional<rlim_t> fileSizeLimit = std::nullopt) {
        // Through a pipe: the size limit would cut a file short.
        int err[2];
        ASSERT_EQ(pipe(err), 0);
        pid_ = fork();
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            dup2(err[1], STDERR_FILENO);
            close(err[0]);
            close(err[1]);
            setenv("DISPLAY", display.Name().c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            if (!Language.empty())
                setenv("LANGUAGE", Language.c_str(), 1);
            if (fileSizeLimit) {
                std::signal(SIGXFSZ, SIG_IGN);  // inherited: a failed write, not a killed process
                const rlimit limit{*fileSizeLimit, *fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            execl((folder / "trickmere").c_str(), "trickmere", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(err[1]);
        reader_ = std::thread([this, fd = err[0]] {
            char buffer[4096];
            ssize_t n = 0;
            while ((n = read(fd, buffer, sizeof buffer)) > 0) {
                const std::lock_guard<std::mutex> lock(stderrLock_);
                stderr_.append(buffer, std::size_t(n));
            }
            close(fd);
        });
    }

    // The exit status, or the signal number + 128, or -1 when it did not end in time.
    int Wait() {
        const auto end = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

    // Runs xdotool on the game's display and gives its output without the last line break.
    std::string Xdotool(const std::string& arguments) const {
        const std::string command = "DISPLAY=" + display.Name() + " timeout 30 xdotool " + arguments;
        FILE* pipe = popen(command.c_str(), "r");
        std::string out;
        char buffer[256];
        while (pipe && fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        if (pipe)
            pclose(pipe);
        while (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out;
    }
    // Waits for a window whose title matches and gives its id.
    std::string WindowNamed(const std::string& pattern) const {
        const std::string ids = Xdotool("search --sync --onlyvisible --name '" + pattern + "'");
        return ids.substr(0, ids.find('\n'));
    }
    std::string BoardWindow() const { return WindowNamed("^Trickmere v\\."); }

    std::string Stderr() {
        const std::lock_guard<std::mutex> lock(stderrLock_);
        return stderr_;
    }
    pid_t Pid() const { return pid_; }
    void ClearStderr() {
        const std::lock_guard<std::mutex> lock(stderrLock_);
        stderr_.clear();
    }

    VirtualDisplay display;
    ScratchFolder folder;
    std::string Language;  // LANGUAGE for the game, when set

  private:
    pid_t pid_ = -1;
    ino_t tableInode_ = 0;
    std::thread reader_;
    std::mutex stderrLock_;
    std::string stderr_;
};

// A signal comes from a logout, a service manager or a script: nobody is there to dismiss a box,
// so the loss goes to standard error and the program ends with status 1 at once.
TEST_F(GameProcess, ASaveThatFailsAtATerminationSignalIsToldAndTheStatusIsOne) {
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        Start(rlim_t(0));
        ASSERT_FALSE(BoardWindow().empty());
        kill(Pid(), signalNumber);
        EXPECT_EQ(Wait(), 1) << Stderr();
        const std::string said = Stderr();
        EXPECT_NE(said.find("trickmere: The learned table could not be saved to \"" + Table().string() +
                            "\" (File too large)."),
                  std::string::npos)
            << said;
        EXPECT_FALSE(TableWasSaved());
        EXPECT_EQ(ReadBytes(Table()), std::string(624, '\x01'));
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"Bidding.hst", "trickmere"}));
        TearDown();
        ClearStderr();
    }
}

// Closed by the user, the loss waits in a box over the board until the user dismisses it; a
// signal while it waits ends the program at once, with status 1.
TEST_F(GameProcess, ALossShownToTheUserWaitsForTheUserButNotForASignal) {
    for (const bool dismissed : {true, false}) {
        SCOPED_TRACE(dismissed ? "dismissed" : "signalled");
        Start(rlim_t(0));
        const std::string board = BoardWindow();
        ASSERT_FALSE(board.empty());
        // Game > Quit from the keyboard, the board holding the focus once clicked.
        Xdotool("mousemove --window " + board + " 300 300 click 1 key ctrl+q");
        // The message waits for the user over the board, and says what was lost, where and why.
        const std::string box = WindowNamed("^Trickmere$");
        ASSERT_FALSE(box.empty()) << Stderr();
        EXPECT_NE(Stderr().find("trickmere: The learned table could not be saved to \"" + Table().string() +
                                "\" (File too large)."),
                  std::string::npos)
            << Stderr();
        EXPECT_NE(Xdotool("search --sync --onlyvisible --name '^Trickmere v\\.'"),
                  "");  // the board waits too
        if (dismissed) {
            // Its one button, "OK", sits at the bottom right.
            const std::string geometry = Xdotool("getwindowgeometry --shell " + box);
            const int width = std::stoi(geometry.substr(geometry.find("WIDTH=") + 6));
            const int height = std::stoi(geometry.substr(geometry.find("HEIGHT=") + 7));
            Xdotool("mousemove --window " + box + " " + std::to_string(width - 50) + " " +
                    std::to_string(height - 22) + " click 1");
        } else {
            kill(Pid(), SIGTERM);
        }
        EXPECT_EQ(Wait(), 1);
        EXPECT_FALSE(TableWasSaved());
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"Bidding.hst", "trickmere"}));
        TearDown();
        ClearStderr();
    }
}

TEST_F(GameProcess, ASaveThatWorksAtATerminationSignalEndsWithStatusZero) {
    Start();
    ASSERT_FALSE(BoardWindow().empty());
    kill(Pid(), SIGTERM);
    EXPECT_EQ(Wait(), 0) << Stderr();
    EXPECT_TRUE(TableWasSaved());
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"Bidding.hst", "trickmere"}));
}

// A saved game that cannot be read is told once, kept aside untouched, and the board starts as
// new with nothing in play.
TEST_F(GameProcess, ADamagedSavedGameIsToldKeptAsideAndTheGameStartsNew) {
    const std::string damaged(
        "TRKMGAME\x02\x00"
        "cut short",
        19);
    WriteBytes(folder / "Game.save", damaged);
    Start();
    const std::string board = BoardWindow();
    ASSERT_FALSE(board.empty());
    ASSERT_FALSE(WindowNamed("^Trickmere$").empty()) << Stderr();  // the report, over the board
    const std::string said = Stderr();
    EXPECT_NE(said.find("trickmere: The saved game " + (folder / "Game.save").string() +
                        " could not be used: it is cut short. It was kept as " +
                        (folder / "Game.save.damaged").string() + "; press Start Game for a new game."),
              std::string::npos)
        << said;
    kill(Pid(), SIGTERM);
    EXPECT_EQ(Wait(), 0) << Stderr();
    EXPECT_EQ(ReadBytes(folder / "Game.save.damaged"), damaged);
    // Nothing was in play, so nothing is kept.
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"Bidding.hst", "Game.save.damaged", "trickmere"}));
}

TEST_F(GameProcess, TheXServerDyingSavesTheTableFirst) {
    Start();
    ASSERT_FALSE(BoardWindow().empty());
    display.Kill();
    EXPECT_EQ(Wait(), 1);  // Qt's own status for a lost display
    EXPECT_NE(Stderr().find("X11 connection broke"), std::string::npos) << Stderr();
    EXPECT_TRUE(TableWasSaved());
    EXPECT_EQ(ReadBytes(Table()), std::string(624, '\x01'));
}

// The options dialog is up (modal over the board) when another client destroys the board.
TEST_F(GameProcess, TheBoardDestroyedFromOutsideEndsTheGameAsClosingDoes) {
    Start();
    const std::string board = BoardWindow();
    ASSERT_FALSE(board.empty());
    // "Start Game", at the top right of the table, below the menu bar.
    Xdotool("mousemove --window " + board + " 460 40 click 1");
    ASSERT_FALSE(WindowNamed("^Spades Options$").empty());
    ASSERT_TRUE(DestroyWindowFromOutside(display.Name(), std::uint32_t(std::stoul(board))));
    EXPECT_EQ(Wait(), 0) << Stderr();
    EXPECT_TRUE(TableWasSaved());
}

// LANGUAGE chooses the language over the system locale, from the translations beside the
// executable: the options box opens under its German title.
TEST_F(GameProcess, LanguageChoosesTheTranslationBesideTheExecutable) {
    std::filesystem::copy(TRICKMERE_QM_DIR, folder / "translations");
    Language = "de:en";
    Start();
    const std::string board = BoardWindow();
    ASSERT_FALSE(board.empty());
    // The start button, right of the "Last Hand:" panel under the menu bar.
    Xdotool("mousemove --window " + board + " 460 40 click 1");
    EXPECT_FALSE(WindowNamed("^Spades-Optionen$").empty()) << Stderr();
    kill(Pid(), SIGTERM);
    EXPECT_EQ(Wait(), 0) << Stderr();
}

}  // namespace
}  // namespace trickmere::tests
