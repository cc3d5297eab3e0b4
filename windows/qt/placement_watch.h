#pragma once
// Where the game places its windows: 1000 twips right of and below the main
// window's outer corner. Under X, where a window manager may hide how thick
// its frames are (weston's, for XWayland), the first placed window is watched
// as it comes on the screen and, once, placed again where the unannounced
// frame would have it land (windows/frame_learning.h tells when); what it
// taught is kept for the windows placed later.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include "windows/frame_learning.h"

class QWidget;

namespace orbilan {

class PlacementWatch final : public QObject {
  Q_OBJECT

 public:
  explicit PlacementWatch(QWidget& main_window);

  // Where a placed window goes now.
  QPoint spot() const;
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

}  // namespace orbilan
