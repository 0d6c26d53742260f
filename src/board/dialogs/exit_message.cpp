// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/dialogs/exit_message.h"

#include <cstdio>

#include <QMessageBox>

namespace trickmere {

void ShowLossAtExit(QWidget* parent, const QString& message, std::function<void()> dismissed) {
    // First, so that it is told even if the box never gets to the screen.
    std::fprintf(stderr, "trickmere: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    WaitOnLossAtExit(parent, message, std::move(dismissed));
}

void WaitOnLossAtExit(QWidget* parent, const QString& message, std::function<void()> dismissed) {
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Trickmere"), message, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    QObject::connect(box, &QMessageBox::finished, box, [dismissed = std::move(dismissed)] {
        if (dismissed)
            dismissed();
    });
    box->show();
}

}  // namespace trickmere
