#!/usr/bin/python3
"""Outside-in scenarios: one per page, each on its own display and buses.

    scenarios.py PROGRAM SCENARIO [--cmake CMAKE] [--version VERSION]

PROGRAM is the built program in its build directory, which command_line installs from;
VERSION the project's version, which the program must show (the build passes both; without
it, the version the program's --version names).

SKYLORE_OUTSIDE_VERBOSE=1 prints what AT-SPI reads at the points worth quoting.
"""

import argparse
import gzip
import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

# Importing the harness leaves no compiled cache beside it; a cache that importing this
# script from elsewhere leaves is ignored by git.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import Session, say  # noqa: E402

NO_DISPLAY_MESSAGE = ("Skylore - USA needs a graphical desktop, but no display was found "
                      "(DISPLAY and WAYLAND_DISPLAY are not set).\n")

# The project's version as the build passes it; main() sets it.
VERSION = None

TOTAL_HELP = "This box displays the trip list total"
TITLE_HELP = "This area will display the title"
SECTION_PICTURE_HELP = "In this area you will see an enlargement"
COMMENTARY_HELP = "A descriptive commentary"
BOOKLET_HELP = "This is the Contract of Carriage booklet."
MAP_HELP = "Once you've selected a state"
HELP_LINE_TOOLTIP = "As you move the cursor over sections"

TEXT_C = ("This is the ticket number, unique to every ticket. Having this number readily "
          "available will expedite the Lost Ticket Application refund process in the event the "
          "ticket is lost. The first three numbers indicate the issuing airline code. The next 4 "
          "numbers is the form code, indicating the number of flight coupons. The next six "
          "numbers is the serial number. The last number is the check digit. This numbering "
          "system insures that every ticket issued in the world is unique.")


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def miles_of(line):
    return int(line.split("=", 1)[1])


def value_label(s, root, help_text, what):
    """A label that shows a value, found by its hover help as a screen-reader user meets it
    (the description), and checked to be tied to a heading."""
    label = s.find(root, None, description=help_text)
    labels = s.labelled_by(label)
    check(any(name.strip() for name in labels),
          f"{what}: no labelled-by relation to a heading; it reads {label.name!r}, "
          f"labelled by {labels!r}")
    return label


def announced(s, name):
    return any(kind.startswith("object:property-change:accessible-name") and source == name
               for kind, _, source in s.events)


def notice_shown(s, text):
    """A notice a screen reader speaks (controls/Announcer.h) showed ending with this text."""
    return any(kind.startswith("object:state-changed:showing") and source
               and source.endswith(text) for kind, _, source in s.events)


# -- scenarios --------------------------------------------------------------------------------


