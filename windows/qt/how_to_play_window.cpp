/*
 * Builds a window of fixed help texts and pictures, stacked top to bottom at set positions with
 * lines between the sections. The form object holds the captions and handles the button, while the
 * window only creates widgets, copies texts into them and passes clicks on. The constructor does
 * this once, in order: widgets, the form's load step, then the copy into the labels.
 */
#include "windows/qt/how_to_play_window.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "board/qt/units.h"
#include "windows/qt/widgets.h"

namespace orbilan {

// form_ is built from opener_, so opener_ must stay declared before it in the class.
HowToPlayWindow::HowToPlayWindow(Orbilan2Window* main_window)
    : opener_(*this, Form::how_to_play1, main_window), form_(opener_) {
  setObjectName("how_to_play1");
  setWindowTitle("How to play");
  resize(to_pixels(4680), to_pixels(5730));

  Label1 = add_label(this, "Label1", 120, 120, 4455, 375, true);
  add_picture(this, "Image1", board_before_picture, board_before_words, 840, 600, 2940, 1035);
  add_line(this, "Line1", 120, 1680, 4440);
  Label2 = add_label(this, "Label2", 120, 1800, 4335, 255, true);
  add_picture(this, "Image2", board_after_picture, board_after_words, 840, 2160, 2940, 1035);
  add_line(this, "Line2", 120, 3360, 4440);
  Label3 = add_label(this, "Label3", 120, 3600, 4335, 495, true);
  add_line(this, "Line3", 120, 4320, 4440);
  Label4 = add_label(this, "Label4", 120, 4560, 4335, 495, true);
  Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Where Times New Roman is not installed, one of its metric twins takes
  // its place, else the desktop's serif face.
  QFont target;
  target.setFamilies({"Times New Roman", "Liberation Serif", "Nimbus Roman", "Tinos"});
  target.setStyleHint(QFont::Serif);
  // A fractional size needs setPointSizeF, as setPointSize takes whole points only.
  target.setPointSizeF(9.75);
  target.setBold(true);
  Label4->setFont(target);
  // The picture spans 3840 to 4320 across, inside Label4's 120 to 4455, so a longer centred
  // caption could run into it.
  add_picture(this, "Image3", smiling_face_picture, smiling_face_words, 3840, 4560, 480, 480);
  // The caption is read before Form_Load runs, and refresh does not update it later.
  QPushButton* Command1 = add_button(
      this, "Command1", QString::fromStdString(form_.Command1.Caption), 1200, 5280, 2175, 375);
  connect(Command1, &QPushButton::clicked, this, &HowToPlayWindow::Command1_Click);

  form_.Form_Load();
  refresh();
  close_by_escape(*this);
}

void HowToPlayWindow::Command1_Click() { form_.Command1_Click(); }

// Uses all four label pointers unchecked, so it must run after the labels are created.
void HowToPlayWindow::refresh() {
  Label1->setText(QString::fromStdString(form_.Label1.Caption));
  Label2->setText(QString::fromStdString(form_.Label2.Caption));
  Label3->setText(QString::fromStdString(form_.Label3.Caption));
  Label4->setText(QString::fromStdString(form_.Label4.Caption));
}

}  // namespace orbilan
