#pragma once
// A column of the Scores window. A long file lists thousands of games, of
// which the window shows a few dozen: this label paints those lines alone,
// each made by the form as it is painted and put where a plain label puts
// it, one line height below the last, so a long list opens and scrolls at
// once. The whole text, which a screen reader asks for, is made when it is
// asked for.

#include <QLabel>
#include <cstddef>

namespace orbilan {

class Scores;

// What lines of a label of that font take: the first, and each one after it.
struct LineHeights {
  int first = 0;
  int pitch = 0;
};
LineHeights line_heights(const QFont& font);
// The height that so many lines take in a label of that font.
int lines_height(const QFont& font, int lines);

class ColumnLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit ColumnLabel(QWidget* parent);

  // Shows that column of the form's list. The form outlives the label.
  void set_column(const Scores& form, std::size_t column);
  // The column's text as a plain label would hold it: made at the first
  // asking, and kept, since the list does not change while shown.
  QString shown_text() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Scores* form_ = nullptr;
  std::size_t column_ = 0;
  mutable QString shown_;  // null until first asked for
};

}  // namespace orbilan