def command_line(program, options):
    """--version, --help, an unknown option and no option, all without a display; the man
    page installed with the program."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}

    def run(*args):
        return subprocess.run([program, *args], env=env, capture_output=True, text=True,
                              timeout=harness.LIMIT)

    version = run("--version")
    say(f"$ skylore --version   (no display)\n{version.stdout}exit {version.returncode}")
    check(version.returncode == 0 and version.stdout == f"skylore {VERSION}\n",
          f"--version: exit {version.returncode}, stdout {version.stdout!r}, "
          f"stderr {version.stderr!r}")

    usage = run("--help")
    check(usage.returncode == 0 and "usage" in usage.stdout.lower()
          and "--version" in usage.stdout and "--help" in usage.stdout,
          f"--help: exit {usage.returncode}, stdout {usage.stdout!r}, stderr {usage.stderr!r}")

    unknown = run("--no-such-option")
    check(unknown.returncode == 2 and unknown.stdout == ""
          and len(unknown.stderr.splitlines()) == 1 and "--no-such-option" in unknown.stderr,
          f"unknown option: exit {unknown.returncode}, stdout {unknown.stdout!r}, "
          f"stderr {unknown.stderr!r}")

    with tempfile.TemporaryDirectory(prefix="skylore-trip-") as folder:
        trip_on_the_command_line(program, run, env, folder)
        trip_files_kept_whole(program, env, folder)
        # Stops as Find a Town takes them; a name of two departure cities, or a foreign code,
        # is refused with a sentence that says so.
        forms = run("--trip", "boston", "Kirkland, WA", "O'Hare")
        check(forms.returncode == 0
              and "\nBoston MA BOS  -  Kirkland WA \u2192 PAE  =  " in forms.stdout
              and "Kirkland WA \u2192 PAE  -  ORD  =  " in forms.stdout,
              f"stop forms: exit {forms.returncode}, stdout {forms.stdout!r}, "
              f"stderr {forms.stderr!r}")
        for stop, sentence in (("Portland", "\"Portland\" may be Portland Me or Portland OR"),
                               ("LHR", "LHR is not among the U.S. airports this program knows.")):
            refused = run("--trip", "SEA", stop)
            check(refused.returncode == 2 and refused.stdout == "" and sentence in refused.stderr,
                  f"{stop}: exit {refused.returncode}, stderr {refused.stderr!r}")

    owed_answer = run("--owed", "bumped", "--fare", "300", "--late", "1:30")
    say(f"$ skylore --owed bumped --fare 300 --late 1:30   (no display)\n"
        f"{owed_answer.stdout}exit {owed_answer.returncode}")
    check(owed_answer.returncode == 0 and "\nAmount: $600\n" in owed_answer.stdout
          and owed_answer.stderr == "",
          f"--owed bumped: exit {owed_answer.returncode}, stdout {owed_answer.stdout!r}, "
          f"stderr {owed_answer.stderr!r}")
    for args, named in ((["--fare", "-5", "--late", "1:30"], "'-5'"),
                        (["--fare", "300", "--late", "2h"], "'2h'"),
                        (["--late", "1:30"], "--fare")):
        refused = run("--owed", "bumped", *args)
        check(refused.returncode == 2 and refused.stdout == "" and named in refused.stderr
              and len(refused.stderr.splitlines()) == 1,
              f"--owed bumped {args!r}: exit {refused.returncode}, stdout {refused.stdout!r}, "
              f"stderr {refused.stderr!r}")

    plain = run()
    check(plain.returncode == 1 and plain.stderr == NO_DISPLAY_MESSAGE,
          f"no display: exit {plain.returncode}, stderr {plain.stderr!r}")

    # A wrapper script that passes an empty variable; --version wins wherever it stands.
    empty = run("")
    check(empty.returncode == 2 and empty.stdout == ""
          and empty.stderr == "skylore: unexpected empty argument '' (try 'skylore --help')\n",
          f"['']: exit {empty.returncode}, stderr {empty.stderr!r}")
    version_last = run("", "--version")
    check(version_last.returncode == 0 and version_last.stdout == f"skylore {VERSION}\n",
          f"['', '--version']: exit {version_last.returncode}, stderr {version_last.stderr!r}")

    # A display or platform that cannot be opened is named in one sentence.
    runtime = tempfile.mkdtemp(prefix="skylore-runtime-")
    os.chmod(runtime, 0o700)
    for args, variables, sentence in (
            ([], {"DISPLAY": ":987"}, "the X display ':987'"),
            ([], {"DISPLAY": ":987", "WAYLAND_DISPLAY": "none-here",
                  "XDG_RUNTIME_DIR": runtime},
             "the X display ':987' or the Wayland display 'none-here'"),
            (["-display", ":986"], {}, "the X display ':986'"),
            (["-platform", "bogus"], {"DISPLAY": ":987"}, "the display platform 'bogus'")):
        failed = subprocess.run([program, *args], env={**env, **variables}, capture_output=True,
                                text=True, timeout=harness.LIMIT)
        say(f"$ {' '.join(f'{k}={v}' for k, v in variables.items())} skylore {' '.join(args)}\n"
            f"{failed.stderr}exit {failed.returncode}")
        check(failed.returncode == 1
              and failed.stderr == f"Skylore - USA could not open {sentence}.\n",
              f"{args!r} with {variables!r}: exit {failed.returncode}, "
              f"stderr {failed.stderr!r}")
    os.rmdir(runtime)

    with tempfile.TemporaryDirectory(prefix="skylore-install-") as prefix:
        build_dir = os.path.dirname(os.path.abspath(program))
        subprocess.run([options.cmake, "--install", build_dir, "--prefix", prefix],
                       check=True, capture_output=True, timeout=120)
        installed = subprocess.run(
            [os.path.join(prefix, "bin", "skylore"), "--version"], env=env, capture_output=True,
            text=True, timeout=harness.LIMIT)
        check(installed.returncode == 0 and installed.stdout == f"skylore {VERSION}\n",
              f"the installed bin/skylore --version: exit {installed.returncode}, "
              f"stdout {installed.stdout!r}")
        pages = [os.path.join(prefix, "share", "man", "man1", name)
                 for name in ("skylore.1", "skylore.1.gz")]
        page = next((p for p in pages if os.path.exists(p)), None)
        check(page, f"no man page at {' or '.join(pages)}")
        opener = gzip.open if page.endswith(".gz") else open
        with opener(page, "rt") as text:
            roff = text.read()
        check(re.search(r"^\.TH\s+\"?skylore", roff, re.I | re.M) and f"skylore {VERSION}" in roff
              and "version" in roff and "help" in roff and "trip" in roff,
              f"the man page lacks a .TH header with the version, or the options: {roff[:300]!r}")


def trip_on_the_command_line(program, run, env, folder):
    """--trip without a display: the listing, the files, Qt's options ignored, --help
    winning, the trip file saved and read back, and refusals with exit 2."""
    pdf, svg = os.path.join(folder, "trip.pdf"), os.path.join(folder, "trip.svg")
    # Without XDG_RUNTIME_DIR, as from cron or ssh: standard error stays for errors.
    quiet = {k: v for k, v in env.items() if k != "XDG_RUNTIME_DIR"}
    trip = subprocess.run([program, "--trip", "SEA", "DEN", "ORD", "BOS", "SEA", "--date",
                           "2027-11-07", "--pdf", pdf, "--svg", svg], env=quiet,
                          capture_output=True, text=True, timeout=harness.LIMIT)
    say(f"$ skylore --trip SEA DEN ORD BOS SEA --date 2027-11-07 --pdf ... --svg ...   "
        f"(no display)\n{trip.stdout}exit {trip.returncode}")
    lines = trip.stdout.splitlines()
    legs = [re.fullmatch(r"(\S+)  -  (\S+)  =  (\d+)", line) for line in lines[1:-1]]
    check(trip.returncode == 0 and trip.stderr == "" and len(lines) == 6 and all(legs)
          and lines[0] == "Date of the trip: 2027-11-07"
          and [(m[1], m[2]) for m in legs] == [("SEA", "DEN"), ("DEN", "ORD"),
                                               ("ORD", "BOS"), ("BOS", "SEA")]
          and lines[-1] == f"Trip Total: {sum(int(m[3]) for m in legs)}",
          f"--trip: exit {trip.returncode}, stdout {trip.stdout!r}, stderr {trip.stderr!r}")
    with open(pdf, "rb") as written:
        check(written.read(5) == b"%PDF-", "--pdf wrote no PDF")
    with open(svg) as written:
        check("<svg" in written.read(), "--svg wrote no SVG")

    # Qt's options on a trip's command line choose no display: no abort, no Qt page.
    for platform in ("xcb", "wayland", "nosuch"):
        qt = run("--trip", "SEA", "LAX", "-platform", platform)
        check(qt.returncode == 0 and qt.stderr == "" and qt.stdout.endswith("Trip Total: 955\n"),
              f"--trip SEA LAX -platform {platform}: exit {qt.returncode}, "
              f"stdout {qt.stdout!r}, stderr {qt.stderr!r}")
    helped = run("--trip", "SEA", "LAX", "--help")
    check(helped.returncode == 0 and helped.stdout.startswith("Usage: skylore"),
          f"--trip SEA LAX --help: exit {helped.returncode}, stderr {helped.stderr!r}")

    # Kept in a trip file with its date, read back and printed as the stops were.
    kept = os.path.join(folder, "kept.csv")
    saved = run("--trip", "SEA", "DEN", "ORD", "BOS", "SEA", "--date", "2027-11-07",
                "--save", kept)
    with open(kept) as written:
        check(saved.returncode == 0 and written.read().startswith("date,2027-11-07\nstop,"),
              f"--save: exit {saved.returncode}, stderr {saved.stderr!r}")
    reread = run("--trip-file", kept)
    check(reread.returncode == 0 and reread.stdout == trip.stdout,
          f"--trip-file: exit {reread.returncode}, stdout {reread.stdout!r}, "
          f"stderr {reread.stderr!r}")
    # Standard output, by "-" or by a name of the pipe it is, holds the PDF alone.
    for name in ("-", "/dev/stdout"):
        to_stdout = subprocess.run([program, "--trip-file", kept, "--pdf", name], env=env,
                                   capture_output=True, timeout=harness.LIMIT)
        check(to_stdout.returncode == 0 and to_stdout.stdout.startswith(b"%PDF-")
              and to_stdout.stdout.rstrip().endswith(b"%%EOF"),
              f"--pdf {name}: exit {to_stdout.returncode}, stdout {to_stdout.stdout[:40]!r}, "
              f"stderr {to_stdout.stderr!r}")
    # Old Mac line ends read as any others.
    cr_only = os.path.join(folder, "cr.csv")
    with open(cr_only, "wb") as written:
        written.write(b"stop,airport\rSEA,SEA\rDEN,DEN\r")
    check(run("--trip-file", cr_only).returncode == 0, "a trip file with CR line ends")
    # A name's bytes are the name, UTF-8 or not.
    odd = os.path.join(os.fsencode(folder), b"trip-\xe9\xff.csv")
    named = subprocess.run([os.fsencode(program), b"--trip", b"SEA", b"DEN", b"--save", odd],
                           env=env, capture_output=True, timeout=harness.LIMIT)
    check(named.returncode == 0 and os.path.exists(odd),
          f"a name that is not UTF-8: exit {named.returncode}, {os.listdir(os.fsencode(folder))}")

    unknown_stop = run("--trip", "SEA", "Atlantis XX", "--pdf", os.path.join(folder, "x.pdf"))
    check(unknown_stop.returncode == 2 and unknown_stop.stdout == ""
          and "Atlantis XX" in unknown_stop.stderr
          and not os.path.exists(os.path.join(folder, "x.pdf")),
          f"an unknown stop: exit {unknown_stop.returncode}, stdout {unknown_stop.stdout!r}, "
          f"stderr {unknown_stop.stderr!r}")
    for args, says in ((["--pdf", ""], "option '--pdf' needs a file name"),
                       (["--pdf", "a.pdf", "--pdf", "b.pdf"], "option '--pdf' is given twice"),
                       (["--date", "7 Nov 2027"], "'7 Nov 2027' is not a date")):
        refused = subprocess.run([program, "--trip", "SEA", "DEN", *args], env=env, cwd=folder,
                                 capture_output=True, text=True, timeout=harness.LIMIT)
        check(refused.returncode == 2 and refused.stdout == ""
              and refused.stderr.startswith(f"skylore: {says}")
              and not {"a.pdf", "b.pdf"} & set(os.listdir(folder)),
              f"{args!r}: exit {refused.returncode}, stderr {refused.stderr!r}")


def trip_files_kept_whole(program, env, folder):
    """What the trip's files meet: a full disk, a device, a folder, a pipe, a huge cell, a
    missing or stale print module. Nothing already there is lost, and each is said."""
    def run(*args, **extra):
        return subprocess.run([program, *args], env=env, capture_output=True, text=True,
                              timeout=harness.LIMIT, **extra)

    pdf = os.path.join(folder, "trip.pdf")
    with open(pdf, "rb") as old:
        before = old.read()

    def file_size_limit():
        import resource
        resource.setrlimit(resource.RLIMIT_FSIZE, (4096, resource.RLIM_INFINITY))
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)

    full = run("--trip", "SEA", "DEN", "ORD", "--pdf", pdf, preexec_fn=file_size_limit)
    with open(pdf, "rb") as kept:
        check(full.returncode == 1 and kept.read() == before
              and full.stderr == f"skylore: {pdf} cannot be written: the file would be larger "
                                 f"than this system allows.\n",
              f"a full disk: exit {full.returncode}, stderr {full.stderr!r}")
    for path, reason, status in (("/dev/full", "the disk is full", 1),
                                 (folder, "it is a folder", 1)):
        failed = run("--trip", "SEA", "DEN", "--svg", path)
        check(failed.returncode == status
              and failed.stderr == f"skylore: {path} cannot be written: {reason}.\n",
              f"--svg {path}: exit {failed.returncode}, stderr {failed.stderr!r}")
    check(stat.S_ISCHR(os.stat("/dev/null").st_mode)
          and run("--trip", "SEA", "DEN", "--pdf", "/dev/null").returncode == 0,
          "--pdf /dev/null")
    # Standard output on a full disk, for the trip's listing and for an answer alike.
    for args in (["--trip", "SEA", "DEN"], ["--owed", "bumped", "--fare", "300", "--late", "1:30"]):
        with open("/dev/full", "w") as nowhere:
            listing = subprocess.run([program, *args], env=env, stdout=nowhere,
                                     stderr=subprocess.PIPE, text=True, timeout=harness.LIMIT)
        check(listing.returncode == 1 and listing.stderr == "skylore: Standard output cannot be "
                                                            "written: the disk is full.\n",
              f"{args[0]} > /dev/full: exit {listing.returncode}, {listing.stderr!r}")

    # Read: a pipe is refused, not waited on; a cell of a megabyte is quoted by its start.
    pipe = os.path.join(folder, "pipe.csv")
    os.mkfifo(pipe)
    huge = os.path.join(folder, "huge.csv")
    with open(huge, "w") as written:
        written.write("stop,airport\nSEA,SEA\n" + "A" * 1_000_000 + ",SEA\n")
    for path, says in ((pipe, f"{pipe} cannot be read: it is a pipe, not a file."),
                       (folder, f"{folder} cannot be read: it is a folder."),
                       (huge, "Line 3: \"" + "A" * 40 + "…\" is not a departure city, a town "
                                                         "of the Airport Finder or an airport.")):
        started = time.monotonic()
        refused = run("--trip-file", path)
        check(refused.returncode == 2 and refused.stdout == "" and says in refused.stderr
              and len(refused.stderr) < 300 and time.monotonic() - started < 10,
              f"--trip-file {path}: exit {refused.returncode}, stderr {refused.stderr[:300]!r}")

    # Without the module beside it, or with one from another version, the program still plans
    # the trip and says which file it looked for.
    alone = os.path.join(folder, "alone")
    os.mkdir(alone)
    shutil.copy(program, alone)
    module = os.path.join(alone, "libskylore_sheets.so")
    stale = os.path.join(os.path.dirname(os.path.abspath(program)), "tests", "stale",
                         "libtest_stale_sheets.so")
    for says, planted in (("is missing: there is no file", None),
                          ("does not fit this version of Skylore - USA", stale)):
        if planted:
            shutil.copy(planted, module)
        no_module = subprocess.run(
            [os.path.join(alone, os.path.basename(program)), "--trip", "SEA", "DEN", "--svg",
             os.path.join(folder, "x.svg")],
            env=env, capture_output=True, text=True, timeout=harness.LIMIT)
        check(no_module.returncode == 1 and "SEA  -  DEN" in no_module.stdout
              and says in no_module.stderr and module in no_module.stderr
              and not os.path.exists(os.path.join(folder, "x.svg")),
              f"module {says}: exit {no_module.returncode}, stdout {no_module.stdout!r}, "
              f"stderr {no_module.stderr!r}")


def open_page_and_type(s, access_key, caption, list_name, typed, expected):
    """Opens a page by its access key, tabs into a list and selects an item by typing the
    start of its name; returns the page."""
    s.key(access_key)
    page = s.page(caption)
    found = s.find(page, "list", name=list_name)
    s.tab_to(found, f"the list '{list_name}'")
    s.type(typed)
    s.wait(f"'{expected}' selected by typing", lambda: s.selected(found),
           lambda chosen: chosen == [expected])
    return page


def mileage(s):
    """Keyboard alone: Alt+M, Tab into the departures, type to find, Tab into the grid,
    Enter; the trip line and the total as AT-SPI reads them; a double-click adds one line;
    Remove and Clear."""
    page = open_page_and_type(s, "alt+m", "Mileage", "Select First city", "akron", "Akron OH")

    grid = s.find(page, "table", name="Select Second city")
    table = grid.queryTable()
    s.wait("Akron's destinations in the grid", lambda: table.nRows, lambda rows: rows >= 3)
    legs = [(s.cell(grid, row, 0), int(s.cell(grid, row, 1))) for row in range(3)]
    s.tab_to(grid, "the destination grid")

    trip = s.find(page, "list", name="Trip List")
    total = value_label(s, page, TOTAL_HELP, "the trip total")
    check(any("Trip Total" in name for name in s.labelled_by(total)),
          f"the trip total is labelled by {s.labelled_by(total)!r}, not its frame")

    def expect_trip(expected_lines, why, before=None):
        """Waits for the trip list to change from `before` (when given), then compares."""
        if before is not None:
            s.wait(f"the trip list to change {why}", lambda: s.items(trip),
                   lambda got: got != before)
        lines = s.items(trip)
        check(lines == sorted(expected_lines),
              f"the trip list reads {lines!r} {why}, not {sorted(expected_lines)!r}")
        want = str(sum(miles_of(line) for line in lines)) if lines else ""
        s.wait(f"the trip total to read {want!r} {why}", lambda: total.name,
               lambda name: name == want)
        return list(lines)

    lines = []
    for row, keys in ((0, ["Return"]), (1, ["Down", "Return"])):
        destination, miles = legs[row]
        lines.append(f"Akron OH  -  {destination}  =  {miles}")
        before = s.items(trip)
        s.key(*keys)
        expect_trip(lines, f"after Enter on '{destination}'", before)
    check(announced(s, total.name),
          f"no name-change event announced the trip total {total.name!r}")
    say("Mileage page after two legs, as AT-SPI reads it:")
    say(f"  list {trip.name!r}: {s.items(trip)!r}")
    say(f"  label {total.name!r}, labelled by {s.labelled_by(total)!r}, "
        f"description {total.description!r}")

    # A double-click is one click for the trip, not two.
    destination, miles = legs[2]
    before = s.items(trip)
    s.click(table.getAccessibleAt(2, 0), times=2)
    lines.append(f"Akron OH  -  {destination}  =  {miles}")
    expect_trip(lines, f"after a double-click on '{destination}'", before)

    # Reaching the list is a later event than the double-click, so the count is final.
    remove = s.find(page, "push button", name="Remove Highlighted City Pair")
    check(not s.has_state(remove, "sensitive"), "Remove is enabled with no line highlighted")
    s.tab_to(trip, "the trip list")
    lines = expect_trip(lines, "once the double-click is over")
    # Tab focuses a line, and the focused line is the highlighted one: no Space needed.
    chosen = s.wait("the focused trip line highlighted", lambda: s.selected(trip),
                    lambda got: len(got) == 1)[0]
    s.wait("Remove to be enabled", lambda: s.has_state(remove, "sensitive"))
    before = s.items(trip)
    s.key("alt+e")
    lines.remove(chosen)
    expect_trip(lines, f"after removing '{chosen}'", before)
    s.wait("Remove to be disabled again", lambda: not s.has_state(remove, "sensitive"))

    before = s.items(trip)
    s.key("alt+l")
    expect_trip([], "after Clear Trip Total", before)


def alternates(s):
    """A row of the alternates grid, reached by keyboard and read with its column headers."""
    s.key("alt+n")
    page = s.page("Alternate Airports")
    grid = s.find(page, "table", name="Alternate Airports")
    s.tab_to(grid, "the alternates grid")
    table = grid.queryTable()
    headers = [table.getColumnHeader(col).name.strip() for col in range(table.nColumns)]
    check(headers == ["Original Airport", "Alternate Airport", "Land Miles"],
          f"the column headers read {headers!r}")
    row = [s.cell(grid, 0, col) for col in range(table.nColumns)]
    check(row == ["Akron/Canton OH", "Cleveland OH", "34"], f"the first row reads {row!r}")
    check(table.nRows == 25, f"the grid has {table.nRows} rows, not 25")
    say(f"Alternates, first row: {dict(zip(headers, row))!r}")


def first_booklet_heading(view):
    """The first heading ("## ") of a booklet view in the booklet's text."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                        "artwork", "text", "booklet.txt")
    page = None
    with open(path, encoding="utf-8") as text:
        for line in text:
            if line.startswith("@page "):
                page = int(line.split()[1])
            elif page == view and line.startswith("## "):
                return line[3:].strip()
    raise AssertionError(f"no heading on booklet view {view} in {path}")


