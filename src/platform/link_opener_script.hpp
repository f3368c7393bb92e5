#pragma once

namespace tiram::platform {

// Injected into every page: a click on a link meant for a new window (target "_blank", or
// Ctrl or Shift held) with an http(s), mailto or tel address goes to the system's opener
// instead of the web view.
inline constexpr const char* kLinkOpenerScript = R"JS(
(function () {
  window.addEventListener('click', function (event) {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    var path = event.composedPath ? event.composedPath() : [];
    var link = null;
    for (var i = 0; i < path.length; i++) {
      var el = path[i];
      if (el && el.tagName && el.tagName.toUpperCase() === 'A') { link = el; break; }
    }
    if (!link || !link.href) return;
    if (!(link.target === '_blank' || event.ctrlKey || event.shiftKey)) return;
    var url;
    try { url = new URL(link.href); } catch (e) { return; }
    if (['http:', 'https:', 'mailto:', 'tel:'].indexOf(url.protocol) < 0) return;
    event.preventDefault();
    window.webkit.messageHandlers.tiram.postMessage(
      JSON.stringify({ cmd: 'plugin:opener|open_url', args: { url: url.href } }));
  });
})();
)JS";

}  // namespace tiram::platform
