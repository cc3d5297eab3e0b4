#pragma once
// The About window: the product and its authors.

#include <QWidget>

namespace orbilan {

class AboutWindow final : public QWidget {
  Q_OBJECT

 public:
  AboutWindow();
};

}  // namespace orbilan
