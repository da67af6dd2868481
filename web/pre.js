// Runs inside the program's JavaScript before main. The data folder lives in
// the browser's IndexedDB: it is read in before the game starts, and written
// back after every store write; a write is kept only once that sync is done.
// The asset files that do not sit inside the program are put in /assets:
// before main, but for those start-up does without (the music), which come
// when the page asks (Module.mahjongFetchLate).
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
  // the music): the page leaves out the atlas its screen does not take, and
  // may have started some already (Module.mahjongEarly). Pictures come in
  // the browser's formats and stay here, decoded by the browser (off the
  // main thread) and premultiplied as the renderer blends them; the program
  // gets a note of their size and number, "MJPG", width, height, number
  // (32-bit little-endian, platform/render/PackedImage.h), and its renderer
  // takes them straight to the GPU (platform/sdl/PagePicture.h).
  var bitmaps = Module.mahjongPictureBitmaps = {};
  var pictureCount = 0;
  function note(bitmap) {
    var number = ++pictureCount;
    bitmaps[number] = bitmap;
    var bytes = new Uint8Array(16);
    bytes.set([77, 74, 80, 71]);
    var fields = new DataView(bytes.buffer);
    fields.setUint32(4, bitmap.width, true);
    fields.setUint32(8, bitmap.height, true);
    fields.setUint32(12, number, true);
    return bytes;
  }

  var leftOut = Module.mahjongLeftOut || [];
  var early = Module.mahjongEarly || {};
  var pictures = Module.mahjongPictures || [];
  var late = Module.mahjongLateAssets || [];
  var wanted = (Module.mahjongAssets || []).filter(function (name) {
    return leftOut.indexOf(name) < 0 && late.indexOf(name) < 0;
  });
  function isPicture(name) { return pictures.indexOf(name) >= 0; }

  function body(name) {
    return fetch('assets/' + name).then(function (response) {
      if (!response.ok) throw new Error('assets/' + name + ': ' + response.status);
      return isPicture(name) ? response.blob() : response.arrayBuffer();
    });
  }

  // The pictures first, on their own: the browser decodes them while the
  // program and the music come in, instead of all of them arriving together
  // at the end.
  var files = {};
  wanted.filter(isPicture).forEach(function (name) {
    files[name] = early[name] || (function () {
      var blob = body(name);
      return {body: blob, bitmap: blob.then(function (b) {
        return createImageBitmap(b, {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'});
      })};
    })();
  });
  var picturesIn = Promise.all(Object.keys(files).map(function (name) { return files[name].body; }));
  wanted.forEach(function (name) {
    if (!files[name]) files[name] = {body: picturesIn.then(function () { return body(name); })};
  });
  var assets = wanted.map(function (name) {
    var bytes = isPicture(name) ? files[name].bitmap.then(note)
                                : files[name].body.then(function (b) { return new Uint8Array(b); });
    return bytes.then(function (b) { return {name: name, bytes: b}; });
  });

  // The files start-up did without, once: into /assets, then the program
  // takes them (the music starts if it is due). A file that does not come
  // leaves the game without it.
  var lateIn = null;
  Module.mahjongFetchLate = function () {
    if (!lateIn) {
      lateIn = Promise.all(late.map(function (name) {
        return body(name).then(function (b) {
          FS.writeFile('/assets/' + name, new Uint8Array(b), {canOwn: true});
        }, function (error) {
          console.warn('mahjong: ' + error.message + '; the game goes on without it');
        });
      })).then(function () { Module._mahjong_files_arrived(); });
    }
    return lateIn;
  };

  // The program streams in (so the browser keeps its compiled code for the
  // next visit) after the pictures.
  Module.instantiateWasm = function (imports, receive) {
    picturesIn.then(function () {
      return WebAssembly.instantiateStreaming(fetch('mahjong.wasm', {credentials: 'same-origin'}), imports);
    }).then(function (result) { receive(result.instance, result.module); }, function (error) {
      abort('the game could not load its program: ' + error);
    });
    return {};
  };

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

// The level in progress and the screen through a phone's interruptions.
(function () {
  // Hidden or left, the game leaves the foreground at once (it writes the
  // level in progress) and the data folder is synced before the page goes.
  function hidden(yes) {
    if (!Module.calledRun) return;
    Module._mahjong_page_hidden(yes ? 1 : 0);
    if (yes && Module.mahjongFlush) Module.mahjongFlush();
  }
  document.addEventListener('visibilitychange', function () { hidden(document.hidden); });
  window.addEventListener('pagehide', function () { hidden(true); });

  // A lost WebGL context: cancelling the event lets the browser give it
  // back. Given back, the program makes its renderer anew; a context that
  // does not come back, or a renderer that cannot be made, reloads the
  // page, which takes the level up again.
  var RESTORE_WAIT_MS = 5000;
  var reloadTimer = null;
  function reload() { location.reload(); }
  var canvas = Module.canvas;
  if (!canvas) return;
  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault();
    clearTimeout(reloadTimer);
    reloadTimer = setTimeout(reload, RESTORE_WAIT_MS);
  });
  canvas.addEventListener('webglcontextrestored', function () {
    clearTimeout(reloadTimer);
    if (!Module.calledRun) return reload();
    // Dropping the old renderer deletes its GL context, and emscripten then
    // drops every handler on the canvas, SDL's touch and mouse handlers
    // among them: they must stay, since the canvas and SDL's window do.
    var removeAll = JSEvents.removeAllHandlersOnTarget;
    JSEvents.removeAllHandlersOnTarget = function () {};
    var renewed;
    try {
      renewed = Module._mahjong_context_restored();
    } finally {
      JSEvents.removeAllHandlersOnTarget = removeAll;
    }
    if (!renewed) reload();
  });
})();
