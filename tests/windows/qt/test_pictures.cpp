// The five pictures, as the program reads them from its resources.

#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include "windows/qt/widgets.h"

using namespace orbilan;

namespace {

// Decodes the embedded pictures and checks them first by format and size, then by sampled or
// counted pixels. read() brings each one to 32-bit colour with alpha, so the same tests for colour
// and transparency work whatever the file format. greenish() asks for green above twice the red
// and twice the blue, so shaded parts of a ball count too: 0, 128, 0 passes, while the grey 128,
// 128, 128 fails because 128 isn't above 256.
bool greenish(QRgb pixel) {
  return qGreen(pixel) > 2 * qRed(pixel) && qGreen(pixel) > 2 * qBlue(pixel) && qGreen(pixel) > 60;
}

QImage read(const char* resource) {
  QImageReader reader(QString::fromLatin1(resource));
  QImage image = reader.read();
  // A picture that can't be read is named in the log; the null image is still returned, and the
  // caller's pixel checks then fail.
  if (image.isNull()) qWarning() << resource << reader.errorString();
  return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class Pictures : public QObject {
  Q_OBJECT

 private slots:
  void format_and_size_data();
  void format_and_size();
  void icon_has_sixteen_colours_and_three_balls_on_nothing();
  void board_strips_differ_only_by_the_green_run();
  void smiling_face_is_yellow_on_nothing();
};

void Pictures::format_and_size_data() {
  QTest::addColumn<QString>("resource");
  QTest::addColumn<QByteArray>("format");
  QTest::addColumn<QSize>("size");
  QTest::newRow("program icon") << icon_picture << QByteArray("ico") << QSize(32, 32);
  QTest::newRow("board strip before")
      << board_before_picture << QByteArray("gif") << QSize(196, 69);
  QTest::newRow("board strip after") << board_after_picture << QByteArray("gif") << QSize(196, 69);
  QTest::newRow("smiling face") << smiling_face_picture << QByteArray("gif") << QSize(32, 32);
  QTest::newRow("portrait") << portrait_picture << QByteArray("jpeg") << QSize(120, 94);
}

void Pictures::format_and_size() {
  QFETCH(QString, resource);
  QFETCH(QByteArray, format);
  QFETCH(QSize, size);
  QImageReader reader(resource);
  QCOMPARE(reader.format(), format);
  // The size the reader announces before decoding is checked here, and the decoded image's own
  // size below.
  QCOMPARE(reader.size(), size);
  const QImage image = reader.read();
  QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
  QCOMPARE(image.size(), size);
  // A drawing, not an empty box: the picture has more than a couple of colours.
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  QVERIFY(colours.size() > 3);
}

void Pictures::icon_has_sixteen_colours_and_three_balls_on_nothing() {
  const QImage icon = read(icon_picture);
  QSet<QRgb> opaque;
  int transparent = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QRgb pixel = icon.pixel(x, y);
      // Fully transparent pixels are counted apart, so a colour stored beneath them doesn't add to
      // the sixteen allowed.
      if (qAlpha(pixel) == 0)
        ++transparent;
      else
        opaque.insert(pixel);
    }
  }
  QVERIFY(opaque.size() <= 16);
  for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
    QCOMPARE(qAlpha(icon.pixel(corner)), 0);
  // More than 200 of the 1024 pixels, so the background is clear and not just the four corners.
  QVERIFY(transparent > 200);
  // Red at the top left, green at the right, blue at the bottom left.
  const QRgb red = icon.pixel(11, 13);
  const QRgb green = icon.pixel(26, 18);
  const QRgb blue = icon.pixel(12, 26);
  QVERIFY(qRed(red) > 100 && qGreen(red) < 60 && qBlue(red) < 60);
  QVERIFY(greenish(green));
  QVERIFY(qBlue(blue) > 100 && qRed(blue) < 60 && qGreen(blue) < 80);
}

void Pictures::board_strips_differ_only_by_the_green_run() {
  const QImage before = read(board_before_picture);
  const QImage after = read(board_after_picture);
  int green_before = 0;
  // Starts empty and is united with each differing pixel, so it ends as the smallest rectangle
  // around all the differences.
  QRect changed;
  for (int y = 0; y < 69; ++y) {
    for (int x = 0; x < 196; ++x) {
      QVERIFY(!greenish(after.pixel(x, y)));
      if (greenish(before.pixel(x, y))) ++green_before;
      if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    }
  }
  // Five balls side by side in the middle row, and nothing else vanished.
  QVERIFY(green_before > 5 * 200);
  // Rows 24 to 45 are allowed, which lie inside the middle one of three squares of 23 pixels and
  // below the grid line at row 23.
  QVERIFY(changed.top() > 23 && changed.bottom() < 46);
  // Five squares side by side span 115 pixels. The change must be wider than four of them, 92, and
  // narrower than all five, so it can't spill into a sixth.
  QVERIFY(changed.width() > 4 * 23 && changed.width() < 5 * 23);
  // The strip is grey squares between black grid lines.
  QCOMPARE(after.pixel(20, 5), qRgb(128, 128, 128));
  QCOMPARE(after.pixel(20, 23), qRgb(0, 0, 0));
}

void Pictures::smiling_face_is_yellow_on_nothing() {
  const QImage face = read(smiling_face_picture);
  QCOMPARE(qAlpha(face.pixel(0, 0)), 0);
  const QRgb forehead = face.pixel(16, 6);
  // Strong red and green with little blue make yellow; the limits leave room for shading.
  QVERIFY(qRed(forehead) > 200 && qGreen(forehead) > 180 && qBlue(forehead) < 80);
}

QTEST_MAIN(Pictures)
#include "test_pictures.moc"
