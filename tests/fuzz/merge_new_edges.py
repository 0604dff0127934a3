# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Adds to a committed fuzz corpus only the new inputs that reach a coverage edge it does not.

    python3 merge_new_edges.py FUZZER CORPUS NEW...

libFuzzer's own -merge=1 keeps every input with a new feature, hit counts included, which after a
few minutes of fuzzing is hundreds of files for a handful of new edges. Here the fuzzer merges
into a scratch copy of CORPUS with a control file, whose COV lines name, for each input in turn,
the edges no input before it reached; the committed inputs come first and the new ones after,
smallest first. The new inputs with a COV edge of their own are copied into CORPUS: every edge
the new inputs reach is reached by the corpus afterwards, by the smallest input that got there
first. CORPUS is only read until then.
"""

import os
import shutil
import subprocess
import sys
import tempfile


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    fuzzer, corpus, new = argv[1], argv[2], argv[3:]
    with tempfile.TemporaryDirectory() as scratch:
        first = os.path.join(scratch, "corpus")
        shutil.copytree(corpus, first)
        control = os.path.join(scratch, "control")
        run = subprocess.run(
            [fuzzer, "-merge=1", "-merge_control_file=" + control, first, *new],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=False)
        if run.returncode != 0 or not os.path.exists(control):
            sys.exit(f"{fuzzer} -merge=1 failed:\n{run.stderr[-2000:]}")
        lines = open(control, encoding="utf-8").read().splitlines()
        count, committed = int(lines[0]), int(lines[1])
        files = lines[2:2 + count]
        added = edges = 0
        for line in lines[2 + count:]:
            if not line.startswith("COV "):
                continue
            words = line.split()
            index = int(words[1])
            if index < committed or len(words) == 2:
                continue
            shutil.copy(files[index], os.path.join(corpus, os.path.basename(files[index])))
            added += 1
            edges += len(words) - 2
        print(f"{corpus}: {added} inputs added for {edges} new edges")


if __name__ == "__main__":
    main(sys.argv)
