#pragma once
// The window speaks French whatever the system's locale.

namespace tiram::platform {

// Chooses the locale of this process and of the web processes it starts, through the
// environment they read: French where the system has a French locale (GTK's dialogs, the date
// fields and their calendar), GTK's and WebKit's own texts in French in any case, and numbers
// always in the C locale. Call before GTK is initialised, which sets the locale from it.
void use_french_locale();

}  // namespace tiram::platform
