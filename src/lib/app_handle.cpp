/*
 * Resolves the per-user data folder: a non-empty XDG_DATA_HOME is used as is, otherwise the home
 * folder from HOME or, when that is empty, from the user's password entry, followed by
 * .local/share; kIdentifier is then appended.
 */
#include "lib/app_handle.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "lib/identity.hpp"

namespace tiram {

Result<std::filesystem::path> AppHandle::app_data_dir() const {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
      const passwd* entry = getpwuid(getuid());
      home = entry ? entry->pw_dir : nullptr;
    }
    // Fails only when neither HOME nor the password entry gives a non-empty folder.
    if (home == nullptr || *home == '\0') return fail("Dossier personnel introuvable : impossible de situer les données.");
    base = std::filesystem::path(home) / ".local" / "share";
  }
  return base / std::string(kIdentifier);
}

}  // namespace tiram
