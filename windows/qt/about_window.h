#pragma once
// The About window: the product and its authors. It has no button; the
// player closes it with the frame's close box.

#include <QWidget>

#include "windows/about_form.h"

class QLabel;

namespace orbilan {

class AboutWindow final : public QWidget {
  Q_OBJECT

 public:
  AboutWindow();

 private:
  // Copies the labels' captions into the widgets.
  void refresh();

  About1 form_;

 public:
  // The captions as the window's load step builds them, lines joined by a
  // line feed and a carriage return.
  const Label& Label1 = form_.Label1;
  const Label& Label2 = form_.Label2;
};

}  // namespace orbilan
