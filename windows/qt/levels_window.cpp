#include "windows/qt/levels_window.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdint>

#include "windows/qt/units.h"
#include "windows/qt/widgets.h"

namespace orbilan {

namespace {

// The presets, top to bottom: each option writes its number to both settings.
struct Preset {
  const char* name;
  const char* caption;
  int top;  // twips
  std::int16_t level;
};
constexpr Preset presets[] = {
    {"Option1", "Beginer", 360, 3},
    {"Option2", "Normal", 720, 4},
    {"Option3", "Master", 1080, 5},
};

}  // namespace

LevelsWindow::LevelsWindow(Module1& settings) {
  setObjectName("levels");
  setWindowTitle("Levels");
  resize(to_pixels(2595), to_pixels(1965));

  add_label(this, "Label4", 240, 360, 1095, 255, false)->setText("Dificalt");

  // Siblings, so the three form one group with exactly one selected.
  for (const Preset& preset : presets) {
    auto* option = new QRadioButton(preset.caption, this);
    option->setObjectName(preset.name);
    // Laid out for a narrower font than most desktops have: a caption wider
    // than its box widens the box to the right, so that it is not cut.
    QRect geometry = to_pixels(1440, preset.top, 855, 255);
    geometry.setWidth(std::max(geometry.width(), option->sizeHint().width()));
    option->setGeometry(geometry);
    // Every click writes the pair, also on the option already selected: the
    // player may have typed other numbers in the Options window meanwhile.
    connect(option, &QRadioButton::clicked, this, [&settings, level = preset.level] {
      settings.circles_on_turn = level;
      settings.circles_to_delete = level;
    });
    option->setChecked(preset.level == presets[0].level);
  }

  QPushButton* Command1 = add_button(this, "Command1", "OK", 360, 1440, 1695, 375);
  // Closing writes nothing: the last option chosen stays in force.
  connect(Command1, &QPushButton::clicked, this, &QWidget::close);

  // Load: a newly made Levels window starts from its first preset.
  settings.circles_on_turn = presets[0].level;
  settings.circles_to_delete = presets[0].level;
}

}  // namespace orbilan
