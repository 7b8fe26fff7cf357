#!/usr/bin/env python3
"""Builds in release mode, runs every benchmark and prints a table of figures
and ratios. Each ratio is measured side by side in one run (the tick
benchmarks interleaved at random, the start-ups alternated); absolute times
are printed for reference and never judged.

usage: python3 bench/run.py [--quick]"""
import gzip
import json
import os
import statistics
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "support"))
from tovalesk_test import Layout, XSession, load_rgb  # noqa: E402

sys.path.insert(0, str(ROOT / "bench"))
import startup_instructions  # noqa: E402

BUILD = ROOT / "build-rel"
QUICK = "--quick" in sys.argv
rows = []


def row(what, figure, floor, ratio, budget, ok):
    rows.append((what, figure, floor, ratio, budget, "yes" if ok else "NO"))


def build():
    subprocess.run(["cmake", "--preset", "bench"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(BUILD), "-j", str(os.cpu_count())], check=True, stdout=subprocess.DEVNULL)


def google_benchmark(binary, env=None):
    out = subprocess.run([str(BUILD / "bench" / binary), "--benchmark_format=json",
                          f"--benchmark_repetitions={3 if QUICK else 7}", "--benchmark_enable_random_interleaving=true",
                          "--benchmark_report_aggregates_only=true", "--benchmark_min_time=0.05"],
                         capture_output=True, text=True, check=True, env=env).stdout
    medians = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            medians[b["run_name"]] = b["real_time"] / (1000.0 if b["time_unit"] == "ns" else 1.0)  # in µs
    return medians


def tick_rows(medians, name, label):
    for case in ["mode:0/tick:1", "mode:0/tick:33", "mode:3/tick:1", "mode:3/tick:22", "mode:8/tick:1",
                 "mode:8/tick:22"]:
        ours, floor = medians[f"{name}/{case}"], medians[f"MemcpyFloor/{case}"]
        full = not case.endswith("tick:1")
        if full:
            row(f"{label}, {case}", f"{ours:.2f} µs", f"{floor:.2f} µs", f"{ours / floor:.2f}", "≤ 1.30",
                ours / floor <= 1.30)
        else:
            row(f"{label}, {case} (fixed cost)", f"{ours:.2f} µs", f"{floor:.2f} µs", f"{ours - floor:+.2f} µs",
                "< 2 µs", ours - floor < 2.0)


