#pragma once
// How an imported text file's bytes become text: UTF-8 when they are valid UTF-8, otherwise
// the whole file as Windows-1252; one leading byte-order mark removed.
#include <string>
#include <string_view>

namespace tiram {

// Every byte becomes one character; the five bytes the code page leaves undefined become U+FFFD.
std::string decode_windows_1252(std::string_view bytes);

std::string decode_text_file(std::string_view bytes);

}  // namespace tiram
