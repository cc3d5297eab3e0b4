#include "windows/qt/game_options_window.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <array>

#include "windows/qt/main_window.h"
#include "windows/qt/units.h"
#include "windows/qt/widgets.h"

namespace orbilan {

namespace {

// The colour list, in list order.
struct SquareColour {
  const char* entry;
  Colour colour;
};
constexpr std::array<SquareColour, 3> square_colours = {{
    {"Gray", RGB(128, 128, 128)},
    {"Red", RGB(192, 0, 0)},
    {"Green", RGB(0, 192, 0)},
}};

// The colour list's edit field. Finishing an edit (Return, or leaving the
// field) would make the list pick the entry whose text was typed; the player
// picks from the list only, so a typed text never recolours the board.
class EditField final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool finishes = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QSignalBlocker quiet(finishes ? this : nullptr);
    QLineEdit::keyPressEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    const QSignalBlocker quiet(this);
    QLineEdit::focusOutEvent(event);
  }
};

// A label wraps its caption at blanks. The boxes were laid out for a narrower
// font than some desktops have: a caption that needs more lines than its box
// holds makes the box taller, so that no word is cut.
void add_caption(QWidget* window, const char* name, const char* caption, double left, double top,
                 double width, double height) {
  QLabel* label = add_label(window, name, left, top, width, height, true);
  label->setText(caption);
  QRect geometry = label->geometry();
  geometry.setHeight(std::max(geometry.height(), label->heightForWidth(geometry.width())));
  label->setGeometry(geometry);
}

QLineEdit* add_box(QWidget* window, const char* name, const Setting& setting, QRect geometry) {
  auto* box = new QLineEdit(QString::fromStdString(setting.text()), window);
  box->setObjectName(name);
  box->setGeometry(geometry);
  return box;
}

}  // namespace

GameOptionsWindow::GameOptionsWindow(Module1& settings, Dialogs& dialogs,
                                     Orbilan2Window* main_window)
    : settings_(settings), dialogs_(dialogs), main_window_(main_window) {
  setObjectName("Game_Options");
  setWindowTitle("Options");
  // A fixed single frame: a title and a close box, no minimise or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(to_pixels(4680), to_pixels(2865));

  add_caption(this, "Label1", "Color of squers", 240, 240, 1215, 255);
  Combo1 = new QComboBox(this);
  Combo1->setObjectName("Combo1");
  Combo1->setGeometry(to_pixels(1440, 240, 1455, 315));
  Combo1->setLineEdit(new EditField(Combo1));
  // What is typed stays in the edit field as typed: no completion, and the
  // list keeps its three entries.
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  Combo1->setCompleter(nullptr);
  // The list is light gray on every desktop, so its text is the scheme's
  // window text as a light scheme has it, also where the desktop's is white.
  QPalette palette = Combo1->palette();
  for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button})
    palette.setColor(role, to_qcolor(RGB(192, 192, 192)));
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, to_qcolor(window_text));
  Combo1->setPalette(palette);
  for (const SquareColour& colour : square_colours) Combo1->addItem(colour.entry);
  // Nothing selected and an empty edit field, whatever colour the squares have.
  Combo1->setCurrentIndex(-1);
  Combo1->clearEditText();
  connect(Combo1, &QComboBox::activated, this, &GameOptionsWindow::Combo1_Click);

  add_caption(this, "Label2", "Number of circles to load on turn", 240, 720, 2415, 255);
  Text1 = add_box(this, "Text1", settings_.circles_on_turn, to_pixels(2760, 720, 495, 375));
  add_caption(this, "Label3", "Number of circles to delete", 240, 1200, 2415, 255);
  Text2 = add_box(this, "Text2", settings_.circles_to_delete, to_pixels(2760, 1200, 495, 375));

  QPushButton* Command1 = add_button(this, "Command1", "Ok", 1320, 2400, 2175, 375);
  connect(Command1, &QPushButton::clicked, this, &GameOptionsWindow::Command1_Click);
}

void GameOptionsWindow::Combo1_Click(int position) {
  // After the main window has closed there are no squares to paint.
  if (!main_window_ || position < 0 || position >= static_cast<int>(square_colours.size())) return;
  Orbilan2& game = main_window_->game();
  for (int n = 1; n <= 100; ++n) game.Shape1[n].BackColor = square_colours[position].colour;
  main_window_->refresh();
}

void GameOptionsWindow::Command1_Click() {
  // Each box in turn: a rejected one shows its error box and then the setting
  // again, before the next box is decided.
  Text1->setText(QString::fromStdString(
      store_option(settings_, dialogs_, OptionsBox::Text1, Text1->text().toStdString())));
  Text2->setText(QString::fromStdString(
      store_option(settings_, dialogs_, OptionsBox::Text2, Text2->text().toStdString())));
  // Closed whether or not a box was rejected; the player opens it again to retry.
  close();
}

}  // namespace orbilan
