// The web build in headless Chromium as a landscape phone with touch at
// devicePixelRatio 3, which takes the 2x atlas alone: the start-up image
// whole with its progress bar filling, the music fetched after the first
// screen and playing, sound only from the first touch, mode -> level -> the
// tutorial -> a matching pair, two tiles gone, the counters, undo and redo,
// the tab's memory on the board, the level played to its end, a reload, the
// record and the first-game flag still there, and the first RACE level
// opening its help with its clock standing; then a phone between 1.2 and 1.5 screen
// pixels a unit, and one opened in portrait, which take the 2x atlas too; a
// tap on the first screen that waits for the rest of the atlas. Taps are real touches at the
// points the game's own driver names. Until the first touch the page gets
// no user gesture at all: it is opened through a page that sends it on, and
// read without one (puppeteer's own navigation and evaluate count as one).
// Then a level in progress through a closed and reopened page, a lost
// WebGL context and a phone turned upright (interruptions()).
// Any page error, abort or console error fails the run.
//
//   node browser-test.js URL SCREENSHOT_DIR
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [url, shots] = process.argv.slice(2);
const PHONE = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true};
// 1.41 screen pixels a unit: between the desktop's threshold and the web's.
const WIDE_PHONE = {width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true,
                    isLandscape: true};
const USER_AGENT = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                   'Chrome/156.0 Mobile Safari/537.36';
const PORTRAIT_PHONE = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                        isLandscape: false};
// The tab's memory on a board, the GPU's left out.
const MEMORY_LIMIT = 80 * 1024 * 1024;
const problems = [];

function fail(message) {
  throw new Error(message);
}

// The value of a page expression, read without a user gesture.
const sessions = new WeakMap();
async function read(page, expression) {
  if (!sessions.has(page)) sessions.set(page, await page.createCDPSession());
  const answer = await sessions.get(page).send('Runtime.evaluate', {expression, userGesture: false,
                                                                   awaitPromise: true, returnByValue: true});
  if (answer.exceptionDetails) fail(`${expression}: ${answer.exceptionDetails.exception.description}`);
  return answer.result.value;
}

async function driver(page, line) {
  return JSON.parse(await read(page, `Module.ccall('mahjong_driver', 'string', ['string'], [${JSON.stringify(line)}])`));
}

// Opens `address` from a page that sends the browser on to it, so that the
// game's page has no user gesture of puppeteer's.
async function open(page, address) {
  const forward = `<script>location.replace(${JSON.stringify(address)})</script>`;
  await page.goto('data:text/html,' + encodeURIComponent(forward));
  const end = Date.now() + 20000;
  while (!page.url().startsWith(address)) {
    if (Date.now() > end) fail('the page was not sent on to ' + address);
    await new Promise((r) => setTimeout(r, 20));
  }
}

