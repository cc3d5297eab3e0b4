/*
 * Builds and shows a main window on scripted dialogs and random numbers, and gives tests ways to
 * click its board and to write and read the board as text. Clicks go through the board widget at
 * pixel positions, while set_board and board_text work on the form's shapes directly. Both count
 * cells from 1 to 100, row by row.
 */
#include "tests/support/game_fixture.h"

#include <QTest>

#include "windows/qt/main_window.h"
#include "windows/qt/units.h"
#include "windows/qt/widgets.h"

namespace orbilan {

GameFixture::GameFixture(std::vector<float> random_values) : random(std::move(random_values)) {
  // The game's windows as the game shows them, in its font.
  use_game_font();
  // Held by a QPointer, which turns null when the window destroys itself on closing; game()
  // therefore needs a window that is still open.
  window = new Orbilan2Window(settings, dialogs, random);
  window->show();
  if (!QTest::qWaitForWindowExposed(window)) qFatal("the main window was not shown");
}

// Deleting null does nothing, so a window already closed and destroyed is not deleted twice.
GameFixture::~GameFixture() { delete window; }

Orbilan2& GameFixture::game() { return window->game(); }

QPoint pixel_at(float x_twips, float y_twips) {
  return QPoint(to_pixels(x_twips), to_pixels(y_twips));
}

QPoint centre_of(int cell) {
  // Cell 10 is row 1, column 10 and cell 11 is row 2, column 1; without the - 1 the last cell of a
  // row would fall into the next.
  const int row = (cell - 1) / 10 + 1;
  const int column = (cell - 1) % 10 + 1;
  // Squares lie 495 twips apart and 247.5 is half of that: cell 12, at row 2, column 2, has its
  // middle at 1237.5 twips both ways.
  return pixel_at(column * 495 + 247.5f, row * 495 + 247.5f);
}

void press(Orbilan2Window& window, QPoint pixel, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers) {
  QTest::mouseClick(window.board(), button, modifiers, pixel);
}

void set_board(Orbilan2& game, const QStringList& rows) {
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) {
      Shape& ball = game.Shape2[row * 10 + column + 1];
      const QString text = rows.value(row);
      const QChar c = column < text.size() ? text[column] : QChar('.');
      ball.Visible = c != '.';
      if (c >= '1' && c <= '4') ball.BackColor = ball_colours[c.digitValue()];
      if (c == 'x') ball.BackColor = RGB(255, 0, 0);
    }
  }
}

QStringList board_text(const Orbilan2& game) {
  QStringList rows;
  for (int row = 0; row < 10; ++row) {
    QString text;
    for (int column = 0; column < 10; ++column) {
      const Shape& ball = game.Shape2[row * 10 + column + 1];
      QChar c = '.';
      if (ball.Visible) {
        // Stays "x" when the colour matches none of the four codes, so an odd ball still differs
        // from an empty square.
        c = 'x';
        for (int code = 1; code <= 4; ++code)
          if (ball.BackColor == ball_colours[code]) c = QChar('0' + code);
      }
      text += c;
    }
    rows << text;
  }
  return rows;
}

int ball_count(const Orbilan2& game) {
  int count = 0;
  for (int n = 1; n <= 100; ++n) count += game.Shape2[n].Visible ? 1 : 0;
  return count;
}

float draw_for_cell(int cell) {
  // 0.996 * 100 rounds to 100; r itself stays below 1.
  return cell == 100 ? 0.996f : static_cast<float>(cell) / 100.0f;
}
float draw_for_colour(int code) { return static_cast<float>(code) / 10.0f; }

}  // namespace orbilan
