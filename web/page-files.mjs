// The photographs and the engine's code, fetched beside the page or, in the
// offline file, carried inside it.
// The files that the offline page carries inside itself (base64, by name),
// so that it runs opened as a file; the served site has none and fetches.
const embeddedFiles = document.getElementById("TovaleskFiles");
export const embedded = embeddedFiles ? JSON.parse(embeddedFiles.textContent) : null;

export function embeddedBytes(name) {
  const text = atob(embedded[name]);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// A file the page asked for ahead of its script (window.tovaleskAhead, by
// name), taken once; else asked for now.
async function fetched(name) {
  const ahead = window.tovaleskAhead?.[name];
  if (ahead) delete window.tovaleskAhead[name];
  const response = await (ahead ?? fetch(new URL(name, document.baseURI)));
  if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
  return response;
}

// The engine's code, for its module's wasmBinary.
export async function engineBinary(name) {
  return embedded ? embeddedBytes(name) : new Uint8Array(await (await fetched(name)).arrayBuffer());
}

// A photograph decoded as its file's own pixels, with no colour conversion,
// as the desktop program shows it.
export async function decodePicture(name) {
  const blob = embedded ? new Blob([embeddedBytes(name)], { type: "image/jpeg" }) : await (await fetched(name)).blob();
  return decodeBlob(blob);
}

// A picture file's own pixels, with no colour conversion.
export function decodeBlob(blob) {
  return createImageBitmap(blob, { colorSpaceConversion: "none", premultiplyAlpha: "none" });
}

