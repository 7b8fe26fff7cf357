// The class's own pictures on the lesson page: two of one size, first the
// base, then the second. Each file is judged by the lesson library from its
// first and last bytes, and only then decoded here, upright; nothing leaves
// the computer.
import { pixelsOf } from "./lesson-canvas.mjs";
import { decodeBlob } from "./page-files.mjs";

// Hands `files` to the library, which takes them or says why not: its
// sentence, "" when they were taken. `current()` tells whether this choice
// is still the last one; an earlier one still decoding gives way (null).
export async function handOverPictures(library, texts, files, current) {
  const engine = library.engine;
  const problem = library.text(engine._LessonPictureCountProblem(files.length));
  if (problem !== "") return problem;
  const parts = await Promise.all(files.map(async (file) => [
    new Uint8Array(await file.slice(0, texts.headBytes).arrayBuffer()),
    new Uint8Array(await file.slice(Math.max(0, file.size - texts.tailBytes)).arrayBuffer()),
  ]));
  if (!current()) return null;
  const judged = files.map((file, slot) => library.withMemory([file.name, ...parts[slot]], (name, head, tail) =>
    engine._LessonJudgeFile(slot, name, head, parts[slot][0].length, tail, parts[slot][1].length) === 1));
  if (judged.every(Boolean)) {
    const bitmaps = await Promise.all(files.map((file) => decodeBlob(file).catch(() => null)));
    if (!current()) {
      bitmaps.forEach((bitmap) => bitmap?.close());
      return null;
    }
    bitmaps.forEach((bitmap, slot) => {
      if (!bitmap) {
        engine._LessonDecoded(slot, 0, 0, 0);
        return;
      }
      library.withMemory([pixelsOf(bitmap)], (rgba) => engine._LessonDecoded(slot, rgba, bitmap.width, bitmap.height));
      bitmap.close();
    });
  }
  return library.text(engine._LessonTakePictures());
}
