// The pixel file (pixels/PixelFile.h) read in JavaScript, for the tests:
// "TOVRGB32", the width and the height as 32-bit little-endian numbers, then
// the rows of 32-bit pixels (0xffRRGGBB, little-endian), top to bottom.
export const magic = "TOVRGB32";
export const headerBytes = 16;

// The picture in a file's bytes (a Buffer), as a canvas gives it: RGBA bytes.
export function readPixelFile(file) {
  if (file.length < headerBytes || file.subarray(0, 8).toString("latin1") !== magic) {
    throw new Error("not a pixel file: it does not start with " + magic);
  }
  const width = file.readUInt32LE(8);
  const height = file.readUInt32LE(12);
  if (file.length !== headerBytes + width * height * 4) {
    throw new Error(`a pixel file of ${width} x ${height} is ${headerBytes + width * height * 4} bytes, not ${file.length}`);
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; i++) {
    const pixel = file.readUInt32LE(headerBytes + 4 * i);
    rgba[4 * i] = (pixel >> 16) & 0xff;
    rgba[4 * i + 1] = (pixel >> 8) & 0xff;
    rgba[4 * i + 2] = pixel & 0xff;
    rgba[4 * i + 3] = 0xff;
  }
  return { width, height, rgba };
}
