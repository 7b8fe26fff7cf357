// The lesson page's binding: the lesson's run, words and arrival map come
// from the lesson library (tovalesk-lesson-engine.wasm); this module lays
// them out, draws the canvas enlarged with its outlines, and passes the
// teacher's choices and keys on.
import createTovaleskLesson from "./tovalesk-lesson-engine.mjs";
import { decodeBlob, decodePicture, embedded, embeddedBytes } from "./page-files.mjs";
import { StepTimer } from "./step-timer.mjs";

const main = document.getElementById("Lesson");
const canvas = document.getElementById("LessonCanvas");
const context = canvas.getContext("2d", { alpha: false });
const $ = (id) => document.getElementById(id);
const slider = $("Slider");
const playButton = $("Play");
const outlines = $("Outlines");
const arrival = $("Arrival");
const speed = $("Speed");
const intervalMs = Number(main.dataset.stepIntervalMs);

// The outlines: yellow on a black edge stands out on the warm photograph and
// on the cool one alike; the earlier ticks' rectangles faint and white.
const outlineColour = "rgb(255, 224, 0)";
const earlierColour = "rgba(255, 255, 255, 0.314)";
const arrivalOpacity = 0.65;
// The outlines' numbers in the page's own faces, read once.
const numberFaces = getComputedStyle(document.body).fontFamily;

let engine;
let texts;
let width = 0;
let height = 0;
let scale = 1;
let fixedScale = null;
let mode = -1;
let lastTick = 0;
let position = 0; // tick * 2 + (the base picture back ? 1 : 0)
let arrivalLayer = null;
let arrivalMode = -1;
const timer = new StepTimer(intervalMs, () => {
  if (position === engine._LessonLast()) togglePlay();
  else goTo(engine._LessonNext(position));
});

const tickOf = (at) => Math.floor(at / 2);

// Copies `count` bytes out of the library's memory.
function bytesAt(pointer, count) {
  return new Uint8ClampedArray(engine.HEAPU8.buffer, pointer, count).slice();
}

function json(pointer) {
  return JSON.parse(engine.UTF8ToString(pointer));
}

// A picture's own pixels, RGBA.
function pixelsOf(bitmap) {
  const scratch = document.createElement("canvas");
  scratch.width = bitmap.width;
  scratch.height = bitmap.height;
  const scratchContext = scratch.getContext("2d", { willReadFrequently: true });
  scratchContext.drawImage(bitmap, 0, 0);
  return scratchContext.getImageData(0, 0, bitmap.width, bitmap.height).data;
}

// Hands both pictures to the library; the run starts again with the mode chosen.
function setPictures(base, second) {
  const baseBytes = pixelsOf(base);
  const secondBytes = pixelsOf(second);
  const basePointer = engine._malloc(baseBytes.length);
  const secondPointer = engine._malloc(secondBytes.length);
  engine.HEAPU8.set(baseBytes, basePointer);
  engine.HEAPU8.set(secondBytes, secondPointer);
  engine._LessonPictures(basePointer, secondPointer, base.width, base.height);
  engine._free(basePointer);
  engine._free(secondPointer);
  width = base.width;
  height = base.height;
  arrivalMode = -1;
  choose(mode);
}

// Each picture pixel becomes a block of scale x scale canvas pixels.
function enlarged(rgba) {
  const out = new ImageData(width * scale, height * scale);
  const from = new Uint32Array(rgba.buffer, rgba.byteOffset, width * height);
  const to = new Uint32Array(out.data.buffer);
  const rowLength = width * scale;
  for (let y = 0; y < height; y++) {
    const first = y * scale * rowLength;
    for (let x = 0; x < width; x++) to.fill(from[y * width + x], first + x * scale, first + (x + 1) * scale);
    for (let k = 1; k < scale; k++) to.copyWithin(first + k * rowLength, first, first + rowLength);
  }
  return out;
}

function arrivalImage(forMode) {
  if (forMode !== arrivalMode) {
    const layer = document.createElement("canvas");
    layer.width = width;
    layer.height = height;
    const rgba = bytesAt(engine._LessonArrival(forMode), width * height * 4);
    layer.getContext("2d").putImageData(new ImageData(rgba, width, height), 0, 0);
    arrivalLayer = layer;
    arrivalMode = forMode;
  }
  return arrivalLayer;
}

