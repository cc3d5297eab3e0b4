"""Orca as /usr/bin/orca starts it, for tests/tools/orca_transcript.sh: in a
session of its own, so the check for another Orca of the same user is left
out (it would look across sessions), and with its debug log written line by
line, so that the script can wait on what Orca says. Orca's own code does the
rest.

    PYTHON tests/tools/orca_session.py ORCA-OPTION...

run by the Python that Orca's launcher names.
"""

import shutil
import sys

LAUNCHER = shutil.which("orca")

namespace = {"__name__": "orca_launcher", "__file__": LAUNCHER}
with open(LAUNCHER, encoding="utf-8") as source:
    exec(compile(source.read(), LAUNCHER, "exec"), namespace)  # pylint: disable=exec-used
namespace["otherOrcas"] = lambda: []
# Named as it is, this Orca stays out of other sessions' count of Orcas too.
namespace["setProcessName"] = lambda name: None

from orca import debug  # noqa: E402  pylint: disable=wrong-import-position

print_line = debug.println


def println_flushed(*args, **kwargs):
    print_line(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = println_flushed
sys.argv = ["orca"] + sys.argv[1:]
sys.exit(namespace["main"]())
