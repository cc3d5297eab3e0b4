#pragma once
// What the tests share: scripted stand-ins for the modal boxes and the random
// source, a main window built on them, and boards written as ten strings of
// ten characters: "." an empty square, "1" to "4" a ball of that colour code,
// "x" a ball of a colour that is none of the four.

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/controls.h"
#include "board/main_form.h"
#include "board/random.h"
#include "board/settings.h"

namespace orbilan {

class Orbilan2Window;

// Records every box in order ("MsgBox|Game Over|16|Game Over",
// "InputBox|Enter your name:||") and answers input boxes from a script.
class ScriptedDialogs final : public Dialogs {
 public:
  void MsgBox(const std::string& prompt, int style, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& default_text) override;

  std::vector<std::string> shown;
  std::deque<std::string> answers;  // what the player types; empty means Cancel
  // Runs while a box is open, before it is answered (to tick the clock, say).
  std::function<void()> while_open;
};

// Gives the values it was told, then, once they are used up, values of its
// own generator, so that a test never runs dry.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<float> values) : values(values.begin(), values.end()) {}
  float Rnd() override;

  std::deque<float> values;
  int draws = 0;

 private:
  Mt19937Source fallback_;
};

// A main window shown on the offscreen screen, with scripted boxes and
// random numbers. The window destroys itself when closed.
struct GameFixture {
  explicit GameFixture(std::vector<float> random_values = {});
  ~GameFixture();
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  Orbilan2& game();

  Module1 settings;
  ScriptedDialogs dialogs;
  ScriptedRandom random;
  QPointer<Orbilan2Window> window;
};

// The pixel position, in the board widget, of a point given in twips.
QPoint pixel_at(float x_twips, float y_twips);
// The pixel position of the middle of a cell's square.
QPoint centre_of(int cell);
// Presses and releases the mouse on the board widget at a pixel position.
void press(Orbilan2Window& window, QPoint pixel, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);

void set_board(Orbilan2& game, const QStringList& rows);
QStringList board_text(const Orbilan2& game);
int ball_count(const Orbilan2& game);

// The random value that draws this cell or colour code.
float draw_for_cell(int cell);
float draw_for_colour(int code);

}  // namespace orbilan
