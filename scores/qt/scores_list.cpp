/*
 * Moves a current row through a scrolling sheet of text and gives the same rows to screen readers.
 * Navigation keys end in go_to, which repaints the row left and the row entered, scrolls, and
 * reports through tell_current. Sheet's frame, the scrolling and the accessible rows all take
 * their places from row_rect, so they agree. Until set_form is called there are no rows and the
 * texts are empty.
 */
#include "scores/qt/scores_list.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "board/qt/accessible_part.h"
#include "board/qt/keyboard_use.h"
#include "board/qt/screen_readers.h"
#include "board/qt/units.h"
#include "scores/qt/column_label.h"
#include "scores/scores_form.h"

namespace orbilan {

namespace {

// The sheet under the columns: it draws the frame of the current row, which
// the columns' text then lies over.
class Sheet final : public QWidget {
 public:
  explicit Sheet(ScoresList& list) : list_(list) {
    setObjectName("sheet");
    setAutoFillBackground(false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // With no games current() is -1, and row_rect then puts the frame round the header's line.
    if (!list_.mark_shown()) return;
    QPainter painter(this);
    paint_focus_frame(painter, *this, list_.row_rect(list_.current()),
                      palette().color(QPalette::Window));
  }

 private:
  ScoresList& list_;
};

// One row as a screen reader sees it. It has no object of its own and lives
// as long as the list's view does.
class Row final : public AccessiblePart<ScoresList> {
 public:
  Row(ScoresList* list, int row) : AccessiblePart(list), row_(row) {}

