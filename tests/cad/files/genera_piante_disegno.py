#!/usr/bin/python3
"""Writes with ezdxf, an independent DXF library, the plans of the drawing tests as architects'
programs send them: a solid hatch of ten loops, chairs made of blocks inside blocks, a wrapped
MTEXT, furniture blocks defined where they stand and placed from the origin, furniture blocks
holding hatches, wrapped MTEXTs centred and right-aligned, MTEXTs of three lines at two line
spacings in a platform font and in a stroke font. Run by hand with /usr/bin/python3
(Debian package python3-ezdxf) when one of them changes, naming those to write (all when none
is named); the files are kept in the repository, in data/ beside this script."""

import os
import sys

import ezdxf

DATI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")


def nuovo():
    """A plan in metres, R2010."""
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 6
    return doc


def muri(msp, x0, y0, x1, y1, layer="MURI"):
    """The four sides of a room as lines (no polylines: the file holds nothing else to repair)."""
    for a, b in (((x0, y0), (x1, y0)), ((x1, y0), (x1, y1)), ((x1, y1), (x0, y1)), ((x0, y1), (x0, y0))):
        msp.add_line(a, b, dxfattribs={"layer": layer})


def tratteggio_dieci_anelli():
    """One solid HATCH over nine rooms of 4 m by 3 m with 1 m between them, and a pillar of 1 m
    by 1 m inside the middle room as its tenth loop (an island); the top right room has a curved
    side, so that the loops hold far more than a hundred points. Paths of both kinds, the island
    an edge path written the other way round."""
    doc = nuovo()
    doc.layers.add("PAVIMENTI", color=3)
    msp = doc.modelspace()
    h = msp.add_hatch(color=3, dxfattribs={"layer": "PAVIMENTI"})
    h.set_solid_fill(color=3)
    for riga in range(3):
        for colonna in range(3):
            x0, y0 = 5 * colonna, 4 * riga
            x1, y1 = x0 + 4, y0 + 3
            muri(msp, x0, y0, x1, y1)
            if (riga, colonna) == (2, 2):
                # The east side bulges out by half a metre.
                h.paths.add_polyline_path([(x0, y0, 0), (x1, y0, 0.25), (x1, y1, 0), (x0, y1, 0)], is_closed=True)
            else:
                h.paths.add_polyline_path([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], is_closed=True)
    isola = h.paths.add_edge_path()
    for a, b in (((6.5, 5), (6.5, 6)), ((6.5, 6), (7.5, 6)), ((7.5, 6), (7.5, 5)), ((7.5, 5), (6.5, 5))):
        isola.add_line(a, b)
    doc.saveas(os.path.join(DATI, "tratteggio_dieci_anelli.dxf"))


def blocchi_annidati():
    """A chair made of its back and its BASE (a seat of 0.6 m by 0.4 m with an arm on its east
    side and four LEGs), each a block inside the one above; chairs placed plain, turned a
    quarter, mirrored and doubled."""
    doc = nuovo()
    doc.layers.add("ARREDI", color=2)
    gamba = doc.blocks.new("GAMBA")
    gamba.add_circle((0, 0), 0.05, dxfattribs={"layer": "ARREDI"})
    base = doc.blocks.new("BASE")
    for a, b in (((-0.3, -0.2), (0.3, -0.2)), ((0.3, -0.2), (0.3, 0.2)), ((0.3, 0.2), (-0.3, 0.2)), ((-0.3, 0.2), (-0.3, -0.2))):
        base.add_line(a, b, dxfattribs={"layer": "ARREDI"})
    base.add_line((0.3, 0), (0.45, 0), dxfattribs={"layer": "ARREDI"})  # an arm on its east side
    for x, y in ((-0.25, -0.15), (0.25, -0.15), (0.25, 0.15), (-0.25, 0.15)):
        base.add_blockref("GAMBA", (x, y), dxfattribs={"layer": "ARREDI"})
    sedia = doc.blocks.new("SEDIA")
    sedia.add_line((-0.3, 0.3), (0.3, 0.3), dxfattribs={"layer": "ARREDI"})
    sedia.add_blockref("BASE", (0, 0), dxfattribs={"layer": "ARREDI"})
    msp = doc.modelspace()
    muri(msp, 0, 0, 10, 8)
    msp.add_blockref("SEDIA", (2, 2), dxfattribs={"layer": "ARREDI"})
    msp.add_blockref("SEDIA", (5, 2), dxfattribs={"layer": "ARREDI", "rotation": 90})
    msp.add_blockref("SEDIA", (8, 2), dxfattribs={"layer": "ARREDI", "xscale": -1})
    msp.add_blockref("SEDIA", (3, 5), dxfattribs={"layer": "ARREDI", "xscale": 2, "yscale": 2})
    doc.saveas(os.path.join(DATI, "blocchi_annidati.dxf"))


def mtext_a_capo():
    """A room's label as an MTEXT in a box 3 m wide, its words wider than that on one line."""
    doc = nuovo()
    msp = doc.modelspace()
    muri(msp, 0, 0, 8, 6)
    msp.add_mtext(
        "Soggiorno con angolo cottura e ampia terrazza coperta",
        dxfattribs={"insert": (1, 5), "char_height": 0.25, "width": 3.0, "attachment_point": 1},
    )
    doc.saveas(os.path.join(DATI, "mtext_a_capo.dxf"))


