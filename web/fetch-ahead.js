// Everything a page's script needs (its module and the engine's, the
// engine's code, the second picture) is asked for in one go, so that a slow
// network carries it in one round trip instead of three in a row; and only
// once the base picture has had the network to itself, so that the first
// paint waits for nothing else. That is when the picture has arrived or,
// where the browser knows how fast its link is, earlier: as the picture's
// last byte is on its way, so that the answers begin to arrive as it ends.
// The request for the picture and these take the same round trip, so the
// moment is the picture's time on the link after its request.
// The page puts this in its head, after the picture's preload, and names
// the files on this script's element.
(function () {
  const own = document.currentScript.dataset;
  const picture = document.querySelector('link[rel="preload"][as="image"]');
  let asked = false;
  function askAhead() {
    if (asked) return;
    asked = true;
    for (const href of own.modules.split(" ")) {
      const link = document.createElement("link");
      link.rel = "modulepreload";
      link.href = href;
      document.head.append(link);
    }
    // Taken by the script when it asks for them; a failure is its to report.
    window.tovaleskAhead = {};
    for (const name of own.files.split(" ")) {
      const answer = fetch(name);
      answer.catch(() => {});
      window.tovaleskAhead[name] = answer;
    }
  }
  window.tovaleskAskAhead = askAhead;
  picture.addEventListener("load", askAhead, { once: true });
  picture.addEventListener("error", askAhead, { once: true });
  // The browser's estimate of its link, in megabits a second (Chromium's).
  const downlink = navigator.connection?.downlink;
  if (downlink > 0) setTimeout(askAhead, (Number(own.pictureBytes) * 8) / (downlink * 1000));
})();
