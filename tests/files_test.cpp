// The four file commands through the real dispatcher, on real files in a scratch folder.
// They run with no database state at all: they must never need it.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "lib/json_writer.hpp"
#include "support.hpp"

namespace tiram::test {
namespace {

namespace fs = std::filesystem;

// User id taken for "nobody" when the tests run as root.
constexpr uid_t kNobody = 65534;

// Permissions do not bind root: as root, the calls that must meet them act as "nobody".
class AsOrdinaryUser {
 public:
  // RAII guard: when the effective uid is root it switches to kNobody and switches back in the
  // destructor; copying is deleted so that switch-back happens only once.
  AsOrdinaryUser() : was_root_(::geteuid() == 0) {
    if (was_root_) {
      EXPECT_EQ(::seteuid(kNobody), 0);
    }
  }
  ~AsOrdinaryUser() {
    if (was_root_) {
      EXPECT_EQ(::seteuid(0), 0);
    }
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
  // The uid that file calls run under inside the guard: kNobody when called as root, otherwise the
  // current effective uid.
  static uid_t uid() { return ::geteuid() == 0 ? kNobody : ::geteuid(); }

 private:
  bool was_root_;
};

class FileCommands : public ::testing::Test {
 protected:
  // mkdtemp creates a unique folder, made readable and searchable by everyone so that "nobody" can
  // reach files inside it.
  void SetUp() override {
    char pattern[] = "/tmp/tiram-files-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  }
  // First adds owner rwx to every subfolder, since a locked folder would block remove_all; the
  // error_code overloads keep cleanup from throwing.
  void TearDown() override {
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(dir_, ec))
      if (entry.is_directory(ec)) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }

  // Builds the JSON arguments by hand; the second key and its value are added only when key is
  // given, and the call goes through the dispatcher with a context that has no database.
  Outcome run(const std::string& name, const std::string& path, const char* key = nullptr,
              const std::string& value = "") {
    std::string args = "{\"path\":" + json_quote(path);
    if (key) args += ",\"" + std::string(key) + "\":" + json_quote(value);
    return call_with(context_, name, args + "}");
  }
  // A failed call records a test failure and yields an empty string instead of parsing the error.
  std::string text_of(const Outcome& out) {
    EXPECT_TRUE(out.ok) << out.error;
    return out.ok ? nlohmann::json::parse(out.json).get<std::string>() : std::string();
  }
  std::string read(const std::string& path) { return text_of(run("read_text_file", path)); }
  std::string read_base64(const std::string& path) { return text_of(run("read_binary_file", path)); }
  std::string at(const char* name) const { return (dir_ / name).string(); }
  static void put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  // Counts only the top level of the folder, which is enough to see a leftover temporary file.
  std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {})); }

  CommandContext context_;  // no database registered
  fs::path dir_;
};

TEST_F(FileCommands, TextWrittenAsUtf8WithoutMarkReadsBackTheSame) {
  // Covers CRLF, a 3-byte euro sign, a 4-byte emoji, a quote and a backslash; the file bytes must
  // equal the input exactly, so no byte-order mark is written.
  const std::string content = "Libell\xC3\xA9;Montant\r\n\xE2\x82\xAC;\xF0\x9F\x98\x80\n\"x\"\\";
  EXPECT_EQ(run("export_text_file", at("a.csv"), "content", content).json, "null");
  EXPECT_EQ(file_bytes(at("a.csv")), content);
  EXPECT_EQ(read(at("a.csv")), content);
}

TEST_F(FileCommands, ReadsFilesOfEitherEncodingAsText) {
  // Bytes that are not valid UTF-8 are decoded one by one: 0xE9 gives é, 0x80 gives €, and 0x81,
  // which has no mapping there, gives U+FFFD.
  put(at("ansi.csv"), "Caf\xE9;\x80;\x81\n");
  EXPECT_EQ(read(at("ansi.csv")), "Caf\xC3\xA9;\xE2\x82\xAC;\xEF\xBF\xBD\n");
  // A file holding only the UTF-8 mark reads as an empty string, so the mark is stripped.
  put(at("mark.csv"), "\xEF\xBB\xBF");
  EXPECT_EQ(run("read_text_file", at("mark.csv")).json, "\"\"");
  put(at("nul.txt"), std::string("a\0b", 3));
  EXPECT_EQ(run("read_text_file", at("nul.txt")).json, "\"a\\u0000b\"");
}

TEST_F(FileCommands, BytesRoundTripThroughBase64) {
  std::string all;
  // All 256 byte values must survive the round trip through base64.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  put(at("all.bin"), all);
  const std::string base64 = read_base64(at("all.bin"));
  EXPECT_EQ(run("export_binary_file", at("copy.bin"), "contentBase64", base64).json, "null");
  EXPECT_EQ(file_bytes(at("copy.bin")), all);

  put(at("three.bin"), "abc");
  // Three bytes fill one group with no padding ("YWJj"); four bytes need a second group padded
  // with two "=".
  EXPECT_EQ(read_base64(at("three.bin")), "YWJj");
  put(at("four.bin"), "abcd");
  EXPECT_EQ(read_base64(at("four.bin")), "YWJjZA==");
  put(at("empty.bin"), "");
  EXPECT_EQ(read_base64(at("empty.bin")), "");

  // An empty base64 payload still creates a zero-byte file.
  EXPECT_TRUE(run("export_binary_file", at("new-empty.bin"), "contentBase64", "").ok);
  EXPECT_TRUE(fs::exists(at("new-empty.bin")));
  EXPECT_EQ(fs::file_size(at("new-empty.bin")), 0u);
}

