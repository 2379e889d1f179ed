#!/usr/bin/python3
"""Kills the real game with SIGKILL at random moments around wins and purchases, and checks that
each time its save still opens and that its level, coins, chest and rooms agree with one another.

Each worker runs the release game in a virtual display of its own and plays it with xdotool as
a player would: a toothpaste level (tapping the screen wins it) or a purchase in the rooms. The
places of the controls come from the playtest tool, which lays the screen out as the window
does. Before each launch the worker notes the save; after the kill the save must read as that
one moved on by whole wins and whole purchases:

    level = level before + wins (0 or 1)
    coins = coins before + wins * coins per level - prices of the room levels bought meanwhile
    chest = chest before (a full one counting as full) + wins * chest step, or 0 once that
            reached a full chest

and no room level bought before may be lost.

Usage: kill_test.py --game PATH --playtest PATH [--kills N] [--jobs N] [--seed S]"""
import argparse
import concurrent.futures
import json
import os
import random
import shutil
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
APP_FOLDER = "tomfoolery"
WINDOW = (540, 960)  # the window's size; the playtest tool lays out the same screen
SCREEN = "720x1280x24"
CHEST_STEP = 10
CHEST_FULL = 100
# The room texts in the save, in the order of the rooms in the catalogue.
ROOM_KEYS = [("DATALVROOM", "livingRoom"), ("DATABEDROOM", "bedRoom"), ("DATAKITCHEN", "kitChen")]
# Logged as a level's screen closes for its result: the win is paid in the same frame.
LEVEL_ENDED = " Close popup MiniGame4Popup"
LOADED = "Load UI"
# A win is killed this long before or after the moment it shows, a purchase this long after
# the tap of Buy.
AROUND_WIN = (-1.0, 1.5)
AROUND_PURCHASE = (0.0, 0.4)
TAP_EVERY = 0.25


def load_json(name):
    with open(os.path.join(ROOT, "assets", "data", name)) as file:
        return json.load(file)


COINS_PER_LEVEL = load_json("config.json")["coinPerLevel"]
TOOTHPASTE_LEVELS = [level["level"] for level in load_json("levels.json")["levels"]
                     if level["miniGameType"] == "ToothpasteChallenge"][1:]  # past the tutorial
PRICES = {room: [[level["coin"] for level in item["listLevelItem"]]
                 for item in load_json("room_decor.json")[room]["listItemRooms"]]
          for _, room in ROOM_KEYS}


