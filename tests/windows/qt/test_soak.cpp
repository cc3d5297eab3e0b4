// A long random session through the real window: presses anywhere on the
// board (squares, the lines between them, beside the board) with any button,
// ticks of the clock, New Game, Levels choices, Options with typed texts and
// End Game with typed names. After every event the game must still hold
// together: balls of the four colours only, a selection on a ball, a score
// that rose by exactly what the runs were worth, and a score file of whole
// records holding every game it was told to keep.

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <random>

#include "board/qt/units.h"
#include "scores/score_file.h"
#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/secondary_windows.h"
#include "tests/support/qt/twips_press.h"
#include "tests/support/run_counter.h"
#include "tests/support/score_files.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

constexpr int soak_events = 100'000;

// A setting's whole part, as the game reads its text.
int whole_part(const Setting& setting) { return read_number(setting.text()).value().whole; }
// The shortest run that reaches a setting, for the count of runs: a setting
// with a fraction is reached from the next whole number on, as a half would be.
double threshold_of(const Setting& setting) {
  const TypedNumber number = read_number(setting.text()).value();
  return number.whole + (number.fraction == Fraction::none ? 0.0 : 0.5);
}
// The session's own dice; the game draws from its own random source.
constexpr std::mt19937::result_type soak_seed = 20'240'611;
// Paints, layouts and closed windows are let through this often.
constexpr int events_between_loops = 256;
// 495 twips a square: 33 pixels.
constexpr int square_pixels = 33;

// What the player types as a name: nothing, blanks, short and long names,
// letters of many scripts (some with no place in a record's code page).
const char* const name_pieces[] = {"",
                                   " ",
                                   "   ",
                                   "Ann",
                                   "Zo\u00eb",
                                   "S\u00f8ren",
                                   "\u00ff",
                                   "\u0141ukasz",
                                   "\u0414\u043c\u0438\u0442\u0440\u0438\u0439",
                                   "\u738b\u5c0f\u660e",
                                   "\U0001F3B2",
                                   "O'Brien \"Q\"",
                                   "a name far longer than twenty letters"};

// What the player types into Options: numbers in and out of range, with
// fractions, signs and blanks, and texts that are no number at all.
const char* const option_pieces[] = {"",      "0",     "1",           "3",   "4",   "5",   "6",
                                     "7",     "20",    "21",          "-1",  "+4",  " 4 ", "3.5",
                                     "6.999", "6.",    ".5",          "1e3", "4,5", "abc", "2..3",
                                     "32767", "32768", "99999999999", "--3", "x"};

struct Snapshot {
  BallCodes balls{};                     // the visible balls
  std::array<int, 101> drawing_order{};  // a placed ball comes to the front
  int selected = 0;
  int score = 0;
  int minutes = 0;
  int seconds = 0;
  bool clock_running = false;
};

// A board on one line, its rows top to bottom joined by "/".
QString board_picture(const BallCodes& balls) {
  QString text;
  for (int n = 1; n <= 100; ++n) {
    text += balls[n] == 0 ? QChar('.') : balls[n] < 0 ? QChar('x') : QChar('0' + balls[n]);
    if (n % 10 == 0 && n < 100) text += '/';
  }
  return text;
}

class Soak {
 public:
  explicit Soak(GameFixture& fixture) : fixture_(fixture), game_(fixture.game()) {}

  // One random event and the checks after it; an empty text when all held.
  QString step();

  // What the session reached, so that a soak that never scored, never ended
  // a game or never met a rejected setting does not pass unnoticed.
  int runs_scored = 0;
  int game_overs = 0;
  int records_saved = 0;
  int options_rejected = 0;
  QString last_event;

 private:
  enum class Expect { press, new_game, end_game, level, unchanged, tick };

