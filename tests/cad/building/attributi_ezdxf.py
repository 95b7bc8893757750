#!/usr/bin/python3
"""Reads a drawing file with ezdxf, an independent reader, and prints as JSON the extended data of
application "ACAD" that every POLYLINE and its vertices carry: [{"layer": ..., "testata": [lines],
"vertici": [[lines], ...]}]. Exit code 3 when ezdxf is missing, 2 when the file does not load."""

import json
import sys

try:
    import ezdxf
except ImportError:
    print("Il modulo ezdxf non è installato per /usr/bin/python3 (pacchetto Debian python3-ezdxf)", file=sys.stderr)
    sys.exit(3)


def righe(e):
    if not e.has_xdata("ACAD"):
        return []
    return [str(v) for c, v in e.get_xdata("ACAD") if c == 1000]


try:
    doc = ezdxf.readfile(sys.argv[1])
except Exception as errore:  # noqa: BLE001 - any failure to load is the answer
    print(errore, file=sys.stderr)
    sys.exit(2)

out = []
for p in doc.modelspace().query("POLYLINE"):
    out.append({"layer": p.dxf.layer, "testata": righe(p), "vertici": [righe(v) for v in p.vertices]})
print(json.dumps(out))
