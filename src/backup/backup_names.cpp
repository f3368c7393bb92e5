/*
 * Turns copy file names into display kinds and labels, sort keys and free paths, and checks names
 * and UTF-8. A name is a prefix, a stamp, an optional "_N" and the extension. split_sequence peels
 * off the N so that parse_backup_name can show it and backup_order can sort it as a number after
 * the stamp. listing_order strips the prefixes first, so stamps of every kind sort together.
 * free_safety_path probes numbered candidates until one names nothing on disk.
 */
#include "backup/backup_names.hpp"

#include <charconv>
#include <system_error>

namespace tiram::backup {
namespace {

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Every repeat is removed: "a.sqlite3.sqlite3" gives "a".
std::string_view strip_trailing(std::string_view text, std::string_view suffix) {
  while (text.ends_with(suffix)) text.remove_suffix(suffix.size());
  return text;
}

std::string_view strip_leading(std::string_view text, std::string_view prefix) {
  while (starts_with(text, prefix)) text.remove_prefix(prefix.size());
  return text;
}

// A stamp followed by "_N" (N >= 2, digits without a leading zero) is the N-th safety copy of
// that minute. The number follows the time part, so it comes after a second "_".
struct Sequenced {
  std::string_view stem;
  std::uint64_t sequence = 1;
};
Sequenced split_sequence(std::string_view stem) {
  const auto first = stem.find('_');
  const auto last = stem.rfind('_');
  // A daily stem such as "2025-03-14" has no "_" and a plain safety stem such as
  // "2025-03-14_09h05" has one. Both keep sequence 1, because only a second "_" can carry a
  // number.
  if (first == std::string_view::npos || last == first) return {stem, 1};
  const std::string_view digits = stem.substr(last + 1);
  if (digits.empty() || digits.front() == '0') return {stem, 1};
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The digits must all be consumed and fit in 64 bits. "_1" or an overflow leaves the stem whole,
  // and its suffix then stays in the label text.
  if (ec != std::errc() || end != digits.data() + digits.size() || value < 2) return {stem, 1};
  // Example: "2025-03-14_09h05_2" gives {"2025-03-14_09h05", 2}.
  return {stem.substr(0, last), value};
}

// "2025-03-14" -> "14/03/2025"; any other text is kept as it is.
std::string date_label(std::string_view date) {
  const auto a = date.find('-');
  if (a == std::string_view::npos) return std::string(date);
  const auto b = date.find('-', a + 1);
  // The text needs exactly two dashes. "2025-03" and "2025-03-14-1" come back unchanged.
  if (b == std::string_view::npos || date.find('-', b + 1) != std::string_view::npos) return std::string(date);
  return std::string(date.substr(b + 1)) + "/" + std::string(date.substr(a + 1, b - a - 1)) + "/" +
         std::string(date.substr(0, a));
}

std::string trim(std::string text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && space(text[begin])) ++begin;
  while (end > begin && space(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

}  // namespace

BackupName parse_backup_name(std::string_view name) {
  const std::string_view base = strip_trailing(name, kExtension);
  // Daily names skip the sequence split, so their label is the date alone.
  if (starts_with(base, kDailyPrefix)) return {"quotidienne", date_label(base.substr(kDailyPrefix.size()))};

  BackupName out;
  std::string_view rest;
  if (starts_with(base, kErasePrefix)) {
    out.kind = "avant-effacement";
    rest = base.substr(kErasePrefix.size());
  } else {
    out.kind = "avant-restauration";
    // Any name without the erase prefix is labelled a restore copy. All repeated restore prefixes
    // are stripped.
    rest = strip_leading(base, kRestorePrefix);
  }
  const Sequenced sequenced = split_sequence(rest);
  rest = sequenced.stem;
  const auto cut = rest.find('_');
  const std::string_view date = rest.substr(0, cut);
  std::string time = cut == std::string_view::npos ? std::string() : std::string(rest.substr(cut + 1));
  for (char& c : time)
    if (c == 'h') c = ':';
  // Example: "2025-03-14_09h05" gives "14/03/2025 09:05". With no time part, trim drops the
  // trailing space.
  out.label = trim(date_label(date) + " " + time);
  if (sequenced.sequence > 1) out.label += " (" + std::to_string(sequenced.sequence) + ")";
  return out;
}

BackupOrder backup_order(std::string_view name) {
  // A name without the extension sorts by its whole text, with sequence 1.
  if (!name.ends_with(kExtension)) return {std::string(name), 1};
  const Sequenced sequenced = split_sequence(name.substr(0, name.size() - kExtension.size()));
  return {std::string(sequenced.stem) + std::string(kExtension), sequenced.sequence};
}

BackupOrder listing_order(std::string_view name) {
  // The prefixes are stripped in array order. "2025-03-14.sqlite3" then sorts before
  // "2025-03-14_09h05.sqlite3", because '.' is a lower byte than '_'.
  for (std::string_view prefix : kPrefixes) name = strip_leading(name, prefix);
  return backup_order(name);
}

Result<std::filesystem::path> free_safety_path(const std::filesystem::path& folder, std::string_view prefix,
                                               std::string_view stamp) {
  const std::string base = std::string(prefix) + std::string(stamp);
  // Safety copies are pruned to five of a kind: a free number is always near.
  for (int n = 1; n <= 1000; ++n) {
    const std::string name = base + (n == 1 ? std::string() : "_" + std::to_string(n)) + std::string(kExtension);
    const auto path = folder / name;
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return path;
    // A status error other than not-found stops the search rather than hand out a name whose state
    // is unknown.
    if (ec && ec != std::errc::no_such_file_or_directory) return fail(ec.message());
  }
  return fail("aucun nom libre pour " + base + std::string(kExtension));
}

bool is_backup_file_name(std::string_view name) {
  bool known = false;
  for (std::string_view prefix : kPrefixes) known = known || starts_with(name, prefix);
  if (!known || !name.ends_with(kExtension)) return false;
  // With no separator and no "..", the name designates an entry of the folder itself.
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
      name.find("..") != std::string_view::npos)
    return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

bool is_valid_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t point = 0;
    // The lead byte gives the length and its payload bits: 0xC3 gives length 2 and bits 0x03.
    if (c < 0x80) length = 1, point = c;
    else if ((c & 0xE0) == 0xC0) length = 2, point = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) length = 3, point = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) length = 4, point = c & 0x07;
    else return false;
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    static constexpr std::uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // This rejects overlong forms, surrogates and code points past 0x10FFFF. For example, C0 80
    // decodes to 0, which is below kMinimum[2] and fails, while C3 A9 gives 0xE9 and passes.
    if (point < kMinimum[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace tiram::backup
