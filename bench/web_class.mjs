// A class on a school's network: the program's page in Debian's Chromium
// with the network slowed as a school's Wi-Fi is ("Slow 3G": 400 ms, 0.4
// Mbit/s; "Fast 3G": 562.5 ms, 1.44 Mbit/s down, 0.675 up), served by
// tools/serve-site.py as `web.sh serve` does. A pupil clicks the first option
// as soon as the base picture is on screen; timed from navigation: the
// picture on screen, and the frame that shows the first rectangle. Beside
// the page as built: the same files all asked for from the head (every
// module, the engine and the second picture preloaded, the script started at
// once), and the first paint's floor (the page without its scripts). The
// lesson page: its picture on screen (the largest paint, its modes beside it),
// beside the same page without its scripts, and its library ready. Rounds
// alternate the pages; the figures are medians.
// Prints JSON.
//
// usage: node bench/web_class.mjs SITE_DIR [ROUNDS]
import { spawn } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
const puppeteer = require("puppeteer-core");

const [site, roundsText = "5"] = process.argv.slice(2);
if (!site) {
  console.error("usage: node bench/web_class.mjs SITE_DIR [ROUNDS]");
  process.exit(2);
}
const rounds = Number(roundsText);
const serveScript = fileURLToPath(new URL("../tools/serve-site.py", import.meta.url));
const networks = {
  slow3g: { offline: false, latency: 400, downloadThroughput: 50000, uploadThroughput: 50000 },
  fast3g: { offline: false, latency: 562.5, downloadThroughput: 180000, uploadThroughput: 84375 },
};

function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [serveScript, folder, "0"]);
    server.stdout.once("data", (data) => resolve({ server, url: String(data).trim() }));
    server.once("error", reject);
  });
}

// The variants, each a copy of the site with its own index.html.
const scratch = mkdtempSync(join(tmpdir(), "tovalesk-class-"));
const index = readFileSync(join(site, "index.html"), "utf8");
function variant(name, html) {
  const folder = join(scratch, name);
  cpSync(site, folder, { recursive: true });
  writeFileSync(join(folder, "index.html"), html);
  // The page's own .gz would be sent in its place.
  rmSync(join(folder, "index.html.gz"), { force: true });
  return folder;
}
// The modules the page asks for ahead, as it names them.
const modules = index.match(/<script id="FetchAhead" data-modules="([^"]*)"/)[1].split(" ");
const allAtOnce = variant("all-at-once", index
  .replace(/<script id="(TovaleskStart|FetchAhead)">[\s\S]*?<\/script>\n/g, "")
  .replace("</head>", [
    ...modules.map((name) => `<link rel="modulepreload" href="${name}">`),
    '<script>window.tovaleskAhead = { "tovalesk-engine.wasm": fetch("tovalesk-engine.wasm"), ' +
      '"second.jpg": fetch("second.jpg") };</script>',
    '<script type="module" src="tovalesk.js"></script>', "</head>"].join("\n")));
const floor = variant("floor", index
  .replace(/<script\b[^>]*>[\s\S]*?<\/script>\n?/g, "")
  .replace(/<link rel="preload"[^>]*>\n/g, "")
  .replace(/<canvas id="Picture1"[^>]*><\/canvas>\n/, ""));
// The lesson page's floor: its HTML and style alone, the picture in the
// canvas's place and the modes.
const lesson = readFileSync(join(site, "lesson.html"), "utf8");
const lessonFloor = variant("lesson-floor", index);
writeFileSync(join(lessonFloor, "lesson.html"), lesson
  .replace(/<script\b[^>]*>[\s\S]*?<\/script>\n?/g, "")
  .replace(/<link rel="(preload|modulepreload)"[^>]*>\n/g, ""));
rmSync(join(lessonFloor, "lesson.html.gz"), { force: true });