TEST_F(FileCommands, ReplacingLeavesExactlyTheNewContentAndKeepsThePermissions) {
  // The old content is longer than the new, so any leftover tail would show; mode 0600 must
  // survive both kinds of write.
  put(at("r.txt"), "a much longer previous content");
  fs::permissions(at("r.txt"), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(run("export_text_file", at("r.txt"), "content", "new").ok);
  EXPECT_EQ(file_bytes(at("r.txt")), "new");
  EXPECT_EQ(fs::status(at("r.txt")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(run("export_binary_file", at("r.txt"), "contentBase64", "QUI=").ok);
  EXPECT_EQ(file_bytes(at("r.txt")), "AB");
  EXPECT_EQ(entries(), 1u);  // no temporary file left beside it
}

TEST_F(FileCommands, WritingThroughALinkWritesItsTargetAndKeepsTheLink) {
  put(at("target.txt"), "old");
  fs::create_symlink(at("target.txt"), at("link.txt"));
  EXPECT_TRUE(run("export_text_file", at("link.txt"), "content", "new").ok);
  // The link stays a link, and the new content lands in its target.
  EXPECT_TRUE(fs::is_symlink(at("link.txt")));
  EXPECT_EQ(file_bytes(at("target.txt")), "new");
}

TEST_F(FileCommands, BadBase64TouchesNoFile) {
  put(at("kept.pdf"), "previous report");
  // The newline (byte 10) at offset 4 is rejected, and the 7-character "JVBERi0" fails on padding;
  // in both cases the existing file keeps its bytes.
  EXPECT_EQ(run("export_binary_file", at("kept.pdf"), "contentBase64", "JVBE\nRi0x").error,
            "Invalid symbol 10, offset 4.");
  EXPECT_EQ(run("export_binary_file", at("kept.pdf"), "contentBase64", "JVBERi0").error, "Invalid padding");
  EXPECT_EQ(file_bytes(at("kept.pdf")), "previous report");
  // A 1-character input is refused before anything is created.
  EXPECT_EQ(run("export_binary_file", at("absent.pdf"), "contentBase64", "J").error, "Invalid input length: 1");
  EXPECT_FALSE(fs::exists(at("absent.pdf")));
}

TEST_F(FileCommands, FileSystemFailuresAnswerTheSystemText) {
  // File system errors are worded as the system message followed by "(os error N)"; the missing
  // parent folder is not created by a write.
  const std::string missing = "No such file or directory (os error 2)";
  EXPECT_EQ(run("read_text_file", at("missing.csv")).error, missing);
  EXPECT_EQ(run("read_binary_file", at("missing.xlsx")).error, missing);
  EXPECT_EQ(run("export_text_file", at("no-folder/a.txt"), "content", "x").error, missing);
  EXPECT_EQ(run("export_binary_file", at("no-folder/a.pdf"), "contentBase64", "").error, missing);
  EXPECT_FALSE(fs::exists(at("no-folder")));

  EXPECT_EQ(run("read_text_file", dir_.string()).error, "Is a directory (os error 21)");
  EXPECT_EQ(run("export_text_file", dir_.string(), "content", "x").error, "Is a directory (os error 21)");
}

TEST_F(FileCommands, OnlyRegularFilesAreReadOrWrittenAndNothingWaits) {
  // A named pipe with no reader or writer, used by the first four cases.
  ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);
  const std::string special = "Ce chemin ne désigne pas un fichier ordinaire (tube nommé, périphérique ou socket).";
  const std::string folder = "Is a directory (os error 21)";
  struct Case {
    const char* command;
    const char* content_key;  // for the writes
    std::string path;
    std::string error;
  };
  // A pipe nobody writes to or reads from would block an open or a read for ever; an endless
  // device would fill the memory.
  const Case cases[] = {
      {"read_text_file", nullptr, at("pipe"), special},
      {"read_binary_file", nullptr, at("pipe"), special},
      {"export_text_file", "content", at("pipe"), special},
      {"export_binary_file", "contentBase64", at("pipe"), special},
      {"read_text_file", nullptr, "/dev/zero", special},
      {"read_binary_file", nullptr, "/dev/urandom", special},
      {"export_text_file", "content", "/dev/full", special},
      {"export_binary_file", "contentBase64", "/dev/null", special},
      {"read_binary_file", nullptr, dir_.string(), folder},
      {"export_binary_file", "contentBase64", dir_.string(), folder},
  };
  // For the reads, content_key is null, so the "QUJD" value is never sent. /dev/null is refused
  // too, even though writing to it would succeed.
  for (const auto& c : cases)
    EXPECT_EQ(run(c.command, c.path, c.content_key, "QUJD").error, c.error) << c.command << " " << c.path;

  // With a reader waiting on the pipe, the open succeeds: the kind of the opened file refuses it.
  const int reader = ::open(at("pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(run("export_text_file", at("pipe"), "content", "x").error, special);
  char byte = 0;
  // The read returns 0 or -1 when the pipe is empty, which shows that nothing was written.
  EXPECT_LE(::read(reader, &byte, 1), 0);  // nothing was written into it
  ::close(reader);

  // A link to a regular file is that file.
  put(at("real.csv"), "a;b");
  fs::create_symlink(at("real.csv"), at("link.csv"));
  EXPECT_EQ(read(at("link.csv")), "a;b");
}

TEST_F(FileCommands, AFileLargerThanTheReadLimitIsRefusedUnread) {
  const std::string too_large = "Fichier trop volumineux : la lecture est limitée à 50 Mio.";
  std::ofstream(at("huge.csv")) << "x";
  // 50 MiB is 50 << 20 = 52,428,800 bytes; one byte more puts the file just over the limit.
  fs::resize_file(at("huge.csv"), (std::uintmax_t{50} << 20) + 1);  // sparse: no disk used
  EXPECT_EQ(run("read_text_file", at("huge.csv")).error, too_large);
  EXPECT_EQ(run("read_binary_file", at("huge.csv")).error, too_large);
}

TEST_F(FileCommands, AFolderThatMayNotBeWrittenRefusesNewFiles) {
  const std::string locked = at("locked");
  fs::create_directory(locked);
  put(locked + "/ours.txt", "old");
  put(locked + "/secret.txt", "hidden");
  // The file is given to the uid the guarded calls will run as, so that one write is allowed; the
  // folder itself is then made read-only for everyone.
  ASSERT_EQ(::chown((locked + "/ours.txt").c_str(), AsOrdinaryUser::uid(), static_cast<gid_t>(-1)), 0);
  fs::permissions(locked + "/secret.txt", fs::perms::none);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  {
    AsOrdinaryUser ordinary;
    // With no write permission on the folder, no new file can be created in it.
    EXPECT_EQ(run("export_text_file", locked + "/new.txt", "content", "x").error, "Permission denied (os error 13)");
    EXPECT_EQ(run("read_text_file", locked + "/secret.txt").error, "Permission denied (os error 13)");
    // A file that may be written in such a folder is still written, in place.
    EXPECT_TRUE(run("export_text_file", locked + "/ours.txt", "content", "new").ok);
  }
  EXPECT_FALSE(fs::exists(locked + "/new.txt"));
  EXPECT_EQ(file_bytes(locked + "/ours.txt"), "new");
}

TEST_F(FileCommands, AWriteThatFailsPartWayLeavesThePreviousFileWhole) {
  put(at("report.pdf"), "previous");
  // A file-size limit makes the write fail after its first bytes, as a full disk would.
  rlimit previous{};
  // The previous limit is saved so it can be restored before any assertion on the result.
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  // SIGXFSZ is ignored, so exceeding the limit makes the write fail with an error instead of
  // killing the process.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  // Any write past byte 4 fails, so the 19-byte new report cannot be written in full.
  small.rlim_cur = 4;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto out = run("export_text_file", at("report.pdf"), "content", "a longer new report");
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &previous), 0);
  std::signal(SIGXFSZ, handler);
  // The old 8-byte content is still whole, and no partial or temporary file is left beside it.
  EXPECT_EQ(out.error, "File too large (os error 27)");
  EXPECT_EQ(file_bytes(at("report.pdf")), "previous");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(FileCommands, APathHoldingNulIsRefusedNotCutShort) {
  // An embedded NUL must be refused, not cut short to the path of "a.txt".
  const std::string path = at("a.txt") + std::string(1, '\0') + "b";
  const std::string refused = "file name contained an unexpected NUL byte";
  EXPECT_EQ(run("export_text_file", path, "content", "x").error, refused);
  EXPECT_EQ(run("export_binary_file", path, "contentBase64", "QQ==").error, refused);
  EXPECT_FALSE(fs::exists(at("a.txt")));
  // Once "a.txt" exists, the reads must still refuse the path instead of opening that file.
  put(at("a.txt"), "x");
  EXPECT_EQ(run("read_text_file", path).error, refused);
  EXPECT_EQ(run("read_binary_file", path).error, refused);
}

TEST_F(FileCommands, MissingArgumentsGetTheDispatcherText) {
  // When contentBase64 is missing, the dispatcher's own error text comes back and no file is made.
  EXPECT_EQ(call_with(context_, "export_binary_file", "{\"path\":" + json_quote(at("x")) + "}").error,
            "invalid args `contentBase64` for command `export_binary_file`: command export_binary_file missing "
            "required key contentBase64");
  EXPECT_FALSE(fs::exists(at("x")));
}

}  // namespace
}  // namespace tiram::test
