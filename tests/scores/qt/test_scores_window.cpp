// The Scores window as the player opens it from the Score menu: its columns,
// their texts and, for long files, the scroll bar.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "board/qt/units.h"
#include "scores/qt/scores_window.h"
#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/secondary_windows.h"
#include "tests/support/score_files.h"
#include "windows/qt/boxes.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

// Pads to the full width a name has in the file, since the list shows a record's trailing blanks
// too: "Ann" becomes "Ann" and 17 spaces. A longer name would come back uncut.
QString padded(const QString& name) { return name.leftJustified(name_length, ' '); }

// The file's records, one a line: "name|score|minutes|seconds".
std::vector<ScoreRecord> records_of(const QStringList& lines) {
  // Splitting at each bar means a name here cannot contain one, and a line needs all four fields,
  // as they are taken by index. A number that does not parse counts as 0, which for the score
  // would leave the game out of the list.
  std::vector<ScoreRecord> records;
  for (const QString& line : lines) {
    const QStringList fields = line.split('|');
    records.push_back(score_record(fields[0].toStdString(), fields[1].toInt(), fields[2].toInt(),
                                   fields[3].toInt()));
  }
  return records;
}

// A file of so many games, all with points, most of them tied.
std::vector<ScoreRecord> games(int count) {
  // Points run from 10 to 170 and are never 0, so every game made here is listed: k = 16 gives
  // 170, k = 17 gives 10, k = 18 gives 20. The time is k seconds in minutes and seconds, so k =
  // 200 gives 3:20.
  std::vector<ScoreRecord> records;
  for (int k = 1; k <= count; ++k)
    records.push_back(
        score_record(std::string("P").append(std::to_string(k)), k % 17 * 10 + 10, k / 60, k % 60));
  return records;
}

// Opens the Scores window through the main window's menu and holds both for one test. The file is
// read during construction, so a test must write its score file first; what it writes later is not
// in the columns.
struct ScoresFixture {
  // Both arguments go on to the game: the calls through which a test can make the file fail, and
  // the limits it lowers to reach an edge with a small file. The calls are held by pointer, so the
  // object behind them must be declared before this fixture.
  explicit ScoresFixture(FileCalls* calls = nullptr, const ScoreFileLimits& limits = {})
      : game({}, calls, limits) {
    game.window->score_mnu->trigger();
    window = qobject_cast<ScoresWindow*>(game.window->opener().find(Form::Scores));
    // A constructor cannot use QVERIFY to fail the test, and every member below relies on an open
    // window, so the run is ended here.
    if (!window || !QTest::qWaitForWindowExposed(window)) qFatal("the Scores window did not open");
  }
  // The window goes while the main window still exists, as members are destroyed only after this
  // body. If the player's OK has already closed and deleted it, the pointer is null and the delete
  // does nothing.
  ~ScoresFixture() { delete window; }
  ScoresFixture(const ScoresFixture&) = delete;
  ScoresFixture& operator=(const ScoresFixture&) = delete;

  QLabel* label(const char* name) const { return window->findChild<QLabel*>(name); }
  // Counts from 1, like the labels' names, while Scores::text() counts from 0: column(1) shows
  // what text(0) holds. Any k other than 1 or 2 gives the Time column.
  QString column(int k) const {
    return accessible_name(label(k == 1 ? "Label1" : k == 2 ? "Label2" : "Label3"));
  }
  QScrollBar* scroll_bar() const {
    return window->findChild<QScrollArea*>("scroll_area")->verticalScrollBar();
  }

  GameFixture game;
  // A QPointer, because the window may delete itself when closed: it then turns null, which
  // ok_closes_the_window() waits for and the destructor depends on.
  QPointer<ScoresWindow> window;
};

}  // namespace

