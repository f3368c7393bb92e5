#include "platform/french_locale.hpp"

#include <clocale>
#include <cstdlib>
#include <string>

namespace tiram::platform {
namespace {

// The install step provides the first; the others write dates the same way.
constexpr const char* kFrenchLocales[] = {"fr_FR.UTF-8", "fr_BE.UTF-8", "fr_LU.UTF-8", "fr_CH.UTF-8"};

// Every category but the numbers', which stay "C".
constexpr const char* kCategories[] = {"LC_CTYPE",   "LC_COLLATE", "LC_MESSAGES",  "LC_MONETARY",    "LC_TIME",
                                       "LC_PAPER",   "LC_NAME",    "LC_ADDRESS",   "LC_TELEPHONE",   "LC_MEASUREMENT",
                                       "LC_IDENTIFICATION"};

const char* french_locale_of_system() {
  for (const char* name : kFrenchLocales) {
    if (locale_t locale = newlocale(LC_ALL_MASK, name, nullptr)) {
      freelocale(locale);
      return name;
    }
  }
  return nullptr;
}

}  // namespace

void use_french_locale() {
  if (const char* french = french_locale_of_system()) {
    for (const char* category : kCategories) unsetenv(category);
    setenv("LANG", french, 1);
  } else if (const char* all = std::getenv("LC_ALL"); all != nullptr && *all != '\0') {
    // Without a French locale the system's stays, but LC_ALL would override the numbers'.
    const std::string chosen(all);
    for (const char* category : kCategories) setenv(category, chosen.c_str(), 1);
  }
  unsetenv("LC_ALL");
  setenv("LC_NUMERIC", "C", 1);
  // Translations (GTK's buttons, WebKit's field names): read unless the locale is plain "C".
  setenv("LANGUAGE", "fr_FR:fr", 1);
}

}  // namespace tiram::platform