  // A row made for a longer list stays registered, so its number is checked against the list as it
  // is now.
  bool isValid() const override { return AccessiblePart::isValid() && row_ < widget()->rows(); }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name && widget() ? widget()->row_text(row_) : QString();
  }
  QRect rect() const override {
    const ScoresList* list = widget();
    if (!list) return {};
    const QRect place = list->row_rect(row_);
    return QRect(list->sheet()->mapToGlobal(place.topLeft()), place.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    const ScoresList* list = widget();
    if (!list) {
      state.invalid = true;
      return state;
    }
    state.focusable = true;
    state.focused = list->hasFocus() && list->current() == row_;
    state.invisible = !list->isVisible();
    // The visible part of the sheet, in the sheet's own coordinates: scrolled down by 100 pixels,
    // it starts at y 100. The sheet must already be the scroll area's widget, since mapFrom needs
    // the viewport as its ancestor. A row partly in view is not offscreen.
    const QRect shown(list->sheet()->mapFrom(list->viewport(), QPoint(0, 0)),
                      list->viewport()->size());
    state.offscreen = !shown.intersects(list->row_rect(row_));
    return state;
  }

 private:
  int row_;
};

// The list: its children are the rows, made as a screen reader asks for them.
class ListView final : public QAccessibleWidget {
 public:
  explicit ListView(ScoresList* list) : QAccessibleWidget(list, QAccessible::List), list_(list) {}
  ~ListView() override {
    // Registering handed the rows to Qt's accessibility cache, which holds them until they are
    // deleted by id.
    for (const QAccessible::Id id : std::as_const(rows_))
      QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return list_->heading();
    return QAccessibleWidget::text(kind);
  }
  int childCount() const override { return list_->rows(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= list_->rows()) return nullptr;
    // A missing entry comes up as 0, which is no valid id; the reference then stores the new one.
    // Asking again for an index gives the same interface, on which indexOfChild's comparison
    // rests.
    QAccessible::Id& id = rows_[index];
    if (!id) id = QAccessible::registerAccessibleInterface(new Row(list_, index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (auto row = rows_.cbegin(); row != rows_.cend(); ++row)
      if (QAccessible::accessibleInterface(row.value()) == child) return row.key();
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint point = list_->sheet()->mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < list_->rows(); ++row)
      if (list_->row_rect(row).contains(point)) return child(row);
    // The header's lines lie above row 0 and belong to no child.
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return list_->hasFocus() ? child(list_->current()) : nullptr;
  }

 private:
  ScoresList* list_;
  mutable QHash<int, QAccessible::Id> rows_;
};

QAccessibleInterface* list_factory(const QString&, QObject* object) {
  if (auto* list = qobject_cast<ScoresList*>(object)) return new ListView(list);
  // Null lets Qt go on to its other factories for the remaining widgets.
  return nullptr;
}

}  // namespace

ScoresList::ScoresList(QWidget* parent, ScreenReaders& readers)
    : QScrollArea(parent), readers_(readers), sheet_(new Sheet(*this)) {
  // Qt keeps a factory once, however often it is installed.
  QAccessible::installFactory(list_factory);
  setObjectName("scroll_area");
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setAutoFillBackground(false);
}

void ScoresList::set_form(const Scores& form) {
  form_ = &form;
  current_ = 0;
}

int ScoresList::rows() const { return form_ ? static_cast<int>(form_->listed()) : 0; }

QString ScoresList::line_text(std::size_t line) const {
  QStringList fields;
  // Trimmed field by field: trimming the joined line would leave the padding before each comma.
  for (std::size_t column = 0; column < 3; ++column)
    fields << to_display(form_->line(column, line)).trimmed();
  return fields.join(QStringLiteral(", "));
}

QString ScoresList::row_text(int row) const {
  if (!form_ || row < 0 || row >= rows()) return {};
  return line_text(Scores::header_lines + static_cast<std::size_t>(row));
}

QString ScoresList::heading() const { return form_ ? line_text(0) : QString(); }

QRect ScoresList::row_rect(int row) const {
  const auto [height, pitch] = line_heights(sheet_->font());
  const int line = row < 0 ? 0 : static_cast<int>(Scores::header_lines) + row;
  return QRect(0, line * pitch, sheet_->width(), height);
}

bool ScoresList::mark_shown() const { return focus_shown(*this); }

void ScoresList::keyPressEvent(QKeyEvent* event) {
  // A page keeps one line of the last view: 320 pixels at a pitch of 16 show 20 lines and move 19
  // rows. A very low view still moves one.
  const int page = std::max(1, viewport()->height() / line_heights(sheet_->font()).pitch - 1);
  switch (event->key()) {
    case Qt::Key_Up:
      go_to(current_ - 1);
      break;
    case Qt::Key_Down:
      go_to(current_ + 1);
      break;
    case Qt::Key_PageUp:
      go_to(current_ - page);
      break;
    case Qt::Key_PageDown:
      go_to(current_ + page);
      break;
    case Qt::Key_Home:
      go_to(0);
      break;
    case Qt::Key_End:
      go_to(rows() - 1);
      break;
    default:
      // Keys handled above stop here, so the scroll area does not scroll for them a second time.
      QScrollArea::keyPressEvent(event);
      return;
  }
  // A key in the list is the keyboard in use: the frame shows.
  sheet_->update(row_rect(current()));
}

void ScoresList::go_to(int row) {
  // An empty list would give clamp an upper bound below its lower one, which is undefined.
  if (rows() == 0) return;
  // Callers may overshoot: Page Up from row 3 by 19 asks for row -16 and lands on 0.
  row = std::clamp(row, 0, rows() - 1);
  if (row == current_) return;
  sheet_->update(row_rect(current_));
  current_ = row;
  const QRect place = row_rect(current_);
  // The margin reaches from the centre past both edges: a row at 80 to 95 has its centre at 87,
  // and 9 either way covers 78 to 96.
  ensureVisible(place.center().x(), place.center().y(), 0, place.height() / 2 + 1);
  sheet_->update(place);
  // Told last, so that a reader asking back finds the new row current and scrolled into view.
  tell_current();
}

void ScoresList::focusInEvent(QFocusEvent* event) {
  QScrollArea::focusInEvent(event);
  sheet_->update(row_rect(current()));
  // The list's own focus is told after this event; its row after that.
  QMetaObject::invokeMethod(this, &ScoresList::tell_current, Qt::QueuedConnection);
}

void ScoresList::focusOutEvent(QFocusEvent* event) {
  QScrollArea::focusOutEvent(event);
  // Sheet asks mark_shown afresh at each paint, so a repaint is enough to update the frame.
  sheet_->update(row_rect(current()));
}

void ScoresList::tell_current() {
  // Focus is checked again because the call queued by focusInEvent may run after it has moved on.
  // With nobody listening no accessible row is made, and without games there is no child to name.
  if (!hasFocus() || current() < 0 || !readers_.listening()) return;
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
  QAccessibleEvent focus(list->child(current()), QAccessible::Focus);
  readers_.tell(focus);
}

}  // namespace orbilan
