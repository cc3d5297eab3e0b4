/*
 * Sets up the main window with its score file, settings and scripted random numbers, once with
 * scripted boxes and once with real ones, and clicks on its board in pixels. Cell positions come
 * from the form in twips and are converted on the way to the widget. Both fixtures destroy the
 * windows still open before their own members go.
 */
#include "tests/support/qt/game_fixture.h"

#include <QTest>

#include "board/qt/units.h"
#include "game_start.h"
#include "tests/support/qt/secondary_windows.h"
#include "windows/qt/widgets.h"

namespace orbilan {

GameFixture::GameFixture(std::vector<float> random_values, FileCalls* calls,
                         const ScoreFileLimits& limits)
    : FixtureScoreFile(calls, limits), random(std::move(random_values)) {
  // The game's windows as the game shows them, in its font.
  use_game_font();
  window = new Orbilan2Window(settings, boxes, file, make_window, random, readers);
  window->show();
  if (!QTest::qWaitForWindowExposed(window)) qFatal("the main window was not shown");
}

// The secondary windows too: each holds the fixture's settings, boxes,
// screen readers and score file, which go with it.
GameFixture::~GameFixture() { destroy_all_windows(); }

Orbilan2& GameFixture::game() { return window->game(); }

QWidget* GameFixture::opened(Form form) {
  // Opening comes first, as the lookup then returns the window that the opener holds for this
  // form.
  window->opener().open(form);
  return window->opener().find(form);
}

RealBoxesFixture::RealBoxesFixture(std::vector<float> random_values, FileCalls* calls,
                                   const ScoreFileLimits& limits)
    : FixtureScoreFile(calls, limits), random(std::move(random_values)) {
  window = new Orbilan2Window(settings, boxes, file, make_window, random);
  // The window is built with the boxes, so they can be given it as parent only once it exists.
  boxes.set_parent(window);
  window->show();
  if (!QTest::qWaitForWindowExposed(window)) qFatal("the main window was not shown");
}

// A destructor's body runs before members and base are destroyed, so the windows go while the
// settings, boxes and score file they refer to still live.
RealBoxesFixture::~RealBoxesFixture() { destroy_all_windows(); }

QPoint pixel_at(float x_twips, float y_twips) {
  return QPoint(to_pixels(x_twips), to_pixels(y_twips));
}

QPoint pixel_at(QPointF twips) {
  return pixel_at(static_cast<float>(twips.x()), static_cast<float>(twips.y()));
}

QPoint centre_of(const Orbilan2& game, int cell) { return pixel_at(centre_twips(game, cell)); }

void press(Orbilan2Window& window, QPoint pixel, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers) {
  QTest::mouseClick(window.board(), button, modifiers, pixel);
}

void move(Orbilan2Window& window, int from, int to) {
  // A full click, press and release, through the widget, unlike the move on the form alone, which
  // calls the handler directly.
  press(window, centre_of(window.game(), from));
  press(window, centre_of(window.game(), to));
}

}  // namespace orbilan
