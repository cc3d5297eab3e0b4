// What a screen reader calls the controls it lands on: each field of
// Options by the caption beside it, the Levels options by their group,
// "Dificalt", the pictures by what they show; the rules are not seen.

#include <QAccessible>
#include <QFrame>
#include <QTest>

#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/secondary_windows.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

// What labels a control for a screen reader: a caption tied to it, or its
// group.
QString labelled_by(QWidget* control) {
  QStringList labels;
  // Each pair holds the labelling interface and the kind of relation; the query already asks for
  // labels alone, so the second half goes unused.
  const auto relations =
      QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
  for (const auto& [label, relation] : relations) labels << label->text(QAccessible::Name);
  // No label at all gives an empty text, which is what rows with an empty label expect. Two labels
  // would come out as "A | B" and fail a row that names one.
  return labels.join(" | ");
}

}  // namespace

// Qt Test runs each test slot once per row of the slot with the same name plus _data, so the two
// names must change together.
class ScreenReaderNames : public QObject {
  Q_OBJECT

 private slots:
  void controls_are_heard_as_data();
  void controls_are_heard_as();
  void rules_are_not_seen_data();
  void rules_are_not_seen();
};

void ScreenReaderNames::controls_are_heard_as_data() {
  QTest::addColumn<int>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("label");
  // Values must follow the order and the types of the columns above, so the form goes in as an int
  // and is cast back in the test.
  const auto row = [](const char* title, Form form, const char* control, const char* name,
                      const char* label) {
    QTest::newRow(title) << static_cast<int>(form) << QString(control) << QString(name)
                         << QString(label);
  };
  // In Options the caption is expected twice: as the field's own name and as the text of the label
  // tied to it.
  row("the colour list", Form::Game_Options, "Combo1", "Color of squers", "Color of squers");
  row("the first box", Form::Game_Options, "Text1", "Number of circles to load on turn",
      "Number of circles to load on turn");
  row("the second box", Form::Game_Options, "Text2", "Number of circles to delete",
      "Number of circles to delete");
  // A Levels option is named by its own text, so only the label tells its group; the group itself
  // has that text as its name and no label.
  row("Beginer", Form::levels, "Option1", "Beginer", "Dificalt");
  row("Master", Form::levels, "Option3", "Master", "Dificalt");
  row("the group", Form::levels, "levels_group", "Dificalt", "");
  row("the board before", Form::how_to_play1, "Image1",
      "Part of the board: five green balls side by side in the middle row, olive and purple "
      "balls around them",
      "");
  row("the board after", Form::how_to_play1, "Image2",
      "The same part of the board after the five green balls have vanished; the other balls "
      "stay",
      "");
  row("the smiling face", Form::how_to_play1, "Image3", "A yellow smiling face", "");
  // Unlike the pictures in How to play, those in About are expected to have a label besides their
  // description.
  row("the icon", Form::About1, "Image3", "The game's icon: a red, a green and a blue ball",
      "About Game");
  row("the portrait", Form::About1, "Image2", "A portrait of the author", "Autors");
}

void ScreenReaderNames::controls_are_heard_as() {
  QFETCH(int, form);
  QFETCH(QString, control);
  QFETCH(QString, name);
  QFETCH(QString, label);
  GameFixture fixture;
  QWidget* window = fixture.opened(static_cast<Form>(form));
  // Qualified because the local variable that QFETCH made, also called control, hides the
  // function.
  QWidget* widget = orbilan::control<QWidget>(window, qPrintable(control));
  QCOMPARE(accessible_name(widget), name);
  QCOMPARE(labelled_by(widget), label);
}

void ScreenReaderNames::rules_are_not_seen_data() {
  QTest::addColumn<int>("form");
  QTest::addColumn<QStringList>("rules");
  QTest::newRow("the score panel") << static_cast<int>(Form::Orbilan2) << QStringList{"Line1"};
  QTest::newRow("How to play") << static_cast<int>(Form::how_to_play1)
                               << QStringList{"Line1", "Line2", "Line3"};
  QTest::newRow("Scores") << static_cast<int>(Form::Scores)
                          << QStringList{"Line1", "Line2", "Line3"};
}

void ScreenReaderNames::rules_are_not_seen() {
  QFETCH(int, form);
  QFETCH(QStringList, rules);
  GameFixture fixture;
  // The fixture already holds the main window; the other forms have to be opened first.
  QWidget* window = static_cast<Form>(form) == Form::Orbilan2
                        ? fixture.window.data()
                        : fixture.opened(static_cast<Form>(form));
  for (const QString& name : rules) {
    QFrame* rule = control<QFrame>(window, qPrintable(name));
    QVERIFY(rule->isVisible());  // on the screen still
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(rule);
    QCOMPARE(face->role(), QAccessible::Separator);
    // The widget itself was just found visible, so this state must come from its accessible
    // interface, not from hiding the rule.
    QVERIFY(face->state().invisible);
    // A null QString compares equal to an empty one, so either passes.
    QCOMPARE(face->text(QAccessible::Name), QString());
  }
}

// Widgets need the QApplication this macro creates. The .moc is included because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(ScreenReaderNames)
#include "test_screen_reader_names.moc"
