#pragma once
// What the tests of the Qt half share: a main window built on the null front
// end, and presses on its board widget at pixel positions. Boards are written
// as in the core tests (tests/support/board_play.h).

#include <QPoint>
#include <QPointer>
#include <vector>

#include "board/main_form.h"
#include "board/null_front_end.h"
#include "board/settings.h"
#include "scores/qt/lock_wait.h"
#include "scores/score_file.h"
#include "tests/support/board_play.h"
#include "tests/support/qt/heard_events.h"
#include "tests/support/score_file_with.h"
#include "windows/qt/boxes.h"

class QWidget;

namespace orbilan {

class Orbilan2Window;

// The score file of a fixture's game: its lock awaited as the game awaits it.
using FixtureScoreFile = ScoreFileWith<EventLoopWait>;

// A main window shown on the offscreen screen, with scripted boxes and
// random numbers. The window destroys itself when closed; what is left open
// when the fixture goes, the secondary windows too, goes with it.
struct GameFixture : FixtureScoreFile {
  explicit GameFixture(std::vector<float> random_values = {}, FileCalls* calls = nullptr,
                       const ScoreFileLimits& limits = {});
  ~GameFixture();
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  Orbilan2& game();
  // Opens the form's window as its command does, and gives it.
  QWidget* opened(Form form);

  Module1 settings;
  ScriptedBoxes boxes;
  ScriptedRandom random;
  HeardEvents readers;  // what the game tells screen readers
  QPointer<Orbilan2Window> window;
};

// A main window shown on the offscreen screen with the game's real modal
// boxes, for tests of what the boxes themselves show; random numbers are
// scripted. The window destroys itself when closed; what is left open goes
// with the fixture.
struct RealBoxesFixture : FixtureScoreFile {
  explicit RealBoxesFixture(std::vector<float> random_values = {}, FileCalls* calls = nullptr,
                            const ScoreFileLimits& limits = {});
  ~RealBoxesFixture();
  RealBoxesFixture(const RealBoxesFixture&) = delete;
  RealBoxesFixture& operator=(const RealBoxesFixture&) = delete;

  Module1 settings;
  QtBoxes boxes;
  ScriptedRandom random;
  QPointer<Orbilan2Window> window;
};

// The pixel position, in the board widget, of a point given in twips.
QPoint pixel_at(float x_twips, float y_twips);
QPoint pixel_at(QPointF twips);
// The pixel position of the middle of a cell's square.
QPoint centre_of(const Orbilan2& game, int cell);
// Presses and releases the mouse on the board widget at a pixel position.
void press(Orbilan2Window& window, QPoint pixel, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A move as the player makes it: a press on the ball, then on the square.
void move(Orbilan2Window& window, int from, int to);

}  // namespace orbilan
