// Keeps the page for offline use where the browser allows a service worker
// (https, or localhost); elsewhere the page simply runs from the network.
if ('serviceWorker' in navigator && window.isSecureContext) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service_worker.js').catch(() => {});
  });
}
