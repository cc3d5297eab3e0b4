#pragma once
// The modal boxes as Qt shows them.

#include <QPointer>
#include <QWidget>

#include "board/front_end.h"

namespace orbilan {

class QtDialogs final : public Dialogs {
 public:
  // Boxes are centred on `parent` while it exists.
  void set_parent(QWidget* parent) { parent_ = parent; }

  void MsgBox(const std::string& prompt, int style, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& default_text) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace orbilan