function drawOutlines(view) {
  const box = ([x, y, w, h]) => [x * scale, y * scale, w * scale, h * scale];
  context.save();
  context.lineWidth = 1;
  context.strokeStyle = earlierColour;
  for (const rect of view.earlier) {
    if (rect[2] <= 0 || rect[3] <= 0) continue;
    const [x, y, w, h] = box(rect);
    context.strokeRect(x + 0.5, y + 0.5, w - 1, h - 1);
  }
  const fontPixels = Math.max(12, Math.round(6 * scale));
  context.font = `bold ${fontPixels}px ${numberFaces}`;
  context.textAlign = "center";
  context.textBaseline = "middle";
  view.current.forEach((rect, i) => {
    if (rect[2] <= 0 || rect[3] <= 0) return;
    const [x, y, w, h] = box(rect);
    context.lineWidth = 3;
    context.strokeStyle = "#000";
    context.strokeRect(x + 1.5, y + 1.5, w - 3, h - 3);
    context.lineWidth = 1;
    context.strokeStyle = outlineColour;
    context.strokeRect(x + 1.5, y + 1.5, w - 3, h - 3);
    // The number in painting order, inside the rectangle's top-left corner,
    // kept on the canvas.
    const number = String(i + 1);
    const labelWidth = Math.ceil(context.measureText(number).width) + 8;
    const labelHeight = fontPixels + 4;
    const left = Math.min(x + 3, canvas.width - 1 - labelWidth);
    const top = Math.min(y + 3, canvas.height - 1 - labelHeight);
    context.fillStyle = "#000";
    context.fillRect(left, top, labelWidth, labelHeight);
    context.fillStyle = outlineColour;
    context.fillText(number, left + labelWidth / 2, top + labelHeight / 2 + 1);
  });
  context.restore();
}

function setText(id, text) {
  const element = $(id);
  if (element.textContent !== text) element.textContent = text;
}

function showRows(rows) {
  const body = $("Rects").tBodies[0];
  // Four rows always, a tick's most, so that the table keeps its size.
  body.querySelectorAll("tr").forEach((row, i) => {
    const cells = rows[i] || [];
    row.hidden = false;
    row.querySelectorAll("td").forEach((cell, column) => {
      cell.textContent = cells[column] ?? "";
    });
    row.setAttribute("aria-hidden", rows[i] ? "false" : "true");
  });
}

function show() {
  const view = json(engine._LessonViewText(position));
  const rgba = bytesAt(engine._LessonCanvas(position), width * height * 4);
  context.putImageData(enlarged(rgba), 0, 0);
  if (arrival.checked) {
    context.save();
    context.imageSmoothingEnabled = false;
    context.globalAlpha = arrivalOpacity;
    context.drawImage(arrivalImage(view.mode), 0, 0, canvas.width, canvas.height);
    context.restore();
  }
  if (outlines.checked) drawOutlines(view);
  slider.max = String(lastTick);
  slider.value = String(tickOf(position));
  setText("Count", view.count);
  slider.setAttribute("aria-valuetext", view.count);
  setText("Mark", view.mark);
  $("Mark").classList.toggle("empty", view.mark === "");
  setText("Title", view.title);
  setText("Before", view.before);
  setText("Test", view.test);
  setText("After", view.after);
  showRows(view.rows);
  main.dataset.tick = String(tickOf(position));
  main.dataset.restored = String(position % 2 === 1);
}

function goTo(at) {
  position = at;
  show();
}

function choose(chosen) {
  timer.disable();
  setPlaying(false);
  mode = chosen;
  engine._LessonChoose(mode);
  lastTick = engine._LessonLastTick();
  const radio = document.querySelector(`input[name="Mode"][value="${mode}"]`);
  if (radio) radio.checked = true;
  goTo(0);
}

function setPlaying(playing) {
  playButton.title = `${playing ? texts.pause : texts.play} — ${texts.playName}`;
  playButton.setAttribute("aria-label", playButton.title);
  playButton.setAttribute("aria-pressed", String(playing));
}

function togglePlay() {
  if (timer.running) {
    timer.disable();
  } else {
    // Playing from the end starts again from the beginning.
    if (position === engine._LessonLast()) goTo(0);
    if (lastTick > 0) timer.enable();
  }
  setPlaying(timer.running);
}

const stepForward = () => goTo(engine._LessonNext(position));
const stepBack = () => goTo(engine._LessonPrevious(position));
const goToFirst = () => goTo(0);
const goToLast = () => goTo(engine._LessonLast());

