/*
 * Turns a point in twips into a click on the board. A point on whole pixels goes through the
 * fixture's press; any other becomes a press and a release sent straight to the board widget, with
 * the fraction kept in the position.
 */
#include "tests/support/qt/twips_press.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cmath>

#include "board/qt/units.h"
#include "tests/support/qt/game_fixture.h"
#include "windows/qt/main_window.h"

namespace orbilan {

namespace {

bool on_whole_pixel(float twips) { return std::fmod(twips, twips_per_pixel) == 0; }

void send(QWidget* widget, QEvent::Type type, QPointF position, Qt::MouseButton button,
          Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons, modifiers);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

void press_twips(Orbilan2Window& window, float x_twips, float y_twips, Qt::MouseButton button,
                 Qt::KeyboardModifiers modifiers) {
  if (on_whole_pixel(x_twips) && on_whole_pixel(y_twips)) {
    press(window, pixel_at(x_twips, y_twips), button, modifiers);
    return;
  }
  const QPointF position(x_twips * pixels_per_twip, y_twips * pixels_per_twip);
  send(window.board(), QEvent::MouseButtonPress, position, button, button, modifiers);
  // The held buttons are none here, since a release reports the state after the button has gone
  // up.
  send(window.board(), QEvent::MouseButtonRelease, position, button, Qt::NoButton, modifiers);
}

}  // namespace orbilan