def booklet(s):
    """Forward and back by the access keys; the picture says which page it shows."""
    s.key("alt+o")
    page = s.page("Contract of Carriage")
    back = s.find(page, "push button", name="Previous two pages")
    forward = s.find(page, "push button", name="Next two pages")
    picture = s.find(page, None, description=BOOKLET_HELP)

    def buttons(back_enabled, where):
        s.wait(f"'<' {'enabled' if back_enabled else 'disabled'} {where}",
               lambda: s.has_state(back, "sensitive") == back_enabled)
        check(s.has_state(forward, "sensitive"), f"'>' is disabled {where}")

    buttons(False, "on the first page")
    first = picture.name
    s.key("alt+greater")
    buttons(True, "after Alt+>")
    second = s.wait("the booklet picture to name the page it turned to", lambda: picture.name,
                    lambda name: name != first and re.search(r"\d", name))
    # A picture of text reads its text: the first heading of the view, as the booklet's text
    # gives it to the artwork tool.
    heading = first_booklet_heading(1)
    text = s.wait(f"the booklet picture to read its heading {heading!r}",
                  lambda: picture.description,
                  lambda description: heading in description.split("\n"))
    say(f"Booklet picture, pages 1 and 2, description:\n{text}")
    s.key("alt+less")
    buttons(False, "after Alt+< back to the first page")
    s.wait(f"the booklet picture to read {first!r} again", lambda: picture.name,
           lambda name: name == first)
    say(f"Booklet picture: {first!r}, then {second!r}")


