// The lesson page in a real browser (Chromium or Firefox ESR, headless): its
// enlarged canvas against the native frames of tovalesk-render, its words
// against the trace's numbers, its fit on projector screens, its keys, the
// class's own pictures, and the offline file.
//
// Environment: TOVALESK_SITE (the built site), TOVALESK_RENDER and
// TOVALESK_TRACE (the native tools), TOVALESK_OFFLINE_LESSON (the offline
// lesson file), TOVALESK_BROWSER (chromium or firefox).
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";

import {
  axeViolations, env, launchBrowser, layoutFaults, pngPixelsInPage, startServer, stopServers, textZoomPrefs,
} from "./browser.mjs";

const browserName = process.env.TOVALESK_BROWSER ?? "chromium";
const scratch = mkdtempSync(join(tmpdir(), "tovalesk-lesson-web-"));

let siteUrl;
let browser;
let pngPage;

before(async () => {
  siteUrl = await startServer(env("TOVALESK_SITE"));
  browser = await launchBrowser(browserName);
  pngPage = await browser.newPage();
  await pngPage.goto(new URL("PICTURES.md", siteUrl).href);
});

after(async () => {
  await browser?.close();
  stopServers();
  rmSync(scratch, { recursive: true, force: true });
});

async function openLesson(query, { width = 1280, height = 800, url } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(url ?? new URL(`lesson.html${query}`, siteUrl).href, { waitUntil: "load" });
  await page.waitForSelector("body[data-ready]");
  page.errors = errors;
  return page;
}

// The canvas as picture pixels: each scale x scale block must be of one
// colour; the blocks' colours, RGB, row after row, hex-encoded.
function canvasPixels(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("LessonCanvas");
    const scale = Number(document.getElementById("Lesson").dataset.scale);
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const width = canvas.width / scale;
    const height = canvas.height / scale;
    const out = [];
    let mixed = 0;
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const at = (row, column) => ((y * scale + row) * canvas.width + x * scale + column) * 4;
        const first = at(0, 0);
        for (let row = 0; row < scale; row++) {
          for (let column = 0; column < scale; column++) {
            const here = at(row, column);
            if (data[here] !== data[first] || data[here + 1] !== data[first + 1] || data[here + 2] !== data[first + 2]) mixed++;
          }
        }
        out.push(data[first], data[first + 1], data[first + 2]);
      }
    }
    return { width, height, scale, mixed, canvasWidth: canvas.width, rgb: out.map((v) => v.toString(16).padStart(2, "0")).join("") };
  });
}

// Frame `tick` of the native run of a mode, RGB hex, decoded in the browser.
const framesCache = new Map();
async function nativeFrame(mode, tick) {
  if (!framesCache.has(mode)) {
    const out = join(scratch, `frames-${mode}`);
    execFileSync(env("TOVALESK_RENDER"), ["frames", "--mode", String(mode), "--out", out]);
    framesCache.set(mode, readdirSync(out).filter((name) => name.endsWith(".png")).sort().map((name) => join(out, name)));
  }
  // frame-0001 is the canvas after tick 1; tick 0 is the base picture,
  // which the frames hold only as the last, restored one.
  const files = framesCache.get(mode);
  const file = tick === 0 ? files.at(-1) : files[tick - 1];
  return (await pngPixels(file)).rgb;
}

// Any PNG's pixels, RGB hex, decoded in the browser, and its size.
async function pngPixels(file) {
  const png = readFileSync(file).toString("base64");
  return pngPage.evaluate(`(async () => {
    const { width, height, data } = await (${pngPixelsInPage})(${JSON.stringify(png)});
    const out = [];
    for (let i = 0; i < data.length; i += 4) out.push(data[i], data[i + 1], data[i + 2]);
    return { width, height, rgb: out.map((v) => v.toString(16).padStart(2, "0")).join("") };
  })()`);
}

function words(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    const rows = Array.from(document.querySelectorAll("#Rects tbody tr"))
      .map((row) => Array.from(row.cells, (cell) => cell.textContent))
      .filter((cells) => cells.some((cell) => cell !== ""));
    return { count: text("Count"), mark: text("Mark"), title: text("Title"), before: text("Before"), test: text("Test"), after: text("After"), rows };
  });
}

