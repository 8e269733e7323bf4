#!/usr/bin/python3
"""Start-up and memory of 青砚星盒 side by side with a bare Qt window and two peer calculators.

Runs every contender cold under one Xvfb server, interleaved round by round after a warm-up,
times each with window_clock, and writes the medians into bench/RESULTS.md together with a chart
drawn by gnuplot. Called by bench/run.sh (`make bench`).
"""

import argparse
import datetime
import os
import platform
import re
import shlex
import statistics
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass, field
from pathlib import Path

BENCH = Path(__file__).resolve().parent
ROOT = BENCH.parent
MENU_FORM = ROOT / "src/shell/main_menu.ui"
RESULTS = BENCH / "RESULTS.md"
CHART = BENCH / "startup.png"
BEGIN, END = "<!-- results:begin -->", "<!-- results:end -->"

MENU_CAPTION = "选择计算模式——青砚星盒"
DENSITY_BUTTON = "densityButton"

# Targets, as ratios to the reference window's medians and as a frame of a 60 Hz screen.
START_RATIO = 1.15
MEMORY_RATIO = 1.25
FRAME_MS = 16.0


@dataclass
class Contender:
    name: str
    label: str
    command: list
    caption: str = ""
    peer: bool = False
    shown: list = field(default_factory=list)
    painted: list = field(default_factory=list)
    cpu: list = field(default_factory=list)
    resident: list = field(default_factory=list)
    web_engine: list = field(default_factory=list)
    instructions: int = 0


def parse_line(line):
    kind, _, rest = line.partition(" ")
    return kind, dict(re.findall(r'(\w+)=("[^"]*"|\S+)', rest))


def clock(window_clock, arguments, environment, log):
    result = subprocess.run([window_clock, *arguments], env=environment, capture_output=True,
                            text=True, timeout=120)
    if result.returncode != 0:
        raise RuntimeError(f"{shlex.join(arguments)}: {result.stderr.strip()}")
    log.write(f"$ {shlex.join(arguments)}\n{result.stdout}")
    return [parse_line(line) for line in result.stdout.splitlines()]