def tutorial(s):
    """A section button, then the title line, the picture and the commentary as AT-SPI
    reads them."""
    s.key("alt+k")
    page = s.page("Airline Ticket Tutorial")
    s.click(s.find(page, "push button", name="C. Ticket Number"))
    title = value_label(s, page, TITLE_HELP, "the section title")
    s.wait("the title line to read 'C. Ticket Number'", lambda: title.name,
           lambda name: name == "C. Ticket Number")
    commentary = s.find(page, "text", description=COMMENTARY_HELP)
    s.wait("the commentary of section C", lambda: commentary.queryText().getText(0, -1),
           lambda text: text == TEXT_C)
    picture = s.find(page, None, description=SECTION_PICTURE_HELP)
    check(re.search(r"\bC\b", picture.name) or "Ticket Number" in picture.name,
          f"the section picture reads {picture.name!r}, not which section it shows")
    say("Tutorial after clicking C, as AT-SPI reads it:")
    say(f"  title: label {title.name!r}, labelled by {s.labelled_by(title)!r}")
    say(f"  picture: {picture.getRoleName()} {picture.name!r}")
    say(f"  commentary: {commentary.getRoleName()} {commentary.name!r}, text "
        f"{commentary.queryText().getText(0, -1)!r}")


def finder(s):
    """A state selected by typing; the map names it; a row of the Airport Finder."""
    page = open_page_and_type(s, "alt+f", "Airport Finder", "Select a State", "cali",
                              "California")
    state_map = s.find(page, None, description=MAP_HELP)
    s.wait("the map to name California", lambda: state_map.name,
           lambda name: "California" in name)
    grid = s.find(page, "table", name="Airport Finder")
    table = grid.queryTable()
    s.wait("California's 801 towns", lambda: table.nRows, lambda rows: rows == 801)
    row = [s.cell(grid, 0, col) for col in range(table.nColumns)]
    check(row == ["Adelanto", "43", "NE", "ONT"], f"the first town reads {row!r}")
    headers = [table.getColumnHeader(col).name.strip() for col in range(table.nColumns)]
    say(f"Airport Finder, California: map {state_map.name!r}; headers {headers!r}; "
        f"first row {row!r}")


def focused_row(s, grid):
    """The cells of the grid's row whose cell last took the focus highlighted, as a screen
    reader meets it when the grid takes the focus; None until one has."""
    table = grid.queryTable()
    for cell in reversed(s.focus_gains):
        if cell is not None and cell.parent == grid and s.has_state(cell, "selected"):
            row = table.getRowAtIndex(cell.getIndexInParent())
            return [s.cell(grid, row, col) for col in range(table.nColumns)]
    return None


def find_town(s):
    """Ctrl+F opens Find a Town, transient for the main window; typing a name lists the towns
    of every state, each read as a town; Down and Enter choose Kirkland WA, and the Airport Finder shows its state
    and its row, which AT-SPI reads as the grid's selected row."""
    s.key("ctrl+f")
    box = s.window("Find a Town", role="dialog")
    transient = subprocess.run(["xprop", "-id", s.x_window(box), "WM_TRANSIENT_FOR"], env=s.env,
                               capture_output=True, text=True, timeout=harness.LIMIT).stdout
    owner = re.search(r"window id # (0x[0-9a-f]+)", transient)
    check(owner and int(owner.group(1), 16) == int(s.x_window(s.main)),
          f"Find a Town is not transient for the main window: {transient!r}")
    name = s.find(box, "text", name="Town, ZIP code or airport")
    check(s.has_state(name, "focused"), "the town name box does not have the keyboard focus")
    towns = s.find(box, "list", name="Matches")
    s.type("kirkland")
    kirkland = "Kirkland WA, town"
    found = s.wait("Kirkland WA among the matching towns", lambda: s.items(towns),
                   lambda names: kirkland in names)
    check(all(town.startswith("Kirkland ") for town in found), f"the matches are {found!r}")
    for _ in range(found.index(kirkland)):
        s.key("Down")
    s.wait("Kirkland WA to be the highlighted town", lambda: s.selected(towns),
           lambda chosen: chosen == [kirkland])
    s.key("Return")
    s.wait("Enter to close Find a Town", s.windows, lambda names: "Find a Town" not in names)
    page = s.page("Airport Finder")
    states = s.find(page, "list", name="Select a State")
    s.wait("Washington selected", lambda: s.selected(states),
           lambda chosen: chosen == ["Washington"])
    grid = s.find(page, "table", name="Airport Finder")
    row = s.wait("a highlighted row of the Airport Finder to take the focus",
                 lambda: focused_row(s, grid))
    check(row[0] == "Kirkland" and re.fullmatch(r"\d+", row[1]) and re.fullmatch(r"[A-Z]{3}", row[3]),
          f"the selected Finder row reads {row!r}")
    say(f"Find a Town: Kirkland WA shows as the Finder row {row!r}")


def search(s):
    """Find a Town answers what a person types: a town with its state, a name with an accent,
    a ZIP code, a well-known airport name, Washington DC and an airport's code. AT-SPI reads
    each answer with its kind, and the airports around the highlighted town or airport as a
    table, each row once with its miles, direction and kind, as a screen reader reads them;
    the airport chosen shows as the highlighted row of the decoder."""
    s.key("ctrl+f")
    box = s.window("Find a Town", role="dialog")
    s.find(box, "text", name="Town, ZIP code or airport")
    answers = s.find(box, "list", name="Matches")
    around = s.find(box, "table", name="Airports around")

    def answer(typed, expected, nearby):
        s.key("ctrl+a")
        s.type(typed)
        s.wait(f"{expected!r} to be the highlighted answer to {typed!r}",
               lambda: s.selected(answers), lambda chosen: chosen == [expected])
        table = around.queryTable()

        def rows():
            return [[s.cell(around, row, col) for col in range(table.nColumns)]
                    for row in range(table.nRows)]
        read = s.wait(f"the airports around {expected!r}, {nearby} among them", rows,
                      lambda found: any(row[0] == nearby for row in found))
        check(all(re.fullmatch(r"[A-Z]{3}", row[0]) and row[1]
                  and re.fullmatch(r"\d+ miles, lies [NESW]{1,2}", row[2])
                  and row[3] in ("large or medium hub", "airline airport", "commuter field")
                  for row in read), f"the airports around {expected!r} read {read!r}")
        say(f"{typed!r}: {expected!r}; around it {read!r}")

    answer("Bellevue NE", "Bellevue NE, town", "OMA")
    answer("Española", "Espanola NM, town", "SAF")
    answer("68005", "68005 Bellevue NE, ZIP code", "OMA")
    answer("Washington, D.C.", "Washington DC, town; the Airport Finder's 50 states have no "
                               "block for District of Columbia", "DCA")
    answer("Love Field", "DAL Dallas Love Field, Dallas TX, airport", "DFW")

    answer("SEA", "SEA Seattle-Tacoma International Airport, Seattle WA, airport", "PAE")
    s.key("Return")
    s.wait("Enter to close Find a Town", s.windows, lambda names: "Find a Town" not in names)
    page = s.page("Airport Finder")
    grid = s.find(page, "table", name="Decode 3 letter IATA Airport Code")
    row = s.wait("the decoder's SEA row to take the focus", lambda: focused_row(s, grid))
    check(row[0] == "SEA", f"the highlighted decoder row reads {row!r}")
    say(f"Find a Town: SEA shows as the decoder row {row!r}")


