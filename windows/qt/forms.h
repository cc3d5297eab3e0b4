#pragma once
// Opens and closes the game's windows. Each is a top-level window of its own, made
// when it is opened and destroyed when it is closed, so its load step runs
// again at the next opening. Opening one that is open only moves it (if it is
// placed) and brings it to the front.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>

#include "board/front_end.h"
#include "board/settings.h"
#include "windows/frame_learning.h"

namespace orbilan {

class Orbilan2Window;

// Watches a placed window come on the screen under X and, once, places it
// again where the window manager's unannounced frame would have it land
// (windows/frame_learning.h tells when). Keeps what it learned for the
// windows placed later.
class PlacementWatch final : public QObject {
  Q_OBJECT

 public:
  explicit PlacementWatch(QWidget& main_window);

  // Where a window's outer corner is on the screen, with the learned frame.
  QPoint outer_corner(const QWidget& window) const;
  // Called when `window`, not yet shown, was asked for at `spot`.
  void placed(QWidget& window, QPoint spot);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watch(QWidget& window, QPoint spot);
  void look();

  QWidget& main_window_;
  FrameLearning learning_;
  QPointer<QWidget> window_;
  QPoint asked_;
  QTimer looks_;
  int looks_left_ = 0;
};

class Forms final : public WindowOpener {
 public:
  Forms(Orbilan2Window& main_window, Module1& settings, Boxes& boxes);

  void open(Form form) override;
  void close(Form form) override;
  // The window of that form while it is open, else null.
  QWidget* find(Form form) const;

 private:
  QWidget* create(Form form);

  Orbilan2Window& main_window_;
  Module1& settings_;
  Boxes& boxes_;
  std::array<QPointer<QWidget>, 5> open_;
  PlacementWatch placement_;
};

// The opener a secondary window gives its form. That window may outlive the
// main window and its Forms (Exit leaves it open), so closing itself needs
// neither; other windows are opened and closed through the main window's
// Forms while it is open.
class SecondaryOpener final : public WindowOpener {
 public:
  // `main_window` may be null (a window made on its own, as a benchmark does).
  SecondaryOpener(QWidget& window, Form form, Orbilan2Window* main_window);

  void open(Form form) override;
  void close(Form form) override;

 private:
  QWidget& window_;
  Form form_;
  QPointer<Orbilan2Window> main_window_;
};

}  // namespace orbilan
