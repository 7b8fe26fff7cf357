// Both pages in WebKitGTK, Safari's engine, driven over WebDriver by Debian's
// WebKitWebDriver, served and as offline files: every canvas of a traversal
// on the program's page is one of the native run's, in order, ending on the
// base picture; the lesson page's canvas is the native frame at a tick, its
// keys step, its own pictures are taken.
//
// Environment: TOVALESK_SITE, TOVALESK_OFFLINE, TOVALESK_OFFLINE_LESSON,
// TOVALESK_RENDER. The browser's window goes to an X server of the test's own.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { env, pngPixelsInPage, startServer, stopServers } from "./browser.mjs";
import { Keys, WebKit } from "./webdriver.mjs";

const scratch = mkdtempSync(join(tmpdir(), "tovalesk-webkit-"));
let siteUrl;
let webkit;

before(async () => {
  siteUrl = await startServer(env("TOVALESK_SITE"));
  webkit = await WebKit.launch();
  await webkit.setWindowSize(1280, 900);
});

after(async () => {
  await webkit?.close();
  stopServers();
  rmSync(scratch, { recursive: true, force: true });
});

// A hash of RGB bytes that needs no secure context (a page opened as a file has none).
const hashSource = `(data) => {
  let hash = 2166136261;
  for (let i = 0; i < data.length; i++) {
    if (i % 4 === 3) continue;
    hash = Math.imul(hash ^ data[i], 16777619) >>> 0;
  }
  return hash.toString(16);
}`;

// The native run's frames, decoded in the page and hashed.
const framesCache = new Map();
async function nativeHashes(mode) {
  if (!framesCache.has(mode)) {
    const out = join(scratch, `frames-${mode}`);
    execFileSync(env("TOVALESK_RENDER"), ["frames", "--mode", String(mode), "--out", out]);
    const pngs = readdirSync(out).filter((name) => name.endsWith(".png")).sort()
      .map((name) => readFileSync(join(out, name)).toString("base64"));
    framesCache.set(mode, await webkit.run(`async (pngs) => {
      const hash = ${hashSource};
      const out = [];
      for (const png of pngs) out.push(hash((await (${pngPixelsInPage})(png)).data));
      return out;
    }`, pngs));
  }
  return framesCache.get(mode);
}