# The real client: what Orca, the screen reader, says at each step, read back from its debug
# log. Each row: what the user does, the keys, and what Orca must say before the next step
# (Orca also echoes the keys, which the rows leave out).
ORCA_STEPS = [
    ("Contract of Carriage page: the booklet", ["alt+o"],
     ["Contract of Carriage booklet, cover", "Welcome Aboard"]),
    ("Alt+> turns a page", ["alt+greater"], ["pages 1 and 2"]),
    ("Down reads the next line", ["Down"], ["These conditions apply"]),
    ("Tab to the next button", ["Tab"], ["Next two pages"]),
    ("flat review reads the line of the page shown", ["KP_8"],
     ["Previous two pages Contract of Carriage booklet, pages 1 and 2 Next two pages"]),
    ("Airline Ticket Tutorial page", ["alt+k"], ["A. Issuing Airline"]),
    ("Tab to C", ["Tab", "Tab"], ["C. Ticket Number"]),
    ("Space chooses section C", ["space"],
     ["C. Ticket Number", "This is the ticket number, unique to every ticket."]),
    ("Tab to the commentary", ["Tab"] * 14, ["Section commentary"]),
    ("Down reads its next line", ["Down"], ["readily available"]),
    ("Airport Finder page", ["alt+f"], ["Select a State"]),
    ("type the start of California", list("cali"), ["California", "801 towns"]),
    ("Tab into the towns", ["Tab"], ["Airport Finder", "Adelanto"]),
    ("Down to the next town", ["Down"], ["Agoura"]),
    ("Ctrl+F opens Find a Town", ["ctrl+f"], ["Find a Town", "Town, ZIP code or airport"]),
    ("a name that matches nothing is said so", list("xq"),
     ["No town, ZIP code or airport matches."]),
    ("BackSpace empties the box again", ["BackSpace", "BackSpace"], []),
    ("type the start of Kirkland", list("kirkl"), ["Kirkland WA"]),
    ("Tab into the airports around, which say the row they start from", ["Tab", "Tab"],
     ["Airports around", "PAE", "miles, lies N"]),
    ("Shift+Tab back to the box", ["shift+Tab", "shift+Tab"], ["Town, ZIP code or airport"]),
    ("Enter shows the town in the Finder", ["Return"],
     ["452 towns", "Airport Finder", "Kirkland", "PAE"]),
    ("Where Am I", ["KP_Enter"], ["City", "Kirkland"]),
    ("Mileage page", ["alt+m"], ["Select First city"]),
    ("type the start of Abilene TX", list("abil"), ["Abilene TX"]),
    ("type the start of Aberdeen SD", list("aber"), ["Aberdeen SD"]),
    ("Tab into the destinations", ["Tab"], ["Select Second city", "Minneapolis MN", "257"]),
    ("Enter adds the leg", ["Return"],
     ["Aberdeen SD  -  Minneapolis MN  =  257", "Trip Total: 257"]),
    ("Down, Enter adds a second leg", ["Down", "Return"],
     ["Aberdeen SD  -  Pierre SD  =  118", "Trip Total: 375"]),
    ("Tab into the trip list", ["Tab"], ["Trip List", "Aberdeen SD  -  Minneapolis MN  =  257"]),
    ("Delete removes the leg", ["Delete"],
     ["Removed Aberdeen SD  -  Minneapolis MN  =  257", "Trip Total: 118"]),
    ("Tab to the total, read with its heading", ["Tab"], ["Trip Total: 118"]),
    ("Where Am I on the total", ["KP_Enter"], ["Trip Total: 118"]),
    ("Alt+L clears the trip", ["alt+l"], ["Trip cleared"]),
    ("Utilities, What Am I Owed?", ["alt+u", "w"], ["What Am I Owed?", "Situation"]),
    ("Down chooses Bumped, named with its answer", ["Down"],
     ["Bumped from an oversold flight. Owed: 200% of the one-way fare"]),
    ("Tab to the fare", ["Tab"], ["One-way fare (USD)"]),
    ("type 300", ["3", "0", "0"], ["0"]),
    ("Tab to how late", ["Tab"], ["New arrival late by"]),
    ("type 1:30: the new answer is said", ["1", "colon", "3", "0"],
     ["Owed: 200% of the one-way fare, up to $1,075, as the new flight is planned to arrive "
      "1:30 late. Amount: $600"]),
    ("Escape closes it, back on the Mileage page", ["Escape"], ["Skylore - USA"]),
    ("Ctrl+T opens the Trip Planner, the caret in its stop box", ["ctrl+t"], ["Stop"]),
    ("type SEA, Enter adds the first stop", list("sea") + ["Return"],
     ["SEA added as the first stop"]),
    ("type DEN, Enter adds the leg and says the total", list("den") + ["Return"],
     ["SEA to DEN, 1022 miles", "added", "Trip Total: 1022"]),
    ("Ctrl+Z takes it back", ["ctrl+z"], ["Undone: Add DEN"]),
    ("Alt+T to the trip's date", ["alt+t"], ["Date of the trip"]),
    ("Tab to its calendar button", ["Tab"], ["Choose from a calendar"]),
    ("Shift+Tab back to the date box, which says its name", ["shift+Tab"],
     ["Date of the trip"]),
]


def settle(s, since):
    """Waits until Orca has said nothing new for a second; returns how much it has said."""
    said = len(s.speech(since))
    while True:
        time.sleep(1.0)
        more = len(s.speech(since))
        if more == said:
            return since + said
        said = more


def orca(s):
    """Orca running headless beside the program: the steps of ORCA_STEPS from the keyboard,
    each with what Orca says, read back from its debug log."""
    harness.wait_for("Orca to present the main window", s.speech,
                     lambda spoken: any("Skylore - USA" in u for u in spoken))
    heard = settle(s, 0)
    for what, keys, expected in ORCA_STEPS:
        # Orca sees each key before the program does, and on a busy machine the program may
        # then meet Alt's release before the letter and open the menu bar: access keys go
        # in with the fingers resting between moves.
        if any("+" in key for key in keys):
            for key in keys:
                s.key(key, pause=0.3)
        else:
            s.key(*keys)

        def all_spoken():
            said = s.speech(heard)
            return all(any(text in u for u in said) for text in expected), said
        try:
            said = harness.wait_for(f"Orca to say {expected!r} after: {what}", all_spoken,
                                    accept=lambda result: result[0], limit=harness.LIMIT * 4)[1]
        except harness.Timeout:
            print("--- Orca's debug log, last lines ---", file=sys.stderr)
            with open(s.orca_log, encoding="utf-8", errors="replace") as log:
                print("".join(log.readlines()[-60:]), file=sys.stderr)
            raise
        settle(s, heard)
        said = s.speech(heard)
        heard += len(said)
        say(f"{what}: {[u.strip() for u in said if not u.endswith(' ')]!r}")


def open_from_utilities(s, key, title):
    """Alt+U, then the item's access key: the window whose title ends in `title` (the
    planner's begins with its file's name), once it is active."""
    def opened():
        return next((child for child in s.app if child is not None
                     and child.name.endswith(title) and s.has_state(child, "active")),
                    None)

    # The menu's popup is not offered through AT-SPI, so nothing tells when it has opened; a
    # key typed before goes to the main window, and Alt+U is pressed again.
    for _ in range(3):
        s.key("alt+u")
        time.sleep(0.5)
        s.key(key)
        try:
            return s.wait(f"Utilities, {title} to open its window", opened, limit=4)
        except harness.Timeout:
            s.key("Escape")
    raise AssertionError(f"Alt+U, {key.upper()} did not open {title}")


def open_planner(s):
    """Utilities, Trip Planner by keyboard: the planner's window, active."""
    return open_from_utilities(s, "t", "Trip Planner")


