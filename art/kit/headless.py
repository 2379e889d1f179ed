"""Runs an art script in headless Blender from the plain interpreter, and shares a list of work
among several such Blenders side by side, each on a share of the processor. The bake scripts
use it; nothing here runs inside Blender."""

import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

# Blender takes the first python3.11 on PATH and needs the system one, which has numpy.
BLENDER_ENV = dict(os.environ, PATH="/usr/bin:" + os.environ.get("PATH", ""))


def run(script, arguments, threads, report_prefixes, failure):
    """Runs `script` with `arguments` after the `--`; answers its report (the lines of its
    output that start with one of `report_prefixes`). A failing run shows the ends of its
    output and raises RuntimeError(`failure`)."""
    command = ["blender", "-b", "--factory-startup", "--python-exit-code", "1", "-t",
               str(threads), "-P", str(script), "--", *arguments]
    done = subprocess.run(command, env=BLENDER_ENV, capture_output=True, text=True)
    if done.returncode != 0:
        sys.stderr.write(done.stdout[-4000:] + done.stderr[-4000:])
        raise RuntimeError(failure)
    return [line for line in done.stdout.splitlines() if line.startswith(report_prefixes)]


def shared(items, run_batch):
    """Deals the items out to as many Blenders as half the processor's cores, each running
    `run_batch(batch, threads)` on its share, and prints their reports."""
    cores = os.cpu_count() or 4
    jobs = max(1, min(len(items), cores // 2))
    batches = [items[i::jobs] for i in range(jobs)]
    with ThreadPoolExecutor(jobs) as pool:
        for report in pool.map(lambda batch: run_batch(batch, max(1, cores // jobs)), batches):
            print("\n".join(report))
