#pragma once
// The Scores window's list as the keyboard and a screen reader go through
// it: a row per game, best first, that reads as the game's name, score and
// time together ("Kim, 360, 4:26"). The arrow keys, Page Up, Page Down,
// Home and End move the keyboard from row to row; the row it is on is
// framed while the keyboard is used. The columns paint the rows; the list
// scrolls them as one sheet. A screen reader's view of a row is made when
// it is first asked for, so a long file costs nothing until then.

#include <QScrollArea>

namespace orbilan {

class Scores;
class ScreenReaders;

class ScoresList final : public QScrollArea {
  Q_OBJECT

 public:
  ScoresList(QWidget* parent, ScreenReaders& readers);

  // What the columns on the sheet hold; the form outlives the list.
  void set_form(const Scores& form);
  // The sheet the columns lie on, which scrolls as a whole.
  QWidget* sheet() const { return sheet_; }

  // How many rows there are: a row per listed game.
  int rows() const;
  // The row the keyboard is on, -1 while there is none.
  int current() const { return rows() > 0 ? current_ : -1; }
  // "Kim, 360, 4:26": a row's name without its padding, score and time.
  QString row_text(int row) const;
  // "Name, Score, Time": the columns' headers, which name the list.
  QString heading() const;
  // Where a row lies on the sheet: across the three columns, one line high.
  // With no games, the header's line.
  QRect row_rect(int row) const;
  // The frame shows on the current row while the list has the focus and the
  // keyboard is used in its window.
  bool mark_shown() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The three columns' texts on a line of the sheet, without padding.
  QString line_text(std::size_t line) const;
  void go_to(int row);
  void tell_current();

  ScreenReaders& readers_;
  const Scores* form_ = nullptr;
  QWidget* sheet_ = nullptr;
  int current_ = 0;
};

}  // namespace orbilan
