#pragma once
// The Scores window: every recorded game, best score first, in three
// columns (Name, Score, Time). The list is built once, when the window is
// made, and stays as it is until the window is closed.

#include <QWidget>
#include <array>

#include "board/controls.h"
#include "board/front_end.h"

class QFrame;
class QScrollArea;

namespace orbilan {

class ColumnLabel;

class ScoresWindow final : public QWidget {
  Q_OBJECT

 public:
  // `dialogs` tells the player when a file is too long to list whole.
  explicit ScoresWindow(Dialogs& dialogs);

  // The three columns' captions as the load step built them: the header, then
  // one line per listed game, lines joined by a line feed and a carriage
  // return. The labels show them through to_display.
  const std::array<Label, 3>& captions() const { return captions_; }

 private:
  void Form_Load();
  void place_columns(int listed);
  void tell_rest_not_listed();

  Dialogs& dialogs_;
  std::array<Label, 3> captions_{{{"Name"}, {"Score"}, {"Time"}}};
  std::array<ColumnLabel*, 3> labels_{};
  std::array<QFrame*, 2> separators_{};  // Line1 and Line2, as tall as the columns
  QScrollArea* columns_ = nullptr;
  QWidget* sheet_ = nullptr;
};

}  // namespace orbilan
