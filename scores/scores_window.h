#pragma once
// The Scores window: every recorded game, best score first.

#include <QWidget>

namespace orbilan {

class ScoresWindow final : public QWidget {
  Q_OBJECT

 public:
  ScoresWindow();
};

}  // namespace orbilan