// Qt Test runs a function once for each row of its "_data" partner, with init() and cleanup()
// around every row, so no row finds the file or windows of the one before.
class ScoresWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void lays_out_the_columns();
  void shows_headers_alone_without_games_data();
  void shows_headers_alone_without_games();
  void lists_games_best_first_data();
  void lists_games_best_first();
  void keeps_the_line_codes_in_the_columns_text();
  void shows_names_as_plain_text();
  void paints_rows_where_a_plain_label_does_data();
  void paints_rows_where_a_plain_label_does();
  void fits_28_games_without_a_scroll_bar();
  void scrolls_a_long_file_as_one_sheet();
  void ok_closes_the_window();
  void tells_when_the_rest_was_not_listed_data();
  void tells_when_the_rest_was_not_listed();
  void the_boxes_as_the_player_sees_them_data();
  void the_boxes_as_the_player_sees_them();
  void warns_when_the_file_was_not_read_whole_data();
  void warns_when_the_file_was_not_read_whole();
};

// The rows for a missing file count on this: they write nothing and need the reading to find no
// file.
void ScoresWindowTest::init() { remove_score_file(); }
// Windows go before the file. The test of the real boxes opens its Scores window without a
// ScoresFixture, so nothing in that test deletes it by name.
void ScoresWindowTest::cleanup() {
  destroy_all_windows();
  remove_score_file();
}

void ScoresWindowTest::lays_out_the_columns() {
  ScoresFixture scores;
  QCOMPARE(scores.window->windowTitle(), QString("Scores"));
  QCOMPARE(scores.window->size(), QSize(to_pixels(4680), to_pixels(6120)));
  // The columns and lines may lie inside other widgets, the scroll area among them, so their own
  // positions would not compare. Mapping the top left corner to the window puts all of them, and
  // the button, in one system.
  const auto place = [&](const char* name) {
    const QWidget* widget = scores.window->findChild<QWidget*>(name);
    return QRect(widget->mapTo(scores.window.data(), QPoint(0, 0)), widget->size());
  };
  QCOMPARE(place("Label1"), to_pixels(120, 120, 1815, 5055));
  QCOMPARE(place("Label2"), to_pixels(2160, 120, 1215, 5055));
  QCOMPARE(place("Label3"), to_pixels(3600, 120, 855, 5055));
  // The upright lines are 15 units shorter than the columns, 5040 against 5055. The same
  // difference must hold when a long file stretches them, see scrolls_a_long_file_as_one_sheet().
  QCOMPARE(place("Line1"), to_pixels(2040, 120, 15, 5040));
  QCOMPARE(place("Line2"), to_pixels(3480, 120, 15, 5040));
  QCOMPARE(place("Line3"), to_pixels(120, 360, 4320, 15));
  QCOMPARE(place("Command1"), to_pixels(1320, 5400, 1935, 495));
  QCOMPARE(scores.window->findChild<QPushButton*>("Command1")->text(), QString("OK"));
  // One font for the three columns, so their rows line up.
  QCOMPARE(scores.label("Label2")->font(), scores.label("Label1")->font());
  // A different font could have another line height, and the rows would drift apart further down
  // the list.
  QCOMPARE(scores.label("Label3")->font(), scores.label("Label1")->font());
}

void ScoresWindowTest::shows_headers_alone_without_games_data() {
  QTest::addColumn<QByteArray>("file");
  // A null array stands for no file at all; the test writes a file only when the array is not
  // null, which keeps this row apart from the next.
  QTest::newRow("missing file") << QByteArray();
  QTest::newRow("empty file") << QByteArray("");
  // Both games have a time above 0, so it is the 0 points alone that keep them out.
  QTest::newRow("only games of 0 points") << bytes_of(records_of({"Ann|0|0|5", "Bob|0|1|0"}));
  // Too few bytes for a whole record, so there is no game to list.
  QTest::newRow("a fragment alone") << QByteArray(25, 'x');
}

void ScoresWindowTest::shows_headers_alone_without_games() {
  QFETCH(QByteArray, file);
  if (!file.isNull()) write_score_file(file);
  ScoresFixture scores;
  QCOMPARE(scores.column(1), QString("Name\n\n"));
  QCOMPARE(scores.column(2), QString("Score\n\n"));
  QCOMPARE(scores.column(3), QString("Time\n\n"));
  // The reading creates a missing file, empty, and changes no other.
  QCOMPARE(score_file_bytes(), file.isNull() ? QByteArray("") : file);
}

