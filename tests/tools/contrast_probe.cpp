// How well every text of the game's windows reads on the desktop it runs on:
// starts the game as the program does (so a platform theme, a style and a
// desktop font apply), opens every window, paints each one and measures, for
// each control's text, the contrast between its background (the colour
// most of its box shows) and its ink (the colour in its box that stands
// farthest from the background). Prints one line per text, then the lowest.
// Run it where the game would run, e.g. through a virtual display:
//   QT_QPA_PLATFORMTHEME=qt6ct build/release/tests/orbilan_contrast_probe
// (or under look, which passes the environment on).

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <cstdio>

#include "board/qt/units.h"
#include "game_start.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

std::unique_ptr<RunningGame> game;
double lowest = 21;
double lowest_selected = 21;  // rows in the desktop's selection colours

// The box's background and ink, and how far apart they stand.
void measure(const QImage& image, QRect box, const QString& window, const QString& control,
             const QString& text, bool selected = false) {
  box = box.intersected(image.rect());
  if (box.isEmpty()) return;
  QHash<QRgb, int> counts;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) ++counts[image.pixel(x, y)];
  QRgb background = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) most = it.value(), background = it.key();
  QRgb ink = background;
  double ratio = 1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const double r = contrast_ratio(QColor(background), QColor(it.key()));
    if (r > ratio) ratio = r, ink = it.key();
  }
  double& least = selected ? lowest_selected : lowest;
  if (ratio < least) least = ratio;
  std::printf("%-12s %-10s %-28s bg %s ink %s %5.2f:1%s\n", qPrintable(window), qPrintable(control),
              qPrintable(text.left(28).replace('\n', ' ')), qPrintable(QColor(background).name()),
              qPrintable(QColor(ink).name()), ratio, ratio < 4.5 ? "  LOW" : "");
}

QRect in_window(QWidget* window, QWidget* widget, const QRect& rect) {
  return QRect(widget->mapTo(window, rect.topLeft()), rect.size());
}

void measure_window(QWidget* window) {
  if (!window) return;
  const QImage image = window->grab().toImage();
  const QString name = window->objectName();
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    const QString control = widget->objectName();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      // The Scores columns paint their text without holding it; a screen
      // reader is told it.
      QAccessibleInterface* view = QAccessible::queryAccessibleInterface(label);
      const QString text = view ? view->text(QAccessible::Name) : label->text();
      if (!text.isEmpty())
        measure(image, in_window(window, label, label->contentsRect()), name, control, text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      // The middle of the button, where its caption lies, not its bevel.
      const QRect inside = button->rect().adjusted(3, 3, -3, -3);
      if (!button->text().isEmpty())
        measure(image, in_window(window, button, inside), name, control, button->text());
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
      if (frame->title().isEmpty()) continue;
      QStyleOptionGroupBox option;
      option.initFrom(frame);
      option.text = frame->title();
      option.subControls = QStyle::SC_GroupBoxLabel;
      const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, frame);
      measure(image, in_window(window, frame, title), name, control, frame->title());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      if (!edit->text().isEmpty())
        measure(image, in_window(window, edit, edit->rect().adjusted(3, 3, -3, -3)), name,
                control.isEmpty() ? QString("edit") : control, edit->text());
    } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
      for (QAction* action : bar->actions())
        measure(image, in_window(window, bar, bar->actionGeometry(action)), name, "menu bar",
                action->text());
    }
  }
}

void measure_menu(QMenu* menu, const QString& name) {
  menu->popup(QPoint(40, 40));
  const QImage image = menu->grab().toImage();
  for (QAction* action : menu->actions())
    if (!action->isSeparator())
      measure(image, menu->actionGeometry(action), name, "item", action->text());
  menu->hide();
}

void measure_list(QComboBox* list) {
  list->showPopup();
  QAbstractItemView* view = list->view();
  const QImage image = view->grab().toImage();
  for (int row = 0; row < list->count(); ++row)
    measure(image, view->visualRect(list->model()->index(row, 0)), "Game_Options", "list",
            list->itemText(row), view->currentIndex().row() == row);
  list->hidePopup();
}

void probe() {
  Orbilan2Window* main_window = game->main_window;
  main_window->Command1->click();  // New Game, with the Levels window
  main_window->Options->trigger();
  main_window->score_mnu->trigger();
  main_window->How_to_play->trigger();
  main_window->About_us->trigger();
  const QtOpener& opener = main_window->opener();
  auto* options = opener.find(Form::Game_Options);
  auto* list = options->findChild<QComboBox*>("Combo1");
  // Measured with an entry in its edit field, and in its open list.
  list->setCurrentIndex(0);
  std::printf("%s, %s, %g pt\n", qPrintable(QApplication::style()->name()),
              qPrintable(QApplication::palette().color(QPalette::Window).name()),
              QApplication::font().pointSizeF());
  measure_window(main_window);
  for (const Form form :
       {Form::levels, Form::Game_Options, Form::Scores, Form::how_to_play1, Form::About1})
    measure_window(opener.find(form));
  // The bar's own menus; the untitled one holds what does not fit the bar.
  for (QMenu* menu : main_window->menuBar()->findChildren<QMenu*>())
    if (!menu->title().isEmpty()) measure_menu(menu, "menu " + menu->title());
  measure_list(list);
  std::printf("lowest %.2f:1 (a selected row in the desktop's selection colours: %.2f:1)\n", lowest,
              lowest_selected);
  std::fflush(stdout);
  QApplication::exit(lowest >= 4.5 ? 0 : 1);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  game = start_game();
  // A platform theme applies the desktop's settings once the events run.
  QTimer::singleShot(1000, &probe);
  const int code = application.exec();
  game.reset();
  return code;
}
