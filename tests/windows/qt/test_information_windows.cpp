// The How to play and About windows, opened from the Help menu as the player
// opens them.

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "board/qt/units.h"
#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/secondary_windows.h"
#include "windows/qt/about_window.h"
#include "windows/qt/how_to_play_window.h"
#include "windows/qt/main_window.h"
#include "windows/qt/widgets.h"

using namespace orbilan;

namespace {

// Triggers the menu action and looks the window up straight after, without running the event loop,
// so the action has to open it synchronously. Every form except About1 goes through How_to_play,
// so only About1 and how_to_play1 are meaningful arguments.
QWidget* open_from_help(GameFixture& fixture, Form form) {
  (form == Form::About1 ? fixture.window->About_us : fixture.window->How_to_play)->trigger();
  return fixture.window->opener().find(form);
}

// Every line of a label's text shows: only the blank below the last line's
// baseline may be cut.
bool shows_whole_text(const QLabel& label) {
  // A wrapped label is measured by the height its text takes at the label's present width, so the
  // window must already be laid out.
  const int needed = label.wordWrap() ? label.heightForWidth(label.width())
                                      : label.fontMetrics().boundingRect(label.text()).height();
  // Wrapped text breaks to suit the width, so 0 switches the width test off for it.
  const int wide = label.wordWrap() ? 0 : label.fontMetrics().horizontalAdvance(label.text());
  // With a needed height of 30 and a descent of 4, a label 26 high passes and one 25 high fails.
  return needed - label.fontMetrics().descent() <= label.height() && wide <= label.width();
}

}  // namespace

class InformationWindows : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before any window is built: the line counts and fit checks below are measured with
  // font metrics and change with the font.
  void initTestCase() { use_game_font(); }
  // Runs after each test function and each data row, also when a failed check has returned early,
  // so no window is left for the next one to find.
  void cleanup() { destroy_all_windows(); }
  void help_texts_data();
  void help_texts();
  void help_pictures_and_target_font();
  void ok_closes_how_to_play();
  void about_lines();
  void about_frame_pictures_and_authors_block();
  void about_has_only_its_close_box();
  void texts_fit_their_labels_data();
  void texts_fit_their_labels();
  void reachable_by_a_screen_reader();
};

// The first column is the object name that help_texts looks up. Texts are compared exactly, so the
// leading spaces of Label2 and Label3 count.
void InformationWindows::help_texts_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("text");
  QTest::newRow("Label1")
      << "Label1"
      << "You have to set 5(default) circles in line vertical or horizontal in one color.";
  QTest::newRow("Label2") << "Label2"
                          << " If you did it, circle will delete.";
  QTest::newRow("Label3") << "Label3"
                          << " Every time that you move circle, it add you new 4 circles(default).";
  QTest::newRow("Label4") << "Label4"
                          << "Your target to make hi score!";
}

void InformationWindows::help_texts() {
  QFETCH(QString, label);
  QFETCH(QString, text);
  GameFixture fixture;
  // The texts name the defaults, whatever the current settings.
  fixture.settings.circles_on_turn = std::int16_t{9};
  // Both settings differ from the 4 and 5 in the texts, and are set before the window opens, so a
  // text built from the settings would fail its row.
  fixture.settings.circles_to_delete = std::string("2");
  QWidget* window = open_from_help(fixture, Form::how_to_play1);
  // The cast gives null for a missing window as well as for one of another class, so this also
  // guards the dereferences below.
  QVERIFY(qobject_cast<HowToPlayWindow*>(window));
  QCOMPARE(window->windowTitle(), "How to play");
  auto* shown = window->findChild<QLabel*>(label);
  QVERIFY(shown);
  QCOMPARE(shown->text(), text);
  QCOMPARE(shown->textFormat(), Qt::PlainText);
  QVERIFY(shown->wordWrap());
}