  Snapshot snapshot() const;
  int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(dice_); }
  bool chance(int percent) { return below(100) < percent; }
  template <std::size_t N>
  std::string pick(const char* const (&pieces)[N], int at_most) {
    std::string text;
    for (int k = below(at_most + 1); k > 0; --k) text += pieces[below(static_cast<int>(N))];
    return text;
  }

  Expect press_somewhere();
  Expect new_game();
  Expect end_game();
  Expect options();
  Expect levels_choice();
  Expect tick_clock();

  QString check(Expect expect, const Snapshot& before);
  QString check_press(const Snapshot& before);
  QString check_score_file();

  GameFixture& fixture_;
  Orbilan2& game_;
  std::mt19937 dice_{soak_seed};
  // Every record the game said it kept, as the file should hold it: the
  // bytes alone, so that what the session keeps grows no faster than the file.
  QByteArray saved_;
  int events_ = 0;
  int chosen_level_ = 0;  // the number the last Levels option stands for
};

Snapshot Soak::snapshot() const {
  Snapshot shot;
  shot.balls = ball_codes(game_);
  for (int n = 1; n <= 100; ++n) shot.drawing_order[n] = game_.Shape2[n].drawing_order;
  shot.selected = game_.selected_cell;
  shot.score = game_.score;
  shot.minutes = game_.minutes;
  shot.seconds = game_.seconds;
  shot.clock_running = fixture_.window->timer()->isActive();
  return shot;
}

QString Soak::step() {
  // Before the snapshot: the clock's real timer may fire in here.
  if (++events_ % events_between_loops == 0) {
    QApplication::processEvents();
    flush_deletions();
  }
  const Snapshot before = snapshot();
  const std::size_t boxes_before = fixture_.boxes.shown.size();
  const int roll = below(1000);
  Expect expect;
  if (roll < 973) {
    expect = press_somewhere();
  } else if (roll < 983) {
    expect = tick_clock();
  } else if (roll < 987) {
    expect = new_game();
  } else if (roll < 991) {
    expect = levels_choice();
  } else if (roll < 995) {
    expect = end_game();
  } else {
    expect = options();
  }
  for (std::size_t k = boxes_before; k < fixture_.boxes.shown.size(); ++k) {
    const std::string& box = fixture_.boxes.shown[k];
    game_overs += box == "MsgBox|Game Over|16|Game Over";
    options_rejected += box.starts_with("MsgBox|Number of Circles");
  }
  if (fixture_.boxes.shown.size() > 1000) fixture_.boxes.shown.clear();
  // The soak checks the game, not what screen readers were told of it,
  // which would otherwise grow with every press of the session.
  fixture_.readers.events.clear();

  const QString problem = check(expect, before);
  if (problem.isEmpty()) return {};
  return QString("%1\nbefore: %2\nafter:  %3")
      .arg(problem, board_picture(before.balls), board_picture(ball_codes(game_)));
}

Soak::Expect Soak::press_somewhere() {
  static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                                Qt::RightButton, Qt::MiddleButton};
  const Qt::MouseButton button = buttons[below(5)];
  // Now and then Shift, Ctrl and Alt in any mix (the flags of bits 25 to 27).
  const Qt::KeyboardModifiers modifiers =
      chance(90) ? Qt::KeyboardModifiers() : Qt::KeyboardModifiers(below(8) << 25);
  Orbilan2Window& window = *fixture_.window;
  const QSize area = window.board()->size();
  const int kind = below(100);
  if (kind < 85) {
    // Inside a square, anywhere but on its border lines.
    const QPoint pixel((1 + below(10)) * square_pixels + 1 + below(square_pixels - 1),
                       (1 + below(10)) * square_pixels + 1 + below(square_pixels - 1));
    last_event = QString("press at %1,%2").arg(pixel.x()).arg(pixel.y());
    press(window, pixel, button, modifiers);
  } else if (kind < 92) {
    // On a line between squares, or on the board's outer edge.
    const int line = (1 + below(11)) * square_pixels;
    const QPoint pixel =
        chance(50) ? QPoint(line, below(area.height())) : QPoint(below(area.width()), line);
    last_event = QString("press on a line at %1,%2").arg(pixel.x()).arg(pixel.y());
    press(window, pixel, button, modifiers);
  } else {
    // Anywhere in the window's client area, on fine-grained positions too.
    const float x = static_cast<float>(below(area.width() * 15));
    const float y = static_cast<float>(below(area.height() * 15));
    last_event = QString("press at twips %1,%2").arg(x).arg(y);
    press_twips(window, x, y, button, modifiers);
  }
  return Expect::press;
}

