// The lesson page's address: the desktop's options read by the desktop's
// own rules (the lesson library's), and the page's own.
function earlyMode() {
  const checked = document.querySelector('input[name="Mode"]:checked');
  return checked ? Number(checked.value) : null;
}

// The desktop's options, from the address, read by the desktop's own rules
// (the library's): mode, tick, scale, outlines; and the page's own,
// arrival (on or off) and speed (how many times slower: 1, 2, 4 or 10). A
// value that cannot be used is named in a notice, and the usual one taken.
export function readAddress(library, texts) {
  const engine = library.engine;
  const parameters = new URLSearchParams(location.search);
  const refused = [];
  const read = (name, usable) => {
    if (!parameters.has(name)) return null;
    const value = parameters.get(name);
    const got = usable(value);
    if (got === null) refused.push(`${name}=${value}`);
    return got;
  };
  const desktop = (name) => read(name, (value) => {
    const number = library.withMemory([name, value], (namePointer, valuePointer) =>
      engine._LessonAddressValue(namePointer, valuePointer));
    return number < 0 ? null : number;
  });
  const onOff = (name) => read(name, (value) => (value === "on" || value === "off" ? value === "on" : null));
  const speedIndex = (value) => {
    const index = /^[0-9]+$/.test(value) ? texts.speedFactors.indexOf(Number(value)) : -1;
    return index < 0 ? null : index;
  };
  const chosen = {
    // Else a mode chosen before the script arrived.
    mode: desktop("mode") ?? earlyMode(),
    tick: desktop("tick"),
    scale: desktop("scale"),
    outlines: desktop("outlines") !== 0,
    arrival: onOff("arrival") ?? false,
    speed: read("speed", speedIndex) ?? -1,
  };
  if (refused.length > 0) {
    const notice = document.getElementById("AddressNotice");
    notice.textContent = texts.addressNotice.replace("%1", refused.join(", "));
    notice.hidden = false;
  }
  return chosen;
}