function setSpeed(index) {
  const clamped = Math.max(0, Math.min(texts.speedFactors.length - 1, index));
  speed.selectedIndex = clamped;
  timer.setInterval(intervalMs * texts.speedFactors[clamped]);
}

// The page's fixed words, its mode buttons and its table's head.
function build() {
  document.title = texts.title;
  $("ModesLegend").textContent = texts.modeGroup;
  texts.modes.forEach((caption, index) => {
    const label = document.createElement("label");
    const radio = document.createElement("input");
    radio.type = "radio";
    radio.name = "Mode";
    radio.value = String(index);
    label.append(radio, " ", caption);
    $("Modes").append(label);
    // A check by click, Space or an arrow loads the mode and plays it.
    radio.addEventListener("change", () => {
      if (!radio.checked) return;
      choose(index);
      togglePlay();
    });
  });
  $("OutlinesText").textContent = texts.outlines;
  $("ArrivalText").textContent = texts.arrival;
  $("SpeedLabel").textContent = texts.speed;
  for (const name of texts.speeds) speed.add(new Option(name));
  const transport = { First: texts.first, Back: texts.previous, Forward: texts.next, Last: texts.last };
  for (const [id, name] of Object.entries(transport)) {
    $(id).title = name;
    $(id).setAttribute("aria-label", name);
  }
  slider.setAttribute("aria-label", texts.slider);
  canvas.setAttribute("aria-label", texts.canvas);
  $("Numbers").setAttribute("aria-label", texts.numbers);
  $("OwnPictures").textContent = texts.ownPictures;
  $("OwnPictures").title = texts.ownPicturesHint;
  const table = $("Rects");
  table.setAttribute("aria-label", texts.table);
  const caption = table.createCaption();
  caption.className = "live";
  caption.textContent = texts.table;
  const head = table.tHead.rows[0];
  for (const column of texts.columns) {
    const cell = document.createElement("th");
    cell.scope = "col";
    cell.textContent = column;
    head.append(cell);
  }
  for (let row = 0; row < 4; row++) {
    const line = table.tBodies[0].insertRow();
    for (let column = 0; column < texts.columns.length; column++) line.insertCell();
  }
  setPlaying(false);
}