void ScoresWindowTest::lists_games_best_first_data() {
  QTest::addColumn<QStringList>("file");
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<QString>("points");
  QTest::addColumn<QString>("times");
  // The file's order is A, B, C with 120, 50 and 300 points; sorted by points, C comes first.
  // Times are written without leading zeros, so 3 minutes 7 seconds reads "3:7".
  QTest::newRow("three games") << QStringList{"A|120|3|7", "B|50|1|5", "C|300|12|30"}
                               << QStringList{"C", "A", "B"} << "300\n120\n50\n"
                               << "12:30\n3:7\n1:5\n";
  // Tied games do not keep the file's order: A, B, C, D come out as B, A, D, C. A stable sort put
  // in place of the present one would fail here.
  QTest::newRow("ties in the exchange's order")
      << QStringList{"A|10|0|1", "B|10|0|2", "C|10|0|3", "D|10|0|4"}
      << QStringList{"B", "A", "D", "C"} << "10\n10\n10\n10\n"
      << "0:2\n0:1\n0:4\n0:3\n";
  // Only a score of exactly 0 leaves a game out: -20 stays and sorts below 40. Minutes are not
  // carried into hours, so 61 minutes read "61:0".
  QTest::newRow("0 points left out, negative listed last")
      << QStringList{"A|0|9|9", "B|-20|0|59", "C|40|61|0"} << QStringList{"C", "B"} << "40\n-20\n"
      << "61:0\n0:59\n";
  QTest::newRow("a name's own spaces and padding")
      << QStringList{"  Ann|70|2|0"} << QStringList{"  Ann"} << "70\n"
      << "2:0\n";
  QTest::newRow("e acute") << QStringList{QString::fromUtf8("Ren\u00e9|5|0|0")}
                           << QStringList{QString::fromUtf8("Ren\u00e9")} << "5\n"
                           << "0:0\n";
  // Left as it is, the break would give this name two lines and push every later name off the line
  // of its score and time. One question mark takes its place, so the name keeps its length.
  QTest::newRow("a line break in a name from the file")
      << QStringList{"A\nB|30|1|1"} << QStringList{"A?B"} << "30\n"
      << "1:1\n";
}

void ScoresWindowTest::lists_games_best_first() {
  QFETCH(QStringList, file);
  QFETCH(QStringList, names);
  QFETCH(QString, points);
  QFETCH(QString, times);
  // A fragment at the end lists nothing.
  write_score_file(bytes_of(records_of(file)) + QByteArray(7, 'z'));
  ScoresFixture scores;
  QString name_column = "Name\n\n";
  // The rows give names without their padding; the column is expected to show all of it, then one
  // line break after each name, the last included.
  for (const QString& name : names) name_column += padded(name) + "\n";
  QCOMPARE(scores.column(1), name_column);
  QCOMPARE(scores.column(2), "Score\n\n" + points);
  QCOMPARE(scores.column(3), "Time\n\n" + times);
}

void ScoresWindowTest::keeps_the_line_codes_in_the_columns_text() {
  write_score_file(bytes_of(records_of({"Ann|120|1|5", "Bob|50|12|30"})));
  ScoresFixture scores;
  const Scores& form = scores.window->form();
  // The pair is a line feed and then a carriage return, not the other way round. The header is
  // followed by two pairs, the second making the blank line above the games.
  QCOMPARE(form.text(0),
           std::string("Name\n\r\n\rAnn                 \n\rBob                 \n\r"));
  QCOMPARE(form.text(1), std::string("Score\n\r\n\r120\n\r50\n\r"));
  QCOMPARE(form.text(2), std::string("Time\n\r\n\r1:5\n\r12:30\n\r"));
  // On screen each pair is one line break, and no carriage return is left.
  QVERIFY(!scores.column(1).contains('\r'));
  // Two breaks belong to the header and the blank line, and one to each of the two games.
  QCOMPARE(scores.column(1).count('\n'), 4);
}

void ScoresWindowTest::shows_names_as_plain_text() {
  write_score_file(bytes_of(records_of({"<b>x</b>|20|0|1", "<img src=a>|10|0|2"})));
  ScoresFixture scores;
  QLabel* names = scores.label("Label1");
  // QLabel's default format guesses from the text and would take these names for markup: the first
  // would show as a bold x, the second as an image. The format is checked as well as the text,
  // because the text would read the same either way.
  QCOMPARE(names->textFormat(), Qt::PlainText);
  QCOMPARE(accessible_name(names),
           "Name\n\n" + padded("<b>x</b>") + "\n" + padded("<img src=a>") + "\n");
  for (const char* column : {"Label2", "Label3"})
    QCOMPARE(scores.label(column)->textFormat(), Qt::PlainText);
}

