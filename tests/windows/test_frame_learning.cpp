// Where placed windows land under a window manager that does not tell its
// frames, as the game reckons it from where each window was asked for and
// where it landed: when it learns the frame and places the window again,
// when it waits for the manager, and when it leaves the windows be.

#include <QTest>

#include "windows/frame_learning.h"

using namespace orbilan;

Q_DECLARE_METATYPE(Corner)
Q_DECLARE_METATYPE(Framing)

namespace orbilan {

// A corner as a failed comparison prints it.
char* toString(const Corner& corner) {
  return QTest::toString(QString("%1,%2").arg(corner.x).arg(corner.y));
}

}  // namespace orbilan

namespace {

// 1000 twips, as the game places its windows.
constexpr Corner distance{67, 67};
// weston's border and title bar, for XWayland.
constexpr Corner weston_frame{6, 27};

Corner plus(Corner a, Corner b) { return {a.x + b.x, a.y + b.y}; }

}  // namespace

class FrameLearningTest : public QObject {
  Q_OBJECT

 private slots:
  void a_look_data();
  void a_look();
  void weston_places_two_openings();
  void known_learning_is_not_watched_data();
  void known_learning_is_not_watched();
};

void FrameLearningTest::a_look_data() {
  QTest::addColumn<Framing>("state");
  QTest::addColumn<Corner>("frame");
  QTest::addColumn<Corner>("asked");
  QTest::addColumn<Corner>("landed");
  QTest::addColumn<Corner>("main_corner");
  QTest::addColumn<bool>("last_look");
  QTest::addColumn<Framing>("state_after");
  QTest::addColumn<Corner>("frame_after");
  QTest::addColumn<bool>("look_again");
  QTest::addColumn<bool>("place_again");
  QTest::addColumn<Corner>("spot");

  const Corner main{517, 161};
  const Corner asked = plus(main, distance);
  const Corner none;
  QTest::newRow("no manager, or one that tells its frames: where asked")
      << Framing::unknown << none << asked << asked << main << false << Framing::exact << none
      << false << false << none;
  QTest::newRow("weston's frame: learnt, placed again that much nearer")
      << Framing::unknown << none << asked << plus(asked, weston_frame) << main << false
      << Framing::trial << weston_frame << false << true << Corner{578, 201};
  QTest::newRow("the main window placed since the window was asked for")
      << Framing::unknown << none << Corner{67, 67} << Corner{73, 94} << main << false
      << Framing::trial << weston_frame << false << true << Corner{578, 201};
  QTest::newRow("a title bar alone is a frame")
      << Framing::unknown << none << asked << plus(asked, {0, 20}) << main << false
      << Framing::trial << Corner{0, 20} << false << true << Corner{584, 208};
  QTest::newRow("the widest frame")
      << Framing::unknown << none << asked << plus(asked, {99, 99}) << main << false
      << Framing::trial << Corner{99, 99} << false << true << Corner{485, 129};
  QTest::newRow("still at the screen's corner: looks again")
      << Framing::unknown << none << asked << Corner{38, 59} << main << false << Framing::unknown
      << none << true << false << none;
  QTest::newRow("still at the screen's corner at the last look: left be")
      << Framing::unknown << none << asked << Corner{38, 59} << main << true << Framing::own_way
      << none << false << false << none;
  QTest::newRow("too far for a frame: looks again")
      << Framing::unknown << none << asked << plus(asked, {100, 27}) << main << false
      << Framing::unknown << none << true << false << none;
  QTest::newRow("too far for a frame at the last look: left be")
      << Framing::unknown << none << asked << plus(asked, {6, 100}) << main << true
      << Framing::own_way << none << false << false << none;
  QTest::newRow("left and up of the spot is no frame")
      << Framing::unknown << none << asked << plus(asked, {-6, 27}) << main << true
      << Framing::own_way << none << false << false << none;
  QTest::newRow("placed again, the frame held")
      << Framing::trial << weston_frame << Corner{578, 201} << Corner{584, 228} << main << false
      << Framing::learned << weston_frame << false << false << none;
  QTest::newRow("placed again, not yet placed by the manager: looks again")
      << Framing::trial << weston_frame << Corner{578, 201} << Corner{38, 59} << main << false
      << Framing::trial << weston_frame << true << false << none;
  QTest::newRow("placed again, another offset: never placed a third time")
      << Framing::trial << weston_frame << Corner{578, 201} << Corner{590, 255} << main << false
      << Framing::trial << weston_frame << true << false << none;
  QTest::newRow("placed again, off at the last look: the learnt frame is dropped")
      << Framing::trial << weston_frame << Corner{578, 201} << Corner{590, 255} << main << true
      << Framing::own_way << none << false << false << none;
}

