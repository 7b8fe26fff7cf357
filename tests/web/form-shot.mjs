// A picture of the page's form at rest, at factor 1, as the browser draws
// it: node form-shot.mjs SITE OUT.png [chromium|firefox]
import { writeFileSync } from "node:fs";

import { launchBrowser, startServer, stopServers } from "./browser.mjs";

const [site, out, browserName = "chromium"] = process.argv.slice(2);
const address = await startServer(site);
const browser = await launchBrowser(browserName);
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600 });
  await page.goto(new URL("index.html", address).href, { waitUntil: "load" });
  await page.waitForSelector("#Tovalesk[data-ready]");
  // Nothing focused, nothing hovered: the form as it opens.
  await page.evaluate(() => document.activeElement?.blur());
  await page.mouse.move(0, 0);
  const form = await page.$("#Tovalesk");
  writeFileSync(out, await form.screenshot({ type: "png" }));
} finally {
  await browser.close();
  stopServers();
}
