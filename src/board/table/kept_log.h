// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information log in a kept moment: its length and newest part go with the moment, never
// the whole log, so that a save stays small however long the log has grown.

#include <string>

namespace trickmere {

class InfoLog;
struct SavePoint;

void KeepLog(const InfoLog& log, SavePoint& point);
// The log as it was at point. boardLog: the whole log a point of an older format kept in the
// board's record, shown instead when there is one.
void ShowKeptLog(InfoLog& log, const SavePoint& point, const std::string& boardLog);

}  // namespace trickmere
