// The main window's menu commands and the information windows' loads, on the
// null front end and without a window.

#include <QTest>

#include "board/main_form.h"
#include "board/null_front_end.h"
#include "tests/support/core_game.h"
#include "windows/about_form.h"
#include "windows/how_to_play_form.h"

using namespace orbilan;

// The columns hold std::vector<Form>; Qt derives the container's meta-type from that of its
// element, so declaring Form is enough.
Q_DECLARE_METATYPE(Form)

class MenusTest : public QObject {
  Q_OBJECT

 private slots:
  void commands_open_and_close_their_windows_data();
  void commands_open_and_close_their_windows();
  void how_to_play_texts_and_ok();
  void about_lines();
};

void MenusTest::commands_open_and_close_their_windows_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<std::vector<Form>>("opened");
  QTest::addColumn<std::vector<Form>>("closed");
  // The one row that expects a close and no opening; closing the main form is how Exit ends the
  // game.
  QTest::newRow("File, Exit") << "Exit" << std::vector<Form>{} << std::vector<Form>{Form::Orbilan2};
  QTest::newRow("Options") << "Options" << std::vector<Form>{Form::Game_Options}
                           << std::vector<Form>{};
  QTest::newRow("Score") << "score_mnu" << std::vector<Form>{Form::Scores} << std::vector<Form>{};
  QTest::newRow("Help, How to play")
      << "How_to_play" << std::vector<Form>{Form::how_to_play1} << std::vector<Form>{};
  QTest::newRow("Help, About") << "About_us" << std::vector<Form>{Form::About1}
                               << std::vector<Form>{};
  QTest::newRow("File, New Game") << "New_Game" << std::vector<Form>{Form::levels}
                                  << std::vector<Form>{};
}

// Every row expects at least one window opened or closed, so a command name that matches none of
// the branches below fails on the empty lists instead of passing unnoticed.
void MenusTest::commands_open_and_close_their_windows() {
  QFETCH(QString, command);
  QFETCH(std::vector<Form>, opened);
  QFETCH(std::vector<Form>, closed);
  CoreGame core;
  Orbilan2& game = core.game();
  const RecordingOpener& opener = core.opener;
  const ScriptedBoxes& boxes = core.boxes;
  game.Shape2[50].Visible = true;
  // A score other than zero, so that a command which resets it can be told from one which leaves
  // it alone.
  game.score = 40;
  if (command == "Exit") game.Exit_Click();
  if (command == "Options") game.Options_Click();
  if (command == "score_mnu") game.score_mnu_Click();
  if (command == "How_to_play") game.How_to_play_Click();
  if (command == "About_us") game.About_us_Click();
  // No on_open handler is set here, so the Levels window is only recorded and the new game goes on
  // without its load step.
  if (command == "New_Game") game.New_Game_Click();
  QCOMPARE(opener.opened, opened);
  QCOMPARE(opener.closed, closed);
  // Only New Game touches the game; Exit records nothing.
  QVERIFY(boxes.shown.empty());
  // In the New_Game row 40 falls to 0; in the other five it stays 40.
  QCOMPARE(game.score, command == "New_Game" ? 0 : 40);
  // The clock is off beforehand and only a new game starts it, so opening or closing a window must
  // not set it running.
  QCOMPARE(game.Timer1.Enabled, command == "New_Game");
}

void MenusTest::how_to_play_texts_and_ok() {
  RecordingOpener opener;
  how_to_play1 form(opener);
  form.Form_Load();
  QCOMPARE(form.Label1.Caption,
           "You have to set 5(default) circles in line vertical or horizontal in one color.");
  // The leading space belongs to the caption, here and in Label3, and the comparison is exact.
  QCOMPARE(form.Label2.Caption, " If you did it, circle will delete.");
  QCOMPARE(form.Label3.Caption,
           " Every time that you move circle, it add you new 4 circles(default).");
  QCOMPARE(form.Label4.Caption, "Your target to make hi score!");
  QCOMPARE(form.Command1.Caption, "OK");
  // OK reports the close through the opener given to the constructor; the form itself has no
  // window to shut.
  form.Command1_Click();
  QCOMPARE(opener.closed, std::vector<Form>{Form::how_to_play1});
}

void MenusTest::about_lines() {
  About1 form;
  // The frame captions come with the object, but both labels stay empty until this call.
  form.Form_Load();
  QCOMPARE(form.Frame1.Caption, "About Game");
  QCOMPARE(form.Frame2.Caption, "Autors");
  // Written out in full rather than built from line_break and the header's constants, so a change
  // to any of those shows up here.
  QCOMPARE(form.Label1.Caption,
           "Name: Orbilan\n\rVersion: 1.0\n\rRelise: 23/12/2001\n\rHome Page: orbilan.example");
  QCOMPARE(form.Label2.Caption,
           "Name: The Orbilan team\n\rE-mail: team@orbilan.example\n\rPhone: +1 202 555 0142");
}

QTEST_GUILESS_MAIN(MenusTest)
#include "test_menus.moc"
