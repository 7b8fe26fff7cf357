// The program's page as its tests drive it: opened ready (or with the
// fault build for an engine), its option buttons clicked where a user
// clicks, its canvas sampled and the samples read as a native run's frames.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";

import { env } from "./browser.mjs";

// Opens the program's page at `url` in `browser` (or in `page`), ready, with
// every click on an option's time kept in window.clickTimes and the page's
// errors in page.errors. With `faultEngine` the fault build answers in place
// of the engine, under the engine's names.
export async function openProgramPage(browser, { faultEngine = false, url, page = undefined }) {
  page ??= await browser.newPage();
  if (faultEngine) {
    // The fault build in place of the engine, served under the engine's names.
    await page.setRequestInterception(true);
    const folder = env("TOVALESK_FAULT_ENGINE");
    page.on("request", (request) => {
      const url = new URL(request.url());
      if (url.pathname.endsWith("/tovalesk-engine.wasm")) {
        request.respond({ contentType: "application/wasm", body: readFileSync(join(folder, "tovalesk-engine-fault.wasm")) });
      } else if (url.pathname.endsWith("/tovalesk-engine.mjs")) {
        const code = readFileSync(join(folder, "tovalesk-engine-fault.mjs"), "utf8").replaceAll(
          "tovalesk-engine-fault.wasm", "tovalesk-engine.wasm");
        request.respond({ contentType: "text/javascript", body: code });
      } else {
        request.continue();
      }
    });
  }
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(url, { waitUntil: "load" });
  await page.waitForSelector("#Tovalesk[data-ready]");
  page.errors = errors;
  // Every click's time, as the page sees it.
  await page.evaluate(() => {
    window.clickTimes = [];
    document.addEventListener("click", (event) => {
      if (event.target.name === "Option1") window.clickTimes.push(performance.now());
    }, true);
  });
  return page;
}

// Samples the canvas every few milliseconds until `until` holds or the time
// is up: each sample is the canvas's hash, its time and the checked option.
export function startSampling(page, { maxMs, untilIdle = true }) {
  return page.evaluate(async (maxMs, untilIdle) => {
    const canvas = document.getElementById("Picture1");
    const context = canvas.getContext("2d");
    const options = Array.from(document.querySelectorAll('input[name="Option1"]'));
    const hex = (digest) => Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, "0")).join("");
    const samples = [];
    const start = performance.now();
    let moved = false;
    for (;;) {
      const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
      const checked = options.findIndex((option) => option.checked);
      const now = performance.now();
      samples.push({ time: now, hash: hex(await crypto.subtle.digest("SHA-256", data)), checked });
      if (checked >= 0) moved = true;
      if (untilIdle && moved && checked < 0) break;
      if (now - start > maxMs) break;
      await new Promise((resolve) => setTimeout(resolve, 4));
    }
    return samples;
  }, maxMs, untilIdle);
}

// The middle of option button `index`, in the page's coordinates.
export async function optionPoint(page, index) {
  return page.$eval(`label[for="Option1_${index}"]`, (label) => {
    const box = label.getBoundingClientRect();
    // Near the right end, past every caption: the whole button takes the click.
    return { x: box.right - 4, y: box.top + box.height / 2 };
  });
}

export async function clickOption(page, index) {
  const { x, y } = await optionPoint(page, index);
  await page.mouse.click(x, y);
}

// Each sample's frame in `frames`; the samples must never go backwards. The
// base picture is both the first canvas and the last: once a painted canvas
// has been seen, looking on from it finds the last.
export function framesOf(samples, frames) {
  let at = 0;
  return samples.map((sample, i) => {
    const k = frames.indexOf(sample.hash, at);
    if (k < 0) {
      const earlier = frames.indexOf(sample.hash);
      assert.fail(earlier >= 0 ? `sample ${i} goes back from tick ${at} to ${earlier}`
        : `sample ${i} is no canvas of the run`);
    }
    at = k;
    return k;
  });
}
