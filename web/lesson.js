// The lesson page's binding: the lesson's run, words and arrival map come
// from the lesson library (tovalesk-lesson-engine.wasm); this module lays
// them out, draws the canvas enlarged with its outlines, and passes the
// teacher's choices and keys on.
import createTovaleskLesson from "./tovalesk-lesson-engine.mjs";
import { buildLesson, say, showPlaying, showRows, textScale } from "./lesson-build.mjs";
import { drawEnlarged, drawOutlines, drawPupil, pixelsOf } from "./lesson-canvas.mjs";
import { readAddress } from "./lesson-address.mjs";
import { LessonLibrary } from "./lesson-library.mjs";
import { handOverPictures } from "./lesson-own-pictures.mjs";
import { listenForSolutions, showVerdict } from "./lesson-solution.mjs";
import { decodePicture, engineBinary } from "./page-files.mjs";
import { StepTimer } from "./step-timer.mjs";

const main = document.getElementById("Lesson");
const canvas = document.getElementById("LessonCanvas");
// Made at the first drawing: until then the canvas shows the base picture behind it.
let context = null;
const $ = (id) => document.getElementById(id);
const slider = $("Slider");
const playButton = $("Play");
const outlines = $("Outlines");
const arrival = $("Arrival");
const speed = $("Speed");
const intervalMs = Number(main.dataset.stepIntervalMs);

// The outlines' numbers in the page's own faces, read once.
const numberFaces = getComputedStyle(document.body).fontFamily;

// What only the page has: the library, its fixed words, the factor it lays
// the lesson out at, and what it last painted. Where the lesson stands,
// whether it plays and how fast are the library's: `state` is its last answer.
let engine;
let library;
let texts;
let state;
let scale = 1;
let sizes = null; // the words' sizes for the room, from the library
let fixedScale = null;
let shownRevision = -1;
let saidSerial = 0;
let arrivalLayer = null;
let arrivalMode = -1;
let pointerChoice = false; // the mode being chosen was pressed with the pointer
let pictureChoice = 0; // the last choice of own pictures: an earlier one still decoding gives way
const timer = new StepTimer(intervalMs, () => {
  engine._LessonTick();
  sync();
});

// After anything the library was told: the timer paced as it says, the
// transport as it stands, and the canvas and words painted again where what
// is shown changed.
function sync() {
  state = library.json(engine._LessonState());
  if (timer.interval !== state.interval) timer.setInterval(state.interval);
  main.dataset.interval = String(timer.interval);
  if (state.playing && !timer.running) timer.enable();
  if (!state.playing && timer.running) timer.disable();
  if (speed.selectedIndex !== state.speed) speed.selectedIndex = state.speed;
  showPlaying(playButton, state.playing, texts);
  const radio = document.querySelector(`input[name="Mode"][value="${state.mode}"]`);
  if (radio && !radio.checked) radio.checked = true;
  const presenting = main.classList.contains("presenting");
  if (state.presenting !== presenting) present(state.presenting);
  if (state.revision !== shownRevision) {
    shownRevision = state.revision;
    show();
  }
  if (state.said !== saidSerial) {
    saidSerial = state.said;
    say($("Spoken"), library.text(engine._LessonSaidText()));
  }
}

// The presentation view shown or left, as the library says: in the
// browser's full screen where it allows it, else in the window's room.
function present(on) {
  main.classList.toggle("presenting", on);
  document.body.classList.toggle("presenting", on);
  if (on && !document.fullscreenElement) {
    document.documentElement.requestFullscreen?.().catch(() => {});
    canvas.focus({ preventScroll: true });
  } else if (!on && document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  }
  fit();
}

function arrivalImage(forMode) {
  if (forMode !== arrivalMode) {
    const { width, height } = state;
    const layer = document.createElement("canvas");
    layer.width = width;
    layer.height = height;
    const rgba = library.viewAt(engine._LessonArrival(forMode), width * height * 4);
    layer.getContext("2d").putImageData(new ImageData(rgba, width, height), 0, 0);
    arrivalLayer = layer;
    arrivalMode = forMode;
  }
  return arrivalLayer;
}

