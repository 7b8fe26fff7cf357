// The page's binding: the toolkit operations the engine calls, carried out on
// the page's canvas, its option buttons and a timer. Every rule, every
// rectangle and every pixel edge is the engine's (tovalesk-engine.wasm); this
// module only draws what it is told and passes the clicks and ticks on.
import createTovaleskEngine from "./tovalesk-engine.mjs";
import { decodePicture, engineBinary } from "./page-files.mjs";
import { StepTimer } from "./step-timer.mjs";

const form = document.getElementById("Tovalesk");
const canvas = document.getElementById("Picture1");
// The base picture as an image in the canvas's place, shown from the first
// paint on; the script takes the base picture from it and then draws it.
const shown = document.getElementById("Picture1Shown");
const options = Array.from(document.querySelectorAll('input[name="Option1"]'));
const errorReport = document.getElementById("RuntimeError");
const spoken = document.getElementById("Spoken");
const intervalMs = Number(form.dataset.stepIntervalMs);

// The canvas keeps what was painted until a picture is assigned to it.
const context = canvas.getContext("2d", { alpha: false });
context.imageSmoothingEnabled = false;

// The base picture from the image already shown, which the browser has
// fetched (or found inside the page) once: as its file's own pixels, with no
// colour conversion, as the desktop program shows it.
async function basePicture() {
  await shown.decode();
  return createImageBitmap(shown, { colorSpaceConversion: "none", premultiplyAlpha: "none" });
}

let engine;
let base;
let second;
let stopped = false;
const timer = new StepTimer(intervalMs, () => {
  report(engine._Timer1_Timer());
  // The last tick has put the base picture back.
  if (!timer.running && !stopped) tell(engine._SpokenEnded(), false);
});

// Says a traversal's start or end in the page's live region, once, and
// describes the canvas for it; never on a tick in between.
function tell(pointer, running) {
  spoken.textContent = engine.UTF8ToString(pointer);
  canvas.setAttribute("aria-description", engine.UTF8ToString(engine._CanvasShows(running ? 1 : 0)));
}

const operations = {
  paintSecondPicture(x, y, width, height) {
    context.drawImage(second, x, y, width, height, x, y, width, height);
  },
  enableTimer() {
    timer.enable();
  },
  disableTimer() {
    timer.disable();
  },
  restoreCanvas() {
    context.drawImage(base, 0, 0);
  },
  deselectOption(index) {
    const option = options[index];
    if (!option) throw new Error(`no option button ${index}`);
    option.checked = false;
  },
};

// What the engine calls: 0 when the operation is done; otherwise 1, with the
// reason where the engine reads it.
const toolkit = {
  failure: "",
  call(name, ...args) {
    try {
      operations[name](...args);
      return 0;
    } catch (error) {
      this.failure = error instanceof Error ? error.message : String(error);
      return 1;
    }
  },
};

// A run-time error ends the program's work: the timer stops, the page shows
// one message with the error's text and takes no more input.
function report(result) {
  if (result === 0) return;
  const text = engine ? engine.UTF8ToString(engine._RuntimeErrorText()) : "";
  stop(text);
}

function stop(text) {
  if (stopped) return;
  stopped = true;
  timer.disable();
  form.inert = true;
  document.getElementById("RuntimeErrorLine").textContent =
    errorReport.dataset.prefix + (text || errorReport.dataset.unknown);
  errorReport.hidden = false;
  errorReport.focus();
  console.error(text);
}

// A click before the engine is ready waits for it, in order.
const waiting = [];
function click(index) {
  if (stopped) return;
  if (!engine) {
    waiting.push(index);
    return;
  }
  report(engine._Option1_Click(index));
  if (timer.running && !stopped) tell(engine._SpokenStarted(), true);
}
options.forEach((option, index) => option.addEventListener("click", () => click(index)));

async function load() {
  const engineReady = engineBinary("tovalesk-engine.wasm")
    .then((wasmBinary) => createTovaleskEngine({ tovaleskToolkit: toolkit, wasmBinary }));
  const secondReady = decodePicture("second.jpg");
  base = await basePicture();
  context.drawImage(base, 0, 0);
  shown.remove();
  [second, engine] = await Promise.all([secondReady, engineReady]);
  engine._Form_Load();
  form.dataset.ready = "";
  for (const index of waiting.splice(0)) click(index);
}

// The page starts this script once the base picture is on screen. An option
// chosen before then is taken as a click, as is every click from now on.
const chosenEarlier = options.findIndex((option) => option.checked);
if (chosenEarlier >= 0) click(chosenEarlier);
load().catch((error) => stop(error instanceof Error ? error.message : String(error)));
