// The game's start as the program runs it: the main window shown in the
// game's font and tied to its desktop entry, the real boxes over it, the
// window gone once closed, and a file-size limit that fails a save instead
// of ending the game.

#include <csignal>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "game_start.h"

using namespace orbilan;

class GameStart : public QObject {
  Q_OBJECT

 private slots:
  void shows_the_main_window_in_the_game_font();
  void opens_boxes_over_the_main_window();
  void forgets_the_main_window_once_closed();
  void takes_the_file_size_signal_as_a_failed_write();
};

void GameStart::shows_the_main_window_in_the_game_font() {
  const auto game = start_game();
  QVERIFY(game->main_window);
  QVERIFY(QTest::qWaitForWindowExposed(game->main_window));
  QCOMPARE(game->main_window->windowTitle(), QString("Orbilan"));
  QCOMPARE(game->main_window->Command1->font().pointSizeF(), 8.0);
  // The name of the installed desktop entry (packaging/), without ".desktop".
  QCOMPARE(QGuiApplication::desktopFileName(), QString("example.orbilan.Orbilan"));
  delete game->main_window;
}

void GameStart::opens_boxes_over_the_main_window() {
  const auto game = start_game();
  QWidget* parent = nullptr;
  QString text;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      parent = box->parentWidget();
      text = box->text();
      box->button(QMessageBox::Ok)->click();
    }
  });
  game->boxes.MsgBox("Game Over", stop_icon_style, "Game Over");
  QCOMPARE(text, QString("Game Over"));
  QCOMPARE(parent, game->main_window.data());
  delete game->main_window;
}

void GameStart::forgets_the_main_window_once_closed() {
  const auto game = start_game();
  QVERIFY(game->main_window->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(game->main_window.isNull());
}

// The core's test of a save under RLIMIT_FSIZE (tests/scores/test_score_faults.cpp)
// calls what the start calls; here, that the start calls it.
void GameStart::takes_the_file_size_signal_as_a_failed_write() {
  std::signal(SIGXFSZ, SIG_DFL);
  const auto game = start_game();
  struct sigaction action {};
  QCOMPARE(::sigaction(SIGXFSZ, nullptr, &action), 0);
  QVERIFY(action.sa_handler == SIG_IGN);
  delete game->main_window;
}

QTEST_MAIN(GameStart)
#include "test_game_start.moc"
