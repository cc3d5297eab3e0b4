#pragma once
// The How to play window: fixed help texts and pictures of a run of five
// balls before and after it vanishes.

#include <QWidget>

class QLabel;

namespace orbilan {

class HowToPlayWindow final : public QWidget {
  Q_OBJECT

 public:
  HowToPlayWindow();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;

 private:
  void Form_Load();
};

}  // namespace orbilan
