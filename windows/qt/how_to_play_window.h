#pragma once
// The How to play window: fixed help texts and pictures of a run of five
// balls before and after it vanishes.

#include <QWidget>

#include "windows/how_to_play_form.h"
#include "windows/qt/secondary_opener.h"

class QLabel;

namespace orbilan {

class HowToPlayWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit HowToPlayWindow(Orbilan2Window* main_window);

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;

 private:
  void Command1_Click();
  // Copies the help texts into the labels.
  void refresh();

  SecondaryOpener opener_;
  how_to_play1 form_;
};

}  // namespace orbilan