// Waits until the driver's answer to `line` satisfies `test`.
async function until(page, line, test, what, ms = 20000) {
  const end = Date.now() + ms;
  let last;
  while (Date.now() < end) {
    if (problems.length) fail('the page reported: ' + problems.join(' | '));
    // The player acts on what the page shows: the game's screens from the
    // first one the page shows (the program may have drawn it before).
    const ready = await read(page, "typeof Module !== 'undefined' && !!Module.calledRun && " +
                                   "performance.getEntriesByName('mahjong-first-screen').length > 0")
      .catch(() => false);
    if (ready) {
      last = await driver(page, line);
      if (last.ok && test(last)) return last;
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  fail(`timed out waiting for ${what}; last answer: ${JSON.stringify(last)}`);
}

// Asks the driver where `command` would tap, then taps there with a finger.
async function tap(page, command) {
  const answer = await driver(page, command);
  if (!answer.ok) fail(`${command}: ${answer.error}`);
  const box = await read(page, `(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {x: r.left, y: r.top, width: r.width, height: r.height};
  })()`);
  const [stageWidth, stageHeight] = answer.stage;
  for (const t of answer.touches) {
    await page.touchscreen.tap(box.x + t.x * box.width / stageWidth, box.y + t.y * box.height / stageHeight);
  }
  return answer;
}

function mib(bytes) { return (bytes / 1048576).toFixed(1); }

function faceOf(id) { return Number(/^T(\d+)P/.exec(id)[1]); }
function matches(a, b) {
  const fa = faceOf(a), fb = faceOf(b);
  return fa === fb || (fa >= 35 && fa <= 38 && fb >= 35 && fb <= 38) || (fa >= 39 && fb >= 39);
}

// The state of the page's audio output: suspended until a gesture.
async function audioState(page) {
  await new Promise((r) => setTimeout(r, 200));
  return read(page, "Module.mahjongAudio.context() ? Module.mahjongAudio.context().state : 'none'");
}

// Every matching pair of free tiles in a state answer.
function freePairs(state) {
  const free = state.tiles.filter((t) => t.enabled).map((t) => t.id);
  const pairs = [];
  for (let i = 0; i < free.length; ++i) {
    for (let j = i + 1; j < free.length; ++j) if (matches(free[i], free[j])) pairs.push([free[i], free[j]]);
  }
  return pairs;
}

async function tapPair(page, pair) {
  for (const id of pair) {
    const answer = await tap(page, 'tap-tile ' + id);
    if (answer.hit !== id) fail(`the tap for ${id} reached ${answer.hit}`);
  }
}

// Any page error or console error of the page fails the run.
function watch(page) {
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console error: ' + m.text()); });
}

// The page fetched the 2x atlas and no other, each of its parts once (the
// background's rows magnified from a picture of their own, the rows below
// the first screen's after that screen), and the program uploaded all of it.
async function expectTheDoubleAtlasAlone(page, who) {
  for (let waited = 0; !(await read(page, 'Module.mahjongArtIn')); waited += 100) {
    if (waited > 20000) fail('the rest of the atlas did not come, ' + who);
    await new Promise((r) => setTimeout(r, 100));
  }
  const taken = await read(page, `({
    fetched: performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname)
      .filter((p) => p.startsWith('/assets/GameAtlasTexture')),
    uploaded: Module.mahjongPicturesUploaded.filter((b) => b.width === 4096).map((b) => b.y + b.height),
    height: ((sizes) => sizes['assets/GameAtlasTexture2xBackdrop'][1] * 4096 /
                        sizes['assets/GameAtlasTexture2xBackdrop'][0] +
                        sizes['assets/GameAtlasTexture2x'][1] + sizes['assets/GameAtlasTexture2xRest'][1])(
      Module.mahjongPictureSizes),
  })`);
  if (taken.fetched.join() !== '/assets/GameAtlasTexture2x,/assets/GameAtlasTexture2xBackdrop,' +
                               '/assets/GameAtlasTexture2xRest' ||
      !taken.uploaded.includes(taken.height) || taken.uploaded.length !== 2) {
    fail(who + ' did not take the 2x atlas alone: ' + JSON.stringify(taken));
  }
}

// The mean difference of two screenshots (base64 PNG, the same size) per
// colour channel, 0 to 255, worked out in the page.
async function difference(page, a, b) {
  return read(page, `(async () => {
    const pixels = async (data) => {
      const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + data)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    };
    const [x, y] = await Promise.all([pixels('${a}'), pixels('${b}')]);
    if (x.length !== y.length) return 255;
    let sum = 0;
    for (let i = 0; i < x.length; i += 4) {
      sum += Math.abs(x[i] - y[i]) + Math.abs(x[i + 1] - y[i + 1]) + Math.abs(x[i + 2] - y[i + 2]);
    }
    return sum / (x.length / 4 * 3);
  })()`);
}

// JPEG keeps a devicePixelRatio 3 frame near 300 KB.
async function shot(page, name) {
  await page.screenshot({path: path.join(shots, name + '.jpg'), type: 'jpeg', quality: 82});
}

// The level in progress through a phone's interruptions, on a board
// mid-level: the page closed and opened again (continue gives the same
// board), the WebGL context lost and given back (the board drawn again, the
// same pixels), and the phone turned upright (the level pauses, the clock
// stands behind the hint).
async function interruptions(browser, url, page) {
  let board = await until(page, 'state', (s) => s.screen === 'gameScreen' && s.tiles.length > 0, 'a board');
  if (board.popups.includes('buttonInfoPopup')) await tap(page, 'tap buttonInfoPopupPlayButton');
  board = await until(page, 'state', (s) => s.popups.length === 0, 'the board in play');
  await tapPair(page, freePairs(board)[0]);
  await until(page, 'state', (s) => s.history === 1, 'the pair to go away', 5000);
  // The clock's next tick writes the level with the pair.
  await new Promise((r) => setTimeout(r, 1500));
  const kept = await until(page, 'state', (s) => s.savedLevel !== null, 'the level kept', 5000);
  await page.close();

  page = await browser.newPage();
  watch(page);
  await page.emulate({userAgent: USER_AGENT, viewport: PHONE});
  await page.goto(url, {waitUntil: 'load'});
  const start = await until(page, 'state', (s) => s.screen === 'modeScreen', 'the mode screen of the reopened page');
  if (!start.savedLevel || start.savedLevel.level !== kept.level) fail('no level to continue: ' + JSON.stringify(start));
  await tap(page, 'tap continueLevelButton');
  const resumed = await until(page, 'state', (s) => s.popups.includes('gamePausedPopup'), 'the level taken up paused');
  const ids = (s) => s.tiles.map((t) => t.id).sort().join();
  if (ids(resumed) !== ids(kept) || resumed.history !== kept.history) fail('the board is not the one left');
  await tap(page, 'tap gamePausedPopupPlayButtons');
  await until(page, 'state', (s) => s.popups.length === 0 && s.board, 'play going on');
  await shot(page, 'web-board-continued');

  // The board's pixels before the loss, and once the context is back.
  const clip = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {x: r.left + r.width * 0.3, y: r.top + r.height * 0.35, width: r.width * 0.4, height: r.height * 0.3};
  });
  const pixels = () => page.screenshot({clip, type: 'png'});
  await new Promise((r) => setTimeout(r, 500));
  const before = await pixels();
  const reloads = await page.evaluate(() => performance.getEntriesByType('navigation').length);
  await page.evaluate(() => new Promise((resolve) => {
    const canvas = document.getElementById('canvas');
    const gl = Module.ctx || canvas.getContext('webgl2') || canvas.getContext('webgl');
    const lose = gl.getExtension('WEBGL_lose_context');
    canvas.addEventListener('webglcontextlost', () => setTimeout(() => { lose.restoreContext(); resolve(); }, 300),
                            {once: true});
    lose.loseContext();
  }));
  let after;
  for (let i = 0; i < 30; ++i) {
    await new Promise((r) => setTimeout(r, 200));
    after = await pixels();
    if (after.equals(before)) break;
  }
  if (!after.equals(before)) {
    fs.writeFileSync(path.join(shots, 'web-context-before.png'), before);
    fs.writeFileSync(path.join(shots, 'web-context-after.png'), after);
    fail('the board was not drawn again after the lost context (web-context-*.png)');
  }
  const navigation = await page.evaluate(() => performance.getEntriesByType('navigation').length);
  if (navigation !== reloads) fail('the page reloaded instead of restoring its context');
  const played = await until(page, 'state', () => true, 'the board after the restore');
  if (freePairs(played)[0]) {
    await tapPair(page, freePairs(played)[0]);
    await until(page, 'state', (s) => s.history === played.history + 1, 'a pair taken after the restore', 5000);
  }

  // Upright: paused, and the clock stands.
  await page.setViewport(Object.assign({}, PHONE, {width: PHONE.height, height: PHONE.width, isLandscape: false}));
  const upright = await until(page, 'state', (s) => s.popups.includes('gamePausedPopup'), 'the pause when upright');
  await new Promise((r) => setTimeout(r, 2500));
  const later = await driver(page, 'state');
  if (later.timer !== upright.timer) fail(`the clock ran behind the hint: ${upright.timer} -> ${later.timer}`);
  await page.setViewport(PHONE);
  await until(page, 'state', (s) => s.popups.includes('gamePausedPopup'), 'the pause popup when turned back');
  await shot(page, 'web-paused-after-portrait');
  return page;
}

