#include "windows/qt/main_window.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "board/qt/board_accessible.h"
#include "board/qt/keyboard_use.h"
#include "board/qt/units.h"
#include "windows/qt/widgets.h"

namespace orbilan {

namespace {

// The panel beside the board, in twips. Both labels reach to one pixel short
// of the frame's right border, so that the highest score ("Score: 32767") and
// a clock past 99 minutes ("Time: 100:00") fit, and the labels' backgrounds
// leave the border whole on a screen with 1.5 device pixels per pixel.
constexpr double frame_width = 1335;
constexpr double label_left = 120;
constexpr double label_right_margin = 45;
constexpr double label_width = frame_width - label_left - label_right_margin;

// The client area below the menu bar as a screen reader reads it: the two
// buttons, the board, then the score panel, as the eye reads them. Among the
// widgets the board comes first, since it lies under the others.
class ClientArea final : public QAccessibleWidget {
 public:
  explicit ClientArea(QWidget* client) : QAccessibleWidget(client, QAccessible::Client) {}

  int childCount() const override { return static_cast<int>(in_reading_order().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = in_reading_order();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? static_cast<int>(in_reading_order().indexOf(child->object())) : -1;
  }

 private:
  QList<QWidget*> in_reading_order() const {
    QList<QWidget*> children;
    for (const char* name : {"Command1", "Command2", "board", "Frame1"})
      if (auto* child = widget()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
        children << child;
    return children;
  }
};

// The menu bar's look, with the command the keyboard is on highlighted as a
// menu open from it is: by itself the style shows no mark there, so a player
// who opened the bar with F10 or Alt would not see where the keyboard is. A
// mouse over the bar shows what it always has, since the bar has the focus
// only while the keyboard is on it.
class KeyboardMenuBarStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_MenuBarItem && widget && widget->hasFocus() &&
        (option->state & State_Selected)) {
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        QStyleOptionMenuItem marked = *item;
        marked.state |= State_Sunken;
        QProxyStyle::drawControl(element, &marked, painter, widget);
        return;
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

QAccessibleInterface* client_factory(const QString&, QObject* object) {
  if (object->objectName() == QLatin1String("client") && object->isWidgetType())
    return new ClientArea(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

Orbilan2Window::Orbilan2Window(Module1& settings, Boxes& boxes, ScoreFile& score_file,
                               WindowMaker make, RandomSource& random, ScreenReaders& readers)
    : opener_(make, {*this, settings, boxes, readers, score_file}),
      boxes_(*this, boxes),
      game_(settings, boxes_, random, opener_, score_file) {
  setObjectName("Orbilan2");
  setWindowTitle("Orbilan");
  setWindowIcon(QIcon(icon_picture));
  // Closing the main window destroys it, as every window of the game; the
  // process ends when the last one has closed.
  setAttribute(Qt::WA_DeleteOnClose);

  watch_keyboard_use();
  // Qt keeps a factory once, however often it is installed.
  QAccessible::installFactory(client_factory);
  // The board fills the client area; the buttons and the score panel lie
  // over it, beside it in the tree, so that a screen reader finds them
  // outside the board's table.
  auto* client = new QWidget(this);
  client->setObjectName("client");
  auto* fill = new QGridLayout(client);
  fill->setContentsMargins(0, 0, 0, 0);
  board_ = new BoardView(*client, *this, game_, readers);
  fill->addWidget(board_);
  install_board_accessibility(*board_);
  connect(board_, &BoardView::pressed, this, &Orbilan2Window::refresh);
  setCentralWidget(client);
  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  connect(timer_, &QTimer::timeout, this, &Orbilan2Window::Timer1_Timer);
  build_frame();
  build_menus();
  // Sees every press before the widget under it handles it.
  QApplication::instance()->installEventFilter(this);
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Orbilan2Window::focus_moved);

  game_.Form_Load();
  apply_outer_size();
  refresh();
}

void Orbilan2Window::build_frame() {
  QWidget* client = centralWidget();
  Command1 = add_button(client, "Command1", "New Game", 480, 0, 1695, 375);
  connect(Command1, &QPushButton::clicked, this, &Orbilan2Window::Command1_Click);

  Command2 = add_button(client, "Command2", "End Game", 2280, 0, 1815, 375);
  connect(Command2, &QPushButton::clicked, this, &Orbilan2Window::Command2_Click);
  // Tab goes New Game, End Game, the board (made before them, so first in
  // the focus chain), and round again. The focus starts on New Game, as it
  // did before the board took the keyboard.
  Command1->setFocus();

  Frame1 = add_frame(client, "Frame1", QString(), 5520, 480, frame_width, 3375);
  Label1 = add_label(Frame1, "Label1", 120, 240, label_width, 255, false);
  add_line(Frame1, "Line1", 120, 480, 1200);
  Label2 = add_label(Frame1, "Label2", 120, 600, label_width, 255, false);
  // Each label paints its own background, so a new caption repaints that
  // label alone, not the frame and the board behind it: the clock's tick
  // then costs one small paint a second.
  for (QLabel* label : {Label1, Label2}) label->setAutoFillBackground(true);
  shown_[0].label = Label1;
  shown_[1].label = Label2;
}

void Orbilan2Window::build_menus() {
  auto* style = new KeyboardMenuBarStyle(QStyleFactory::create(QApplication::style()->name()));
  style->setParent(menuBar());
  menuBar()->setStyle(style);
  // F10 opens the menu bar at its first menu, as on other desktops.
  auto* F10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(F10, &QShortcut::activated, this, &Orbilan2Window::open_menu_bar);

  auto* arrows = new MenuArrows(menuBar());

  QMenu* File = menuBar()->addMenu("File");
  File->installEventFilter(arrows);
  File->setObjectName("File");
  New_Game = File->addAction("New Game");
  New_Game->setObjectName("New_Game");
  connect(New_Game, &QAction::triggered, this, &Orbilan2Window::New_Game_Click);
  File->addSeparator()->setObjectName("sep");
  Exit = File->addAction("Exit");
  Exit->setObjectName("Exit");
  connect(Exit, &QAction::triggered, this, &Orbilan2Window::Exit_Click);

  // Options and Score are commands on the bar itself: a click runs them.
  Options = menuBar()->addAction("Options");
  Options->setObjectName("Options");
  connect(Options, &QAction::triggered, this, &Orbilan2Window::Options_Click);
  score_mnu = menuBar()->addAction("Score");
  score_mnu->setObjectName("score_mnu");
  connect(score_mnu, &QAction::triggered, this, &Orbilan2Window::score_mnu_Click);

  QMenu* About = menuBar()->addMenu("Help");
  About->installEventFilter(arrows);
  About->setObjectName("About");
  How_to_play = About->addAction("How to play");
  How_to_play->setObjectName("How_to_play");
  connect(How_to_play, &QAction::triggered, this, &Orbilan2Window::How_to_play_Click);
  About_us = About->addAction("About");
  About_us->setObjectName("About_us");
  connect(About_us, &QAction::triggered, this, &Orbilan2Window::About_us_Click);
}

void Orbilan2Window::open_menu_bar() { menuBar()->setActiveAction(menuBar()->actions().first()); }

MenuArrows::MenuArrows(QMenuBar* bar) : QObject(bar), bar_(bar) {}

bool MenuArrows::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
  // Back to the bar as Escape goes, the menu's title marked, then along it.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(watched, &escape);
  QKeyEvent along(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(bar_, &along);
  return true;
}

void Orbilan2Window::Command1_Click() {
  game_.Command1_Click();
  show_new_game();
}

void Orbilan2Window::New_Game_Click() {
  // The menu item does nothing but run the button's Click.
  game_.New_Game_Click();
  show_new_game();
}

void Orbilan2Window::show_new_game() {
  if (game_.Timer1.Enabled) timer_->start(game_.Timer1.Interval);
  refresh();
}

void Orbilan2Window::Command2_Click() {
  game_.Command2_Click();
  refresh();
}

void Orbilan2Window::Timer1_Timer() {
  game_.Timer1_Timer();
  // A tick changes the time label only; the board is not repainted.
  refresh_labels();
  sync_timer();
}

// The menu commands open or close windows and change no data of this one.
void Orbilan2Window::Exit_Click() { game_.Exit_Click(); }
void Orbilan2Window::Options_Click() { game_.Options_Click(); }
void Orbilan2Window::score_mnu_Click() { game_.score_mnu_Click(); }
void Orbilan2Window::How_to_play_Click() { game_.How_to_play_Click(); }
void Orbilan2Window::About_us_Click() { game_.About_us_Click(); }

void Orbilan2Window::apply_outer_size() {
  // Width and Height are the outer size, frame included. The frame is known
  // only once the window manager has framed the window (never, on a desktop
  // without one).
  if (const QWindow* handle = windowHandle()) applied_frame_ = handle->frameMargins();
  resize(to_pixels(game_.Width) - applied_frame_.left() - applied_frame_.right(),
         to_pixels(game_.Height) - applied_frame_.top() - applied_frame_.bottom());
}

bool Orbilan2Window::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      // The settings may have changed in another window since the last visit,
      // unless the press that brought the player back has read them already.
      if (activated_by_press_)
        activated_by_press_ = false;
      else
        game_.Form_Activate();
      break;
    case QEvent::FontChange:
      // The widths were measured in the old face: the next refresh gives
      // the labels their captions again and measures them anew.
      for (ShownCaption& shown : shown_) shown.caption.clear();
      break;
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
      // The window manager frames the window after it is shown; the outer
      // size is set again once the frame is known. A resize by the player
      // leaves the frame as it was, so it changes nothing.
      if (windowState() == Qt::WindowNoState && windowHandle() &&
          windowHandle()->frameMargins() != applied_frame_)
        apply_outer_size();
      break;
    default:
      break;
  }
  return QMainWindow::event(event);
}

// Without a window manager, the window system activates a window only after
// the press on it that asks for the activation has been delivered. That press
// (on the board, a button or the menu bar) must already see what the player
// chose in the other window, so the activation's refresh runs before it.
bool Orbilan2Window::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
       type == QEvent::KeyPress) &&
      watched->isWidgetType()) {
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    if (window == this) {
      // Once per return: a press that the board or a label passes on to the
      // window behind it arrives here again.
      if (type != QEvent::KeyPress && !isActiveWindow() && !activated_by_press_)
        activate_before_press();
    } else if (window->windowType() != Qt::Popup) {
      // The player acts in another window: the activation still to come is a
      // new return, and refreshes again.
      activated_by_press_ = false;
    }
  }
  if (type == QEvent::Hide && watched != this && watched->isWidgetType()) {
    const auto* window = static_cast<QWidget*>(watched);
    // A window or a box of the game has closed: the keyboard comes back here,
    // also where no window manager gives it to another window.
    if (window->isWindow() && window->windowType() != Qt::Popup &&
        window->windowType() != Qt::ToolTip && isVisible())
      activateWindow();
  }
  return QMainWindow::eventFilter(watched, event);
}

