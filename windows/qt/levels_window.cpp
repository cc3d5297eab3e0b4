#include "windows/qt/levels_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "board/qt/units.h"
#include "windows/qt/widgets.h"

namespace orbilan {

namespace {

// The options' tops, in twips, in the order Option1 to Option3.
constexpr std::array<double, 3> option_tops = {360, 720, 1080};
constexpr std::array<const char*, 3> option_names = {"Option1", "Option2", "Option3"};

std::array<const OptionButton*, 3> options_of(const levels& form) {
  return {&form.Option1, &form.Option2, &form.Option3};
}

// The options' group: it draws nothing, and tells a screen reader the group's
// name, which each option is then labelled by. The caption beside the
// options is what the eye reads.
class UnseenGroup final : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {}
};

}  // namespace

LevelsWindow::LevelsWindow(Module1& settings, Orbilan2Window* main_window)
    : opener_(*this, Form::levels, main_window), form_(settings, opener_) {
  setObjectName("levels");
  setWindowTitle("Levels");
  resize(to_pixels(2595), to_pixels(1965));

  QLabel* Label4 = add_label(this, "Label4", 240, 360, 1095, 255, false);
  Label4->setText(QString::fromStdString(form_.Label4.Caption));

  // The three lie in a group of their own, unseen, named as the caption
  // beside them; siblings, they form one group with exactly one selected.
  auto* group = new UnseenGroup(Label4->text(), this);
  group->setObjectName("levels_group");
  const QRect area = to_pixels(1440, option_tops[0], 855, option_tops[2] + 255 - option_tops[0]);
  int width = area.width();
  const std::array<const OptionButton*, 3> data = options_of(form_);
  for (std::size_t k = 0; k < options_.size(); ++k) {
    auto* option = new QRadioButton(QString::fromStdString(data[k]->Caption), group);
    option->setObjectName(option_names[k]);
    // Laid out for a narrower font than most desktops have: a caption wider
    // than its box widens the box to the right, so that it is not cut.
    QRect geometry = to_pixels(1440, option_tops[k], 855, 255).translated(-area.topLeft());
    geometry.setWidth(std::max(geometry.width(), option->sizeHint().width()));
    option->setGeometry(geometry);
    width = std::max(width, geometry.right() + 1);
    options_[k] = option;
  }
  group->setGeometry(area.x(), area.y(), width, area.height());
  connect(options_[0], &QRadioButton::clicked, this, &LevelsWindow::Option1_Click);
  connect(options_[1], &QRadioButton::clicked, this, &LevelsWindow::Option2_Click);
  connect(options_[2], &QRadioButton::clicked, this, &LevelsWindow::Option3_Click);

  QPushButton* Command1 = add_button(
      this, "Command1", QString::fromStdString(form_.Command1.Caption), 360, 1440, 1695, 375);
  connect(Command1, &QPushButton::clicked, this, &LevelsWindow::Command1_Click);

  form_.Form_Load();
  refresh();
  close_by_escape(*this);
}

void LevelsWindow::Option1_Click() {
  form_.Option1_Click();
  refresh();
}

void LevelsWindow::Option2_Click() {
  form_.Option2_Click();
  refresh();
}

void LevelsWindow::Option3_Click() {
  form_.Option3_Click();
  refresh();
}

void LevelsWindow::Command1_Click() { form_.Command1_Click(); }

void LevelsWindow::refresh() {
  const std::array<const OptionButton*, 3> data = options_of(form_);
  for (std::size_t k = 0; k < options_.size(); ++k) options_[k]->setChecked(data[k]->Value);
}

}  // namespace orbilan
