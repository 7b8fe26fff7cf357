// A lesson step on an old laptop: the lesson page in Debian's Chromium with
// the processor slowed 6 times (DevTools' throttling), the canvas at factor
// 4, a step forward by the arrow key timed from the key to the end of its
// drawing (outlines on), three times over every tick of "Диагонал от
// център". Beside it,
// on the same pictures and processor, the two ways to enlarge a picture:
// the browser's own drawing without smoothing, as the page does, and the
// loop in script that fills each block, as it did before. Prints JSON.
//
// usage: node bench/web_lesson_step.mjs SITE_DIR [SCALE] [SLOWDOWN]
import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
const puppeteer = require("puppeteer-core");

const [site, scaleText = "4", slowdownText = "6"] = process.argv.slice(2);
if (!site) {
  console.error("usage: node bench/web_lesson_step.mjs SITE_DIR [SCALE] [SLOWDOWN]");
  process.exit(2);
}
const scale = Number(scaleText);
const slowdown = Number(slowdownText);
const server = spawn("python3", [fileURLToPath(new URL("../tools/serve-site.py", import.meta.url)), site, "0"]);
const url = await new Promise((resolve) => server.stdout.once("data", (data) => resolve(String(data).trim())));
const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu"],
});
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1920, height: 1080 });
  await page.goto(`${url}lesson.html?mode=9&tick=0&scale=${scale}`);
  await page.waitForSelector("body[data-ready]");
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  const figures = await page.evaluate(async (factor) => {
    const canvas = document.getElementById("LessonCanvas");
    canvas.focus();
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    const steps = [];
    const last = Number(document.getElementById("Slider").max);
    // Three times through, back to the start between, for a steadier median.
    for (let pass = 0; pass < 3; pass++) {
      canvas.dispatchEvent(new KeyboardEvent("keydown", { key: "Home", bubbles: true }));
      for (let tick = 1; tick <= last; tick++) {
        await frame();
        const started = performance.now();
        canvas.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight", bubbles: true }));
        steps.push(performance.now() - started);
      }
    }
    // The two enlargements of the same picture, alternated.
    const width = canvas.width / factor;
    const height = canvas.height / factor;
    const rgba = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data
      .filter((_, i) => Math.floor(i / 4 / canvas.width) % factor === 0 && Math.floor(i / 4) % canvas.width % factor === 0);
    const target = document.createElement("canvas");
    target.width = canvas.width;
    target.height = canvas.height;
    const context = target.getContext("2d", { alpha: false });
    const small = document.createElement("canvas");
    small.width = width;
    small.height = height;
    const byBrowser = () => {
      small.getContext("2d").putImageData(new ImageData(rgba, width, height), 0, 0);
      context.imageSmoothingEnabled = false;
      context.drawImage(small, 0, 0, width * factor, height * factor);
      context.getImageData(0, 0, 1, 1);  // the drawing done, not only queued
    };
    const byScript = () => {
      const out = new ImageData(width * factor, height * factor);
      const from = new Uint32Array(rgba.buffer, rgba.byteOffset, width * height);
      const to = new Uint32Array(out.data.buffer);
      const rowLength = width * factor;
      for (let y = 0; y < height; y++) {
        const first = y * factor * rowLength;
        for (let x = 0; x < width; x++) to.fill(from[y * width + x], first + x * factor, first + (x + 1) * factor);
        for (let k = 1; k < factor; k++) to.copyWithin(first + k * rowLength, first, first + rowLength);
      }
      context.putImageData(out, 0, 0);
      context.getImageData(0, 0, 1, 1);
    };
    const times = { browser: [], script: [] };
    for (let round = 0; round < 15; round++) {
      for (const [name, run] of [["browser", byBrowser], ["script", byScript]]) {
        await frame();
        const started = performance.now();
        run();
        times[name].push(performance.now() - started);
      }
    }
    return { steps, times };
  }, scale);
  const sorted = (values) => [...values].sort((a, b) => a - b);
  const median = (values) => sorted(values)[values.length >> 1];
  const p90 = (values) => sorted(values)[Math.floor(values.length * 0.9)];
  console.log(JSON.stringify({
    scale, slowdown, steps: figures.steps.length,
    stepMedianMs: median(figures.steps), stepP90Ms: p90(figures.steps), stepMaxMs: Math.max(...figures.steps),
    enlargeByBrowserMs: median(figures.times.browser), enlargeByScriptMs: median(figures.times.script),
    scriptToBrowser: median(figures.times.script) / median(figures.times.browser),
  }, null, 1));
} finally {
  await browser.close();
  server.kill();
}
