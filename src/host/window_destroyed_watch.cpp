// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/window_destroyed_watch.h"

#include <cstdint>

#include <QCoreApplication>
#include <QMetaObject>

namespace trickmere {

namespace {

// The X11 protocol's DestroyNotify event, as the xcb platform hands it to native event
// filters; the layout is fixed by the protocol, so its header is not needed for two fields.
constexpr std::uint8_t kDestroyNotify = 17;
struct DestroyNotifyEvent {
    std::uint8_t ResponseType;  // the event's code; the top bit marks one sent by a client
    std::uint8_t Pad;
    std::uint16_t Sequence;
    std::uint32_t Event;
    std::uint32_t Window;
};

}  // namespace

WindowDestroyedWatch::WindowDestroyedWatch(quintptr window, QObject* parent)
    : QObject(parent), window_(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowDestroyedWatch::~WindowDestroyedWatch() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool WindowDestroyedWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (seen_ || eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto* event = static_cast<const DestroyNotifyEvent*>(message);
    if ((event->ResponseType & 0x7f) != kDestroyNotify || quintptr(event->Window) != window_)
        return false;
    seen_ = true;
    QMetaObject::invokeMethod(this, &WindowDestroyedWatch::destroyedFromOutside, Qt::QueuedConnection);
    return false;  // Qt may still do its own part
}

}  // namespace trickmere
