#include "windows/qt/widgets.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>

#include "board/qt/keyboard_use.h"
#include "board/qt/units.h"

namespace orbilan {

namespace {

constexpr double game_point_size = 8;

// The colours of a window that is not the active one, for each text and the
// background it lies on. Some desktop styles dim those texts to well below a
// readable contrast; the game's windows look the same active or not.
constexpr QPalette::ColorRole inactive_roles[] = {
    QPalette::WindowText, QPalette::Window,     QPalette::Text,
    QPalette::Base,       QPalette::ButtonText, QPalette::Button,
};

bool inactive_as_active(const QPalette& palette) {
  for (const QPalette::ColorRole role : inactive_roles)
    if (palette.color(QPalette::Inactive, role) != palette.color(QPalette::Active, role))
      return false;
  return true;
}

// A platform theme sets the desktop's font and colours on the application
// after the game has started, and again whenever the desktop's change: the
// game's size and its inactive windows' colours go back at once, in the face
// and the scheme the desktop has chosen.
class DesktopWatch final : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Every widget is told of the change; the first one told sets the game's
  // values back, and tells them all again.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ApplicationFontChange &&
        QApplication::font().pointSizeF() != game_point_size)
      use_game_font();
    if (event->type() == QEvent::ApplicationPaletteChange &&
        !inactive_as_active(QApplication::palette()))
      use_game_palette();
    return false;
  }
};

// A text that takes the focus: the style's focus frame inside its edge.
class TextStop final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (!focus_shown(*this)) return;
    QPainter painter(this);
    paint_focus_frame(painter, *this, rect(), palette().color(backgroundRole()));
  }
};

// A rule as widgets.h has it.
class Rule final : public QFrame {
 public:
  using QFrame::QFrame;
};

// A rule as a screen reader would see it: a separator that is not shown,
// so that it reads nothing and is skipped as it reviews the window.
class HiddenRule final : public QAccessibleWidget {
 public:
  explicit HiddenRule(QWidget* rule) : QAccessibleWidget(rule, QAccessible::Separator) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
  }
};

QAccessibleInterface* rule_factory(const QString&, QObject* object) {
  if (auto* rule = dynamic_cast<Rule*>(object)) return new HiddenRule(rule);
  return nullptr;
}

// A label of plain text, as add_label makes it.
QLabel* placed(QLabel* label, const char* name, double left, double top, double width,
               double height, bool wrap) {
  label->setObjectName(name);
  // Captions are shown as they are, never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(wrap);
  label->setGeometry(to_pixels(left, top, width, height));
  return label;
}

void watch_the_desktop() {
  // One watch for the application, gone with it.
  static QPointer<DesktopWatch> watch;
  if (!watch) {
    watch = new DesktopWatch(qApp);
    qApp->installEventFilter(watch);
  }
}

}  // namespace

void use_game_font() {
  QFont font = QApplication::font();
  // In points, so that the face grows with the screen's resolution as the
  // twips of the layout do.
  font.setPointSizeF(game_point_size);
  QApplication::setFont(font);
  watch_the_desktop();
}

void use_game_palette() {
  QPalette palette = QApplication::palette();
  for (const QPalette::ColorRole role : inactive_roles)
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  if (!inactive_as_active(QApplication::palette())) QApplication::setPalette(palette);
  watch_the_desktop();
}

QLabel* add_label(QWidget* parent, const char* name, double left, double top, double width,
                  double height, bool wrap) {
  return placed(new QLabel(parent), name, left, top, width, height, wrap);
}

QLabel* add_text_stop(QWidget* parent, const char* name, double left, double top, double width,
                      double height) {
  QLabel* label = placed(new TextStop(parent), name, left, top, width, height, true);
  label->setFocusPolicy(Qt::TabFocus);
  return label;
}

QLabel* add_picture(QWidget* parent, const char* name, const QString& resource,
                    const QString& words, double left, double top, double width, double height,
                    bool stretched) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(name);
  picture->setAccessibleName(words);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setScaledContents(stretched);
  picture->setPixmap(QPixmap(resource));
  picture->setGeometry(to_pixels(left, top, width, height));
  return picture;
}

QFrame* add_rule(QWidget* parent, const char* name) {
  // Qt keeps a factory once, however often it is installed.
  QAccessible::installFactory(rule_factory);
  auto* rule = new Rule(parent);
  rule->setObjectName(name);
  rule->setBackgroundRole(QPalette::WindowText);
  rule->setAutoFillBackground(true);
  return rule;
}

QFrame* add_line(QWidget* parent, const char* name, double left, double top, double right) {
  QFrame* line = add_rule(parent, name);
  line->setGeometry(to_pixels(left, top, right - left, twips_per_pixel));
  return line;
}

QGroupBox* add_frame(QWidget* parent, const char* name, const QString& caption, double left,
                     double top, double width, double height) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  // The game's controls sit just under a frame's top edge, so the caption
  // is drawn into that edge (the classic look) rather than above it.
  static QStyle* const classic = QStyleFactory::create("Windows");
  if (classic) frame->setStyle(classic);
  frame->setGeometry(to_pixels(left, top, width, height));
  return frame;
}

QPushButton* add_button(QWidget* parent, const char* name, const QString& caption, double left,
                        double top, double width, double height) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(to_pixels(left, top, width, height));
  return button;
}

void close_by_escape(QWidget& window) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

}  // namespace orbilan
