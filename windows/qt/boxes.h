#pragma once
// The modal boxes as Qt shows them.

#include <QPointer>
#include <QWidget>

#include "board/front_end.h"

namespace orbilan {

class QtBoxes final : public Boxes {
 public:
  // Boxes are centred on `parent` while it exists.
  void set_parent(QWidget* parent) { parent_ = parent; }

  void MsgBox(const std::string& prompt, int style, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& default_text) override;

 private:
  QPointer<QWidget> parent_;
};

// A window whose widgets can catch up with its form's data.
class ShowsForm {
 public:
  virtual void refresh() = 0;

 protected:
  ~ShowsForm() = default;
};

// The game's boxes, each shown over a window that has caught up with the
// handler opening it: "Game Over" opens in the middle of a move, and the
// board behind it shows the balls that move has just placed.
class UpToDateBoxes final : public Boxes {
 public:
  UpToDateBoxes(ShowsForm& window, Boxes& boxes) : window_(window), boxes_(boxes) {}

  void MsgBox(const std::string& prompt, int style, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& default_text) override;

 private:
  ShowsForm& window_;
  Boxes& boxes_;
};

}  // namespace orbilan