Soak::Expect Soak::tick_clock() {
  QTimer* timer = fixture_.window->timer();
  // A stopped clock gets no ticks; the event is a press then.
  if (!timer->isActive()) return press_somewhere();
  last_event = "tick";
  tick(*timer);
  return Expect::tick;
}

Soak::Expect Soak::new_game() {
  last_event = "New Game";
  QTest::mouseClick(fixture_.window->Command1, Qt::LeftButton);
  return Expect::new_game;
}

Soak::Expect Soak::levels_choice() {
  // New Game is the one way to the Levels window.
  QWidget* levels = fixture_.window->opener().find(Form::levels);
  if (!levels || !levels->isVisible()) return new_game();
  const int level = 1 + below(3);
  last_event = QString("Levels option %1").arg(level);
  const std::string option = "Option" + std::to_string(level);
  QTest::mouseClick(control<QRadioButton>(levels, option.c_str()), Qt::LeftButton);
  if (chance(50)) {
    QTest::mouseClick(control<QPushButton>(levels, "Command1"), Qt::LeftButton);
    flush_deletions();
  }
  chosen_level_ = level + 2;
  return Expect::level;
}

Soak::Expect Soak::end_game() {
  const std::string name = pick(name_pieces, 3);
  last_event = "End Game as \"" + QString::fromStdString(name) + "\"";
  fixture_.boxes.answers.push_back(name);
  // The clock may tick while the name box is open; the record takes the
  // time the box closed at.
  const bool tick_while_open = fixture_.window->timer()->isActive() && chance(50);
  ScoreRecord record;
  record.name = to_record_name(name);
  fixture_.boxes.while_open = [&] {
    if (tick_while_open) tick(*fixture_.window->timer());
    record.score = game_.score;
    record.minutes = game_.minutes;
    record.seconds = game_.seconds;
  };
  const std::size_t boxes_before = fixture_.boxes.shown.size();
  QTest::mouseClick(fixture_.window->Command2, Qt::LeftButton);
  fixture_.boxes.while_open = nullptr;
  const bool refused = std::any_of(
      fixture_.boxes.shown.begin() + static_cast<std::ptrdiff_t>(boxes_before),
      fixture_.boxes.shown.end(), [](const std::string& box) { return box.ends_with("ERROR!"); });
  if (record.name.find_first_not_of(' ') != std::string::npos && !refused) {
    saved_ += bytes_of(record);
    ++records_saved;
  }
  if (chance(50)) {
    // Closed, so that the next End Game builds the list afresh from the file.
    fixture_.window->opener().find(Form::Scores)->close();
    flush_deletions();
  }
  return Expect::end_game;
}

Soak::Expect Soak::options() {
  const std::string first = pick(option_pieces, 2);
  const std::string second = pick(option_pieces, 2);
  last_event = QString("Options \"%1\" \"%2\"").arg(first.c_str(), second.c_str());
  fixture_.window->Options->trigger();
  QWidget* window = fixture_.window->opener().find(Form::Game_Options);
  for (const auto& [box, text] : {std::pair{"Text1", first}, std::pair{"Text2", second}}) {
    auto* edit = control<QLineEdit>(window, box);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromStdString(text));
  }
  QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
  flush_deletions();
  return Expect::unchanged;
}

