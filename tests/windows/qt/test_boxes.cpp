// The real modal boxes: the game's "Game Over" message box and the text
// input box, shown by Qt and answered as the player does.

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "tests/support/board_play.h"
#include "tests/support/qt/game_fixture.h"
#include "windows/qt/boxes.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

// Runs `answer` on the modal box once it is open. The box holds the caller in
// its own event loop, so this must be set up before the box is shown; it
// answers only once and must close the box, else the test would hang.
void when_a_box_opens(std::function<void(QWidget*)> answer) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    answer(box);
  });
  poll->start();
}

QAbstractButton* button_of(QWidget* box, QDialogButtonBox::StandardButton which) {
  auto* buttons = box->findChild<QDialogButtonBox*>();
  return buttons != nullptr ? buttons->button(which) : nullptr;
}

}  // namespace

class QtBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void game_over_box();
  void input_box_data();
  void input_box();
  void boxes_carry_their_titles_data();
  void boxes_carry_their_titles();
};

// The turn's second new ball finds the board full: the box appears while the
// clock still runs, and closing it with OK lets the move finish.
void QtBoxesTest::game_over_box() {
  RealBoxesFixture fixture;
  Orbilan2Window* window = fixture.window;
  Orbilan2& game = window->game();
  set_board(game, QStringList(10, "xxxxxxxxxx"));
  game.Shape2[100].Visible = false;
  game.Timer1.Enabled = true;
  window->refresh();

  QString type, title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QList<QMessageBox::StandardButton> buttons;
  bool clock_on = false;
  QWidget* parent = nullptr;
  when_a_box_opens([&](QWidget* modal) {
    type = modal->metaObject()->className();
    title = modal->windowTitle();
    clock_on = game.Timer1.Enabled;
    parent = modal->parentWidget();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
      modal->close();
      return;
    }
    text = box->text();
    icon = box->icon();
    for (QAbstractButton* button : box->buttons()) buttons << box->standardButton(button);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
      QTest::mouseClick(ok, Qt::LeftButton);
    else
      box->close();
  });
  move(*window, 1, 100);

  QCOMPARE(type, "QMessageBox");
  QCOMPARE(title, "Game Over");
  QCOMPARE(text, "Game Over");
  QCOMPARE(icon, QMessageBox::Critical);
  QCOMPARE(buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
  QCOMPARE(parent, window);
  QVERIFY(clock_on);
  QVERIFY(!game.Timer1.Enabled);
  QVERIFY(!window->timer()->isActive());
  QCOMPARE(ball_count(game), 100);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void QtBoxesTest::input_box_data() {
  QTest::addColumn<QString>("default_text");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<QString>("answer");
  QTest::newRow("a name, then OK") << ""
                                   << "Ada Player" << true << "Ada Player";
  QTest::newRow("the default kept, then OK") << "Guest"
                                             << "" << true << "Guest";
  QTest::newRow("Cancel gives an empty text") << "Guest"
                                              << "Ada" << false << "";
}

void QtBoxesTest::input_box() {
  QFETCH(QString, default_text);
  QFETCH(QString, typed);
  QFETCH(bool, ok);
  QFETCH(QString, answer);
  QtBoxes boxes;
  QString type, title, prompt, shown_text;
  when_a_box_opens([&](QWidget* modal) {
    type = modal->metaObject()->className();
    title = modal->windowTitle();
    if (auto* label = modal->findChild<QLabel*>()) prompt = label->text();
    QAbstractButton* button =
        button_of(modal, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    auto* line = modal->findChild<QLineEdit*>();
    if (line == nullptr || button == nullptr) {
      modal->close();
      return;
    }
    shown_text = line->text();
    QTest::keyClicks(line, typed);
    QTest::mouseClick(button, Qt::LeftButton);
  });
  const std::string result =
      boxes.InputBox("Your name, please:", "Well played", default_text.toStdString());

  QCOMPARE(type, "QInputDialog");
  QCOMPARE(title, "Well played");
  QCOMPARE(prompt, "Your name, please:");
  QCOMPARE(shown_text, default_text);
  QCOMPARE(QString::fromStdString(result), answer);
}

// Each box's own title, and the title its window is given for the window
// system, which turns an empty one into the program's name.
void QtBoxesTest::boxes_carry_their_titles_data() {
  QTest::addColumn<bool>("input");  // the text input box, or a message box
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("system_title");
  QTest::newRow("Game Over") << false << "Game Over"
                             << "Game Over";
  QTest::newRow("ERROR!") << false << "ERROR!"
                          << "ERROR!";
  QTest::newRow("a message box without a title") << false << ""
                                                 << " ";
  QTest::newRow("the name box") << true << ""
                                << " ";
  QTest::newRow("an input box with a title") << true << "Well played"
                                             << "Well played";
}

void QtBoxesTest::boxes_carry_their_titles() {
  QFETCH(bool, input);
  QFETCH(QString, title);
  QFETCH(QString, system_title);
  QtBoxes boxes;
  QString shown_title, shown_system_title;
  bool opened = false;
  when_a_box_opens([&](QWidget* modal) {
    opened = true;
    shown_title = modal->windowTitle();
    if (const QWindow* window = modal->windowHandle()) shown_system_title = window->title();
    modal->close();
  });
  if (input)
    boxes.InputBox("Enter your name:", title.toStdString(), "");
  else
    boxes.MsgBox("Game Over", stop_icon_style, title.toStdString());

  QVERIFY(opened);
  QCOMPARE(shown_title, title);
  QCOMPARE(shown_system_title, system_title);
}

QTEST_MAIN(QtBoxesTest)
#include "test_boxes.moc"
