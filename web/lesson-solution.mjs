// A pupil's own program on the lesson page: the text file of its paint calls
// chosen, or its text pasted, handed to the lesson library, which checks it
// and opens the lesson at the first difference. Nothing leaves the computer.
const $ = (id) => document.getElementById(id);

// The first bytes of a file or of pasted text: no more than the largest a
// solution can be and one byte to know it is larger.
async function firstBytes(source, largest) {
  if (typeof source === "string") return new TextEncoder().encode(source.slice(0, largest + 1)).slice(0, largest + 1);
  return new Uint8Array(await source.slice(0, largest + 1).arrayBuffer());
}

// Wires the button, the file input and the pasted text; `checked()` comes
// after the library has taken each.
export function listenForSolutions(library, texts, checked) {
  const hand = async (source) => {
    const bytes = await firstBytes(source, texts.largestSolution);
    library.withMemory([bytes], (pointer) => library.engine._LessonCheckSolution(pointer, bytes.length));
    checked();
  };
  $("CheckSolution").addEventListener("click", () => $("SolutionFile").click());
  $("SolutionFile").addEventListener("change", () => {
    const [file] = $("SolutionFile").files;
    $("SolutionFile").value = "";
    if (file) hand(file);
  });
  $("CheckPasted").addEventListener("click", () => hand($("PastedSolution").value));
}

// The verdict under the transport, there only while a check is loaded.
export function showVerdict(verdict) {
  const shown = $("Verdict");
  if (shown.textContent !== verdict) shown.textContent = verdict;
  shown.hidden = verdict === "";
}
