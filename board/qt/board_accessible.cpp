#include "board/qt/board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <array>
#include <cstdint>

#include "board/cell_contents.h"
#include "board/main_form.h"
#include "board/qt/accessible_part.h"
#include "board/qt/board_view.h"
#include "board/qt/screen_readers.h"

namespace orbilan {

namespace {

constexpr int rows = 10;
constexpr int columns = 10;
constexpr int cells = rows * columns;

bool is_selected(const BoardView& board, int cell) { return board.game().selected_cell == cell; }

// What a screen reader says for a square: its contents, and that its ball
// is selected.
QString cell_name(const BoardView& board, int cell) {
  QString name = QString::fromStdString(cell_contents(board.game(), cell));
  if (is_selected(board, cell)) name += QStringLiteral(", selected");
  return name;
}

// One square. It has no object of its own; it lives as long as the board's
// table does.
class BoardCell final : public AccessiblePart<BoardView>, public QAccessibleTableCellInterface {
 public:
  BoardCell(BoardView* board, int cell) : AccessiblePart(board), cell_(cell) {}

  QString text(QAccessible::Text kind) const override {
    const BoardView* board = widget();
    if (!board) return {};
    switch (kind) {
      case QAccessible::Name:
        return cell_name(*board, cell_);
      case QAccessible::Description:
        return QStringLiteral("row %1, column %2").arg(rowIndex() + 1).arg(columnIndex() + 1);
      default:
        return {};
    }
  }
  QRect rect() const override {
    const BoardView* board = widget();
    if (!board) return {};
    const QRect square = board->square_rect(cell_);
    return QRect(board->mapToGlobal(square.topLeft()), square.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    const BoardView* board = widget();
    if (!board) {
      state.invalid = true;
      return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.focused = board->hasFocus() && board->cursor().cell() == cell_;
    state.selected = isSelected();
    state.invisible = !board->isVisible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override { return widget() && is_selected(*widget(), cell_); }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_of(cell_) - 1; }
  int rowIndex() const override { return row_of(cell_) - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  int cell_;
};

// The board: its 100 squares, row by row. The table manages its cells (Qt
// tells AT-SPI so of every table), so a screen reader asks a cell for its
// name when it reads it, and a square whose contents change is not told.
class BoardTable final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardTable(BoardView* board)
      : QAccessibleWidget(board, QAccessible::Table), board_(board) {}
  ~BoardTable() override {
    for (const QAccessible::Id id : ids_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return cells; }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < cells ? cell_at(index + 1) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int cell = 1; cell <= cells; ++cell)
      if (ids_[cell] && QAccessible::accessibleInterface(ids_[cell]) == child) return cell - 1;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint point = board_->mapFromGlobal(QPoint(x, y));
    for (int cell = 1; cell <= cells; ++cell)
      if (board_->square_rect(cell).contains(point)) return cell_at(cell);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return board_->hasFocus() ? cell_at(board_->cursor().cell()) : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rows || column < 0 || column >= columns) return nullptr;
    return cell_at(row * columns + column + 1);
  }
  int selectedCellCount() const override { return selected() ? 1 : 0; }
  QList<QAccessibleInterface*> selectedCells() const override {
    if (!selected()) return {};
    return {cell_at(board_->game().selected_cell)};
  }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return columns; }
  int rowCount() const override { return rows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // Selecting is the game's own move, made by a press, not by a screen reader.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  QAccessibleInterface* cell_at(int cell) const {
    QAccessible::Id& id = ids_[static_cast<std::size_t>(cell)];
    if (!id) id = QAccessible::registerAccessibleInterface(new BoardCell(board_, cell));
    return QAccessible::accessibleInterface(id);
  }

 private:
  bool selected() const {
    const std::int16_t cell = board_->game().selected_cell;
    return cell >= 1 && cell <= cells;
  }

  BoardView* board_;
  mutable std::array<QAccessible::Id, cells + 1> ids_{};
};

QAccessibleInterface* board_factory(const QString&, QObject* object) {
  if (auto* board = qobject_cast<BoardView*>(object)) return new BoardTable(board);
  return nullptr;
}

BoardTable* table_of(BoardView& board) {
  return dynamic_cast<BoardTable*>(QAccessible::queryAccessibleInterface(&board));
}

}  // namespace

void install_board_accessibility(BoardView& board) {
  // Qt keeps a factory once, however often it is installed.
  QAccessible::installFactory(board_factory);
  // While the board was being made it was a plain widget still, and a screen
  // reader that listens may have been given a plain widget's view of it
  // then; that view makes way for the table.
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&board);
  if (view && !dynamic_cast<BoardTable*>(view))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(view));
}

BoardVoice::BoardVoice(BoardView& board, QWidget& window, ScreenReaders& readers)
    : board_(board), announcer_(window, readers) {}

void BoardVoice::tell_changes(bool pressed) {
  ScreenReaders& readers = announcer_.readers();
  if (!readers.listening()) {
    // What nobody heard cannot be told as a change later.
    heard_.reset();
    return;
  }
  const Orbilan2& game = board_.game();
  if (heard_) {
    // A ball selected, in place of the one selected before. A selection that
    // ends because its ball moved away (or the board was cleared) is not told
    // for the square left empty: the move's news says where the ball went,
    // and each event costs a screen reader's questions about it.
    if (game.selected_cell != heard_->selected && game.selected_cell != 0) {
      tell_selection(heard_->selected, QAccessible::SelectionRemove);
      tell_selection(game.selected_cell, QAccessible::SelectionAdd);
    }
    if (pressed) announcer_.announce(QString::fromStdString(move_report(*heard_, game)));
  }
  heard_ = board_heard(game);
}

void BoardVoice::tell_cursor() {
  ScreenReaders& readers = announcer_.readers();
  if (!readers.listening() || !board_.hasFocus()) return;
  BoardTable* table = table_of(board_);
  if (!table) return;
  QAccessibleEvent focus(table->cell_at(board_.cursor().cell()), QAccessible::Focus);
  readers.tell(focus);
}

void BoardVoice::tell_selection(int cell, QAccessible::Event type) {
  BoardTable* table = table_of(board_);
  if (!table || cell < 1 || cell > cells) return;
  // Qt's bridge tells this as the cell's selected state changing.
  QAccessibleEvent selection(table->cell_at(cell), type);
  announcer_.readers().tell(selection);
}

}  // namespace orbilan
