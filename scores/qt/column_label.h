#pragma once
// A column of the Scores window. A long file makes a caption of thousands of
// lines, of which the window shows a few dozen: this label paints those
// straight from the form's caption, each where a plain label puts it, one
// line height below the last, so a long list opens and scrolls at once. The
// whole text, which a screen reader asks for, is made when it is asked for.

#include <QLabel>
#include <string>
#include <string_view>
#include <vector>

namespace orbilan {

// The height that so many lines take in a label of that font.
int lines_height(const QFont& font, int lines);

class ColumnLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit ColumnLabel(QWidget* parent);

  // Shows a caption of so many lines. The form keeps the caption, and
  // outlives the label.
  void set_caption(const std::string& caption, int lines);
  // The column's text as a plain label would hold it: made at the first
  // asking, and kept, since the caption does not change while shown.
  QString shown_text() const;
  int line_count() const { return lines_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Line k of the caption, without its line break.
  std::string_view line(int k);

  const std::string* caption_ = nullptr;
  mutable QString shown_;  // null until first asked for
  int lines_ = 0;
  // Where lines 0, 64, 128, ... start in the caption, as far down as
  // painting has needed them: found once, on the way down.
  std::vector<std::size_t> marks_;
};

}  // namespace orbilan
