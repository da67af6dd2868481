// Keeps the game's files so that it starts without a network after the
// first visit. The cache is named after the build, so a new build replaces it.
// The page names the files its screen does without (the other atlas).
var CACHE = 'mahjong-@BUILD@';
var WITHOUT = new URL(self.location.href).searchParams.getAll('without');
var FILES = ['./'].concat(@FILES@).filter(function (f) { return WITHOUT.indexOf(f) < 0; });

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// The cache first, then the network; what the network gives is kept too (an
// atlas the screen did without until it moved to another one).
self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, {ignoreSearch: true}).then(function (hit) {
    return hit || fetch(event.request).then(function (response) {
      if (response.ok && new URL(event.request.url).origin === self.location.origin) {
        var copy = response.clone();
        caches.open(CACHE).then(function (cache) { return cache.put(event.request, copy); });
      }
      return response;
    });
  }));
});
