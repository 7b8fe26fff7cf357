#!/usr/bin/env python3
"""tovalesk-check over a class's files made from tovalesk-trace's own run of
mode 6, as a pupil's program would print it (the paint lines' four numbers,
"full" written as the extent, a tick line between ticks): correct without
--mode, one tick short, the rectangles swapped, in pixels; a folder of 30;
the files that cannot be checked, each with its own sentence while the others
are still checked; the class's report page; bad arguments.

usage: check_pupils.py CHECK TRACE"""
import html.parser
import math
import os
import subprocess
import sys
import tempfile

from tovalesk_test import Checks

CHECK, TRACE = sys.argv[1:3]
WIDTH, HEIGHT = 4170, 3135
check = Checks()


def traced(mode):
    """The trace's run of `mode` as ticks of (left, top, width, height) in twips."""
    out = subprocess.run([TRACE, f"click:{mode}", "run"], capture_output=True, text=True, check=True).stdout
    ticks = []
    for line in out.splitlines():
        words = line.split()
        if words[0] == "tick":
            ticks.append([])
        elif words[0] == "paint":
            left, top = float(words[1]), float(words[2])
            width = WIDTH if words[3] == "full" else float(words[3])
            height = HEIGHT if words[4] == "full" else float(words[4])
            ticks[-1].append((left, top, width, height))
    return ticks


def in_pixels(ticks):
    """Each rectangle as the window paints it on the 274 x 205 picture: every
    edge at the nearest pixel boundary, halves downwards, clipped."""
    def edge(twips, extent):
        return min(max(math.ceil(twips / 15 - 0.5), 0), extent)
    out = []
    for tick in ticks:
        out.append([])
        for left, top, width, height in tick:
            x0, x1 = edge(left, 274), edge(left + width, 274)
            y0, y1 = edge(top, 205), edge(top + height, 205)
            out[-1].append((x0, y0, max(x1, x0) - x0, max(y1, y0) - y0))
    return out


def printed(ticks, head=""):
    def figure(value):
        return str(int(value)) if value == int(value) else str(value)
    lines = [head] if head else []
    for tick in ticks:
        lines += [f"paint {' '.join(figure(v) for v in rect)}" for rect in tick] + ["tick"]
    return "\n".join(lines) + "\n"


def run(*arguments):
    return subprocess.run([CHECK, *arguments], capture_output=True, text=True)