class MenuForm:
    """Where to click on the menu, read from its Designer form: tab centres and calculator
    buttons by page. The tab strip's size comes from the tab widget's style sheet."""

    PANE_FRAME = 2  # the tab pane's frame in the Fusion style, between the strip and the page

    def __init__(self, path):
        form = ElementTree.parse(path).getroot()
        tabs = form.find(".//widget[@class='QTabWidget']")
        origin = self.geometry(tabs)
        style = tabs.find("property[@name='styleSheet']/string").text
        tab_width = int(re.search(r"width:\s*(\d+)px", style).group(1))
        tab_height = int(re.search(r"height:\s*(\d+)px", style).group(1))
        page_x = origin[0] + self.PANE_FRAME
        page_y = origin[1] + tab_height + self.PANE_FRAME
        self.pages = []
        for index, page in enumerate(tabs.findall("widget")):
            tab = (origin[0] + tab_width * index + tab_width // 2, origin[1] + tab_height // 2)
            buttons = {}
            for button in page.findall("widget[@class='QPushButton']"):
                visible = button.find("property[@name='visible']/bool")
                if visible is not None and visible.text == "false":
                    continue
                x, y, width, height = self.geometry(button)
                centre = (page_x + x + width // 2, page_y + y + height // 2)
                buttons[button.get("name")] = (centre, button.find("property[@name='text']/string").text)
            self.pages.append((tab, buttons))

    @staticmethod
    def geometry(widget):
        rect = widget.find("property[@name='geometry']/rect")
        return tuple(int(rect.find(side).text) for side in ("x", "y", "width", "height"))

    def open_density(self):
        for tab, buttons in self.pages:
            if DENSITY_BUTTON in buttons:
                centre, text = buttons[DENSITY_BUTTON]
                return ["--press", point(tab), "--open", point(centre), "--expect", text + "——"]
        raise RuntimeError(f"{DENSITY_BUTTON} is not on the menu")

    def open_all(self):
        steps = []
        for tab, buttons in self.pages:
            steps += ["--press", point(tab)]
            for centre, _ in buttons.values():
                steps += ["--open", point(centre)]
        return steps


def point(xy):
    return f"{xy[0]},{xy[1]}"


def start_xvfb():
    read, write = os.pipe()
    # -noreset: by default the server resets whenever its last client leaves, which happens
    # between any two runs, and refuses connections while it does.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=(write,),
                              stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        raise RuntimeError("Xvfb did not start")
    return server, f":{number}"


def contender_environment(display, home):
    """The same plain session for every contender: its own home, no session bus, X11."""
    environment = {key: value for key, value in os.environ.items()
                   if not key.startswith(("QT_", "DBUS_", "XDG_", "GTK_", "WAYLAND_"))}
    runtime = home / "run"
    runtime.mkdir(mode=0o700, exist_ok=True)
    environment.update(DISPLAY=display, HOME=str(home), XDG_RUNTIME_DIR=str(runtime),
                       LANG="C.UTF-8", QT_QPA_PLATFORM="xcb")
    environment.pop("LC_ALL", None)
    return environment


def median(values):
    return statistics.median(values) if values else float("nan")


def machine():
    model = "unknown processor"
    for line in Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            model = line.split(":", 1)[1].strip()
            break
    memory_kib = int(re.search(r"MemTotal:\s+(\d+)", Path("/proc/meminfo").read_text()).group(1))
    debian = Path("/etc/debian_version").read_text().strip()
    qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6core6"],
                        capture_output=True, text=True).stdout or "?"
    return (f"{model}, {os.cpu_count()} cores, {memory_kib / 1048576:.0f} GiB; Debian {debian}, "
            f"Linux {platform.release()}, Qt {qt}")


def raise_priority():
    """Puts the X server, the clock and the contenders, which inherit it, ahead of background work
    where the system allows, so that other jobs on the machine disturb the timings less. Every
    contender runs at the same priority. Each is killed once measured, so none can hold a core."""
    try:
        os.sched_setscheduler(0, os.SCHED_FIFO, os.sched_param(1))
        return "real-time priority (SCHED_FIFO 1)"
    except PermissionError:
        pass
    try:
        os.nice(-10)
        return "nice -10"
    except PermissionError:
        return "normal priority"



def write_chart(contenders, reference, data_dir):
    data = data_dir / "startup.dat"
    with data.open("w") as out:
        for contender in contenders:
            out.write(f'"{contender.label}" {median(contender.shown):.2f} '
                      f"{min(contender.shown):.2f} {max(contender.shown):.2f} "
                      f"{median(contender.resident) / 1024:.1f}\n")
    limit_ms = START_RATIO * median(reference.shown)
    limit_mib = MEMORY_RATIO * median(reference.resident) / 1024
    script = f"""
set terminal pngcairo size 1100,440 font "Sans,10"
set output "{CHART}"
set multiplot layout 1,2 title "青砚星盒 start-up against a bare Qt window and two peers (medians, one run)"
set style data histogram
set style histogram errorbars gap 2 lw 1
set style fill solid 0.6 border -1
set boxwidth 0.8
set grid ytics
set yrange [0:*]
set xtics nomirror
set key top left
set title "Window shown after exec (ms; bars: min–max)"
plot "{data}" using 2:3:4:xtic(1) title "median" lc rgb "#3c78b4", \\
     {limit_ms:.2f} with lines dt 2 lc rgb "#c03030" title "target: {START_RATIO} × reference"
set style histogram clustered gap 2
set title "Resident memory when shown (MiB)"
plot "{data}" using 5:xtic(1) title "VmRSS" lc rgb "#5a9a5a", \\
     {limit_mib:.2f} with lines dt 2 lc rgb "#c03030" title "target: {MEMORY_RATIO} × reference"
unset multiplot
"""
    subprocess.run(["gnuplot"], input=script, text=True, check=True)


def verdict(ok):
    return "met" if ok else "**missed**"


def report(contenders, density, all_open, command, started, setting):
    program, reference = contenders[0], contenders[1]
    peers = [contender for contender in contenders if contender.peer]
    ref_shown, ref_rss = median(reference.shown), median(reference.resident)
    lines = [
        BEGIN,
        "",
        f"One run of `{command}`, {started:%Y-%m-%d %H:%M} UTC, on {setting}.",
        f"{len(program.shown)} cold starts of each contender after one warm-up, interleaved round "
        "by round; medians.",
        "",
        "| contender | window shown (ms) | min–max (ms) | × reference | first painted (ms) "
        "| CPU until shown (ms) | VmRSS when shown (MiB) | × reference |",
        "|---|---:|---:|---:|---:|---:|---:|---:|",
    ]
    for contender in contenders:
        shown, rss = median(contender.shown), median(contender.resident)
        lines.append(
            f"| {contender.label} | {shown:.1f} | {min(contender.shown):.1f}–"
            f"{max(contender.shown):.1f} | {shown / ref_shown:.2f} | {median(contender.painted):.1f} "
            f"| {median(contender.cpu):.1f} | {rss / 1024:.1f} | {rss / ref_rss:.2f} |")
    density_shown, density_painted = median(density["shown"]), median(density["painted"])
    web_engine_runs = sum(program.web_engine)
    counted = [contender for contender in contenders if contender.instructions]
    lines += [
        "",
        "Instructions executed until the window is asked to map, counted by callgrind (exact, "
        "unlike the timings): "
        + ", ".join(f"{contender.label} {contender.instructions / 1e6:.1f} M "
                    f"({contender.instructions / reference.instructions:.2f} ×)"
                    for contender in counted) + ".",
        "",
        f"`Form4` after a click on its menu button, first opening in a fresh process "
        f"({len(density['shown'])} runs): shown {density_shown:.1f} ms, painted "
        f"{density_painted:.1f} ms (medians; min–max painted {min(density['painted']):.1f}–"
        f"{max(density['painted']):.1f} ms).",
        "",
        f"Every enabled calculator button pressed ({len(all_open['opened'])} windows opened: "
        f"{', '.join(all_open['opened'])}): VmRSS {median(all_open['resident']) / 1024:.1f} MiB "
        f"(median of {len(all_open['resident'])} runs); Qt WebEngine mapped then in "
        f"{sum(all_open['web_engine'])} of {len(all_open['web_engine'])} runs.",
        "",
        "| target | measured | |",
        "|---|---|---|",
    ]
    shown = median(program.shown)
    start_ok = shown <= START_RATIO * ref_shown
    peers_ok = all(shown < median(peer.shown) for peer in peers)
    rss_ok = median(program.resident) <= MEMORY_RATIO * ref_rss
    lines += [
        f"| menu shown ≤ {START_RATIO} × reference | {shown / ref_shown:.2f} × | {verdict(start_ok)} |",
        f"| menu shown before both peers | {shown:.1f} ms against "
        + ", ".join(f"{median(peer.shown):.1f} ms" for peer in peers)
        + f" | {verdict(peers_ok)} |",
        f"| VmRSS when shown ≤ {MEMORY_RATIO} × reference | {median(program.resident) / ref_rss:.2f} × "
        f"| {verdict(rss_ok)} |",
        f"| Qt WebEngine not mapped when the menu is shown | mapped in {web_engine_runs} of "
        f"{len(program.web_engine)} runs | {verdict(web_engine_runs == 0)} |",
        f"| `Form4` painted < {FRAME_MS:.0f} ms after the click | {density_painted:.1f} ms "
        f"| {verdict(density_painted < FRAME_MS)} |",
        "",
        f"![Start-up time and memory]({CHART.name})",
        "",
        END,
    ]
    return "\n".join(lines)


def write_results(section):
    text = RESULTS.read_text() if RESULTS.exists() else f"# Start-up and memory\n\n{BEGIN}\n{END}\n"
    before, _, rest = text.partition(BEGIN)
    _, _, after = rest.partition(END)
    RESULTS.write_text(before + section + after)


class Bench:
    """One benchmark run: the contenders, the X server they share, and what was measured."""

    def __init__(self, build, contenders, display, home, log):
        self.window_clock = str(build / "bench/window_clock")
        self.contenders = contenders
        self.program = contenders[0]
        self.menu = MenuForm(MENU_FORM)
        self.environment = contender_environment(display, home)
        self.log = log
        self.density = {"shown": [], "painted": []}
        self.all_open = {"opened": [], "resident": [], "web_engine": []}

    def clock(self, arguments):
        return clock(self.window_clock, arguments, self.environment, self.log)

    def start(self, contender):
        caption = ["--caption", contender.caption] if contender.caption else []
        (_, window), = self.clock([*caption, "--", *contender.command])
        return window

    def open_density(self):
        lines = self.clock(["--caption", MENU_CAPTION, *self.menu.open_density(), "--",
                            *self.program.command])
        opened = dict(lines)["open"]
        if "shown_ms" not in opened:
            raise RuntimeError("the density window did not open")
        return opened

    def warm_up(self):
        """Fills the page cache and the font cache and lets the peers write their settings."""
        for contender in self.contenders:
            self.start(contender)
        self.open_density()

    def round(self):
        for contender in self.contenders:
            window = self.start(contender)
            contender.shown.append(float(window["shown_ms"]))
            contender.painted.append(float(window["painted_ms"]))
            contender.cpu.append(float(window["cpu_ms"]))
            contender.resident.append(int(window["rss_kib"]))
            contender.web_engine.append(window["webengine"] == "1")
        opened = self.open_density()
        self.density["shown"].append(float(opened["shown_ms"]))
        self.density["painted"].append(float(opened["painted_ms"]))

    def count_instructions(self, contender, scratch):
        """Instructions executed until the window is asked to map (`QXcbWindow::show`), counted
        by callgrind: exact and repeatable where the timings are noisy. At normal priority, for
        the program runs many times slower under valgrind."""
        profile = scratch / f"{contender.name}.callgrind"
        valgrind = ["chrt", "--other", "0", "valgrind", "--tool=callgrind",
                    "--dump-before=QXcbWindow::show*", f"--callgrind-out-file={profile}"]
        caption = ["--caption", contender.caption] if contender.caption else []
        self.clock([*caption, "--", *valgrind, *contender.command])
        summary = re.search(r"^summary:\s*(\d+)", Path(f"{profile}.1").read_text(), re.M)
        contender.instructions = int(summary.group(1))

    def open_every_calculator(self):
        lines = self.clock(["--caption", MENU_CAPTION, *self.menu.open_all(), "--",
                            *self.program.command])
        self.all_open["opened"] = [fields["caption"].strip('"').split("——")[0]
                                   for kind, fields in lines if kind == "open" and fields]
        settled = dict(lines)["settled"]
        self.all_open["resident"].append(int(settled["rss_kib"]))
        self.all_open["web_engine"].append(settled["webengine"] == "1")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="the program's build directory")
    parser.add_argument("--runs", type=int, default=10, help="cold starts of each contender")
    parser.add_argument("--command", default="make bench", help="the command named in the results")
    parser.add_argument("--baseline", help="an earlier build of the program to run alongside, "
                        "to see what a change did")
    options = parser.parse_args()
    build = Path(options.build).resolve()

    contenders = [
        Contender("program", "青砚星盒", [str(build / "qingyan-xinghe")], MENU_CAPTION),
        Contender("reference", "Qt reference", [str(build / "bench/reference_window")]),
        Contender("speedcrunch", "SpeedCrunch", ["speedcrunch"], peer=True),
        Contender("galculator", "galculator", ["galculator"], peer=True),
    ]
    if options.baseline:
        contenders.append(Contender("baseline", "青砚星盒 baseline",
                                    [str(Path(options.baseline).resolve())], MENU_CAPTION))
    started = datetime.datetime.now(datetime.timezone.utc)
    priority = raise_priority()
    load_before = os.getloadavg()[0]

    server, display = start_xvfb()
    try:
        with tempfile.TemporaryDirectory(prefix="qingyan-bench-") as home, \
                (build / "bench/measurements.log").open("w") as log:
            bench = Bench(build, contenders, display, Path(home), log)
            bench.warm_up()
            for round_number in range(options.runs):
                print(f"round {round_number + 1} of {options.runs}", file=sys.stderr)
                bench.round()
            for _ in range(3):
                bench.open_every_calculator()
            for contender in contenders:
                if not contender.peer:
                    bench.count_instructions(contender, Path(home))
            write_chart(contenders, contenders[1], Path(home))
    finally:
        server.terminate()
        server.wait()

    setting = (f"{machine()}; {priority}; load average {load_before:.2f} before and "
               f"{os.getloadavg()[0]:.2f} after")
    section = report(contenders, bench.density, bench.all_open, options.command, started, setting)
    write_results(section)
    print(section)


if __name__ == "__main__":
    main()
