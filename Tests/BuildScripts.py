#!/usr/bin/env python3
"""Checks when the build scripts configure a tree: scripts/build (which scripts/run, scripts/test and
scripts/test-threads build through) and scripts/build-fuzz run against a copy of the scripts with a recording cmake,
dpkg-query and install-deps first on PATH, so nothing is configured, built or installed for real.
Usage: BuildScripts.py <checkout>."""
import os
import shutil
import stat
import subprocess
import sys
import tempfile

# The recording cmake: every call is one line of the log; a configure (-S given) writes the generated files
# unless CMAKE_STUB_CUT is set, as a configure stopped after its cache leaves the tree.
CMAKE = """#!/usr/bin/env bash
set -eu
printf '%s\\n' "$*" >>"$CMAKE_STUB_LOG"
tree=""
configure=0
while [ $# -gt 0 ]; do
  case "$1" in
    -S) configure=1; shift ;;
    -B) tree="$2"; shift ;;
  esac
  shift
done
if [ "$configure" = 1 ]; then
  mkdir -p "$tree"
  echo "GAME_WERROR:BOOL=ON" >"$tree/CMakeCache.txt"
  [ -n "${CMAKE_STUB_CUT:-}" ] || : >"$tree/build.ninja"
fi
"""
DPKG_QUERY = "#!/bin/sh\necho 'install ok installed'\n"
NOTHING = "#!/bin/sh\nexit 0\n"

CACHE_ONLY = {"CMakeCache.txt": "GAME_WERROR:BOOL=ON\n"}
WHOLE = {"CMakeCache.txt": "GAME_WERROR:BOOL=ON\n", "build.ninja": ""}

# (what, script, tree variable, files in the tree before, arguments, configures). A configure is a call with -S.
CASES = [
    ("build: a configured tree is only built", "build", "GAME_BUILD_DIR", WHOLE, [], False),
    ("build: a configure cut short after the cache", "build", "GAME_BUILD_DIR", CACHE_ONLY, [], True),
    ("build: an empty tree", "build", "GAME_BUILD_DIR", {}, [], True),
    ("build: the generated file without a cache", "build", "GAME_BUILD_DIR", {"build.ninja": ""}, [], True),
    ("build: options reach a configured tree", "build", "GAME_BUILD_DIR", WHOLE, ["-DGAME_SANITIZE=ON"], True),
    ("build-fuzz: a configured tree is only built", "build-fuzz", "GAME_FUZZ_DIR", WHOLE, [], False),
    ("build-fuzz: a configure cut short after the cache", "build-fuzz", "GAME_FUZZ_DIR", CACHE_ONLY, [], True),
    ("build-fuzz: an empty tree", "build-fuzz", "GAME_FUZZ_DIR", {}, [], True),
    ("build-fuzz: a tree without warnings as errors", "build-fuzz", "GAME_FUZZ_DIR",
     {"CMakeCache.txt": "GAME_WERROR:BOOL=OFF\n", "build.ninja": ""}, [], True),
]


def write(path, text, executable=False):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    if executable:
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


def run(work, script, variable, tree, args, cut=False):
    """Runs the script on the tree; the cmake calls it made."""
    log = os.path.join(work, "cmake.log")
    if os.path.exists(log):
        os.remove(log)
    env = dict(os.environ)
    env.update({"PATH": os.path.join(work, "bin") + os.pathsep + env["PATH"], "CMAKE_STUB_LOG": log,
                variable: tree, "GAME_JOBS": "1", "GAME_FUZZ_JOBS": "1"})
    env.pop("CMAKE_STUB_CUT", None)
    if cut:
        env["CMAKE_STUB_CUT"] = "1"
    done = subprocess.run([os.path.join(work, "checkout", "scripts", script)] + args, env=env,
                          capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise RuntimeError(f"{script} failed ({done.returncode}): {done.stderr}")
    with open(log, encoding="utf-8") as f:
        return f.read().splitlines()


def configures(calls):
    return any(" -S " in f" {c} " for c in calls)


def main():
    root = sys.argv[1]
    faults = []
    with tempfile.TemporaryDirectory() as work:
        scripts = os.path.join(work, "checkout", "scripts")
        os.makedirs(scripts)
        for name in ("build", "build-fuzz", "configure-state.sh"):
            shutil.copy2(os.path.join(root, "scripts", name), scripts)
        write(os.path.join(scripts, "install-deps"), NOTHING, True)
        os.makedirs(os.path.join(work, "bin"))
        write(os.path.join(work, "bin", "cmake"), CMAKE, True)
        write(os.path.join(work, "bin", "dpkg-query"), DPKG_QUERY, True)

        for n, (what, script, variable, files, args, expected) in enumerate(CASES):
            tree = os.path.join(work, f"tree{n}")
            os.makedirs(tree)
            for name, text in files.items():
                write(os.path.join(tree, name), text)
            calls = run(work, script, variable, tree, args)
            if configures(calls) != expected:
                faults.append(f"{what}: {'a' if expected else 'no'} configure expected; cmake calls: {calls}")
            if not any(c.startswith("--build ") for c in calls):
                faults.append(f"{what}: nothing built; cmake calls: {calls}")
            if not os.path.isfile(os.path.join(tree, "build.ninja")):
                faults.append(f"{what}: the tree holds no build.ninja afterwards")

        # A configure stopped after its cache, then the next build: configured again, and no more once whole.
        for script, variable in (("build", "GAME_BUILD_DIR"), ("build-fuzz", "GAME_FUZZ_DIR")):
            tree = os.path.join(work, f"cut-{script}")
            runs = [configures(run(work, script, variable, tree, [], cut)) for cut in (True, False, False)]
            if runs != [True, True, False]:
                faults.append(f"{script}: configures of a cut run, the next and the one after: {runs} "
                              "(expected [True, True, False])")
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
