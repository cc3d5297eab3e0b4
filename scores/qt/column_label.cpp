#include "scores/qt/column_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "board/qt/units.h"
#include "scores/scores_form.h"

namespace orbilan {

namespace {

// What a screen reader is told of a column: its whole text, as the label
// would hold it.
class ColumnText final : public QAccessibleWidget {
 public:
  explicit ColumnText(ColumnLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const ColumnLabel*>(widget())->shown_text();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* column_factory(const QString&, QObject* object) {
  if (auto* label = qobject_cast<ColumnLabel*>(object)) return new ColumnText(label);
  return nullptr;
}

}  // namespace

// The text layout's own measure, which may exceed the font's line spacing
// times the lines. Every line after the first adds the same height, so two
// lines tell them all.
LineHeights line_heights(const QFont& font) {
  const QFontMetrics metrics(font);
  const auto layout_height = [&](const QString& text) {
    return metrics
        .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), Qt::AlignLeft | Qt::AlignTop,
                      text)
        .height();
  };
  const int first = layout_height(QStringLiteral("0"));
  return {first, layout_height(QStringLiteral("0\n0")) - first};
}

int lines_height(const QFont& font, int lines) {
  const LineHeights heights = line_heights(font);
  return heights.first + (lines - 1) * heights.pitch;
}

ColumnLabel::ColumnLabel(QWidget* parent) : QLabel(parent) {
  // Qt keeps a factory once, however often it is installed.
  QAccessible::installFactory(column_factory);
}

void ColumnLabel::set_column(const Scores& form, std::size_t column) {
  form_ = &form;
  column_ = column;
  shown_ = QString();
  updateGeometry();
  update();
  if (QAccessible::isActive()) {
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

QString ColumnLabel::shown_text() const {
  // A column holds at least its header, so its text is never null.
  if (shown_.isNull() && form_) shown_ = to_display(form_->text(column_));
  return shown_;
}

// A plain label lays out one line more: the empty one after the last line
// break.
QSize ColumnLabel::sizeHint() const {
  const int lines = form_ ? static_cast<int>(form_->line_count()) + 1 : 1;
  return {width(), lines_height(font(), lines)};
}
QSize ColumnLabel::minimumSizeHint() const { return sizeHint(); }

void ColumnLabel::paintEvent(QPaintEvent* event) {
  if (!form_) return;
  QPainter painter(this);
  const QRect area = contentsRect();
  const auto [height, pitch] = line_heights(font());
  const int first = std::max(0, (event->rect().top() - area.top()) / pitch - 1);
  const int last = std::min(static_cast<int>(form_->line_count()) - 1,
                            (event->rect().bottom() - area.top()) / pitch + 1);
  for (int k = first; k <= last; ++k) {
    const QRect place(area.left(), area.top() + k * pitch, area.width(), height);
    style()->drawItemText(&painter, place, static_cast<int>(alignment()), palette(), isEnabled(),
                          to_display(form_->line(column_, static_cast<std::size_t>(k))),
                          foregroundRole());
  }
}

}  // namespace orbilan
