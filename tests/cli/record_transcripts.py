#!/usr/bin/env python3
"""Record what tilvora-cli prints while a bot plays it, one transcript per seed and level.

The bot plays every seed at computer level 1 and 2: first-fit and random cards by mouse and
keyboard, the Gaple choice every way, both passes, the menus and secondary windows, level
changes, the screen option panel, a restart mid-game and a tutorial game. After every command
it prints `show` and `state`, so a transcript holds the whole visible behaviour; the files of
the data folder are appended at the end. The bot decides only from what the program printed
and from its own fixed generator, so the same program gives the same bytes on every run, and
a changed byte means changed behaviour.

    record_transcripts.py --cli build/test/src/cli/tilvora-cli --out build/transcripts/base
    record_transcripts.py --cli ... --out build/transcripts/new
    record_transcripts.py --compare build/transcripts/base build/transcripts/new

Needs only Python 3.9 or later.
"""

import argparse
import concurrent.futures
import filecmp
import json
import os
import subprocess
import sys
import tempfile

# The bot's own generator, so that no library change alters its choices.
MASK = (1 << 64) - 1


class Lcg:
    def __init__(self, seed):
        self.state = (seed * 0x9E3779B97F4A7C15 + 0x632BE59BD9B4E019) & MASK

    def below(self, n):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) & MASK
        return (self.state >> 33) % n

    def chance(self, percent):
        return self.below(100) < percent


class CapReached(Exception):
    pass


