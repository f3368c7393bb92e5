#pragma once
// Whole files in memory for the page's exports and imports. A failure answers the system's
// text for the error followed by " (os error N)".
#include <string>
#include <string_view>

#include "lib/result.hpp"

namespace tiram {

std::string os_error_text(int code);

Result<std::string> read_whole_file(const std::string& path);

// Creates the file or replaces its content. A regular file of ours is replaced through a
// temporary file in the same folder, so a failed write leaves the old content whole; any
// other target (a link, a device, a file shared by hard links or owned by someone else, or a
// folder where no temporary file can be made) is truncated and written in place.
Result<Null> replace_whole_file(const std::string& path, std::string_view bytes);

}  // namespace tiram
