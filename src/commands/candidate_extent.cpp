#include "commands/candidate_extent.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "commands/restore_candidate.hpp"

namespace tiram {
namespace {

namespace fs = std::filesystem;

// The engine's file format: a 100-byte header starting with this text and its NUL.
constexpr std::size_t kHeaderSize = 100;
constexpr char kHeaderMagic[] = "SQLite format 3";  // sizeof includes the final NUL, as in the file
// A rollback journal's first header: magic, record count, checksum seed, the database's page
// count before the write, sector size, page size.
constexpr std::size_t kJournalHeaderSize = 28;
constexpr std::array<unsigned char, 8> kJournalMagic = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

std::uint32_t big_endian(std::span<const unsigned char> bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

// A page size as the header stores it (1 stands for 65536); nullopt when no engine writes it.
std::optional<std::uint32_t> page_size_of(std::uint32_t stored) {
  const std::uint32_t size = stored == 1 ? 65536 : stored;
  if (size < 512 || size > 65536 || (size & (size - 1)) != 0) return std::nullopt;
  return size;
}

// Reads up to `out.size()` bytes from the start of `fd`; the count read, or nullopt on error.
std::optional<std::size_t> read_start(int fd, std::span<unsigned char> out) {
  std::size_t got = 0;
  while (got < out.size()) {
    const ssize_t n = ::pread(fd, out.data() + got, out.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

// The database size, in bytes, that a hot rollback journal beside the file puts back when the
// engine rolls it back; nullopt when there is no such journal (absent, unreadable, or emptied
// by a committed write).
std::optional<std::uint64_t> journal_original_size(const fs::path& journal) {
  FileDescriptor fd(::open(journal.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) return std::nullopt;
  std::array<unsigned char, kJournalHeaderSize> header{};
  const auto got = read_start(fd.get(), header);
  if (!got || *got < header.size() || !std::equal(kJournalMagic.begin(), kJournalMagic.end(), header.begin()))
    return std::nullopt;
  const auto page = page_size_of(big_endian(header, 24, 4));
  if (!page) return std::nullopt;
  return std::uint64_t{big_endian(header, 16, 4)} * *page;
}

bool has_log_beside(const fs::path& source) {
  std::error_code ec;
  const auto size = fs::file_size(fs::path(source.string() + "-wal"), ec);
  return !ec && size > 0;
}

}  // namespace

std::string size_text(std::uint64_t bytes) {
  constexpr std::uint64_t kKiB = 1024, kMiB = kKiB << 10, kGiB = kMiB << 10;
  if (bytes < kMiB) return std::to_string((bytes + kKiB - 1) / kKiB) + " Kio";
  const std::uint64_t unit = bytes < kGiB ? kMiB : kGiB;
  const std::uint64_t tenths = (bytes * 10 + unit / 2) / unit;
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + (unit == kMiB ? " Mio" : " Gio");
}

Result<std::uint64_t> bytes_to_stage(const FileDescriptor& file, const fs::path& source) {
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return fail("Fichier illisible : " + os_error_text(errno));
  const auto file_size = static_cast<std::uint64_t>(info.st_size);

  std::array<unsigned char, kHeaderSize> header{};
  const auto got = read_start(file.get(), header);
  if (!got) return fail("Fichier illisible : " + os_error_text(errno));
  if (*got < header.size() || std::memcmp(header.data(), kHeaderMagic, sizeof kHeaderMagic) != 0)
    return fail(std::string(kNotABackup));
  const auto page = page_size_of(big_endian(header, 16, 2));
  if (!page) return fail(std::string(kNotABackup));

  // The page count at 28 holds only when the "version-valid-for" number at 92 matches the
  // change counter at 24; otherwise the engine takes the file's size.
  const std::uint32_t pages = big_endian(header, 28, 4);
  if (pages == 0 || big_endian(header, 24, 4) != big_endian(header, 92, 4)) return file_size;
  const std::uint64_t declared = std::uint64_t{pages} * *page;

  // A hot journal truncates the file to its size before the write, and may need pages past
  // the declared end until then; a log holds the pages added since the file was last written,
  // and a checkpoint may leave pages past the end. In both cases the tail is cut, never judged.
  if (auto before = journal_original_size(fs::path(source.string() + "-journal")))
    return std::min(file_size, std::max(declared, *before));
  if (has_log_beside(source)) return std::min(file_size, declared);

  if (file_size > declared + kTailSlack)
    return fail("Sauvegarde endommagée, restauration refusée : le fichier fait " + size_text(file_size) +
                " alors que la base qu'il contient en déclare " + size_text(declared) + ".");
  return std::min(file_size, declared);
}

}  // namespace tiram
