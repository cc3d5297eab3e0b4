// The Options window's rules on the null front end, without a window: the
// boxes at load, Ok's range test with its error boxes, and the colour list
// recolouring the main form's squares.

#include <QTest>

#include "board/main_form.h"
#include "board/null_front_end.h"
#include "tests/support/score_files.h"
#include "tests/windows/options_table.h"
#include "windows/game_options_form.h"

using namespace orbilan;

namespace {

const std::string first_error =
    "MsgBox|Number of Circles in turn can be between 1 to 20!|16|ERROR!";
const std::string second_error =
    "MsgBox|Number of Circles to delete can be between 3 to 6!|16|ERROR!";

// The main form, loaded, and an Options form acting on it.
struct OptionsFixture {
  OptionsFixture() {
    game.Form_Load();
    form.Form_Load();
  }

  Module1 settings;
  ScriptedBoxes boxes;
  ScriptedRandom random;
  RecordingOpener opener;
  TestScoreFile score;
  Orbilan2 game{settings, boxes, random, opener, score.file};
  Game_Options form{settings, boxes, opener, &game};
};

bool all_squares_are(const Orbilan2& game, Colour colour) {
  for (int n = 1; n <= 100; ++n)
    if (game.Shape1[n].BackColor != colour) return false;
  return true;
}

}  // namespace

class GameOptionsFormTest : public QObject {
  Q_OBJECT

 private slots:
  void controls_as_made();
  void load_shows_the_settings_and_the_list();
  void load_shows_stored_texts_as_typed();
  void ok_stores_each_box_that_passes_data();
  void ok_stores_each_box_that_passes();
  void picking_recolours_the_main_forms_squares_data();
  void picking_recolours_the_main_forms_squares();
  void picking_after_the_main_window_closed_paints_nothing();
};

void GameOptionsFormTest::controls_as_made() {
  OptionsFixture fixture;
  QCOMPARE(fixture.form.Label1.Caption, "Color of squers");
  QCOMPARE(fixture.form.Label2.Caption, "Number of circles to load on turn");
  QCOMPARE(fixture.form.Label3.Caption, "Number of circles to delete");
  QCOMPARE(fixture.form.Command1.Caption, "Ok");
  QCOMPARE(fixture.form.Combo1.BackColor, RGB(192, 192, 192));
}

void GameOptionsFormTest::load_shows_the_settings_and_the_list() {
  OptionsFixture fixture;
  QCOMPARE(fixture.form.Text1.Text, "5");
  QCOMPARE(fixture.form.Text2.Text, "4");
  QCOMPARE(fixture.form.Combo1.List, (std::vector<std::string>{"Gray", "Red", "Green"}));
  QCOMPARE(fixture.form.Combo1.ListIndex, -1);
}

void GameOptionsFormTest::load_shows_stored_texts_as_typed() {
  OptionsFixture fixture;
  fixture.settings.circles_on_turn = std::string("1.0");
  fixture.settings.circles_to_delete = std::string(" 6.99");
  for (int n = 1; n <= 100; ++n) fixture.game.Shape1[n].BackColor = RGB(192, 0, 0);
  Game_Options reopened(fixture.settings, fixture.boxes, fixture.opener, &fixture.game);
  reopened.Form_Load();
  QCOMPARE(reopened.Text1.Text, "1.0");
  QCOMPARE(reopened.Text2.Text, " 6.99");
  // Nothing selected, whatever colour the squares have.
  QCOMPARE(reopened.Combo1.ListIndex, -1);
}

// The range test itself is the settings' (store_option); here, what the form
// does around it: both boxes decided in turn, each rejected one shown again,
// and the window closed in every case.
void GameOptionsFormTest::ok_stores_each_box_that_passes_data() { options_ok_rows(); }

void GameOptionsFormTest::ok_stores_each_box_that_passes() {
  QFETCH(QString, first);
  QFETCH(QString, second);
  QFETCH(bool, first_passes);
  QFETCH(bool, second_passes);
  OptionsFixture fixture;
  fixture.form.Text1.Text = first.toStdString();
  fixture.form.Text2.Text = second.toStdString();
  // What each box holds while an error box is open.
  QStringList boxes_seen;
  fixture.boxes.while_open = [&] {
    boxes_seen << QString::fromStdString(fixture.form.Text1.Text) + "|" +
                      QString::fromStdString(fixture.form.Text2.Text);
  };

  fixture.form.Command1_Click();

  QCOMPARE(fixture.settings.circles_on_turn,
           first_passes ? Setting(first.toStdString()) : Setting(std::int16_t{5}));
  QCOMPARE(fixture.settings.circles_to_delete,
           second_passes ? Setting(second.toStdString()) : Setting(std::int16_t{4}));
  std::vector<std::string> expected;
  QStringList expected_seen;
  if (!first_passes) {
    expected.push_back(first_error);
    expected_seen << first + "|" + second;
  }
  if (!second_passes) {
    // The first box shows its setting again before the second is decided.
    expected.push_back(second_error);
    expected_seen << (first_passes ? first : "5") + "|" + second;
  }
  QCOMPARE(fixture.boxes.shown, expected);
  QCOMPARE(boxes_seen, expected_seen);
  QCOMPARE(QString::fromStdString(fixture.form.Text1.Text), first_passes ? first : "5");
  QCOMPARE(QString::fromStdString(fixture.form.Text2.Text), second_passes ? second : "4");
  // Closed whether or not a box was rejected.
  QCOMPARE(fixture.opener.closed, std::vector<Form>{Form::Game_Options});
}

void GameOptionsFormTest::picking_recolours_the_main_forms_squares_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<Colour>("colour");
  QTest::newRow("Gray") << 0 << RGB(128, 128, 128);
  QTest::newRow("Red") << 1 << RGB(192, 0, 0);
  QTest::newRow("Green") << 2 << RGB(0, 192, 0);
  QTest::newRow("nothing selected") << -1 << RGB(1, 2, 3);
  QTest::newRow("past the list") << 3 << RGB(1, 2, 3);
}

void GameOptionsFormTest::picking_recolours_the_main_forms_squares() {
  QFETCH(int, position);
  QFETCH(Colour, colour);
  OptionsFixture fixture;
  for (int n = 1; n <= 100; ++n) fixture.game.Shape1[n].BackColor = RGB(1, 2, 3);
  fixture.game.Shape2[12].Visible = true;
  fixture.game.Shape2[12].BackColor = ball_colours[2];
  fixture.form.Combo1.ListIndex = position;
  fixture.form.Combo1_Click();
  QVERIFY(all_squares_are(fixture.game, colour));
  // The design-time template, the balls and the settings are not touched.
  QCOMPARE(fixture.game.Shape1[0].BackColor, RGB(128, 128, 128));
  QCOMPARE(fixture.game.Shape2[12].BackColor, ball_colours[2]);
  QCOMPARE(fixture.settings.circles_on_turn, Setting(std::int16_t{5}));
  QVERIFY(fixture.opener.closed.empty());
}

void GameOptionsFormTest::picking_after_the_main_window_closed_paints_nothing() {
  OptionsFixture fixture;
  fixture.form.main_form = nullptr;
  fixture.form.Combo1.ListIndex = 1;
  fixture.form.Combo1_Click();
  QVERIFY(all_squares_are(fixture.game, RGB(128, 128, 128)));
  // Ok still stores the settings.
  fixture.form.Text1.Text = std::string("7");
  fixture.form.Command1_Click();
  QCOMPARE(fixture.settings.circles_on_turn, Setting(std::string("7")));
}

QTEST_GUILESS_MAIN(GameOptionsFormTest)
#include "test_game_options_form.moc"