class Run:
    """One tilvora-cli process and its transcript."""

    MAX_COMMANDS = 1500

    def __init__(self, cli, args, data_dir):
        self.proc = subprocess.Popen(
            [cli] + args + ["--data-dir", data_dir],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.lines = []
        self.ended = False
        self.state = None
        self.commands = 0

    def _read_until_state(self):
        while True:
            raw = self.proc.stdout.readline()
            if not raw:
                self.ended = True
                return
            self.lines.append(raw)
            if raw.startswith(b"{"):
                self.state = json.loads(raw)
                return

    def start(self):
        self.lines.append(b"> (start)\n")
        self.proc.stdin.write(b"show\nstate\n")
        self.proc.stdin.flush()
        self._read_until_state()

    def send(self, command):
        if self.ended:
            return
        self.commands += 1
        if self.commands > self.MAX_COMMANDS:
            raise CapReached()
        self.lines.append(b"> " + command.encode() + b"\n")
        self.proc.stdin.write(command.encode() + b"\nshow\nstate\n")
        self.proc.stdin.flush()
        self._read_until_state()

    def finish(self, by_exit):
        if not self.ended:
            if by_exit:
                self.lines.append(b"> menu exit\n")
                self.proc.stdin.write(b"menu exit\n")
            else:
                self.lines.append(b"> (end of input)\n")
            self.proc.stdin.close()
            self.lines.extend(self.proc.stdout.readlines())
        else:
            self.proc.stdin.close()
        self.lines.append(b"(exit status %d)\n" % self.proc.wait())


# ---- The bot's decisions ------------------------------------------------------------------

def playable(state):
    ends = state["activeNumber"]
    slots = []
    for slot in range(14):
        card = state["slots"][slot]
        if card["cardState"] == 1 and (card["topNumber"] in ends or card["bottomNumber"] in ends):
            slots.append(slot)
    return slots


def pass_notice(state):
    return state["infoWindow"]["shown"] and state["infoWindow"]["okShown"]


def side_trip(run, rng):
    """A menu, a window or a stray input, between moves."""
    s = run.state
    pick = rng.below(16)
    if pick == 0:
        run.send("menu about")
        if rng.chance(50):
            run.send("click link")
        run.send("close info" if rng.chance(70) else "menu tips")
    elif pick == 1:
        run.send("menu tips")
        if rng.chance(60):
            run.send("close info")
    elif pick == 2:
        run.send("menu stats")
        if rng.chance(20):
            run.send("click stats-clear")
        if rng.chance(30) and run.state["timer"]["running"]:
            run.send("tick")
        run.send("click stats-ok" if rng.chance(60) else "close stats")
    elif pick == 3:
        run.send("menu homepage")
    elif pick == 4:
        run.send("menu screen" if rng.chance(50) else "menu helpscreen")
        for _ in range(rng.below(3) + 1):
            run.send("scroll %d" % (70 + rng.below(30)))
        if rng.chance(75):
            run.send("click screen-ok")
    elif pick == 5:
        run.send("menu player%d" % (1 + rng.below(2)))
    elif pick == 6:
        run.send("dblclick %d" % rng.below(28))
    elif pick == 7:
        run.send(["key esc", "key 3", "key x", "key space"][rng.below(4)])
    elif pick == 8:
        run.send(["click ok", "click right", "click next", "press next", "click stop",
                  "click screen-ok", "click stats-ok", "close info", "close stats",
                  "scroll 80", "tick"][rng.below(11)])
    elif pick == 9 and s["gameOver"] == 0 and rng.chance(25):
        run.send("menu newgame")
    # Otherwise nothing this time.


def player_move(run, rng):
    s = run.state
    slots = playable(s)
    if not slots:
        run.send("dblclick %d" % rng.below(14))  # refused or a card that fits nowhere
        return
    how = rng.below(10)
    if how < 6:
        slot = slots[0] if rng.chance(60) else slots[rng.below(len(slots))]
        run.send("dblclick %d" % slot)
    else:
        # The keyboard: P until a card that fits is selected, then Enter or Space.
        for _ in range(14):
            run.send("key p" if rng.chance(85) else "key P")
            st = run.state
            if run.ended or st["gapleChoice"]["open"] or st["keyboardSlot"] in playable(st):
                break
        if not run.ended and not run.state["gapleChoice"]["open"]:
            run.send("key enter" if rng.chance(60) else "key space")


def gaple_choice(run, rng):
    s = run.state
    pick = rng.below(7)
    ends = s["activeNumber"]
    if pick <= 1:
        run.send("click right")
    elif pick == 2:
        run.send("click left")
    elif pick == 3:
        run.send("click cancel")
    elif pick == 4:
        run.send("key %d" % ends[rng.below(2)])
    elif pick == 5:
        run.send("key esc")
    else:
        run.send("dblclick %d" % rng.below(14))  # closes the choice first


def play_game(run, rng, side_trips):
    """Plays until the game is over, a restart, or the program ends."""
    for _ in range(400):
        if run.ended:
            return
        s = run.state
        if s["gameOver"] == 1:
            return
        if side_trips and rng.chance(12):
            side_trip(run, rng)
            continue
        if s["screenPanelOpen"]:
            run.send("click screen-ok")
        elif s["statistics"]["shown"]:
            run.send("click stats-ok")
        elif pass_notice(s):
            run.send("click ok" if rng.chance(75) else "close info")
        elif s["gapleChoice"]["open"]:
            gaple_choice(run, rng)
        elif s["timer"]["running"]:
            run.send("tick" if rng.chance(80) else "tick %d" % (2 + rng.below(3)))
        elif not s["mainEnabled"]:
            run.send("close info")
        else:
            player_move(run, rng)


def play_tutorial(run, rng):
    run.send("menu howto")
    stop_after = rng.below(60) if rng.chance(30) else None
    for step in range(600):
        if run.ended:
            return
        s = run.state
        if s["gameOver"] == 1 or not s["tutorial"]["tutorialOn"]:
            return
        if stop_after is not None and step == stop_after:
            run.send("click stop")
            return
        if pass_notice(s):
            run.send("click ok")
        elif s["timer"]["running"] and (s["timer"]["interval"] < 1000 or rng.chance(50)):
            # The pointer's glide: several steps a command.
            run.send("tick %d" % (1 + rng.below(8)))
        elif rng.chance(8):
            run.send(["dblclick 3", "key p", "menu newgame", "menu tips", "click ok"][rng.below(5)])
        else:
            run.send("click next" if rng.chance(70) else "press next")


def options_for(seed):
    args = ["--seed", str(seed)]
    if seed % 4 == 0:
        args += ["--screen-height", "1080"]
    elif seed % 4 == 2:
        args += ["--screen-height", "600"]
    if seed % 5 == 0:
        args += ["--twips-per-pixel", "12"]
    return args


def record(cli, seed, level, out_dir):
    rng = Lcg(seed * 2 + level)
    with tempfile.TemporaryDirectory(prefix="tilvora-transcript-") as data_dir:
        run = Run(cli, options_for(seed), data_dir)
        try:
            run.start()
            if level == 2:
                run.send("menu computer2")
            elif rng.chance(30):
                run.send("menu computer1")
            play_game(run, rng, side_trips=True)
            if rng.chance(50):
                run.send("show")
            run.send("menu newgame")
            play_tutorial(run, rng)
            if not run.state["tutorial"]["tutorialOn"] and run.state["gameOver"] == 1:
                run.send("menu newgame")
            elif run.state["tutorial"]["tutorialOn"]:
                run.send("click stop")
            play_game(run, rng, side_trips=rng.chance(50))
            if rng.chance(40):
                run.send("menu computer%d" % (3 - level))
                play_game(run, rng, side_trips=False)
        except CapReached:
            run.lines.append(b"(command cap reached)\n")
        run.finish(by_exit=rng.chance(50))
        for name in sorted(os.listdir(data_dir)):
            with open(os.path.join(data_dir, name), "rb") as f:
                run.lines.append(b"== %s: %s\n" % (name.encode(), f.read().hex().encode()))
    path = os.path.join(out_dir, "seed%03d-level%d.txt" % (seed, level))
    data = b"".join(run.lines)
    with open(path, "wb") as f:
        f.write(data)
    return len(data)


def seeds_from(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def compare(a, b):
    names = sorted(set(os.listdir(a)) | set(os.listdir(b)))
    differ = [n for n in names
              if not (os.path.exists(os.path.join(a, n)) and os.path.exists(os.path.join(b, n))
                      and filecmp.cmp(os.path.join(a, n), os.path.join(b, n), shallow=False))]
    total = sum(os.path.getsize(os.path.join(a, n)) for n in names if os.path.exists(os.path.join(a, n)))
    print("%d transcripts, %d bytes; %d differ" % (len(names), total, len(differ)))
    for n in differ[:20]:
        print("  differs:", n)
    return 1 if differ else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", help="the tilvora-cli program")
    parser.add_argument("--out", help="the folder for the transcripts")
    parser.add_argument("--seeds", default="1-500")
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--compare", nargs=2, metavar=("BASE", "NEW"))
    args = parser.parse_args()
    if args.compare:
        return compare(*args.compare)
    if not args.cli or not args.out:
        parser.error("--cli and --out are needed to record")
    os.makedirs(args.out, exist_ok=True)
    jobs = [(seed, level) for seed in seeds_from(args.seeds) for level in (1, 2)]
    total = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for size in pool.map(lambda job: record(args.cli, job[0], job[1], args.out), jobs):
            total += size
    print("%d transcripts, %d bytes in %s" % (len(jobs), total, args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
