// Plays the browser build in Debian's headless Chromium on a phone-sized page (390x844 CSS pixels, pixel
// ratio 3, touch): a finger steers the raft, a second finger does not take the joystick from the first,
// the mouse steers as a finger does, sound starts at the first touch, the data folder outlives a reload,
// the autopilot wins a level and the won panel is photographed. Frame times of 20 s of autopilot play are
// printed.
//
//   node web/phone-test.js BUILD_DIR SCREENSHOT_PNG     (NODE_PATH names the folder with puppeteer-core)
//
// The page is served from this process on 127.0.0.1; the server and the browser stop with it.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const [buildDir, screenshotPath] = process.argv.slice(2);
const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const contentTypes = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};

let server, browser, page, origin, profile;
let filesAtFirstVisit;  // the data folder as the first page of a fresh browser profile found it
let log = [];

function serve(root) {
  return new Promise(resolve => {
    const s = http.createServer((request, response) => {
      const name = path.normalize(decodeURIComponent(new URL(request.url, 'http://page').pathname));
      fs.readFile(path.join(root, name), (error, body) => {
        response.writeHead(error ? 404 : 200, {'Content-Type': contentTypes[path.extname(name)] || 'application/octet-stream'});
        response.end(error ? undefined : body);
      });
    });
    s.listen(0, '127.0.0.1', () => resolve(s));
  });
}

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

async function until(what, seconds, probe) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${seconds} s waiting for ${what}; page log:\n${log.slice(-20).join('\n')}`);
    await sleep(200);
  }
}

// Reads the page through the DevTools protocol without the user gesture that page.evaluate grants, which
// would let the page start its sound on its own.
let cdp;
async function read(expression) {
  const {result, exceptionDetails} = await cdp.send('Runtime.evaluate', {expression, returnByValue: true, userGesture: false});
  if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  return result.value;
}
const state = () => read("typeof Module !== 'undefined' && Module.calledRun ? Module.flotillaState() : null");

async function open(query) {
  log = [];
  await page.goto(`${origin}/flotilla.html${query}`);
  return until('the first frame', 60, async () => { const s = await state(); return s && s.frames > 0 && s; });
}

// Touch points in CSS pixels through the DevTools protocol, which can hold several fingers at once.
let touch;
const fingers = points => points.map(([x, y], id) => ({x, y, id}));
async function drag(held, from, to, steps = 10) {
  for (let i = 1; i <= steps; ++i) {
    const at = [from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps];
    await touch('touchMove', fingers([...held, at]));
    await sleep(30);
  }
}

const minus = (a, b) => a.map((v, i) => v - b[i]);
const dot = (a, b) => a.reduce((sum, v, i) => sum + v * b[i], 0);
const length = a => Math.sqrt(dot(a, a));

before(async () => {
  server = await serve(buildDir);
  origin = `http://127.0.0.1:${server.address().port}`;
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'flotilla-chromium-'));
  browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--no-first-run', '--disable-quic'],
  });
  page = await browser.newPage();
  page.on('console', message => log.push(message.text()));
  page.on('pageerror', error => log.push(`page error: ${error.message}`));
  await page.setViewport(phone);
  cdp = await page.createCDPSession();
  touch = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  if (profile) fs.rmSync(profile, {recursive: true, force: true});
});

test('the canvas fills the portrait phone screen, drawn at more than one pixel per CSS pixel', async () => {
  await open('?seed=3');
  filesAtFirstVisit = await read('Module.dataFilesAtStart');
  const canvas = await read(`(c => ({cssWidth: c.clientWidth, cssHeight: c.clientHeight, width: c.width, height: c.height,
                                      ratio: devicePixelRatio}))(document.getElementById('canvas'))`);
  assert.deepEqual([canvas.cssWidth, canvas.cssHeight, canvas.ratio], [phone.width, phone.height, 3]);
  assert.ok(canvas.width >= 2 * phone.width && canvas.width <= 3 * phone.width, `drawing buffer ${canvas.width} wide`);
  assert.ok(Math.abs(canvas.width / canvas.height - phone.width / phone.height) < 0.01, 'the drawing buffer keeps the aspect');
});

