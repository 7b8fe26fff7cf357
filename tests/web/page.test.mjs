// The page in a real browser: Debian's Chromium, headless, driven by
// puppeteer-core over a local server. What the canvas shows is held against
// what the native build paints: tovalesk-render's frames of the same clicks
// and ticks, and the base picture as Qt decodes it at build time.
//
// Environment: TOVALESK_SITE (the built site), TOVALESK_FAULT_ENGINE (the
// folder with the fault build's tovalesk-engine-fault.mjs/.wasm),
// TOVALESK_RENDER (the native tovalesk-render), TOVALESK_LAYOUT (the window's
// geometry), TOVALESK_BASE_PIXELS (Qt's decode of the base picture),
// TOVALESK_WEB_ADDRESS (the caption's first part), TOVALESK_OFFLINE (the
// offline file), TOVALESK_BROWSER (chromium or firefox).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, dirname, join } from "node:path";
import { after, before, beforeEach, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { readPixelFile } from "../support/pixel-file.mjs";
import {
  axeViolations, env, launchBrowser, layoutFaults, pngHashesInPage, pngPixelsInPage, startServer, stopServers, textZoomPrefs,
} from "./browser.mjs";
import { clickOption, framesOf, openProgramPage, startSampling } from "./program-page.mjs";

const layout = JSON.parse(readFileSync(env("TOVALESK_LAYOUT"), "utf8"));
const tickMs = layout.tick_ms;
// How long a sampling may go on before a run is taken for one that never
// ends: ten times a run of `ticks`, and ten seconds more, so that a busy
// machine never reaches it. It is a limit, not a measurement.
const patience = (ticks) => ticks * tickMs * 10 + 10000;
// The longest traversal's ticks.
const longestRun = 43;
// The browser the page is tried in: chromium or firefox (Debian's ESR).
const browserName = process.env.TOVALESK_BROWSER ?? "chromium";
const scratch = mkdtempSync(join(tmpdir(), "tovalesk-web-"));

let siteUrl;
let browser;
let hasher;

// The canvases the native build paints for a run, hashed: index 0 is the
// base picture before the first tick, index k the canvas after tick k (the
// last one is the base picture again, after the reset).
const expectedCache = new Map();
async function expectedFrames(steps) {
  const key = steps.join(" ");
  if (expectedCache.has(key)) return expectedCache.get(key);
  const out = join(scratch, `frames-${expectedCache.size}`);
  execFileSync(env("TOVALESK_RENDER"), ["frames", ...steps, "--out", out]);
  const files = readdirSync(out).filter((name) => name.endsWith(".png")).sort();
  const pngs = files.map((name) => readFileSync(join(out, name)).toString("base64"));
  const hashes = [baseHash, ...(await hasher.evaluate(`(${pngHashesInPage})(${JSON.stringify(pngs)})`))];
  rmSync(out, { recursive: true });
  expectedCache.set(key, hashes);
  return hashes;
}

// Qt's decode of the base picture, as the RGBA bytes a canvas gives, hashed.
let baseHash;
async function qtBaseHash() {
  const { rgba } = readPixelFile(readFileSync(env("TOVALESK_BASE_PIXELS")));
  return (await import("node:crypto")).createHash("sha256").update(rgba).digest("hex");
}

// The program's page, from the site unless `url` says otherwise.
const openPage = ({ faultEngine = false, url = siteUrl, page = undefined } = {}) =>
  openProgramPage(browser, { faultEngine, url, page });

before(async () => {
  siteUrl = await startServer(env("TOVALESK_SITE"));
  browser = await launchBrowser(browserName);
  // Hashing needs a secure context, as 127.0.0.1 is and a blank page is not.
  hasher = await browser.newPage();
  await hasher.goto(new URL("PICTURES.md", siteUrl).href);
  baseHash = await qtBaseHash();
});

after(async () => {
  await browser?.close();
  stopServers();
  rmSync(scratch, { recursive: true, force: true });
});

describe("the page's design", () => {
  test("every control sits at its twips / 15, the hidden ones are not there", async () => {
    const page = await openPage();
    const boxes = await page.evaluate(() => {
      const origin = document.getElementById("Tovalesk").getBoundingClientRect();
      const boxOf = (element) => {
        if (!element) return null;
        const box = element.getBoundingClientRect();
        return { x: box.left - origin.left, y: box.top - origin.top, width: box.width, height: box.height };
      };
      const found = {};
      for (const id of ["Label1", "Picture1", "Picture2", "Picture3", "Frame1", "Text1_0", "Text1_1", "Timer1"]) {
        found[id] = boxOf(document.getElementById(id));
      }
      for (let i = 0; i < 11; i++) found[`Option1_${i}`] = boxOf(document.querySelector(`label[for="Option1_${i}"]`));
      found.form = { width: origin.width, height: origin.height };
      return found;
    });
    assert.deepEqual(boxes.form, { width: layout.client.width, height: layout.client.height });
    for (const [name, control] of Object.entries(layout.controls)) {
      const id = name.replace(/\((\d+)\)$/, "_$1");
      if (!control.visible) {
        assert.equal(boxes[id], null, `${name} is hidden and not in the page`);
        continue;
      }
      assert.deepEqual(boxes[id], control.box, name);
    }
    await page.close();
  });

  test("the texts are the window's, in its font, with no line wrapped", async () => {
    const page = await openPage();
    const texts = await page.evaluate(() => {
      const text = document.getElementById("Text1_0");
      return {
        lang: document.documentElement.lang,
        title: document.title,
        label: document.getElementById("Label1").textContent,
        legend: document.querySelector("#Frame1 > legend").textContent,
        options: Array.from(document.querySelectorAll("#Frame1 > label"), (label) => label.textContent),
        radios: Array.from(document.querySelectorAll('input[type="radio"][name="Option1"]'), (radio) => radio.id),
        task: text.value,
        readOnly: text.readOnly,
        fits: text.scrollWidth <= text.clientWidth,
      };
    });
    assert.equal(texts.lang, "bg");
    assert.equal(texts.title, `${env("TOVALESK_WEB_ADDRESS")} ${layout.caption_title}`);
    assert.equal(texts.label, layout.controls.Label1.text);
    assert.equal(texts.legend, layout.controls.Frame1.text);
    assert.deepEqual(texts.options, Array.from({ length: 11 }, (_, i) => layout.controls[`Option1(${i})`].text));
    assert.deepEqual(texts.radios, Array.from({ length: 11 }, (_, i) => `Option1_${i}`));
    // CR LF pairs are line breaks; trailing and doubled spaces stay.
    const task = layout.controls["Text1(0)"].text;
    assert.equal(texts.task, task.replaceAll("\r\n", "\n"));
    assert.equal(texts.task.split("\n").length - 1, 29);
    assert.ok(texts.readOnly);
    assert.ok(texts.fits, "a line of the task text is wider than the box");

    // The font the browser really drew each text in: Chromium names it; in
    // Firefox each text is as wide as in Liberation Serif and not as in a
    // sans-serif face (Times New Roman has the same widths).
    const selectors = ["#Label1", "#Frame1 > legend", 'label[for="Option1_8"]', "#Text1_0"];
    if (browserName === "firefox") {
      const widths = await page.evaluate((selectors) => {
        const measure = document.createElement("canvas").getContext("2d");
        return selectors.map((selector) => {
          const element = document.querySelector(selector);
          const style = getComputedStyle(element);
          const text = (element.value ?? element.textContent).split("\n")[0];
          const width = (family) => {
            measure.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${family}`;
            return measure.measureText(text).width;
          };
          return { selector, own: width(style.fontFamily), twin: width('"Liberation Serif"'), sans: width("sans-serif") };
        });
      }, selectors);
      for (const { selector, own, twin, sans } of widths) {
        assert.ok(own === twin && own !== sans, `${selector}: ${own} px, Liberation Serif ${twin}, sans-serif ${sans}`);
      }
    } else {
      const cdp = await page.createCDPSession();
      await cdp.send("DOM.enable");
      await cdp.send("CSS.enable");
      const { root } = await cdp.send("DOM.getDocument");
      for (const selector of selectors) {
        let { nodeId } = await cdp.send("DOM.querySelector", { nodeId: root.nodeId, selector });
        // A text box draws its text in the editor inside its shadow root.
        const { node } = await cdp.send("DOM.describeNode", { nodeId, depth: -1, pierce: true });
        if (node.shadowRoots?.length) {
          const editor = node.shadowRoots[0].children[0];
          [nodeId] = (await cdp.send("DOM.pushNodesByBackendIdsToFrontend", { backendNodeIds: [editor.backendNodeId] }))
            .nodeIds;
        }
        const { fonts } = await cdp.send("CSS.getPlatformFontsForNode", { nodeId });
        const families = fonts.map((font) => font.familyName);
        assert.ok(families.length > 0 && families.every((f) => f === "Times New Roman" || f === "Liberation Serif"),
          `${selector} drawn in ${families.join(", ")}`);
      }
    }
    await page.close();
  });

  test("the base picture is Qt's decode, pixel for pixel", async () => {
    const page = await openPage();
    const [sample] = await startSampling(page, { maxMs: 0, untilIdle: false });
    assert.equal(sample.hash, baseHash);
    assert.equal(sample.checked, -1);
    await page.close();
  });
});

describe("every screen", () => {
  // The form's factor, where the canvas's pixels are on screen, and whether
  // anything is off the window.
  async function measure(width, height) {
    const page = await openPage();
    await page.setViewport({ width, height });
    // The form is fitted again on the resize that follows the new size.
    await page.waitForFunction((fitted) => document.getElementById("Tovalesk").dataset.fittedTo === fitted, {},
      `${width}x${height}`);
    const seen = await page.evaluate(() => {
      const canvas = document.getElementById("Picture1").getBoundingClientRect();
      const form = document.getElementById("Tovalesk").getBoundingClientRect();
      const room = document.documentElement;
      return {
        scale: Number(document.getElementById("Tovalesk").dataset.scale),
        canvas: { width: canvas.width, height: canvas.height },
        form: { left: form.left, right: room.clientWidth - form.right, top: form.top, width: form.width },
        scrolls: room.scrollWidth > room.clientWidth,
      };
    });
    return { page, seen };
  }

  const border = layout.border;
  for (const [width, height, scale] of [[1920, 1080, 2], [1366, 768, 2], [1280, 800, 2], [1024, 768, 2], [800, 600, 1]]) {
    test(`${width} x ${height}: the form at factor ${scale}, centred, nothing off the window`, async () => {
      const { page, seen } = await measure(width, height);
      assert.equal(seen.scale, scale);
      assert.deepEqual(seen.canvas, { width: (layout.picture.width + 2 * border) * scale,
        height: (layout.picture.height + 2 * border) * scale });
      assert.ok(Math.abs(seen.form.left - seen.form.right) <= 1, `${seen.form.left} px left, ${seen.form.right} right`);
      assert.ok(!seen.scrolls);
      await page.close();
    });
  }

  test("the browser's zoom is the reader's: at 200 % the captions are twice as large, with scroll bars", async () => {
    const { page, seen } = await measure(1280, 800);
    const caption = () => page.evaluate(() => ({
      pixels: document.getElementById("Option1_0").parentElement.getBoundingClientRect().height * devicePixelRatio,
      scrolls: document.documentElement.scrollHeight > document.documentElement.clientHeight,
    }));
    const before = await caption();
    // A zoom to 200 %: half the room in CSS pixels, each of them two of the screen's.
    await page.setViewport({ width: 640, height: 400, deviceScaleFactor: 2 });
    await page.waitForFunction(() => devicePixelRatio === 2);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const zoomed = await caption();
    assert.equal(seen.scale, 2);
    assert.ok(Math.abs(zoomed.pixels - 2 * before.pixels) <= 1, `${before.pixels} then ${zoomed.pixels} device pixels`);
    assert.ok(zoomed.scrolls, "the zoomed form is larger than the window, which scrolls");
    await page.close();
  });

  test("Firefox's zoom of the text alone to 400 %: the form grows with its text, nothing overlaps or is cut off", async (t) => {
    if (browserName !== "firefox") return t.skip("only Firefox zooms the text alone");
    const parts = "#Label1, #Picture1, #Frame1, #Frame1 > legend, #Frame1 > label, #Text1_0, #Elsewhere";
    const looks = async (page) => {
      await page.setViewport({ width: 1280, height: 800 });
      // Fitted to the room, which scroll bars may have made smaller.
      await page.waitForFunction(() => document.getElementById("Tovalesk").dataset.fittedTo ===
        `${document.documentElement.clientWidth}x${document.documentElement.clientHeight}`);
      return { ...(await layoutFaults(page, parts)),
        width: await page.evaluate(() => document.getElementById("Tovalesk").getBoundingClientRect().width) };
    };
    const plain = await openPage();
    const atFull = await looks(plain);
    await plain.close();
    const zoomed = await launchBrowser("firefox", textZoomPrefs(400));
    try {
      const page = await openProgramPage(zoomed, { url: siteUrl });
      const atZoom = await looks(page);
      assert.ok(Math.abs(atZoom.width / atFull.width - 4) < 0.05, `${atFull.width} then ${atZoom.width} px wide`);
      assert.deepEqual(atZoom.overlaps.filter((pair) => !atFull.overlaps.includes(pair)), []);
      assert.deepEqual(atZoom.clipped.filter((part) => !atFull.clipped.includes(part)), []);
      assert.deepEqual(page.errors, []);
    } finally {
      await zoomed.close();
    }
  });

  test("360 x 740, a phone: the whole form within the width", async () => {
    const { page, seen } = await measure(360, 740);
    assert.ok(seen.scale < 1 && seen.form.left >= 0 && seen.form.right >= 0, JSON.stringify(seen));
    assert.ok(!seen.scrolls);
    await page.close();
  });

  test("at factor 2 every photograph pixel is a 2 x 2 block of the screen, and a resize fits the form again", async () => {
    const { page, seen } = await measure(800, 600);
    assert.equal(seen.scale, 1);
    await page.setViewport({ width: 1920, height: 1080 });
    await page.waitForFunction(() => document.getElementById("Tovalesk").dataset.scale === "2");
    const box = await page.$eval("#Picture1", (canvas) => {
      const r = canvas.getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height };
    });
    const b = 2 * border;
    const shot = await page.screenshot({ clip: { x: box.x + b, y: box.y + b, width: box.width - 2 * b,
      height: box.height - 2 * b }, encoding: "base64" });
    const blocks = await hasher.evaluate(`(async () => {
      const { width, height, data } = await (${pngPixelsInPage})(${JSON.stringify(shot)});
      let uneven = 0;
      for (let y = 0; y + 1 < height; y += 2) {
        for (let x = 0; x + 1 < width; x += 2) {
          const at = (dx, dy) => ((y + dy) * width + x + dx) * 4;
          for (const [dx, dy] of [[1, 0], [0, 1], [1, 1]]) {
            for (let c = 0; c < 3; c++) if (data[at(dx, dy) + c] !== data[at(0, 0) + c]) uneven++;
          }
        }
      }
      return { width, height, uneven };
    })()`);
    assert.deepEqual(blocks, { width: layout.picture.width * 2, height: layout.picture.height * 2, uneven: 0 });
    await page.close();
  });
});

describe("where the page is put", () => {
  test("from a sub-folder of a server it loads and runs", async () => {
    const site = env("TOVALESK_SITE");
    const parent = await startServer(dirname(site));
    const page = await openPage({ url: new URL(`${basename(site)}/`, parent).href });
    const [first] = await startSampling(page, { maxMs: 0, untilIdle: false });
    assert.equal(first.hash, baseHash);
    const frames = await expectedFrames(["--mode", "9"]);
    const sampling = startSampling(page, { maxMs: patience(frames.length) });
    await clickOption(page, 9);
    assert.equal(framesOf(await sampling, frames).at(-1), frames.length - 1);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test("an option chosen while the page's script is still on its way is carried out", async () => {
    // The script is held back until the pupil has clicked.
    const page = await browser.newPage();
    await page.setRequestInterception(true);
    let release;
    const held = new Promise((resolve) => {
      release = resolve;
    });
    page.on("request", (request) => {
      if (new URL(request.url()).pathname.endsWith("/tovalesk.js")) {
        held.then(() => request.continue());
      } else {
        request.continue();
      }
    });
    const asked = page.waitForRequest((request) => request.url().endsWith("/tovalesk.js"));
    await page.goto(siteUrl, { waitUntil: "domcontentloaded" });
    await asked;
    const frames = await expectedFrames(["--mode", "4"]);
    await clickOption(page, 4);
    assert.equal(await page.evaluate(() => document.getElementById("Tovalesk").hasAttribute("data-ready")), false);
    release();
    await page.waitForSelector("#Tovalesk[data-ready]");
    const samples = await startSampling(page, { maxMs: patience(frames.length) });
    const seen = framesOf(samples, frames);
    assert.ok(seen.some((k) => k > 0 && k < frames.length - 1), "no canvas of the run was seen");
    assert.equal(seen.at(-1), frames.length - 1);
    assert.equal(samples.at(-1).checked, -1);
    await page.close();
  });

  test("opened as a file it says in plain words why nothing can run", async () => {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(join(env("TOVALESK_SITE"), "index.html")).href, { waitUntil: "load" });
    const notice = await page.$eval("#FileNotice", (element) => ({
      shown: !element.hidden && element.getBoundingClientRect().height > 0,
      text: element.textContent,
      role: element.getAttribute("role"),
      ready: document.getElementById("Tovalesk").hasAttribute("data-ready"),
    }));
    assert.ok(notice.shown);
    assert.ok(notice.text.length > 40);
    assert.equal(notice.role, "alert");
    assert.equal(notice.ready, false);
    await page.close();
  });
});

// A mode's run on a page: every sample is a canvas of the native run, in
// order, and the reset comes at ticks x the interval.
async function checkMode(page, mode) {
  const frames = await expectedFrames(["--mode", String(mode)]);
  const ticks = frames.length - 1;
  const sampling = startSampling(page, { maxMs: patience(ticks) });
  await clickOption(page, mode);
  const samples = await sampling;
  const [clickedAt] = await page.evaluate(() => window.clickTimes.splice(0));
  const seen = framesOf(samples, frames);
  assert.ok(new Set(seen).size > ticks / 3, `only ${new Set(seen).size} of ${ticks} canvases seen`);
  assert.ok(samples.some((sample) => sample.checked === mode), "the option was never shown selected");
  // Each canvas no earlier than its tick; the reset once all ticks are due.
  samples.forEach((sample, i) => {
    if (seen[i] > 0) assert.ok(sample.time >= clickedAt + Math.min(seen[i], ticks) * tickMs - 1, `tick ${seen[i]} early`);
  });
  const end = samples.at(-1);
  assert.equal(end.hash, frames[ticks]);
  assert.equal(end.checked, -1, "an option stays selected after the run");
  // Never early; how late is a figure, which a busy machine makes larger.
  const late = end.time - (clickedAt + ticks * tickMs);
  assert.ok(late >= -1, `the reset came ${(-late).toFixed(1)} ms before its time`);
  console.log(`${page.url().startsWith("file:") ? "offline, " : ""}mode ${mode}: ${ticks} ticks, ${samples.length} samples, ${new Set(seen).size} canvases, reset ${late.toFixed(1)} ms late`);
}

describe("the offline file", () => {
  let page;
  const requests = [];
  before(async () => {
    page = await browser.newPage();
    page.on("request", (request) => requests.push(request.url()));
    const url = pathToFileURL(env("TOVALESK_OFFLINE")).href;
    page = await openPage({ url, page });
  });
  after(async () => {
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test("opened as a file it runs, asking for nothing but itself", async () => {
    const shown = await page.evaluate(() => ({
      title: document.title,
      label: document.getElementById("Label1").textContent,
      notice: document.getElementById("FileNotice"),
      task: document.getElementById("Text1_0").value,
    }));
    assert.equal(shown.title, `${env("TOVALESK_WEB_ADDRESS")} ${layout.caption_title}`);
    assert.equal(shown.label, layout.controls.Label1.text);
    assert.equal(shown.notice, null);
    assert.equal(shown.task, layout.controls["Text1(0)"].text.replaceAll("\r\n", "\n"));
    const [sample] = await startSampling(page, { maxMs: 0, untilIdle: false });
    assert.equal(sample.hash, baseHash);
    const elsewhere = requests.filter((url) => !/^(data|blob):/.test(url) && url !== page.url());
    assert.deepEqual(elsewhere, []);
  });

  for (let mode = 0; mode < 11; mode++) {
    test(`mode ${mode}: every sample is a canvas of the native run`, () => checkMode(page, mode));
  }
});

describe("a traversal on the page", () => {
  let page;
  before(async () => {
    page = await openPage();
  });
  beforeEach(async () => {
    await page.evaluate(() => window.clickTimes.splice(0));
  });
  after(async () => {
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  for (let mode = 0; mode < 11; mode++) {
    test(`mode ${mode}: every sample is a canvas of the native run, in order, reset at ticks x ${tickMs} ms`, () =>
      checkMode(page, mode));
  }

  test("the same mode again starts again from the start", async () => {
    const frames = await expectedFrames(["--mode", "3"]);
    for (let run = 0; run < 2; run++) {
      const sampling = startSampling(page, { maxMs: patience(frames.length) });
      await clickOption(page, 3);
      const seen = framesOf(await sampling, frames);
      assert.equal(seen.at(-1), frames.length - 1);
    }
  });

  test("a switch in mid-run goes on from the counters where they are", async () => {
    const sampling = startSampling(page, { maxMs: patience(longestRun) });
    await clickOption(page, 0);
    await page.waitForFunction((ms) => window.clickTimes.length && performance.now() > window.clickTimes[0] + ms, {},
      10 * tickMs + tickMs / 2);
    await clickOption(page, 4);
    const samples = await sampling;
    const [first, second] = await page.evaluate(() => window.clickTimes.splice(0));
    // The ticks of mode 0 before the switch: no more than the click's time
    // allows, give or take one, and fewer where a busy page dropped some.
    const before = Math.floor((second - first) / tickMs);
    let matched = null;
    for (let k = before + 1; k >= 0; k--) {
      const frames = await expectedFrames(["click:0", `tick*${k}`, "click:4", "run"]);
      try {
        framesOf(samples, frames);
        matched = k;
        break;
      } catch {
        // not this one
      }
    }
    assert.notEqual(matched, null, `no schedule of 0 to ${before + 1} ticks in mode 0 gives the samples`);
    assert.equal(samples.at(-1).checked, -1);
  });

  test("a busy page drops the ticks it missed instead of catching up", async () => {
    const frames = await expectedFrames(["--mode", "8"]);
    const sampling = startSampling(page, { maxMs: patience(longestRun) });
    await clickOption(page, 8);
    await page.waitForFunction((ms) => window.clickTimes.length && performance.now() > window.clickTimes[0] + ms, {},
      5 * tickMs);
    await page.evaluate((ms) => {
      const end = performance.now() + ms;
      while (performance.now() < end);
    }, 12 * tickMs);
    const samples = await sampling;
    const [clickedAt] = await page.evaluate(() => window.clickTimes.splice(0));
    const seen = framesOf(samples, frames);
    // Making up the twelve lost ticks would show as a jump of about twelve;
    // a jump of a few is a sampler that a busy machine held back.
    for (let i = 1; i < seen.length; i++) {
      assert.ok(seen[i] - seen[i - 1] <= 5, `${seen[i] - seen[i - 1]} ticks at once after sample ${i - 1}`);
    }
    // The run is as many ticks long as ever, and the lost time is not made up.
    assert.ok(samples.at(-1).time - clickedAt >= (frames.length - 1 + 10) * tickMs);
  });

  test("a click storm ends idle, on the base picture", async () => {
    let seed = 20261213;
    const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
    for (let i = 0; i < 60; i++) {
      await clickOption(page, Math.floor(random() * 11));
      await new Promise((resolve) => setTimeout(resolve, random() * 30));
    }
    const samples = await startSampling(page, { maxMs: patience(longestRun) });
    const end = samples.at(-1);
    assert.equal(end.checked, -1);
    assert.equal(end.hash, baseHash);
    // Idle stays idle: nothing ticks after the reset.
    await new Promise((resolve) => setTimeout(resolve, 4 * tickMs));
    const [still] = await startSampling(page, { maxMs: 0, untilIdle: false });
    assert.equal(still.hash, baseHash);
    await page.evaluate(() => window.clickTimes.splice(0));
  });

  test("the keyboard selects and starts a traversal, the arrows switch it", async () => {
    const frames = await expectedFrames(["--mode", "0"]);
    await page.focus("#Picture1");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "Option1_0");
    const sampling = startSampling(page, { maxMs: patience(longestRun) });
    await page.keyboard.press(" ");
    await page.waitForFunction(() => document.getElementById("Option1_0").checked);
    const early = await startSampling(page, { maxMs: 0, untilIdle: false });
    assert.ok(frames.includes(early[0].hash));
    await page.keyboard.press("ArrowDown");
    assert.equal(await page.evaluate(() => document.getElementById("Option1_1").checked), true);
    const samples = await sampling;
    assert.equal(samples.at(-1).checked, -1);
    assert.equal(samples.at(-1).hash, baseHash);
    assert.equal((await page.evaluate(() => window.clickTimes.splice(0))).length, 2);
  });
});

describe("a screen reader and an audit", () => {
  test("a traversal's start and its end are said once each, and the canvas says what it shows", async () => {
    const page = await openPage();
    await page.evaluate(() => {
      window.saidLog = [];
      const spoken = document.getElementById("Spoken");
      new MutationObserver(() => window.saidLog.push(spoken.textContent)).observe(spoken, { childList: true, characterData: true, subtree: true });
    });
    const described = () => page.evaluate(() => document.getElementById("Picture1").getAttribute("aria-description"));
    await clickOption(page, 6);
    assert.match(await described(), /^Диагонал ЛДДГ: второто изображение расте от ъглите ляво-долу и дясно-горе/);
    await page.waitForFunction(() => !document.querySelector('input[name="Option1"]:checked'), { timeout: patience(longestRun) });
    assert.deepEqual(await page.evaluate(() => window.saidLog), [
      "Диагонал ЛДДГ: обхождането започна",
      "Обхождането свърши: основното изображение е отново на платното",
    ]);
    assert.equal(await described(), "Основното изображение");
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  // On a classroom's projectors, where the page shows at twice its size or
  // more; at its design's own size the option buttons are the window's, 16
  // pixels apart, smaller than a finger's target.
  for (const [width, height] of [[1024, 768], [1920, 1080]]) {
    test(`axe-core finds nothing wrong at ${width} x ${height}, served and offline, at rest and during a traversal`, async () => {
      for (const url of [siteUrl, pathToFileURL(env("TOVALESK_OFFLINE")).href]) {
        const page = await browser.newPage();
        await page.setViewport({ width, height });
        await openPage({ url, page });
        assert.deepEqual(await axeViolations(page), [], `${url} at rest`);
        await clickOption(page, 9);
        assert.deepEqual(await axeViolations(page), [], `${url} during a traversal`);
        await page.close();
      }
    });
  }
  test("axe-core finds nothing else wrong at the design's own size", async () => {
    const page = await openPage();
    const found = await axeViolations(page);
    assert.deepEqual(found.filter((line) => !line.startsWith("target-size")), []);
    await page.close();
  });
});

describe("a run-time error on the page", () => {
  test("shows one message with the error's text and leaves the page inert", async () => {
    const page = await openPage({ faultEngine: true });
    await clickOption(page, 6);
    await page.waitForSelector("#RuntimeError:not([hidden])");
    const shown = await page.evaluate(() => ({
      line: document.getElementById("RuntimeErrorLine").textContent,
      dialogs: document.querySelectorAll('[role="alertdialog"]:not([hidden])').length,
      inert: document.getElementById("Tovalesk").inert,
      focused: document.activeElement.id,
    }));
    assert.equal(shown.line, "Грешка по време на изпълнение: грешка при изчисление с плаваща запетая: 50 + nan");
    assert.equal(shown.dialogs, 1);
    assert.ok(shown.inert);
    assert.equal(shown.focused, "RuntimeError");
    // Nothing ticks and nothing takes a click any more.
    const [before] = await startSampling(page, { maxMs: 0, untilIdle: false });
    await clickOption(page, 0);
    await new Promise((resolve) => setTimeout(resolve, 4 * tickMs));
    const [later] = await startSampling(page, { maxMs: 0, untilIdle: false });
    assert.equal(later.hash, before.hash);
    assert.equal(later.checked, before.checked);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
