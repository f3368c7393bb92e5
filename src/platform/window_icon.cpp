#include "platform/window_icon.hpp"

#include <cstring>

namespace tiram::platform {
namespace {

struct Rgb {
  std::uint8_t r, g, b;
};
constexpr Rgb kOrange{0xeb, 0x68, 0x34};
constexpr Rgb kWhite{0xff, 0xff, 0xff};
constexpr Rgb kPale{0xf7, 0xc3, 0xae};  // white at 60 % over the orange: the bars' soft edges

constexpr int kBaseline = kIconSize - 6;  // bars stand 6 pixels above the bottom edge
constexpr int kBarWidth = 4;
constexpr int kBarHeights[3] = {9, 15, 20};

}  // namespace

std::array<std::uint8_t, kIconSize * kIconSize * 4> window_icon_pixels() {
  std::array<std::uint8_t, kIconSize * kIconSize * 4> pixels{};
  auto put = [&](int x, int y, Rgb c) {
    auto* p = &pixels[static_cast<std::size_t>((y * kIconSize + x) * 4)];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = 0xff;
  };
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x) put(x, y, kOrange);
  // Three bars, each with a one-pixel paler edge on both sides, spread across the square.
  const int slot = kBarWidth + 2;
  const int gap = 2;
  const int total = 3 * slot + 2 * gap;
  int left = (kIconSize - total) / 2;
  for (int height : kBarHeights) {
    for (int y = kBaseline - height; y < kBaseline; ++y) {
      put(left, y, kPale);
      for (int x = 1; x <= kBarWidth; ++x) put(left + x, y, kWhite);
      put(left + kBarWidth + 1, y, kPale);
    }
    left += slot + gap;
  }
  return pixels;
}

GdkPixbuf* make_window_icon() {
  const auto pixels = window_icon_pixels();
  GdkPixbuf* icon = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, kIconSize, kIconSize);
  if (icon == nullptr) return nullptr;
  const int stride = gdk_pixbuf_get_rowstride(icon);
  guchar* data = gdk_pixbuf_get_pixels(icon);
  for (int y = 0; y < kIconSize; ++y)
    std::memcpy(data + y * stride, pixels.data() + y * kIconSize * 4, kIconSize * 4);
  return icon;
}

}  // namespace tiram::platform
