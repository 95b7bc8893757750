#!/usr/bin/python3
"""Writes data/blocco_inclinato.dxf, block references in tilted planes, and beside it
data/blocco_inclinato_attesi.json, where ezdxf (an independent DXF library) puts every entity of
each reference in the drawing's coordinates: its own placement (the object coordinate system of
the extrusion, the insertion matrix) applied to the block, nested references followed. Run by
hand with /usr/bin/python3 (Debian package python3-ezdxf) when the fixture changes; both files are
kept in the repository."""

import json
import math
import os

import ezdxf
from ezdxf import disassemble

DATI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")


def punto(v):
    return [float(v[0]), float(v[1]), float(v[2])]


def primitive(e):
    """The entity in the drawing's coordinates: lines and polylines by their points, circles,
    arcs and ellipses by centre and two conjugate semi-diameters (the curve is centre + p cos t +
    q sin t) with their ends."""
    tipo = e.dxftype()
    if tipo == "LINE":
        return {"tipo": "linea", "punti": [punto(e.dxf.start), punto(e.dxf.end)]}
    if tipo == "LWPOLYLINE":
        punti = [punto(v) for v in e.vertices_in_wcs()]
        if e.closed:
            punti.append(punti[0])
        return {"tipo": "linea", "punti": punti}
    if tipo in ("CIRCLE", "ARC", "ELLIPSE"):
        if tipo == "ELLIPSE":
            centro = e.dxf.center
            p0, p90 = e.vertices([0, math.pi / 2])
            estremi = [] if e.dxf.start_param == 0 and abs(e.dxf.end_param - math.tau) < 1e-12 else [
                punto(e.start_point), punto(e.end_point)]
        else:
            centro = e.ocs().to_wcs(e.dxf.center)
            p0, p90 = e.vertices([0, 90])
            estremi = [punto(e.start_point), punto(e.end_point)] if tipo == "ARC" else []
        c = ezdxf.math.Vec3(centro)
        return {"tipo": "curva", "centro": punto(c), "p": punto(p0 - c), "q": punto(p90 - c), "estremi": estremi}
    if tipo == "HATCH":
        ocs = e.ocs()
        punti = [punto(ocs.to_wcs((v[0], v[1], e.dxf.elevation.z))) for path in e.paths for v in path.vertices]
        return {"tipo": "riempimento", "punti": punti}
    return {"tipo": tipo}


def main():
    doc = ezdxf.new("R2000", setup=False)
    doc.header["$INSUNITS"] = 6  # metres
    # A door drawn in elevation: a leaf of 0.9 by 2.1 filled solid, its knob, a fanlight arc and
    # a rail; standing in its wall only through the extrusion of its references.
    porta = doc.blocks.new("PORTA")
    anta = [(0, 0), (0.9, 0), (0.9, 2.1), (0, 2.1)]
    porta.add_lwpolyline(anta, close=True)
    porta.add_hatch(color=8).paths.add_polyline_path(anta, is_closed=True)
    porta.add_circle((0.8, 1.0), 0.04)
    porta.add_arc((0.45, 2.1), 0.45, 0, 180)
    porta.add_line((0, 1.05), (0.9, 1.05))
    # A room holding a door in the plane x = const, its insertion point in that plane's own system.
    stanza = doc.blocks.new("STANZA")
    stanza.add_line((0, 0), (3, 0))
    stanza.add_blockref("PORTA", (0.25, 0, 0.5), dxfattribs={"extrusion": (-1, 0, 0), "rotation": 90})

    msp = doc.modelspace()
    riferimenti = []
    # Standing in a wall along east (normal (0, -1, 0)); a plane tilted every way, turned and
    # unequally scaled; an ordinary room turned, which holds a tilted door.
    for blocco, inserimento, attributi in (
        ("PORTA", (10, 5, 0), {"extrusion": (0, -1, 0)}),
        ("PORTA", (20, 8, 1), {"extrusion": (1, 2, 2), "rotation": 25, "xscale": 2, "yscale": 1.5, "zscale": 0.5}),
        ("STANZA", (30, 0, 0), {"rotation": 30}),
    ):
        rif = msp.add_blockref(blocco, (0, 0, 0), dxfattribs=attributi)
        # The point the drawing names, in the reference's own plane as the format keeps it.
        rif.dxf.insert = rif.ocs().from_wcs(inserimento)
        riferimenti.append(rif)
    doc.saveas(os.path.join(DATI, "blocco_inclinato.dxf"))

    attesi = []
    for rif in riferimenti:
        attesi.append({
            "gestore": rif.dxf.handle,
            "inserimento": punto(rif.ocs().to_wcs(rif.dxf.insert)),
            "normale": punto(rif.dxf.extrusion),
            "entita": [primitive(e) for e in disassemble.recursive_decompose([rif])],
        })
    with open(os.path.join(DATI, "blocco_inclinato_attesi.json"), "w") as f:
        json.dump(attesi, f, indent=1)


main()