def planner(s):
    """Utilities, Trip Planner by keyboard; SEA, DEN, ORD, BOS, SEA typed in travel order; the
    legs and the total read through AT-SPI, the map's description naming every leg; then the
    trip saved as a PDF through the file dialog."""
    window = open_planner(s)
    stop = s.find(window, "text", name="Stop")
    check(s.has_state(stop, "focused"), "the stop box does not have the keyboard focus")
    codes = ["SEA", "DEN", "ORD", "BOS", "SEA"]
    for code in codes:
        s.type(code)
        s.key("Return")
    legs = s.find(window, "table", name="Legs")
    table = legs.queryTable()
    s.wait("four legs in the legs table", lambda: table.nRows, lambda rows: rows == 4)
    rows = [[s.cell(legs, r, c) for c in range(table.nColumns)] for r in range(table.nRows)]
    check([(row[0], row[1]) for row in rows] == list(zip(codes, codes[1:])),
          f"the legs are not in travel order: {rows!r}")
    check(all(re.fullmatch(r"\d+", row[2]) for row in rows), f"the legs' miles read {rows!r}")
    total = s.find(window, "label", description="The sum of the legs' miles")
    check("Trip Total:" in s.labelled_by(total),
          f"the total is labelled by {s.labelled_by(total)!r}, not its caption")
    check(int(total.name) == sum(int(row[2]) for row in rows),
          f"the total reads {total.name!r} for the legs {rows!r}")
    clock = [row[3] for row in rows]
    check(clock[0] == "+1 h" and clock[-1] == "\u22123 h",
          f"the changes of clock read {clock!r}")
    map_view = s.find(window, None, name="Map of the trip")
    described = map_view.description.split("\n")
    check(len(described) == 4 and described[0].startswith("SEA to DEN, ") and
          f"{rows[0][2]} miles, 1 h later" in described[0],
          f"the map's description reads {map_view.description!r}")
    say("Trip Planner legs:\n" + "\n".join("  ".join(row) for row in rows) +
        f"\nTrip Total: {total.name}\nMap: {map_view.description!r}")

    path = os.path.join(s.tmp, "trip.pdf")
    s.key("ctrl+shift+p")
    s.window("Save as PDF", why="(the file dialog)")
    s.type(path)
    s.key("Return")
    s.wait(f"the PDF at {path}", lambda: os.path.exists(path) and open(path, "rb").read(5),
           lambda head: head == b"%PDF-")


def ink_box(s, acc, inset=1):
    """The bounding box (x, y, width, height) of the dark ink inside acc as the screen shows
    it, relative to acc, leaving out `inset` pixels at its right and bottom (a grid line or a
    section border)."""
    x, y, width, height = s.extents(acc)
    shot = os.path.join(s.tmp, "screen.png")
    subprocess.run(["import", "-window", "root", shot], env=s.env, check=True,
                   timeout=harness.LIMIT)
    box = subprocess.run(
        ["convert", shot, "-crop", f"{width - inset}x{height - inset}+{x}+{y}", "+repage",
         "-colorspace", "gray", "-threshold", "50%", "-fuzz", "10%", "-format", "%@", "info:"],
        capture_output=True, text=True, check=True, timeout=harness.LIMIT).stdout
    w, h, left, top = (int(n) for n in re.fullmatch(r"(\d+)x(\d+)\+(\d+)\+(\d+)", box).groups())
    return left, top, w, h


def text_width(text):
    """The width of a text's ink in the grids' font (Arial 8.25 pt, that is Liberation Sans at
    11 pixels), as the font's own metrics give it."""
    box = subprocess.run(
        ["convert", "-density", "72", "-font", "Liberation-Sans", "-pointsize", "11",
         f"label:{text}", "-colorspace", "gray", "-threshold", "50%", "-fuzz", "10%",
         "-format", "%@", "info:"],
        capture_output=True, text=True, check=True, timeout=harness.LIMIT).stdout
    return int(box.split("x", 1)[0])


def finder_columns(s):
    """Tab goes from the state list to its towns; a town served by EWR shows the whole code,
    with a blank on both sides; the headers keep a blank between them; a newly chosen state
    shows its first rows. SKYLORE_OUTSIDE_SHOTS=<dir> saves the Finder with New York."""
    page = open_page_and_type(s, "alt+f", "Airport Finder", "Select a State", "new j",
                              "New Jersey")
    states = s.find(page, "list", name="Select a State")
    grid = s.find(page, "table", name="Airport Finder")
    table = grid.queryTable()
    s.wait("New Jersey's towns", lambda: s.cell(grid, 0, 3), lambda code: code)
    row = next((r for r in range(table.nRows) if s.cell(grid, r, 3) == "EWR"), None)
    check(row is not None, "no New Jersey town is served by EWR")
    town = s.cell(grid, row, 0)
    s.key("Tab")
    s.wait("Tab from the state list to reach the Airport Finder grid",
           lambda: s.has_state(grid, "focused") or s.describe_focus(),
           accept=lambda result: result is True)
    s.type(town)  # brings the town's row to the top of the grid
    cell = table.getAccessibleAt(row, 3)
    s.wait(f"the row of {town} to show", lambda: s.has_state(cell, "showing"))
    time.sleep(0.3)  # the scroll is painted after it is reported
    left, _, ink, _ = ink_box(s, cell)
    width = s.extents(cell)[2]
    want = text_width("EWR")
    say(f"{town}: cell 'EWR' {width} px wide, its ink {ink} px from x={left}; "
        f"'EWR' is {want} px in the font")
    check(abs(ink - want) <= 1 and left >= 1 and left + ink <= width - 2,
          f"the EWR cell of {town} does not show the code whole with a blank on both sides: "
          f"ink {ink} px at x={left} in a {width} px cell, the code is {want} px")
    for col in range(table.nColumns):
        header = table.getColumnHeader(col)
        h_left, _, h_ink, _ = ink_box(s, header)
        h_width = s.extents(header)[2]
        check(h_left >= 1 and h_left + h_ink <= h_width - 2,
              f"the header {header.name.strip()!r} touches its column's edge: ink {h_ink} px "
              f"at x={h_left} in {h_width} px")

    s.key("shift+Tab")
    s.wait("Shift+Tab back to the state list", lambda: s.has_state(states, "focused"))
    s.key("Down", "Down")
    s.wait("New York selected", lambda: s.selected(states), lambda got: got == ["New York"])
    s.wait("New York's towns", lambda: s.cell(grid, 0, 0), lambda town: town.startswith("A"))
    first = table.getAccessibleAt(0, 0)
    gx, gy, gw, gh = s.extents(grid)

    def first_row_whole():
        x, y, w, h = s.extents(first)
        return s.has_state(first, "showing") and gy <= y and y + h <= gy + gh
    s.wait("New York's first row to show whole", first_row_whole)
    shots = os.environ.get("SKYLORE_OUTSIDE_SHOTS")
    if shots:
        os.makedirs(shots, exist_ok=True)
        time.sleep(0.3)
        subprocess.run(["import", "-window", "root", os.path.join(shots, "finder-ny.png")],
                       env=s.env, check=True, timeout=harness.LIMIT)


def clipboard(s):
    return subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=s.env,
                          capture_output=True, text=True, timeout=harness.LIMIT).stdout


def keyboard(s):
    """The keyboard alone: a page chosen by its access key puts its first control's help on
    the line; Ctrl+C copies a grid row; Ctrl+A and Ctrl+C copy the trip with its total;
    Delete removes a highlighted trip line, and after Ctrl+A every line."""
    line = s.find(s.main, None, description=HELP_LINE_TOOLTIP)
    page = open_page_and_type(s, "alt+m", "Mileage", "Select First city", "aberdeen",
                              "Aberdeen SD")
    cities = s.find(page, "list", name="Select First city")
    s.wait("the help line to read the help of the focused departure list", lambda: line.name,
           lambda text: text and text == cities.description)
    grid = s.find(page, "table", name="Select Second city")
    s.tab_to(grid, "the destination grid")
    s.wait("the help line to follow the focus to the grid", lambda: line.name,
           lambda text: text == grid.description)
    first = s.cell(grid, 0, 0), s.cell(grid, 0, 1)
    s.key("ctrl+c")
    s.wait("the grid row on the clipboard", lambda: clipboard(s),
           lambda text: text == "\t".join(first))
    trip = s.find(page, "list", name="Trip List")
    s.key("Return", "Down", "Return", "Return")
    s.wait("three trip lines", lambda: s.items(trip), lambda got: len(got) == 3)
    lines = s.items(trip)
    s.tab_to(trip, "the trip list")
    s.key("ctrl+a")
    s.wait("every trip line highlighted", lambda: s.selected(trip), lambda got: got == lines)
    s.key("ctrl+c")
    total = sum(miles_of(text) for text in lines)
    want = "\n".join(lines + [f"Trip Total: {total}"])
    got = s.wait("the whole trip on the clipboard", lambda: clipboard(s),
                 lambda text: text == want)
    say(f"Clipboard after Ctrl+A, Ctrl+C in the trip list:\n{got}")
    s.key("End")
    s.wait("the last trip line alone highlighted", lambda: s.selected(trip),
           lambda got: got == lines[-1:])
    s.key("Delete")
    s.wait("Delete to remove the highlighted line", lambda: s.items(trip),
           lambda got: got == lines[:-1])
    total = value_label(s, page, TOTAL_HELP, "the trip total")
    s.key("ctrl+a")
    s.wait("the lines left highlighted", lambda: s.selected(trip),
           lambda got: got == lines[:-1])
    s.key("Delete")
    s.wait("Delete after Ctrl+A to remove every line", lambda: s.items(trip),
           lambda got: got == [])
    s.wait("the total to drop to 0", lambda: total.name, lambda name: name == "0")