describe("the lesson's canvas", () => {
  const cases = [
    [9, 12, 2],
    [0, 5, 1],
    [4, 1, 3],
    [7, 9, 4],
    [10, 0, 2],
    [2, 3, 1],
  ];
  for (const [mode, tick, scale] of cases) {
    test(`mode ${mode}, tick ${tick}, factor ${scale}: the native frame enlarged, pixel for pixel`, async () => {
      const page = await openLesson(`?mode=${mode}&tick=${tick}&scale=${scale}&outlines=off`, { width: 1920, height: 1080 });
      const shown = await canvasPixels(page);
      assert.equal(shown.scale, scale);
      assert.equal(shown.canvasWidth, 274 * scale);
      assert.equal(shown.mixed, 0, "a picture pixel that is not one block of one colour");
      assert.ok(shown.rgb === (await nativeFrame(mode, tick)), "the canvas differs from the native frame");
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  test("outlined: the tick's rectangles yellow on black, the earlier ticks' lighter, where the table puts them", async () => {
    // Mode 9 grows four rectangles from the centre: tick 11's upper two lie
    // inside tick 12's, their top edges clear of every outline of tick 12.
    const at = async (query) => {
      const page = await openLesson(query, { width: 1920, height: 1080 });
      const shown = await page.evaluate(() => {
        const canvas = document.getElementById("LessonCanvas");
        const data = Array.from(canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data);
        return { width: canvas.width, data };
      });
      const rects = (await words(page)).rows.map((row) => row.slice(5, 9).map(Number));
      await page.close();
      const pixel = (x, y) => shown.data.slice((y * shown.width + x) * 4, (y * shown.width + x) * 4 + 3);
      return { pixel, rects };
    };
    const scale = 2;
    const on = await at(`?mode=9&tick=12&scale=${scale}`);
    const off = await at(`?mode=9&tick=12&scale=${scale}&outlines=off`);
    const earlier = (await at(`?mode=9&tick=11&scale=${scale}&outlines=off`)).rects;
    assert.equal(on.rects.length, 4);
    for (const [x, y, w] of on.rects) {
      const middle = (x + Math.floor(w / 2)) * scale;
      assert.deepEqual(on.pixel(middle, y * scale), [0, 0, 0], `the black edge of ${[x, y]}`);
      assert.deepEqual(on.pixel(middle, y * scale + 1), [255, 224, 0], `the yellow line of ${[x, y]}`);
    }
    const top = Math.min(...earlier.map(([, y]) => y));
    const upper = earlier.filter(([, y]) => y === top);
    assert.equal(upper.length, 2);
    for (const [x, y, w] of upper) {
      const middle = (x + Math.floor(w / 2)) * scale;
      const [lit, plain] = [on.pixel(middle, y * scale), off.pixel(middle, y * scale)];
      assert.ok(lit.every((v, c) => v >= plain[c]) && lit.some((v, c) => v > plain[c]),
        `tick 11's edge at ${[x, y]}: ${lit} is not lighter than ${plain}`);
    }
  });

  test("stepping forward and back lands on the canvas that opening at that tick shows", async () => {
    const page = await openLesson("?mode=6&scale=1&outlines=off");
    await page.focus("#LessonCanvas");
    for (let i = 0; i < 7; i++) await page.keyboard.press("ArrowRight");
    const stepped = await canvasPixels(page);
    assert.equal((await words(page)).count.split(" ")[1], "7");
    assert.ok(stepped.rgb === (await nativeFrame(6, 7)));
    await page.keyboard.press("End");
    await page.keyboard.press("Home");
    for (let i = 0; i < 3; i++) await page.keyboard.press("ArrowRight");
    await page.keyboard.press("ArrowLeft");
    assert.ok((await canvasPixels(page)).rgb === (await nativeFrame(6, 2)));
    await page.close();
  });
});

describe("the lesson's words", () => {
  test("the tick, the counters, the test and the rectangles are the trace's numbers in Bulgarian", async () => {
    const page = await openLesson("?mode=9&tick=12");
    const shown = await words(page);
    // The trace's own lines for that tick.
    const trace = execFileSync(env("TOVALESK_TRACE"), ["click:9", "tick*12"], { encoding: "utf8" }).trim().split("\n");
    const from = trace.lastIndexOf("tick 12 mode 9");
    const paints = trace.slice(from + 1).filter((line) => line.startsWith("paint ")).map((line) => line.split(" ").slice(1));
    const advance = trace.slice(from + 1).find((line) => line.startsWith("advance ")).split(" ");
    const comma = (text) => (text === "full" ? "цялата" : text.replace(".", ","));
    assert.deepEqual(shown.rows.map((row) => row.slice(1, 5)), paints.map((paint) => paint.map(comma)));
    assert.deepEqual(shown.rows.map((row) => row[0]), paints.map((_, i) => String(i + 1)));
    assert.equal(shown.after, `След такта: RevealWidth = ${advance[1]}, RevealHeight = ${advance[2]}`);
    assert.equal(shown.title, "Такт 12 от 22 · Диагонал от център");
    assert.equal(shown.count, "Такт 12 от 22");
    assert.match(shown.before, /^Преди такта: RevealWidth \(ширина на откритото\) = 1200, RevealHeight \(височина на откритото\) = 875$/);
    assert.equal(shown.test, "Проверка: RevealWidth 1200 < 4170 / 2 = 2085 (да) или RevealHeight 875 < 3135 / 2 = 1567,5 (да) → да: следващ такт");
    assert.equal(shown.mark, "");
    await page.close();
  });

  test("the finishing tick and the restored picture say which they are", async () => {
    const page = await openLesson("?mode=9&tick=22");
    const finishing = await words(page);
    assert.match(finishing.title, /^Такт 22 от 22: последният · /);
    assert.match(finishing.mark, /^Последният такт/);
    await page.focus("#LessonCanvas");
    await page.keyboard.press("ArrowRight");
    const restored = await words(page);
    assert.match(restored.title, /^Обратно: основната картина · /);
    assert.deepEqual(restored.rows, []);
    assert.ok((await canvasPixels(page)).rgb === (await nativeFrame(9, 0)));
    await page.close();
  });
});

describe("every projector", () => {
  // The least factor, the least size of the words a class reads (the
  // numbers and the explanation), and of every other text.
  for (const [width, height, least, readPixels, textPixels] of
    [[1024, 768, 2, 20, 16], [1280, 800, 2, 20, 16], [1366, 768, 2, 20, 16], [1920, 1080, 3, 28, 24]]) {
    test(`${width} x ${height}: the whole lesson at factor ${least} or more, nothing moving while it plays`, async () => {
      const page = await openLesson("?mode=10", { width, height });
      const boxes = () => page.evaluate(() => {
        const room = document.documentElement;
        const box = (id) => JSON.stringify(document.getElementById(id).getBoundingClientRect());
        return {
          fits: room.scrollWidth <= room.clientWidth && room.scrollHeight <= room.clientHeight &&
            document.getElementById("RectsBox").scrollWidth <= document.getElementById("RectsBox").clientWidth,
          scale: Number(document.getElementById("Lesson").dataset.scale),
          boxes: ["LessonCanvas", "Transport", "Numbers", "Side", "Rects", "Mark", "Test", "After"].map(box),
          read: Math.min(...["Count", "Title", "Before", "Test", "After"]
            .map((id) => parseFloat(getComputedStyle(document.getElementById(id)).fontSize))),
          text: Math.min(...Array.from(document.querySelectorAll("#Lesson label, #Lesson legend, #Lesson select, #Lesson button, #Rects th, #Rects td"))
            .map((element) => parseFloat(getComputedStyle(element).fontSize))),
        };
      });
      const first = await boxes();
      assert.ok(first.fits, "the lesson does not fit: a scroll bar");
      assert.ok(first.scale >= least, `factor ${first.scale}`);
      assert.ok(first.read >= readPixels, `words of ${first.read} px`);
      assert.ok(first.text >= textPixels, `a text of ${first.text} px`);
      // Every tick of the run, the finishing one and the restored picture.
      await page.focus("#LessonCanvas");
      for (let tick = 0; tick <= 23; tick++) {
        const now = await boxes();
        assert.deepEqual(now.boxes, first.boxes, `something moved at step ${tick}`);
        await page.keyboard.press("ArrowRight");
      }
      await page.close();
    });
  }
});

test("1024 x 768: every line of every position of every mode has room for its whole text", async () => {
  const page = await openLesson("?mode=0", { width: 1024, height: 768 });
  const grown = await page.evaluate(() => {
    const ids = ["Title", "Before", "Test", "After", "Mark", "Count"];
    const heights = () => ids.map((id) => document.getElementById(id).getBoundingClientRect().height);
    const kept = heights();
    const key = (name) => document.getElementById("LessonCanvas").dispatchEvent(
      new KeyboardEvent("keydown", { key: name, bubbles: true, cancelable: true }));
    const out = [];
    for (let mode = 0; mode < 11; mode++) {
      const radio = document.querySelector(`input[name="Mode"][value="${mode}"]`);
      radio.checked = true;
      radio.dispatchEvent(new Event("change", { bubbles: true }));
      key(" ");
      for (let step = 0; step < 200; step++) {
        const now = heights();
        ids.forEach((id, i) => {
          if (now[i] !== kept[i]) out.push(`${id} at ${document.getElementById("Count").textContent} of mode ${mode}: ${now[i]} px, not ${kept[i]}`);
        });
        const before = document.getElementById("Lesson").dataset.tick + document.getElementById("Lesson").dataset.restored;
        key("ArrowRight");
        if (document.getElementById("Lesson").dataset.tick + document.getElementById("Lesson").dataset.restored === before) break;
      }
    }
    return out;
  });
  assert.deepEqual(grown, []);
  assert.deepEqual(page.errors, []);
  await page.close();
});

describe("the presentation view for the back row", () => {
  // The least factor and size of the words on a screen of a size. The view
  // takes the browser's full screen: the room it gets is the screen's (a
  // headless Firefox's screen is 1366 x 768, whatever its window's size).
  const screens = [[1920, 1080, 4, 40], [1366, 768, 2, 28], [1024, 768, 2, 28]];
  for (const [width, height] of [[1024, 768], [1920, 1080]]) {
    test(`${width} x ${height}: F11 shows the picture as large as the screen allows, its words large; Esc leaves it`, async () => {
      const page = await openLesson("?mode=9&tick=12", { width, height });
      const view = () => page.evaluate(() => ({
        room: [document.documentElement.clientWidth, document.documentElement.clientHeight],
        presenting: document.getElementById("Lesson").classList.contains("presenting"),
        scale: Number(document.getElementById("Lesson").dataset.scale),
        fits: document.documentElement.scrollWidth <= document.documentElement.clientWidth &&
          document.documentElement.scrollHeight <= document.documentElement.clientHeight,
        smallest: Math.min(...["Title", "Before", "Test", "After", "Count"]
          .map((id) => parseFloat(getComputedStyle(document.getElementById(id)).fontSize))),
        modesShown: document.getElementById("Modes").getBoundingClientRect().height > 0,
      }));
      await page.keyboard.press("F11");
      await page.waitForSelector("#Lesson.presenting");
      await page.waitForFunction(() => document.getElementById("Lesson").dataset.fittedTo ===
        `${document.documentElement.clientWidth}x${document.documentElement.clientHeight}`);
      const shown = await view();
      const [, , least, textPixels] = screens.find(([w, h]) => shown.room[0] >= w && shown.room[1] >= h);
      assert.ok(shown.fits, "a scroll bar");
      assert.ok(shown.scale >= least, `factor ${shown.scale}`);
      assert.ok(shown.smallest >= textPixels, `words of ${shown.smallest} px`);
      assert.equal(shown.modesShown, false);
      // The transport's keys go on working there.
      await page.keyboard.press("ArrowRight");
      assert.equal(await page.$eval("#Lesson", (main) => main.dataset.tick), "13");
      await page.keyboard.press("Escape");
      await page.waitForSelector("#Lesson:not(.presenting)");
      assert.equal((await view()).modesShown, true);
      // The button does what F11 does.
      await page.click("#FullScreen");
      await page.waitForSelector("#Lesson.presenting");
      await page.click("#Leave");
      await page.waitForSelector("#Lesson:not(.presenting)");
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});

test("the browser's zoom is the reader's: at 200 % the modes' words are twice as large, with scroll bars", async () => {
  const page = await openLesson("?mode=3", { width: 1280, height: 800 });
  const words = () => page.evaluate(() => ({
    pixels: document.querySelector('input[name="Mode"]').parentElement.getBoundingClientRect().height * devicePixelRatio,
    scale: document.getElementById("Lesson").dataset.scale,
    scrolls: document.documentElement.scrollHeight > document.documentElement.clientHeight,
  }));
  const before = await words();
  await page.setViewport({ width: 640, height: 400, deviceScaleFactor: 2 });
  await page.waitForFunction(() => devicePixelRatio === 2);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const zoomed = await words();
  assert.equal(zoomed.scale, before.scale, "the factor chosen for the screen stays");
  assert.ok(Math.abs(zoomed.pixels - 2 * before.pixels) <= 1, `${before.pixels} then ${zoomed.pixels} device pixels`);
  assert.ok(zoomed.scrolls);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("Firefox's zoom of the text alone to 400 %: the lesson grows with its text, nothing overlaps or is cut off", async (t) => {
  if (browserName !== "firefox") return t.skip("only Firefox zooms the text alone");
  const parts = "#LessonCanvas, #Transport button, #Slider, #Count, #Numbers p, #Mark, #Modes legend, #Modes label, " +
    ".check, #SpeedLabel, #Speed, #OwnPictures, #FullScreen, #Rects th, #Elsewhere";
  const zoomed = await launchBrowser("firefox", textZoomPrefs(400));
  try {
    const page = await zoomed.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(new URL("lesson.html?mode=3&tick=5", siteUrl).href, { waitUntil: "load" });
    await page.waitForSelector("body[data-ready]");
    const faults = await layoutFaults(page, parts);
    assert.deepEqual(faults, { overlaps: [], clipped: [] });
    const words = await page.evaluate(() => ({
      count: document.getElementById("Count").getBoundingClientRect().height,
      title: document.getElementById("Title").textContent,
    }));
    assert.ok(words.count >= 3 * 20, `the count is ${words.count} px high`);
    assert.match(words.title, /^Такт 5 от 22/);
  } finally {
    await zoomed.close();
  }
});

test("360 x 740, a phone: one column, nothing made smaller, no sideways scroll", async () => {
  const page = await openLesson("?mode=4&tick=10", { width: 360, height: 740 });
  const room = await page.evaluate(() => {
    const box = (id) => document.getElementById(id).getBoundingClientRect();
    const texts = Array.from(document.querySelectorAll("#Lesson p, #Lesson label, #Lesson legend, #Lesson select, #Lesson button, #Lesson output, #Rects th, #Rects td"));
    return {
      width: document.documentElement.scrollWidth,
      client: document.documentElement.clientWidth,
      zoom: getComputedStyle(document.getElementById("Lesson")).zoom,
      smallest: Math.min(...texts.map((element) => parseFloat(getComputedStyle(element).fontSize))),
      rightmost: Math.max(...["Stage", "Side", "RectsBox", "Numbers"].map((id) => box(id).right)),
      order: ["LessonCanvas", "Transport", "Numbers", "Modes", "RectsBox"].map((id) => box(id).top),
    };
  });
  assert.ok(room.width <= room.client && room.rightmost <= room.client, JSON.stringify(room));
  assert.equal(room.zoom, "1");
  assert.ok(room.smallest >= 14, `a text of ${room.smallest} px`);
  assert.deepEqual(room.order, [...room.order].sort((a, b) => a - b), "not one column in reading order");
  assert.deepEqual(page.errors, []);
  await page.close();
});

describe("the keyboard and a screen reader", () => {
  test("axe-core finds nothing wrong, served and offline, at rest, after a step, and presenting", async () => {
    for (const [width, height] of [[800, 600], [1280, 800]]) {
      for (const url of [undefined, pathToFileURL(env("TOVALESK_OFFLINE_LESSON")).href + "?mode=3"]) {
        const page = await openLesson("?mode=3", { width, height, url });
        const where = `${url ?? "served"} at ${width} x ${height}`;
        assert.deepEqual(await axeViolations(page), [], `${where}, at rest`);
        await page.keyboard.down("Control");
        await page.keyboard.press("ArrowRight");
        await page.keyboard.up("Control");
        await page.waitForSelector('#Lesson[data-tick="1"]');
        assert.deepEqual(await axeViolations(page), [], `${where}, after a step`);
        await page.keyboard.press("F11");
        await page.waitForSelector("#Lesson.presenting");
        assert.deepEqual(await axeViolations(page), [], `${where}, presenting`);
        assert.deepEqual(page.errors, []);
        await page.close();
      }
    }
  });

  test("Space and Return on a mode choose it, on a check box toggle it, Return presses a button, bare Space on the canvas plays", async () => {
    const page = await openLesson("?mode=3");
    const state = () => page.evaluate(() => ({
      focused: document.activeElement.value,
      checked: document.querySelector('input[name="Mode"]:checked')?.value,
      title: document.getElementById("Title").textContent,
      outlines: document.getElementById("Outlines").checked,
      playing: document.getElementById("Play").getAttribute("aria-pressed"),
      live: document.getElementById("Numbers").getAttribute("aria-live"),
      spoken: document.getElementById("Spoken").textContent,
    }));
    assert.equal((await state()).focused, "3", "the focus starts on the chosen mode");
    assert.equal((await state()).live, null, "the numbers are read where they stand; what is said comes from one region");
    await page.focus('input[name="Mode"][value="5"]');
    await page.keyboard.press(" ");
    assert.equal((await state()).checked, "5");
    assert.equal((await state()).playing, "true");
    await page.focus('input[name="Mode"][value="8"]');
    await page.keyboard.press("Enter");
    assert.equal((await state()).checked, "8");
    await page.focus("#Outlines");
    await page.keyboard.press(" ");
    assert.equal((await state()).outlines, false);
    await page.keyboard.press("Enter");
    assert.equal((await state()).outlines, true, "Return on a check box toggles it, as in the window");
    await page.focus("#LessonCanvas");
    await page.keyboard.press(" ");
    assert.equal((await state()).playing, "false");
    assert.match((await state()).spoken, /^Пауза\. Такт \d+ от 22[.,] .*Преди /);
    await page.keyboard.press("Home");
    await page.keyboard.press("ArrowRight");
    assert.match((await state()).spoken, /^Такт 1 от \d+, Диагонал към център\. Преди такта: .*\. Проверка: .*\. След такта: /,
      "a step says its tick, then its explanation");
    await page.keyboard.press(" ");
    assert.equal((await state()).playing, "true");
    await page.focus("#Play");
    await page.keyboard.press("Enter");
    assert.equal((await state()).playing, "false", "Return on the play button presses it");
    await page.close();
  });
});

test("where the system asks for less motion, a clicked mode waits at tick 0 until it is played", async (t) => {
  const page = await openLesson("");
  try {
    await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
  } catch (error) {
    await page.close();
    t.skip(`${browserName} cannot be asked for less motion by the driver: ${error.message}`);
    return;
  }
  assert.ok(await page.evaluate(() => matchMedia("(prefers-reduced-motion: reduce)").matches));
  const shown = () => page.evaluate(() => ({
    tick: Number(document.getElementById("Lesson").dataset.tick),
    playing: document.getElementById("Play").getAttribute("aria-pressed"),
  }));
  await page.click('input[name="Mode"][value="4"]');
  // Longer than several ticks at the lesson's speed: nothing moves meanwhile.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  assert.deepEqual(await shown(), { tick: 0, playing: "false" });
  await page.keyboard.press(" ");
  await page.waitForFunction(() => Number(document.getElementById("Lesson").dataset.tick) > 0);
  assert.equal((await shown()).playing, "true");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("the address is read by the window's rules: a value it would refuse is named, and the usual one taken", async () => {
  for (const [query, refused, mode, tick] of [["?mode=2&tick=3", "", "2", 3], ["?mode=", "mode=", undefined, 0],
    ["?mode=2&tick=0x10", "tick=0x10", "2", 0], ["?mode=2&tick=1e1", "tick=1e1", "2", 0],
    ["?mode=2&scale=9&outlines=maybe", "scale=9, outlines=maybe", "2", 0], ["?mode=11&speed=3", "mode=11, speed=3", undefined, 0]]) {
    const page = await openLesson(query);
    const shown = await page.evaluate(() => ({
      notice: document.getElementById("AddressNotice").hidden ? "" : document.getElementById("AddressNotice").textContent,
      mode: document.querySelector('input[name="Mode"]:checked')?.value,
      tick: Number(document.getElementById("Lesson").dataset.tick),
    }));
    assert.equal(shown.notice === "" ? "" : shown.notice.match(/: (.*)\.$/)[1], refused, query);
    assert.deepEqual([shown.mode, shown.tick], [mode, tick], query);
    assert.deepEqual(page.errors, [], query);
    await page.close();
  }
});

test("the speed: from the address and from its list, the timer paced at the interval it names", async () => {
  for (const [query, index, interval] of [["", 2, "200"], ["?speed=1", 0, "50"], ["?speed=10", 3, "500"],
    ["?speed=3", 2, "200"]]) {
    const page = await openLesson(`${query}${query ? "&" : "?"}mode=2`);
    const shown = () => page.evaluate(() => ({
      index: document.getElementById("Speed").selectedIndex,
      interval: document.getElementById("Lesson").dataset.interval,
    }));
    assert.deepEqual(await shown(), { index, interval }, query);
    await page.evaluate(() => {
      const speed = document.getElementById("Speed");
      speed.selectedIndex = 1;
      speed.dispatchEvent(new Event("change"));
    });
    assert.deepEqual(await shown(), { index: 1, interval: "100" }, `${query}, then twice as slow`);
    await page.close();
  }
});

test("after a mode is clicked, Space pauses and the arrows step; chosen from the keyboard, Space on it pauses", async () => {
  const page = await openLesson("?speed=10");
  const state = () => page.evaluate(() => ({
    mode: document.querySelector('input[name="Mode"]:checked')?.value,
    focus: document.activeElement.id || document.activeElement.value,
    playing: document.getElementById("Play").getAttribute("aria-pressed"),
    tick: Number(document.getElementById("Lesson").dataset.tick),
  }));
  await page.click('input[name="Mode"][value="4"]');
  let now = await state();
  assert.deepEqual([now.mode, now.focus, now.playing], ["4", "LessonCanvas", "true"]);
  await page.keyboard.press(" ");
  now = await state();
  assert.equal(now.playing, "false");
  await page.keyboard.press("ArrowRight");
  assert.equal((await state()).tick, now.tick + 1);
  assert.equal((await state()).mode, "4", "an arrow chose another mode");
  await page.focus('input[name="Mode"][value="6"]');
  await page.keyboard.press(" ");
  now = await state();
  assert.deepEqual([now.mode, now.focus, now.playing], ["6", "6", "true"]);
  await page.keyboard.press(" ");
  assert.equal((await state()).playing, "false");
  await page.keyboard.press(" ");
  assert.equal((await state()).playing, "true");
  assert.equal((await state()).mode, "6");
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Two PNG pictures of one colour each, of the given sizes, made with Python's Pillow.
function pictures(name, [baseWidth, baseHeight], [secondWidth, secondHeight]) {
  const base = join(scratch, `${name}-base.png`);
  const second = join(scratch, `${name}-second.png`);
  execFileSync("/usr/bin/python3", ["-c", `
import sys
from PIL import Image
Image.new("RGB", (${baseWidth}, ${baseHeight}), (10, 20, 30)).save(sys.argv[1])
Image.new("RGB", (${secondWidth}, ${secondHeight}), (200, 150, 100)).save(sys.argv[2])
`, base, second]);
  return [base, second];
}

// The start and the end of a PNG that says it is width x height, with no
// pixels between: only its header can be read.
function pngHeaderOnly(name, width, height) {
  const file = join(scratch, name);
  const size = Buffer.alloc(8);
  size.writeUInt32BE(width, 0);
  size.writeUInt32BE(height, 4);
  writeFileSync(file, Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]), Buffer.from("IHDR"), size,
    Buffer.from([8, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]), Buffer.from("IEND"), Buffer.from([0xae, 0x42, 0x60, 0x82]),
  ]));
  return file;
}

describe("the class's own pictures", () => {
  // A run covers the picture box, its border of 2 pixels a side included, at
  // 15 twips a pixel: 274 x 205 pictures run over 4170 x 3135, 37 x 23 over 615 x 405.
  test("two of an odd size: the run is the trace's over their box in twips, the canvas their pixels", async () => {
    const page = await openLesson("?mode=1&scale=1&outlines=off");
    const input = await page.$("#PictureFiles");
    await input.uploadFile(...pictures("odd", [37, 23], [37, 23]));
    await page.waitForFunction(() => document.getElementById("LessonCanvas").width === 37);
    const trace = execFileSync(env("TOVALESK_TRACE"), ["--source", "615x405", "click:1", "run"], { encoding: "utf8" });
    const ticks = trace.split("\n").filter((line) => line.startsWith("tick ")).length;
    assert.equal((await words(page)).count, `Такт 0 от ${ticks}`);
    await page.focus("#LessonCanvas");
    await page.keyboard.press("ArrowRight");
    await page.keyboard.press("ArrowRight");
    const shown = await words(page);
    const second = trace.split("\n").indexOf("tick 2 mode 1");
    const paints = trace.split("\n").slice(second + 1).filter((line) => line.startsWith("paint "));
    assert.deepEqual(shown.rows.map((row) => row.slice(1, 5).join(" ").replaceAll(",", ".").replaceAll("цялата", "full")),
      paints.slice(0, shown.rows.length).map((line) => line.slice(6)));
    // Every canvas pixel is the base's colour or, inside a painted rectangle, the second's.
    const pixels = await canvasPixels(page);
    const painted = new Set();
    for (const row of shown.rows) {
      const [x, y, w, h] = row.slice(5).map(Number);
      for (let j = y; j < y + h; j++) for (let i = x; i < x + w; i++) painted.add(j * 37 + i);
    }
    assert.ok(painted.size > 0);
    for (let i = 0; i < 37 * 23; i++) {
      const colour = pixels.rgb.slice(i * 6, i * 6 + 6);
      if (painted.has(i)) assert.equal(colour, "c89664", `pixel ${i}`);
      else assert.ok(colour === "0a141e" || colour === "c89664", `pixel ${i}: ${colour}`);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test("different sizes, a file that is not a picture, one too large: a message, the pictures kept", async () => {
    const page = await openLesson("?mode=1&scale=1&outlines=off");
    const before = await canvasPixels(page);
    const notPicture = join(scratch, "notes.png");
    writeFileSync(notPicture, "not a picture");
    const cases = [
      [pictures("sizes", [37, 23], [38, 23]), /различен размер: основната е 37 × 23, втората 38 × 23/],
      [[notPicture, pictures("one", [5, 5], [5, 5])[1]], /notes\.png не е картина/],
      [pictures("large", [8193, 2], [8193, 2]), /8193 × 2 пиксела: най-много 8192 × 8192/],
      [[pictures("single", [5, 5], [5, 5])[0]], /точно две картини/],
      // Refused from its header: decoded, it would not be a picture at all.
      [[pngHeaderOnly("huge.png", 20000, 20000), pictures("small", [5, 5], [5, 5])[1]],
        /huge\.png е 20000 × 20000 пиксела: най-много 8192 × 8192/],
    ];
    const input = await page.$("#PictureFiles");
    for (const [files, message] of cases) {
      await page.evaluate(() => { document.getElementById("PictureError").hidden = true; });
      await input.uploadFile(...files);
      await page.waitForFunction(() => !document.getElementById("PictureError").hidden);
      const line = await page.$eval("#PictureError", (element) => element.textContent);
      assert.match(line, message);
      assert.match(line, /Досегашните картини остават\.$/);
      assert.ok((await canvasPixels(page)).rgb === before.rgb, "the pictures were not kept");
    }
    await page.close();
  });
});

test("a phone's photographs are made as small as the built-in ones; a picture is judged by its content, not its name", async () => {
  const page = await openLesson("?mode=1&scale=1&outlines=off");
  const input = await page.$("#PictureFiles");
  await input.uploadFile(...pictures("phone", [4000, 3000], [4000, 3000]));
  await page.waitForFunction(() => document.getElementById("LessonCanvas").width === 273);
  assert.equal(await page.$eval("#LessonCanvas", (canvas) => canvas.height), 205);
  const nameless = join(scratch, "без-разширение");
  writeFileSync(nameless, readFileSync(pictures("named", [37, 23], [37, 23])[1]));
  await input.uploadFile(pictures("named", [37, 23], [37, 23])[0], nameless);
  await page.waitForFunction(() => document.getElementById("LessonCanvas").width === 37);
  assert.equal(await page.$eval("#PictureError", (line) => line.hidden), true);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("a pupil's program, from a file or pasted: the lesson opens at its first difference, their rectangles drawn", async () => {
  // Mode 6 as a pupil's program prints it, the two rectangles swapped from tick 7 on.
  const trace = execFileSync(env("TOVALESK_TRACE"), ["click:6", "run"], { encoding: "utf8" });
  const ticks = [];
  for (const line of trace.split("\n")) {
    const [word, ...values] = line.split(" ");
    if (word === "tick") ticks.push([]);
    if (word === "paint") ticks.at(-1).push(values.map((v, i) => (v === "full" ? (i === 2 ? 4170 : 3135) : v)).join(" "));
  }
  const text = ticks.map((rects, t) => (t >= 6 ? rects.reverse() : rects).map((r) => `paint ${r}\n`).join("") + "tick\n").join("");
  const file = join(scratch, "pupil.txt");
  writeFileSync(file, text);
  const page = await openLesson("?mode=3&scale=2", { width: 1920, height: 1080 });
  const magenta = () => page.evaluate(() => {
    const canvas = document.getElementById("LessonCanvas");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    for (let i = 0; i < data.length; i += 4) count += data[i] === 255 && data[i + 1] === 64 && data[i + 2] === 255 ? 1 : 0;
    return count;
  });
  assert.equal(await magenta(), 0);
  await (await page.$("#SolutionFile")).uploadFile(file);
  await page.waitForFunction(() => !document.getElementById("Verdict").hidden);
  const verdict = await page.$eval("#Verdict", (element) => element.textContent);
  assert.match(verdict, /^Първа разлика: такт 7, правоъгълник 1\. .*Двата правоъгълника на такта са разменени\.$/);
  assert.equal((await words(page)).count, "Такт 7 от 43");
  assert.equal(await page.$eval('input[name="Mode"]:checked', (radio) => radio.value), "6");
  await page.waitForFunction((said) => document.getElementById("Spoken").textContent.startsWith(said), {}, verdict);
  // The pupil's first rectangle is where the second should be, dashed just
  // outside its outline: the pupil's colour along its lower edge.
  const [x, y, w, h] = (await words(page)).rows[1].slice(5).map(Number);
  const edge = await page.evaluate(([left, bottom, width]) => {
    const data = document.getElementById("LessonCanvas").getContext("2d").getImageData(left, bottom, width, 1).data;
    let count = 0;
    for (let i = 0; i < data.length; i += 4) count += data[i] === 255 && data[i + 1] === 64 && data[i + 2] === 255 ? 1 : 0;
    return count;
  }, [x * 2, (y + h) * 2 + 1, w * 2]);
  assert.ok(edge > w / 2, `the pupil's colour on ${edge} of ${w * 2} pixels of the edge`);
  // Pasted text that cannot be read: its sentence, the lesson where it was.
  await page.click("#PasteSummary");
  await page.type("#PastedSolution", "paint 0 0 4170 fifty\n");
  await page.click("#CheckPasted");
  await page.waitForFunction(() => document.getElementById("Verdict").textContent.startsWith("Ред 1"));
  assert.equal((await words(page)).count, "Такт 7 от 43");
  // A mode chosen puts the check away.
  await page.click('label:has(input[name="Mode"][value="2"])');
  await page.waitForFunction(() => document.getElementById("Verdict").hidden);
  assert.equal(await magenta(), 0);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// On a slow link the lesson's words are on screen with its picture, long
// before its script: every name and word the script would find, the same.
test("the lesson page's words are there before its script runs, the same as once it has", async () => {
  const words = (page) => page.evaluate(() => {
    const ids = ["LessonCanvas", "First", "Back", "Forward", "Last", "Slider", "Leave", "OutlinesText", "ArrivalText",
      "SpeedLabel", "OwnPictures", "CheckSolution", "PasteSummary", "CheckPasted", "FullScreen"];
    const speed = document.getElementById("Speed");
    return {
      names: ids.map((id) => {
        const element = document.getElementById(id);
        return [id, element.textContent.trim(), element.title, element.getAttribute("aria-label")];
      }),
      speeds: Array.from(speed.options, (option) => option.text),
      speed: speed.selectedIndex,
      table: document.getElementById("Rects").getAttribute("aria-label"),
      caption: document.querySelector("#Rects caption")?.textContent,
      columns: Array.from(document.querySelectorAll("#Rects thead th"), (cell) => cell.textContent),
      rows: Array.from(document.querySelectorAll("#Rects tbody tr"), (row) => row.cells.length),
    };
  });
  const held = await browser.newPage();
  await held.setRequestInterception(true);
  held.on("request", (request) => {
    if (new URL(request.url()).pathname.endsWith("/lesson.js")) {
      request.abort();
    } else {
      request.continue();
    }
  });
  await held.goto(new URL("lesson.html", siteUrl).href, { waitUntil: "load" });
  const before = await words(held);
  assert.equal(await held.evaluate(() => document.body.hasAttribute("data-ready")), false);
  await held.close();
  const page = await openLesson("");
  const after = await words(page);
  assert.deepEqual(before, after);
  assert.ok(after.names.every(([, text, title, label]) => text || title || label), JSON.stringify(after.names));
  assert.equal(after.speeds.length, 4);
  assert.ok(after.columns.length > 1 && after.columns.every(Boolean), JSON.stringify(after.columns));
  assert.deepEqual(after.rows, [1, 2, 3, 4].map(() => after.columns.length));
  await page.close();
});

// Each page asks for everything its first rectangle needs at once: every
// module its script imports, the engine and the second picture, so that a
// slow network carries them in one round trip, not one after another.
const pagesAhead = [
  ["index.html", "tovalesk.js", "tovalesk-engine.wasm"],
  ["lesson.html", "lesson.js", "tovalesk-lesson-engine.wasm"],
];

test("each page asks ahead for every module its script imports, the engine and the second picture", () => {
  const site = env("TOVALESK_SITE");
  const imported = (entry) => {
    const found = new Set([entry]);
    const queue = [entry];
    while (queue.length > 0) {
      const code = readFileSync(join(site, queue.pop()), "utf8");
      for (const [, name] of code.matchAll(/(?:from|import)\s*["']\.\/([\w.-]+\.m?js)["']/g)) {
        if (!found.has(name)) {
          found.add(name);
          queue.push(name);
        }
      }
    }
    return found;
  };
  for (const [file, entry, engine] of pagesAhead) {
    const html = readFileSync(join(site, file), "utf8");
    const head = html.slice(0, html.indexOf("</head>"));
    assert.match(head, /<link rel="preload" href="base\.jpg" as="image"/, file);
    const [, modules, files] = head.match(/<script id="FetchAhead" data-modules="([^"]*)" data-files="([^"]*)"/);
    const asked = new Set([...modules.split(" "), ...files.split(" ")]);
    for (const name of [...imported(entry), engine, "second.jpg"]) {
      assert.ok(asked.has(name), `${file} does not ask ahead for ${name}`);
    }
    assert.match(html, new RegExp(`<script id="TovaleskStart" data-module="${entry}"`), file);
  }
});

// Where the browser knows how fast its link is (Chromium), the rest is asked
// for while the base picture is still on its way, not a round trip after it:
// on a link of long round trips the difference is plain in the order of
// requests, whatever the machine's speed.
test("on a slow link each page asks for the engine before its base picture has arrived",
  { skip: browserName !== "chromium" && "only Chromium says how fast its link is" }, async () => {
    for (const [file, , engine] of pagesAhead) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      const cdp = await page.createCDPSession();
      await cdp.send("Network.enable");
      await cdp.send("Network.emulateNetworkConditions",
        { offline: false, latency: 1500, downloadThroughput: 100000, uploadThroughput: 100000 });
      const events = [];
      const note = (what) => (request) => {
        const url = new URL(request.url());
        if (url.protocol === "http:") events.push(`${what} ${url.pathname.slice(1)}`);
      };
      page.on("request", note("asked"));
      page.on("requestfinished", note("arrived"));
      const arrived = new Promise((resolve) => page.on("requestfinished", (request) => {
        if (request.url().endsWith("/base.jpg")) resolve();
      }));
      await page.goto(new URL(file, siteUrl).href, { waitUntil: "domcontentloaded" });
      await arrived;
      const picture = events.indexOf("arrived base.jpg");
      assert.ok(picture >= 0, `${file}: ${events.join(", ")}`);
      for (const ahead of [engine, "second.jpg"]) {
        const at = events.indexOf(`asked ${ahead}`);
        assert.ok(at >= 0 && at < picture, `${file} asks for ${ahead} after its base picture: ${events.join(", ")}`);
      }
      await context.close();
    }
  });

test("the lesson page and the program's page link to each other, served and as offline files", async () => {
  const page = await openLesson("");
  await Promise.all([page.waitForNavigation(), page.click("#Elsewhere a")]);
  assert.equal(new URL(page.url()).pathname, "/index.html");
  await Promise.all([page.waitForNavigation(), page.click("#Elsewhere a")]);
  assert.equal(new URL(page.url()).pathname, "/lesson.html");
  await page.close();
  const offline = env("TOVALESK_OFFLINE_LESSON");
  const links = [offline, offline.replace(/tovalesk-lesson\.html$/, "tovalesk.html")].map((file) =>
    readFileSync(file, "utf8").match(/<nav id="Elsewhere"><a href="([^"]+)"/)[1]);
  assert.deepEqual(links, ["tovalesk.html", "tovalesk-lesson.html"]);
});

test("the class's own files: the same canvas in the window and on the page, or the same refusal", async () => {
  const folder = join(scratch, "own");
  const names = execFileSync("/usr/bin/python3", [fileURLToPath(new URL("../support/make_own_pictures.py", import.meta.url)), folder],
    { encoding: "utf8" }).trim().split("\n");
  const page = await openLesson("?mode=9&scale=1&outlines=off");
  const input = await page.$("#PictureFiles");
  const differing = [];
  for (const name of names) {
    const file = join(folder, name);
    // The window, drawn without a screen: its canvas at tick 3, or its one line.
    const grab = join(scratch, `window-${name}.png`);
    const window = spawnSync(env("TOVALESK_LESSON"), ["--base", file, "--second", file, "--mode", "9", "--tick", "3",
      "--scale", "1", "--outlines", "off", "--grab-canvas", grab], { encoding: "utf8" });
    const refusal = window.status === 0 ? null : window.stderr.trim().split("\n").at(-1).replace(/^tovalesk-lesson: /, "");
    // The page, given the same file as both pictures.
    const taken = await page.$eval("#Lesson", (main) => main.dataset.picturesTaken ?? "");
    await page.evaluate(() => { document.getElementById("PictureError").hidden = true; });
    await input.uploadFile(file, file);
    await page.waitForFunction((before) => (document.getElementById("Lesson").dataset.picturesTaken ?? "") !== before, {}, taken);
    const said = await page.$eval("#PictureError", (line) => (line.hidden ? null : line.textContent));
    if (refusal !== null || said !== null) {
      if (refusal !== said) differing.push(`${name}: the window says ${JSON.stringify(refusal)}, the page ${JSON.stringify(said)}`);
      continue;
    }
    await page.focus("#LessonCanvas");
    for (let step = 0; step < 3; step++) await page.keyboard.press("ArrowRight");
    const shown = await canvasPixels(page);
    const drawn = await pngPixels(grab);
    // Chromium takes a 16-bit sample's high byte where Qt and Firefox round
    // it to the nearest 8-bit value: one step apart at most.
    const tolerance = name === "16-bit.png" && browserName === "chromium" ? 1 : 0;
    let apart = 0;
    for (let i = 0; i < Math.min(shown.rgb.length, drawn.rgb.length); i += 2) {
      apart = Math.max(apart, Math.abs(parseInt(shown.rgb.substr(i, 2), 16) - parseInt(drawn.rgb.substr(i, 2), 16)));
    }
    if (shown.rgb.length !== drawn.rgb.length || shown.width !== drawn.width || apart > tolerance) {
      differing.push(`${name}: the page's canvas (${shown.width} x ${shown.height}) is not the window's (${drawn.width} x ${drawn.height})`);
    }
  }
  assert.deepEqual(differing, []);
  assert.deepEqual(page.errors, []);
  await page.close();
});

describe("the offline lesson file", () => {
  test("opened as a file it runs, asking for nothing but itself", async () => {
    const url = pathToFileURL(env("TOVALESK_OFFLINE_LESSON")).href;
    const page = await browser.newPage();
    const requests = [];
    page.on("request", (request) => requests.push(request.url()));
    await page.goto(`${url}?mode=5&tick=4&scale=1&outlines=off`, { waitUntil: "load" });
    await page.waitForSelector("body[data-ready]");
    assert.ok((await canvasPixels(page)).rgb === (await nativeFrame(5, 4)));
    assert.equal(await page.$("#FileNotice"), null);
    const elsewhere = requests.filter((address) => !/^(data|blob):/.test(address) && !address.startsWith(url));
    assert.deepEqual(elsewhere, []);
    await page.close();
  });
});