void InformationWindows::help_pictures_and_target_font() {
  GameFixture fixture;
  QWidget* window = open_from_help(fixture, Form::how_to_play1);
  QCOMPARE(window->size(), QSize(to_pixels(4680), to_pixels(5730)));
  // A resizable frame.
  QVERIFY(window->minimumSize() != window->maximumSize());
  const QList<std::pair<const char*, QSize>> pictures = {
      {"Image1", QSize(196, 69)}, {"Image2", QSize(196, 69)}, {"Image3", QSize(32, 32)}};
  for (const auto& [name, size] : pictures) {
    auto* picture = window->findChild<QLabel*>(name);
    QVERIFY(picture);
    QCOMPARE(picture->pixmap().size(), size);
    // Each box has its picture's size.
    QCOMPARE(picture->size(), size);
  }
  // Image1 and Image2 have the same size, so the loop above would pass with one picture loaded
  // twice; only comparing the pixels tells them apart.
  const QImage before = window->findChild<QLabel*>("Image1")->pixmap().toImage();
  const QImage after = window->findChild<QLabel*>("Image2")->pixmap().toImage();
  QVERIFY(before != after);

  auto* target = window->findChild<QLabel*>("Label4");
  QVERIFY(target->alignment().testFlag(Qt::AlignHCenter));
  QCOMPARE(target->font().pointSizeF(), 9.75);
  QVERIFY(target->font().bold());
  // value(0) yields an empty string when no family is set, so that case fails the comparison
  // instead of reading past the list.
  QCOMPARE(target->font().families().value(0), "Times New Roman");
  // Whatever face stands in for it is a serif one.
  QVERIFY2(!QFontInfo(target->font()).family().contains("Sans"),
           qPrintable(QFontInfo(target->font()).family()));
}

void InformationWindows::ok_closes_how_to_play() {
  GameFixture fixture;
  // QPointer turns null when the window is destroyed, which tells a deleted window from one that
  // is merely hidden.
  QPointer<QWidget> window = open_from_help(fixture, Form::how_to_play1);
  auto* ok = window->findChild<QPushButton*>("Command1");
  QCOMPARE(ok->text(), "OK");
  QTest::mouseClick(ok, Qt::LeftButton);
  // Keeps the event loop running until the window is gone or the wait times out, so a deferred
  // deletion has time to happen.
  QTRY_VERIFY(window.isNull());
  // The opener must not keep a pointer to the destroyed window.
  QVERIFY(fixture.window->opener().find(Form::how_to_play1) == nullptr);
  QVERIFY(fixture.window->isVisible());
}

void InformationWindows::about_lines() {
  GameFixture fixture;
  auto* about = qobject_cast<AboutWindow*>(open_from_help(fixture, Form::About1));
  QVERIFY(about);
  QCOMPARE(about->windowTitle(), "About us");
  // Caption holds the line ends as "\n\r" pairs, while the label on screen is checked below for a
  // single '\n'.
  QCOMPARE(QString::fromStdString(about->Label1.Caption),
           "Name: Orbilan\n\rVersion: 1.0\n\rRelise: 23/12/2001\n\rHome Page: orbilan.example");
  QCOMPARE(QString::fromStdString(about->Label2.Caption),
           "Name: The Orbilan team\n\rE-mail: team@orbilan.example\n\rPhone: +1 202 555 0142");
  // On screen each pair is one line break, with no stray glyph.
  auto* product = about->findChild<QLabel*>("Label1");
  auto* authors = about->findChild<QLabel*>("Label2");
  // A '\r' left in the text would stay at the head of a piece, as in "\rVersion: 1.0", and fail
  // the comparison.
  QCOMPARE(product->text().split('\n'),
           QStringList({"Name: Orbilan", "Version: 1.0", "Relise: 23/12/2001",
                        "Home Page: orbilan.example"}));
  QCOMPARE(authors->text().split('\n'),
           QStringList({"Name: The Orbilan team", "E-mail: team@orbilan.example",
                        "Phone: +1 202 555 0142"}));
  // Four and three lines tall as laid out, each line on its own.
  const int line = product->fontMetrics().lineSpacing();
  // The integer division drops any margin smaller than a line, so four lines and a few pixels
  // still give 4, while a line that wrapped would give 5.
  QCOMPARE(product->heightForWidth(product->width()) / line, 4);
  QCOMPARE(authors->heightForWidth(authors->width()) / line, 3);
}

