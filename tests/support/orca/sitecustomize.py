"""Loaded by Orca's Python at its start, for the tests alone: Orca's debug
log (the file named in TOVALESK_ORCA_LOG) written line by line, so that what
it said is all there even when Orca has to be killed instead of ending."""
import builtins
import os

_LOG = os.environ.get("TOVALESK_ORCA_LOG")
_OPEN = builtins.open


def _open(file, mode="r", buffering=-1, *args, **kwargs):
    if _LOG and file == _LOG and "w" in mode:
        buffering = 1
    return _OPEN(file, mode, buffering, *args, **kwargs)


builtins.open = _open
