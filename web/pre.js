// Runs inside the program's JavaScript before main. The data folder lives in
// the browser's IndexedDB: it is read in before the game starts, and written
// back after every store write; a write is kept only once that sync is done.
// The asset files that do not sit inside the program are put in /assets.
(function () {
  var DATA = '/mahjong-data';
  var syncing = false;
  var again = false;
  var scheduled = false;

  function sync() {
    scheduled = false;
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn('mahjong: the data folder was not saved: ' + error);
      if (again) {
        again = false;
        sync();
      }
    });
  }

  // Several writes in one pass of the loop make one sync.
  function scheduleSync() {
    if (scheduled) return;
    scheduled = true;
    setTimeout(sync, 0);
  }

  // The page calls this when it goes to the background or away.
  Module.mahjongFlush = sync;

  // The files the program reads from /assets (an atlas, the start-up image,
  // the music) are fetched now, alongside the program itself; the page
  // leaves out the atlas its screen does not take. Pictures come in the
  // browser's formats, which it decodes itself (off the main thread where it
  // can); the program gets their pixels in its plain form: "MJRW", width
  // and height (32-bit little-endian), straight RGBA
  // (platform/render/PackedImage.h).
  function pixels(blob) {
    return createImageBitmap(blob, {premultiplyAlpha: 'none', colorSpaceConversion: 'none'}).then(function (bitmap) {
      var w = bitmap.width, h = bitmap.height;
      var canvas = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(w, h) : document.createElement('canvas');
      canvas.width = w;
      canvas.height = h;
      var context = canvas.getContext('2d', {willReadFrequently: true});
      context.drawImage(bitmap, 0, 0);
      bitmap.close();
      var rgba = context.getImageData(0, 0, w, h).data;
      var out = new Uint8Array(12 + rgba.length);
      out.set([77, 74, 82, 87]);
      var header = new DataView(out.buffer);
      header.setUint32(4, w, true);
      header.setUint32(8, h, true);
      out.set(rgba, 12);
      return out;
    });
  }

  var leftOut = Module.mahjongLeftOut || [];
  var early = Module.mahjongEarly || {};
  var pictures = Module.mahjongPictures || [];
  var assets = (Module.mahjongAssets || []).filter(function (name) {
    return leftOut.indexOf(name) < 0;
  }).map(function (name) {
    return (early[name] || fetch('assets/' + name)).then(function (response) {
      if (!response.ok) throw new Error('assets/' + name + ': ' + response.status);
      return pictures.indexOf(name) >= 0 ? response.blob().then(pixels)
                                          : response.arrayBuffer().then(function (b) { return new Uint8Array(b); });
    }).then(function (bytes) { return {name: name, bytes: bytes}; });
  });

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('mahjong-data');
    FS.syncfs(true, function (error) {
      if (error) console.warn('mahjong: the data folder was not read: ' + error);
      removeRunDependency('mahjong-data');
    });
    addRunDependency('mahjong-assets');
    Promise.all(assets).then(function (files) {
      FS.mkdir('/assets');
      files.forEach(function (file) { FS.writeFile('/assets/' + file.name, file.bytes, {canOwn: true}); });
      removeRunDependency('mahjong-assets');
    }, function (error) {
      abort('the game could not load its files: ' + error.message);
    });
    // Every store write ends with the rename of its temporary file.
    var rename = FS.rename;
    FS.rename = function (from, to) {
      rename(from, to);
      if (String(to).indexOf(DATA + '/') === 0) scheduleSync();
    };
  });
})();