def help_line(s):
    """The pointer over a control puts its help on the line, which a screen reader reads;
    a click on the tab strip empties it."""
    s.key("alt+m")
    page = s.page("Mileage")
    line = s.find(s.main, None, description=HELP_LINE_TOOLTIP)
    for role, name in (("list", "Select First city"), ("push button", "Clear Trip Total")):
        control = s.find(page, role, name=name)
        s.point_at(control)
        s.wait(f"the help line to read the help of '{name}'", lambda: line.name,
               lambda text: text == control.description and text)
        say(f"Help line over {name!r}: {line.name!r}")
    s.click(s.find(s.main, "page tab", name="Alternate Airports"))
    s.page("Alternate Airports")
    s.wait("the help line to be empty after a click on the tab strip", lambda: line.name,
           lambda text: text == "")


TRAILS = (
    ("with Shift held down", ["keydown", "shift", "key", "v", "u", "q", "keyup", "shift"]),
    ("with Caps Lock on", ["key", "Caps_Lock", "v", "u", "q", "Caps_Lock"]),
)


def about(s):
    """The icon arms the trigger; the trail typed in capitals opens the credits, which Esc
    leaves open and Alt+F4 closes; Esc closes About; Exit ends the program."""
    s.key("alt+a")
    box = s.window("About Skylore - USA", role="dialog")
    s.find(box, "label", name=f"Version {VERSION}")
    s.point_at(s.find(box, "image"))
    for how, strokes in TRAILS:
        s.xdotool(*strokes)
        credits = s.window("Credits", why=f"after the trail typed {how}")
        line = s.find(credits, "label")
        start = s.extents(line)[0]
        s.key("Escape")
        # The line scrolling on shows that the program has run past the Escape.
        s.wait("the credits line to scroll on, or the window to close",
               lambda: "Credits" not in s.windows() or s.extents(line)[0] < start - 20)
        check("Credits" in s.windows(), f"Esc closed the credits window (opened {how})")
        s.key("alt+F4")
        s.wait(f"the credits window (opened {how}) to close on Alt+F4", s.windows,
               lambda names: "Credits" not in names)
        s.wait("the About window to have the focus back", lambda: s.has_state(box, "active"))
    s.key("Escape")
    s.wait("Esc to close the About window", s.windows,
           lambda names: "About Skylore - USA" not in names)
    s.key("alt+x")
    status = s.program_exit()
    check(status == 0, f"Exit ended the program with status {status}")