// The counters beside the level's name say what the board holds, and redo
// puts back exactly what undo took, through its button and through the
// page's keys (Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z as the browser delivers them).
async function countersAndRedo(page, board) {
  const counters = async () => [(await driver(page, 'text tilesLeftText')).text,
                                (await driver(page, 'text movesAvailableText')).text].join(', ');
  const shown = (s) => `Tiles ${s.tiles.length}, Moves ${freePairs(s).length}`;
  const ids = (s) => s.tiles.map((t) => t.id).sort().join();
  const ctrl = async (key, shift = false) => {
    await page.keyboard.down('Control');
    if (shift) await page.keyboard.down('Shift');
    await page.keyboard.press(key);
    if (shift) await page.keyboard.up('Shift');
    await page.keyboard.up('Control');
  };
  if (await counters() !== shown(board)) fail(`the counters show ${await counters()} for ${shown(board)}`);
  const steps = [['the undo button', () => tap(page, 'tap smallUndoButton'), -1],
                 ['the redo button', () => tap(page, 'tap smallRedoButton'), 0],
                 ['Ctrl+Z', () => ctrl('KeyZ'), -1], ['Ctrl+Y', () => ctrl('KeyY'), 0],
                 ['Ctrl+Z', () => ctrl('KeyZ'), -1], ['Ctrl+Shift+Z', () => ctrl('KeyZ', true), 0]];
  for (const [what, press, by] of steps) {
    await press();
    const state = await until(page, 'state', (s) => s.history === board.history + by, what, 5000);
    if (by === 0 && ids(state) !== ids(board)) fail(`${what} did not take the same pair again`);
    if (await counters() !== shown(state)) fail(`after ${what} the counters show ${await counters()}`);
  }
  await shot(page, 'web-redone');
}

