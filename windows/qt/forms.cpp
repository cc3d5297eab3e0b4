#include "windows/qt/forms.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "scores/qt/scores_window.h"
#include "windows/qt/about_window.h"
#include "windows/qt/game_options_window.h"
#include "windows/qt/how_to_play_window.h"
#include "windows/qt/levels_window.h"
#include "windows/qt/main_window.h"
#include "windows/qt/units.h"

namespace orbilan {

namespace {

bool on_x() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Where a window's outer corner is on the screen, as far as the window
// system tells. Qt keeps the position the window system last told it of. On
// X a window manager may move a window without saying so (weston's, for
// XWayland, puts the main window where it likes and never tells), so there
// the X server is asked where the window's client area lies, and the frame's
// margins are taken off.
QPoint reported_corner(const QWidget& window) {
  const QPoint known = window.frameGeometry().topLeft();
  if (!on_x()) return known;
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

QPoint PlacementWatch::outer_corner(const QWidget& window) const {
  return reported_corner(window) - QPoint(learning_.frame.x, learning_.frame.y);
}

void PlacementWatch::placed(QWidget& window, QPoint spot) {
  // Only X lets the game place windows; one window is watched at a time.
  if (on_x() && worth_watching(learning_) && !window_) watch(window, spot);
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

Forms::Forms(Orbilan2Window& main_window, Module1& settings, Boxes& boxes)
    : main_window_(main_window), settings_(settings), boxes_(boxes), placement_(main_window) {}

QWidget* Forms::find(Form form) const {
  if (form == Form::Orbilan2) return &main_window_;
  return open_[static_cast<std::size_t>(form)];
}

QWidget* Forms::create(Form form) {
  switch (form) {
    case Form::levels:
      return new LevelsWindow(settings_, &main_window_);
    case Form::Game_Options:
      return new GameOptionsWindow(settings_, boxes_, &main_window_);
    case Form::Scores:
      return new ScoresWindow(&main_window_, boxes_);
    case Form::how_to_play1:
      return new HowToPlayWindow(&main_window_);
    case Form::About1:
      return new AboutWindow();
    case Form::Orbilan2:
      break;  // made once, at the start, and never again
  }
  return nullptr;
}

void Forms::open(Form form) {
  if (form == Form::Orbilan2) {
    main_window_.show();
    main_window_.raise();
    main_window_.activateWindow();
    return;
  }
  QPointer<QWidget>& window = open_[static_cast<std::size_t>(form)];
  if (!window) {
    // Creating the window runs its load step, before it is moved.
    window = create(form);
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  // All but Options open 1000 twips right of and below the main window's
  // outer corner, wherever that puts them on the screen.
  if (form != Form::Game_Options) {
    const int distance = placing_distance();
    const QPoint spot = placement_.outer_corner(main_window_) + QPoint(distance, distance);
    window->move(spot);
    // A window already on the screen is only moved; a new one lands where
    // the window manager puts it, which the watch checks.
    if (!window->isVisible()) placement_.placed(*window, spot);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

void Forms::close(Form form) {
  // Closing destroys the window: the next opening makes it anew.
  if (QWidget* window = find(form)) window->close();
}

SecondaryOpener::SecondaryOpener(QWidget& window, Form form, Orbilan2Window* main_window)
    : window_(window), form_(form), main_window_(main_window) {}

void SecondaryOpener::open(Form form) {
  if (main_window_) main_window_->forms().open(form);
}

void SecondaryOpener::close(Form form) {
  if (form == form_)
    window_.close();
  else if (main_window_)
    main_window_->forms().close(form);
}

}  // namespace orbilan
