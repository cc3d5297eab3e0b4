#pragma once
// The How to play window: fixed help texts and pictures.

#include <QWidget>

namespace orbilan {

class HowToPlayWindow final : public QWidget {
  Q_OBJECT

 public:
  HowToPlayWindow();
};

}  // namespace orbilan
