import { createRequire } from "node:module";
const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
const puppeteer = require("puppeteer-core");
const [url, out, n = "5"] = process.argv.slice(2);
const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args: ["--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu"] });
for (let i = 0; i < 2 + Number(n); i++) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setCacheEnabled(false);
  if (i >= 2) await page.tracing.start({ path: out + (i - 2) + ".json", categories: ["devtools.timeline", "loading", "v8.execute", "disabled-by-default-devtools.timeline", "toplevel", "blink", "navigation", "blink.user_timing"] });
  await page.goto(url, { waitUntil: "load" });
  await new Promise((r) => setTimeout(r, 200));
  if (i >= 2) await page.tracing.stop();
  await context.close();
}
await browser.close();
