// The web build in headless Chromium as a landscape phone with touch at
// devicePixelRatio 3, which takes the 2x atlas alone: the music fetched
// after the first screen and playing, mode -> level -> the tutorial -> a
// matching pair, two tiles gone, the level played to its end, a reload, and
// the record and the first-game flag still there. Taps are real touches at
// the points the game's own driver names. Any page error, abort or console
// error fails the run.
//
//   node browser-test.js URL SCREENSHOT_DIR
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [url, shots] = process.argv.slice(2);
const PHONE = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true};
const problems = [];

function fail(message) {
  throw new Error(message);
}

async function driver(page, line) {
  return JSON.parse(await page.evaluate((l) => Module.ccall('mahjong_driver', 'string', ['string'], [l]), line));
}

// Waits until the driver's answer to `line` satisfies `test`.
async function until(page, line, test, what, ms = 20000) {
  const end = Date.now() + ms;
  let last;
  while (Date.now() < end) {
    if (problems.length) fail('the page reported: ' + problems.join(' | '));
    const ready = await page.evaluate(() => typeof Module !== 'undefined' && !!Module.calledRun);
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
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {x: r.left, y: r.top, width: r.width, height: r.height};
  });
  const [stageWidth, stageHeight] = answer.stage;
  for (const t of answer.touches) {
    await page.touchscreen.tap(box.x + t.x * box.width / stageWidth, box.y + t.y * box.height / stageHeight);
  }
  return answer;
}

function faceOf(id) { return Number(/^T(\d+)P/.exec(id)[1]); }
function matches(a, b) {
  const fa = faceOf(a), fb = faceOf(b);
  return fa === fb || (fa >= 35 && fa <= 38 && fb >= 35 && fb <= 38) || (fa >= 39 && fb >= 39);
}

// The state of the page's audio output: suspended until a gesture.
async function audioState(page) {
  await new Promise((r) => setTimeout(r, 200));
  return page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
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

// JPEG keeps a devicePixelRatio 3 frame near 300 KB.
async function shot(page, name) {
  await page.screenshot({path: path.join(shots, name + '.jpg'), type: 'jpeg', quality: 82});
}

// ---- The store in the browser's storage: what keeps or loses records ----
// Each case on a page of its own, after the main run has left a record and
// settings in this profile's IndexedDB (and while its page still holds the
// data folder's lock).

async function openGame(context, before) {
  const page = await context.newPage();
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console error: ' + m.text()); });
  if (before) await page.evaluateOnNewDocument(before);
  await page.emulate({userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                      'Chrome/156.0 Mobile Safari/537.36', viewport: PHONE});
  await page.goto(url, {waitUntil: 'load'});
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
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mahjong-browser-'));
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                          headless: true, args, userDataDir: profile});
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => problems.push('page error: ' + e.message));
    page.on('console', (m) => { if (m.type() === 'error') problems.push('console error: ' + m.text()); });
    await page.emulate({userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                        'Chrome/156.0 Mobile Safari/537.36', viewport: PHONE});
    await page.goto(url, {waitUntil: 'load'});

    await until(page, 'state', (s) => s.screen === 'modeScreen', 'the mode screen');
    // A phone at devicePixelRatio 3 gets the 2x atlas, and only that one.
    const atlas = await page.evaluate(() => ({
      fetched: performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname)
        .filter((p) => p.startsWith('/assets/GameAtlasTexture')),
      widths: Object.values(Module.mahjongPictureBitmaps || {}).map((b) => b.width),
    }));
    if (atlas.fetched.join() !== '/assets/GameAtlasTexture2x' || !atlas.widths.includes(4096)) {
      fail('the page did not take the 2x atlas alone: ' + JSON.stringify(atlas));
    }
    // The music comes after the first screen is drawn, and plays once in.
    await until(page, 'state', (s) => s.music, 'the music to play after it came');
    const music = await page.evaluate(() => ({
      firstScreen: performance.getEntriesByName('mahjong-first-screen').map((e) => e.startTime),
      fetched: performance.getEntriesByType('resource').filter((e) => e.name.endsWith('/assets/GameMusicSound'))
        .map((e) => e.startTime),
    }));
    if (music.firstScreen.length !== 1 || music.fetched.length !== 1 || music.fetched[0] < music.firstScreen[0]) {
      fail('the music was not fetched once, after the first screen: ' + JSON.stringify(music));
    }
    await shot(page, 'web-mode-screen');
    const soundBefore = await audioState(page);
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

    const firstPair = freePairs(board)[0];
    if (!firstPair) fail('no free matching pair on the first board');
    await shot(page, 'web-board');
    await tapPair(page, firstPair);
    const after = await until(page, 'state', (s) => s.tiles.length === board.tiles.length - 2,
                              'the pair to go away', 5000);
    for (const id of firstPair) if (after.tiles.some((t) => t.id === id)) fail(`${id} is still on the board`);
    await shot(page, 'web-pair-removed');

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
    if (problems.length) fail('the page reported: ' + problems.join(' | '));
    const storage = await storageCases(browser, page);
    console.log(`browser test passed: sound ${soundBefore} -> ${soundAfter} at the first touch, pair ` +
                firstPair.join(' + ') + ' removed, level completed, record ' +
                best.text + ' and first-game flag kept across the reload; ' + storage);
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().catch((e) => {
  console.error('browser test FAILED: ' + e.message);
  process.exit(1);
});
