"""Where a process's resident memory goes, from /proc/PID/smaps and smaps_rollup, in MiB.

Each mapping falls in one group: a group of libraries by what they serve (Qt's, ICU, fonts, GL, the
codecs, ...), the font files and font caches, or a kind of anonymous memory. Anonymous memory is
told apart by its shape: the main heap is [heap]; a thread's malloc arena is a mapping on a 64 MiB
boundary (glibc's heaps are aligned to their largest size); a thread's stack sits right above the
inaccessible guard page glibc puts below it; the QML engine names its memory (memfd
"JSGCHeap:QtQml", "JSVMStack:QtQml", "JITCode:QtQml"); a library's zeroed data (.bss) is the
anonymous mapping that starts where the library's last mapping ends. What is left is "other
anonymous": blocks malloc maps on their own (images, large buffers). A library's written pages
(relocations, data) are its mapping's Anonymous pages and are counted apart from its file pages.
"""

import os
import re

ARENA_ALIGNMENT = 64 << 20
FIELDS = ("Rss", "Pss", "Shared_Clean", "Shared_Dirty", "Private_Clean", "Private_Dirty", "Anonymous", "Swap")

# (group, pattern on the file's name), first match wins; a library's version suffix is ignored.
LIBRARY_GROUPS = [
    ("Qt Core", r"libQt6Core\."),
    ("Qt Gui", r"libQt6Gui\."),
    ("Qt Quick", r"libQt6Quick|libQt6QuickTemplates|libQt6QuickControls|libQt6QuickLayouts|libQt6QuickShapes"),
    ("Qt Qml", r"libQt6Qml"),
    ("Qt Widgets", r"libQt6Widgets\."),
    ("Qt Network", r"libQt6Network\."),
    ("Qt DBus", r"libQt6DBus\."),
    ("GL and Mesa", r"libQt6OpenGL|libGL|libEGL|libOpenGL|libgbm|libdrm|_dri\.so|libglapi|libLLVM|libvulkan"),
    ("Qt platform and plugins", r"libQt6XcbQpa|libQt6WaylandClient|libQt6Wayland|libqxcb|libq\w+\.so$|libQt6"),
    ("ICU", r"libicu"),
    ("fonts: libraries", r"libfontconfig|libfreetype|libharfbuzz|libgraphite2|libexpat|libpng16|libbrotli"),
    ("codecs (libsndfile and what it loads)", r"libsndfile|libFLAC|libvorbis|libogg|libopus|libmpg123|libmp3lame"),
    ("PulseAudio", r"libpulse|libasyncns"),
    ("TagLib", r"libtag\.|libtag_c"),
    ("FFTW", r"libfftw3"),
    ("MeCab", r"libmecab"),
    ("X11 and xcb", r"libX|libxcb|libxkbcommon|libICE|libSM\."),
    ("C and C++ runtime", r"libc\.so|libm\.so|libstdc\+\+|libgcc_s|ld-linux|libpthread|libdl\.so|librt\.so"),
    ("GLib", r"libglib|libgobject|libgio|libgmodule|libpcre2-8|libffi"),
    ("Kerberos, proxy, crypto", r"libkrb5|libgssapi|libk5crypto|libcom_err|libkeyutils|libproxy|libssl|libcrypto|libgcrypt|libgpg-error"),
]
FONT_FILE = re.compile(r"\.(ttf|otf|ttc|pfb|pfa|otc)$", re.I)


def read_smaps(path):
    """The mappings of an smaps file: each with its address range, permissions, path and fields (KiB)."""
    mappings = []
    with open(path) as f:
        for line in f:
            head = re.match(r"^([0-9a-f]+)-([0-9a-f]+) (\S+) \S+ \S+ \S+\s*(.*)$", line)
            if head:
                mappings.append({"start": int(head[1], 16), "end": int(head[2], 16), "perms": head[3],
                                 "path": head[4].strip(), **{k: 0 for k in FIELDS}})
            else:
                field = line.split()
                if len(field) >= 2 and field[0].rstrip(":") in FIELDS:
                    mappings[-1][field[0].rstrip(":")] = int(field[1])
    return mappings


