// The pictures of whole cells that the board copies: a tile is the picture of
// exactly the shapes it is asked for, also after tiles of shapes that differ
// from them in any one way were made, and one tile serves every cell of the
// same look.

#include <QTest>
#include <functional>

#include "board/main_form.h"
#include "board/qt/tile_cache.h"

using namespace orbilan;

namespace {

struct Change {
  const char* name;
  std::function<void(Shape& square, Shape& ball)> apply;
  bool shows;  // whether the picture changes
};

const std::vector<Change>& changes() {
  static const std::vector<Change> all = {
      {"the ball's colour", [](Shape&, Shape& ball) { ball.BackColor = ball_colours[2]; }, true},
      {"the ball's border", [](Shape&, Shape& ball) { ball.BorderColor = white; }, true},
      {"the square's colour", [](Shape& square, Shape&) { square.BackColor = RGB(0, 0, 255); },
       true},
      {"the square's border", [](Shape& square, Shape&) { square.BorderColor = white; }, true},
      {"the ball's outline", [](Shape&, Shape& ball) { ball.outline = Outline::Rectangle; }, true},
      {"the ball's size",
       [](Shape&, Shape& ball) {
         ball.Width -= 90;
         ball.Height -= 90;
       },
       true},
      {"the ball hidden", [](Shape&, Shape& ball) { ball.Visible = false; }, true},
      {"a border that paints alike", [](Shape&, Shape& ball) { ball.BorderColor = black; }, false},
      {"another cell",
       [](Shape& square, Shape& ball) {
         for (Shape* shape : {&square, &ball}) {
           shape->Left += 495;
           shape->Top += 990;
         }
       },
       false},
      {"drawn later",
       [](Shape& square, Shape& ball) {
         square.drawing_order += 200;
         ball.drawing_order += 200;
       },
       false},
  };
  return all;
}

QImage tile_of(TileCache& tiles, const Shape& square, const Shape& ball, qreal ratio) {
  return tiles.tile(square, ball.Visible ? &ball : nullptr, ratio).toImage();
}

}  // namespace

class TileCacheTest : public QObject {
  Q_OBJECT

 private slots:
  void a_tile_shows_its_own_shapes_data();
  void a_tile_shows_its_own_shapes();
};

void TileCacheTest::a_tile_shows_its_own_shapes_data() {
  QTest::addColumn<int>("change");
  QTest::addColumn<qreal>("ratio");
  for (qreal ratio : {1.0, 2.0}) {
    for (std::size_t k = 0; k < changes().size(); ++k)
      QTest::addRow("%s, ratio %g", changes()[k].name, ratio) << static_cast<int>(k) << ratio;
  }
}

void TileCacheTest::a_tile_shows_its_own_shapes() {
  QFETCH(int, change);
  QFETCH(qreal, ratio);
  const Change& what = changes()[static_cast<std::size_t>(change)];
  // A square and a ball on cell 12, as the game lays them out.
  Shape square{Outline::Rectangle, true, RGB(128, 128, 128), window_text, 990, 495, 495, 495, 12};
  Shape ball{Outline::Circle, true, ball_colours[1], menu_text, 990, 495, 495, 495, 112};

  TileCache tiles;
  const QImage before = tile_of(tiles, square, ball, ratio);
  const qint64 first_tile = tiles.tile(square, &ball, ratio).cacheKey();
  QCOMPARE(before.size(), QSize(33, 33) * ratio);
  what.apply(square, ball);
  TileCache fresh;
  const QImage expected = tile_of(fresh, square, ball, ratio);
  QCOMPARE(expected != before, what.shows);
  QCOMPARE(tile_of(tiles, square, ball, ratio), expected);
  // A change that does not show finds the tile already made: the cells of
  // one look share it.
  QCOMPARE(tiles.tile(square, ball.Visible ? &ball : nullptr, ratio).cacheKey() == first_tile,
           !what.shows);
}

QTEST_MAIN(TileCacheTest)
#include "test_tile_cache.moc"
