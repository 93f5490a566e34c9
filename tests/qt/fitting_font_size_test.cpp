// The search for the largest font size at which a text fits: the size that trying every size
// from the largest down finds, wherever the search begins.
#include "viewer/qt/fitting_font_size.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <vector>

#include "platform/qt/font_mapping.h"

namespace hoofline {
namespace {

double Width(const QString& family, int pixels, int characters) {
  return QFontMetricsF(MappedPixelFont(family, pixels))
      .horizontalAdvance(QString(characters, QChar('W')));
}

int TriedFromTheLargestDown(const QString& family, int characters, double room, int smallest,
                            int largest) {
  for (int pixels = largest; pixels >= smallest; --pixels) {
    if (Width(family, pixels, characters) <= room) return pixels;
  }
  return smallest;
}

TEST(FittingPixelSize, FindsTheSizeThatTryingEverySizeFinds) {
  constexpr int kSmallest = 9;
  constexpr int kLargest = 32;
  for (const QString family : {"Consolas", "MS Sans Serif"}) {
    for (const int characters : {1, 24}) {
      // Rooms exactly as wide as the text at each size, a little narrower, none too narrow for
      // any size and wide enough for all.
      std::vector<double> rooms{1, 100000};
      for (int pixels = kSmallest; pixels <= kLargest; ++pixels) {
        rooms.push_back(Width(family, pixels, characters));
        rooms.push_back(Width(family, pixels, characters) - 0.25);
      }
      for (const int probe : {kSmallest, 16, 24, kLargest}) {
        for (const double room : rooms) {
          SCOPED_TRACE(family.toStdString() + ", " + std::to_string(characters) +
                       " characters, probe " + std::to_string(probe) + ", room " +
                       std::to_string(room));
          EXPECT_EQ(FittingPixelSize(family, characters, room, kSmallest, kLargest, probe),
                    TriedFromTheLargestDown(family, characters, room, kSmallest, kLargest));
        }
      }
    }
  }
  // No sizes to choose from: the largest.
  EXPECT_EQ(FittingPixelSize("Consolas", 24, 1, 9, 9, 24), 9);
  EXPECT_EQ(FittingPixelSize("Consolas", 24, 1, 9, 8, 24), 8);
}

}  // namespace
}  // namespace hoofline
