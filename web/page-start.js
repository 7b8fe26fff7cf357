// The page's own script starts once the base picture is on screen: until
// then nothing takes the network or the main thread from it. The offline page
// carries the script inside itself, just before this; the site has it beside,
// named on this script's element with the picture it waits for.
(function () {
  const own = document.currentScript.dataset;
  const shown = document.getElementById(own.picture);
  function start() {
    // What the script needs is asked for by the head's script, at the latest
    // as the picture arrives; here too, in case the picture's preload never
    // said so (the offline page has it all inside).
    window.tovaleskAskAhead?.();
    const script = document.createElement("script");
    script.type = "module";
    const inside = document.getElementById("TovaleskModule");
    if (inside) {
      script.textContent = inside.textContent;
    } else {
      script.src = own.module;
    }
    document.body.append(script);
  }
  // The frame after the one that painted the picture has begun...
  const painted = new Promise((resolve) => {
    const afterNextPaint = () => requestAnimationFrame(() => requestAnimationFrame(resolve));
    if (shown.complete) {
      afterNextPaint();
    } else {
      shown.addEventListener("load", afterNextPaint, { once: true });
      // A picture that cannot be shown is the script's to report.
      shown.addEventListener("error", resolve, { once: true });
    }
  });
  // ...and the first paint has reached the screen, where the browser says
  // when: a frame is painted well before the screen shows it. Asked only
  // then, the paint already on record answers at once.
  function presented() {
    return new Promise((resolve) => {
      if (!PerformanceObserver.supportedEntryTypes.includes("paint")) {
        resolve();
        return;
      }
      new PerformanceObserver((list, observer) => {
        if (list.getEntriesByName("first-contentful-paint").length === 0) return;
        observer.disconnect();
        resolve();
      }).observe({ type: "paint", buffered: true });
    });
  }
  painted.then(presented).then(start);
})();
