// The road beneath invokeCommand. In the application it is the web view's script-message
// handler "tiram" (it answers with a JSON envelope text); a test host may supply its own
// transport with the same contract as window.__TIRAM_TRANSPORT__. A caller's transport
// options reach it as they were given; the web view's handler takes none.

export type Transport = (callText: string, options?: unknown) => Promise<string>;

declare global {
  interface Window {
    __TIRAM_TRANSPORT__?: Transport;
    webkit?: { messageHandlers?: { tiram?: { postMessage(message: string): Promise<string> } } };
  }
}

export function currentTransport(): Transport {
  if (window.__TIRAM_TRANSPORT__) return window.__TIRAM_TRANSPORT__;
  const handler = window.webkit?.messageHandlers?.tiram;
  if (handler) return (callText) => handler.postMessage(callText);
  return () => Promise.reject('Aucun hôte ne répond aux commandes.');
}
