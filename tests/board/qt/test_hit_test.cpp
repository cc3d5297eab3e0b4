// The hit test, through real mouse presses on the board at pixel positions
// (the handler alone: tests/board/test_hit_test.cpp).

#include <QTest>

#include "tests/board/hit_test_table.h"
#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/twips_press.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class HitTest : public QObject {
  Q_OBJECT

 private slots:
  void press_yields_cell_data() { hit_test_rows(); }
  void press_yields_cell();
  void every_button_and_modifier_plays_alike_data();
  void every_button_and_modifier_plays_alike();
};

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
