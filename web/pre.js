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

  // The files the program reads from /assets (the atlas, the start-up image,
  // the music) are fetched now, alongside the program itself.
  var assets = (Module.mahjongAssets || []).map(function (name) {
    return fetch('assets/' + name).then(function (response) {
      if (!response.ok) throw new Error('assets/' + name + ': ' + response.status);
      return response.arrayBuffer();
    }).then(function (bytes) { return {name: name, bytes: new Uint8Array(bytes)}; });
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
      files.forEach(function (file) { FS.writeFile('/assets/' + file.name, file.bytes); });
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
