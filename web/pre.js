// Runs inside the program's JavaScript before main. The data folder lives in
// the browser's IndexedDB: it is read in before the game starts, and written
// back after every store write; a write is kept only once that sync is done.
// The asset files that do not sit inside the program are put in /assets:
// before main, but for those start-up does without (the sounds), which come
// when the page asks (Module.mahjongFetchLate).
(function () {
  var DATA = '/mahjong-data';

  // ---- The data folder in the browser's storage ----
  // One tab writes: the one holding the lock "mahjong-data" (the others read
  // the records and play without saving). A first read that fails, or no
  // IndexedDB at all, means no write: nothing goes over records that could
  // not be read. A sync that fails (an error, or a transaction aborted by a
  // full quota) is retried, later each time; the player is told after a few.
  // Module.mahjongStore.problem is what the game shows (platform/files/
  // BrowserStorage.h); null while writes are kept.
  var store = Module.mahjongStore = {problem: null, writer: false, syncs: 0, failures: 0};
  var FAILURES_TOLD = 3;
  var SYNC_TIMEOUT_MS = 20000;
  var syncing = false;
  var dirty = false;
  var retry = null;

  function canWrite() { return store.writer && !store.readFailed; }

  // Every sync ends once: done, failed, aborted (which IDBFS does not
  // report), or timed out.
  var aborted = null;
  function watchAborts() {
    var getDB = IDBFS.getDB;
    IDBFS.getDB = function (name, callback) {
      getDB(name, function (error, db) {
        if (db && !db.mahjongWatched) {
          db.mahjongWatched = true;
          var transaction = db.transaction;
          db.transaction = function () {
            var t = transaction.apply(db, arguments);
            t.addEventListener('abort', function () {
              if (aborted) aborted(t.error || new Error('the transaction was aborted'));
            });
            return t;
          };
        }
        callback(error, db);
      });
    };
  }

  function sync(urgent) {
    if (!canWrite()) return;
    // A page going away starts its own sync even while one runs: the running
    // one may not hold the last write.
    if (syncing && !urgent) return;
    if (retry) { clearTimeout(retry); retry = null; }
    dirty = false;
    syncing = true;
    var ended = false;
    function end(error) {
      if (ended) return;
      ended = true;
      clearTimeout(timer);
      syncing = false;
      if (error) {
        dirty = true;
        store.failures++;
        console.warn('mahjong: the data folder was not saved: ' + error);
        if (store.failures >= FAILURES_TOLD) store.problem = 'the browser refuses to store more';
        retry = setTimeout(function () { retry = null; sync(); }, Math.min(30000, 500 * Math.pow(2, store.failures)));
        return;
      }
      store.syncs++;
      store.failures = 0;
      if (store.problem === 'the browser refuses to store more') store.problem = null;
      if (dirty) sync();
    }
    var timer = setTimeout(function () { end(new Error('no answer from IndexedDB')); }, SYNC_TIMEOUT_MS);
    aborted = end;
    try {
      FS.syncfs(false, end);
    } catch (e) {
      end(e);
    }
  }

  // The page calls this when it goes to the background (urgent when it goes away).
  Module.mahjongFlush = function (urgent) { if (dirty || urgent) sync(urgent); };

  function takeTheLock(then) {
    if (!navigator.locks || !navigator.locks.request) {
      store.writer = true;
      return then();
    }
    // A page reloaded may still see its former self holding the lock for
    // a moment: a few tries before another tab is taken to hold it.
    var tries = 5;
    (function ask() {
      navigator.locks.request('mahjong-data', {ifAvailable: true}, function (lock) {
        if (!lock && --tries > 0) {
          setTimeout(ask, 100);
          return null;
        }
        store.writer = !!lock;
        if (!lock) store.problem = 'the game is open in another tab';
        then();
        // Held as long as the page lives.
        return lock ? new Promise(function () {}) : null;
      }).catch(fail);
    })();
    function fail(error) {
      store.problem = 'the browser keeps no storage for this page';
      console.warn('mahjong: no lock on the data folder: ' + error);
      then();
    }
  }

  // Asked for as soon as the page runs this, not once the program is in:
  // on a reload the browser grants it only once the page before has gone,
  // which may take longer than the program's compiled code takes to come
  // from the cache, and the answer would then wait behind the atlas's upload.
  var lockTaken = new Promise(function (resolve) {
    if (hasIndexedDB()) takeTheLock(resolve);
  });

  function hasIndexedDB() {
    try {
      return typeof indexedDB !== 'undefined' && !!indexedDB;
    } catch (e) {
      return false;  // a browser that forbids it throws on the mere look
    }
  }

  function openDataFolder() {
    FS.mkdir(DATA);
    if (!hasIndexedDB()) {
      store.problem = 'the browser keeps no storage for this page';
      return;
    }
    FS.mount(IDBFS, {}, DATA);
    watchAborts();
    addRunDependency('mahjong-data');
    lockTaken.then(function () {
      FS.syncfs(true, function (error) {
        if (error) {
          store.readFailed = true;
          store.problem = 'the saved records could not be read';
          console.warn('mahjong: the data folder was not read: ' + error);
        }
        removeRunDependency('mahjong-data');
      });
    });
    // Every store write ends with the rename of its temporary file: the sync
    // starts at once, so that a record is on its way before the next tap.
    var rename = FS.rename;
    FS.rename = function (from, to) {
      rename(from, to);
      if (String(to).indexOf(DATA + '/') === 0) {
        dirty = true;
        sync();
      }
    };
  }
  // ---- end of the data folder ----

  // The files the program reads from /assets (an atlas, the start-up image,
  // the music): the page leaves out the atlas its screen does not take, and
  // may have started some already (Module.mahjongEarly). Pictures come in
  // the browser's formats and stay here, decoded by the browser (off the
  // main thread) and premultiplied as the renderer blends them; the program
  // gets a note of their size and number, "MJPG", width, height, number
  // (32-bit little-endian, platform/render/PackedImage.h), and its renderer
  // takes them straight to the GPU (platform/sdl/PagePicture.h).
  // An atlas comes in two parts (Module.mahjongRests): the rows the first
  // screen draws from, before it, and the rows below, after it; the
  // program's texture is the whole page from the start, and the rest goes
  // into it once in (what the first screen draws lies above it). An atlas
  // may have a backdrop too (Module.mahjongBackdrops): the rows above its
  // first part, which hold the first screen's background alone, as a
  // picture at fewer pixels, drawn magnified into them with the first part.
  var bitmaps = Module.mahjongPictureBitmaps = {};  // a part's number: decoded, until the GPU has it
  var blobs = {};                                   // a part's number: its file
  var pictures = Module.mahjongPagePictures = {};   // a picture's number: its size, parts and texture
  var partCount = 0;
  function part(bitmap, blob, number) {
    number = number || ++partCount;
    bitmaps[number] = bitmap;
    blobs[number] = blob;
    return number;
  }
  var rests = Module.mahjongRests || {};
  var backdrops = Module.mahjongBackdrops || {};
  var sizes = Module.mahjongPictureSizes || {};
  // The rows a backdrop of size [width, height] fills on a page of width wide.
  function band(size, width) { return Math.round(size[1] * width / size[0]); }
  // The note goes to the program at once, from the picture's size the
  // build wrote into the page: the program starts while the browser still
  // decodes the picture (its first frame waits for it, below).
  function note(name) {
    var number = ++partCount;
    var size = sizes['assets/' + name];
    var rest = rests[name];
    var picture = pictures[number] = {name: name, width: size[0], height: size[1], parts: []};
    if (rest) {
      picture.height += sizes['assets/' + rest][1];
      picture.rest = rest;
    }
    var backdrop = backdrops[name];
    if (backdrop) {
      picture.band = band(sizes['assets/' + backdrop], picture.width);
      picture.height += picture.band;
      picture.backdrop = backdrop;
    }
    var bytes = new Uint8Array(16);
    bytes.set([77, 74, 80, 71]);
    var fields = new DataView(bytes.buffer);
    fields.setUint32(4, picture.width, true);
    fields.setUint32(8, picture.height, true);
    fields.setUint32(12, number, true);
    return bytes;
  }

  // Into the texture bound in gl: the whole page, with every part that is in.
  function upload(gl, picture) {
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, picture.width, picture.height, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
    picture.parts.forEach(function (p) { put(gl, picture, p); });
  }
  function put(gl, picture, p) {
    if (p.rows) drawMagnified(gl, bitmaps[p.number], p.y, picture.width, p.rows);
    else gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, p.y, gl.RGBA, gl.UNSIGNED_BYTE, bitmaps[p.number]);
  }

  // A backdrop into the texture bound in gl, rows y to y + rows, its whole
  // width: drawn there by the GPU from a texture of its own, where an
  // upload of that many pixels would take the main thread (0.1 s on a slow
  // phone). Every state the program's GL layer knows is put back after.
  var MAGNIFY_VERTEX = 'attribute vec2 p; varying vec2 t;' +
                       'void main() { t = p; gl_Position = vec4(2.0 * p - 1.0, 0.0, 1.0); }';
  var MAGNIFY_FRAGMENT = '#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\n' +
                         'precision mediump float;\n#endif\nuniform sampler2D s; varying vec2 t;' +
                         'void main() { gl_FragColor = texture2D(s, t); }';
  function drawMagnified(gl, bitmap, y, width, rows) {
    var target = gl.getParameter(gl.TEXTURE_BINDING_2D);
    var unit = gl.getParameter(gl.ACTIVE_TEXTURE);
    var framebuffer = gl.getParameter(gl.FRAMEBUFFER_BINDING);
    var program = gl.getParameter(gl.CURRENT_PROGRAM);
    var arrayBuffer = gl.getParameter(gl.ARRAY_BUFFER_BINDING);
    var viewport = gl.getParameter(gl.VIEWPORT);
    var mask = gl.getParameter(gl.COLOR_WRITEMASK);
    var caps = [gl.BLEND, gl.SCISSOR_TEST, gl.DEPTH_TEST, gl.STENCIL_TEST, gl.CULL_FACE, gl.DITHER]
      .filter(function (c) { return gl.isEnabled(c); });
    var arrays = [];
    for (var i = 0, n = gl.getParameter(gl.MAX_VERTEX_ATTRIBS); i < n; ++i) {
      if (gl.getVertexAttrib(i, gl.VERTEX_ATTRIB_ARRAY_ENABLED)) arrays.push(i);
    }
    var first = {buffer: gl.getVertexAttrib(0, gl.VERTEX_ATTRIB_ARRAY_BUFFER_BINDING),
                 size: gl.getVertexAttrib(0, gl.VERTEX_ATTRIB_ARRAY_SIZE),
                 type: gl.getVertexAttrib(0, gl.VERTEX_ATTRIB_ARRAY_TYPE),
                 normalized: gl.getVertexAttrib(0, gl.VERTEX_ATTRIB_ARRAY_NORMALIZED),
                 stride: gl.getVertexAttrib(0, gl.VERTEX_ATTRIB_ARRAY_STRIDE),
                 offset: gl.getVertexAttribOffset(0, gl.VERTEX_ATTRIB_ARRAY_POINTER)};

    var shaders = [[gl.VERTEX_SHADER, MAGNIFY_VERTEX], [gl.FRAGMENT_SHADER, MAGNIFY_FRAGMENT]].map(function (s) {
      var shader = gl.createShader(s[0]);
      gl.shaderSource(shader, s[1]);
      gl.compileShader(shader);
      return shader;
    });
    var magnify = gl.createProgram();
    shaders.forEach(function (shader) { gl.attachShader(magnify, shader); });
    gl.bindAttribLocation(magnify, 0, 'p');
    gl.linkProgram(magnify);
    var source = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, source);
    [[gl.TEXTURE_MIN_FILTER, gl.LINEAR], [gl.TEXTURE_MAG_FILTER, gl.LINEAR],
     [gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE], [gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE]]
      .forEach(function (p) { gl.texParameteri(gl.TEXTURE_2D, p[0], p[1]); });
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
    var into = gl.createFramebuffer();
    gl.bindFramebuffer(gl.FRAMEBUFFER, into);
    gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, target, 0);
    var corners = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, corners);
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([0, 0, 1, 0, 0, 1, 1, 1]), gl.STATIC_DRAW);
    arrays.forEach(function (i) { gl.disableVertexAttribArray(i); });
    gl.enableVertexAttribArray(0);
    gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
    caps.forEach(function (c) { gl.disable(c); });
    gl.colorMask(true, true, true, true);
    gl.useProgram(magnify);
    gl.uniform1i(gl.getUniformLocation(magnify, 's'), unit - gl.TEXTURE0);
    gl.viewport(0, y, width, rows);
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);

    gl.useProgram(program);
    gl.colorMask(mask[0], mask[1], mask[2], mask[3]);
    caps.forEach(function (c) { gl.enable(c); });
    gl.disableVertexAttribArray(0);
    if (first.buffer) {
      gl.bindBuffer(gl.ARRAY_BUFFER, first.buffer);
      gl.vertexAttribPointer(0, first.size, first.type, first.normalized, first.stride, first.offset);
    }
    arrays.forEach(function (i) { gl.enableVertexAttribArray(i); });
    gl.bindBuffer(gl.ARRAY_BUFFER, arrayBuffer);
    gl.viewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    gl.bindFramebuffer(gl.FRAMEBUFFER, framebuffer);
    gl.bindTexture(gl.TEXTURE_2D, target);
    gl.deleteBuffer(corners);
    gl.deleteFramebuffer(into);
    gl.deleteTexture(source);
    gl.deleteProgram(magnify);
    shaders.forEach(function (shader) { gl.deleteShader(shader); });
  }
  Module.mahjongPictureUpload = function (gl, number) { upload(gl, pictures[number]); };
  function held(picture) {
    return !!picture && picture.parts.every(function (p) { return !!bitmaps[p.number]; });
  }
  // Whether every part in is still decoded (a renderer can upload it).
  Module.mahjongPictureHeld = function (number) { return held(pictures[number]); };

  function letGo(number) {
    var bitmap = bitmaps[number];
    delete bitmaps[number];
    if (bitmap && bitmap.close) bitmap.close();
  }

  // A decoded picture is let go once the GPU has it (the 2x atlas is some
  // 55 MiB decoded); its files, a few hundred KB, stay, so that a renderer
  // that has to upload it again (a lost GPU context) can have it decoded
  // anew first: Module.mahjongPicturesAgain() decodes every part let go
  // and resolves once all are back in Module.mahjongPictureBitmaps.
  // What went to the GPU, for the browser test: each part as it went.
  Module.mahjongPicturesUploaded = [];
  // The renderer's texture (in gl) holds the picture now (the sharper art
  // in its place if the page has it: a renewed renderer uploads the 1x).
  function uploaded(picture, gl, texture) {
    picture.texture = {context: gl, texture: texture};
    picture.parts.forEach(function (p) {
      var bitmap = bitmaps[p.number];
      if (bitmap) Module.mahjongPicturesUploaded.push({width: bitmap.width, height: bitmap.height, y: p.y});
      letGo(p.number);
    });
  }
  Module.mahjongPictureUploaded = function (number, gl, texture) {
    var picture = pictures[number];
    if (!picture) return;
    uploaded(picture, gl, texture);
    if (picture.sharper) sharpen(picture);
  };
  Module.mahjongPicturesAgain = function () {
    return Promise.all(Object.keys(blobs).filter(function (number) { return !bitmaps[number]; })
      .map(function (number) {
        return decode(blobs[number]).then(function (bitmap) { bitmaps[number] = bitmap; });
      }));
  };

  // A part of a picture, decoded (its top part, under the picture's own
  // number, or the rest below): into the texture that holds the picture if
  // there is one in a live context (the binding the renderer knows is put
  // back; the program draws the screen anew), else into a texture of the
  // page's own, or kept for the renderer's upload.
  // The first part comes with the backdrop, if any, as two: each is
  // {bitmap, blob, y, rows (a backdrop's, magnified)}.
  function addPart(number, added, first) {
    var picture = pictures[number];
    var parts = added.map(function (a) {
      var p = {number: part(a.bitmap, a.blob, first && !a.rows ? number : 0), y: a.y, rows: a.rows};
      picture.parts.push(p);
      return p;
    });
    var holder = picture.texture;
    if (!holder) return uploadEarly(number);
    if (holder.context.isContextLost()) return;
    var gl = holder.context;
    var bound = gl.getParameter(gl.TEXTURE_BINDING_2D);
    gl.bindTexture(gl.TEXTURE_2D, holder.texture);
    parts.forEach(function (p) { put(gl, picture, p); });
    gl.bindTexture(gl.TEXTURE_2D, bound);
    // Early, the page's own texture: the renderer takes it with every part.
    if (!textures[number]) {
      parts.forEach(function (p) {
        var bitmap = bitmaps[p.number];
        Module.mahjongPicturesUploaded.push({width: bitmap.width, height: bitmap.height, y: p.y});
        letGo(p.number);
      });
      if (first) Module.mahjongPicturesLate = true;
      if (Module.calledRun) Module._mahjong_redraw();
    }
  }

  // A screen that grows past the threshold (a window made larger, a page
  // given a denser screen) gets the 2x art: the page fetches the 2x atlas,
  // both parts, once the 1x one is all in, uploads it into a texture of its
  // own and puts that in the 1x texture's place under its GL name. The 2x
  // page is the 1x page at twice the size, region for region
  // (tools/art/generate), so the renderer's texture coordinates stay right.
  // The 1x art stays until then; the program is told to draw the screen anew.
  var sharpening = null;
  Module.mahjongSharpen = function (from, to) {
    var number = Object.keys(pictures).filter(function (n) { return pictures[n].name === from; })[0];
    if (sharpening || !number || !lateIn) return sharpening;
    var picture = pictures[number];
    sharpening = lateIn.then(function () {
      return Promise.all([to, rests[to], backdrops[to]].filter(Boolean).map(function (name) {
        return fetchPicture(name);
      }));
    }).then(function (parts) {
      var top = parts[0].bitmap;
      var rows = parts[2] ? band([parts[2].bitmap.width, parts[2].bitmap.height], top.width) : 0;
      var sharper = {name: to, width: top.width, height: rows + top.height + parts[1].bitmap.height, parts: []};
      parts.forEach(function (p, i) {
        sharper.parts.push({number: part(p.bitmap, p.blob), y: [rows, rows + top.height, 0][i],
                            rows: i == 2 ? rows : undefined});
      });
      if (sharper.width != 2 * picture.width || sharper.height != 2 * picture.height) {
        throw new Error('assets/' + to + ' is not twice assets/' + from);
      }
      picture.sharper = sharper;
      sharpen(picture);
    }).catch(function (error) {
      console.warn('mahjong: ' + error.message + '; the 1x art stays');
    });
    return sharpening;
  };
  function sharpen(picture) {
    var holder = picture.texture;
    if (!holder || holder.context.isContextLost() || !held(picture.sharper)) return;
    var gl = holder.context;
    var name = holder.texture.name;
    if (!name || GL.textures[name] !== holder.texture) return;
    var bound = gl.getParameter(gl.TEXTURE_BINDING_2D);
    gl.bindTexture(gl.TEXTURE_2D, holder.texture);
    var kept = [gl.TEXTURE_MIN_FILTER, gl.TEXTURE_MAG_FILTER, gl.TEXTURE_WRAP_S, gl.TEXTURE_WRAP_T]
      .map(function (p) { return [p, gl.getTexParameter(gl.TEXTURE_2D, p)]; });
    var texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    kept.forEach(function (p) { gl.texParameteri(gl.TEXTURE_2D, p[0], p[1]); });
    upload(gl, picture.sharper);
    texture.name = name;
    GL.textures[name] = texture;
    gl.deleteTexture(holder.texture);
    gl.bindTexture(gl.TEXTURE_2D, bound === holder.texture ? texture : bound);
    uploaded(picture.sharper, gl, texture);
    picture.texture = picture.sharper.texture;
    Module.mahjongSharpened = picture.sharper.name;
    if (Module.calledRun) Module._mahjong_redraw();
  }

  // The upload of a large picture takes the main thread for a while (half
  // a second for the 2x atlas on a slow phone): it is done as soon as the
  // picture is decoded, while the program still comes in, into a texture of
  // the canvas's WebGL context, made here with the attributes the program's
  // renderer asks for (the browser hands it the same context). The renderer
  // then takes that texture (platform/sdl/PagePicture) instead of uploading.
  // The extensions the program's GL layer turns on when it takes the context
  // (all but the debugging ones) are turned on here too once the main thread
  // has nothing else to do (the program's download, on a first visit): the
  // first turning on of each costs a trip to the GPU process (50 ms of the
  // program's start, throttled), a second one nothing.
  var textures = Module.mahjongPictureTextures = {};
  var earlyContext = null;
  function context() {
    if (earlyContext) return earlyContext;
    var gl = Module.canvas && Module.canvas.getContext &&
             Module.canvas.getContext('webgl', {alpha: false, depth: true, stencil: false, antialias: false});
    if (!gl) return null;
    (window.requestIdleCallback || setTimeout)(function () {
      if (Module.calledRun || gl.isContextLost()) return;
      (gl.getSupportedExtensions() || []).forEach(function (name) {
        if (name.indexOf('lose_context') < 0 && name.indexOf('debug') < 0) gl.getExtension(name);
      });
    });
    return earlyContext = gl;
  }
  function uploadEarly(number) {
    var gl = context();
    if (!gl || gl.isContextLost()) return;
    var texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    upload(gl, pictures[number]);
    gl.bindTexture(gl.TEXTURE_2D, null);
    textures[number] = pictures[number].texture = {context: gl, texture: texture};
  }

  // A picture the page fetches after start-up, decoded: {bitmap, blob}; its
  // bytes counted into tally (mahjongLoad's) if given.
  function fetchPicture(name, tally) {
    var file = fetch('assets/' + name).then(function (response) {
      if (!response.ok) throw new Error('assets/' + name + ': ' + response.status);
      if (tally) response = mahjongLoad.count('assets/' + name, response, tally);
      return response.blob();
    });
    return file.then(decode).then(function (bitmap) {
      return file.then(function (blob) { return {bitmap: bitmap, blob: blob}; });
    });
  }

  function decode(blob) {
    return createImageBitmap(blob, {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'});
  }

  // Left out: the other atlas, and what only the page shows (Module.mahjongPageOnly).
  var leftOut = (Module.mahjongLeftOut || []).concat(Module.mahjongPageOnly || []);
  var early = Module.mahjongEarly || {};
  var pictureNames = Module.mahjongPictures || [];
  var late = Module.mahjongLateAssets || [];
  var wanted = (Module.mahjongAssets || []).filter(function (name) {
    return leftOut.indexOf(name) < 0 && late.indexOf(name) < 0;
  });
  function isPicture(name) { return pictureNames.indexOf(name) >= 0; }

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
      ? Promise.resolve(note(name))
      : files[name].body.then(function (b) { return new Uint8Array(b); });
    return bytes.then(function (b) { return {name: name, bytes: b}; });
  });
  // Every picture's top part in (and in a texture): the page shows the
  // program's first screen only then (Module.mahjongPicturesLate: put in
  // after the program had drawn without it).
  function earlyPicture(name) {
    var e = early[name];
    if (!e || !e.bitmap) return fetchPicture(name);
    return Promise.all([e.bitmap, e.body]).then(function (b) { return {bitmap: b[0], blob: b[1]}; });
  }
  Module.mahjongPicturesIn = Promise.all(Object.keys(pictures).map(function (number) {
    var picture = pictures[number];
    var name = picture.name;
    var top = Promise.all([files[name].bitmap, files[name].body]).then(function (b) {
      return {bitmap: b[0], blob: b[1], y: picture.band || 0};
    });
    var backdrop = picture.backdrop && earlyPicture(picture.backdrop).then(function (p) {
      return {bitmap: p.bitmap, blob: p.blob, y: 0, rows: picture.band};
    });
    return Promise.all([top].concat(backdrop ? [backdrop] : [])).then(function (added) {
      addPart(Number(number), added.reverse(), true);
    });
  })).then(null, function (error) {
    abort('the game could not load its files: ' + error.message);
    return new Promise(function () {});
  });

  // What start-up did without, once the first screen is drawn: first the
  // rest of the atlas (the next screen waits for it: Module.mahjongArtIn),
  // then the other files, into /assets, for the program to take (the music
  // starts if it is due). A file that does not come leaves the game without
  // it; the rest of an atlas that does not come stops the game.
  var lateIn = null;
  Module.mahjongArtIn = false;
  Module.mahjongFetchLate = function () {
    if (!lateIn) {
      var restsIn = Promise.all(Object.keys(pictures).filter(function (number) { return pictures[number].rest; })
        .map(function (number) {
          var rest = fetchPicture(pictures[number].rest, typeof mahjongLoad != 'undefined' && mahjongLoad.rest);
          return rest.then(function (p) {
            addPart(Number(number), [{bitmap: p.bitmap, blob: p.blob, y: pictures[number].height - p.bitmap.height}]);
          });
        })).then(function () {
          Module.mahjongArtIn = true;
          if (Module.mahjongArtArrived) Module.mahjongArtArrived();
        }, function (error) {
          abort('the game could not load its pictures: ' + error.message);
        });
      // Each goes to the program as it comes: an effect need not wait for the music.
      lateIn = restsIn.then(function () {
        return Promise.all(late.map(function (name) {
          return body(name).then(function (b) {
            FS.writeFile('/assets/' + name, new Uint8Array(b), {canOwn: true});
            Module._mahjong_files_arrived();
          }, function (error) {
            console.warn('mahjong: ' + error.message + '; the game goes on without it');
          });
        }));
      });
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
    openDataFolder();
    addRunDependency('mahjong-assets');
    Promise.all(assets).then(function (files) {
      FS.mkdir('/assets');
      files.forEach(function (file) { FS.writeFile('/assets/' + file.name, file.bytes, {canOwn: true}); });
      removeRunDependency('mahjong-assets');
    }, function (error) {
      abort('the game could not load its files: ' + error.message);
    });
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
  function renew() {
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
  }
  canvas.addEventListener('webglcontextrestored', function () {
    clearTimeout(reloadTimer);
    if (!Module.calledRun) return reload();
    // The pictures were let go once uploaded: the new context needs them
    // decoded again before the renderer uploads them.
    reloadTimer = setTimeout(reload, RESTORE_WAIT_MS);
    var again = Module.mahjongPicturesAgain ? Module.mahjongPicturesAgain() : Promise.resolve();
    again.then(function () {
      clearTimeout(reloadTimer);
      renew();
    }, reload);
  });
})();
