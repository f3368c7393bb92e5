#pragma once
// The application's identity and its one window, fixed at build time.
#include <string_view>

namespace tiram {

inline constexpr std::string_view kProductName = "TIRAM";
inline constexpr std::string_view kVersion = "1.0.0";
inline constexpr std::string_view kIdentifier = "com.carveno.tiram.public";
inline constexpr std::string_view kMainWindowLabel = "main";
inline constexpr std::string_view kMainWindowTitle = "TIRAM \u2014 CARVENO (\u00c9tablissements publics)";
inline constexpr int kRestoredWidth = 1280;
inline constexpr int kRestoredHeight = 800;
inline constexpr std::string_view kFrontendReadyEvent = "frontend-ready";
inline constexpr std::string_view kDatabaseFileName = "tiram.sqlite3";

}  // namespace tiram
