#pragma once
// The main window: the board, the two buttons, the score and time panel, the
// menu bar and the clock's timer. It turns each Qt event into a call of the
// game's handler of the same name, then copies the game's data into its
// widgets and repaints.

#include <QMainWindow>
#include <QMargins>
#include <QTimer>
#include <array>
#include <string>

#include "board/main_form.h"
#include "board/qt/board_view.h"
#include "board/qt/screen_readers.h"
#include "windows/qt/boxes.h"
#include "windows/qt/opener.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QWindow;

namespace orbilan {

// The arrows Left and Right in a menu of the bar go to the bar's next menu
// or command, which the bar then marks: from a menu dropped open, Qt would
// otherwise close the menus on the way to a command of the bar (Options,
// Score), and the keyboard would leave the bar.
class MenuArrows final : public QObject {
  Q_OBJECT

 public:
  explicit MenuArrows(QMenuBar* bar);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMenuBar* bar_;
};

class Orbilan2Window final : public QMainWindow, public ShowsForm {
  Q_OBJECT

 public:
  // `make` makes the secondary windows that the game opens; `readers` hear
  // what the board and the windows tell screen readers.
  Orbilan2Window(Module1& settings, Boxes& boxes, WindowMaker make,
                 RandomSource& random = process_random(),
                 ScreenReaders& readers = desktop_screen_readers());

  Orbilan2& game() { return game_; }
  QtOpener& opener() { return opener_; }
  BoardView* board() const { return board_; }
  QTimer* timer() const { return timer_; }

  // Copies the captions and the timer's state into the widgets and repaints
  // the board's changed squares.
  void refresh() override;

  // The main window's menu commands and buttons, as the user reaches them.
  QPushButton* Command1 = nullptr;  // "New Game"
  QPushButton* Command2 = nullptr;  // "End Game"
  QAction* New_Game = nullptr;
  QAction* Exit = nullptr;
  QAction* Options = nullptr;
  QAction* score_mnu = nullptr;
  QAction* How_to_play = nullptr;
  QAction* About_us = nullptr;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The buttons, the menu commands and the clock: each calls the game's
  // handler of the same name, then shows what it changed.
  void Command1_Click();
  void Command2_Click();
  void New_Game_Click();
  void Exit_Click();
  void Options_Click();
  void score_mnu_Click();
  void How_to_play_Click();
  void About_us_Click();
  void Timer1_Timer();
  // After New Game: started afresh, so the first tick comes a whole second
  // after it.
  void show_new_game();

  void open_menu_bar();
  void activate_before_press();
  void focus_moved(QWindow* focus);
  void build_frame();
  void build_menus();
  void apply_outer_size();
  void refresh_labels();
  void fit_frame();
  void sync_timer();

  QtOpener opener_;
  UpToDateBoxes boxes_;
  Orbilan2 game_;
  BoardView* board_ = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  // What each label of the panel was last given, and how wide that is.
  struct ShownCaption {
    QLabel* label = nullptr;
    std::string caption;
    int width = 0;
  };
  std::array<ShownCaption, 2> shown_{};
  QTimer* timer_ = nullptr;
  QMargins applied_frame_;  // the window frame that the outer size was last set for
  // A press on the way back has run the activation's refresh; the window
  // system's activation, when it follows, is that same return.
  bool activated_by_press_ = false;
};

}  // namespace orbilan
