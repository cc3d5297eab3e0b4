#include "scores/qt/scores_window.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QPushButton>
#include <algorithm>

#include "board/qt/units.h"
#include "scores/qt/column_label.h"
#include "scores/qt/scores_list.h"
#include "scores/score_file.h"
#include "windows/qt/widgets.h"

namespace orbilan {

namespace {

// The columns in twips, relative to the window's client area.
constexpr double columns_left = 120;
constexpr double columns_top = 120;
constexpr double columns_height = 5055;
constexpr std::array<double, 3> column_left = {120, 2160, 3600};
constexpr std::array<double, 3> column_width = {1815, 1215, 855};
constexpr std::array<double, 2> separator_left = {2040, 3480};
constexpr double columns_right = 4455;  // the Time column's right edge
// Line1 and Line2 run from the columns' top to 5160, 15 twips short of their
// bottom; on a taller sheet they run as far short of its bottom.
constexpr double separator_shortfall = columns_top + columns_height - 5160;
constexpr double line_thickness = 15;
// The header line, the blank line below it and 28 games: what the columns
// hold without a scroll bar.
constexpr int full_table_lines = 2 + 28;

// The columns share one fixed-pitch font, so that their rows line up and so
// do the names' paddings: the largest size at which a full table fits the
// columns' height and 20 characters fit the Name column. Where the desktop
// has no fixed-pitch face, the face it gives instead is measured by its
// average character: 20 of its widest would leave a size too small to read,
// for names that are seldom all capital W.
QFont column_font() {
  QFont font("DejaVu Sans Mono");
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  for (int pixels = 14; pixels > 6; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    const int name_width = QFontInfo(font).fixedPitch()
                               ? metrics.horizontalAdvance(QString(name_length, 'W'))
                               : metrics.averageCharWidth() * name_length;
    if (lines_height(font, full_table_lines) <= to_pixels(columns_height) &&
        name_width <= to_pixels(column_width[0])) {
      break;
    }
  }
  return font;
}

}  // namespace

ScoresWindow::ScoresWindow(Orbilan2Window* main_window, Boxes& boxes, ScreenReaders& readers)
    : opener_(*this, Form::Scores, main_window), form_(opener_, boxes) {
  setObjectName("Scores");
  setWindowTitle("Scores");
  resize(to_pixels(4680), to_pixels(6120));

  // The three columns and their rules lie on one sheet that scrolls as a
  // whole when a long file does not fit, so the rows of the columns stay
  // side by side. Up to 28 games it fits, and no scroll bar shows.
  scroll_area_ = new ScoresList(this, readers);
  scroll_area_->setGeometry(
      to_pixels(columns_left, columns_top, 4680 - columns_left, columns_height));
  QWidget* sheet = scroll_area_->sheet();

  const QFont font = column_font();
  sheet->setFont(font);
  const std::array<const char*, 3> names = {"Label1", "Label2", "Label3"};
  for (std::size_t k = 0; k < columns_.size(); ++k) {
    auto* label = new ColumnLabel(sheet);
    label->setObjectName(names[k]);
    // Names are the players' own text: shown as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    columns_[k] = label;
  }
  separators_ = {add_rule(sheet, "Line1"), add_rule(sheet, "Line2")};
  QFrame* Line3 = add_rule(sheet, "Line3");
  Line3->setGeometry(to_pixels(0, 360 - columns_top, 4440 - columns_left, line_thickness));

  QPushButton* Command1 = add_button(
      this, "Command1", QString::fromStdString(form_.Command1.Caption), 1320, 5400, 1935, 495);
  connect(Command1, &QPushButton::clicked, this, &ScoresWindow::Command1_Click);

  form_.Form_Load();
  refresh();
  close_by_escape(*this);
}

ScoresWindow::~ScoresWindow() {
  // The columns paint from the form, which goes with the window's members,
  // before its children would: the columns go first.
  delete scroll_area_;
}

void ScoresWindow::Command1_Click() { form_.Command1_Click(); }

void ScoresWindow::refresh() {
  for (std::size_t k = 0; k < columns_.size(); ++k) columns_[k]->set_column(form_, k);
  scroll_area_->set_form(form_);
  // The header, its blank line and a line per game; the line break after the
  // last game starts no line that shows.
  const double height = std::max<double>(
      columns_height,
      to_twips(lines_height(columns_[0]->font(), static_cast<int>(form_.line_count()))));
  for (std::size_t k = 0; k < columns_.size(); ++k) {
    columns_[k]->setGeometry(to_pixels(column_left[k] - columns_left, 0, column_width[k], height));
  }
  for (std::size_t k = 0; k < separators_.size(); ++k) {
    separators_[k]->setGeometry(to_pixels(separator_left[k] - columns_left, 0, line_thickness,
                                          height - separator_shortfall));
  }
  scroll_area_->sheet()->resize(to_pixels(columns_right - columns_left), to_pixels(height));
  scroll_area_->setWidget(scroll_area_->sheet());
}

}  // namespace orbilan
