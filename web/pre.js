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
  function note(bitmap, blob) {
    var number = ++pictureCount;
    bitmaps[number] = bitmap;
    blobs[number] = blob;
    uploadEarly(number, bitmap);
    var bytes = new Uint8Array(16);
    bytes.set([77, 74, 80, 71]);
    var fields = new DataView(bytes.buffer);
    fields.setUint32(4, bitmap.width, true);
    fields.setUint32(8, bitmap.height, true);
    fields.setUint32(12, number, true);
    return bytes;
  }

  // A decoded picture is let go once the GPU has it (the 2x atlas is some
  // 55 MiB decoded); its file, a few hundred KB, stays, so that a renderer
  // that has to upload it again (a lost GPU context) can have it decoded
  // anew first: Module.mahjongPicturesAgain() decodes every picture let go
  // and resolves once all are back in Module.mahjongPictureBitmaps.
  var blobs = {};
  // What went to the GPU, for the browser test.
  Module.mahjongPicturesUploaded = [];
  Module.mahjongPictureUploaded = function (number) {
    var bitmap = bitmaps[number];
    delete bitmaps[number];
    if (!bitmap) return;
    Module.mahjongPicturesUploaded.push({width: bitmap.width, height: bitmap.height});
    if (bitmap.close) bitmap.close();
  };
  Module.mahjongPicturesAgain = function () {
    return Promise.all(Object.keys(blobs).filter(function (number) { return !bitmaps[number]; })
      .map(function (number) {
        return decode(blobs[number]).then(function (bitmap) { bitmaps[number] = bitmap; });
      }));
  };
  // The upload of a large picture takes the main thread for a while (half
  // a second for the 2x atlas on a slow phone): it is done as soon as the
  // picture is decoded, while the program still comes in, into a texture of
  // the canvas's WebGL context, made here with the attributes the program's
  // renderer asks for (the browser hands it the same context). The renderer
  // then takes that texture (platform/sdl/PagePicture) instead of uploading.
  var textures = Module.mahjongPictureTextures = {};
  function uploadEarly(number, bitmap) {
    var gl = Module.canvas && Module.canvas.getContext &&
             Module.canvas.getContext('webgl', {alpha: false, depth: true, stencil: false, antialias: false});
    if (!gl || gl.isContextLost()) return;
    var texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
    gl.bindTexture(gl.TEXTURE_2D, null);
    textures[number] = {context: gl, texture: texture};
  }

  function decode(blob) {
    return createImageBitmap(blob, {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'});
  }

  // Left out: the other atlas, and what only the page shows (Module.mahjongPageOnly).
  var leftOut = (Module.mahjongLeftOut || []).concat(Module.mahjongPageOnly || []);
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
    files[name] = early[name] || {body: body(name)};
    if (!files[name].bitmap) files[name].bitmap = files[name].body.then(decode);
  });
  var picturesIn = Promise.all(Object.keys(files).map(function (name) { return files[name].body; }));
  wanted.forEach(function (name) {
    if (!files[name]) files[name] = {body: picturesIn.then(function () { return body(name); })};
  });
  var assets = wanted.map(function (name) {
    var bytes = isPicture(name)
      ? Promise.all([files[name].bitmap, files[name].body]).then(function (b) { return note(b[0], b[1]); })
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
      var program = fetch('mahjong.wasm', {credentials: 'same-origin'});
      // The page's bar counts the program's bytes as they come.
      if (typeof mahjongLoad != 'undefined') {
        program = program.then(function (response) { return mahjongLoad.count('mahjong.wasm', response); });
      }
      return WebAssembly.instantiateStreaming(program, imports);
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
