// The embedded page table's fallbacks and content types, the window's grants and the
// opener's address scope.
#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/grants.hpp"
#include "lib/pages.hpp"

namespace tiram {
namespace {

// One entry of the embedded page table: its request path and its content already compressed with
// Brotli, as the embedded table holds it.
struct Blob {
  std::string path;
  std::string compressed;
};

// Compresses at quality 5 into a buffer sized by BrotliEncoderMaxCompressedSize plus 16 spare
// bytes, so the encoder never needs more room than it is given.
Blob blob(std::string path, const std::string& content) {
  std::string out(BrotliEncoderMaxCompressedSize(content.size()) + 16, '\0');
  std::size_t size = out.size();
  BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, content.size(),
                        reinterpret_cast<const std::uint8_t*>(content.data()), &size,
                        reinterpret_cast<std::uint8_t*>(out.data()));
  // On entry `size` held the buffer's capacity and the encoder rewrote it with the bytes actually
  // written; trimming keeps only the stream.
  out.resize(size);
  return {std::move(path), std::move(out)};
}

TEST(Pages, AnswersWithTheFileThenItsFallbacks) {
  const std::vector<Blob> blobs = {blob("/index.html", "<div id=root>"), blob("/assets/index-a1.js", "export{}"),
                                   blob("/about.html", "about"), blob("/docs/index.html", "docs")};
  // Each EmbeddedFile points into a Blob's string, so `blobs` must outlive `table` and stay
  // unchanged while it is used.
  std::vector<EmbeddedFile> table;
  for (const auto& b : blobs)
    table.push_back({b.path, reinterpret_cast<const unsigned char*>(b.compressed.data()), b.compressed.size()});

  struct Case {
    const char* request;
    const char* served;
    const char* mime;
  };
  // Fallbacks traced: "/about" has no file and is served "/about.html"; "/docs" and "/docs/" are
  // both served "/docs/index.html"; a missing asset is answered with the root "/index.html" as
  // text/html, not with an absence.
  const Case cases[] = {
      {"/", "/index.html", "text/html"},
      {"/assets/index-a1.js", "/assets/index-a1.js", "text/javascript"},
      {"/about", "/about.html", "text/html"},
      {"/docs", "/docs/index.html", "text/html"},
      {"/docs/", "/docs/index.html", "text/html"},
      {"/assets/missing-chunk.js", "/index.html", "text/html"},
  };
  for (const auto& c : cases) {
    const auto page = serve_page(table, c.request);
    ASSERT_TRUE(page.has_value()) << c.request;
    EXPECT_EQ(page->path, c.served) << c.request;
    EXPECT_EQ(page->mime_type, c.mime) << c.request;
  }
  // Checks the decompressed body as well, so the test covers decoding and not only the choice of
  // path.
  EXPECT_EQ(serve_page(table, "/docs")->body, "docs");
  EXPECT_EQ(serve_page(table, "/")->body, "<div id=root>");
}

TEST(Pages, ACorruptStreamIsAnErrorNotACrash) {
  // Four bytes that are not a Brotli stream: decoding fails, and serve_page reports it as an empty
  // optional.
  const unsigned char garbage[] = {0xff, 0x00, 0x13, 0x37};
  const EmbeddedFile table[] = {{"/index.html", garbage, sizeof garbage}};
  EXPECT_FALSE(serve_page(table, "/").has_value());
}

TEST(Grants, OnlyTheGrantedHostOperationsOfTheMainWindow) {
  for (const char* op : {"plugin:process|restart", "plugin:window|toggle_maximize", "plugin:window|minimize",
                         "plugin:window|close", "plugin:window|start_dragging", "plugin:window|is_maximized",
                         "plugin:window|internal_toggle_maximize", "plugin:dialog|open", "plugin:dialog|save",
                         "plugin:opener|open_url", "plugin:event|emit", "plugin:app|version"})
    EXPECT_TRUE(is_granted(op, "main")) << op;
  // Refused operations include "plugin:window|Minimize", differing from a granted one only by
  // case, so matching is case-sensitive.
  for (const char* op : {"plugin:process|exit", "plugin:window|show", "plugin:window|set_focus",
                         "plugin:window|maximize", "plugin:window|set_size", "plugin:opener|open_path",
                         "plugin:fs|read_file", "plugin:window|Minimize"})
    EXPECT_FALSE(is_granted(op, "main")) << op;
  // A granted operation is still refused for any window label other than "main".
  EXPECT_FALSE(is_granted("plugin:window|minimize", "other"));
  EXPECT_EQ(not_allowed_text("plugin:window|show"), "Command plugin:window|show not allowed by ACL");
}

TEST(Grants, TheOpenerOpensOnlyWebMailAndPhoneAddresses) {
  for (const char* url : {"https://example.org/maj", "http://x", "mailto:a@b.c", "tel:+221"})
    EXPECT_TRUE(check_open_url(url).has_value()) << url;
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x", "HTTPS://x", ""}) {
    const auto refused = check_open_url(url);
    ASSERT_FALSE(refused.has_value()) << url;
    EXPECT_EQ(refused.error(), std::string("Not allowed to open url ") + url);
  }
}

}  // namespace
}  // namespace tiram