function setText(id, text) {
  if ($(id).textContent !== text) $(id).textContent = text;
}

function show() {
  const view = library.json(engine._LessonViewText());
  context ??= canvas.getContext("2d", { alpha: false });
  // Drawn (and so copied) before the library is called again.
  const rgba = library.viewAt(engine._LessonCanvas(), state.width * state.height * 4);
  drawEnlarged(context, rgba, state.width, state.height, scale);
  if (arrival.checked) {
    context.save();
    context.imageSmoothingEnabled = false;
    context.globalAlpha = texts.look.arrivalOpacity;
    context.drawImage(arrivalImage(view.mode), 0, 0, canvas.width, canvas.height);
    context.restore();
  }
  const drawn = { scale, look: texts.look, fontPixels: sizes.numbers[scale - 1], faces: numberFaces };
  if (outlines.checked) drawOutlines(context, view, drawn);
  drawPupil(context, view, drawn);
  showVerdict(view.verdict);
  slider.max = String(state.lastTick);
  slider.value = String(state.tick);
  setText("Count", view.count);
  slider.setAttribute("aria-valuetext", view.count);
  setText("Mark", view.mark);
  $("Mark").classList.toggle("empty", view.mark === "");
  setText("Title", view.title);
  setText("Before", view.before);
  setText("Test", view.test);
  setText("After", view.after);
  showRows(view.rows);
  main.dataset.tick = String(state.tick);
  main.dataset.restored = String(state.restored);
}

// A mode chosen by the class: with the pointer, the focus goes to the
// canvas, where Space and the arrows are the transport's.
function choose(mode, withPointer) {
  const focus = engine._LessonChoose(mode, withPointer ? 1 : 0);
  sync();
  if (focus === 0) canvas.focus({ preventScroll: true });
}

function command(name) {
  engine._LessonDo(texts.commands.indexOf(name));
  sync();
}

// What has the focus, in the library's words for it.
function focusKind(target) {
  if (target instanceof HTMLInputElement && target.name === "Mode") {
    return texts.focuses.indexOf(target.checked && Number(target.value) === state.mode ? "ChosenMode" : "OtherMode");
  }
  if (target instanceof HTMLInputElement && target.type === "checkbox") return texts.focuses.indexOf("CheckBox");
  if (target instanceof HTMLButtonElement) return texts.focuses.indexOf("Button");
  if (target instanceof HTMLInputElement || target instanceof HTMLSelectElement) {
    return texts.focuses.indexOf("OwnControl");
  }
  return texts.focuses.indexOf("Surface");
}

// The keys the lesson answers, by the browser's names for them.
const keyNames = {
  " ": "Space", Enter: "Return", ArrowRight: "Right", ArrowLeft: "Left", Home: "Home", End: "End",
  F11: "FullScreen", Escape: "Escape",
};

