// The Levels window's rules on the null front end, without a window: the
// reset at load, the three presets and OK.

#include <QTest>

#include "board/main_form.h"
#include "board/null_front_end.h"
#include "tests/support/board_play.h"
#include "tests/support/core_game.h"
#include "windows/levels_form.h"

using namespace orbilan;

namespace {

// The cast selects the int16_t form of Setting, the numeric kind that the presets store, as
// opposed to the std::string form that holds typed text.
Setting number(int value) { return Setting(static_cast<std::int16_t>(value)); }

// Which options are selected, Option1 first: "100" for Beginer.
QString checks(const levels& form) {
  QString marks;
  // Reads the marks in a fixed order and takes all three, so a second option left selected would
  // show up: "110" rather than "010".
  for (const OptionButton* option : {&form.Option1, &form.Option2, &form.Option3})
    marks += option->Value ? '1' : '0';
  return marks;
}

}  // namespace

// Registers Setting with Qt's meta-type system, which the Setting columns of the data table and
// QFETCH use to carry the values.
Q_DECLARE_METATYPE(Setting)

class LevelsFormTest : public QObject {
  Q_OBJECT

 private slots:
  void controls_as_made();
  void load_resets_both_settings_data();
  void load_resets_both_settings();
  void each_option_writes_its_pair_data();
  void each_option_writes_its_pair();
  void ok_closes_without_writing();
  void new_game_opens_levels_which_resets_the_settings();
};

void LevelsFormTest::controls_as_made() {
  Module1 settings;
  RecordingOpener opener;
  // No Form_Load here: the captions and the "100" below are what the constructor alone gives.
  const levels form(settings, opener);
  QCOMPARE(form.Label4.Caption, "Dificalt");
  QCOMPARE(form.Option1.Caption, "Beginer");
  QCOMPARE(form.Option2.Caption, "Normal");
  QCOMPARE(form.Option3.Caption, "Master");
  QCOMPARE(form.Command1.Caption, "OK");
  QCOMPARE(checks(form), "100");
}

void LevelsFormTest::load_resets_both_settings_data() {
  QTest::addColumn<Setting>("on_turn");
  QTest::addColumn<Setting>("to_delete");
  QTest::newRow("the defaults at start") << number(5) << number(4);
  QTest::newRow("Master chosen before") << number(5) << number(5);
  // Typed texts in both settings give the holds_text check something to change; the other rows
  // start from numbers.
  QTest::newRow("texts typed in Options")
      << Setting(std::string("7.0")) << Setting(std::string("6.99"));
}

void LevelsFormTest::load_resets_both_settings() {
  QFETCH(Setting, on_turn);
  QFETCH(Setting, to_delete);
  // The form works on this same object, so whatever pair the row puts in, the load has to replace
  // it with 3 and 3.
  Module1 settings{on_turn, to_delete};
  RecordingOpener opener;
  levels form(settings, opener);
  form.Form_Load();
  // Numbers again, not the texts they replace.
  QCOMPARE(settings.circles_on_turn, number(3));
  QCOMPARE(settings.circles_to_delete, number(3));
  QVERIFY(!settings.circles_on_turn.holds_text());
  QCOMPARE(checks(form), "100");
  // Loading only writes settings and marks; it asks the opener for nothing.
  QVERIFY(opener.opened.empty() && opener.closed.empty());
}

void LevelsFormTest::each_option_writes_its_pair_data() {
  QTest::addColumn<QStringList>("clicks");
  // One number is enough for a row because an option writes the same value to both settings.
  QTest::addColumn<int>("pair");
  QTest::addColumn<QString>("selected");
  QTest::newRow("Beginer") << QStringList{"Option1"} << 3 << "100";
  QTest::newRow("Normal") << QStringList{"Option2"} << 4 << "010";
  QTest::newRow("Master") << QStringList{"Option3"} << 5 << "001";
  QTest::newRow("Master, then Normal") << QStringList{"Option3", "Option2"} << 4 << "010";
  // Would fail if a click on the selected option skipped its write: the settings would still hold
  // "9" and "6".
  QTest::newRow("Normal twice") << QStringList{"Option2", "Option2"} << 4 << "010";
  QTest::newRow("back to Beginer") << QStringList{"Option3", "Option1"} << 3 << "100";
}

// For "Master, then Normal" the load leaves 3 and 3, the first click turns "9" and "6" into 5 and
// 5, the texts go in again, and the second click leaves 4 and 4 with marks "010".
void LevelsFormTest::each_option_writes_its_pair() {
  QFETCH(QStringList, clicks);
  QFETCH(int, pair);
  QFETCH(QString, selected);
  Module1 settings;
  RecordingOpener opener;
  levels form(settings, opener);
  form.Form_Load();
  for (const QString& click : clicks) {
    // Texts typed in the Options window meanwhile: every click writes its
    // pair again, also on the option already selected.
    settings.circles_on_turn = std::string("9");
    settings.circles_to_delete = std::string("6");
    if (click == "Option1") form.Option1_Click();
    if (click == "Option2") form.Option2_Click();
    if (click == "Option3") form.Option3_Click();
  }
  QCOMPARE(settings.circles_on_turn, number(pair));
  QCOMPARE(settings.circles_to_delete, number(pair));
  QCOMPARE(checks(form), selected);
}

void LevelsFormTest::ok_closes_without_writing() {
  Module1 settings;
  RecordingOpener opener;
  levels form(settings, opener);
  form.Form_Load();
  // Moves the settings off the 3 and 3 of the load, so a reset by OK would be noticed.
  form.Option2_Click();
  form.Command1_Click();
  QCOMPARE(opener.closed, std::vector<Form>{Form::levels});
  QCOMPARE(settings.circles_on_turn, number(4));
  QCOMPARE(settings.circles_to_delete, number(4));
}

void LevelsFormTest::new_game_opens_levels_which_resets_the_settings() {
  // New Game asks for the Levels window first; made afresh, its load step
  // overwrites what the Options window stored.
  CoreGame core;
  Orbilan2& game = core.game();
  Module1& settings = core.settings;
  RecordingOpener& opener = core.opener;
  settings.circles_on_turn = std::string("12");
  settings.circles_to_delete = std::string("5.5");
  levels form(settings, opener);
  std::vector<int> balls_when_opened;
  // Plays the front end's part: when the game asks for the Levels window, its load step runs at
  // once, inside the New Game click and on the same settings the game uses.
  opener.on_open = [&](Form opened) {
    if (opened != Form::levels) return;
    balls_when_opened.push_back(ball_count(game));
    form.Form_Load();
  };
  // One ball on the board beforehand, so the count taken at opening tells whether clearing has
  // already happened.
  game.Shape2[7].Visible = true;
  // The button and the menu command must act alike. Only the first pass starts from the typed
  // texts; the second finds the 3 and 3 and the five balls left by the first.
  for (const bool from_menu : {false, true}) {
    if (from_menu)
      game.New_Game_Click();
    else
      game.Command1_Click();
    QCOMPARE(settings.circles_on_turn, number(3));
    QCOMPARE(settings.circles_to_delete, number(3));
    // Five balls although circles_on_turn is 3 by now: the opening deal does not follow that
    // setting.
    QCOMPARE(ball_count(game), 5);
    QVERIFY(game.Timer1.Enabled);
  }
  QCOMPARE(opener.opened, (std::vector<Form>{Form::levels, Form::levels}));
  // Opened before the board is cleared: the ball left on it, then the five
  // of the first New Game.
  QCOMPARE(balls_when_opened, (std::vector<int>{1, 5}));
}

// Runs on a core application without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(LevelsFormTest)
#include "test_levels_form.moc"
