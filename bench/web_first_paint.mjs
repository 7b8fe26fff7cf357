// Times the page's first paint in Debian's Chromium: from navigation to the
// first animation frame with the base picture on screen (on the canvas, or
// shown in its place until the script draws it), against the floor: the same
// page with its scripts taken out and the canvas replaced by the picture
// alone. The served site and the offline file, each against its own floor,
// alternated over a number of rounds in one run, with the cache off. Each
// floor is also timed a second time in every round, so that the run shows
// how far two medians of the same page fall apart on this machine. Prints
// the figures as JSON.
//
// usage: node bench/web_first_paint.mjs SITE_DIR OFFLINE_FILE [ROUNDS]
import { spawn } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
const puppeteer = require("puppeteer-core");

const [site, offline, roundsText = "41"] = process.argv.slice(2);
if (!site || !offline) {
  console.error("usage: node bench/web_first_paint.mjs SITE_DIR OFFLINE_FILE [ROUNDS]");
  process.exit(2);
}
const rounds = Number(roundsText);
const serveScript = fileURLToPath(new URL("../tools/serve-site.py", import.meta.url));

function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [serveScript, folder, "0"]);
    server.stdout.once("data", (data) => resolve({ server, url: String(data).trim() }));
    server.once("error", reject);
  });
}

// Installed before any of the page's own scripts: each animation frame looks
// for the base picture on screen, drawn on the canvas or as the image in its
// place, once loaded (and so painted in the frame that follows).
const watch = () => {
  window.firstPaint = new Promise((resolve) => {
    let loadedAt = null;
    const look = (now) => {
      if (loadedAt !== null) return resolve(now);
      // The image first: reading the canvas would make it a context of the
      // watcher's own, and cost a read back every frame.
      const shown = document.getElementById("Picture1Shown");
      const canvas = document.getElementById("Picture1");
      if (shown) {
        if (shown.complete && shown.naturalWidth > 0) loadedAt = now;
      } else if (canvas) {
        const [r, g, b] = canvas.getContext("2d").getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data;
        if (r + g + b > 0) return resolve(now);
      }
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
};

// The floor: the page with no script, nothing preloaded and no
// canvas, the base picture as a plain image in the canvas's place.
function floorOf(html) {
  return html
    .replace(/<script\b[^>]*>[\s\S]*?<\/script>\n?/g, "")
    .replace(/<link rel="preload"[^>]*>\n/g, "")
    .replace(/<canvas id="Picture1"[^>]*><\/canvas>\n/, "");
}

const scratch = mkdtempSync(join(tmpdir(), "tovalesk-floor-"));
const floorSite = join(scratch, "site");
cpSync(site, floorSite, { recursive: true });
writeFileSync(join(floorSite, "index.html"), floorOf(readFileSync(join(site, "index.html"), "utf8")));
const floorOffline = join(scratch, "tovalesk.html");
writeFileSync(floorOffline, floorOf(readFileSync(offline, "utf8")));

const real = await serve(site);
const floor = await serve(floorSite);
const pages = {
  served: real.url,
  servedFloor: floor.url,
  servedFloorAgain: floor.url,
  offline: pathToFileURL(offline).href,
  offlineFloor: pathToFileURL(floorOffline).href,
  offlineFloorAgain: pathToFileURL(floorOffline).href,
};
const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu"],
});

async function firstPaint(url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setCacheEnabled(false);
  await page.evaluateOnNewDocument(watch);
  await page.goto(url, { waitUntil: "load" });
  const ms = await page.evaluate(() => window.firstPaint);
  await context.close();
  // The closed page's renderer is let go before the next one starts, so
  // that no load shares the two cores with the last one's teardown.
  await new Promise((resolve) => setTimeout(resolve, 200));
  return ms;
}

const times = Object.fromEntries(Object.keys(pages).map((name) => [name, []]));
try {
  // One of each first, not counted: the browser's own start-up.
  for (const url of Object.values(pages)) await firstPaint(url);
  for (let i = 0; i < rounds; i++) {
    for (const [name, url] of Object.entries(pages)) times[name].push(await firstPaint(url));
  }
} finally {
  await browser.close();
  real.server.kill();
  floor.server.kill();
  rmSync(scratch, { recursive: true });
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const medians = Object.fromEntries(Object.entries(times).map(([name, list]) => [name, median(list)]));
console.log(JSON.stringify({ rounds, medians, times }));
