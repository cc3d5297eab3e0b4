#pragma once
// The Scores window: every recorded game, best score first, in three
// columns (Name, Score, Time). The list is built once, when the window is
// made, and stays as it is until the window is closed.

#include <QWidget>
#include <array>

#include "board/front_end.h"
#include "scores/scores_form.h"
#include "windows/qt/secondary_opener.h"

class QFrame;

namespace orbilan {

class ColumnLabel;
class ScoresList;
class ScreenReaders;

class ScoresWindow final : public QWidget {
  Q_OBJECT

 public:
  // `main_window` may be null: a window made on its own. `boxes` tells the
  // player when a file is too long to list whole; `readers` hear the rows.
  ScoresWindow(Orbilan2Window* main_window, Boxes& boxes, ScreenReaders& readers);
  ~ScoresWindow() override;

  // The list as the load step made it; the columns paint from it.
  const Scores& form() const { return form_; }

 private:
  void Command1_Click();
  // Shows the form's list in the columns and makes the sheet as tall as it.
  void refresh();

  SecondaryOpener opener_;
  Scores form_;
  std::array<ColumnLabel*, 3> columns_{};
  std::array<QFrame*, 2> separators_{};  // Line1 and Line2, as tall as the columns
  ScoresList* scroll_area_ = nullptr;
};

}  // namespace orbilan