// The first level of a mode other than the first game's opens the mode's
// help before its clock starts, and the clock stands until the last page
// closes. Back to the first NORMAL level afterwards.
async function firstRaceLevel(page) {
  const leave = async (mode) => {
    await tap(page, 'tap smallPauseButton');
    await until(page, 'state', (s) => s.popups.includes('gamePausedPopup'), 'the pause popup');
    await tap(page, 'tap gamePausedPopupBackToMenuButtons');
    await until(page, 'state', (s) => s.screen === 'levelScreen', 'the level screen');
    await tap(page, 'tap backToModesButton');
    await until(page, 'state', (s) => s.screen === 'modeScreen', 'the mode screen');
    await tap(page, `tap ${mode}ModeButton`);
    await until(page, 'state', (s) => s.screen === 'levelScreen', `the ${mode} level screen`);
    await tap(page, 'tap levelButton1');
  };
  await leave('race');
  await until(page, 'state', (s) => s.popups.join() === 'raceModeInfoPopupPage1', 'the RACE help over its first level');
  await shot(page, 'web-race-help');
  await new Promise((r) => setTimeout(r, 2500));
  const standing = await driver(page, 'state');
  if (standing.timer !== '00:00' || standing.popups.join() !== 'raceModeInfoPopupPage1') {
    fail('the RACE clock did not stand under its help: ' + JSON.stringify([standing.timer, standing.popups]));
  }
  await tap(page, 'tap raceModeInfoPopupPage1NextButton');
  await until(page, 'state', (s) => s.popups.join() === 'raceModeInfoPopupPage2', "the help's second page");
  await tap(page, 'tap raceModeInfoPopupPage2CloseButtons');
  await until(page, 'state', (s) => s.popups.length === 0 && s.timer !== '00:00', 'the RACE clock once its help closed',
              5000);
  await leave('normal');
  await until(page, 'state', (s) => s.screen === 'gameScreen' && s.popups.length === 0 && s.tiles.length > 0,
              'the NORMAL board again');
}

// ---- The store in the browser's storage: what keeps or loses records ----
// Each case on a page of its own, after the main run has left a record and
// settings in this profile's IndexedDB (and while its page still holds the
// data folder's lock).

async function openGame(context, before) {
  const page = await context.newPage();
  watch(page);
  if (before) await page.evaluateOnNewDocument(before);
  await page.emulate({userAgent: USER_AGENT, viewport: PHONE});
  await open(page, url);
  await until(page, 'state', (s) => s.screen === 'modeScreen', 'the mode screen');
  return page;
}

const storeOf = (page) => page.evaluate(() => ({...Module.mahjongStore}));
const storedText = (page) => page.evaluate(() => FS.readFile('/mahjong-data/mahjong.json', {encoding: 'utf8'}));

// The winnable-deals switch: a tap on the mode screen that saves.
async function toggle(page) {
  const on = (await driver(page, 'visible winnableDealsOnButton')).visible;
  await tap(page, on ? 'tap winnableDealsOnButton' : 'tap winnableDealsOffButton');
  await until(page, on ? 'visible winnableDealsOffButton' : 'visible winnableDealsOnButton', (a) => a.visible,
              'the winnable-deals switch to turn', 5000);
}

// The mode screen's notice, refreshed by a save.
async function noticeAfterASave(page) {
  await toggle(page);
  const shown = await driver(page, 'visible savingNotice');
  return shown.visible ? (await driver(page, 'text savingNotice')).text : null;
}

async function waitFor(page, test, what, ms = 20000) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if (await page.evaluate(test)) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  fail('timed out waiting for ' + what);
}

// The setting as the store in IndexedDB holds it, read by a fresh page.
async function storedWinnableDeals(browser) {
  const page = await openGame(browser);
  const text = await storedText(page);
  await page.close();
  return /"winnableDeals":true/.test(text);
}

