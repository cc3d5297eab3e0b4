// The rules drawn across the game's windows (under the score, between the
// help texts, between and under the Scores columns): each fills its whole box,
// one pixel thick, also on a screen with two device pixels per pixel, where
// it is as thick as the board's borders and the frames around it, and
// unbroken on screens with 1.25, 1.5 or 1.75.

#include <QFrame>
#include <QTest>
#include <cmath>

#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/rendering.h"
#include "tests/support/qt/secondary_windows.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

class Rules : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { destroy_all_windows(); }
  void fill_their_boxes_data();
  void fill_their_boxes();
};

void Rules::fill_their_boxes_data() {
  QTest::addColumn<double>("ratio");
  QTest::newRow("one device pixel per pixel") << 1.0;
  QTest::newRow("1.25 device pixels per pixel") << 1.25;
  QTest::newRow("1.5 device pixels per pixel") << 1.5;
  QTest::newRow("1.75 device pixels per pixel") << 1.75;
  QTest::newRow("two device pixels per pixel") << 2.0;
  QTest::newRow("three device pixels per pixel") << 3.0;
}

void Rules::fill_their_boxes() {
  QFETCH(double, ratio);
  GameFixture fixture;
  fixture.window->How_to_play->trigger();
  fixture.window->score_mnu->trigger();
  const QtOpener& opener = fixture.window->opener();
  const QList<std::pair<QWidget*, QStringList>> windows = {
      {control<QWidget>(fixture.window.data(), "Frame1"), {"Line1"}},
      {opener.find(Form::how_to_play1), {"Line1", "Line2", "Line3"}},
      {opener.find(Form::Scores), {"Line1", "Line2", "Line3"}},
  };
  // On a whole ratio every device pixel of the box; on a fractional one the
  // last row (or column) is only partly covered, so the whole ones before it,
  // along the rule's whole length.
  const int thickness = static_cast<int>(std::floor(ratio));
  for (const auto& [window, names] : windows) {
    for (const QString& name : names) {
      auto* line = control<QFrame>(window, qPrintable(name));
      const QString where = window->objectName() + " " + name;
      QVERIFY2(qMin(line->width(), line->height()) == 1, qPrintable(where));
      const QImage image = render_at(*line, ratio);
      const QColor ink = line->palette().color(QPalette::WindowText);
      const bool across = line->width() > line->height();
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          if ((across ? y : x) >= thickness) continue;
          QVERIFY2(image.pixelColor(x, y) == ink,
                   qPrintable(QString("%1 at device pixel %2, %3").arg(where).arg(x).arg(y)));
        }
      }
    }
  }
}

QTEST_MAIN(Rules)
#include "test_drawn_lines.moc"
