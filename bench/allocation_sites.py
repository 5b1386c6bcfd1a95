# Where a benchmark's timed frames allocate: a gdb script that stops at every heap allocation made inside
# the frames it is told to watch and counts the call stacks, most frequent first.
#
#   gdb -batch -x bench/allocation_sites.py --args build-bench/flotilla_bench --benchmark_filter=BM_StressLevelCombat
#
# Settings (environment): ALLOCATION_SITES_FRAME, the function whose calls are the frames (default: the
# benchmarks' own frame, bench::(anonymous namespace)::GameFrame); ALLOCATION_SITES_FIRST and
# ALLOCATION_SITES_LAST, the frames watched, counted from 1 (default: all); ALLOCATION_SITES_OUT, the report
# (default: allocation-sites.txt). The benchmark's own counting allocator (bench/AllocationCount.cpp) is where
# the stops are made, so every allocation is seen once, whichever library asks.
import collections
import os

import gdb

FRAME = os.environ.get("ALLOCATION_SITES_FRAME", "bench::(anonymous namespace)::GameFrame")
FIRST = int(os.environ.get("ALLOCATION_SITES_FIRST", "1"))
LAST = int(os.environ.get("ALLOCATION_SITES_LAST", str(2**62)))
OUT = os.environ.get("ALLOCATION_SITES_OUT", "allocation-sites.txt")
ENTRY_POINTS = ["malloc", "calloc", "realloc", "memalign", "aligned_alloc", "posix_memalign"]
DEPTH = 40

stacks = collections.Counter()
watched = {"frames": 0, "inside": False}


def caller_names():
    names = []
    frame = gdb.newest_frame()
    while frame is not None and len(names) < DEPTH:
        name = frame.name() or "??"
        names.append(name)
        if FRAME.split("::")[-1] in name:
            break
        frame = frame.older()
    return names


class Allocation(gdb.Breakpoint):
    def stop(self):
        # glibc's own entry points behind the benchmark's resolve to the same names: count ours only.
        if watched["inside"] and not (gdb.newest_frame().name() or "").startswith("__"):
            stacks[" <- ".join(caller_names())] += 1
        return False


class FrameEnd(gdb.FinishBreakpoint):
    def stop(self):
        watched["inside"] = False
        return False

    def out_of_scope(self):
        watched["inside"] = False


class FrameStart(gdb.Breakpoint):
    def stop(self):
        watched["frames"] += 1
        watching = FIRST <= watched["frames"] <= LAST
        for b in allocations:
            b.enabled = watching
        if watching:
            watched["inside"] = True
            FrameEnd(gdb.newest_frame(), internal=True)
        return False


def report(_event=None):
    frames = max(0, min(watched["frames"], LAST) - FIRST + 1)
    total = sum(stacks.values())
    with open(OUT, "w") as out:
        out.write("%d frames, %d allocations (%.2f per frame)\n\n" % (frames, total, total / max(frames, 1)))
        for stack, count in stacks.most_common():
            out.write("%d\t%s\n\n" % (count, stack))


gdb.execute("set pagination off")
gdb.execute("set confirm off")
FrameStart(FRAME)
allocations = [Allocation(name) for name in ENTRY_POINTS]
for b in allocations:
    b.enabled = False  # until the first watched frame: start-up allocates millions of blocks
gdb.events.exited.connect(report)
gdb.execute("run")