QString Soak::check(Expect expect, const Snapshot& before) {
  const Snapshot after = snapshot();
  for (int n = 1; n <= 100; ++n)
    if (after.balls[n] < 0)
      return QString("the ball in cell %1 has none of the four colours").arg(n);
  if (after.selected != 0 &&
      (after.selected < 1 || after.selected > 100 || after.balls[after.selected] == 0))
    return QString("the selection %1 is not on a ball").arg(after.selected);
  const QString shown = fixture_.window->findChild<QLabel*>("Label1")->text();
  if (shown != QString("Score: %1").arg(after.score))
    return QString("the score is %1 but the window shows \"%2\"").arg(after.score).arg(shown);
  const Setting& on_turn = game_.settings().circles_on_turn;
  const Setting& to_delete = game_.settings().circles_to_delete;
  if (whole_part(on_turn) < 1 || whole_part(on_turn) > 20 || whole_part(to_delete) < 3 ||
      whole_part(to_delete) > 6)
    return QString("the settings left their ranges: %1 and %2")
        .arg(QString::fromStdString(on_turn.text()), QString::fromStdString(to_delete.text()));

  switch (expect) {
    case Expect::press: {
      QString problem = check_press(before);
      if (!problem.isEmpty()) return problem;
      break;
    }
    case Expect::new_game: {
      int balls = 0;
      for (int n = 1; n <= 100; ++n) balls += after.balls[n] != 0;
      if (after.score != 0 || balls != 5 || after.selected != 0 || !after.clock_running)
        return QString("New Game left score %1, %2 balls, selection %3")
            .arg(after.score)
            .arg(balls)
            .arg(after.selected);
      break;
    }
    case Expect::end_game:
      if (after.score != 0 || after.balls != BallCodes{} || after.clock_running)
        return QString("End Game left score %1 and balls on the board").arg(after.score);
      if (QString problem = check_score_file(); !problem.isEmpty()) return problem;
      break;
    case Expect::level: {
      const Setting chosen(static_cast<std::int16_t>(chosen_level_));
      if (!(game_.settings().circles_on_turn == chosen &&
            game_.settings().circles_to_delete == chosen))
        return QString("the Levels option did not set both settings to %1").arg(chosen_level_);
      [[fallthrough]];
    }
    case Expect::tick:
    case Expect::unchanged: {
      if (after.balls != before.balls || after.score != before.score)
        return QString("the board or the score changed (score %1 to %2)")
            .arg(before.score)
            .arg(after.score);
      const int elapsed =
          (after.minutes * 60 + after.seconds) - (before.minutes * 60 + before.seconds);
      if (elapsed != (expect == Expect::tick ? 1 : 0))
        return QString("the clock moved by %1 seconds").arg(elapsed);
      break;
    }
  }
  // Between End Games only the size is looked at, every time.
  const qint64 size = QFileInfo(score_file_name).size();
  if (size != saved_.size())
    return QString("the score file holds %1 bytes for %2 records")
        .arg(size)
        .arg(saved_.size() / record_size);
  return {};
}

QString Soak::check_press(const Snapshot& before) {
  // The balls placed by this press (the one moved, the new ones) are the ones
  // brought to the front; they may since have vanished in a run.
  BallCodes placed_board = before.balls;
  bool moved = false;
  for (int n = 1; n <= 100; ++n) {
    if (game_.Shape2[n].drawing_order == before.drawing_order[n]) continue;
    moved = true;
    placed_board[n] = colour_code(game_.Shape2[n].BackColor);
  }
  const BallCodes after = ball_codes(game_);
  if (!moved) {
    if (after != before.balls || game_.score != before.score)
      return QString("a press that moved nothing changed the board or the score (%1 to %2)")
          .arg(before.score)
          .arg(game_.score);
    return {};
  }
  if (before.selected == 0) return "a ball moved with none selected";
  // The selected ball left its square, unless a new ball landed there.
  if (game_.Shape2[before.selected].drawing_order == before.drawing_order[before.selected])
    placed_board[before.selected] = 0;

  const RunsFound runs = find_runs(placed_board, threshold_of(game_.settings().circles_to_delete));
  BallCodes expected = placed_board;
  for (int n = 1; n <= 100; ++n)
    if (runs.vanish[n]) expected[n] = 0;
  if (after != expected)
    return QString("the runs left a different board; expected %1").arg(board_picture(expected));
  const int score = std::min(32767, before.score + runs.points);
  if (game_.score != score)
    return QString("the score went from %1 to %2, not %3")
        .arg(before.score)
        .arg(game_.score)
        .arg(score);
  runs_scored += runs.points > 0;
  return {};
}

