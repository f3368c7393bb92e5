#include "commands/files.hpp"

#include "commands/not_available.hpp"

namespace tiram {

Result<Null> export_text_file(const std::string&, const std::string&) { return not_available("export_text_file"); }
Result<Null> export_binary_file(const std::string&, const std::string&) { return not_available("export_binary_file"); }
Result<Null> read_text_file(const std::string&) { return not_available("read_text_file"); }
Result<Null> read_binary_file(const std::string&) { return not_available("read_binary_file"); }

}  // namespace tiram