async function storageCases(browser, first) {
  // Two tabs: the second reads the records but writes nothing, and says so.
  const second = await openGame(browser);
  let store = await storeOf(second);
  if (store.writer || store.problem !== 'the game is open in another tab') {
    fail('a second tab took the data folder: ' + JSON.stringify(store));
  }
  const best = await (async () => {
    await tap(second, 'tap normalModeButton');
    await until(second, 'state', (s) => s.screen === 'levelScreen', 'the level screen of the second tab');
    return driver(second, 'text levelButton1/bestTime');
  })();
  if (!/\d\d:\d\d/.test(best.text)) fail('the second tab does not read the records: ' + JSON.stringify(best));
  await tap(second, 'tap backToModesButton');
  await until(second, 'state', (s) => s.screen === 'modeScreen', 'the mode screen of the second tab');
  const twoTabs = await noticeAfterASave(second);
  if (twoTabs !== "Records can't be saved: the game is open in another tab") fail('two tabs: ' + twoTabs);
  await new Promise((r) => setTimeout(r, 300));
  if ((await storeOf(second)).syncs !== 0) fail('the second tab wrote the data folder');
  await second.close();

  // Closing the tab right after a write, and right after its sync began
  // with more writes on the way: the last one reaches IndexedDB.
  await first.close();
  const before = await storedWinnableDeals(browser);
  const writer = await openGame(browser);
  await toggle(writer);
  await writer.close();
  if (await storedWinnableDeals(browser) === before) fail('a write just before the tab closed was lost');
  const third = await openGame(browser);
  for (let i = 0; i < 3; ++i) await toggle(third);
  await third.close();
  if (await storedWinnableDeals(browser) !== before) fail('the last of writes made during a sync was lost at the close');

  // A quota full (the transaction aborted, no request failing): retried,
  // told after a few tries, and written once the browser takes it again.
  const full = await openGame(browser, () => {
    window.mahjongQuotaFull = true;
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function () {
      if (!window.mahjongQuotaFull) return put.apply(this, arguments);
      // As a full quota does: the transaction ends aborted, no request fails.
      try { this.transaction.abort(); } catch (e) {}
      return {};
    };
  });
  await toggle(full);
  await waitFor(full, () => Module.mahjongStore.problem === 'the browser refuses to store more',
                'the player to be told that saving keeps failing');
  const quota = await noticeAfterASave(full);
  if (quota !== "Records can't be saved: the browser refuses to store more") fail('quota: ' + quota);
  await full.evaluate(() => { window.mahjongQuotaFull = false; });
  await waitFor(full, () => Module.mahjongStore.problem === null && Module.mahjongStore.syncs > 0,
                'the retried sync to succeed', 40000);
  if (await noticeAfterASave(full) !== null) fail('the notice stayed after saving worked again');
  await new Promise((r) => setTimeout(r, 500));
  await full.close();

  // A first read that fails: the page plays without saving, and nothing is
  // written over the records it could not read.
  const unread = await openGame(browser, () => {
    const open = IDBFactory.prototype.open;
    let first = true;
    IDBFactory.prototype.open = function () {
      if (first) { first = false; throw new Error('simulated read failure'); }
      return open.apply(this, arguments);
    };
  });
  store = await storeOf(unread);
  if (!store.readFailed || store.problem !== 'the saved records could not be read') {
    fail('a failed first read went unsaid: ' + JSON.stringify(store));
  }
  if (await noticeAfterASave(unread) !== "Records can't be saved: the saved records could not be read") {
    fail('a failed first read shows no notice');
  }
  await new Promise((r) => setTimeout(r, 300));
  await unread.close();
  const after = await openGame(browser);
  await tap(after, 'tap normalModeButton');
  await until(after, 'state', (s) => s.screen === 'levelScreen', 'the level screen after a failed read');
  const kept = await driver(after, 'text levelButton1/bestTime');
  if (kept.text !== best.text) fail('a page that could not read the records wrote over them: ' + JSON.stringify(kept));
  await after.close();

  // No IndexedDB at all: the game starts, plays and says it does not save.
  const context = await browser.createBrowserContext();
  const none = await openGame(context, () => {
    Object.defineProperty(window, 'indexedDB', {get() { return undefined; }, configurable: true});
  });
  if (!(await driver(none, 'visible savingNotice')).visible ||
      (await driver(none, 'text savingNotice')).text !== "Records can't be saved: the browser keeps no storage for this page") {
    fail('no IndexedDB: no notice');
  }
  await tap(none, 'tap normalModeButton');
  await until(none, 'state', (s) => s.screen === 'levelScreen', 'the level screen without IndexedDB');
  await context.close();
  if (problems.length) fail('the page reported: ' + problems.join(' | '));
  return 'two tabs, a close right after a write and during a sync, a full quota, a failed first read and no ' +
         'IndexedDB all kept or told';
}
// ---- end of the store cases ----

