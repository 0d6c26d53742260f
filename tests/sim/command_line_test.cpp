// SPDX-License-Identifier: GPL-3.0-or-later
// trickmere-sim's command line as a user at a shell meets it: help on standard output with
// status 0, a wrong argument named with the reason, a file to replay given any way a shell
// gives one (a pipe, standard input, process substitution), and the files the game keeps read
// as regular files only, each refusal with its reason and nothing waiting.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "storage/run_lock.h"
#include "storage/scratch_folder.h"

namespace trickmere::tests {
namespace {

const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path() / "data";

struct Outcome {
    int Status = -1;
    std::string Out;
    std::string Err;
};

class CommandLine : public testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy_file(kData / "carry-over.txt", folder / "deal.txt");
        ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
        std::filesystem::create_directory(folder / "folder");
    }

    // shell: a bash command line in which $SIM is the simulator, run in the scratch folder with
    // nothing on standard input unless it says otherwise.
    Outcome Shell(const std::string& shell) const {
        const std::string command = "cd '" + folder.Path().string() + "' && SIM='" TRICKMERE_SIM "' timeout 60 bash -c '" +
                                    shell + "' </dev/null >out 2>err";
        Outcome run;
        const int status = std::system(command.c_str());
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.Out = ReadBytes(folder / "out");
        run.Err = ReadBytes(folder / "err");
        return run;
    }

    ScratchFolder folder;
};

enum class Stream { Out, Err };

struct Case {
    const char* Shell;
    int Status;
    Stream Where;
    const char* Says;
};

// What a wrong argument, a help or a file the user names comes to.
const Case kCases[] = {
    {"$SIM --help", 0, Stream::Out, "usage: trickmere-sim train"},
    {"$SIM -h", 0, Stream::Out, "trickmere-sim replay FILE"},
    {"$SIM", 2, Stream::Err, "usage: trickmere-sim train"},
    {"$SIM bogus", 2, Stream::Err, "trickmere-sim: unknown command bogus\n"},
    {"$SIM --bogus", 2, Stream::Err, "trickmere-sim: unknown option --bogus\n"},
    {"$SIM train --help", 0, Stream::Out, "  --hands N "},
    {"$SIM train -h", 0, Stream::Out, "usage: trickmere-sim train"},
    {"$SIM replay --help", 0, Stream::Out, "usage: trickmere-sim replay FILE"},
    {"$SIM match -h", 0, Stream::Out, "  --games N "},
    {"$SIM train --hands abc --table t.hst", 2, Stream::Err, "trickmere-sim: --hands abc: not a whole number\n"},
    {"$SIM train --hands -3 --table t.hst", 2, Stream::Err, "trickmere-sim: --hands -3: not a whole number\n"},
    {"$SIM train --seed x --table t.hst", 2, Stream::Err, "trickmere-sim: --seed x: not a whole number\n"},
    {"$SIM train --bogus --table t.hst", 2, Stream::Err, "trickmere-sim: unknown option --bogus\n"},
    {"$SIM train --table t.hst --hands", 2, Stream::Err, "trickmere-sim: --hands needs a value\n"},
    {"$SIM train --lowest-club-first 2 --table t.hst", 2, Stream::Err, "--lowest-club-first 2: not 0 or 1\n"},
    {"$SIM train extra --table t.hst", 2, Stream::Err, "trickmere-sim: unexpected argument extra\n"},
    {"$SIM match --games 9 --seed 1", 2, Stream::Err, "--games 9: not an even number above 0"},
    {"$SIM match --games 2 --seed x", 2, Stream::Err, "--seed x: not a whole number\n"},
    {"$SIM match --games 2 --seed 1 --rounds 3", 2, Stream::Err, "trickmere-sim: unknown option --rounds\n"},
    {"$SIM match --games 2 --seed 1 --team1 master", 2, Stream::Err, "--team1 master: not learner, expert or expert-v1\n"},
    {"$SIM match --games 2", 2, Stream::Err, "--games and --seed are needed\n"},
    // The table a match starts from is the game's own kind of file: a regular file only.
    {"$SIM match --games 2 --seed 1 --table folder", 2, Stream::Err,
     "cannot read the table folder (it is a folder, not a regular file)\n"},
    {"$SIM match --games 2 --seed 1 --table fifo", 2, Stream::Err,
     "cannot read the table fifo (it is a named pipe, not a regular file)\n"},
    {"$SIM match --games 2 --seed 1 --table /dev/zero", 2, Stream::Err,
     "cannot read the table /dev/zero (it is a character device, not a regular file)\n"},
    {"$SIM match --games 2 --seed 1 --table none", 2, Stream::Err,
     "cannot read the table none (No such file or directory)\n"},
    // A file to replay, given every way a shell gives one.
    {"$SIM replay deal.txt", 0, Stream::Out, "bid 1 "},
    {"$SIM replay - < deal.txt", 0, Stream::Out, "bid 1 "},
    {"cat deal.txt | $SIM replay /dev/stdin", 0, Stream::Out, "bid 1 "},
    {"$SIM replay <(cat deal.txt)", 0, Stream::Out, "bid 1 "},
    {"(cat deal.txt > fifo &); $SIM replay fifo", 0, Stream::Out, "bid 1 "},
    {"$SIM replay", 2, Stream::Err, "trickmere-sim: replay takes one file, or - for standard input\n"},
    {"$SIM analyze --help", 0, Stream::Out, "usage: trickmere-sim analyze [--jobs J] FILE..."},
    {"$SIM analyze --jobs 2 - < deal.txt", 0, Stream::Out, "summary standard input deals 3 seats "},
    {"$SIM analyze --jobs 0 deal.txt", 2, Stream::Err, "trickmere-sim: --jobs 0: not a number from 1 to 256\n"},
    {"$SIM analyze -x deal.txt", 2, Stream::Err, "trickmere-sim: unknown option -x\n"},
    {"$SIM analyze", 2, Stream::Err, "trickmere-sim: analyze takes one file or more"},
    {"$SIM analyze none", 2, Stream::Err, "none: cannot read the file (No such file or directory)\n"},
    {"$SIM replay -x", 2, Stream::Err, "trickmere-sim: unknown option -x\n"},
    {"$SIM replay folder", 2, Stream::Err, "folder: cannot read the file (it is a folder, not a file or a pipe)\n"},
    {"$SIM replay /dev/zero", 2, Stream::Err,
     "/dev/zero: cannot read the file (it is a character device, not a file or a pipe)\n"},
    {"$SIM replay none", 2, Stream::Err, "none: cannot read the file (No such file or directory)\n"},
    {"truncate -s 67108865 big.txt && $SIM replay big.txt", 2, Stream::Err,
     "big.txt: cannot read the file (it is larger than 64 MiB)\n"},
    {"head -c 67108865 /dev/zero | $SIM replay -", 2, Stream::Err,
     "standard input: cannot read the file (it is larger than 64 MiB)\n"},
};

