"""benchmark.py COMPILER START_PAGE: compiles a copy of a site with contents and search, and prints four ratios.

Each compares two figures of the same run, so it says little about the machine and much about the compiler.
"""
import ctypes
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

RUNS = 5
PIECE = 64 * 1024
MIB = 1024 * 1024


class Unit(ctypes.Structure):
    """CHMLib's description of a file."""
    _fields_ = [("start", ctypes.c_uint64), ("length", ctypes.c_uint64), ("section", ctypes.c_int),
                ("flags", ctypes.c_int), ("path", ctypes.c_char * 513)]


def read_back(help_file):
    """Returns the site's files end to end, the whole compressed section as it was before, and its size after."""
    chmlib = ctypes.CDLL("libchm.so.1")
    chmlib.chm_open.restype = ctypes.c_void_p
    handle = ctypes.c_void_p(chmlib.chm_open(bytes(help_file)))
    units = []

    @ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(Unit), ctypes.c_void_p)
    def collect(_handle, unit, _context):
        units.append(Unit.from_buffer_copy(unit.contents))
        return 1

    chmlib.chm_enumerate(handle, 0x1F, collect, None)
    packed = sorted((unit for unit in units if unit.section == 1), key=lambda unit: unit.start)
    whole = Unit(0, packed[-1].start + packed[-1].length, 1)
    buffer = ctypes.create_string_buffer(whole.length)
    if chmlib.chm_retrieve_object(handle, ctypes.byref(whole), buffer, ctypes.c_uint64(0),
                                  ctypes.c_int64(whole.length)) != whole.length:
        sys.exit("CHMLib cannot read the help file.")

    section = buffer.raw
    site = b"".join(section[unit.start:unit.start + unit.length] for unit in packed
                    if not unit.path.startswith((b"/#", b"/$", b"/site.hhc")))
    return site, section, next(unit.length for unit in units if unit.path.endswith(b"MSCompressed/Content"))


def write_project(start_page):
    project = start_page.with_name("site.hhp")
    project.write_text("[OPTIONS]\nAuto TOC=2\nCompiled File=site.chm\nContents file=site.hhc\n"
                       f"Full-text search=Yes\n[FILES]\n{start_page.name}\n")
    return project


def measure(*commands):
    """Runs the commands in turn, several times. Returns the median seconds and the peak bytes of each."""
    def run(command):
        start = time.perf_counter()
        report = subprocess.run(["time", "--format=%M", *command], check=True,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        return time.perf_counter() - start, int(report.stderr.split()[-1]) * 1024

    rounds = [[run(command) for command in commands] for _ in range(RUNS)]
    return [(statistics.median(seconds for seconds, _ in runs), max(peak for _, peak in runs)) for runs in zip(*rounds)]


def main(compiler, start_page, scratch):
    for copy in ("one", "four/0", "four/1", "four/2", "four/3"):
        shutil.copytree(start_page.parent, scratch / copy)
    (scratch / "four/index.html").write_text("".join(f'<a href="{n}/{start_page.name}">{n}</a>' for n in range(4)))
    one = write_project(scratch / "one" / start_page.name)
    four = write_project(scratch / "four/index.html")

    subprocess.run([compiler, one], check=True, stdout=subprocess.DEVNULL)
    site, section, compressed = read_back(one.with_suffix(".chm"))
    (scratch / "bytes").write_bytes(site)
    deflated = sum(len(zlib.compress(section[at:at + PIECE], 6)) for at in range(0, len(section), PIECE))
    (seconds, memory), (gzip_seconds, _), (four_seconds, _) = measure(
        [compiler, one], ["gzip", "-6", "--stdout", scratch / "bytes"], [compiler, four])

    print(f"{len(site) / MIB:.1f} MiB of site, {len(section) / MIB:.1f} MiB with its tables; median of {RUNS} runs")
    within_limits = True
    for name, ours, theirs, unit, limit in [
            ("time, to gzip -6 on the site's files", seconds, gzip_seconds, "s", 1),
            ("size, to zlib 6 on the same pieces", compressed / MIB, deflated / MIB, "MiB", 1),
            ("memory, to twice the bytes + 64 MiB", memory / MIB, 2 * len(section) / MIB + 64, "MiB", 1),
            ("time for four copies, to one", four_seconds, seconds, "s", 5)]:
        print(f"{name:38}{ours / theirs:6.3f}  (at most {limit}; {ours:.2f} against {theirs:.2f} {unit})")
        within_limits &= ours / theirs <= limit
    return 0 if within_limits else 1


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as folder:
        sys.exit(main(sys.argv[1], Path(sys.argv[2]), Path(folder)))
