// The hit test, through real mouse presses on the board at pixel positions.

#include <QTest>

#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/twips_press.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class HitTest : public QObject {
  Q_OBJECT

 private slots:
  void press_yields_cell_data();
  void press_yields_cell();
  void every_button_and_modifier_plays_alike_data();
  void every_button_and_modifier_plays_alike();
};

void HitTest::press_yields_cell_data() {
  QTest::addColumn<float>("x");
  QTest::addColumn<float>("y");
  QTest::addColumn<int>("cell");
  QTest::newRow("inside the first square") << 500.f << 500.f << 1;
  QTest::newRow("inside the last square") << 5440.f << 5440.f << 100;
  QTest::newRow("column 2, row 4") << 1000.f << 2000.f << 32;
  QTest::newRow("just inside the first square") << 496.f << 496.f << 1;
  QTest::newRow("just left of the line x = 990") << 989.f << 2000.f << 31;
  QTest::newRow("just right of the line x = 990") << 991.f << 2000.f << 32;
  QTest::newRow("on a vertical line") << 990.f << 2000.f << 111;
  QTest::newRow("on a horizontal line") << 1000.f << 1980.f << 111;
  QTest::newRow("on the top-left corner") << 495.f << 495.f << 111;
  QTest::newRow("on the right edge") << 5445.f << 2000.f << 111;
  QTest::newRow("on the bottom edge") << 2000.f << 5445.f << 111;
  QTest::newRow("left of the board") << 300.f << 2000.f << 111;
  QTest::newRow("above the board") << 2000.f << 494.f << 111;
  QTest::newRow("right of the board") << 5446.f << 2000.f << 111;
  QTest::newRow("below the board") << 2000.f << 5460.f << 111;
  // Square 45 spans 2475..2970 both ways; its ball's circle leaves the corners.
  QTest::newRow("top-left corner of square 45") << 2480.f << 2480.f << 45;
  QTest::newRow("top-right corner of square 45") << 2965.f << 2480.f << 45;
  QTest::newRow("bottom-left corner of square 45") << 2480.f << 2965.f << 45;
  QTest::newRow("bottom-right corner of square 45") << 2965.f << 2965.f << 45;
}

// The same point on an empty board and on a board with a ball on every
// square: balls take no input, and a press on one selects it.
void HitTest::press_yields_cell() {
  QFETCH(float, x);
  QFETCH(float, y);
  QFETCH(int, cell);
  for (const bool balls : {false, true}) {
    GameFixture fixture;
    set_board(fixture.game(), QStringList(10, balls ? "1234123412" : ".........."));
    press_twips(*fixture.window, x, y);
    QCOMPARE(fixture.game().clicked_cell, cell);
    const int selected = balls && cell != 111 ? cell : 0;
    QCOMPARE(fixture.game().selected_cell, selected);
    if (selected != 0) QCOMPARE(fixture.game().Shape2[selected].BorderColor, white);
  }
}

void HitTest::every_button_and_modifier_plays_alike_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  const std::pair<const char*, Qt::MouseButton> buttons[] = {
      {"left", Qt::LeftButton}, {"right", Qt::RightButton}, {"middle", Qt::MiddleButton}};
  const std::pair<const char*, Qt::KeyboardModifiers> modifiers[] = {
      {"alone", Qt::NoModifier},
      {"Shift", Qt::ShiftModifier},
      {"Ctrl", Qt::ControlModifier},
      {"Alt", Qt::AltModifier},
      {"Shift+Ctrl+Alt", Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier}};
  for (const auto& [button_name, button] : buttons)
    for (const auto& [modifier_name, modifier] : modifiers)
      QTest::addRow("%s %s", button_name, modifier_name) << button << modifier;
}

// Select ball 12, press beside the board, move it to 87: the same game with
// every button and modifier.
void HitTest::every_button_and_modifier_plays_alike() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  GameFixture fixture({draw_for_cell(1), draw_for_colour(1), draw_for_cell(2), draw_for_colour(2),
                       draw_for_cell(3), draw_for_colour(3), draw_for_cell(4), draw_for_colour(4),
                       draw_for_cell(5), draw_for_colour(1)});
  Orbilan2& game = fixture.game();
  set_board(game, {"", ".2"});

  press_twips(*fixture.window, 1200, 1200, button, modifiers);
  QCOMPARE(game.selected_cell, 12);
  QCOMPARE(game.Shape2[12].BorderColor, white);
  press_twips(*fixture.window, 5500, 750, button, modifiers);
  QCOMPARE(game.selected_cell, 12);
  press_twips(*fixture.window, 3700, 4700, button, modifiers);
  QCOMPARE(game.selected_cell, 0);
  QCOMPARE(board_text(game),
           QStringList({"12341.....", "..........", "..........", "..........", "..........",
                        "..........", "..........", "..........", "......2...", ".........."}));
}

QTEST_MAIN(HitTest)
#include "test_hit_test.moc"
