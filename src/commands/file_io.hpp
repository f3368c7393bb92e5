#pragma once
// Whole files in memory for the page's exports and imports. A failure answers the system's
// text for the error followed by " (os error N)".
#include <cstddef>
#include <string>
#include <string_view>

#include "lib/file_descriptor.hpp"
#include "lib/result.hpp"

namespace tiram {

// Opens an existing file for reading. Only a regular file, or a link to one, is accepted;
// the kind is read from the opened descriptor itself, and the open never waits on a named
// pipe. A folder answers the system's text for it ("Is a directory (os error 21)"); a pipe,
// a device or a socket is refused with this one:
inline constexpr std::string_view kNotRegularFile =
    "Ce chemin ne désigne pas un fichier ordinaire (tube nommé, périphérique ou socket).";
Result<FileDescriptor> open_regular_file(const std::string& path);

// The largest file read whole into memory (50 MiB, far beyond any register a page imports);
// a larger one is refused unread with this text. Reading, checking and handing over a file
// holds the window's thread, and its copies the window's memory, in proportion to its size.
inline constexpr std::size_t kLargestReadFile = std::size_t{50} << 20;
inline constexpr std::string_view kFileTooLarge = "Fichier trop volumineux : la lecture est limitée à 50 Mio.";

Result<std::string> read_whole_file(const std::string& path);

// Creates the file or replaces its content. A regular file of ours is replaced through a
// temporary file in the same folder, so a failed write leaves the old content whole; any
// other regular file (reached through a link, shared by hard links or owned by someone else,
// or in a folder where no temporary file can be made) is truncated and written in place. A
// folder, a pipe, a device or a socket is refused as above.
Result<Null> replace_whole_file(const std::string& path, std::string_view bytes);

}  // namespace tiram
