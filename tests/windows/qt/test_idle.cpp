// What the game costs while nobody plays: before New Game it never wakes up;
// while the clock runs it wakes once a second and repaints the time alone.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/secondary_windows.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

// Counts, per receiver, the timer and paint events the whole application
// delivers while it lives.
class EventCounter final : public QObject {
 public:
  EventCounter() { qApp->installEventFilter(this); }
  ~EventCounter() override { qApp->removeEventFilter(this); }

  QMap<QString, int> timers;
  QMap<QString, int> paints;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::Timer) ++timers[name_of(receiver)];
    if (event->type() == QEvent::Paint) ++paints[name_of(receiver)];
    return false;
  }

 private:
  static QString name_of(QObject* object) {
    return QString::fromLatin1(object->metaObject()->className()) + " " + object->objectName();
  }
};

// Every timer registered on the application or on any object of any of its
// windows, as "class name interval".
QStringList registered_timers() {
  QList<QObject*> objects{qApp};
  for (QWidget* window : QApplication::topLevelWidgets()) {
    objects << window;
    objects << window->findChildren<QObject*>();
  }
  QStringList timers;
  for (QObject* object : objects) {
    for (const QAbstractEventDispatcher::TimerInfo& timer :
         QAbstractEventDispatcher::instance()->registeredTimers(object)) {
      timers << QString("%1 %2 %3")
                    .arg(object->metaObject()->className(), object->objectName())
                    .arg(timer.interval);
    }
  }
  return timers;
}

// Lets everything the last action asked for (layout, paints) happen.
void settle() {
  QTest::qWait(50);
  flush_deletions();
  QApplication::processEvents();
}

}  // namespace

class IdleTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { destroy_all_windows(); }

  void before_new_game_nothing_wakes();
  void a_running_clock_repaints_only_the_time();
};

void IdleTest::before_new_game_nothing_wakes() {
  GameFixture fixture;
  settle();
  // With no timer there is nothing that could wake the game in a minute or
  // in an hour; a short real while of the event loop shows nothing else
  // does either.
  QCOMPARE(registered_timers(), QStringList());
  EventCounter counter;
  QTest::qWait(300);
  QCOMPARE(counter.timers, (QMap<QString, int>()));
  QCOMPARE(counter.paints, (QMap<QString, int>()));
}

void IdleTest::a_running_clock_repaints_only_the_time() {
  GameFixture fixture;
  QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
  settle();
  QCOMPARE(registered_timers(), QStringList{"QTimer Timer1 1000"});

  EventCounter counter;
  // Installed after the counter, it sees each event first.
  RealTicksHeldBack clock(*fixture.window->timer());
  // A minute of the clock, a tick at a time, each painted before the next.
  for (int second = 1; second <= 60; ++second) {
    clock.tick();
    QApplication::processEvents();
  }
  QCOMPARE(fixture.window->findChild<QLabel*>("Label2")->text(), "Time: 01:00");
  QCOMPARE(counter.paints, (QMap<QString, int>{{"QLabel Label2", 60}}));
  QCOMPARE(counter.timers, (QMap<QString, int>{{"QTimer Timer1", 60}}));
  // The clock is still the one timer; no tick added another.
  QCOMPARE(registered_timers(), QStringList{"QTimer Timer1 1000"});
}

QTEST_MAIN(IdleTest)
#include "test_idle.moc"