TEST_F(CommandLine, EachArgumentsStatusStreamAndMessage) {
    const std::string replayed = Shell("$SIM replay deal.txt").Out;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.Shell);
        const Outcome run = Shell(c.Shell);
        EXPECT_EQ(run.Status, c.Status) << run.Err;
        const std::string& where = c.Where == Stream::Out ? run.Out : run.Err;
        EXPECT_NE(where.find(c.Says), std::string::npos) << "out: " << run.Out << "\nerr: " << run.Err;
        // Help and results on standard output only; the usage after a wrong argument on the
        // other stream only.
        EXPECT_EQ(c.Status == 0 ? run.Err : run.Out, "");
        // Every way of giving the file replays the same.
        const std::string shell = c.Shell;
        if (shell.find("replay") != std::string::npos && c.Status == 0 && shell.find("help") == std::string::npos) {
            EXPECT_EQ(run.Out, replayed);
        }
    }
}

// Training a table another copy holds would learn what can never be saved: it says why, and
// not in the game's words for the same case.
TEST_F(CommandLine, TrainingATableInUseSaysSoAndEndsWithStatusOne) {
    WriteBytes(folder / "t.hst", std::string(624, '\0'));
    const RunLock held = RunLock::Take((folder / "t.hst.lock").string());
    ASSERT_TRUE(held.Held());
    const Outcome run = Shell("$SIM train --hands 5 --table t.hst");
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("is in use by another copy of Trickmere or of trickmere-sim; not training"),
              std::string::npos)
        << run.Err;
    EXPECT_EQ(run.Err.find("for this run only"), std::string::npos) << run.Err;
    EXPECT_EQ(ReadBytes(folder / "t.hst"), std::string(624, '\0'));
}

}  // namespace
}  // namespace trickmere::tests
