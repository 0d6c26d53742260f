// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/window_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace trickmere {

namespace {

// Shared by the reading and the writing below. Changing either key makes places already kept
// unreadable.
constexpr char kGeometryKey[] = "Window/Geometry";
constexpr char kMaximisedKey[] = "Window/Maximised";

// Both reading and writing open the settings here, so they reach the same per-user store.
QSettings ViewSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Trickmere"),
                     QStringLiteral("Trickmere"));
}

// A child of the window it watches, so it is deleted with it and the reference stays valid while
// events arrive.
class PlaceKeeper : public QObject {
  public:
    explicit PlaceKeeper(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window already hidden keeps its earlier record. For a maximised one the normal
        // geometry is stored, so that restoring it later gives back its former size.
        if (watched == &window_ && event->type() == QEvent::Close && window_.isVisible())
            KeepWindowPlaceNow({window_.isMaximized() ? window_.normalGeometry() : window_.geometry(),
                                window_.isMaximized()});
        // The event is only watched, not consumed: the window still handles its own close.
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget& window_;
};

}  // namespace

// Tries position and size, then size alone, then neither. On one 1920x1040 screen at 0,0, an
// 800x600 window saved at 1800,100 reaches past the right edge, so only its size comes back.
RestoredPlace PlaceOnScreens(const QRect& saved, const QList<QRect>& screens) {
    RestoredPlace restored;
    if (!saved.isValid())
        return restored;
    // The whole rectangle must lie in one screen, so a window spanning two keeps only its size.
    for (const QRect& screen : screens)
        if (screen.contains(saved)) {
            restored.Geometry = saved;
            return restored;
        }
    for (const QRect& screen : screens)
        if (saved.width() <= screen.width() && saved.height() <= screen.height()) {
            restored.Size = saved.size();
            return restored;
        }
    return restored;
}

std::optional<WindowPlace> KeptWindowPlace() {
    const QSettings settings = ViewSettings();
    // A missing or unreadable value turns into an invalid rectangle, which counts as nothing kept.
    const QRect geometry = settings.value(kGeometryKey).toRect();
    if (!geometry.isValid())
        return std::nullopt;
    return WindowPlace{geometry, settings.value(kMaximisedKey, false).toBool()};
}

void KeepWindowPlaceNow(const WindowPlace& place) {
    QSettings settings = ViewSettings();
    settings.setValue(kGeometryKey, place.Geometry);
    settings.setValue(kMaximisedKey, place.Maximised);
}

void KeepWindowPlace(QWidget& window) {
    // Installed before the early return, so a first run with nothing kept still records its place
    // on closing.
    new PlaceKeeper(window);
    const auto kept = KeptWindowPlace();
    if (!kept)
        return;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(screen->availableGeometry());
    const RestoredPlace restored = PlaceOnScreens(kept->Geometry, screens);
    if (restored.Geometry)
        window.setGeometry(*restored.Geometry);
    else if (restored.Size)
        window.resize(*restored.Size);
    // Comes after the geometry, which is what the window returns to when no longer maximised. The
    // other state flags stay as they were.
    if (kept->Maximised)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

}  // namespace trickmere