void Orbilan2Window::activate_before_press() {
  game_.Form_Activate();
  activated_by_press_ = true;
}

void Orbilan2Window::focus_moved(QWindow* focus) {
  // Another window took the focus before this one's activation came: that
  // activation is a new return.
  if (focus != nullptr && focus != windowHandle() && focus->type() != Qt::Popup)
    activated_by_press_ = false;
}

void Orbilan2Window::refresh() {
  refresh_labels();
  sync_timer();
  board_->update_changed_cells();
  board_->voice().tell_changes(board_->pressing());
}

void Orbilan2Window::refresh_labels() {
  // Most presses change neither caption, and a tick of the clock only the
  // time: a label takes a caption that changed, and the panel is fitted
  // again only when that caption's width differs from the last one's.
  bool resized = false;
  for (const auto& [shown, caption] : {std::pair{&shown_[0], &game_.Label1.Caption},
                                       std::pair{&shown_[1], &game_.Label2.Caption}}) {
    if (shown->caption == *caption) continue;
    shown->caption = *caption;
    shown->label->setText(to_display(shown->caption));
    const int width = shown->label->sizeHint().width();
    if (width == shown->width) continue;
    shown->width = width;
    resized = true;
  }
  if (resized) fit_frame();
}

void Orbilan2Window::fit_frame() {
  // The clock runs to "Time: 32767:59", wider than the frame: a caption
  // wider than its label widens both labels and the frame to the right, into
  // the space beside the board, and the frame keeps its margin around them.
  int width = to_pixels(label_width);
  for (const ShownCaption& shown : shown_) width = std::max(width, shown.width);
  for (QLabel* label : {Label1, Label2}) label->resize(width, label->height());
  Frame1->resize(
      std::max(to_pixels(frame_width), to_pixels(label_left + label_right_margin) + width),
      Frame1->height());
}

void Orbilan2Window::sync_timer() {
  // Setting the interval restarts a running QTimer; doing that at every
  // refresh would hold the clock back while the player keeps pressing.
  if (timer_->interval() != game_.Timer1.Interval) timer_->setInterval(game_.Timer1.Interval);
  if (game_.Timer1.Enabled && !timer_->isActive()) timer_->start();
  if (!game_.Timer1.Enabled && timer_->isActive()) timer_->stop();
}

}  // namespace orbilan