QString Soak::check_score_file() {
  const QByteArray bytes = score_file_bytes();
  if (bytes.size() % record_size != 0)
    return QString("the score file holds %1 bytes, no whole number of records").arg(bytes.size());
  if (bytes != saved_)
    return QString("the score file holds %1 records, not the %2 saved ones in order")
        .arg(bytes.size() / record_size)
        .arg(saved_.size() / record_size);
  return {};
}

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { remove_score_file(); }
  void cleanup() { destroy_all_windows(); }

  void runs_count_data();
  void runs_count();
  void a_long_random_session_holds_together();
};

// The independent count the session checks the game by.
void SoakTest::runs_count_data() {
  QTest::addColumn<QStringList>("board");
  QTest::addColumn<double>("threshold");
  QTest::addColumn<int>("points");
  QTest::addColumn<int>("vanishing");

  QTest::newRow("a cross of five and five")
      << QStringList{"..1", "..1", "11111", "..1", "..1"} << 5.0 << 100 << 9;
  QTest::newRow("a cross of four and four")
      << QStringList{"..1", "..1", "1111", "..1"} << 4.0 << 80 << 7;
  QTest::newRow("a cross of four and four, threshold 5")
      << QStringList{"..1", "..1", "1111", "..1"} << 5.0 << 0 << 0;
  QTest::newRow("two runs in a row, another colour between")
      << QStringList{"1112111"} << 3.0 << 60 << 6;
  QTest::newRow("a full column") << QStringList(10, "4") << 6.0 << 100 << 10;
  QTest::newRow("four do not reach 4.5") << QStringList{"3333"} << 4.5 << 0 << 0;
  QTest::newRow("five reach 4.5") << QStringList{"33333"} << 4.5 << 50 << 5;
  QTest::newRow("a run broken by an empty square") << QStringList{"22.22"} << 3.0 << 0 << 0;
}

void SoakTest::runs_count() {
  QFETCH(QStringList, board);
  QFETCH(double, threshold);
  QFETCH(int, points);
  QFETCH(int, vanishing);
  BallCodes balls{};
  for (int row = 0; row < board.size(); ++row)
    for (int column = 0; column < board[row].size(); ++column)
      if (board[row][column].isDigit())
        balls[row * 10 + column + 1] = board[row][column].digitValue();
  const RunsFound runs = find_runs(balls, threshold);
  QCOMPARE(runs.points, points);
  QCOMPARE(static_cast<int>(std::count(runs.vanish.begin(), runs.vanish.end(), true)), vanishing);
}

void SoakTest::a_long_random_session_holds_together() {
  GameFixture fixture;
  Soak soak(fixture);
  for (int event = 1; event <= soak_events; ++event) {
    const QString problem = soak.step();
    if (!problem.isEmpty())
      QFAIL(
          qPrintable(QString("after event %1 (%2): %3").arg(event).arg(soak.last_event, problem)));
  }
  QVERIFY(soak.runs_scored > 0);
  QVERIFY(soak.game_overs > 0);
  QVERIFY(soak.records_saved > 0);
  QVERIFY(soak.options_rejected > 0);
}

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
