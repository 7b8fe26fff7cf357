// What the page tests share: their settings, the site over HTTP and a
// browser to open it in.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

// A setting the test command gives in the environment.
export function env(name) {
  const value = process.env[name];
  assert.ok(value, `${name} is not set`);
  return value;
}

// A folder over HTTP on a free port of 127.0.0.1.
const servers = [];
export function startServer(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [fileURLToPath(new URL("../../tools/serve-site.py", import.meta.url)), folder, "0"]);
    servers.push(server);
    // A server that ends before it says its address says why.
    let said = "";
    server.stderr.on("data", (data) => (said += data));
    server.stdout.once("data", (data) => resolve(String(data).trim()));
    server.once("error", reject);
    server.once("exit", (status) => reject(new Error(`the site's server ended (${status}): ${said.trim()}`)));
  });
}

export function stopServers() {
  for (const server of servers.splice(0)) server.kill();
}

// Debian's Chromium or Firefox ESR, headless; Firefox with `prefs` of its own.
export function launchBrowser(browserName, prefs = {}) {
  return puppeteer.launch(
    browserName === "firefox"
      ? {
          browser: "firefox",
          executablePath: "/usr/bin/firefox-esr",
          headless: true,
          // A user's Firefox keeps pages opened as files to their own file.
          extraPrefsFirefox: { "security.fileuri.strict_origin_policy": true, ...prefs },
        }
      : {
          executablePath: "/usr/bin/chromium",
          headless: true,
          args: ["--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu", "--window-size=800,600"],
        },
  );
}

// The source of a function that, run in a page, decodes a PNG given as
// base64 to its pixels as the browser decodes them, with no colour
// conversion and no premultiplication: { width, height, data } (RGBA). The
// tests hold the page's canvases against the native build's frames with it.
export const pngPixelsInPage = `async (png) => {
  const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
  const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }),
    { colorSpaceConversion: "none", premultiplyAlpha: "none" });
  const canvas = typeof OffscreenCanvas === "function" ? new OffscreenCanvas(bitmap.width, bitmap.height)
    : Object.assign(document.createElement("canvas"), { width: bitmap.width, height: bitmap.height });
  const context = canvas.getContext("2d", { alpha: false });
  context.drawImage(bitmap, 0, 0);
  const { width, height } = bitmap;
  bitmap.close();
  return { width, height, data: context.getImageData(0, 0, width, height).data };
}`;

// Hashes PNG pictures (base64) in a page the way a canvas's pixels are
// sampled there: SHA-256 of the RGBA bytes. The page must be a secure context.
export const pngHashesInPage = `async (pngs) => {
  const hashes = [];
  for (const png of pngs) {
    const { data } = await (${pngPixelsInPage})(png);
    const digest = await crypto.subtle.digest("SHA-256", data);
    hashes.push(Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, "0")).join(""));
  }
  return hashes;
}`;

// What axe-core finds wrong with the page as it stands, one line for each
// rule broken: its name, its impact and where.
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
export async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe !== "undefined"))) await page.evaluate(axeSource);
  return page.evaluate(async () => {
    // Every rule of WCAG 2.2 A and AA (the size of a target among them) and
    // axe's best practices.
    const tags = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa", "best-practice"];
    const result = await window.axe.run(document, { runOnly: { type: "tag", values: tags }, resultTypes: ["violations"] });
    return result.violations.map(
      (rule) => `${rule.id} (${rule.impact}): ${rule.nodes.map((node) => node.target.join(" ")).join(", ")}`,
    );
  });
}

// Firefox's zoom of the text alone, as its reader sets it: the system's
// text scale (percent), applied to the text only.
export const textZoomPrefs = (percent) => ({ "ui.textScaleFactor": percent, "browser.display.os-zoom-behavior": 2 });

// What of the page overlaps and what is cut off: each pair of the elements
// `selector` finds whose boxes cross (neither inside the other), and each
// element whose content is wider or taller than its box where it hides
// what overflows. Names are ids, or a tag and text.
export function layoutFaults(page, selector) {
  return page.evaluate((selector) => {
    const name = (element) => element.id || `${element.tagName.toLowerCase()} "${element.textContent.trim().slice(0, 24)}"`;
    const shown = [...document.querySelectorAll(selector)].filter((element) =>
      element.getClientRects().length > 0 && getComputedStyle(element).visibility !== "hidden");
    const boxes = shown.map((element) => [element, element.getBoundingClientRect()]);
    const overlaps = [];
    for (let i = 0; i < boxes.length; i++) {
      for (let j = i + 1; j < boxes.length; j++) {
        const [a, ra] = boxes[i];
        const [b, rb] = boxes[j];
        if (a.contains(b) || b.contains(a)) continue;
        const across = Math.min(ra.right, rb.right) - Math.max(ra.left, rb.left);
        const down = Math.min(ra.bottom, rb.bottom) - Math.max(ra.top, rb.top);
        if (across > 1 && down > 1) overlaps.push(`${name(a)} / ${name(b)}`);
      }
    }
    const clipped = shown.filter((element) => {
      const style = getComputedStyle(element);
      return (style.overflowX !== "visible" && element.scrollWidth > element.clientWidth + 1) ||
        (style.overflowY === "hidden" && element.scrollHeight > element.clientHeight + 1);
    }).map(name);
    return { overlaps, clipped };
  }, selector);
}
