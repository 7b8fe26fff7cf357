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

// A photograph decoded as its file's own pixels, with no colour conversion,
// as the desktop program shows it.
export async function decodePicture(name) {
  let blob;
  if (embedded) {
    blob = new Blob([embeddedBytes(name)], { type: "image/jpeg" });
  } else {
    const response = await fetch(new URL(name, document.baseURI));
    if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
    blob = await response.blob();
  }
  return decodeBlob(blob);
}

// A picture file's own pixels, with no colour conversion.
export function decodeBlob(blob) {
  return createImageBitmap(blob, { colorSpaceConversion: "none", premultiplyAlpha: "none" });
}

