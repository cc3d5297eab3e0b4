#include "windows/qt/forms.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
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

// Where a window's outer corner is on the screen. Qt keeps the position the
// window system last told it of. On X a window manager may move a window
// without saying so (weston's, for XWayland, puts the main window where it
// likes and never tells), so there the X server is asked where the window's
// client area lies, and the frame's margins are taken off.
QPoint outer_corner(const QWidget& window) {
  const QPoint known = window.frameGeometry().topLeft();
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return known;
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

}  // namespace

Forms::Forms(Orbilan2Window& main_window, Module1& settings, Dialogs& dialogs)
    : main_window_(main_window), settings_(settings), dialogs_(dialogs) {}

QWidget* Forms::find(Form form) const {
  if (form == Form::Orbilan2) return &main_window_;
  return open_[static_cast<std::size_t>(form)];
}

QWidget* Forms::create(Form form) {
  switch (form) {
    case Form::levels:
      return new LevelsWindow(settings_, &main_window_);
    case Form::Game_Options:
      return new GameOptionsWindow(settings_, dialogs_, &main_window_);
    case Form::Scores:
      return new ScoresWindow(&main_window_, dialogs_);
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
    const int offset = to_pixels(1000);
    window->move(outer_corner(main_window_) + QPoint(offset, offset));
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
