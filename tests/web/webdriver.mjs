// A WebDriver client of the few commands the WebKit tests use, over the
// driver's HTTP interface: WebKitGTK (Safari's engine) is driven by Debian's
// WebKitWebDriver, which speaks classic WebDriver and nothing else.
import { spawn } from "node:child_process";
import { createServer } from "node:net";

// A free port of 127.0.0.1.
function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const element = "element-6066-11e4-a52f-4a5d8a4b5d5b";

// An X server of the test's own for the browser's window, on the first free
// display, as Xvfb itself says which.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
      { stdio: ["ignore", "ignore", "ignore", "pipe"] });
    let said = "";
    server.stdio[3].on("data", (data) => {
      said += data;
      if (said.includes("\n")) resolve({ server, display: `:${said.trim()}` });
    });
    server.once("error", reject);
    server.once("exit", (status) => reject(new Error(`Xvfb ended (${status})`)));
  });
}

export class WebKit {
  // Starts an X server, the driver and a MiniBrowser session in it.
  static async launch() {
    const port = await freePort();
    const x = await startXvfb();
    // No session bus: none is needed, and none may outlive the test. No
    // compositing thread either: on a busy machine with no GPU, WebKitGTK's
    // threaded compositor stops its web process on an assertion now and then
    // (SIGILL in the "ThreadedCompositor" thread); the canvas's pixels, which
    // the tests read, come from the page's own drawing either way.
    const driver = spawn("/usr/bin/WebKitWebDriver", [`--port=${port}`], {
      stdio: ["ignore", "ignore", "pipe"],
      env: { ...process.env, DISPLAY: x.display, DBUS_SESSION_BUS_ADDRESS: "disabled:", WEBKIT_DISABLE_COMPOSITING_MODE: "1" },
    });
    let said = "";
    driver.stderr.on("data", (data) => (said += data));
    const base = `http://127.0.0.1:${port}`;
    for (let tries = 0; ; tries++) {
      try {
        await fetch(`${base}/status`);
        break;
      } catch (error) {
        if (tries > 100 || driver.exitCode !== null) {
          x.server.kill();
          throw new Error(`WebKitWebDriver did not start: ${said}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    }
    const webkit = new WebKit(base, driver, x.server);
    const session = await webkit.call("POST", "/session", {
      capabilities: {
        alwaysMatch: {
          "webkitgtk:browserOptions": {
            binary: "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
            args: ["--automation"],
          },
        },
      },
    });
    webkit.session = `/session/${session.sessionId}`;
    return webkit;
  }

  constructor(base, driver, xServer) {
    this.base = base;
    this.driver = driver;
    this.xServer = xServer;
  }

  async call(method, path, body) {
    const response = await fetch(`${this.base}${path}`, {
      method,
      headers: { "Content-Type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`${method} ${path}: ${answer.value?.error}: ${answer.value?.message}`);
    return answer.value;
  }

  go(url) {
    return this.call("POST", `${this.session}/url`, { url });
  }

  setWindowSize(width, height) {
    return this.call("POST", `${this.session}/window/rect`, { width, height });
  }

  // Runs `script` (a function's source) with `args`; async functions are awaited.
  run(script, ...args) {
    return this.call("POST", `${this.session}/execute/async`, {
      script: `const done = arguments[arguments.length - 1];
        Promise.resolve((${script})(...Array.from(arguments).slice(0, -1)))
          .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`,
      args,
    }).then((result) => {
      if (result.error) throw new Error(result.error);
      return result.value;
    });
  }

  // Waits until `script` gives a true value.
  async waitFor(script, { timeoutMs = 20000 } = {}) {
    const start = Date.now();
    for (;;) {
      const value = await this.run(script);
      if (value) return value;
      if (Date.now() - start > timeoutMs) throw new Error(`timed out waiting for ${script}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  async find(selector) {
    const found = await this.call("POST", `${this.session}/element`, { using: "css selector", value: selector });
    return found[element] ?? Object.values(found)[0];
  }

  // Types into an element: keys, or for a file input the paths, one a line.
  async type(selector, text) {
    const id = await this.find(selector);
    return this.call("POST", `${this.session}/element/${id}/value`, { text });
  }

  async click(selector) {
    const id = await this.find(selector);
    return this.call("POST", `${this.session}/element/${id}/click`, {});
  }

  // Presses keys as a user does, on whatever has the focus.
  press(...keys) {
    const actions = keys.flatMap((key) => [{ type: "keyDown", value: key }, { type: "keyUp", value: key }]);
    return this.call("POST", `${this.session}/actions`, { actions: [{ type: "key", id: "keyboard", actions }] });
  }

  async close() {
    try {
      await this.call("DELETE", this.session);
    } finally {
      this.driver.kill();
      this.xServer.kill();
    }
  }
}

// WebDriver's codes for the keys that have no character.
export const Keys = { ArrowRight: "\uE014", ArrowLeft: "\uE012", Space: " ", Home: "\uE011", End: "\uE010" };
