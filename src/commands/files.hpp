#pragma once
// Whole-file reads and writes for the page's exports and imports. No lock, no database.
#include <string>

#include "lib/result.hpp"

namespace tiram {

Result<Null> export_text_file(const std::string& path, const std::string& content);
Result<Null> export_binary_file(const std::string& path, const std::string& content_base64);
Result<Null> read_text_file(const std::string& path);
Result<Null> read_binary_file(const std::string& path);

}  // namespace tiram