def mappings(pid):
    return read_smaps(f"/proc/{pid}/smaps")


def rollup(pid):
    """The process's totals from smaps_rollup, in MiB."""
    totals = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            field = line.split()
            if len(field) >= 2 and field[0].endswith(":"):
                totals[field[0][:-1]] = int(field[1]) / 1024
    return totals


def library_group(path):
    name = os.path.basename(path)
    for group, pattern in LIBRARY_GROUPS:
        if re.search(pattern, name):
            return group
    return None


def file_group(path, program):
    if FONT_FILE.search(path):
        return "fonts: font files"
    if "fontconfig" in path:
        return "fonts: fontconfig caches"
    if os.path.realpath(path) == os.path.realpath(program):
        return "the program"
    if path.startswith("/usr/lib/locale") or path.endswith("gconv-modules.cache"):
        return "locale data"
    return library_group(path) or ("other libraries" if ".so" in os.path.basename(path) else "other files")


def anonymous_group(mapping, before):
    path = mapping["path"]
    if path == "[heap]":
        return "anon: main heap"
    if path == "[stack]":
        return "anon: thread stacks"
    if path.startswith("/memfd:") and "QtQml" in path:
        return "anon: QML engine (JS heap, JS stack, JIT code)"
    if path.startswith("["):
        return "anon: kernel ([vdso], [vvar])"
    if path.startswith("/memfd:") or path.startswith("/dev/shm") or "SYSV" in path:
        return "anon: shared memory"
    if mapping["start"] % ARENA_ALIGNMENT == 0:
        return "anon: thread heaps (malloc arenas)"
    if before and not before["path"] and before["perms"] == "---p" and before["end"] == mapping["start"] \
            and before["end"] - before["start"] <= 64 << 10:
        return "anon: thread stacks"
    return "anon: other (large blocks, images)"


def classify(maps, program):
    """Each mapping with its group; a library's .bss goes with the library, its written pages apart."""
    grouped = []
    previous_file = None
    for index, mapping in enumerate(maps):
        path = mapping["path"]
        if path and not path.startswith("[") and not path.startswith("/memfd:") and not path.startswith("/dev/shm"):
            group = file_group(path, program)
            previous_file = mapping
        elif not path and previous_file and previous_file["end"] == mapping["start"] and mapping["perms"] == "rw-p":
            group = file_group(previous_file["path"], program)
        else:
            group = anonymous_group(mapping, maps[index - 1] if index else None)
            previous_file = None
        grouped.append((group, mapping))
    return grouped


def groups(maps, program=""):
    """Resident MiB per group: for a group of files its file pages and its written pages apart."""
    result = {}
    for group, mapping in classify(maps, program):
        entry = result.setdefault(group, {"rss": 0.0, "written": 0.0, "pss": 0.0, "private": 0.0})
        entry["rss"] += mapping["Rss"] / 1024
        entry["written"] += mapping["Anonymous"] / 1024
        entry["pss"] += mapping["Pss"] / 1024
        entry["private"] += (mapping["Private_Clean"] + mapping["Private_Dirty"]) / 1024
    return dict(sorted(result.items(), key=lambda item: -item[1]["rss"]))


def largest_files(maps, count=12):
    """The files with the most resident pages, as (MiB, written MiB, name)."""
    files = {}
    for mapping in maps:
        path = mapping["path"]
        if path.startswith("/") and not path.startswith("/memfd:"):
            rss, written = files.get(path, (0, 0))
            files[path] = (rss + mapping["Rss"] / 1024, written + mapping["Anonymous"] / 1024)
    ranked = sorted(files.items(), key=lambda item: -item[1][0])[:count]
    return [(rss, written, os.path.basename(path)) for path, (rss, written) in ranked]


def print_groups(grouped, indent=0, floor=0.05):
    pad = " " * indent
    print(f"{pad}{'MiB':>6} {'written':>7}  group")
    for name, entry in grouped.items():
        if entry["rss"] >= floor:
            written = f"{entry['written']:7.1f}" if not name.startswith("anon:") else " " * 7
            print(f"{pad}{entry['rss']:6.1f} {written}  {name}")
