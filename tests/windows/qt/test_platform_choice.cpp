// The window system the game asks Qt for, from what the environment tells:
// XWayland where a Wayland desktop runs it, so that windows can be placed;
// Wayland itself where it does not; always with the other one to fall back
// on; and nothing at all where the user named a platform or the desktop is X.

#include <QTest>

#include "windows/qt/platform_choice.h"

using namespace orbilan;

class PlatformChoice : public QObject {
  Q_OBJECT

 private slots:
  void from_the_environment_data();
  void from_the_environment();
  void reads_the_environment();
};

void PlatformChoice::from_the_environment_data() {
  QTest::addColumn<QString>("requested");
  QTest::addColumn<QString>("session_type");
  QTest::addColumn<bool>("wayland_display");
  QTest::addColumn<bool>("x_display");
  QTest::addColumn<QString>("choice");
  QTest::newRow("X desktop") << ""
                             << "x11" << false << true << "";
  QTest::newRow("X, no session type") << ""
                                      << "" << false << true << "";
  QTest::newRow("Wayland with XWayland") << ""
                                         << "wayland" << true << true << "xcb;wayland";
  QTest::newRow("Wayland without XWayland") << ""
                                            << "wayland" << true << false << "wayland;xcb";
  QTest::newRow("compositor, no session type") << ""
                                               << "" << true << true << "xcb;wayland";
  QTest::newRow("Wayland session, socket unnamed") << ""
                                                   << "wayland" << false << false << "wayland;xcb";
  QTest::newRow("Wayland session, socket unnamed, X")
      << ""
      << "wayland" << false << true << "xcb;wayland";
  QTest::newRow("user asked for Wayland") << "wayland"
                                          << "wayland" << true << true << "";
  QTest::newRow("user asked for X on Wayland") << "xcb"
                                               << "wayland" << true << false << "";
  QTest::newRow("user asked for offscreen") << "offscreen"
                                            << "x11" << false << true << "";
  QTest::newRow("tty, nothing to show on") << ""
                                           << "tty" << false << false << "";
}

void PlatformChoice::from_the_environment() {
  QFETCH(QString, requested);
  QFETCH(QString, session_type);
  QFETCH(bool, wayland_display);
  QFETCH(bool, x_display);
  QFETCH(QString, choice);
  PlatformFacts facts;
  facts.requested = requested.toStdString();
  facts.session_type = session_type.toStdString();
  facts.wayland_display = wayland_display;
  facts.x_display = x_display;
  QCOMPARE(QString::fromStdString(platform_choice(facts)), choice);
}

void PlatformChoice::reads_the_environment() {
  qputenv("XDG_SESSION_TYPE", "wayland");
  qputenv("WAYLAND_DISPLAY", "wayland-9");
  qunsetenv("DISPLAY");
  PlatformFacts facts = platform_facts();
  // The test runner names the platform the tests run on.
  QCOMPARE(QString::fromStdString(facts.requested), qEnvironmentVariable("QT_QPA_PLATFORM"));
  QCOMPARE(facts.session_type, std::string("wayland"));
  QVERIFY(facts.wayland_display);
  QVERIFY(!facts.x_display);
  qputenv("DISPLAY", ":7");
  qputenv("WAYLAND_DISPLAY", "");
  qunsetenv("XDG_SESSION_TYPE");
  facts = platform_facts();
  QCOMPARE(facts.session_type, std::string());
  QVERIFY(!facts.wayland_display);
  QVERIFY(facts.x_display);
}

QTEST_MAIN(PlatformChoice)
#include "test_platform_choice.moc"
