/*
 * Thin command layer over file_io: text is written as given and read back decoded, and binary
 * content is written decoded from Base64 and read back encoded; every write goes through
 * replace_whole_file and every read through read_whole_file.
 */
#include "commands/files.hpp"

#include "commands/base64.hpp"
#include "commands/file_io.hpp"
#include "commands/text_decoding.hpp"

namespace tiram {

Result<Null> export_text_file(const std::string& path, const std::string& content) {
  return replace_whole_file(path, content);
}

Result<Null> export_binary_file(const std::string& path, const std::string& content_base64) {
  // Decoded first: bad input leaves the file as it was.
  auto bytes = base64_decode(content_base64);
  if (!bytes) return fail(bytes.error());
  return replace_whole_file(path, *bytes);
}

Result<std::string> read_text_file(const std::string& path) {
  auto bytes = read_whole_file(path);
  // A failed read returns its error unchanged, before any decoding.
  if (!bytes) return bytes;
  return decode_text_file(*bytes);
}

Result<std::string> read_binary_file(const std::string& path) {
  auto bytes = read_whole_file(path);
  if (!bytes) return bytes;
  return base64_encode(*bytes);
}

}  // namespace tiram
