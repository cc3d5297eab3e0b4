#pragma once
// Screen readers as a test hears them: every event the game tells them, in
// words, whether or not a screen reader listens on the machine.

#include <QStringList>

#include "board/qt/screen_readers.h"

namespace orbilan {

class HeardEvents final : public ScreenReaders {
 public:
  bool listening() const override { return true; }
  // Each event as "type row,column name" for a board cell (rows and columns
  // from 1), "announce TEXT" for news, else "type name"; the types are
  // focus, selected, unselected, or other for any other kind.
  void tell(QAccessibleEvent& event) override;

  // What was told since the last taking, once the events that wait for a
  // focus change have been told too.
  QStringList taken();

  QStringList events;
};

}  // namespace orbilan
