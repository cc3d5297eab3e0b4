#include "scores/qt/column_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "windows/qt/units.h"

namespace orbilan {

namespace {

constexpr int lines_per_mark = 64;

// Where the line after the one starting at `at` starts: past its line feed
// and the carriage return that follows it.
std::size_t next_line(std::string_view text, std::size_t at) {
  const std::size_t feed = text.find('\n', at);
  if (feed == std::string_view::npos) return text.size();
  at = feed + 1;
  return at < text.size() && text[at] == '\r' ? at + 1 : at;
}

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
int lines_height(const QFont& font, int lines) {
  const QFontMetrics metrics(font);
  const auto layout_height = [&](const QString& text) {
    return metrics
        .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), Qt::AlignLeft | Qt::AlignTop,
                      text)
        .height();
  };
  const int first = layout_height(QStringLiteral("0"));
  return first + (lines - 1) * (layout_height(QStringLiteral("0\n0")) - first);
}

ColumnLabel::ColumnLabel(QWidget* parent) : QLabel(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(column_factory);
    return true;
  }();
  (void)installed;
}

void ColumnLabel::set_caption(const std::string& caption, int lines) {
  caption_ = &caption;
  lines_ = lines;
  shown_ = QString();
  marks_.assign(1, 0);
  updateGeometry();
  update();
  if (QAccessible::isActive()) {
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

QString ColumnLabel::shown_text() const {
  // A caption holds at least its header, so its text is never null.
  if (shown_.isNull() && caption_) shown_ = to_display(*caption_);
  return shown_;
}

QSize ColumnLabel::sizeHint() const { return {width(), lines_height(font(), line_count())}; }
QSize ColumnLabel::minimumSizeHint() const { return sizeHint(); }

std::string_view ColumnLabel::line(int k) {
  const std::string_view text(*caption_);
  const auto mark = static_cast<std::size_t>(k / lines_per_mark);
  while (marks_.size() <= mark) {
    std::size_t at = marks_.back();
    for (int n = 0; n < lines_per_mark; ++n) at = next_line(text, at);
    marks_.push_back(at);
  }
  std::size_t at = marks_[mark];
  for (int n = k % lines_per_mark; n > 0; --n) at = next_line(text, at);
  const std::size_t feed = std::min(text.find('\n', at), text.size());
  return text.substr(at, feed - at);
}

void ColumnLabel::paintEvent(QPaintEvent* event) {
  if (!caption_) return;
  QPainter painter(this);
  const QRect area = contentsRect();
  const int height = lines_height(font(), 1);
  const int pitch = lines_height(font(), 2) - height;
  const int first = std::max(0, (event->rect().top() - area.top()) / pitch - 1);
  const int last = std::min(line_count() - 1, (event->rect().bottom() - area.top()) / pitch + 1);
  for (int k = first; k <= last; ++k) {
    const QRect place(area.left(), area.top() + k * pitch, area.width(), height);
    style()->drawItemText(&painter, place, static_cast<int>(alignment()), palette(), isEnabled(),
                          to_display(line(k)), foregroundRole());
  }
}

}  // namespace orbilan