void ScoresWindowTest::paints_rows_where_a_plain_label_does_data() {
  QTest::addColumn<int>("games");  // 0: three games, one with a name like markup
  QTest::addColumn<int>("from_row");
  QTest::newRow("three games") << 0 << 0;
  QTest::newRow("200 games, whole") << 200 << 0;
  // A paint that starts far down the list.
  QTest::newRow("200 games, from row 150") << 200 << 150;
}

void ScoresWindowTest::paints_rows_where_a_plain_label_does() {
  // The columns paint only the rows in view; in view, each row must stand
  // where a plain label would put it, to the pixel.
  QFETCH(int, games);
  QFETCH(int, from_row);
  write_score_file(bytes_of(games == 0
                                ? records_of({"Ann|120|3|7", "<b>x</b>|50|1|5", "Cy|300|12|30"})
                                : ::games(games)));
  ScoresFixture scores;
  for (const char* name : {"Label1", "Label2", "Label3"}) {
    QLabel* column = scores.label(name);
    QLabel plain;
    plain.setFont(column->font());
    plain.setTextFormat(Qt::PlainText);
    // A QLabel centres its text vertically by default; without the top alignment the three games
    // would stand halfway down the plain label.
    plain.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plain.setText(accessible_name(column));
    plain.resize(column->size());
    // The area starts on a line boundary and is at most 400 pixels high, less if the column ends
    // sooner, so even the column of 200 games is compared in a small image.
    const int top = from_row * column->fontMetrics().lineSpacing();
    const QRect area(0, top, column->width(), std::min(column->height() - top, 400));
    // Both images are brought to one pixel format first, so that only colours can make them
    // differ.
    QCOMPARE(column->grab(area).toImage().convertToFormat(QImage::Format_RGB32),
             plain.grab(area).toImage().convertToFormat(QImage::Format_RGB32));
  }
}

void ScoresWindowTest::fits_28_games_without_a_scroll_bar() {
  write_score_file(bytes_of(games(28)));
  ScoresFixture scores;
  // With header and blank line, 28 games make 30 lines.
  QCOMPARE(scores.column(2).count('\n'), 2 + 28);
  QVERIFY(!scores.scroll_bar()->isVisible());
  QCOMPARE(scores.scroll_bar()->maximum(), 0);
  // All 28 rows are inside the column, the last one included.
  QLabel* names = scores.label("Label1");
  QString shown = accessible_name(names);
  // The last line break would count as one more, empty, line in the measured height.
  shown.chop(1);
  const int text_height =
      names->fontMetrics()
          .boundingRect(names->contentsRect(), Qt::AlignLeft | Qt::AlignTop, shown)
          .height();
  QVERIFY(text_height <= names->height());
  // The column has kept its designed height, so the rows fit without the sheet having grown.
  QCOMPARE(names->height(), to_pixels(5055));
}

void ScoresWindowTest::scrolls_a_long_file_as_one_sheet() {
  const std::vector<ScoreRecord> records = games(200);
  write_score_file(bytes_of(records));
  ScoresFixture scores;
  QVERIFY(scores.scroll_bar()->isVisible());
  QVERIFY(scores.scroll_bar()->maximum() > 0);
  // Every game listed, best first, and the three columns equally long.
  const QStringList points = scores.column(2).split('\n');
  // Splitting leaves an empty piece after the last break, so 202 lines give 203 pieces.
  QCOMPARE(points.size(), 2 + 200 + 1);
  // Starts at 3 so that the first pair compared is the first two games, at 2 and 3, and ends with
  // the last two, at 200 and 201; the header and the empty last piece stay out.
  for (qsizetype k = 3; k < 2 + 200; ++k) QVERIFY(points[k - 1].toInt() >= points[k].toInt());
  QCOMPARE(scores.column(1).count('\n'), 2 + 200);
  QCOMPARE(scores.column(3).count('\n'), 2 + 200);
  // All columns and the line between them must grow by the same amount, as they scroll together.
  const int height = scores.label("Label1")->height();
  QVERIFY(height > to_pixels(5055));
  QCOMPARE(scores.label("Label2")->height(), height);
  QCOMPARE(scores.label("Label3")->height(), height);
  QCOMPARE(scores.window->findChild<QWidget*>("Line1")->height(), height - to_pixels(15));

  // Scrolled to the end, the headers go up with the rows, the OK button stays.
  scores.scroll_bar()->setValue(scores.scroll_bar()->maximum());
  QVERIFY(scores.label("Label1")->mapTo(scores.window.data(), QPoint(0, 0)).y() < 0);
  QVERIFY(scores.window->findChild<QPushButton*>("Command1")->isVisible());
}