test('a finger steers the raft, a second finger leaves the joystick to the first, the mouse steers too, sound starts at the touch', async () => {
  const start = await open('?seed=3');
  assert.equal(start.result, 'unfinished');
  assert.ok(start.enemies_left > 0, 'bots to defeat');
  assert.equal(await read('Module.audioState()'), 'suspended', 'no sound before a touch');

  // One finger drags up the screen and holds.
  const first = [195, 600], up = [195, 450];
  await touch('touchStart', fingers([first]));
  await drag([], first, up);
  await sleep(2000);
  const afterUp = await state();
  await touch('touchEnd', []);
  const headingUp = minus(afterUp.player_raft, start.player_raft);
  assert.ok(length(headingUp) > 1, `the raft moved ${length(headingUp).toFixed(2)} on one finger`);
  assert.equal(await until('sound', 5, async () => (await read('Module.audioState()')) === 'running' && 'running'), 'running');

  // The first finger drags down; a second one drags up elsewhere at the same time: the raft follows the first.
  await sleep(500);
  const before2 = await state();
  const second = [100, 300], secondUp = [100, 150], down = [195, 750];
  await touch('touchStart', fingers([first]));
  await drag([], first, down);
  await touch('touchStart', fingers([down, second]));
  await drag([down], second, secondUp);
  await sleep(2000);
  const afterTwo = await state();
  await touch('touchEnd', []);
  const headingTwo = minus(afterTwo.player_raft, before2.player_raft);
  assert.ok(length(headingTwo) > 1, `the raft moved ${length(headingTwo).toFixed(2)} on two fingers`);
  assert.ok(dot(headingUp, headingTwo) < 0, 'with two fingers the raft goes the first finger\'s way (down), not the second\'s');

  // A mouse drag up steers as a finger does.
  await sleep(500);
  const beforeMouse = await state();
  await page.mouse.move(...first);
  await page.mouse.down();
  for (let i = 1; i <= 10; ++i) await page.mouse.move(first[0], first[1] - 15 * i);
  await sleep(2000);
  const afterMouse = await state();
  await page.mouse.up();
  const headingMouse = minus(afterMouse.player_raft, beforeMouse.player_raft);
  assert.ok(length(headingMouse) > 1, `the raft moved ${length(headingMouse).toFixed(2)} on the mouse`);
  assert.ok(dot(headingUp, headingMouse) > 0, 'the mouse dragged up steers the raft the way a finger dragged up does');
  assert.equal(afterMouse.result, 'unfinished', 'the match runs on');
});

test('the settings store outlives a reload of the page', async () => {
  assert.ok(!filesAtFirstVisit.includes('settings.db'), `a fresh profile had saved data: ${filesAtFirstVisit.join(', ')}`);
  await open('?seed=3');
  const again = await read('Module.dataFilesAtStart');
  assert.ok(again.includes('settings.db'), `files found at the second visit: ${again.join(', ')}`);
  const header = await read("new TextDecoder().decode(FS.readFile('/data/settings.db').subarray(0, 15))");
  assert.equal(header, 'SQLite format 3', 'the stored file is the SQLite database');
});

test('frame times over 20 s of autopilot play', async () => {
  await open('?autoplay&fps-log&seconds=20');
  const line = await until('the frame-time report', 240, async () => log.find(l => /^frames=\d+ median=/.test(l)));
  console.log(`browser (headless Chromium, software WebGL 2, ${phone.width}x${phone.height} at pixel ratio 3): ${line}`);
  assert.match(line, /^frames=[1-9]\d* median=[\d.]+ ms p95=[\d.]+ ms$/);
});

test('the autopilot wins level 1 and the won panel shows', async () => {
  await open('?autoplay&seed=1');
  const won = await until('the won panel', 300, async () => { const s = await state(); return s && s.win_panel && s; });
  assert.equal(won.result, 'win');
  assert.equal(won.enemies_left, 0);
  // The panel pops in and its confetti fall for a while: photograph it once it has settled.
  await until('the won panel settled', 60, async () => { const s = await state(); return s.seconds >= won.seconds + 2.5; });
  await page.screenshot({path: screenshotPath});
  assert.ok(fs.statSync(screenshotPath).size > 10000, 'a screenshot was written');
});