run6 = traced(6)
check("the trace's mode 6 has 43 ticks", len(run6) == 43, len(run6))
with tempfile.TemporaryDirectory() as folder:
    def write(name, text, mode="w"):
        path = os.path.join(folder, name)
        with open(path, mode) as out:
            out.write(text)
        return path

    cases = {
        "correct": (printed(run6), "Вярно: Диагонал ЛДДГ, 43 такта."),
        "early": (printed(run6[:-1]), "Първа разлика: такт 43, правоъгълник 1."),
        "swapped": (printed([[tick[1], tick[0]] for tick in run6]), "Първа разлика: такт 1, правоъгълник 1."),
        "pixels": (printed(in_pixels(run6), "pixels"), "Вярно: Диагонал ЛДДГ, 43 такта."),
    }
    for name, (text, says) in cases.items():
        path = write(f"{name}.txt", text)
        result = run(path)
        check(f"{name}: {says}", result.stdout.startswith(f"{path}: {says}"), result.stdout.strip())
    check("one tick short says so", "спира с 1 такт(а) по-рано" in run(os.path.join(folder, "early.txt")).stdout)
    check("swapped rectangles say so", "разменени" in run(os.path.join(folder, "swapped.txt")).stdout)
    check("a correct file alone ends with 0", run(os.path.join(folder, "correct.txt")).returncode == 0)

    # A class: 30 files, one line each, exit 1 where any is wrong.
    class_files = [write(f"pupil-{i:02}.txt", cases[["correct", "early", "swapped"][i % 3]][0]) for i in range(30)]
    result = run(*class_files)
    lines = result.stdout.splitlines()
    check("30 files, 30 lines, one a file in order", [line.split(": ")[0] for line in lines] == class_files,
          len(lines))
    check("a class with a wrong file ends with 1", result.returncode == 1, result.returncode)
    check("10 are correct", sum("Вярно" in line for line in lines) == 10)

    # The class's report: a row a file, the verdict and its sentence, the
    # two canvases at the tick that shows it; the same bytes every time.
    report = os.path.join(folder, "report")
    odd = write("<b>&'odd\".txt", cases["swapped"][0])
    result = run("--report", report, *class_files, odd, os.path.join(folder, "missing.txt"))
    check("with --report: still a line a file, and 1", len(result.stdout.splitlines()) == 32 and
          result.returncode == 1, result.stderr.strip())
    with open(os.path.join(report, "index.html"), encoding="utf-8") as page:
        first = page.read()
    run("--report", report, *class_files, odd, os.path.join(folder, "missing.txt"))
    with open(os.path.join(report, "index.html"), encoding="utf-8") as page:
        check("the same files make the same page", page.read() == first)

    class Rows(html.parser.HTMLParser):
        """The report's rows: the file, the verdict, the sentence, and each
        canvas's caption and its painted and marked rectangles."""
        def __init__(self):
            super().__init__()
            self.rows, self.into, self.canvas = [], None, None

        def handle_starttag(self, tag, attrs):
            attrs = dict(attrs)
            if tag == "tr" and attrs.get("class"):
                self.rows.append({"kind": attrs["class"], "file": "", "verdict": "", "sentence": "", "canvases": []})
            elif self.rows and tag in ("th", "strong", "p"):
                self.into = {"th": "file", "strong": "verdict", "p": "sentence"}[tag]
            elif self.rows and tag == "svg":
                self.canvas = {"label": attrs["aria-label"], "painted": 0, "marked": None}
                self.rows[-1]["canvases"].append(self.canvas)
            elif self.canvas is not None and tag == "rect":
                box = tuple(int(attrs[k]) for k in ("x", "y", "width", "height"))
                if attrs.get("class") == "mark":
                    self.canvas["marked"] = (attrs["stroke"], box)
                elif attrs.get("class") == "outline":
                    self.canvas["outlined"] = self.canvas.get("outlined", 0) + 1
                elif "class" not in attrs:
                    self.canvas["painted"] += 1

        def handle_endtag(self, tag):
            self.into = None
            if tag == "svg":
                self.canvas = None

        def handle_data(self, data):
            if self.into:
                self.rows[-1][self.into] += data

    rows = Rows()
    rows.feed(first)
    check("the page has a row a file, in order", [r["file"] for r in rows.rows] ==
          class_files + [odd, os.path.join(folder, "missing.txt")], len(rows.rows))
    check("a file's name is shown as text, not as markup",
          "&lt;b&gt;&amp;&#39;odd&quot;.txt" in first and "<b>" not in first)
    early, swapped = rows.rows[1], rows.rows[2]
    # (Rectangles that reach no pixel, as the first tick's in the border, are left out.)
    painted = [c["painted"] for c in rows.rows[0]["canvases"]]
    check("a correct file: Вярно, both canvases at its last tick with the same rectangles",
          rows.rows[0]["verdict"] == "Вярно" and [c["label"] for c in rows.rows[0]["canvases"]] ==
          ["Програмата, такт 43", "Решението, такт 43"] and painted[0] == painted[1] > 80, rows.rows[0])
    check("one tick short: the engine's canvas at tick 43, the pupil's without its two rectangles",
          early["verdict"] == "Разлика" and "спира с 1 такт" in early["sentence"] and
          [c["painted"] for c in early["canvases"]] == [painted[0], painted[0] - 2], early["canvases"])
    check("swapped: tick 1, the expected rectangle in yellow, the painted one in the pupil's colour",
          [c["label"] for c in swapped["canvases"]] == ["Програмата, такт 1", "Решението, такт 1"] and
          swapped["canvases"][1]["marked"] == ("rgb(255,64,255)", (271, 0, 3, 3)), swapped["canvases"])
    check("swapped: the engine's own rectangle of the tick outlined in yellow where the pupil's first one lies",
          swapped["canvases"][0].get("outlined") == 1 and swapped["canvases"][0]["marked"] is None, swapped["canvases"])
    check("a file that cannot be checked: its sentence and no canvas",
          rows.rows[-1]["kind"] == "unchecked" and "няма такъв файл" in rows.rows[-1]["sentence"] and
          not rows.rows[-1]["canvases"])

    # A report where it cannot go: said in one line, ending with 2, nothing checked.
    result = run("--report", class_files[0], class_files[0])
    check("a report folder that is a file ends with 2 and one line",
          result.returncode == 2 and result.stdout == "" and "is not a folder" in result.stderr, result.stderr)
    result = run("--report", os.path.join(folder, "no", "such"), class_files[0])
    check("a report folder in a missing folder ends with 2", result.returncode == 2, result.stderr.strip())

    # What cannot be checked, each with its sentence, the others still checked.
    bad = {
        write("empty.txt", ""): "не съдържа нито един правоъгълник",
        write("binary.bin", b"\x00\x01paint 0 0 1 1\n", "wb"): "не е текст",
        write("huge.txt", "tick\n" * (2 * 1024 * 1024)): "по-голям от 8 MiB",
        write("long.txt", "1" * 1_000_000 + "\n"): "Ред 1 не може да се прочете",
        write("large.txt", "0 0 4170 99999\n"): "16-битовите броячи",
        os.path.join(folder, "missing.txt"): "не може да се отвори: няма такъв файл",
        folder: "не може да се отвори",
    }
    result = run(*bad, class_files[0])
    lines = result.stdout.splitlines()
    for (path, says), line in zip(bad.items(), lines):
        check(f"{os.path.basename(path)}: {says}", line.startswith(path + ": ") and says in line, line[:160])
    check("the file after them is still checked", len(lines) == len(bad) + 1 and "Вярно" in lines[-1])
    check("and the run ends with 1", result.returncode == 1)

for arguments, why in [([], "no files"), (["--mode", "11", "a.txt"], "a mode past the last"),
                       (["--source", "0x5", "a.txt"], "an empty extent"), (["--source", "40000x3135", "a.txt"],
                                                                             "an extent past 16 bits")]:
    result = run(*arguments)
    check(f"bad arguments ({why}) end with 2 and one line", result.returncode == 2 and
          len(result.stderr.strip().splitlines()) == 1, result.stderr.strip())
check.finish()
