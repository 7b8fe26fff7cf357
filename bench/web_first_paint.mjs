// Times the page's first paint in Debian's Chromium: from navigation to the
// first animation frame with the base picture on the canvas, against a bare
// page with one label, alternated over a number of rounds in one run, with
// the cache off. Prints the figures as JSON.
//
// usage: node bench/web_first_paint.mjs SITE_DIR [ROUNDS]
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";

const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
const puppeteer = require("puppeteer-core");

const [site, roundsText = "15"] = process.argv.slice(2);
if (!site) {
  console.error("usage: node bench/web_first_paint.mjs SITE_DIR [ROUNDS]");
  process.exit(2);
}
const rounds = Number(roundsText);
const serveScript = new URL("../tools/serve-site.py", import.meta.url).pathname;

function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [serveScript, folder, "0"]);
    server.stdout.once("data", (data) => resolve({ server, url: String(data).trim() }));
    server.once("error", reject);
  });
}

// Installed before any of the page's own scripts: each animation frame looks
// at the canvas (or, on the bare page, for the label) until it is there.
const watch = () => {
  window.firstPaint = new Promise((resolve) => {
    const look = () => {
      const canvas = document.getElementById("Picture1");
      if (canvas) {
        const [r, g, b] = canvas.getContext("2d").getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data;
        if (r + g + b > 0) return resolve(performance.now());
      } else if (document.getElementById("Label1")) {
        return resolve(performance.now());
      }
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
};

const bareFolder = mkdtempSync(join(tmpdir(), "tovalesk-bare-"));
writeFileSync(join(bareFolder, "index.html"),
  '<!DOCTYPE html>\n<html lang="bg">\n<head>\n<meta charset="utf-8">\n<title>bare</title>\n</head>\n' +
  '<body>\n<h1 id="Label1">Рисуване - обхождане в две посоки</h1>\n</body>\n</html>\n');

const real = await serve(site);
const bare = await serve(bareFolder);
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
  return ms;
}

const times = { real: [], bare: [] };
try {
  // One of each first, not counted: the browser's own start-up.
  await firstPaint(bare.url);
  await firstPaint(real.url);
  for (let i = 0; i < rounds; i++) {
    times.bare.push(await firstPaint(bare.url));
    times.real.push(await firstPaint(real.url));
  }
} finally {
  await browser.close();
  real.server.kill();
  bare.server.kill();
  rmSync(bareFolder, { recursive: true });
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
console.log(JSON.stringify({ rounds, real_ms: median(times.real), bare_ms: median(times.bare), times }));
