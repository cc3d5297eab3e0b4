#pragma once
// The Levels window: three presets for the two game settings. New Game opens
// it; creating it resets both settings to the first preset.

#include <QWidget>

#include "board/settings.h"

namespace orbilan {

class LevelsWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit LevelsWindow(Module1& settings);
};

}  // namespace orbilan
