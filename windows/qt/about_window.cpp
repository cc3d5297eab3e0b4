#include "windows/qt/about_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPalette>

#include "board/qt/units.h"
#include "windows/qt/widgets.h"

namespace orbilan {

AboutWindow::AboutWindow() {
  setObjectName("About1");
  setWindowTitle("About us");
  // A fixed single frame: a title and a close box, nothing to minimise,
  // maximise or resize.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(to_pixels(3990), to_pixels(4320));

  QGroupBox* Frame1 =
      add_frame(this, "Frame1", QString::fromStdString(form_.Frame1.Caption), 240, 120, 3495, 1215);
  // The two texts are all the window has: the keyboard goes from one to the
  // other, and Escape closes the window.
  add_text_stop(Frame1, "Label1", 120, 240, 2415, 855);
  add_picture(Frame1, "Image3", icon_picture, icon_words, 2640, 120, 840, 840, true);

  QGroupBox* Frame2 = add_frame(this, "Frame2", QString::fromStdString(form_.Frame2.Caption), 240,
                                1440, 3495, 2775);
  QLabel* authors = add_text_stop(Frame2, "Label2", 120, 360, 3135, 615);
  // The desktop's 3-D light colour behind the authors block, and a text that
  // reads on it: on a dark scheme that colour is a light gray, and the
  // scheme's white text would all but vanish there.
  QPalette palette = authors->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Light));
  palette.setColor(QPalette::WindowText, readable_on(palette.color(QPalette::Light),
                                                     palette.color(QPalette::WindowText)));
  authors->setPalette(palette);
  authors->setAutoFillBackground(true);
  add_picture(Frame2, "Image2", portrait_picture, portrait_words, 720, 1200, 1800, 1410);

  form_.Form_Load();
  refresh();
  close_by_escape(*this);
}

void AboutWindow::refresh() {
  findChild<QLabel*>("Label1")->setText(to_display(form_.Label1.Caption));
  findChild<QLabel*>("Label2")->setText(to_display(form_.Label2.Caption));
}

}  // namespace orbilan
