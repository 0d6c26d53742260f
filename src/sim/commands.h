// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace trickmere::sim {

// Each takes the arguments after its command word and returns the process's exit status.
int RunTrain(int argc, char** argv);
int RunReplay(int argc, char** argv);
int RunMatch(int argc, char** argv);
int RunAnalyze(int argc, char** argv);

}  // namespace trickmere::sim
