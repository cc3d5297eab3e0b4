// The rules drawn across the game's windows (under the score, between the
// help texts, between and under the Scores columns): each fills its whole box,
// one pixel thick, also on a screen with two device pixels per pixel, where
// it is as thick as the board's borders and the frames around it.

#include <QFrame>
#include <QTest>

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
  QTest::addColumn<int>("ratio");
  QTest::newRow("one device pixel per pixel") << 1;
  QTest::newRow("two device pixels per pixel") << 2;
}

void Rules::fill_their_boxes() {
  QFETCH(int, ratio);
  GameFixture fixture;
  fixture.window->How_to_play->trigger();
  fixture.window->score_mnu->trigger();
  const Forms& forms = fixture.window->forms();
  const QList<std::pair<QWidget*, QStringList>> windows = {
      {control<QWidget>(fixture.window.data(), "Frame1"), {"Line1"}},
      {forms.find(Form::how_to_play1), {"Line1", "Line2", "Line3"}},
      {forms.find(Form::Scores), {"Line1", "Line2", "Line3"}},
  };
  for (const auto& [window, names] : windows) {
    for (const QString& name : names) {
      auto* line = control<QFrame>(window, qPrintable(name));
      const QString where = window->objectName() + " " + name;
      QVERIFY2(qMin(line->width(), line->height()) == 1, qPrintable(where));
      const QImage image = render_at(*line, ratio);
      const QColor ink = line->palette().color(QPalette::WindowText);
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          QVERIFY2(image.pixelColor(x, y) == ink,
                   qPrintable(QString("%1 at device pixel %2, %3").arg(where).arg(x).arg(y)));
        }
      }
    }
  }
}

QTEST_MAIN(Rules)
#include "test_drawn_lines.moc"