function listen() {
  const transport = {
    First: "First", Back: "StepBack", Play: "TogglePlay", Forward: "StepForward", Last: "Last",
    FullScreen: "TogglePresentation", Leave: "LeavePresentation",
  };
  for (const [id, name] of Object.entries(transport)) $(id).addEventListener("click", () => command(name));
  slider.addEventListener("input", () => {
    engine._LessonGoToTick(Number(slider.value));
    sync();
  });
  outlines.addEventListener("change", show);
  arrival.addEventListener("change", show);
  speed.addEventListener("change", () => {
    engine._LessonSetSpeed(speed.selectedIndex);
    saidSerial = library.json(engine._LessonState()).said; // the browser's list says its own value
    sync();
  });
  // The browser's own Esc leaves its full screen before any key reaches the page.
  document.addEventListener("fullscreenchange", () => {
    if (!document.fullscreenElement && state.presenting) {
      engine._LessonSetPresenting(0);
      sync();
    }
  });
  $("Modes").addEventListener("pointerdown", () => {
    pointerChoice = true;
  });
  // Every key goes to the lesson's key table first; what it leaves alone is
  // the focused control's own.
  document.addEventListener("keydown", (event) => {
    pointerChoice = false;
    if (event.defaultPrevented || event.altKey || event.metaKey || event.shiftKey) return;
    const key = texts.keys.indexOf(keyNames[event.key]);
    if (key < 0) return;
    const target = event.target;
    const done = texts.commands[engine._LessonKeyPressed(key, focusKind(target), event.ctrlKey ? 1 : 0)];
    if (done === "None") return;
    event.preventDefault();
    if (done === "ChooseFocusedMode") choose(Number(target.value), false);
    else if (done === "PressFocused") target.click();
    sync();
  });
  // The verdict takes room under the transport: the lesson is fitted again.
  listenForSolutions(library, texts, () => { sync(); fit(); });
  $("OwnPictures").addEventListener("click", () => $("PictureFiles").click());
  $("PictureFiles").addEventListener("change", () => {
    takePictures(Array.from($("PictureFiles").files));
    $("PictureFiles").value = "";
  });
  canvas.addEventListener("dragover", (event) => event.preventDefault());
  canvas.addEventListener("drop", (event) => {
    event.preventDefault();
    takePictures(Array.from(event.dataTransfer.files));
  });
}

// The class's own pictures: whatever is wrong is said in one line, and the
// pictures shown so far stay. Of two choices in quick succession, the last
// one wins.
async function takePictures(files) {
  const choice = ++pictureChoice;
  try {
    await takeChosenPictures(files, choice);
  } finally {
    // Which choice the page has finished with, for whoever waits on it.
    if (choice === pictureChoice) main.dataset.picturesTaken = String(choice);
  }
}

async function takeChosenPictures(files, choice) {
  const problem = await handOverPictures(library, texts, files, () => choice === pictureChoice);
  if (problem === null) return;
  const error = $("PictureError");
  error.textContent = problem;
  error.hidden = problem === "";
  if (problem !== "") return;
  arrivalMode = -1;
  sync();
  fit();
}

// Where the page is one column, as its style sheet says.
const narrowMedia = "(max-width: 599px)";

// The words' sizes for the room the page has, from the library.
function sizeWords() {
  // The presentation view fills the screen, or where the browser would not
  // give it, the window: its words are sized for that room.
  const room = document.documentElement.clientHeight;
  sizes = library.json(engine._LessonWordSizes(room));
  for (const name of ["read", "control", "table", "columnEms"]) main.style.setProperty(`--${name}`, String(sizes[name]));
  main.style.setProperty("--present", String(sizes.presentation));
  main.style.setProperty("--presentLine", String(Math.round(sizes.presentation * 1.2)));
  // Whole pixels a line, so that a line filled and an empty one take the same room.
  main.style.setProperty("--line", `${Math.round(sizes.read * 1.2)}px`);
}