def control_places(playtest):
    """Where Play, Decorate and the first Buy show, as window pixels from the top left."""
    script = ("set IS_START_LV1 1\nset IS_FIRST_PLAYING 0\nset TOTAL_COIN 100000\n"
              "until MainPopup 20\nwhere Play\nwhere Decorate\ntap Decorate\nwait 2\nwhere Buy\n")
    done = subprocess.run([playtest, "--size", f"{WINDOW[0]}x{WINDOW[1]}", "-"], input=script,
                          capture_output=True, text=True, check=True,
                          env=dict(os.environ, SDL_VIDEODRIVER="offscreen"))
    places = {}
    for line in done.stdout.splitlines():
        found = json.loads(line)
        places[found["control"]] = (round(found["x"] * WINDOW[0]),
                                    round((1 - found["y"]) * WINDOW[1]))
    places["Middle"] = (WINDOW[0] // 2, WINDOW[1] // 2)
    return places


def read_save(path):
    """The save's values, or a text saying why it does not open."""
    try:
        db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
        check = db.execute("PRAGMA integrity_check").fetchone()[0]
        if check != "ok":
            return f"integrity check: {check}"
        values = dict(db.execute("SELECT key, value FROM prefs").fetchall())
        db.close()
        return values
    except sqlite3.Error as error:
        return f"sqlite: {error}"


def bought(values):
    """Every room level bought, as (room, item, level)."""
    levels = set()
    for key, room in ROOM_KEYS:
        text = values.get(key)
        if not text:
            continue
        for item, entry in enumerate(json.loads(text)["ListItemRoomsDatas"]):
            for level, state in enumerate(entry["ListLevelItemRoomDatas"]):
                if state.get("bought"):
                    levels.add((room, item, level))
    return levels


def disagreement(before, after):
    """Why the save after a kill is not the save before moved on by whole steps; empty if it is."""
    wins = after.get("CURRENT_LEVEL", 1) - before.get("CURRENT_LEVEL", 1)
    if wins not in (0, 1):
        return f"the level went from {before.get('CURRENT_LEVEL')} to {after.get('CURRENT_LEVEL')}"
    lost = bought(before) - bought(after)
    if lost:
        return f"room levels bought before are lost: {sorted(lost)}"
    spent = sum(PRICES[room][item][level] for room, item, level in bought(after) - bought(before))
    coins = before.get("TOTAL_COIN", 0) + wins * COINS_PER_LEVEL - spent
    if after.get("TOTAL_COIN", 0) != coins:
        return (f"coins are {after.get('TOTAL_COIN')}, not {coins} (before "
                f"{before.get('TOTAL_COIN', 0)}, {wins} win(s), {spent} spent)")
    # A win counts a chest already full (killed before its result reset it) as full.
    chest = before.get("CHEST_WIN", 0)
    if wins:
        chest = min(max(chest, 0), CHEST_FULL) + CHEST_STEP
    allowed = {chest, 0} if wins and chest >= CHEST_FULL else {chest}
    if after.get("CHEST_WIN", 0) not in allowed:
        return f"the chest is {after.get('CHEST_WIN')}, not {' or '.join(map(str, allowed))}"
    return ""


class Worker:
    """One virtual display, one data folder, and the game launched and killed in it again and
    again."""

    def __init__(self, index, game, places, seed, work):
        self.index = index
        self.game = game
        self.places = places
        self.draw = random.Random(seed * 1000 + index)
        self.data = os.path.join(work, f"worker-{index}")
        self.save = os.path.join(self.data, APP_FOLDER, "prefs.db")
        os.makedirs(os.path.dirname(self.save), exist_ok=True)
        self.display = None
        self.server = None
        self.win_after = []  # seconds from Play to the win, for kills before it shows

    def start_display(self):
        for number in range(200 + self.index * 10, 200 + self.index * 10 + 10):
            if os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", SCREEN,
                                       "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
            time.sleep(0.5)
            if server.poll() is None:
                self.display, self.server = f":{number}", server
                return
        raise RuntimeError("no free display for a virtual screen")

    def stop_display(self):
        if self.server:
            self.server.terminate()
            self.server.wait()

    def env(self):
        return dict(os.environ, DISPLAY=self.display, XDG_DATA_HOME=self.data,
                    SDL_AUDIODRIVER="dummy")

    def first_save(self):
        db = sqlite3.connect(self.save)
        db.execute("PRAGMA journal_mode=WAL")
        db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
        db.executemany("INSERT INTO prefs VALUES(?, ?)", [
            ("IS_START_LV1", 1), ("IS_FIRST_PLAYING", 0),
            ("TOTAL_COIN", self.draw.choice([0, 150, 800, 2500, 9000])),
            ("CHEST_WIN", CHEST_STEP * self.draw.randrange(CHEST_FULL // CHEST_STEP))])
        db.commit()
        db.close()

    def next_level(self):
        """Puts a toothpaste level next, as a player who has come that far."""
        db = sqlite3.connect(self.save)
        db.execute("INSERT OR REPLACE INTO prefs VALUES('CURRENT_LEVEL', ?)",
                   (self.draw.choice(TOOTHPASTE_LEVELS),))
        db.commit()
        db.close()

    def xdo(self, *args):
        subprocess.run(["xdotool", *args], env=self.env(), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)

    def tap(self, window, control):
        x, y = self.places[control]
        self.xdo("mousemove", "--window", window, str(x), str(y), "click", "1")

    def launch(self, log_path):
        log = open(log_path, "w")
        game = subprocess.Popen([self.game], env=self.env(), stderr=log, stdout=log)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            with open(log_path) as text:
                if LOADED in text.read():
                    break
            if game.poll() is not None:
                raise RuntimeError(f"the game stopped before its home screen (exit {game.returncode})")
            time.sleep(0.05)
        else:
            game.kill()
            raise RuntimeError("the home screen did not show within 30 s")
        found = subprocess.run(["xdotool", "search", "--sync", "--name", "Tomfoolery"],
                               env=self.env(), capture_output=True, text=True, timeout=10)
        time.sleep(1.0)  # the home screen's entrance
        return game, found.stdout.split()[0]

    @staticmethod
    def logged(log_path, line):
        with open(log_path) as text:
            return line in text.read()

    def kill_around_win(self, game, window, log_path):
        offset = self.draw.uniform(*AROUND_WIN)
        if offset < 0 and not self.win_after:
            offset = -offset  # no win timed yet: this one goes after it
        self.tap(window, "Play")
        played = time.monotonic()
        expected = statistics.median(self.win_after) if self.win_after else None
        while time.monotonic() - played < 60:
            if self.logged(log_path, LEVEL_ENDED):
                self.win_after.append(time.monotonic() - played)
                time.sleep(max(offset, 0))
                break
            if expected and offset < 0 and time.monotonic() - played >= expected + offset:
                break
            self.tap(window, "Middle")
            time.sleep(TAP_EVERY)
        game.send_signal(signal.SIGKILL)
        return f"win {offset:+.2f} s"

    def kill_around_purchase(self, game, window):
        self.tap(window, "Decorate")
        time.sleep(2.0)  # the rooms' entrance
        # From at once (before the game has read the tap) to well after its frame was saved.
        offset = self.draw.uniform(*AROUND_PURCHASE)
        self.tap(window, "Buy")
        time.sleep(offset)
        game.send_signal(signal.SIGKILL)
        return f"purchase {offset:+.2f} s"

    def trial(self, number):
        if number == 0:
            self.first_save()
        before = read_save(self.save)
        if isinstance(before, str):
            return f"the save did not open before trial {number}: {before}", None
        self.next_level()
        before = read_save(self.save)
        log_path = os.path.join(self.data, f"log-{number}")
        game, window = self.launch(log_path)
        if self.draw.random() < 0.6:
            how = self.kill_around_win(game, window, log_path)
        else:
            how = self.kill_around_purchase(game, window)
        game.wait()
        if game.returncode != -signal.SIGKILL:
            return f"{how}: the game ended by itself ({game.returncode})", how
        with open(log_path) as text:
            errors = [line for line in text if line.startswith("[E]")]
        if errors:
            return f"{how}: the game logged {errors[0].strip()}", how
        after = read_save(self.save)
        if isinstance(after, str):
            return f"{how}: the save does not open: {after}", how
        problem = disagreement(before, after)
        if problem:
            return f"{how}: {problem}", how
        self.progress.append((before, after))
        return "", how

    def final_open(self):
        """The last save opens in the game and shows its home screen."""
        log_path = os.path.join(self.data, "log-last")
        game, _ = self.launch(log_path)
        game.terminate()
        game.wait()
        with open(log_path) as text:
            errors = [line for line in text if line.startswith("[E]")]
        return errors[0].strip() if errors else ""


def run_worker(worker, trials, report):
    worker.progress = []
    worker.start_display()
    try:
        for number in range(trials):
            try:
                problem, how = worker.trial(number)
            except (RuntimeError, subprocess.TimeoutExpired) as error:
                problem, how = str(error), "launch"
            report(worker, number, how, problem)
        problem = worker.final_open()
        if problem:
            report(worker, trials, "last launch", problem)
    finally:
        worker.stop_display()
    return worker


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--playtest", required=True)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    places = control_places(args.playtest)
    work = tempfile.mkdtemp(prefix="kill-test-")
    jobs = max(1, min(args.jobs, args.kills))
    shares = [args.kills // jobs + (1 if i < args.kills % jobs else 0) for i in range(jobs)]
    lock = threading.Lock()
    counts = {"passed": 0, "failed": 0, "wins": 0, "purchases": 0}

    def report(worker, number, how, problem):
        with lock:
            counts["failed" if problem else "passed"] += 1
            print(f"{'FAIL' if problem else 'ok  '} worker {worker.index} kill {number}: "
                  f"{problem or how}", flush=True)

    print(f"kill_test: {args.kills} kills, {jobs} at a time, seed {args.seed}, in {work}",
          flush=True)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        workers = list(pool.map(
            lambda i: run_worker(Worker(i, args.game, places, args.seed, work), shares[i], report),
            range(jobs)))
    for worker in workers:
        for before, after in worker.progress:
            counts["wins"] += after.get("CURRENT_LEVEL", 1) - before.get("CURRENT_LEVEL", 1)
            counts["purchases"] += len(bought(after) - bought(before))
    print(f"kill_test: {counts['wins']} wins and {counts['purchases']} room purchases were kept "
          "whole across the kills")
    if counts["failed"] == 0:
        shutil.rmtree(work, ignore_errors=True)
    print(f"kill_test: {counts['passed']} passed, {counts['failed']} failed")
    return 1 if counts["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
