/*
 * Serves pages from a table of Brotli-compressed embedded files. serve_page normalizes the
 * requested path, tries candidate paths in order, decompresses the first one found and labels it
 * by its extension.
 */
#include "lib/pages.hpp"

#include <brotli/decode.h>

#include <memory>

namespace tiram {
namespace {

// Linear scan; with duplicate paths the first entry wins.
const EmbeddedFile* find(std::span<const EmbeddedFile> table, std::string_view path) {
  for (const auto& file : table)
    if (file.path == path) return &file;
  return nullptr;
}

bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

// Suffix matching is case-sensitive: "INDEX.HTML" gets application/octet-stream.
std::string_view mime_type_for(std::string_view path) {
  if (ends_with(path, ".html")) return "text/html";
  if (ends_with(path, ".js") || ends_with(path, ".mjs")) return "text/javascript";
  if (ends_with(path, ".css")) return "text/css";
  if (ends_with(path, ".json")) return "application/json";
  if (ends_with(path, ".svg")) return "image/svg+xml";
  if (ends_with(path, ".png")) return "image/png";
  if (ends_with(path, ".ico")) return "image/x-icon";
  if (ends_with(path, ".woff2")) return "font/woff2";
  if (ends_with(path, ".wasm")) return "application/wasm";
  return "application/octet-stream";
}

Result<std::string> brotli_decompress(const unsigned char* data, std::size_t size) {
  // The unique_ptr destroys the decoder on every return.
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  if (!decoder) return fail("Brotli: out of memory");
  std::string out;
  std::size_t available_in = size;
  const std::uint8_t* next_in = data;
  for (;;) {
    std::uint8_t buffer[65536];
    std::size_t available_out = sizeof buffer;
    std::uint8_t* next_out = buffer;
    const auto status =
        BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    // Output is kept before the status is read, since any state may have produced some.
    out.append(reinterpret_cast<const char*>(buffer), sizeof buffer - available_out);
    if (status == BROTLI_DECODER_RESULT_SUCCESS) return out;
    if (status == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) continue;
    // The input is used up but the stream has not ended.
    if (status == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) return fail("Brotli: truncated stream");
    return fail(std::string("Brotli: ") + BrotliDecoderErrorString(BrotliDecoderGetErrorCode(decoder.get())));
  }
}

Result<ServedPage> serve_page(std::span<const EmbeddedFile> table, std::string_view request_path) {
  // An empty path becomes "/", so path.front() below is valid.
  std::string path(request_path.empty() ? "/" : request_path);
  if (path.front() != '/') path.insert(path.begin(), '/');
  if (path == "/") path = "/index.html";
  // Only a trailing slash is dropped: "/docs/" tries "/docs/", "/docs.html", "/docs/index.html",
  // then "/index.html".
  const std::string trimmed = ends_with(path, "/") ? path.substr(0, path.size() - 1) : path;
  // "/index.html" comes last, so any unknown path gets the index page when the table holds one.
  // The error below comes only when it does not.
  const std::string candidates[] = {path, trimmed + ".html", trimmed + "/index.html", "/index.html"};
  for (const auto& candidate : candidates) {
    if (const auto* file = find(table, candidate)) {
      auto body = brotli_decompress(file->data, file->size);
      if (!body) return fail(body.error());
      return ServedPage{candidate, std::string(mime_type_for(candidate)), std::move(*body)};
    }
  }
  return fail("page introuvable : " + path);
}

}  // namespace tiram