def cpu_ticks(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime, in clock ticks


def web_rows():
    """The page: what a browser downloads, and how soon the base picture is on its canvas."""
    subprocess.run(["bash", str(ROOT / "tools" / "web.sh"), "build"], check=True, stdout=subprocess.DEVNULL)
    if not (ROOT / "tests" / "web" / "node_modules").is_dir():
        subprocess.run(["npm", "ci", "--prefix", str(ROOT / "tests" / "web"), "--no-audit", "--no-fund"], check=True,
                       stdout=subprocess.DEVNULL)
    site = ROOT / "build-web" / "site"
    files = [path for path in site.iterdir() if path.is_file()]
    total = sum(path.stat().st_size for path in files)
    compressed = sum(len(gzip.compress(path.read_bytes(), 9)) for path in files)
    row(f"page, the site's {len(files)} files", f"{total / 1024:.1f} KiB", "", f"{compressed / 1024:.1f} KiB gzip -9",
        "", True)
    engine = [site / "tovalesk-engine.wasm", site / "tovalesk-engine.mjs", site / "tovalesk.js"]
    row("page, engine and binding (wasm + its module + ours, one module with what it imports)", f"{sum(p.stat().st_size for p in engine) / 1024:.1f} KiB",
        "", f"{sum(len(gzip.compress(p.read_bytes(), 9)) for p in engine) / 1024:.1f} KiB gzip -9", "", True)
    offline = ROOT / "build-web" / "offline" / "tovalesk.html"
    row("page, the offline file", f"{offline.stat().st_size / 1024:.1f} KiB", "",
        f"{len(gzip.compress(offline.read_bytes(), 9)) / 1024:.1f} KiB gzip -9", "", True)
    lesson = ROOT / "build-web" / "offline" / "tovalesk-lesson.html"
    row("lesson page, the offline file", f"{lesson.stat().st_size / 1024:.1f} KiB", "",
        f"{len(gzip.compress(lesson.read_bytes(), 9)) / 1024:.1f} KiB gzip -9", "", True)
    out = json.loads(subprocess.run(["node", str(ROOT / "bench" / "web_first_paint.mjs"), str(site), str(offline),
                                     "5" if QUICK else "41"], capture_output=True, text=True, check=True).stdout)
    m = out["medians"]
    for kind, label in (("served", "served"), ("offline", "the offline file")):
        ratio = m[kind] / m[kind + "Floor"]
        row(f"page, {label}: navigation to the base picture on screen (median of {out['rounds']}, alternated, "
            "Chromium)", f"{m[kind]:.1f} ms", f"{m[kind + 'Floor']:.1f} ms", f"{ratio:.2f}", "≤ 1.20", ratio <= 1.20)
        row(f"page, {label}: the floor timed again in the same rounds (this machine's spread)",
            f"{m[kind + 'FloorAgain']:.1f} ms", f"{m[kind + 'Floor']:.1f} ms",
            f"{m[kind + 'FloorAgain'] / m[kind + 'Floor']:.2f}", "", True)


def lesson_rows():
    """The lesson window's speed setting: each step's time at each speed, offscreen."""
    speeds = json.loads(subprocess.run([str(BUILD / "bench" / "lesson_pacing"), "3"], capture_output=True, text=True,
                                       check=True).stdout)
    for speed in speeds:
        drift = (speed["total_ms"] - speed["expected_ms"]) / speed["expected_ms"] * 100
        row(f"lesson pacing, {speed['interval_ms']} ms a tick, {speed['steps']} steps (median step; longest)",
            f"{speed['median_ms']:.2f} ms; {speed['longest_ms']:.2f} ms", f"{speed['interval_ms']} ms",
            f"{drift:+.3f} % in all", "within 0.5 %", abs(drift) <= 0.5)


def lesson_step_rows():
    """A step of the lesson at the end and in the middle of a million-tick schedule, against the same canvas
    replayed from the schedule's start."""
    out = json.loads(subprocess.run([str(BUILD / "bench" / "lesson_step_bench"), "--benchmark_format=json",
                                     "--benchmark_min_time=0.05"], capture_output=True, text=True, check=True).stdout)
    times = {b["run_name"].split("/")[0]: b["real_time"] for b in out["benchmarks"]}  # in ms
    replay = times["ReplayFromTheStart"]
    for name, label in (("StepAtTheEnd", "at its end"), ("StepInTheMiddle", "in its middle")):
        row(f"lesson, a step {label}, 1,000,000-tick schedule", f"{times[name]:.3f} ms",
            f"{replay:.0f} ms replayed from the start", f"{times[name] / replay:.1e}", "< 5 ms", times[name] < 5.0)


def main():
    build()
    web_rows()
    lesson_rows()
    lesson_step_rows()
    layout = Layout(BUILD / "layout.json")
    engine = google_benchmark("engine_bench")
    tick_rows(engine, "TickWithPixels", "tick, engine + pixel canvas")
    window = google_benchmark("window_bench")
    tick_rows(window, "TickInWindow", "tick, real picture box")

    session = XSession(window_manager=False)
    env = session.env
    try:
        timing = json.loads(subprocess.run([str(BUILD / "bench" / "window_timing"), "1" if QUICK else "3"], env=env,
                                           capture_output=True, text=True, check=True).stdout)
        path = timing["screen_path_ms"]
        row("screen path, tick to pixels in Xvfb (median)", f"{statistics.median(path):.3f} ms", "", "", "< 1 ms",
            statistics.median(path) < 1.0)
        row("screen path (99th percentile)", f"{statistics.quantiles(path, n=100)[98]:.3f} ms", "", "", "", True)
        errors = [(d - 50 * t) / (50 * t) * 100 for d, t in zip(timing["duration_ms"], timing["ticks"])]
        median_error = statistics.median(errors)
        row(f"pacing, {len(errors)} traversals, all modes (median)", f"{median_error:+.3f} %", "ticks x 50 ms", "",
            "within 0.5 %", abs(median_error) <= 0.5)
        worst = max(range(len(errors)), key=lambda i: abs(errors[i]))
        row("pacing, worst traversal", f"{errors[worst]:+.3f} % (mode {timing['mode'][worst]:.0f})", "", "", "", True)
        row("pacing, longest interval", f"{max(timing['longest_interval_ms']):.2f} ms", "50 ms", "", "", True)

        # The first frame is in when the middle of the canvas shows the base picture's middle.
        middle = (layout.picture[0] // 2, layout.picture[1] // 2)
        colour = "".join(f"{c:02X}" for c in load_rgb(ROOT / "resources" / "base.jpg")[middle[1], middle[0]])
        canvas = layout.canvas()
        at = (str(canvas[0] + middle[0]), str(canvas[1] + middle[1]))
        first_frame = str(BUILD / "bench" / "first_frame")
        runs = {"bare": [], "real": []}
        for _ in range(5 if QUICK else 15):
            for kind, command in (("bare", ["5", "5", "0AC81E", "6", str(BUILD / "bench" / "bare_window")]),
                                  ("real", [*at, colour, "24", str(BUILD / "window" / "tovalesk")])):
                out = subprocess.run([first_frame, *command], env=env, capture_output=True, text=True, check=True)
                runs[kind].append(json.loads(out.stdout))
        time_of = {k: statistics.median(r["first_frame_ms"] for r in v) for k, v in runs.items()}
        rss_of = {k: statistics.median(r["peak_rss_kib"] for r in v) / 1024 for k, v in runs.items()}
        rounds = len(runs["real"])
        row(f"start-up, exec to first frame (median of {rounds}, alternated)", f"{time_of['real']:.1f} ms",
            f"{time_of['bare']:.1f} ms", f"{time_of['real'] / time_of['bare']:.2f}", "≤ 1.10",
            time_of["real"] / time_of["bare"] <= 1.10)
        row("start-up, peak resident memory (median)", f"{rss_of['real']:.1f} MiB", f"{rss_of['bare']:.1f} MiB",
            f"{rss_of['real'] / rss_of['bare']:.2f}", "≤ 1.09", rss_of["real"] / rss_of["bare"] <= 1.09)
        # Instructions do not depend on the machine's load: no alternation needed.
        counted = {kind: startup_instructions.count(str(path), env) for kind, path in
                   (("real", BUILD / "window" / "tovalesk"), ("bare", BUILD / "bench" / "bare_window"))}
        ratio = counted["real"]["instructions"] / counted["bare"]["instructions"]
        row(f"start-up, instructions to the first frame, all threads (median of {counted['real']['runs']})",
            f"{counted['real']['instructions'] / 1e6:.1f} M",
            f"{counted['bare']['instructions'] / 1e6:.1f} M", f"{ratio:.3f}", "≤ 1.10", ratio <= 1.10)
        main_ratio = counted["real"]["main_thread"] / counted["bare"]["main_thread"]
        row("start-up, instructions in the main thread", f"{counted['real']['main_thread'] / 1e6:.1f} M "
            f"({counted['real']['main_thread'] / counted['real']['instructions'] * 100:.0f} %)",
            f"{counted['bare']['main_thread'] / 1e6:.1f} M", f"{main_ratio:.3f}", "", True)

        program = subprocess.Popen([str(BUILD / "window" / "tovalesk")], env=env, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        before = cpu_ticks(program.pid)
        time.sleep(3 if QUICK else 10)
        idle = cpu_ticks(program.pid) - before
        row(f"idle, CPU over {3 if QUICK else 10} s", f"{idle} clock ticks", "", "", "0", idle == 0)
        window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "две посоки"], env=env,
                                   capture_output=True, text=True).stdout.split()[0]
        x, y = session.geometry(window_id)[:2]
        hz = os.sysconf("SC_CLK_TCK")
        shares = []
        for mode in (6, 7):  # the longest traversals, 43 ticks each
            before, started = cpu_ticks(program.pid), time.time()
            session.click(x + layout.option_point(mode)[0], y + layout.option_point(mode)[1])
            time.sleep(43 * layout.tick_seconds + 0.1)
            shares.append((cpu_ticks(program.pid) - before) / hz / (time.time() - started) * 100)
        row("during a traversal, CPU share of one core", f"{statistics.mean(shares):.1f} %", "", "", "", True)
        program.terminate()
    finally:
        session.close()

    print(f"machine: {os.cpu_count()} cores, {Path('/proc/cpuinfo').read_text().split('model name')[1].split(':')[1].splitlines()[0].strip()}")
    widths = [max(len(str(r[i])) for r in rows + [("what", "figure", "floor", "ratio", "budget", "met")])
              for i in range(6)]
    header = ("what", "figure", "floor", "ratio", "budget", "met")
    for r in [header, tuple("-" * w for w in widths)] + rows:
        print("| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |")


main()
