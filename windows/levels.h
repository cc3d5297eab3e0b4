#pragma once
// The Levels window: three presets for the two game settings.

#include <QWidget>

#include "board/module1.h"

namespace orbilan {

class LevelsWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit LevelsWindow(Module1& settings);
};

}  // namespace orbilan
