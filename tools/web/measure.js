// Load times of the web site in headless Chromium as a landscape phone at
// devicePixelRatio 3: time to the first frame (the page's start-up image,
// from the navigation's start) and to the mode screen, on the first visit and
// on a reload,
// with no throttling or with Chrome's "Fast 4G" network and a 4x slower CPU.
// Each of RUNS fresh browsers (default 1) gives one line; several give the
// medians with their ranges, and the machine's load average, since a busy
// machine slows the throttled CPU too.
//
//   NODE_PATH=~/.cache/mahjong-web/node/node_modules node tools/web/measure.js URL [RUNS] [--throttled]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const PHONE = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true};

async function timeToModeScreen(page, load) {
  const start = Date.now();
  await load();
  for (;;) {
    const state = await page.evaluate(() => {
      if (typeof Module === 'undefined' || !Module.calledRun) return {mode: false};
      const answer = JSON.parse(Module.ccall('mahjong_driver', 'string', ['string'], ['state']));
      return {mode: answer.ok && answer.screen === 'modeScreen'};
    });
    if (state.mode) {
      const modeScreen = Date.now() - start;
      // The page marks the frame that first shows the start-up image.
      const image = await page.evaluate(() => {
        const e = performance.getEntriesByName('mahjong-start-up-image')[0];
        return e ? e.startTime : null;
      });
      return {firstFrame: image === null ? null : Math.round(image), modeScreen};
    }
    await new Promise((r) => setTimeout(r, 20));
  }
}

async function run(url, throttled) {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mahjong-measure-'));
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args,
                                          userDataDir: profile});
  try {
    const page = await browser.newPage();
    await page.emulate({userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile', viewport: PHONE});
    if (throttled) {
      await page.emulateNetworkConditions(puppeteer.PredefinedNetworkConditions['Fast 4G']);
      await page.emulateCPUThrottling(4);
    }
    const first = await timeToModeScreen(page, () => page.goto(url, {waitUntil: 'domcontentloaded'}));
    await page.evaluate(() => navigator.serviceWorker.ready);
    const reload = await timeToModeScreen(page, () => page.reload({waitUntil: 'domcontentloaded'}));
    return {first, reload};
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

function median(values) {
  const known = values.filter((v) => v !== null).sort((a, b) => a - b);
  if (!known.length) return 'none';
  const m = known[Math.floor(known.length / 2)];
  return `${m} (${known[0]}-${known[known.length - 1]})`;
}

(async () => {
  const args = process.argv.slice(2);
  const url = args.find((a) => !a.startsWith('--') && !/^\d+$/.test(a));
  const runs = Number(args.find((a) => /^\d+$/.test(a)) || 1);
  const settings = args.includes('--throttled') ? [true] : [false, true];
  for (const throttled of settings) {
    const name = throttled ? 'Fast 4G + 4x CPU' : 'local, no throttling';
    const results = [];
    for (let i = 0; i < runs; ++i) {
      const r = await run(url, throttled);
      results.push(r);
      console.log(`${name}: first visit ${r.first.firstFrame} ms to the first frame, ${r.first.modeScreen} ms to ` +
                  `the mode screen; reload ${r.reload.firstFrame} / ${r.reload.modeScreen} ms`);
    }
    if (runs > 1) {
      console.log(`${name}, median of ${runs}: first frame ${median(results.map((r) => r.first.firstFrame))}, ` +
                  `mode screen ${median(results.map((r) => r.first.modeScreen))}; reload mode screen ` +
                  `${median(results.map((r) => r.reload.modeScreen))} ms; load average ` +
                  os.loadavg().map((l) => l.toFixed(1)).join(' '));
    }
  }
})().catch((e) => { console.error(e); process.exit(1); });
