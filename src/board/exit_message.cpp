// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/exit_message.h"

#include <cstdio>

#include <QMessageBox>

namespace trickmere {

void ShowLossAtExit(QWidget* parent, const QString& message) {
    // First, so that it is told even if the box never gets to the screen.
    std::fprintf(stderr, "trickmere: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    WaitOnLossAtExit(parent, message);
}

void WaitOnLossAtExit(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Trickmere"), message, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

}  // namespace trickmere