// The largest whole factor at which the whole lesson fits the window, with
// the table beside the modes or, where that is too wide, below.
function fit() {
  const room = document.documentElement;
  const { width, height } = state;
  const narrow = matchMedia(narrowMedia).matches;
  sizeWords();
  main.style.setProperty("--text", String(textScale($("TextScale"))));
  main.style.setProperty("--w", String(width));
  const presenting = main.classList.contains("presenting");
  const tryScale = (factor, below) => {
    scale = factor;
    main.style.setProperty("--s", String(factor));
    main.classList.toggle(presenting ? "words-below" : "below", below);
    if (presenting) {
      // Beside the picture the words take the rest of the width, never less
      // than a readable column; below it, the width less the margins.
      const column = sizes.presentationColumnEms * sizes.presentation;
      const rest = room.clientWidth - width * factor - 3 * 24;
      main.style.setProperty("--wordsWidth", String(below ? Math.max(width * factor, room.clientWidth - 48) : Math.max(column, rest)));
    }
    canvas.width = width * factor;
    canvas.height = height * factor;
    canvas.style.width = `${width * factor}px`;
    canvas.style.height = `${height * factor}px`;
    // A phone's one column is read scrolling down: only its width must fit,
    // and its table may scroll in its own box; elsewhere the table is whole.
    const table = $("RectsBox");
    return room.scrollWidth <= room.clientWidth && (narrow || (room.scrollHeight <= room.clientHeight &&
      table.scrollWidth <= table.clientWidth));
  };
  let chosen = null;
  if (presenting) {
    chosen = texts.presentationFits.find(([factor, below]) => tryScale(factor, below)) ?? texts.presentationFits.at(-1);
  } else if (fixedScale) {
    chosen = [fixedScale, !tryScale(fixedScale, false)];
  } else {
    chosen = texts.fits.find(([factor, below]) => tryScale(factor, below)) ?? texts.fits.at(-1);
  }
  tryScale(chosen[0], chosen[1]);

  main.dataset.scale = String(scale);
  document.body.classList.toggle("scrolls", room.scrollHeight > room.clientHeight || room.scrollWidth > room.clientWidth);
  main.dataset.fittedTo = `${room.clientWidth}x${room.clientHeight}`;
  show();
}

async function load() {
  const engineReady = engineBinary("tovalesk-lesson-engine.wasm").then((wasmBinary) => createTovaleskLesson({ wasmBinary }));
  // The base picture as the page shows it in the canvas's place, the second as its file has it.
  const shown = $("LessonBase");
  const pictures = Promise.all([
    shown.decode().then(() => createImageBitmap(shown, { colorSpaceConversion: "none", premultiplyAlpha: "none" })),
    decodePicture("second.jpg"),
  ]);
  engine = await engineReady;
  library = new LessonLibrary(engine);
  texts = library.json(engine._LessonTexts());
  buildLesson(texts, (index) => {
    if (index === state.mode) return;
    const withPointer = pointerChoice;
    pointerChoice = false;
    choose(index, withPointer);
  });
  listen();
  const chosen = readAddress(library, texts);
  outlines.checked = chosen.outlines;
  arrival.checked = chosen.arrival;
  fixedScale = chosen.scale;
  const [base, second] = await pictures;
  library.withMemory([pixelsOf(base), pixelsOf(second)], (basePixels, secondPixels) =>
    engine._LessonPictures(basePixels, secondPixels, base.width, base.height));
  engine._LessonSetSpeed(chosen.speed >= 0 ? chosen.speed : texts.defaultSpeed);
  // Where the system asks for less motion, a chosen mode waits to be played.
  const lessMotion = matchMedia("(prefers-reduced-motion: reduce)");
  engine._LessonSetReducedMotion(lessMotion.matches ? 1 : 0);
  lessMotion.addEventListener("change", () => engine._LessonSetReducedMotion(lessMotion.matches ? 1 : 0));
  engine._LessonLoad(chosen.mode ?? -1);
  if (chosen.tick !== null) engine._LessonGoToTick(chosen.tick);
  sizeWords();
  sync();
  fit();
  // A zoom is the reader's own: the lesson keeps its factor and the zoom
  // enlarges it; a resize at the zoom it was fitted at, or of the text, fits it again.
  const fittedRatio = devicePixelRatio;
  addEventListener("resize", () => devicePixelRatio === fittedRatio && fit());
  new ResizeObserver(() => requestAnimationFrame(fit)).observe($("TextScale"));
  // The focus starts on the chosen mode, where a screen reader looks.
  const radio = document.querySelector('input[name="Mode"]:checked');
  (radio || document.querySelector('input[name="Mode"]')).focus({ preventScroll: true });
  document.body.dataset.ready = "";
}

load().catch((error) => {
  const line = $("PictureError");
  line.textContent = error instanceof Error ? error.message : String(error);
  line.hidden = false;
  console.error(error);
});