// Clicks option `mode` and samples the canvas until the run ends. The page
// samples on its own timer and each command only reads what it has so far:
// no command lasts long, so a busy machine does not make the driver take
// the page for hung.
async function playMode(mode) {
  const frames = await nativeHashes(mode);
  await webkit.run(`(mode, most) => {
    const hash = ${hashSource};
    const canvas = document.getElementById("Picture1");
    const context = canvas.getContext("2d");
    const options = Array.from(document.querySelectorAll('input[name="Option1"]'));
    const sampling = { samples: [], ended: false };
    window.tovaleskSampling = sampling;
    const take = () => sampling.samples.push({ hash: hash(context.getImageData(0, 0, canvas.width, canvas.height).data),
      checked: options.findIndex((option) => option.checked) });
    take();
    options[mode].click();
    let moved = false;
    const next = () => {
      take();
      if (sampling.samples.at(-1).checked >= 0) moved = true;
      if (moved && sampling.samples.at(-1).checked < 0) sampling.ended = true;
      else if (sampling.samples.length >= most) sampling.ended = sampling.endless = true;
      else setTimeout(next, 10);
    };
    setTimeout(next, 10);
  }`, mode, frames.length * 100);
  const samples = [];
  for (;;) {
    const part = await webkit.run(`(from) => {
      const sampling = window.tovaleskSampling;
      return { samples: sampling.samples.slice(from), ended: sampling.ended, endless: sampling.endless };
    }`, samples.length);
    samples.push(...part.samples);
    assert.ok(!part.endless, `mode ${mode}: the run goes on for twenty times its length`);
    if (part.ended) break;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  // The canvas at rest first, then only frames of the run, never going back.
  const rest = samples[0].hash;
  let at = -1;
  for (const [i, sample] of samples.entries()) {
    if (sample.hash === rest && at < 0) continue;
    const k = frames.indexOf(sample.hash, Math.max(at, 0));
    assert.ok(k >= 0, `mode ${mode}: sample ${i} is no canvas of the run, or goes back`);
    at = k;
  }
  assert.equal(samples.at(-1).hash, frames.at(-1), `mode ${mode}: the run does not end on the base picture`);
  assert.equal(frames.at(-1), rest, `mode ${mode}: the base picture is not the canvas at rest`);
  assert.equal(samples.at(-1).checked, -1, `mode ${mode}: an option stays selected`);
}

async function openProgram(url) {
  await webkit.go(url);
  await webkit.waitFor(`() => document.getElementById("Tovalesk")?.dataset.ready !== undefined`);
}

describe("the program's page in WebKit", () => {
  test("served: every mode plays the native run and ends on the base picture", async () => {
    await openProgram(new URL("index.html", siteUrl).href);
    for (let mode = 0; mode < 11; mode++) await playMode(mode);
  });

  test("the offline file, opened as a file, plays as the served page does", async () => {
    await openProgram(pathToFileURL(env("TOVALESK_OFFLINE")).href);
    for (const mode of [0, 6, 9]) await playMode(mode);
  });
});

// The lesson's canvas as picture pixels, hashed: each block of factor x
// factor canvas pixels, which the browser's enlargement must fill with one
// colour, as the pixel it enlarges; "mixed" where a block is not one colour.
function lessonCanvasHash() {
  return webkit.run(`() => {
    const canvas = document.getElementById("LessonCanvas");
    const scale = Number(document.getElementById("Lesson").dataset.scale);
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const width = canvas.width / scale;
    const height = canvas.height / scale;
    const pixels = new Uint8ClampedArray(width * height * 4);
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const first = ((y * scale) * canvas.width + x * scale) * 4;
        for (let row = 0; row < scale; row++) {
          for (let column = 0; column < scale; column++) {
            const at = ((y * scale + row) * canvas.width + x * scale + column) * 4;
            for (let k = 0; k < 4; k++) if (data[at + k] !== data[first + k]) return "mixed";
          }
        }
        pixels.set(data.subarray(first, first + 4), (y * width + x) * 4);
      }
    }
    return (${hashSource})(pixels);
  }`);
}

async function openLesson(url) {
  await webkit.go(url);
  await webkit.waitFor(`() => document.body.dataset.ready !== undefined`);
}

describe("the lesson page in WebKit", () => {
  for (const [name, address] of [["served", () => new URL("lesson.html", siteUrl).href],
    ["the offline file", () => pathToFileURL(env("TOVALESK_OFFLINE_LESSON")).href]]) {
    test(`${name}: the native canvas at a tick, the keys step, a click on a mode moves the focus to the canvas`, async () => {
      // Enlarged three times by the browser's own drawing, every pixel exact.
      await openLesson(`${address()}?mode=5&tick=4&scale=3&outlines=off`);
      const frames = await nativeHashes(5);
      assert.equal(await lessonCanvasHash(), frames[3]);
      await webkit.run(`() => document.getElementById("LessonCanvas").focus()`);
      await webkit.press(Keys.ArrowRight);
      assert.equal(await webkit.run(`() => document.getElementById("Lesson").dataset.tick`), "5");
      assert.equal(await lessonCanvasHash(), frames[4]);
      await webkit.click('input[name="Mode"][value="3"]');
      await webkit.waitFor(`() => document.activeElement.id === "LessonCanvas"`);
      await webkit.press(Keys.Space);
      assert.equal(await webkit.run(`() => document.getElementById("Play").getAttribute("aria-pressed")`), "false");
    });
  }

  test("own pictures: a pair is taken, a phone's made as small as the built-in ones", async () => {
    await openLesson(`${new URL("lesson.html", siteUrl).href}?mode=1&scale=1&outlines=off`);
    const phone = join(scratch, "phone.jpg");
    execFileSync("/usr/bin/python3", ["-c", `
import sys
from PIL import Image
Image.new("RGB", (4000, 3000), (10, 20, 30)).save(sys.argv[1])
`, phone]);
    await webkit.type("#PictureFiles", `${phone}\n${phone}`);
    await webkit.waitFor(`() => document.getElementById("LessonCanvas").width === 273`);
    assert.equal(await webkit.run(`() => document.getElementById("LessonCanvas").height`), 205);
  });
});
