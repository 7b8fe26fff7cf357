// The lesson page's fixed parts: its words are in the page from the first
// paint (written there from the same texts as the library's); the script
// gives the modes what they do and the marks their colours, and fills the
// table's rows as each tick does.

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
  $("Lesson").style.setProperty("--pupil", texts.look.pupil);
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