function listen() {
  $("First").addEventListener("click", goToFirst);
  $("Back").addEventListener("click", stepBack);
  playButton.addEventListener("click", togglePlay);
  $("Forward").addEventListener("click", stepForward);
  $("Last").addEventListener("click", goToLast);
  slider.addEventListener("input", () => {
    const tick = Number(slider.value);
    if (tick !== tickOf(position)) goTo(tick * 2);
  });
  outlines.addEventListener("change", show);
  arrival.addEventListener("change", show);
  speed.addEventListener("change", () => setSpeed(speed.selectedIndex));
  // Return and Enter choose a focused mode and toggle a focused check box, as Space does.
  main.addEventListener("keydown", (event) => {
    const target = event.target;
    if ((event.key === "Enter") && target instanceof HTMLInputElement && ["radio", "checkbox"].includes(target.type)) {
      event.preventDefault();
      if (target.type === "radio" && target.checked) {
        choose(Number(target.value));
        togglePlay();
      } else {
        target.click();
      }
    }
  });
  // The transport's keys: bare where the focused control has no use for
  // them (the canvas, the numbers), with Ctrl wherever the focus is.
  document.addEventListener("keydown", (event) => {
    if (event.defaultPrevented || event.altKey || event.metaKey) return;
    const target = event.target;
    const usesKeys = target instanceof HTMLInputElement || target instanceof HTMLSelectElement ||
      target instanceof HTMLButtonElement;
    if (usesKeys && !event.ctrlKey) return;
    const actions = { " ": togglePlay, ArrowRight: stepForward, ArrowLeft: stepBack, Home: goToFirst, End: goToLast };
    const action = actions[event.key];
    if (!action) return;
    event.preventDefault();
    action();
  });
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

// What keeps pictures from the lesson, in the library's words; "" where they suit.
function picturesProblem(base, second) {
  const names = [base.name, second.name].map((name) => {
    const bytes = new TextEncoder().encode(name);
    const pointer = engine._malloc(bytes.length + 1);
    engine.HEAPU8.set(bytes, pointer);
    engine.HEAPU8[pointer + bytes.length] = 0;
    return pointer;
  });
  try {
    return engine.UTF8ToString(engine._LessonPicturesProblem(
      names[0], base.bitmap ? 1 : 0, base.bitmap?.width ?? 0, base.bitmap?.height ?? 0,
      names[1], second.bitmap ? 1 : 0, second.bitmap?.width ?? 0, second.bitmap?.height ?? 0));
  } finally {
    names.forEach((name) => engine._free(name));
  }
}

// The class's own pictures: two of one size, first the base, then the
// second. They are decoded here and never leave the computer. Whatever is
// wrong is said in one line, and the pictures shown so far stay.
async function takePictures(files) {
  const error = $("PictureError");
  const say = (text) => {
    error.textContent = text;
    error.hidden = text === "";
    return text === "";
  };
  if (!say(engine.UTF8ToString(engine._LessonPictureCountProblem(files.length)))) return;
  const decoded = [];
  for (const file of files) {
    let bitmap = null;
    try {
      if (["image/jpeg", "image/png"].includes(file.type)) bitmap = await decodeBlob(file);
    } catch {
      bitmap = null;
    }
    decoded.push({ name: file.name, bitmap });
  }
  if (!say(picturesProblem(decoded[0], decoded[1]))) return;
  setPictures(decoded[0].bitmap, decoded[1].bitmap);
  fit();
}

// The largest whole factor at which the whole lesson fits the window, with
// the table beside the modes or, where that is too wide, below.
function fit() {
  const room = document.documentElement;
  main.style.zoom = "";
  const tryScale = (factor, below) => {
    scale = factor;
    main.style.setProperty("--s", String(factor));
    main.classList.toggle("below", below);
    canvas.width = width * factor;
    canvas.height = height * factor;
    canvas.style.width = `${width * factor}px`;
    canvas.style.height = `${height * factor}px`;
    return room.scrollWidth <= room.clientWidth && room.scrollHeight <= room.clientHeight;
  };
  let chosen = null;
  if (fixedScale) {
    chosen = [fixedScale, !tryScale(fixedScale, false)];
  } else {
    for (let factor = 6; factor >= 1 && !chosen; factor--) {
      if (tryScale(factor, false)) chosen = [factor, false];
      else if (tryScale(factor, true)) chosen = [factor, true];
    }
    chosen ??= [1, true];
  }
  tryScale(chosen[0], chosen[1]);
  // Where not even factor 1 fits the width (a phone), the whole lesson is
  // made smaller until it does.
  if (!fixedScale && room.scrollWidth > room.clientWidth) {
    main.style.zoom = String(Math.max(0.1, (room.clientWidth - 12) / main.getBoundingClientRect().width));
  }
  main.dataset.scale = String(scale);
  main.dataset.fittedTo = `${room.clientWidth}x${room.clientHeight}`;
  show();
}

// The desktop's options, from the address: mode, tick, scale, outlines,
// arrival, speed (how many times slower: 1, 2, 4 or 10).
function options() {
  const parameters = new URLSearchParams(location.search);
  const number = (name, low, high) => {
    if (!parameters.has(name)) return null;
    const value = Number(parameters.get(name));
    return Number.isInteger(value) && value >= low && value <= high ? value : null;
  };
  return {
    mode: number("mode", 0, texts.modes.length - 1),
    tick: number("tick", 0, 1e9),
    scale: number("scale", 1, texts.largestScale),
    outlines: parameters.get("outlines") !== "off",
    arrival: parameters.get("arrival") === "on",
    speed: texts.speedFactors.indexOf(number("speed", 1, 1000)),
  };
}

async function load() {
  const engineReady = createTovaleskLesson(embedded ? { wasmBinary: embeddedBytes("tovalesk-lesson-engine.wasm") } : {});
  const pictures = Promise.all([decodePicture("base.jpg"), decodePicture("second.jpg")]);
  engine = await engineReady;
  texts = json(engine._LessonTexts());
  build();
  listen();
  const chosen = options();
  outlines.checked = chosen.outlines;
  arrival.checked = chosen.arrival;
  setSpeed(chosen.speed >= 0 ? chosen.speed : texts.defaultSpeed);
  fixedScale = chosen.scale;
  mode = chosen.mode ?? -1;
  const [base, second] = await pictures;
  setPictures(base, second);
  if (chosen.tick !== null) goTo(Math.min(chosen.tick, lastTick) * 2);
  fit();
  addEventListener("resize", fit);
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
