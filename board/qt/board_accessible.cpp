#include "board/qt/board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>
#include <cstdint>

#include "board/cell_contents.h"
#include "board/main_form.h"
#include "board/qt/board_view.h"

namespace orbilan {

namespace {

constexpr int rows = 10;
constexpr int columns = 10;
constexpr int cells = rows * columns;

BoardEventSink event_sink = nullptr;

bool announcing() { return event_sink || QAccessible::isActive(); }

void send(QAccessibleEvent& event) {
  if (event_sink)
    event_sink(&event);
  else
    QAccessible::updateAccessibility(&event);
}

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
class BoardCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  BoardCell(BoardView* board, int cell) : board_(board), cell_(cell) {}

  bool isValid() const override { return !board_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(board_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text kind) const override {
    if (!board_) return {};
    switch (kind) {
      case QAccessible::Name:
        return cell_name(*board_, cell_);
      case QAccessible::Description:
        return QStringLiteral("row %1, column %2").arg(rowIndex() + 1).arg(columnIndex() + 1);
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!board_) return {};
    const QRect square = board_->square_rect(cell_);
    return QRect(board_->mapToGlobal(square.topLeft()), square.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!board_) {
      state.invalid = true;
      return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.focused = board_->hasFocus() && board_->cursor().cell() == cell_;
    state.selected = isSelected();
    state.invisible = !board_->isVisible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override { return board_ && is_selected(*board_, cell_); }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_of(cell_) - 1; }
  int rowIndex() const override { return row_of(cell_) - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<BoardView> board_;
  int cell_;
};

// The board: its own controls (the two buttons and the score panel), then
// its 100 squares, row by row.
class BoardTable final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardTable(BoardView* board)
      : QAccessibleWidget(board, QAccessible::Table), board_(board) {
    remember_board();
  }
  ~BoardTable() override {
    for (const QAccessible::Id id : ids_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return controls() + cells; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0) return nullptr;
    if (index < controls()) return QAccessibleWidget::child(index);
    const int cell = index - controls() + 1;
    return cell <= cells ? cell_at(cell) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int cell = 1; cell <= cells; ++cell)
      if (ids_[cell] && QAccessible::accessibleInterface(ids_[cell]) == child)
        return controls() + cell - 1;
    return QAccessibleWidget::indexOfChild(child);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y)) return control;
    const QPoint point = board_->mapFromGlobal(QPoint(x, y));
    for (int cell = 1; cell <= cells; ++cell)
      if (board_->square_rect(cell).contains(point)) return cell_at(cell);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (board_->hasFocus()) return cell_at(board_->cursor().cell());
    return QAccessibleWidget::focusChild();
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

  void announce_changes() {
    int first = cells + 1;
    int last = 0;
    for (int cell = 1; cell <= cells; ++cell) {
      const QString name = cell_name(*board_, cell);
      if (name == names_[cell]) continue;
      names_[cell] = name;
      QAccessibleEvent changed(cell_at(cell), QAccessible::NameChanged);
      send(changed);
      first = std::min(first, cell);
      last = std::max(last, cell);
    }
    if (last > 0) {
      QAccessibleTableModelChangeEvent table(board_, QAccessibleTableModelChangeEvent::DataChanged);
      table.setFirstRow((first - 1) / columns);
      table.setLastRow((last - 1) / columns);
      table.setFirstColumn(0);
      table.setLastColumn(columns - 1);
      send(table);
    }
    const std::int16_t selected_cell = board_->game().selected_cell;
    if (selected_cell != selected_cell_) {
      tell_selection(selected_cell_, QAccessible::SelectionRemove);
      tell_selection(selected_cell, QAccessible::SelectionAdd);
      selected_cell_ = selected_cell;
    }
  }

 private:
  int controls() const { return QAccessibleWidget::childCount(); }
  bool selected() const {
    const std::int16_t cell = board_->game().selected_cell;
    return cell >= 1 && cell <= cells;
  }
  void remember_board() {
    for (int cell = 1; cell <= cells; ++cell) names_[cell] = cell_name(*board_, cell);
    selected_cell_ = board_->game().selected_cell;
  }
  void tell_selection(int cell, QAccessible::Event type) {
    if (cell < 1 || cell > cells) return;
    QAccessible::State selected;
    selected.selected = true;
    QAccessibleStateChangeEvent state(cell_at(cell), selected);
    send(state);
    QAccessibleEvent selection(cell_at(cell), type);
    send(selection);
  }

  BoardView* board_;
  mutable std::array<QAccessible::Id, cells + 1> ids_{};
  // What screen readers were last told.
  std::array<QString, cells + 1> names_;
  std::int16_t selected_cell_ = 0;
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
  static const bool installed = [] {
    QAccessible::installFactory(board_factory);
    return true;
  }();
  (void)installed;
  // While the board was being made it was a plain widget still, and a screen
  // reader that listens may have been given a plain widget's view of it
  // then; that view makes way for the table.
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&board);
  if (view && !dynamic_cast<BoardTable*>(view))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(view));
}

void announce_board_changes(BoardView& board) {
  if (!announcing()) return;
  if (BoardTable* table = table_of(board)) table->announce_changes();
}

void announce_cursor_square(BoardView& board) {
  if (!announcing() || !board.hasFocus()) return;
  BoardTable* table = table_of(board);
  if (!table) return;
  QAccessibleEvent focus(table->cell_at(board.cursor().cell()), QAccessible::Focus);
  send(focus);
}

void set_board_event_sink(BoardEventSink sink) { event_sink = sink; }

}  // namespace orbilan
