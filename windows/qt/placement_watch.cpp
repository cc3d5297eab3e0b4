#include "windows/qt/placement_watch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if ORBILAN_X_PLACEMENT
#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#endif

#include "board/qt/units.h"

namespace orbilan {

namespace {

// Whether the X server can be asked where the game's windows are: only X
// lets the game place windows, and the question needs libxcb. Built without
// it, windows stay where the window manager puts them.
bool server_answers() {
#if ORBILAN_X_PLACEMENT
  return QGuiApplication::platformName() == QLatin1String("xcb");
#else
  return false;
#endif
}

// Where a window's outer corner is on the screen, as far as the window
// system tells. Qt keeps the position the window system last told it of. On
// X a window manager may move a window without saying so (weston's, for
// XWayland, puts the main window where it likes and never tells), so there
// the X server is asked where the window's client area lies, and the frame's
// margins are taken off.
QPoint reported_corner(const QWidget& window) {
  const QPoint known = window.frameGeometry().topLeft();
#if ORBILAN_X_PLACEMENT
  if (!server_answers()) return known;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  const QWindow* handle = window.windowHandle();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection || !handle) return known;
  const auto client = static_cast<xcb_window_t>(window.winId());
  const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, client), nullptr),
      &std::free);
  if (!geometry) return known;
  const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> place(
      xcb_translate_coordinates_reply(
          connection, xcb_translate_coordinates(connection, client, geometry->root, 0, 0), nullptr),
      &std::free);
  if (!place) return known;
  // The server counts device pixels.
  const double ratio = handle->devicePixelRatio();
  const QMargins frame = handle->frameMargins();
  return QPoint(static_cast<int>(std::lround(place->dst_x / ratio)) - frame.left(),
                static_cast<int>(std::lround(place->dst_y / ratio)) - frame.top());
#else
  return known;
#endif
}

Corner corner_of(QPoint point) { return {point.x(), point.y()}; }

// Placed windows go this far right of and below the main window's corner.
int placing_distance() { return to_pixels(1000); }

}  // namespace

PlacementWatch::PlacementWatch(QWidget& main_window) : main_window_(main_window) {
  // A window manager may take a while to place a new window: weston's puts
  // it at the screen's corner and moves it when the window is first drawn.
  constexpr int look_interval_ms = 50;
  looks_.setInterval(look_interval_ms);
  connect(&looks_, &QTimer::timeout, this, &PlacementWatch::look);
}

QPoint PlacementWatch::spot() const {
  const int distance = placing_distance();
  return reported_corner(main_window_) - QPoint(learning_.frame.x, learning_.frame.y) +
         QPoint(distance, distance);
}

void PlacementWatch::placed(QWidget& window, QPoint spot) {
  // One window is watched at a time.
  if (server_answers() && worth_watching(learning_) && !window_) watch(window, spot);
}

void PlacementWatch::watch(QWidget& window, QPoint spot) {
  // The looks start when the window is mapped, not before: until then it is
  // where it was asked for, whatever the manager will do with it.
  looks_.stop();
  window_ = &window;
  asked_ = spot;
  window.winId();
  window.windowHandle()->installEventFilter(this);
}

bool PlacementWatch::eventFilter(QObject* watched, QEvent* event) {
  auto* handle = qobject_cast<QWindow*>(watched);
  if (event->type() == QEvent::Expose && handle && handle->isExposed()) {
    // Mapped: the window manager has it. Two seconds of looks at most.
    handle->removeEventFilter(this);
    constexpr int most_looks = 40;
    looks_left_ = most_looks;
    looks_.start();
  }
  return QObject::eventFilter(watched, event);
}

void PlacementWatch::look() {
  QWidget* window = window_;
  if (!window || !window->isVisible()) {
    looks_.stop();
    window_ = nullptr;
    return;
  }
  --looks_left_;
  const int distance = placing_distance();
  const PlacementCheck check = check_placement(
      learning_, corner_of(asked_), corner_of(reported_corner(*window)),
      corner_of(reported_corner(main_window_)), {distance, distance}, looks_left_ == 0);
  learning_ = check.learning;
  if (check.look_again) return;
  looks_.stop();
  window_ = nullptr;
  if (!check.place_again) return;
  // The window manager keeps a window where it put it, even hidden and
  // shown again, so the window is made anew on the X server: a new window
  // goes where it asks.
  const QPoint spot(check.spot.x, check.spot.y);
  window->hide();
  window->windowHandle()->destroy();
  window->move(spot);
  watch(*window, spot);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace orbilan
