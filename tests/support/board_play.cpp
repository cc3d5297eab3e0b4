/*
 * Turns boards written as text into the form's shapes and back, and plays on them by calling the
 * form's own mouse-down handler. Cells run from 1 to 100 row by row, so row 2, column 3 counted
 * from 0 is shape 2 * 10 + 3 + 1 = 24. A move becomes two presses, and a press is aimed at the
 * middle of the cell's square, read from the form in twips.
 */
#include "tests/support/board_play.h"

namespace orbilan {

QStringList board_of(std::initializer_list<std::pair<int, const char*>> rows, char filler) {
  QStringList board(10, QString(10, filler));
  // Rows must lie in 1 to 10, since they index the list unchecked, and a row given twice keeps its
  // last text. Row 3 as "12" becomes "12........" at index 2; text longer than ten is not cut.
  for (const auto& [row, text] : rows) board[row - 1] = QString(text).leftJustified(10, filler);
  return board;
}

void set_board(Orbilan2& game, const QStringList& rows) {
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) {
      Shape& ball = game.Shape2[row * 10 + column + 1];
      // value() gives an empty string for a missing row, so a short board leaves the remaining
      // squares empty.
      const QString text = rows.value(row);
      const QChar c = column < text.size() ? text[column] : QChar('.');
      ball.Visible = c != '.';
      // An emptied square keeps its old colour, as Visible alone decides whether a ball is there.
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

QPointF centre_twips(const Orbilan2& game, int cell) {
  const Shape& square = game.Shape1[cell];
  return QPointF(square.Left + square.Width / 2, square.Top + square.Height / 2);
}

void press_at(Orbilan2& game, QPointF twips) {
  game.Form_MouseDown(1, 0, static_cast<float>(twips.x()), static_cast<float>(twips.y()));
}

void press_cell(Orbilan2& game, int cell) { press_at(game, centre_twips(game, cell)); }

void move(Orbilan2& game, int from, int to) {
  press_cell(game, from);
  press_cell(game, to);
}

float draw_for_cell(int cell) {
  // 0.996 * 100 rounds to 100; r itself stays below 1.
  return cell == 100 ? 0.996f : static_cast<float>(cell) / 100.0f;
}
float draw_for_colour(int code) { return static_cast<float>(code) / 10.0f; }

Setting setting_of(const QVariant& value) {
  // Anything but a QString goes through toInt(), which gives 0 for what it cannot convert.
  if (value.typeId() == QMetaType::QString) return Setting(value.toString().toStdString());
  return Setting(static_cast<std::int16_t>(value.toInt()));
}

}  // namespace orbilan