void InformationWindows::about_frame_pictures_and_authors_block() {
  GameFixture fixture;
  QWidget* about = open_from_help(fixture, Form::About1);
  auto* Frame1 = about->findChild<QGroupBox*>("Frame1");
  auto* Frame2 = about->findChild<QGroupBox*>("Frame2");
  QCOMPARE(Frame1->title(), "About Game");
  QCOMPARE(Frame2->title(), "Autors");
  auto* icon = about->findChild<QLabel*>("Image3");
  QCOMPARE(icon->parentWidget(), Frame1);
  // The 32 by 32 icon is stretched to fill its 56 by 56 label; the portrait further down is shown
  // at its own size.
  QVERIFY(icon->hasScaledContents());
  QCOMPARE(icon->size(), QSize(56, 56));
  QCOMPARE(icon->pixmap().size(), QSize(32, 32));
  auto* portrait = about->findChild<QLabel*>("Image2");
  QCOMPARE(portrait->parentWidget(), Frame2);
  QVERIFY(!portrait->hasScaledContents());
  QCOMPARE(portrait->pixmap().size(), QSize(120, 94));
  auto* authors = about->findChild<QLabel*>("Label2");
  QCOMPARE(authors->parentWidget(), Frame2);
  // Without auto fill the label would not paint its background role, and the colour compared next
  // would never show.
  QVERIFY(authors->autoFillBackground());
  // Compared with the application's palette, not a fixed colour, so the check holds under any
  // colour scheme.
  QCOMPARE(authors->palette().color(authors->backgroundRole()),
           QApplication::palette().color(QPalette::Light));
}

void InformationWindows::about_has_only_its_close_box() {
  GameFixture fixture;
  QPointer<QWidget> about = open_from_help(fixture, Form::About1);
  QVERIFY(about->findChildren<QPushButton*>().isEmpty());
  const Qt::WindowFlags flags = about->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  // A fixed frame: the client area cannot be resized.
  QCOMPARE(about->minimumSize(), QSize(to_pixels(3990), to_pixels(4320)));
  // Equal minimum and maximum sizes are what keep the frame from being resized.
  QCOMPARE(about->maximumSize(), about->minimumSize());
  // The close box destroys it; the next opening builds it again.
  about->close();
  // Waiting for the destruction comes first; otherwise the next opening could find the old window
  // instead of building a new one.
  QTRY_VERIFY(about.isNull());
  QWidget* again = open_from_help(fixture, Form::About1);
  QVERIFY(again);
  // Three line breaks make the four product lines, so the rebuilt window has its text too.
  QCOMPARE(again->findChild<QLabel*>("Label1")->text().count('\n'), 3);
}

void InformationWindows::texts_fit_their_labels_data() {
  QTest::addColumn<int>("form");
  QTest::newRow("How to play") << static_cast<int>(Form::how_to_play1);
  QTest::newRow("About") << static_cast<int>(Form::About1);
}

void InformationWindows::texts_fit_their_labels() {
  QFETCH(int, form);
  GameFixture fixture;
  QWidget* window = open_from_help(fixture, static_cast<Form>(form));
  const QList<QLabel*> labels = window->findChildren<QLabel*>();
  int texts = 0;
  for (QLabel* label : labels) {
    // Labels that only carry a picture have no text to measure.
    if (label->text().isEmpty()) continue;
    ++texts;
    QVERIFY2(shows_whole_text(*label), qPrintable(label->objectName()));
    // Inside the window's client area.
    const QRect box(label->mapTo(window, QPoint(0, 0)), label->size());
    // The box is mapped to window coordinates because a label inside a group box has a position
    // relative to that box.
    QVERIFY2(window->rect().contains(box), qPrintable(label->objectName()));
  }
  // Keeps the test from passing on a window where the loop found hardly any text to check.
  QVERIFY(texts >= 2);
}

void InformationWindows::reachable_by_a_screen_reader() {
  GameFixture fixture;
  QWidget* help = open_from_help(fixture, Form::how_to_play1);
  // Both windows are open together here, so opening About must leave How to play alive for the
  // checks on help.
  QWidget* about = open_from_help(fixture, Form::About1);
  QCOMPARE(accessible_name(help), "How to play");
  QCOMPARE(accessible_name(about), "About us");
  QCOMPARE(accessible_name(help->findChild<QLabel*>("Label2")),
           " If you did it, circle will delete.");
  QCOMPARE(accessible_name(help->findChild<QPushButton*>("Command1")), "OK");
  QCOMPARE(accessible_name(about->findChild<QGroupBox*>("Frame2")), "Autors");
  QVERIFY(
      accessible_name(about->findChild<QLabel*>("Label2")).startsWith("Name: The Orbilan team"));
}

QTEST_MAIN(InformationWindows)
#include "test_information_windows.moc"
