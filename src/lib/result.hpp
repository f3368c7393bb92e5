#pragma once
// Every command answers a value or exactly one error text.
#include <expected>
#include <string>

namespace tiram {

template <class T>
using Result = std::expected<T, std::string>;

// The "no value" result of deletions, file writes, backups...: written as JSON null.
struct Null {};

inline std::unexpected<std::string> fail(std::string text) { return std::unexpected(std::move(text)); }

}  // namespace tiram