void ScoresWindowTest::ok_closes_the_window() {
  ScoresFixture scores;
  QTest::mouseClick(scores.window->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  // The window need not be gone when the click returns, so this lets events run until the pointer
  // turns null or the time for trying is up.
  QTRY_VERIFY(scores.window.isNull());
  QCOMPARE(scores.game.window->opener().find(Form::Scores), nullptr);
}

void ScoresWindowTest::tells_when_the_rest_was_not_listed_data() {
  QTest::addColumn<int>("records");
  QTest::addColumn<bool>("told");
  // The edge of the limit: exactly four records in the file and four read means nothing was left
  // out, so no box may appear.
  QTest::newRow("as many as are read") << 4 << false;
  QTest::newRow("more than are read") << 6 << true;
}

void ScoresWindowTest::tells_when_the_rest_was_not_listed() {
  QFETCH(int, records);
  QFETCH(bool, told);
  // The best games come last in the file, after the four that are read.
  write_score_file(
      bytes_of(records_of({"A|10|0|1", "B|30|0|2", "C|20|0|3", "D|40|0|4", "E|90|0|5", "F|80|0|6"}))
          .left(static_cast<qsizetype>(records) * record_size));
  // The limit counts records in the file's order, before sorting. That is why E and F, with 90 and
  // 80 points, are missing from the column even though they are the best.
  ScoresFixture scores(nullptr, {.records_read = 4});
  const std::string box = "MsgBox|Only the first 4 games in \"score.dat\" are listed.|64|Scores";
  QCOMPARE(scores.game.boxes.shown,
           told ? std::vector<std::string>{box} : std::vector<std::string>{});
  // The four read, ordered among themselves.
  QCOMPARE(scores.column(2), QString("Score\n\n40\n30\n20\n10\n"));
}

void ScoresWindowTest::the_boxes_as_the_player_sees_them_data() {
  QTest::addColumn<QString>("what");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QMessageBox::Icon>("icon");
  QTest::addColumn<QString>("listed");  // the Score column after OK
  // News, not a failure: nothing is lost.
  QTest::newRow("more games than are read") << "more games"
                                            << "Only the first 2 games in \"score.dat\" are listed."
                                            << QMessageBox::Information << "Score\n\n30\n10\n";
  // A warning: the list lacks games, though the player did nothing wrong.
  QTest::newRow("a file that cannot be read")
      << "folder"
      << "Not every game in \"score.dat\" could be read, so this list may be incomplete or "
         "empty.\nIt is not a regular file."
      << QMessageBox::Warning << "Score\n\n";
}

// The real box, from the real Score menu: its icon, one OK, the text as it
// stands; after OK the window opens with what was read.
void ScoresWindowTest::the_boxes_as_the_player_sees_them() {
  QFETCH(QString, what);
  QFETCH(QString, text);
  QFETCH(QMessageBox::Icon, icon);
  QFETCH(QString, listed);
  if (what == "folder")
    make_odd_score_file("folder");
  else
    write_score_file(bytes_of(records_of({"A|10|0|1", "B|30|0|2", "C|20|0|3"})));
  // With three games in the file and a limit of two, A and B are read and listed as 30 and 10; C's
  // 20 is what the box tells of. The folder gives no game at all.
  RealBoxesFixture fixture({}, nullptr, {.records_read = 2});
  QPointer<Orbilan2Window>& window = fixture.window;

  QString shown_title, shown_text;
  QMessageBox::Icon shown_icon = QMessageBox::NoIcon;
  QList<QMessageBox::StandardButton> buttons;
  Qt::TextFormat format = Qt::AutoText;
  // Starts as true, the failing value, so that the test cannot pass if the box never came and the
  // lambda never reached this.
  bool scores_open_behind = true;
  QTimer reader;
  // Only notes what it sees, and the checks come after the menu returns. A failing QCOMPARE in
  // here would leave just the lambda, with the box still open and the test stuck behind it.
  connect(&reader, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The timer may fire before the box exists or is shown; it then tries again 10 milliseconds
    // later.
    if (box == nullptr || !box->isVisible()) return;
    // Stopped before the click, so that no later tick reads or clicks a box twice.
    reader.stop();
    shown_title = box->windowTitle();
    shown_text = box->text();
    shown_icon = box->icon();
    format = box->textFormat();
    for (QAbstractButton* button : box->buttons()) buttons << box->standardButton(button);
    scores_open_behind = window->opener().find(Form::Scores) != nullptr;
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  // Must run before the menu is triggered: the box is modal and holds trigger() until OK is
  // pressed, so only a timer can press it.
  reader.start(10);
  window->score_mnu->trigger();
  // If no box appeared, the timer is still running and would go on firing during the waits below.
  reader.stop();

  QCOMPARE(shown_title, QString("Scores"));
  QCOMPARE(shown_text, text);
  QCOMPARE(shown_icon, icon);
  QCOMPARE(format, Qt::PlainText);
  QCOMPARE(buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
  // Told before the window shows, which then lists the games read.
  QVERIFY(!scores_open_behind);
  auto* scores = qobject_cast<ScoresWindow*>(window->opener().find(Form::Scores));
  QVERIFY(scores);
  QVERIFY(QTest::qWaitForWindowExposed(scores));
  QCOMPARE(accessible_name(scores->findChild<QLabel*>("Label2")), listed);
}

void ScoresWindowTest::warns_when_the_file_was_not_read_whole_data() {
  QTest::addColumn<QString>("what");
  QTest::addColumn<QString>("scores");  // the Score column as the window shows it
  QTest::newRow("locked") << "locked"
                          << "Score\n\n";
  QTest::newRow("folder") << "folder"
                          << "Score\n\n";
  QTest::newRow("read error at once") << "read error at once"
                                      << "Score\n\n";
  // The first two blocks' 2,048 games, best first.
  QString read = "Score\n\n";
  // The scores fall from 20480 to 10 in steps of 10, all different, so ties play no part; the
  // largest still fits the record's 16 bits.
  for (int k = 2048; k >= 1; --k) read += QString::number(10 * k) + "\n";
  QTest::newRow("read error at a later block") << "read error at a later block" << read;
  QTest::newRow("link of another user") << "link of another user"
                                        << "Score\n\n";
}

// From the Score menu: the box, a warning titled like the window, and the
// window with what was read (the case by case reasons:
// tests/scores/test_score_faults.cpp).
void ScoresWindowTest::warns_when_the_file_was_not_read_whole() {
  QFETCH(QString, what);
  QFETCH(QString, scores);
  // Declared before the fixture so that it outlives it: the game works through its disk() by
  // pointer.
  TroubledScoreFile troubled(what);
  if (!troubled.skip_reason().isEmpty()) QSKIP(qPrintable(troubled.skip_reason()));
  // The shortened wait keeps the row with the locked file brief.
  ScoresFixture window(&troubled.disk(), {.lock_wait = std::chrono::milliseconds(300)});
  QCOMPARE(window.game.boxes.shown.size(), std::size_t{1});
  // The count was checked first, so there is a box to look at. Its middle, the reason, differs
  // from row to row; only the beginning and the end are compared.
  const std::string& box = window.game.boxes.shown[0];
  QVERIFY2(box.starts_with("MsgBox|Not every game in \"score.dat\" could be read, so this list "
                           "may be incomplete or empty.\n\r"),
           box.c_str());
  QVERIFY2(box.ends_with("|48|Scores"), box.c_str());
  QCOMPARE(window.column(2), scores);
}

QTEST_MAIN(ScoresWindowTest)
#include "test_scores_window.moc"
