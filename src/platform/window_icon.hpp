#pragma once
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <array>
#include <cstdint>

namespace tiram::platform {

inline constexpr int kIconSize = 32;

// The 32 x 32 RGBA window icon: an orange square with three white rising bars.
std::array<std::uint8_t, kIconSize * kIconSize * 4> window_icon_pixels();

GdkPixbuf* make_window_icon();

}  // namespace tiram::platform
