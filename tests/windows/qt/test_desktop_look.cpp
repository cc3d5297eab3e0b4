// The game on other desktops than the light one it was drawn for: a dark
// scheme set on the application leaves the board's borders black, so the
// selected ball's white border stands out, and the texts drawn on the game's
// own backgrounds readable; a desktop font set after the start leaves the
// game's 8-point face; the panel beside the board stays whole on screens with
// fractional device-pixel ratios.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <cmath>

#include "board/qt/units.h"
#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/rendering.h"
#include "tests/support/qt/secondary_windows.h"
#include "windows/qt/main_window.h"
#include "windows/qt/widgets.h"

using namespace orbilan;

namespace {

// A dark desktop scheme as a platform theme sets it: white texts on dark
// grays, menus included, and a light gray for the 3-D light.
QPalette dark_scheme() {
  QPalette dark(QColor(53, 53, 53));
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
    dark.setColor(role, Qt::white);
  dark.setColor(QPalette::Base, QColor(35, 35, 35));
  dark.setColor(QPalette::Light, QColor(160, 160, 160));
  return dark;
}

}  // namespace

class DesktopLook : public QObject {
  Q_OBJECT

 private slots:
  void init() { QApplication::setPalette(QApplication::style()->standardPalette()); }
  void cleanup() {
    destroy_all_windows();
    QApplication::setPalette(QApplication::style()->standardPalette());
  }
  void schemes_data();
  void borders_stay_black();
  void borders_stay_black_data() { schemes_data(); }
  void texts_read_on_the_games_backgrounds();
  void texts_read_on_the_games_backgrounds_data() { schemes_data(); }
  void inactive_windows_keep_their_colours();
  void keeps_the_game_font_data();
  void keeps_the_game_font();
  void panel_border_whole_data();
  void panel_border_whole();
};

void DesktopLook::schemes_data() {
  QTest::addColumn<bool>("dark");
  QTest::newRow("light scheme") << false;
  QTest::newRow("dark scheme") << true;
}

void DesktopLook::borders_stay_black() {
  QFETCH(bool, dark);
  if (dark) QApplication::setPalette(dark_scheme());
  GameFixture fixture;
  set_board(fixture.game(), {"12"});
  press(*fixture.window, centre_of(fixture.game(), 2));  // selected: a white border
  // Two device pixels per pixel, so that the circles' borders cover whole
  // device pixels where they touch the middle of a square's side.
  const QImage image = render_at(*fixture.window->board(), 2);
  const int pitch = 66;
  // Square 1's corner, ball 1's left edge and the selected ball 2's.
  QCOMPARE(image.pixelColor(pitch, pitch), QColor(Qt::black));
  QCOMPARE(image.pixelColor(pitch + 1, pitch + pitch / 2), QColor(Qt::black));
  QCOMPARE(image.pixelColor(2 * pitch + 1, pitch + pitch / 2), QColor(Qt::white));
  QCOMPARE(to_qcolor(menu_text), QColor(Qt::black));
  QCOMPARE(to_qcolor(window_text), QColor(Qt::black));
}

void DesktopLook::texts_read_on_the_games_backgrounds() {
  QFETCH(bool, dark);
  if (dark) QApplication::setPalette(dark_scheme());
  GameFixture fixture;
  fixture.window->Options->trigger();
  fixture.window->About_us->trigger();
  const QtOpener& opener = fixture.window->opener();
  // The colour list stays light gray; the authors block lies on the 3-D light.
  const QPalette list = control<QComboBox>(opener.find(Form::Game_Options), "Combo1")->palette();
  const QPalette authors = control<QLabel>(opener.find(Form::About1), "Label2")->palette();
  const QList<std::pair<const char*, double>> ratios = {
      {"list text", contrast_ratio(list.color(QPalette::Base), list.color(QPalette::Text))},
      {"list button text",
       contrast_ratio(list.color(QPalette::Button), list.color(QPalette::ButtonText))},
      {"authors block",
       contrast_ratio(authors.color(QPalette::Window), authors.color(QPalette::WindowText))},
  };
  for (const auto& [what, ratio] : ratios)
    QVERIFY2(ratio >= 4.5, qPrintable(QString("%1: %2:1").arg(what).arg(ratio)));
  QCOMPARE(list.color(QPalette::Base), QColor(192, 192, 192));
  QCOMPARE(authors.color(QPalette::Window), QApplication::palette().color(QPalette::Light));
}

