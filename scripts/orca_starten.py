#!/usr/bin/python3
"""Starts Debian's Orca exactly as /usr/bin/orca does (same arguments, same start-up), except for
its one-Orca-per-user check: that asks `pgrep -u UID -x orca`, so a test's private Orca would
refuse to start beside any other Orca of the same user (another test, a desktop's own), and
would stop theirs from starting. This process keeps the name python3, so neither sees the other."""
import runpy
import sys

# Run under another name than __main__: defines the launcher's functions without calling main().
starter = runpy.run_path("/usr/bin/orca", run_name="orca_starter")
umgebung = starter["main"].__globals__
umgebung["otherOrcas"] = lambda: []
umgebung["setProcessName"] = lambda name: False
sys.exit(starter["main"]())