// Installed before the page's scripts: the base picture on screen (the
// frame after it has loaded), a click on the first option then, and the
// frame after the second picture is first drawn on the canvas.
const watch = () => {
  window.timing = {};
  const draw = CanvasRenderingContext2D.prototype.drawImage;
  CanvasRenderingContext2D.prototype.drawImage = function (...args) {
    // A rectangle of the second picture: the nine-argument form.
    if (args.length === 9 && window.timing.drawn === undefined) {
      window.timing.drawn = performance.now();
      requestAnimationFrame((now) => { window.timing.rectangle = now; });
    }
    return draw.apply(this, args);
  };
  const look = (now) => {
    const shown = document.getElementById("Picture1Shown");
    // The script takes the picture away once it has drawn it on the canvas.
    const drawn = !shown && document.getElementById("Picture1");
    if (drawn || (shown && shown.complete && shown.naturalWidth > 0)) {
      requestAnimationFrame((paint) => {
        window.timing.paint = paint;
        const option = document.getElementById("Option1_0");
        if (option) option.click();
      });
      return;
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
  new PerformanceObserver((list) => {
    // The base picture as the largest paint: the lesson's picture on screen.
    for (const entry of list.getEntries()) {
      if (entry.url.endsWith("/base.jpg")) window.timing.picture = entry.startTime;
    }
  }).observe({ type: "largest-contentful-paint", buffered: true });
};

const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu"],
});

async function visit(url, network, until) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  // A context of its own starts with an empty cache: a first visit. (With
  // the cache switched off instead, Chromium fails a fetch that a preload
  // has begun while the network is slowed.)
  await cdp.send("Network.emulateNetworkConditions", networks[network]);
  await page.evaluateOnNewDocument(watch);
  const log = [];
  page.on("console", (m) => log.push(m.text()));
  page.on("pageerror", (e) => log.push(e.message));
  page.on("requestfinished", (r) => log.push(`done ${r.url()}`));
  page.on("requestfailed", (r) => log.push(`failed ${r.url()} ${r.failure()?.errorText}`));
  await page.goto(url, { waitUntil: "domcontentloaded", timeout: 120000 });
  try {
    await page.waitForFunction(until, { timeout: 30000, polling: 50 });
  } catch (error) {
    console.error(url, network, JSON.stringify(await page.evaluate(() => window.timing)), log.join("\n"));
    throw error;
  }
  const timing = await page.evaluate(() => ({ ...window.timing, ready: performance.now() }));
  await context.close();
  await new Promise((resolve) => setTimeout(resolve, 200));
  return timing;
}

const servers = [await serve(site), await serve(allAtOnce), await serve(floor), await serve(lessonFloor)];
const [built, together, bare, bareLesson] = servers.map(({ url }) => url);
const pages = {
  page: [built, () => window.timing.rectangle !== undefined, (t) => ({ paint: t.paint, rectangle: t.rectangle })],
  allAtOnce: [together, () => window.timing.rectangle !== undefined,
    (t) => ({ paint: t.paint, rectangle: t.rectangle })],
  floor: [bare, () => window.timing.paint !== undefined, (t) => ({ paint: t.paint })],
  lesson: [`${built}lesson.html`, () => document.body.dataset.ready !== undefined && window.timing.picture !== undefined,
    (t) => ({ picture: t.picture, ready: t.ready })],
  lessonFloor: [`${bareLesson}lesson.html`, () => window.timing.picture !== undefined, (t) => ({ picture: t.picture })],
};
const times = {};
try {
  for (const network of Object.keys(networks)) {
    times[network] = Object.fromEntries(Object.keys(pages).map((name) => [name, []]));
    for (let i = 0; i < rounds; i++) {
      for (const [name, [url, until, keep]] of Object.entries(pages)) {
        times[network][name].push(keep(await visit(url, network, until)));
      }
    }
  }
} finally {
  await browser.close();
  for (const { server } of servers) server.kill();
  rmSync(scratch, { recursive: true });
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const medians = {};
for (const [network, byPage] of Object.entries(times)) {
  medians[network] = {};
  for (const [name, runs] of Object.entries(byPage)) {
    medians[network][name] = Object.fromEntries(Object.keys(runs[0]).map((key) => [key, median(runs.map((r) => r[key]))]));
  }
  const m = medians[network];
  m.ratios = {
    rectangleToAllAtOnce: m.page.rectangle / m.allAtOnce.rectangle,
    paintToFloor: m.page.paint / m.floor.paint,
    lessonPaintToFloor: m.lesson.picture / m.lessonFloor.picture,
  };
}
console.log(JSON.stringify({ rounds, medians }, null, 1));