def centring(s):
    """Under a window manager each window centres its outer frame, title bar included: the
    main window and About by exact halves, the credits window by whole twips."""
    def expect_centred(window, whole_twips):
        title = window.name
        left, top, width, height = s.outer_frame(window)
        for what, at, room in (("left", left, harness.SCREEN[0] - width),
                               ("top", top, harness.SCREEN[1] - height)):
            twips = (round(room * 15) // 2) if whole_twips else room * 15 / 2
            expected = int(twips / 15 + 0.5)
            say(f"{title}: frame {what} {at}, centred {expected}")
            check(abs(at - expected) <= 1,
                  f"'{title}' is not centred: its frame's {what} is {at}, centred is {expected}")

    expect_centred(s.main, False)
    s.key("alt+a")
    box = s.window("About Skylore - USA", role="dialog")
    expect_centred(box, False)
    s.point_at(s.find(box, "image"))
    s.xdotool(*TRAILS[0][1])
    expect_centred(s.window("Credits", why="after the trail"), True)


def control_places(s):
    """Where a few controls of the main window lie, measured from the window's corner: a page
    tab, a page's list and the help line. (Their sizes as Qt 6.4 reports them on X11 do not
    hold still; the unit tests compare those.)"""
    s.key("alt+m")
    page = s.page("Mileage")
    controls = (s.find(s.main, "page tab", name="Alternate Airports"),
                s.find(page, "list", name="Select First city"),
                s.find(s.main, None, description=HELP_LINE_TOOLTIP))
    window = s.pyatspi.WINDOW_COORDS
    readings = []

    def settled():
        readings.append([tuple(c.queryComponent().getExtents(window))[:2] for c in controls])
        return readings[-1] if readings[-2:-1] == readings[-1:] else None
    return s.wait("the controls' places to settle", settled)


def main_size(s):
    return tuple(s.extents(s.main)[2:])


def expect_maximised(s, places, normal, maximised):
    """Maximised, the layout moves whole to the middle of the window: every control by the
    same offset, half of what the window gained."""
    size = s.wait("the main window to grow when maximised", lambda: main_size(s),
                  lambda size: size[0] > normal[0] and size[1] > normal[1] and maximised(size))
    check(s.program.poll() is None, f"the program ended with status {s.program.poll()}")
    now = s.wait("the layout to move to the middle", lambda: control_places(s),
                 lambda now: now != places)
    offsets = {(x - x0, y - y0) for (x, y), (x0, y0) in zip(now, places)}
    check(len(offsets) == 1, f"the controls moved against each other when the window was "
                             f"maximised: {places!r} became {now!r}")
    (dx, dy), = offsets
    # The menu bar takes its height of the window's growth too, none of its width.
    check(abs(dx - (size[0] - normal[0]) / 2) <= 1 and abs(dy - (size[1] - normal[1]) / 2) <= 1,
          f"maximised from {normal} to {size}, the layout moved by ({dx}, {dy}), not to the "
          "middle")
    say(f"Maximised from {normal} to {size}; the layout moved by ({dx}, {dy}) to the middle")


MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x20, 0x40


def maximise(s):
    """Under the window manager the main window offers minimise and maximise; maximised it
    fills the screen and the controls keep their places; restored it returns to its size.
    About offers neither."""
    places, normal = control_places(s), main_size(s)
    actions = s.x_property(s.main, "_NET_WM_ALLOWED_ACTIONS")
    for action in ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MINIMIZE"):
        check(action in actions, f"the main window does not allow {action}: {actions}")
    left, top, width, _ = s.outer_frame(s.main)
    # A double-click on the title bar is the window manager's maximise, as its button is.
    title = (left + width // 2, top + 5)
    s.xdotool("mousemove", *map(str, title), "click", "--repeat", "2", "--delay", "80", "1")
    expect_maximised(s, places, normal,
                     lambda size: "MAXIMIZED" in s.x_property(s.main, "_NET_WM_STATE"))
    frame = s.outer_frame(s.main)
    check(frame == (0, 0, *harness.SCREEN), f"the maximised frame is {frame}, not the screen")
    s.xdotool("mousemove", str(harness.SCREEN[0] // 2), "5",
              "click", "--repeat", "2", "--delay", "80", "1")
    s.wait("the main window to return to its size", lambda: main_size(s),
           lambda size: size == normal)

    # About asks for neither button (the Motif hints' decorations), and the window manager
    # does not let it be maximised. (openbox keeps minimising for every window.)
    s.key("alt+a")
    box = s.window("About Skylore - USA", role="dialog")
    decorations = int(s.x_property(box, "_MOTIF_WM_HINTS").split(",")[2], 16)
    check(not decorations & (MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE),
          f"About asks for minimise or maximise buttons: decorations {decorations:#x}")
    actions = s.x_property(box, "_NET_WM_ALLOWED_ACTIONS")
    check("MAXIMIZE" not in actions, f"About can be maximised: {actions}")


def maximise_wayland(s):
    """On a Wayland compositor (weston) the main window maximises without ending the program,
    and the controls keep their places; About, which offers no maximise, outlives the
    compositor maximising it all the same."""
    places, normal = control_places(s), main_size(s)
    # weston's key for maximising the focused window.
    s.key("super+shift+m")
    expect_maximised(s, places, normal, lambda size: True)
    s.key("alt+a")
    box = s.window("About Skylore - USA", role="dialog")
    small = s.extents(box)[2:]
    s.key("super+shift+m")
    s.wait("About to take the size the compositor gives it", lambda: s.extents(box)[2:],
           lambda size: size[0] > small[0])
    check(s.program.poll() is None, f"the program ended with status {s.program.poll()}")
    s.key("Escape")
    s.wait("About to close", s.windows, lambda names: "About Skylore - USA" not in names)
    check(s.program.poll() is None, f"the program ended with status {s.program.poll()}")


def frame_fits(s, window, screen):
    """Waits until the window, frame and title bar included, lies within the screen."""
    def frame_on_screen():
        left, top, width, height = s.outer_frame(window)
        return (left >= 0 and top >= 0 and left + width <= screen[0]
                and top + height <= screen[1], (left, top, width, height))
    _, frame = s.wait("the window to fit the screen", frame_on_screen,
                      lambda result: result[0])
    return frame


def find_town_fits(s, screen):
    """Find a Town, opened on a small screen, lies within it with Show and Close in view."""
    s.key("ctrl+f")
    box = s.window("Find a Town", role="dialog")
    frame = frame_fits(s, box, screen)
    for name in ("Show in Airport Finder", "Close"):
        button = s.find(box, "push button", name=name)
        x, y, width, height = s.extents(button)
        check(x >= 0 and y >= 0 and x + width <= screen[0] and y + height <= screen[1],
              f"{name} lies at {(x, y, width, height)}, off the {screen} screen")
    return frame


def small_screen(s):
    """At twice the size on a 1280 x 900 screen the layout is larger than the screen: the
    window, frame and title bar included, fits the screen, and the layout scrolls inside it.
    Find a Town fits it too, Show and Close in view."""
    frame = frame_fits(s, s.main, (1280, 900))
    say(f"Frame at 2x on 1280 x 900: {frame}")
    s.find(s.main, "scroll bar")  # the start page has none of its own
    say(f"Find a Town at 2x on 1280 x 900: {find_town_fits(s, (1280, 900))}")


def smallest_screen(s):
    """On a 640 x 480 screen Find a Town fits, Show and Close in view."""
    say(f"Find a Town on 640 x 480: {find_town_fits(s, (640, 480))}")


def planner_small_screen(s):
    """At twice the size on a 1280 x 900 screen the Trip Planner, frame and title bar
    included, fits the screen, its legs' columns and its map within it."""
    window = open_planner(s)

    def frame_on_screen():
        left, top, width, height = s.outer_frame(window)
        return (left >= 0 and top >= 0 and left + width <= 1280 and top + height <= 900,
                (left, top, width, height))
    _, frame = s.wait("the planner to fit the screen", frame_on_screen,
                      lambda result: result[0])
    say(f"Trip Planner's frame at 2x on 1280 x 900: {frame}")
    for name in ("Stop", "Date of the trip"):
        x, y, width, height = s.extents(s.find(window, "text", name=name))
        check(x >= 0 and x + width <= 1280, f"the {name} box lies off the screen at {x}")


def assistants(s):
    """The program's help viewers: Assistant processes started by the program."""
    found = []
    for pid, started in harness._descendants(s.program.pid):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                program = cmdline.read().split(b"\0")[0]
        except OSError:
            continue
        if os.path.basename(program) == b"assistant":
            found.append((pid, started))
    return found


def viewer_window_shown(s):
    """Whether one of the program's help viewers shows a window."""
    for pid, _ in assistants(s):
        shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               env=s.env, capture_output=True, text=True, timeout=harness.LIMIT)
        if shown.stdout.split():
            return True
    return False


def help_viewer(s):
    """F1, Help, F1: one help viewer; Exit closes it."""
    wid = s.x_window(s.main)
    for keys in ("F1", "alt+h", "F1"):
        # The viewer comes to the front with the keyboard; the user goes back to the program.
        s.xdotool("windowactivate", "--sync", wid)
        s.wait("the main window to have the keyboard", lambda: s.has_state(s.main, "active"))
        s.key(keys)
        s.wait(f"a help viewer after {keys}", lambda: assistants(s))
        # A viewer raises its window when it has read the request; on a busy machine that
        # can come after the scenario has gone back to the program, and the next keys
        # would go to the viewer.
        s.wait(f"the help viewer's window after {keys}", lambda: viewer_window_shown(s))
    time.sleep(0.5)  # a second viewer would have started by now
    viewers = assistants(s)
    check(len(viewers) == 1, f"{len(viewers)} help viewers run after F1, Help, F1")
    s.xdotool("windowactivate", "--sync", wid)
    s.wait("the main window to have the keyboard", lambda: s.has_state(s.main, "active"))
    s.key("alt+x")
    check(s.program_exit() == 0, "Exit did not end the program cleanly")
    s.wait("the help viewer to close with the program",
           lambda: all(harness._identity(pid) != (pid, started) for pid, started in viewers))


def help_viewer_on_kill(s):
    """F1, then the program ended by kill (SIGTERM): the help viewer ends with it."""
    s.key("F1")
    s.wait("a help viewer after F1", lambda: assistants(s))
    viewers = assistants(s)
    s.program.send_signal(signal.SIGTERM)
    status = s.program_exit()
    check(status == 128 + signal.SIGTERM, f"kill ended the program with status {status}")
    s.wait("the help viewer to close with the program",
           lambda: all(harness._identity(pid) != (pid, started) for pid, started in viewers))


def owed(s):
    """Utilities, What Am I Owed? by keyboard; Bumped chosen, a $300 fare and a new arrival
    1:30 late typed; the answer read through AT-SPI with its amount, $600, and its rule; the
    notice a screen reader speaks when the answer changes; a bad time named."""
    window = open_from_utilities(s, "w", "What Am I Owed?")
    # A combo box reads its current item as its name; its caption labels it.
    situation = s.find(window, "combo box", name="Flight cancelled or significantly changed")
    check(s.labelled_by(situation) == ["Situation:"],
          f"the situation box is labelled by {s.labelled_by(situation)!r}")
    check(s.has_state(situation, "focused"), "the situation box does not have the keyboard focus")
    answer = s.find(window, "text", name="Answer")
    s.key("Down")
    s.wait("the answer for Bumped", lambda: answer.queryText().getText(0, -1),
           lambda got: got.startswith("What Am I Owed? Bumped from an oversold flight"))
    fare = s.find(window, "text", name="One-way fare (USD)")
    s.tab_to(fare, "the fare")
    s.type("300")
    late = s.find(window, "text", name="New arrival late by")
    s.tab_to(late, "how late")
    s.type("1:30")
    text = s.wait("the answer to give $600", lambda: answer.queryText().getText(0, -1),
                  lambda got: "Amount: $600" in got)
    check("14 CFR 250.5" in text and "Rules as of" in text and "not legal advice" in text,
          f"the answer reads {text!r}")
    spoken = ("Owed: 200% of the one-way fare, up to $1,075, as the new flight is planned to "
              "arrive 1:30 late. Amount: $600")
    s.wait("the new answer said to a screen reader", lambda: notice_shown(s, spoken))
    say(f"What Am I Owed?, bumped, $300, 1:30 late, as AT-SPI reads it:\n{text}")

    # A time typed as "2h" is named, and the answer no longer gives a sum.
    s.key("ctrl+a")
    s.type("2h")
    s.find(window, "label",
           name="New arrival late by needs a time as H:MM such as 1:30, not '2h'")
    s.wait("the answer without an amount", lambda: answer.queryText().getText(0, -1),
           lambda got: "Amount:" not in got)


SCENARIOS = {f.__name__: f for f in (command_line, mileage, alternates, booklet, tutorial,
                                       finder, finder_columns, find_town, search, keyboard,
                                       help_line, about, centring, maximise, maximise_wayland,
                                       small_screen, smallest_screen, help_viewer,
                                       help_viewer_on_kill, orca, planner, planner_small_screen,
                                       owed)}
SESSIONS = {
    orca: dict(orca=True),
    maximise_wayland: dict(wayland=True),
    small_screen: dict(screen=(1280, 900), program_env={"QT_SCALE_FACTOR": "2"}),
    planner_small_screen: dict(screen=(1280, 900), program_env={"QT_SCALE_FACTOR": "2"}),
    smallest_screen: dict(screen=(640, 480)),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--version")
    options = parser.parse_args()
    global VERSION
    VERSION = options.version or subprocess.run(
        [options.program, "--version"], capture_output=True, text=True,
        timeout=harness.LIMIT).stdout.split()[-1]
    started = time.monotonic()
    scenario = SCENARIOS[options.scenario]
    if scenario is command_line:
        scenario(options.program, options)
    else:
        with Session(options.program, **SESSIONS.get(scenario, {})) as session:
            scenario(session)
    print(f"{options.scenario}: passed in {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
