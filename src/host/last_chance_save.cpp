// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/last_chance_save.h"

#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <QString>
#include <QtGlobal>

namespace trickmere {

namespace {

// Reached from an exit handler and from Qt's message handler, which take no context: the
// process-wide storage they imply, for the one object of its kind.
std::atomic<std::function<void()>*> armed{nullptr};
QtMessageHandler previousHandler = nullptr;
std::once_flag exitHandlerRegistered;

// Takes the save, so that it runs once even when saving itself ends in exit() or a fatal
// message.
void RunSave() {
    if (std::function<void()>* save = armed.exchange(nullptr))
        (*save)();
}

void AtExit() {
    RunSave();
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg)
        RunSave();
    if (previousHandler) {
        previousHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
        std::fflush(stderr);
    }
}

}  // namespace

LastChanceSave::LastChanceSave(std::function<void()> save) : save_(std::move(save)) {
    [[maybe_unused]] std::function<void()>* const before = armed.exchange(&save_);
    assert(!before && "one LastChanceSave at a time");
    std::call_once(exitHandlerRegistered, [] { std::atexit(AtExit); });
    previousHandler = qInstallMessageHandler(OnMessage);
}

LastChanceSave::~LastChanceSave() {
    // main is ending in its own way, which saves; the exit that follows must not save again.
    armed.store(nullptr);
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

}  // namespace trickmere
