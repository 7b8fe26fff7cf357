#!/usr/bin/env bash
# The page: the same window in a browser, on the engine compiled to WebAssembly.
#   tools/web.sh build         writes the static site to build-web/site/ (the
#                              window's page and the lesson's, lesson.html),
#                              and each page as one file that runs opened as
#                              a file, build-web/offline/tovalesk.html and
#                              tovalesk-lesson.html
#   tools/web.sh serve [--lan] [PORT]
#                              serves it on http://127.0.0.1:PORT/ (8080), or
#                              with --lan on every address of this computer,
#                              printing the ones pupils type
# The build installs Debian's emscripten and esbuild if they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

site=build-web/site

build() {
  bash tools/install-deps.sh web
  # emscripten's optimiser needs Debian's Node.js modules, also where the
  # node on PATH is not Debian's own.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  local jobs
  jobs=$(nproc)

  # The page's HTML is its template in web/, filled in from the design by a
  # small native program.
  cmake --preset web-host >/dev/null
  cmake --build build-web/host -j "$jobs" --target tovalesk-export

  emcmake cmake -S . -B build-web/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build-web/wasm -j "$jobs"

  local staging="$site.new"
  rm -rf "$staging"
  mkdir -p "$staging"
  build-web/host/tools/tovalesk-export page --template web/index.html --style web/tovalesk.css \
    --out "$staging/index.html"
  build-web/host/tools/tovalesk-export page --template web/lesson.html --style web/lesson.css \
    --out "$staging/lesson.html"
  # Each page's script as one module with all of ours it imports (by esbuild,
  # which follows the imports), beside the engine's module: a browser asks
  # for two files where it would ask for four or ten, so that with the
  # engine and the pictures they fit the six connections it opens to a
  # server at once, and none waits for another to finish.
  esbuild web/tovalesk.js --bundle --format=esm --log-level=warning --external:./tovalesk-engine.mjs \
    --outfile="$staging/tovalesk.js"
  esbuild web/lesson.js --bundle --format=esm --log-level=warning --external:./tovalesk-lesson-engine.mjs \
    --outfile="$staging/lesson.js"
  cp build-web/wasm/web/tovalesk-engine.{mjs,wasm} build-web/wasm/web/tovalesk-lesson-engine.{mjs,wasm} "$staging/"
  cp resources/base.jpg resources/second.jpg resources/PICTURES.md "$staging/"
  cp resources/tovalesk.png "$staging/tovalesk.png"
  # Each text and WebAssembly file also compressed, once, for the browsers
  # that take it (every one does): the server sends the .gz beside a file.
  # No name or time inside, so the same files give the same bytes.
  find "$staging" -type f \( -name '*.html' -o -name '*.js' -o -name '*.mjs' -o -name '*.wasm' -o -name '*.md' \) \
    -exec gzip -9 -n -k {} +
  # The site being served is replaced in one step: no pupil meets a missing file.
  python3 tools/swap-folder.py "$staging" "$site"
  echo "the site is in $site/: $(du -sb "$site" | cut -f1) bytes"
  # Each page's module with the engine's too, as one module; the offline
  # file carries that inside it.
  mkdir -p build-web/offline build-web/bundles
  esbuild "$site/tovalesk.js" --bundle --format=esm --log-level=warning --outfile=build-web/bundles/tovalesk.mjs
  esbuild "$site/lesson.js" --bundle --format=esm --log-level=warning --outfile=build-web/bundles/lesson.mjs
  build-web/host/tools/tovalesk-export offline --site "$site" --module build-web/bundles/tovalesk.mjs \
    --out build-web/offline/tovalesk.html
  build-web/host/tools/tovalesk-export offline --site "$site" --page lesson.html \
    --module build-web/bundles/lesson.mjs --out build-web/offline/tovalesk-lesson.html
  for page in tovalesk tovalesk-lesson; do
    echo "the offline page is build-web/offline/$page.html: $(stat -c %s "build-web/offline/$page.html") bytes"
  done
}

case "${1:-}" in
  build) build ;;
  serve)
    shift
    [[ -f $site/index.html ]] || build
    exec python3 tools/serve-site.py "$site" "$@"
    ;;
  *) echo "usage: tools/web.sh build | serve [--lan] [PORT]" >&2; exit 2 ;;
esac
