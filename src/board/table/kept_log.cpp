// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/kept_log.h"

#include "board/table/info_log.h"
#include "savegame/save_point.h"

namespace trickmere {

void KeepLog(const InfoLog& log, SavePoint& point) {
    point.LogLength = std::uint64_t(log.Length());
    point.LogTail = log.Tail().toStdString();
}

void ShowKeptLog(InfoLog& log, const SavePoint& point, const std::string& boardLog) {
    if (!boardLog.empty())
        log.SetText(QString::fromStdString(boardLog));
    else
        log.RestoreTo(qint64(point.LogLength), QString::fromStdString(point.LogTail));
}

}  // namespace trickmere
