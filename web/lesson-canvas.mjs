// What the lesson page draws on its canvas: the picture enlarged pixel by
// pixel, and the tick's rectangles outlined and numbered in painting order.

// A picture's own pixels, RGBA.
export function pixelsOf(bitmap) {
  const scratch = document.createElement("canvas");
  scratch.width = bitmap.width;
  scratch.height = bitmap.height;
  const scratchContext = scratch.getContext("2d", { willReadFrequently: true });
  scratchContext.drawImage(bitmap, 0, 0);
  return scratchContext.getImageData(0, 0, bitmap.width, bitmap.height).data;
}

// The picture drawn at `scale`, each of its pixels a block of scale x scale
// canvas pixels: put at its own size on a canvas of its own, then drawn
// enlarged by the browser with no smoothing, which copies each pixel whole.
const picture = document.createElement("canvas");
export function drawEnlarged(context, rgba, width, height, scale) {
  if (picture.width !== width || picture.height !== height) {
    picture.width = width;
    picture.height = height;
  }
  picture.getContext("2d").putImageData(new ImageData(rgba, width, height), 0, 0);
  context.save();
  context.imageSmoothingEnabled = false;
  context.drawImage(picture, 0, 0, width * scale, height * scale);
  context.restore();
}

// A pupil's rectangles just outside the outlines, dashed in their own
// colour and numbered in their painting order at the bottom-right corner, so
// that a rectangle painted in another place or order shows beside the
// expected one.
export function drawPupil(context, view, { scale, look, fontPixels, faces }) {
  const canvas = context.canvas;
  context.save();
  context.font = `bold ${fontPixels}px ${faces}`;
  context.textAlign = "center";
  context.textBaseline = "middle";
  view.pupil.forEach(([x, y, w, h], i) => {
    if (w <= 0 || h <= 0) return;
    const [left, top, width, height] = [x * scale - 2, y * scale - 2, w * scale + 3, h * scale + 3];
    context.lineWidth = look.outlineWidth + 1;
    context.setLineDash([]);
    context.strokeStyle = look.edge;
    context.strokeRect(left + 0.5, top + 0.5, width, height);
    context.setLineDash([3 * (look.outlineWidth + 1), 3 * (look.outlineWidth + 1)]);
    context.strokeStyle = look.pupil;
    context.strokeRect(left + 0.5, top + 0.5, width, height);
    const number = String(i + 1);
    const labelWidth = Math.ceil(context.measureText(number).width) + 8;
    const labelHeight = fontPixels + 4;
    const labelLeft = Math.max(1, Math.min(left + width - 3 - labelWidth, canvas.width - 1 - labelWidth));
    const labelTop = Math.max(1, Math.min(top + height - 3 - labelHeight, canvas.height - 1 - labelHeight));
    context.fillStyle = look.edge;
    context.fillRect(labelLeft, labelTop, labelWidth, labelHeight);
    context.fillStyle = look.pupil;
    context.fillText(number, labelLeft + labelWidth / 2, labelTop + labelHeight / 2 + 1);
  });
  context.restore();
}

// The earlier ticks' rectangles faint, the tick's own outlined and numbered,
// in the lesson's look, at `scale`, numbers of `fontPixels` in `faces`.
export function drawOutlines(context, view, { scale, look, fontPixels, faces }) {
  const canvas = context.canvas;
  const box = ([x, y, w, h]) => [x * scale, y * scale, w * scale, h * scale];
  context.save();
  context.lineWidth = look.earlierWidth;
  context.strokeStyle = look.earlier;
  for (const rect of view.earlier) {
    if (rect[2] <= 0 || rect[3] <= 0) continue;
    const [x, y, w, h] = box(rect);
    context.strokeRect(x + 0.5, y + 0.5, w - 1, h - 1);
  }
  context.font = `bold ${fontPixels}px ${faces}`;
  context.textAlign = "center";
  context.textBaseline = "middle";
  view.current.forEach((rect, i) => {
    if (rect[2] <= 0 || rect[3] <= 0) return;
    const [x, y, w, h] = box(rect);
    context.lineWidth = look.edgeWidth;
    context.strokeStyle = look.edge;
    context.strokeRect(x + 1.5, y + 1.5, w - 3, h - 3);
    context.lineWidth = look.outlineWidth;
    context.strokeStyle = look.outline;
    context.strokeRect(x + 1.5, y + 1.5, w - 3, h - 3);
    // The number in painting order, inside the rectangle's top-left corner,
    // kept on the canvas.
    const number = String(i + 1);
    const labelWidth = Math.ceil(context.measureText(number).width) + 8;
    const labelHeight = fontPixels + 4;
    const left = Math.min(x + 3, canvas.width - 1 - labelWidth);
    const top = Math.min(y + 3, canvas.height - 1 - labelHeight);
    context.fillStyle = look.edge;
    context.fillRect(left, top, labelWidth, labelHeight);
    context.fillStyle = look.outline;
    context.fillText(number, left + labelWidth / 2, top + labelHeight / 2 + 1);
  });
  context.restore();
}
