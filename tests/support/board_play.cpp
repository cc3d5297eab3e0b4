#include "tests/support/board_play.h"

#include "tests/support/game_fixture.h"

namespace orbilan {

QStringList board_of(std::initializer_list<std::pair<int, const char*>> rows, char filler) {
  QStringList board(10, QString(10, filler));
  for (const auto& [row, text] : rows) board[row - 1] = QString(text).leftJustified(10, filler);
  return board;
}

void move(Orbilan2Window& window, int from, int to) {
  press(window, centre_of(from));
  press(window, centre_of(to));
}

Setting setting_of(const QVariant& value) {
  if (value.typeId() == QMetaType::QString) return Setting(value.toString().toStdString());
  return Setting(static_cast<std::int16_t>(value.toInt()));
}

}  // namespace orbilan