async function main() {
  fs.mkdirSync(shots, {recursive: true});
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
                '--autoplay-policy=document-user-activation-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mahjong-browser-'));
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                          headless: true, args, userDataDir: profile});
  try {
    let page = await browser.newPage();
    let sharpening = null;
    watch(page);
    page.on('response', (r) => { if (r.status() >= 400) problems.push(`${r.status()} for ${r.url()}`); });
    await page.emulate({userAgent: USER_AGENT, viewport: PHONE});
    // A network slow enough for the bar to be seen filling.
    const network = await page.createCDPSession();
    await network.send('Network.emulateNetworkConditions', {offline: false, latency: 20,
                                                            downloadThroughput: 2e6, uploadThroughput: 1e6});
    await open(page, url);
    const bar = [];
    let picture = null;
    for (const end = Date.now() + 30000; Date.now() < end;) {
      const now = await read(page, `(() => {
        const loading = document.getElementById('loading');
        if (!loading || loading.style.display === 'none') return null;
        const box = document.getElementById('picture').getBoundingClientRect();
        return {width: parseFloat(document.querySelector('#progress div').style.width) || 0,
                size: getComputedStyle(document.getElementById('picture')).backgroundSize,
                box: [box.left, box.top, box.right, box.bottom], view: [innerWidth, innerHeight]};
      })()`).catch(() => undefined);
      if (now === null) break;
      if (now) {
        bar.push(now.width);
        picture = now;
      }
      await new Promise((r) => setTimeout(r, 30));
    }
    await network.send('Network.emulateNetworkConditions', {offline: false, latency: 0,
                                                            downloadThroughput: -1, uploadThroughput: -1});
    await until(page, 'state', (s) => s.screen === 'modeScreen', 'the mode screen');
    // The bar fills as the files come in, to all of the bytes expected.
    const load = await read(page, `(() => {
      let received = 0;
      for (const name in mahjongLoad.received) received += mahjongLoad.received[name];
      return {received, expected: mahjongLoad.expected};
    })()`);
    if (!bar.some((w) => w > 0 && w < 100) || bar.some((w, i) => i > 0 && w < bar[i - 1]) ||
        load.received !== load.expected) {
      fail('the progress bar did not fill with the bytes: ' + JSON.stringify({bar, load}));
    }
    // The start-up image whole on the wide screen: "Loading" not cut off.
    if (!picture || picture.size !== 'contain' || picture.box[0] < 0 || picture.box[1] < 0 ||
        picture.box[2] > picture.view[0] || picture.box[3] > picture.view[1]) {
      fail('the start-up image is not shown whole: ' + JSON.stringify(picture));
    }
    // A phone at devicePixelRatio 3 gets the 2x atlas, and only that one.
    await expectTheDoubleAtlasAlone(page, 'the page');
    // Nothing before the first screen that it does not draw.
    const before = await read(page, `(() => {
      const shown = performance.getEntriesByName('mahjong-first-screen')[0].startTime;
      return performance.getEntriesByType('resource').filter((e) => e.startTime < shown)
        .map((e) => new URL(e.name).pathname);
    })()`);
    const drawn = ['/assets/Loading', '/assets/GameAtlasTexture2x', '/assets/GameAtlasTexture2xBackdrop',
                   '/assets/StickRiceTexture', '/mahjong.js', '/mahjong.wasm'];
    if (before.some((p) => !drawn.includes(p))) fail('fetched before the first screen: ' + before.join(', '));
    // The music comes after the first screen is drawn, and plays once in.
    await until(page, 'state', (s) => s.music, 'the music to play after it came');
    const music = await read(page, `({
      firstScreen: performance.getEntriesByName('mahjong-first-screen').map((e) => e.startTime),
      fetched: performance.getEntriesByType('resource').filter((e) => e.name.endsWith('/assets/GameMusicSound'))
        .map((e) => e.startTime),
    })`);
    if (music.firstScreen.length !== 1 || music.fetched.length !== 1 || music.fetched[0] < music.firstScreen[0]) {
      fail('the music was not fetched once, after the first screen: ' + JSON.stringify(music));
    }
    await shot(page, 'web-mode-screen');
    const soundBefore = await audioState(page);
    if (soundBefore !== 'suspended') fail(`the sound was ${soundBefore} before the first touch`);
    await tap(page, 'tap normalModeButton');
    await until(page, 'state', (s) => s.screen === 'levelScreen', 'the level screen');
    const soundAfter = await audioState(page);
    if (soundAfter !== 'running') fail(`the sound did not start with the first touch (${soundBefore} -> ${soundAfter})`);
    await shot(page, 'web-level-screen');
    await tap(page, 'tap levelButton1');
    await until(page, 'state', (s) => s.screen === 'gameScreen' && s.popups.includes('buttonInfoPopup'),
                'the tutorial over the first game');
    await shot(page, 'web-tutorial');
    await tap(page, 'tap buttonInfoPopupPlayButton');
    const board = await until(page, 'state', (s) => s.popups.length === 0 && s.tiles.length > 0, 'the board');

    // The tab's memory on the board: the JavaScript heap, the program's
    // memory and the decoded pictures the page still holds (let go once
    // the GPU has them).
    const heap = await network.send('Runtime.getHeapUsage');
    const held = await read(page, `({wasm: HEAPU8.length, pictures: Object.values(Module.mahjongPictureBitmaps)
      .reduce((sum, b) => sum + b.width * b.height * 4, 0)})`);
    const memory = heap.totalSize + held.wasm + held.pictures;
    if (held.pictures > 0 || memory > MEMORY_LIMIT) {
      fail(`the tab holds ${mib(memory)} MiB on the board (JavaScript ${mib(heap.totalSize)}, program ` +
           `${mib(held.wasm)}, decoded pictures ${mib(held.pictures)})`);
    }

    const firstPair = freePairs(board)[0];
    if (!firstPair) fail('no free matching pair on the first board');
    await shot(page, 'web-board');
    await tapPair(page, firstPair);
    const after = await until(page, 'state', (s) => s.tiles.length === board.tiles.length - 2,
                              'the pair to go away', 5000);
    for (const id of firstPair) if (after.tiles.some((t) => t.id === id)) fail(`${id} is still on the board`);
    await shot(page, 'web-pair-removed');
    await countersAndRedo(page, after);

    // The rest of the level to a record, taking every re-deal offered and
    // starting again after a dead end.
    for (let moves = 0; ; ++moves) {
      if (moves > 2000) fail('the level did not end');
      const state = await until(page, 'state', () => true, 'the board');
      if (state.popups.includes('levelCompleted')) break;
      if (state.popups.includes('levelFailedPopup')) {  // a dead end: the same level afresh
        await tap(page, 'tap levelFailedPopupRestartButtons');
        await until(page, 'state', (s) => !s.popups.includes('levelFailedPopup'), 'the restart');
        continue;
      }
      if (state.popups.includes('noMoreMoves')) {
        await tap(page, 'tap noMoreMovesYesButton');
        await until(page, 'state', (s) => !s.popups.includes('noMoreMoves'), 'the re-deal');
        // The tiles slide to their new places: a touch lands where a tile
        // will be only once it is there.
        await new Promise((r) => setTimeout(r, 600));
        continue;
      }
      const pair = freePairs(state)[0];
      if (!pair) fail('no pair and no popup: ' + JSON.stringify(state.popups));
      await tapPair(page, pair);
      await until(page, 'state', (s) => s.tiles.length < state.tiles.length || s.popups.length > 0,
                  'the pair to go away', 5000);
    }
    await new Promise((r) => setTimeout(r, 1500));  // the stars' animation
    await shot(page, 'web-level-completed');

    // The icon came once, with the manifest, long after the first screen.
    const icons = await read(page, `performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname)
      .filter((p) => p.startsWith('/icons/'))`);
    if (icons.length !== 1) fail('the icons fetched: ' + JSON.stringify(icons));

    // The store reaches IndexedDB after the write; the page flushes as it goes.
    await page.evaluate(() => new Promise((r) => { Module.mahjongFlush(); setTimeout(r, 500); }));
    await page.reload({waitUntil: 'load'});
    await until(page, 'state', (s) => s.screen === 'modeScreen', 'the mode screen after the reload');
    const stored = await page.evaluate(() => FS.readFile('/mahjong-data/mahjong.json', {encoding: 'utf8'}));
    if (!/isFirstGame/.test(stored)) fail('the first-game flag did not survive the reload: ' + stored);
    await tap(page, 'tap normalModeButton');
    await until(page, 'state', (s) => s.screen === 'levelScreen', 'the level screen after the reload');
    const best = await driver(page, 'text levelButton1/bestTime');
    if (!best.ok || !/\d\d:\d\d/.test(best.text)) fail('the record did not survive the reload: ' + JSON.stringify(best));
    await shot(page, 'web-level-screen-with-record');
    await tap(page, 'tap levelButton1');
    const again = await until(page, 'state', (s) => s.screen === 'gameScreen' && s.tiles.length > 0,
                              'the board after the reload');
    if (again.popups.includes('buttonInfoPopup')) fail('the tutorial opened again: the first-game flag was lost');
    await firstRaceLevel(page);

    // Between 1.2 and 1.5 screen pixels a unit the 2x atlas too, page and
    // program alike; and a phone opened in portrait takes the one for the
    // screen turned, as the game is played.
    for (const [name, viewport] of [['915 x 412 at 2.625', WIDE_PHONE], ['portrait', PORTRAIT_PHONE]]) {
      const other = await (await browser.createBrowserContext()).newPage();
      watch(other);
      await other.emulate({userAgent: USER_AGENT, viewport});
      await open(other, url);
      await until(other, 'state', (s) => s.screen === 'modeScreen', 'the mode screen, ' + name);
      await expectTheDoubleAtlasAlone(other, name);
      await other.close();
    }
    // A tap on the first screen before the rest of the atlas is in waits
    // for it, the bar shown, and reaches the game once it is in: the next
    // screen never draws without its art.
    {
      const other = await (await browser.createBrowserContext()).newPage();
      watch(other);
      await other.emulate({userAgent: USER_AGENT, viewport: PHONE});
      await other.setRequestInterception(true);
      let rest = null;
      other.on('request', (request) => {
        if (new URL(request.url()).pathname === '/assets/GameAtlasTexture2xRest') rest = request;
        else request.continue();
      });
      await open(other, url);
      await until(other, 'state', (s) => s.screen === 'modeScreen', 'the mode screen, the rest held back');
      // The switch, then a mode: each tap reaches the game once, in order.
      const on = (await driver(other, 'visible winnableDealsOnButton')).visible;
      await tap(other, on ? 'tap winnableDealsOnButton' : 'tap winnableDealsOffButton');
      await tap(other, 'tap normalModeButton');
      await new Promise((r) => setTimeout(r, 1000));
      const waiting = await driver(other, 'state');
      const shown = await read(other, `getComputedStyle(document.getElementById('loading')).display`);
      if (!rest || waiting.screen !== 'modeScreen' || shown === 'none') {
        fail('a tap before the rest of the atlas did not wait for it: ' +
             JSON.stringify({rest: !!rest, screen: waiting.screen, shown}));
      }
      await rest.continue();
      await until(other, 'state', (s) => s.screen === 'levelScreen', 'the level screen once the rest came');
      await tap(other, 'tap backToModesButton');
      await until(other, 'state', (s) => s.screen === 'modeScreen', 'the mode screen again');
      if ((await driver(other, 'visible winnableDealsOnButton')).visible === on) {
        fail('the switch tapped while the rest of the atlas came did not turn once');
      }
      if (await read(other, `getComputedStyle(document.getElementById('loading')).display`) !== 'none') {
        fail('the bar stayed over the level screen');
      }
      await expectTheDoubleAtlasAlone(other, 'the page whose tap waited');
      await other.close();
    }
    // A page opened below the threshold takes the 1x atlas; grown past it,
    // it fetches the 2x atlas once, keeps the 1x art until the 2x is in and
    // then draws the title as crisply as a page opened that large.
    {
      const SMALL = {width: 640, height: 360, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true};
      const LARGE = {...SMALL, width: 1280, height: 720};
      const TITLE = {x: 350, y: 55, width: 400, height: 150};
      const fresh = await (await browser.createBrowserContext()).newPage();
      watch(fresh);
      await fresh.emulate({userAgent: USER_AGENT, viewport: LARGE});
      await open(fresh, url);
      await until(fresh, 'state', (s) => s.screen === 'modeScreen', 'the mode screen, opened large');
      await new Promise((r) => setTimeout(r, 500));
      const crisp = await fresh.screenshot({encoding: 'base64', clip: TITLE});
      await fresh.close();

      const other = await (await browser.createBrowserContext()).newPage();
      watch(other);
      await other.emulate({userAgent: USER_AGENT, viewport: SMALL});
      await other.setRequestInterception(true);
      let sharper = null;
      other.on('request', (request) => {
        if (new URL(request.url()).pathname === '/assets/GameAtlasTexture2x') sharper = request;
        else request.continue();
      });
      await open(other, url);
      await until(other, 'state', (s) => s.screen === 'modeScreen', 'the mode screen, opened small');
      for (let waited = 0; !(await read(other, 'Module.mahjongArtIn')); waited += 100) {
        if (waited > 20000) fail('the rest of the 1x atlas did not come');
        await new Promise((r) => setTimeout(r, 100));
      }
      await other.setViewport(LARGE);
      await new Promise((r) => setTimeout(r, 1000));
      const magnified = await other.screenshot({encoding: 'base64', clip: TITLE});
      if (!sharper) fail('the 2x atlas was not asked for once the page grew past the threshold');
      await sharper.continue();
      for (let waited = 0; (await read(other, 'Module.mahjongSharpened || null')) !== 'GameAtlasTexture2x';
           waited += 100) {
        if (waited > 20000) fail('the 2x art did not take the 1x art\'s place');
        await new Promise((r) => setTimeout(r, 100));
      }
      await new Promise((r) => setTimeout(r, 500));
      const sharpened = await other.screenshot({encoding: 'base64', clip: TITLE});
      const fetched = await read(other, `performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname)
        .filter((p) => p.startsWith('/assets/GameAtlasTexture'))`);
      const before = await difference(other, magnified, crisp);
      const after = await difference(other, sharpened, crisp);
      if (fetched.join() !== '/assets/GameAtlasTexture,/assets/GameAtlasTextureRest,' +
                             '/assets/GameAtlasTexture2x,/assets/GameAtlasTexture2xRest,' +
                             '/assets/GameAtlasTexture2xBackdrop' ||
          !(before < 20) || !(after < before / 2)) {
        fail('the page grown past the threshold did not take the 2x art once: ' +
             JSON.stringify({fetched, before, after}));
      }
      sharpening = {before, after};
      await other.close();
    }

    // The interruptions close the page and leave the reopened one, which
    // holds the data folder now.
    page = await interruptions(browser, url, page);
    if (problems.length) fail('the page reported: ' + problems.join(' | '));
    const storage = await storageCases(browser, page);
    console.log(`browser test passed: progress bar ${bar.length} samples to ${load.received} bytes, sound ` +
                `${soundBefore} -> ${soundAfter} at the first touch, ${mib(memory)} MiB on the board ` +
                `(JavaScript ${mib(heap.totalSize)}, program ${mib(held.wasm)}), pair ` +
                firstPair.join(' + ') + ' removed, level completed, record ' +
                best.text + ' and first-game flag kept across the reload, counters and redo by button and keys, the RACE help ' +
                'before its clock, 2x atlas at 915 x 412 and in portrait, a tap held until the rest of the atlas came, ' +
                `the 2x art once a small page grew (title ${sharpening.before.toFixed(2)} -> ` +
                `${sharpening.after.toFixed(2)} from a large page's); a level continued ` +
                'after the page was closed, redrawn after a lost context, paused upright; ' + storage);
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().catch((e) => {
  console.error('browser test FAILED: ' + e.message);
  process.exit(1);
});