def blocco_lontano():
    """A plan 20 m by 12 m far from the origin, whose furniture blocks are drawn where they stand
    and placed from the origin, as plans exported by other programs come."""
    doc = nuovo()
    doc.layers.add("ARREDI", color=2)
    arredi = doc.blocks.new("ARREDI")
    muri(arredi, 1005, 2004, 1007, 2005, layer="ARREDI")
    arredi.add_circle((1012, 2008), 0.6, dxfattribs={"layer": "ARREDI"})
    msp = doc.modelspace()
    muri(msp, 1000, 2000, 1020, 2012)
    msp.add_line((1010, 2000), (1010, 2012), dxfattribs={"layer": "MURI"})
    msp.add_blockref("ARREDI", (0, 0), dxfattribs={"layer": "ARREDI"})
    doc.saveas(os.path.join(DATI, "blocco_lontano.dxf"))


def arredi_tratteggiati():
    """Furniture blocks holding hatches, as architects' libraries have them: a table top filled
    solid green (1.2 m by 0.8 m) and a rug of 2 m by 1 m hatched in red lines at 45 degrees,
    0.127 m apart; a dining corner made of two tables (the second turned a quarter) and the rug,
    all three "by block", placed plain on the furniture layer and turned a quarter "by block",
    so that its hatches show their own colours."""
    doc = nuovo()
    doc.layers.add("ARREDI", color=2)
    piano = doc.blocks.new("PIANO")
    h = piano.add_hatch(color=3, dxfattribs={"layer": "ARREDI"})
    h.set_solid_fill(color=3)
    h.paths.add_polyline_path([(0, 0), (1.2, 0), (1.2, 0.8), (0, 0.8)], is_closed=True)
    tappeto = doc.blocks.new("TAPPETO")
    t = tappeto.add_hatch(color=1, dxfattribs={"layer": "ARREDI"})
    t.set_pattern_fill("ANSI31", color=1, scale=0.04)
    t.paths.add_polyline_path([(0, 0), (2, 0), (2, 1), (0, 1)], is_closed=True)
    pranzo = doc.blocks.new("PRANZO")
    pranzo.add_blockref("TAPPETO", (0, 0), dxfattribs={"layer": "ARREDI", "color": 0})
    pranzo.add_blockref("PIANO", (0.2, 0.1), dxfattribs={"layer": "ARREDI", "color": 0})
    pranzo.add_blockref("PIANO", (2.6, 0.1), dxfattribs={"layer": "ARREDI", "color": 0, "rotation": 90})
    msp = doc.modelspace()
    muri(msp, 0, 0, 8, 6)
    msp.add_blockref("PRANZO", (1, 1), dxfattribs={"layer": "ARREDI"})
    msp.add_blockref("PRANZO", (7, 3), dxfattribs={"layer": "ARREDI", "rotation": 90, "color": 0})
    doc.saveas(os.path.join(DATI, "arredi_tratteggiati.dxf"))


def mtext_allineati():
    """Two room labels as MTEXTs wrapped in boxes 3 m wide, their area on a paragraph of its own,
    one attached at the middle of its top (its lines centred at 3 m east) and one at the right end
    of its top (its lines ending at 9 m east), both with their top 7 m north."""
    doc = nuovo()
    msp = doc.modelspace()
    muri(msp, 0, 0, 10, 8)
    for x, aggancio in ((3.0, 2), (9.0, 3)):
        msp.add_mtext(
            "Camera matrimoniale con bagno privato e ampia cabina armadio\\PSup. 16,40 m²",
            dxfattribs={"insert": (x, 7), "char_height": 0.25, "width": 3.0, "attachment_point": aggancio},
        )
    doc.saveas(os.path.join(DATI, "mtext_allineati.dxf"))


def mtext_interlinea():
    """Four labels of three lines as MTEXTs attached at the top left of their boxes, 1 m high, at
    line spacing factors 1 and 1.5 (their group 44), in a platform font (style PIATTAFORMA, the
    TrueType file DejaVuSans.ttf) and in a stroke font (style TRATTO, txt.shx): the stroke ones
    at 1 m east, the platform ones at 9 m east, factor 1 with its top 13 m north, 1.5 with its
    top 7.5 m north. Capitals only, that stand on their baselines."""
    doc = nuovo()
    doc.styles.add("PIATTAFORMA", font="DejaVuSans.ttf")
    doc.styles.add("TRATTO", font="txt.shx")
    msp = doc.modelspace()
    muri(msp, 0, 0, 16, 14)
    for x, stile in ((1.0, "TRATTO"), (9.0, "PIATTAFORMA")):
        for y, fattore in ((13.0, 1.0), (7.5, 1.5)):
            msp.add_mtext(
                "TETTI\\PFIENILE\\PLIMITE",
                dxfattribs={"insert": (x, y), "char_height": 1.0, "attachment_point": 1, "style": stile,
                            "line_spacing_factor": fattore, "line_spacing_style": 1},
            )
    doc.saveas(os.path.join(DATI, "mtext_interlinea.dxf"))


FIXTURE = {
    "tratteggio_dieci_anelli": tratteggio_dieci_anelli,
    "blocchi_annidati": blocchi_annidati,
    "mtext_a_capo": mtext_a_capo,
    "blocco_lontano": blocco_lontano,
    "arredi_tratteggiati": arredi_tratteggiati,
    "mtext_allineati": mtext_allineati,
    "mtext_interlinea": mtext_interlinea,
}

if __name__ == "__main__":
    os.makedirs(DATI, exist_ok=True)
    for nome in sys.argv[1:] or FIXTURE:
        FIXTURE[nome]()
    print("fixture scritte in", DATI, file=sys.stderr)
