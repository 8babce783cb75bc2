// Keeps the page for offline use where the browser allows a service worker
// (https, or localhost); elsewhere the page simply runs from the network.
if ('serviceWorker' in navigator && window.isSecureContext) {
  window.addEventListener('load', async () => {
    try {
      const registration = await navigator.serviceWorker.register('service_worker.js');
      // At each load the browser asks the server whether the worker
      // changed, which a server that tells changes only by date denies for
      // a new build copied with older dates. Fetched afresh first, the
      // server's worker is the copy that the browser compares.
      await fetch('service_worker.js', { cache: 'reload' });
      await registration.update();
    } catch (error) {
      // No network, or a server that does not answer: the kept copy serves.
    }
  });
}
