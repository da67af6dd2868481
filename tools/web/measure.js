// Load times of the web site in headless Chromium as a landscape phone at
// devicePixelRatio 3: time to the first frame (the page's start-up image)
// and to the frame that shows the mode screen, both from the navigation's
// start and read from the page's own timeline (web/index.html marks them
// once the browser has taken the frame), on a first visit and on a reload,
// with no throttling, or with Chrome's "Fast 4G" or "Slow 4G" network and a
// 4x slower CPU; also the bytes that came over the network before the mode
// screen. Each of RUNS fresh browsers (default 1) gives one line; several
// give the medians with their ranges, and the machine's load average, since
// a busy machine slows the throttled CPU too.
//
//   NODE_PATH=~/.cache/mahjong-web/node/node_modules node tools/web/measure.js URL [RUNS] [--throttled] [--slow]
//
// --throttled leaves out the unthrottled runs, --slow runs Slow 4G only.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const PHONE = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true};

// Polls seldom: the times come from the page's timeline, and every poll
// takes the throttled main thread from the page.
async function timeToModeScreen(page, load) {
  await load();
  for (let waited = 0; waited < 120000; waited += 100) {
    const times = await page.evaluate(() => {
      const mark = (name) => {
        const e = performance.getEntriesByName(name)[0];
        return e ? Math.round(e.startTime) : null;
      };
      const modeScreen = mark('mahjong-mode-screen-drawn');
      if (modeScreen === null) return null;
      const bytes = performance.getEntriesByType('resource').filter((e) => e.responseEnd <= modeScreen)
        .reduce((sum, e) => sum + e.transferSize, 0) + performance.getEntriesByType('navigation')[0].transferSize;
      return {firstFrame: mark('mahjong-start-up-image'), modeScreen, bytes};
    });
    if (times) return times;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('the mode screen was not drawn within two minutes');
}

async function run(url, network) {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mahjong-measure-'));
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args,
                                          userDataDir: profile});
  try {
    const page = await browser.newPage();
    await page.emulate({userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile', viewport: PHONE});
    if (network) {
      await page.emulateNetworkConditions(puppeteer.PredefinedNetworkConditions[network]);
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
  let settings = [null, 'Fast 4G', 'Slow 4G'];
  if (args.includes('--throttled')) settings = settings.slice(1);
  if (args.includes('--slow')) settings = ['Slow 4G'];
  for (const network of settings) {
    const name = network ? network + ' + 4x CPU' : 'local, no throttling';
    const results = [];
    for (let i = 0; i < runs; ++i) {
      const r = await run(url, network);
      results.push(r);
      console.log(`${name}: first visit ${r.first.firstFrame} ms to the first frame, ${r.first.modeScreen} ms to ` +
                  `the mode screen (${r.first.bytes} bytes in); reload ${r.reload.firstFrame} / ` +
                  `${r.reload.modeScreen} ms (${r.reload.bytes} bytes)`);
    }
    if (runs > 1) {
      console.log(`${name}, median of ${runs}: first frame ${median(results.map((r) => r.first.firstFrame))}, ` +
                  `mode screen ${median(results.map((r) => r.first.modeScreen))}; reload mode screen ` +
                  `${median(results.map((r) => r.reload.modeScreen))} ms; load average ` +
                  os.loadavg().map((l) => l.toFixed(1)).join(' '));
    }
  }
})().catch((e) => { console.error(e); process.exit(1); });