void FrameLearningTest::a_look() {
  QFETCH(Framing, state);
  QFETCH(Corner, frame);
  QFETCH(Corner, asked);
  QFETCH(Corner, landed);
  QFETCH(Corner, main_corner);
  QFETCH(bool, last_look);
  QFETCH(Framing, state_after);
  QFETCH(Corner, frame_after);
  QFETCH(bool, look_again);
  QFETCH(bool, place_again);
  QFETCH(Corner, spot);
  const FrameLearning learning{state, frame};
  QVERIFY(worth_watching(learning));
  const PlacementCheck check =
      check_placement(learning, asked, landed, main_corner, distance, last_look);
  QCOMPARE(check.learning.state, state_after);
  QCOMPARE(check.learning.frame, frame_after);
  QCOMPARE(check.look_again, look_again);
  QCOMPARE(check.place_again, place_again);
  if (place_again) QCOMPARE(check.spot, spot);
}

// As weston does it: a window lands a frame beyond where it was asked for.
// The first opening is placed again once; the second, asked for with the
// frame allowed for, lands right and is not watched.
void FrameLearningTest::weston_places_two_openings() {
  const Corner main{279, 158};
  const Corner wanted = plus(main, distance);
  FrameLearning learning;
  Corner asked = wanted;
  PlacementCheck check =
      check_placement(learning, asked, plus(asked, weston_frame), main, distance, false);
  QVERIFY(check.place_again);
  asked = check.spot;
  QCOMPARE(plus(asked, weston_frame), wanted);
  check = check_placement(check.learning, asked, plus(asked, weston_frame), main, distance, false);
  QVERIFY(!check.place_again);
  QVERIFY(!check.look_again);
  QCOMPARE(check.learning.state, Framing::learned);
  QVERIFY(!worth_watching(check.learning));
  // The next opening, with the learned frame taken off the main window's
  // corner, lands where the first one ended.
  const Corner next{main.x - check.learning.frame.x + distance.x,
                    main.y - check.learning.frame.y + distance.y};
  QCOMPARE(plus(next, weston_frame), wanted);
}

void FrameLearningTest::known_learning_is_not_watched_data() {
  QTest::addColumn<Framing>("state");
  QTest::addColumn<Corner>("frame");
  QTest::newRow("exact") << Framing::exact << Corner{};
  QTest::newRow("learned") << Framing::learned << weston_frame;
  QTest::newRow("own way") << Framing::own_way << Corner{};
}

void FrameLearningTest::known_learning_is_not_watched() {
  QFETCH(Framing, state);
  QFETCH(Corner, frame);
  const FrameLearning learning{state, frame};
  QVERIFY(!worth_watching(learning));
  // Even a window far off changes nothing then.
  const PlacementCheck check =
      check_placement(learning, {584, 228}, {590, 255}, {517, 161}, distance, true);
  QCOMPARE(check.learning.state, state);
  QCOMPARE(check.learning.frame, frame);
  QVERIFY(!check.look_again);
  QVERIFY(!check.place_again);
}

QTEST_GUILESS_MAIN(FrameLearningTest)
#include "test_frame_learning.moc"
