// The lesson page's fixed parts, made once from the lesson library's words:
// the title, what the mode buttons do, the transport's names, the check boxes, the
// speeds and the table's head and rows; and the rows as each tick fills them.

export function buildLesson(texts, onModeChecked) {
  const $ = (id) => document.getElementById(id);
  document.title = texts.title;
  // The modes are in the page from the start, in their order.
  document.querySelectorAll('input[name="Mode"]').forEach((radio, index) => {
    // A check by click, Space or an arrow loads the mode and plays it.
    radio.addEventListener("change", () => {
      if (radio.checked) onModeChecked(index);
    });
  });
  $("Lesson").style.setProperty("--mark", texts.look.mark);
  $("OutlinesText").textContent = texts.outlines;
  $("ArrivalText").textContent = texts.arrival;
  $("SpeedLabel").textContent = texts.speed;
  for (const name of texts.speeds) $("Speed").add(new Option(name));
  const transport = { First: texts.first, Back: texts.previous, Forward: texts.next, Last: texts.last };
  for (const [id, name] of Object.entries(transport)) {
    $(id).title = name;
    $(id).setAttribute("aria-label", name);
  }
  $("Slider").setAttribute("aria-label", texts.slider);
  $("LessonCanvas").setAttribute("aria-label", texts.canvas);
  $("FullScreen").textContent = texts.fullScreen;
  $("FullScreen").title = texts.fullScreenHint;
  $("Leave").textContent = texts.leaveFullScreen;
  $("OwnPictures").textContent = texts.ownPictures;
  $("OwnPictures").title = texts.ownPicturesHint;
  $("CheckSolution").textContent = texts.checkSolution;
  $("CheckSolution").title = texts.checkSolutionHint;
  $("PasteSummary").textContent = texts.pasteSolution;
  $("CheckPasted").textContent = texts.checkPasted;
  $("Lesson").style.setProperty("--pupil", texts.look.pupil);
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
}

export function showRows(rows) {
  const body = document.getElementById("Rects").tBodies[0];
  // Four rows always, a tick's most, so that the table keeps its size.
  body.querySelectorAll("tr").forEach((row, i) => {
    const cells = rows[i] || [];
    row.hidden = false;
    // Only what changed, so that a step lays out no more than it must.
    row.querySelectorAll("td").forEach((cell, column) => {
      const text = cells[column] ?? "";
      if (cell.textContent !== text) cell.textContent = text;
    });
    row.setAttribute("aria-hidden", rows[i] ? "false" : "true");
  });
}

// What the lesson says, in the page's one live region: once each, in order,
// a repeat too (a live region says only what changed).
export function say(region, text) {
  region.textContent = region.textContent === text ? `${text}\u00a0` : text;
}

// How much a zoom of the text alone (Firefox's) enlarges the words: the
// probe is a letter of 100 pixels, out of sight. The lesson is enlarged as
// much instead and its words kept at their share, so that the layout grows
// with its text.
export function textScale(probe) {
  return parseFloat(getComputedStyle(probe).fontSize) / 100 || 1;
}

// The play button is a toggle, pressed while the lesson plays: its name
// stays, its tooltip says what a press does now.
export function showPlaying(button, playing, texts) {
  const hint = playing ? texts.pause : texts.play;
  if (button.title === hint) return;
  button.title = hint;
  button.setAttribute("aria-label", texts.playToggle);
  button.setAttribute("aria-pressed", String(playing));
}
