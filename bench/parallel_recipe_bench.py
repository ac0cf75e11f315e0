#!/usr/bin/env python3
"""The README's GNU parallel recipe ("More than one machine") on this machine alone
(hosts=':'), against one process with one job and with every core, side by side in one run:
wall-clock time, processor time and the ratios, with the load average before and after, and
whether the outputs are the same bytes.

Usage: parallel_recipe_bench.py ZANDRIX_SOLVE [LINES [LINES_A_JOB]]
       (from the source folder; defaults 4,000,000 lines and the README's 1,000,000 a job)
"""
import os
import resource
import subprocess
import sys
import tempfile
import time


def recipe_from_readme():
    with open("README.md", encoding="utf-8") as readme:
        section = readme.read().split("\n## More than one machine\n", 1)[1].split("\n## ", 1)[0]
    blocks, current = [], []
    for line in section.split("\n"):
        if line.startswith("    "):
            current.append(line[4:])
        elif current:
            blocks.append(current)
            current = []
    settings = next(b for b in blocks if b[0].startswith("hosts="))
    recipe = next(b for b in blocks if any("parallel " in line for line in b))
    lines_a_job = next(line.split()[0].split("=")[1] for line in settings
                       if line.startswith("lines="))
    return "\n".join(recipe) + "\n", int(lines_a_job)


def write_input(path, count):
    """Mixed equations of about 30 bytes, one line in 89 failing or faulting."""
    with open(path, "w") as out:
        for start in range(1, count + 1, 100_000):
            chunk = []
            for i in range(start, min(start + 100_000, count + 1)):
                if i % 89 == 3:
                    chunk.append("1 x 3")
                elif i % 89 == 10:
                    chunk.append("1 1E4000 0")
                else:
                    line = "%d.%06d %d.%04dE%d %d.%05d" % (
                        i % 13 - 6, i * 7919 % 999983, i % 7 + 1, i % 9973, i % 3, i % 5 - 2,
                        i % 99991)
                    if i % 2:
                        line += " %d.125" % (i % 11 - 5)
                    chunk.append(line)
            out.write("\n".join(chunk) + "\n")


def timed(command, cwd, env, stdin=None, stdout=None, stderr=None):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    subprocess.run(command, cwd=cwd, env=env, stdin=stdin, stdout=stdout, stderr=stderr)
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def main():
    solver = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 4_000_000
    recipe, lines_a_job = recipe_from_readme()
    if len(sys.argv) > 3:
        lines_a_job = int(sys.argv[3])
    env = dict(os.environ, PATH=os.path.dirname(solver) + os.pathsep + os.environ["PATH"],
               hosts=":", lines=str(lines_a_job))
    env.pop("PARALLEL", None)
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "equations.txt")
        write_input(source, count)
        print("%d lines (%.1f MB), %d lines a job, %d cores; load average %s" % (
            count, os.path.getsize(source) / 1e6, lines_a_job, os.cpu_count(),
            " ".join("%.2f" % x for x in os.getloadavg())))
        print("%-6s %-22s %9s %9s %8s  %s" % ("format", "run", "wall s", "cpu s", "wall/1",
                                              "same bytes"))
        for format in ["text", "jsonl", "csv"]:
            env["format"] = format
            results = {}
            for name, jobs in [("one process, -j 1", "1"), ("one process, -j 0", "0")]:
                with open(source, "rb") as stdin, \
                        open(os.path.join(folder, "single." + format), "wb") as out, \
                        open(os.path.join(folder, "single.err"), "wb") as err:
                    results[name] = timed([solver, "--format", format, "-j", jobs], folder, env,
                                          stdin, out, err)
            with open(os.path.join(folder, "recipe.err"), "wb") as err:
                results["README recipe, -S :"] = timed(["bash", "-c", recipe], folder, env,
                                                       stderr=err)
            same = all(
                open(os.path.join(folder, a), "rb").read() == open(os.path.join(folder, b),
                                                                   "rb").read()
                for a, b in [("single." + format, "roots." + format),
                             ("single.err", "recipe.err")])
            base = results["one process, -j 1"][0]
            for name, (wall, cpu) in results.items():
                print("%-6s %-22s %9.2f %9.2f %8.2f  %s" % (
                    format, name, wall, cpu, wall / base,
                    ("yes" if same else "NO") if name.startswith("README") else ""))
            for name in ["single." + format, "roots." + format]:
                os.remove(os.path.join(folder, name))
        print("load average after: %s" % " ".join("%.2f" % x for x in os.getloadavg()))


if __name__ == "__main__":
    main()
