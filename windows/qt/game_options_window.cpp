#include "windows/qt/game_options_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <array>

#include "board/qt/units.h"
#include "windows/qt/main_window.h"
#include "windows/qt/widgets.h"

namespace orbilan {

namespace {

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
QLabel* add_caption(QWidget* window, const char* name, const Label& caption, double left,
                    double top, double width, double height) {
  QLabel* label = add_label(window, name, left, top, width, height, true);
  label->setText(QString::fromStdString(caption.Caption));
  QRect geometry = label->geometry();
  geometry.setHeight(std::max(geometry.height(), label->heightForWidth(geometry.width())));
  label->setGeometry(geometry);
  return label;
}

QLineEdit* add_box(QWidget* window, const char* name, QRect geometry) {
  auto* box = new QLineEdit(window);
  box->setObjectName(name);
  box->setGeometry(geometry);
  return box;
}

}  // namespace

GameOptionsWindow::GameOptionsWindow(Module1& settings, Boxes& boxes, Orbilan2Window* main_window)
    : boxes_(*this, boxes),
      opener_(*this, Form::Game_Options, main_window),
      form_(settings, boxes_, opener_, main_window ? &main_window->game() : nullptr) {
  setObjectName("Game_Options");
  setWindowTitle("Options");
  // A fixed single frame: a title and a close box, no minimise or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(to_pixels(4680), to_pixels(2865));
  if (main_window)
    connect(main_window, &QObject::destroyed, this, &GameOptionsWindow::main_window_closed);

  QLabel* Label1 = add_caption(this, "Label1", form_.Label1, 240, 240, 1215, 255);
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
  palette.setColor(QPalette::Base, to_qcolor(form_.Combo1.BackColor));
  palette.setColor(QPalette::Button, to_qcolor(form_.Combo1.BackColor));
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, to_qcolor(window_text));
  Combo1->setPalette(palette);
  // The open list's picked row in a classic scheme's navy and white: a
  // desktop's light selection blue would leave its text at about 3:1. The
  // list alone: the closed box keeps the desktop's focus frame.
  QPalette list = Combo1->view()->palette();
  list.setColor(QPalette::Highlight, to_qcolor(RGB(0, 0, 128)));
  list.setColor(QPalette::HighlightedText, to_qcolor(white));
  Combo1->view()->setPalette(list);
  connect(Combo1, &QComboBox::activated, this, &GameOptionsWindow::Combo1_Click);

  QLabel* Label2 = add_caption(this, "Label2", form_.Label2, 240, 720, 2415, 255);
  Text1 = add_box(this, "Text1", to_pixels(2760, 720, 495, 375));
  QLabel* Label3 = add_caption(this, "Label3", form_.Label3, 240, 1200, 2415, 255);
  Text2 = add_box(this, "Text2", to_pixels(2760, 1200, 495, 375));
  // Each caption names the field beside it for a screen reader.
  Label1->setBuddy(Combo1);
  Label2->setBuddy(Text1);
  Label3->setBuddy(Text2);

  QPushButton* Command1 = add_button(
      this, "Command1", QString::fromStdString(form_.Command1.Caption), 1320, 2400, 2175, 375);
  connect(Command1, &QPushButton::clicked, this, &GameOptionsWindow::Command1_Click);

  form_.Form_Load();
  for (const std::string& entry : form_.Combo1.List) Combo1->addItem(QString::fromStdString(entry));
  // Nothing selected and an empty edit field, whatever colour the squares have.
  Combo1->setCurrentIndex(form_.Combo1.ListIndex);
  Combo1->clearEditText();
  refresh();
  close_by_escape(*this);
}

void GameOptionsWindow::Combo1_Click(int position) {
  // The list has selected the entry the player picked.
  form_.Combo1.ListIndex = position;
  form_.Combo1_Click();
  if (Orbilan2Window* main_window = opener_.main_window()) main_window->refresh();
}

void GameOptionsWindow::Command1_Click() {
  // The boxes hold what the player typed.
  form_.Text1.Text = Text1->text().toStdString();
  form_.Text2.Text = Text2->text().toStdString();
  form_.Command1_Click();
  refresh();
}

void GameOptionsWindow::main_window_closed() { form_.main_form = nullptr; }

void GameOptionsWindow::refresh() {
  // Only a changed text is set, so the cursor stays where the player left it.
  for (const auto& [box, data] : {std::pair{Text1, &form_.Text1}, std::pair{Text2, &form_.Text2}}) {
    const QString text = QString::fromStdString(data->Text);
    if (box->text() != text) box->setText(text);
  }
}

}  // namespace orbilan
