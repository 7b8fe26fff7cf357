// The lesson library's memory seen from the page: bytes looked at in it,
// its JSON answers read, and byte arrays and texts copied into it for one
// call and freed after.
export class LessonLibrary {
  constructor(engine) {
    this.engine = engine;
  }

  // The `count` bytes in the library's memory themselves, valid only until
  // the library is next called (its memory may move when it grows): for
  // a picture handed straight to a canvas, which copies it.
  viewAt(pointer, count) {
    return new Uint8ClampedArray(this.engine.HEAPU8.buffer, pointer, count);
  }

  json(pointer) {
    return JSON.parse(this.engine.UTF8ToString(pointer));
  }

  text(pointer) {
    return this.engine.UTF8ToString(pointer);
  }

  // Calls `call` with the pointers of `values` (byte arrays, or texts ended by
  // a zero byte) in the library's memory.
  withMemory(values, call) {
    const engine = this.engine;
    const pointers = values.map((value) => {
      const bytes = typeof value === "string" ? new TextEncoder().encode(`${value}\0`) : value;
      const pointer = engine._malloc(Math.max(1, bytes.length));
      engine.HEAPU8.set(bytes, pointer);
      return pointer;
    });
    try {
      return call(...pointers);
    } finally {
      pointers.forEach((pointer) => engine._free(pointer));
    }
  }
}