void DesktopLook::inactive_windows_keep_their_colours() {
  GameFixture fixture;
  fixture.window->About_us->trigger();
  // A style that dims the texts of the windows that are not active, to about
  // 3.9:1 on its dark gray.
  QPalette dimmed = dark_scheme();
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dimmed.setColor(QPalette::Inactive, role, QColor(145, 145, 144));
  QApplication::setPalette(dimmed);
  QCoreApplication::processEvents();  // the windows take the new colours
  QWidget* about = fixture.window->opener().find(Form::About1);
  const QList<QWidget*> widgets = {fixture.window->Command1, fixture.window->board(),
                                   control<QLabel>(fixture.window.data(), "Label2"),
                                   control<QLabel>(about, "Label1")};
  for (const QWidget* widget : widgets) {
    const QPalette palette = widget->palette();
    const QString where = widget->objectName();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      QVERIFY2(palette.color(QPalette::Inactive, role) == Qt::white,
               qPrintable(QString("%1, role %2: %3")
                              .arg(where)
                              .arg(role)
                              .arg(palette.color(QPalette::Inactive, role).name())));
    QVERIFY2(palette.color(QPalette::Inactive, QPalette::Window) == QColor(53, 53, 53),
             qPrintable(where));
  }
}

void DesktopLook::keeps_the_game_font_data() {
  QTest::addColumn<double>("points");
  for (const double points : {8.0, 9.0, 10.0, 12.0, 14.0})
    QTest::newRow(qPrintable(QString("%1 points").arg(points))) << points;
}

void DesktopLook::keeps_the_game_font() {
  QFETCH(double, points);
  use_game_font();
  const QString face = QApplication::font().family();
  GameFixture fixture;
  // What a platform theme does once the game runs: the desktop's font on the
  // application.
  QFont desktop("DejaVu Sans");
  desktop.setPointSizeF(points);
  QApplication::setFont(desktop);
  QCOMPARE(QApplication::font().pointSizeF(), 8.0);
  QCOMPARE(QApplication::font().family(), desktop.family());
  fixture.window->About_us->trigger();
  fixture.window->How_to_play->trigger();
  QCOMPARE(fixture.window->Command1->font().pointSizeF(), 8.0);
  for (const Form form : {Form::About1, Form::how_to_play1}) {
    QWidget* window = fixture.window->opener().find(form);
    QCOMPARE(control<QLabel>(window, "Label1")->font().pointSizeF(), 8.0);
  }
  QFont back(face);
  back.setPointSizeF(8);
  QApplication::setFont(back);
}

void DesktopLook::panel_border_whole_data() {
  QTest::addColumn<double>("ratio");
  for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0})
    QTest::newRow(qPrintable(QString("ratio %1").arg(ratio))) << ratio;
}

void DesktopLook::panel_border_whole() {
  QFETCH(double, ratio);
  GameFixture fixture;
  fixture.game().Label2.Caption = "Time: 32767:59";
  fixture.window->refresh();
  auto* Frame1 = control<QGroupBox>(fixture.window.data(), "Frame1");
  const QImage image = render_at(*Frame1, ratio);
  // Below the labels the right border's last device pixels are the frame's
  // alone; at every height from the top corner to the bottom one they look
  // the same, the labels' rows included.
  const int reference = static_cast<int>(200 * ratio);
  const int from = static_cast<int>(std::ceil(4 * ratio));
  const int to = image.height() - from;
  for (int x = image.width() - static_cast<int>(std::ceil(4 * ratio)); x < image.width(); ++x) {
    const QColor expected = image.pixelColor(x, reference);
    for (int y = from; y < to; ++y)
      QVERIFY2(image.pixelColor(x, y) == expected,
               qPrintable(QString("device pixel %1, %2").arg(x).arg(y)));
  }
}

QTEST_MAIN(DesktopLook)
#include "test_desktop_look.moc"
