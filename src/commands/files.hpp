#pragma once
// Whole-file reads and writes for the page's exports and imports. No lock, no database.
#include <string>

#include "lib/result.hpp"

namespace tiram {

// UTF-8 without a byte-order mark, line ends as received; the folder must exist.
Result<Null> export_text_file(const std::string& path, const std::string& content);
// Strict Base64, decoded before the file is touched.
Result<Null> export_binary_file(const std::string& path, const std::string& content_base64);
// The file's text: UTF-8 as it stands, else the whole file as Windows-1252.
Result<std::string> read_text_file(const std::string& path);
// The file's bytes as padded standard Base64.
Result<std::string> read_binary_file(const std::string& path);

}  // namespace tiram
