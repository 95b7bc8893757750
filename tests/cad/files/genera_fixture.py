#!/usr/bin/python3
"""Writes the drawing files of the reader's tests with ezdxf, an independent DXF library, into
data/ beside this script. Run by hand with /usr/bin/python3 (Debian package python3-ezdxf) when a
fixture changes, naming the fixtures to write (all of them when none is named); the files it
writes are kept in the repository."""

import math
import os
import re
import sys

import ezdxf

DATI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")

TESTO = "Città è a 20° — 5 €"
LAYER = "CUCINA_è"


def percorso(nome):
    return os.path.join(DATI, nome)


def testi(versione, nome):
    """Accented texts and layer names; from R2007 on the file is UTF-8, before in ANSI_1252,
    where the characters outside the code page go as \\U+XXXX."""
    doc = ezdxf.new(versione)
    doc.layers.add(LAYER, color=3)
    msp = doc.modelspace()
    msp.add_text(TESTO, dxfattribs={"insert": (1, 2), "layer": LAYER, "height": 0.5})
    if versione != "R2007":
        msp.add_text("Ω ≤ 3", dxfattribs={"insert": (1, 4), "height": 0.5})
    doc.saveas(percorso(nome))


def codepage_1250():
    """An R2000 file of the Central European code page: ezdxf writes ANSI_1252 only, so the
    header and the text are put in place afterwards."""
    doc = ezdxf.new("R2000")
    doc.modelspace().add_text("SEGNAPOSTO", dxfattribs={"insert": (0, 0)})
    nome = percorso("r2000_cp1250.dxf")
    doc.saveas(nome)
    with open(nome, "rb") as f:
        dati = f.read()
    dati = dati.replace(b"ANSI_1252", b"ANSI_1250", 1)
    dati = dati.replace(b"SEGNAPOSTO", "Łódź".encode("cp1250"), 1)
    with open(nome, "wb") as f:
        f.write(dati)


def estrusione():
    """Mirrored entities: extrusion (0, 0, -1), coordinates in the object's own system."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    giu = {"extrusion": (0, 0, -1)}
    blocco = doc.blocks.new("FRECCIA")
    blocco.add_line((0, 0), (1, 0))
    msp.add_arc((5, 5), 2, 30, 120, dxfattribs=giu)
    msp.add_circle((3, 4), 1, dxfattribs=giu)
    msp.add_lwpolyline([(1, 1, 0, 0, 0.5), (2, 1), (2, 2)], format="xyseb", dxfattribs=dict(giu, elevation=0.25))
    msp.add_text("N", dxfattribs=dict(giu, insert=(1, 2), rotation=30, height=0.5))
    msp.add_blockref("FRECCIA", (4, 1), dxfattribs=dict(giu, rotation=10))
    msp.add_ellipse((2, 3), major_axis=(2, 0), ratio=0.5, start_param=0, end_param=math.pi / 2, dxfattribs=giu)
    msp.add_polyline2d([(1, 1), (3, 1), (3, 2)], dxfattribs=giu)
    # A tilted circle: in plan an ellipse.
    msp.add_circle((0, 0), 2, dxfattribs={"extrusion": (0, 1, 1)})
    doc.saveas(percorso("estrusione.dxf"))

    # Arcs in tilted planes, facing up and facing down.
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    for normale in ((1, 2, 2), (1, 2, -2)):
        msp.add_arc((1, 2, 0.5), 1.5, 20, 200, dxfattribs={"extrusion": normale})
    # Ellipses in tilted planes: the major axis, in the drawing's system, lies in the plane.
    for normale, asse in (((0, 1, 1), (2, 0, 0)), ((1, 2, -2), (2, -1, 0))):
        msp.add_ellipse((1, 1, 0), major_axis=asse, ratio=0.5, start_param=0.3, end_param=2.5,
                        dxfattribs={"extrusion": normale})
    doc.saveas(percorso("inclinati.dxf"))


def binario():
    doc = ezdxf.new("R2000")
    doc.modelspace().add_line((0, 0), (1, 1))
    doc.saveas(percorso("binario.dxf"), fmt="bin")


def troncato():
    """A file cut in the middle of its ENTITIES section."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    for i in range(50):
        msp.add_line((i, 0), (i, 1))
    nome = percorso("troncato.dxf")
    doc.saveas(nome)
    with open(nome, "rb") as f:
        dati = f.read()
    fine = dati.index(b"ENTITIES") + (len(dati) - dati.index(b"ENTITIES")) // 2
    with open(nome, "wb") as f:
        f.write(dati[:fine])


def non_dxf():
    with open(percorso("non_dxf.dxf"), "wb") as f:
        f.write("Questo file non contiene un disegno.\r\nÈ una lettera.\r\n".encode("cp1252"))


def colore250():
    """Colour number 250, black in the palette, on a layer and on a line."""
    doc = ezdxf.new("R2000")
    doc.layers.add("NERO", color=250)
    msp = doc.modelspace()
    msp.add_line((0, 0), (1, 0), dxfattribs={"layer": "NERO", "color": 250})
    msp.add_line((0, 1), (1, 1), dxfattribs={"layer": "NERO"})
    doc.saveas(percorso("colore250.dxf"))


def chiusa():
    """Closed light-weight and old-style polylines among other entities."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (4, 0), (4, 3), (0, 3)], close=True)
    msp.add_line((0, 0), (4, 3))
    msp.add_polyline2d([(5, 0), (6, 0), (6, 1)], close=True)
    msp.add_lwpolyline([(7, 0), (8, 0), (8, 1)])
    msp.add_circle((2, 2), 1)
    doc.saveas(percorso("chiusa.dxf"))


def valore_lungo():
    """A coordinate that is not a number and runs on for thousands of characters."""
    doc = ezdxf.new("R12")
    doc.modelspace().add_line((12345.5, 0), (1, 1))
    nome = percorso("valore_lungo.dxf")
    doc.saveas(nome)
    with open(nome, "rb") as f:
        dati = f.read()
    dati = dati.replace(b"12345.5", b"12345,5" + b"9" * 5000, 1)
    with open(nome, "wb") as f:
        f.write(dati)


def pianta():
    """A floor plan as a new user brings one: walls, a hatch and two dimensions on their layers,
    a multi-line text, a 3D polyline, a block with attributes and its reference, units set."""
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 6  # metres
    doc.header["$MEASUREMENT"] = 1
    doc.header["$LUNITS"] = 2
    doc.header["$LUPREC"] = 2
    for nome, colore in (("MURI", 7), ("RETINI", 8), ("QUOTE", 1), ("Stanze_è", 3), ("ARREDI", 30)):
        doc.layers.add(nome, color=colore)
    msp = doc.modelspace()
    muri = {"layer": "MURI"}
    # Outer walls and one partition: the room 5 x 4 m, the second one 3 x 4 m.
    for a, b in (((0, 0), (8, 0)), ((8, 0), (8, 4)), ((8, 4), (0, 4)), ((0, 4), (0, 0)), ((5, 0), (5, 4))):
        msp.add_line(a, b, dxfattribs=muri)
    msp.add_lwpolyline([(0.3, 0.3), (4.7, 0.3), (4.7, 3.7), (0.3, 3.7)], close=True, dxfattribs=muri)
    retino = msp.add_hatch(color=256, dxfattribs={"layer": "RETINI"})
    retino.set_pattern_fill("ANSI31", scale=0.05)
    retino.paths.add_polyline_path([(0, 0), (8, 0), (8, 0.3), (0, 0.3)], is_closed=True)
    for p1, p2, base in (((0, 0), (8, 0), (0, -1)), ((8, 0), (8, 4), (9, 0))):
        angolo = 0 if p1[1] == p2[1] else 90
        msp.add_linear_dim(base=base, p1=p1, p2=p2, angle=angolo, dxfattribs={"layer": "QUOTE"}).render()
    msp.add_mtext("CAMERA\\PSup. 14,2 m²", dxfattribs={"insert": (1, 2.5), "char_height": 0.3,
                                                       "layer": "Stanze_è"})
    msp.add_text("SOGGIORNO", dxfattribs={"insert": (5.5, 2), "height": 0.3, "layer": "Stanze_è"})
    msp.add_polyline3d([(0, 0, 0), (0, 0, 2.7), (8, 0, 3.1), (8, 4, 2.7)], dxfattribs={"layer": "MURI"})
    msp.add_circle((6.5, 1), 0.4, dxfattribs={"layer": "ARREDI"})
    msp.add_arc((5, 1), 0.8, 0, 90, dxfattribs={"layer": "ARREDI", "true_color": ezdxf.rgb2int((200, 120, 40))})
    finestra = doc.blocks.new("FINESTRA_TIPO", base_point=(0, 0))
    finestra.add_line((0, 0), (1.2, 0))
    finestra.add_line((0, 0.3), (1.2, 0.3))
    finestra.add_attdef("LARGHEZZA", (0, 0.5), dxfattribs={"height": 0.15})
    rif = msp.add_blockref("FINESTRA_TIPO", (6, 4), dxfattribs={"layer": "MURI"})
    rif.add_auto_attribs({"LARGHEZZA": "1,20"})
    doc.saveas(percorso("pianta.dxf"))


def tratteggi():
    """Hatches of another program for the hatch engine to show as their file defines them: a
    room with an island (an edge path of lines and arcs both ways round, a polyline path with a
    bulge) filled with a pattern of dashes and dots written here, a solid fill of a segment of an
    ellipse, a pattern over a spline boundary, and a hatch in a plane seen from below."""
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    # Two families: dashes at 30 degrees, dots at 120 degrees, both shifted along their lines;
    # their origins off the corners, so that no line runs through a vertex of the boundary.
    motivo = [[30, (0.013, 0.007), (0.1, 0.25), [0.3, -0.1, 0, -0.1]], [120, (0.061, 0.017), (0.2, 0.3), [0, -0.15]]]
    stanza = msp.add_hatch(color=3)
    stanza.set_pattern_fill("PROVA", definition=motivo)
    bordo = stanza.paths.add_edge_path()
    bordo.add_line((0, 0), (6, 0))
    bordo.add_arc((6, 2), 2, 270, 90, ccw=True)
    bordo.add_line((6, 4), (0, 4))
    bordo.add_arc((0, 2), 2, 90, 270, ccw=False)
    stanza.paths.add_polyline_path([(2, 1, 0), (4, 1, 0.5), (4, 3, 0), (2, 3, 0)], is_closed=True)
    pieno = msp.add_hatch(color=5)
    pieno.set_solid_fill(color=5)
    ellisse = pieno.paths.add_edge_path()
    ellisse.add_ellipse((12, 2), (3, 0), 0.5, 0, 180, ccw=True)
    ellisse.add_line((9, 2), (15, 2))
    curva = msp.add_hatch(color=1)
    curva.set_pattern_fill("RIGHE", definition=[[0, (0, 0.013), (0, 0.2), []]])
    spline = curva.paths.add_edge_path()
    spline.add_spline(control_points=[(20, 0), (22, 4), (24, -1), (26, 3)], degree=3)
    spline.add_line((26, 3), (20, 0))
    sotto = msp.add_hatch(color=2, dxfattribs={"extrusion": (0, 0, -1)})
    sotto.set_pattern_fill("DIAGONALI", definition=[[45, (0.011, 0.003), (0, 0.3), [0.4, -0.2]]])
    sotto.paths.add_polyline_path([(-30, 0), (-27, 0), (-27, 2), (-30, 2)], is_closed=True)
    doc.saveas(percorso("tratteggi.dxf"))


def appartamento(versione, millimetri, unita, nome):
    """A flat of three rooms as an architect draws it: walls 30 cm thick and partitions 10 cm
    thick as pairs of lines (the inner faces of the walls on a layer of their own), a window
    block with its attribute in the south wall, two internal doors with their leaf and swing,
    the rooms' names centred on their middle (TEXT aligned by 72/73), their areas as MTEXT, a
    dimension of the whole width and a hatched bathroom floor (R2000 and later), on layers in
    mixed case. In metres, or in millimetres with every length a thousand times; `unita` the
    $INSUNITS to write (None: none)."""
    f = 1000.0 if millimetri else 1.0

    def p(x, y):
        return (x * f, y * f)

    doc = ezdxf.new(versione)
    if unita is not None:
        doc.header["$INSUNITS"] = unita
    for nome_layer, colore in (("Muri", 7), ("Filo_interno", 8), ("Tramezzi", 7), ("Porte", 4), ("Finestre", 5),
                               ("Testi_è", 3), ("Quote", 1), ("Retini", 9)):
        doc.layers.add(nome_layer, color=colore)
    msp = doc.modelspace()

    def linee(punti, layer):
        for a, b in zip(punti, punti[1:]):
            msp.add_line(p(*a), p(*b), dxfattribs={"layer": layer})

    # Outer faces, broken for the window (1.5 to 2.7 on the south side).
    linee([(1.5, 0), (0, 0), (0, 6), (10, 6), (10, 0), (2.7, 0)], "Muri")
    # Inner faces, broken likewise, and the window's jambs.
    linee([(1.5, 0.3), (0.3, 0.3), (0.3, 5.7), (9.7, 5.7), (9.7, 0.3), (2.7, 0.3)], "Filo_interno")
    linee([(1.5, 0), (1.5, 0.3)], "Muri")
    linee([(2.7, 0), (2.7, 0.3)], "Muri")
    # Partitions at 4 and 7 m, each with a door 0.8 m wide starting 1 m (at 4) and 3 m (at 7) up.
    for asse, porta in ((4.0, 1.0), (7.0, 3.0)):
        for lato in (asse - 0.05, asse + 0.05):
            linee([(lato, 0.3), (lato, porta)], "Tramezzi")
            linee([(lato, porta + 0.8), (lato, 5.7)], "Tramezzi")
        linee([(asse - 0.05, porta), (asse + 0.05, porta)], "Tramezzi")
        linee([(asse - 0.05, porta + 0.8), (asse + 0.05, porta + 0.8)], "Tramezzi")
        cerniera = p(asse + 0.05, porta)
        msp.add_line(cerniera, p(asse + 0.85, porta), dxfattribs={"layer": "Porte"})
        msp.add_arc(cerniera, 0.8 * f, 0, 90, dxfattribs={"layer": "Porte"})
    finestra = doc.blocks.new("FINESTRA_120", base_point=(0, 0))
    for y in (0, 0.1, 0.2, 0.3):
        finestra.add_line((0, y * f), (1.2 * f, y * f))
    finestra.add_attdef("LARGHEZZA", (0, 0.45 * f), dxfattribs={"height": 0.12 * f})
    rif = msp.add_blockref("FINESTRA_120", p(1.5, 0), dxfattribs={"layer": "Finestre"})
    rif.add_auto_attribs({"LARGHEZZA": "1,20"})
    stanze = (("CAMERA", 0.3, 3.95), ("CUCINA", 4.05, 6.95), ("BAGNO", 7.05, 9.7))
    for testo, da, a in stanze:
        centro = p((da + a) / 2, 3.0)
        t = msp.add_text(testo, dxfattribs={"height": 0.25 * f, "layer": "Testi_è"})
        t.set_placement(centro, align=ezdxf.enums.TextEntityAlignment.MIDDLE_CENTER)
        if versione != "R12":
            area = (a - da) * 5.4
            msp.add_mtext("Sup. %s m²" % ("%.2f" % area).replace(".", ","),
                          dxfattribs={"insert": p(da + 0.2, 2.5), "char_height": 0.15 * f, "layer": "Testi_è"})
    msp.add_linear_dim(base=p(0, -1), p1=p(0, 0), p2=p(10, 0), dxfattribs={"layer": "Quote"}).render()
    if versione != "R12":
        retino = msp.add_hatch(color=256, dxfattribs={"layer": "Retini"})
        retino.set_pattern_fill("ANSI37", scale=0.02 * f)
        retino.paths.add_polyline_path([p(7.05, 0.3), p(9.7, 0.3), p(9.7, 5.7), p(7.05, 5.7)], is_closed=True)
    doc.saveas(percorso(nome))


def metri_in_pollici():
    """A plan drawn in metres whose header says inches: a room 29.84 x 12 m with a partition in a
    dashed line type of 1 m dashes, a pillar block, a column, the room's name and its outline as a
    light polyline."""
    doc = ezdxf.new("R2000")
    doc.header["$INSUNITS"] = 1  # inches, wrongly
    doc.layers.add("Muri", color=7)
    doc.linetypes.add("TRATTO_1M", pattern=[1.5, 1.0, -0.5], description="Tratto 1 m __ __ __")
    msp = doc.modelspace()
    muri = {"layer": "Muri"}
    for a, b in (((0, 0), (29.84, 0)), ((29.84, 0), (29.84, 12)), ((29.84, 12), (0, 12)), ((0, 12), (0, 0))):
        msp.add_line(a, b, dxfattribs=muri)
    msp.add_line((10, 0), (10, 12), dxfattribs={"layer": "Muri", "linetype": "TRATTO_1M"})
    msp.add_lwpolyline([(0.3, 0.3), (9.7, 0.3), (9.7, 11.7), (0.3, 11.7)], close=True, dxfattribs=muri)
    msp.add_circle((20, 6), 0.25, dxfattribs=muri)
    msp.add_text("SALA", dxfattribs={"insert": (4, 6), "height": 0.3})
    pilastro = doc.blocks.new("Pilastro_30", base_point=(0, 0))
    pilastro.add_lwpolyline([(0, 0), (0.3, 0), (0.3, 0.3), (0, 0.3)], close=True)
    msp.add_blockref("Pilastro_30", (15, 0))
    doc.saveas(percorso("metri_in_pollici.dxf"))


def mm_senza_unita():
    """A plan drawn in millimetres whose header gives no unit: a room 5 x 4 m and its name."""
    doc = ezdxf.new("R2000")
    del doc.header["$INSUNITS"]
    msp = doc.modelspace()
    for a, b in (((0, 0), (5000, 0)), ((5000, 0), (5000, 4000)), ((5000, 4000), (0, 4000)), ((0, 4000), (0, 0))):
        msp.add_line(a, b)
    msp.add_text("CUCINA", dxfattribs={"insert": (1000, 2000), "height": 250})
    doc.saveas(percorso("mm_senza_unita.dxf"))


def layer_lunghi():
    """An architect's layers alike in their first 20 characters, one of them in lower case, and
    a block named in mixed case: each keeps its own name, colour and entities."""
    doc = ezdxf.new("R2000")
    doc.layers.add("(Senator) Furniture 2", color=3)
    doc.layers.add("(Senator) Furniture Hatch 10", color=5)
    doc.layers.add("arredi interni", color=30)
    msp = doc.modelspace()
    msp.add_line((0, 0), (2, 0), dxfattribs={"layer": "(Senator) Furniture 2"})
    msp.add_line((0, 1), (2, 1), dxfattribs={"layer": "(Senator) Furniture Hatch 10"})
    msp.add_circle((1, 3), 0.5, dxfattribs={"layer": "arredi interni"})
    sedia = doc.blocks.new("Sedia_Ufficio", base_point=(0, 0))
    sedia.add_line((0, 0), (0.5, 0), dxfattribs={"layer": "(Senator) Furniture Hatch 10"})
    msp.add_blockref("Sedia_Ufficio", (5, 5), dxfattribs={"layer": "(Senator) Furniture 2"})
    doc.saveas(percorso("layer_lunghi.dxf"))


def polilinea_aperta():
    """Old-style polylines of another program: an open one, a closed one, an open one inside a
    block (each SEQEND with its handle and owner), and the next handle well above the last one
    given, as programs that gave handles away and took them back leave it."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_polyline2d([(0, 0), (4, 0), (4, 3)])
    msp.add_polyline2d([(5, 0), (7, 0), (7, 2)], close=True)
    tavolo = doc.blocks.new("Tavolo", base_point=(0, 0))
    tavolo.add_polyline2d([(0, 0), (1.6, 0), (1.6, 0.8)])
    msp.add_blockref("Tavolo", (10, 0))
    msp.add_line((0, 5), (4, 5))
    nome = percorso("polilinea_aperta.dxf")
    doc.saveas(nome)
    with open(nome, "rb") as f:
        dati = f.read()
    dati = re.sub(rb"(\$HANDSEED\r?\n *5\r?\n)[0-9A-Fa-f]+", rb"\g<1>FF", dati, count=1)
    with open(nome, "wb") as f:
        f.write(dati)


def curve_decimali():
    """A plan of another program whose curves carry more decimals than a save writes: a room with
    door swings as arcs at its four sides, a round column and a table as an ellipse turned by 31
    degrees standing out of its east side, every value with ten decimals; the header declares
    extents that are not the entities' own (a program that kept its view's)."""
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 6
    doc.header["$EXTMIN"] = (-1000.0, -1000.0, 0.0)
    doc.header["$EXTMAX"] = (1000.0, 1000.0, 0.0)
    doc.layers.add("MURI", color=7)
    doc.layers.add("PORTE", color=3)
    doc.layers.add("ARREDI", color=2)
    msp = doc.modelspace()
    x0, y0, x1, y1 = 0.1234567891, 0.2345678912, 7.8765432198, 5.4321987654
    for a, b in (((x0, y0), (x1, y0)), ((x1, y0), (x1, y1)), ((x1, y1), (x0, y1)), ((x0, y1), (x0, y0))):
        msp.add_line(a, b, dxfattribs={"layer": "MURI"})
    porte = {"layer": "PORTE"}
    # South, north and west doors swinging out of the room, each a quarter turn or a little more.
    msp.add_arc((2.1357913579, y0), 0.8642086421, 181.3579135791, 273.4567891234, dxfattribs=porte)
    msp.add_arc((5.2468024680, y1), 0.9135791357, 1.2345678901, 97.6543210987, dxfattribs=porte)
    msp.add_arc((x0, 3.3692581470), 0.7530864197, 93.1415926535, 181.7182818284, dxfattribs=porte)
    msp.add_circle((4.0123456789, 2.9876543210), 0.1987654321, dxfattribs={"layer": "ARREDI"})
    turn = math.radians(31.0)
    msp.add_ellipse((8.3456789012, 2.7654321098), major_axis=(1.1111111111 * math.cos(turn), 1.1111111111 * math.sin(turn)),
                    ratio=0.4567890123, start_param=0.0, end_param=2 * math.pi, dxfattribs={"layer": "ARREDI"})
    doc.saveas(percorso("curve_decimali.dxf"))


def layout_due():
    """A plan with its sheets: entities in the model, a first layout with a title block and its
    attribute, a frame, texts, curves, an ellipse, a multi-line text and a window on the plan, a
    second layout with a line, a text, a circle and its window."""
    doc = ezdxf.new("R2000")
    doc.header["$INSUNITS"] = 6
    msp = doc.modelspace()
    sedia = doc.blocks.new("Sedia")
    sedia.add_line((0, 0), (0.5, 0))
    sedia.add_circle((0.25, 0.25), 0.2)
    cartiglio = doc.blocks.new("Cartiglio")
    cartiglio.add_lwpolyline([(0, 0), (180, 0), (180, 40), (0, 40)], close=True)
    cartiglio.add_attdef("TITOLO", (5, 30), dxfattribs={"height": 5})
    msp.add_line((0, 0), (8, 0))
    msp.add_circle((4, 3), 1)
    msp.add_text("PIANTA", dxfattribs={"insert": (1, 1), "height": 0.3})
    msp.add_lwpolyline([(0, 0), (8, 0), (8, 6), (0, 6)], close=True)
    msp.add_blockref("Sedia", (2, 2))
    tavola = doc.layouts.get("Layout1")
    tavola.add_text("TAVOLA 1", dxfattribs={"insert": (10, 280), "height": 5})
    tavola.add_lwpolyline([(5, 5), (415, 5), (415, 292), (5, 292)], close=True)
    tavola.add_blockref("Cartiglio", (230, 10)).add_auto_attribs({"TITOLO": "Piano terra"})
    tavola.add_line((5, 60), (415, 60))
    tavola.add_circle((20, 20), 5)
    tavola.add_arc((40, 20), 5, 0, 180)
    tavola.add_ellipse((60, 20), major_axis=(8, 0), ratio=0.5)
    tavola.add_mtext("Note\\Pseconda riga", dxfattribs={"insert": (300, 200), "char_height": 3})
    tavola.add_viewport(center=(210, 170), size=(380, 200), view_center_point=(4, 3), view_height=8)
    seconda = doc.layouts.new("Tavola 2")
    seconda.add_line((0, 0), (100, 100))
    seconda.add_text("TAVOLA 2", dxfattribs={"insert": (10, 10), "height": 5})
    seconda.add_circle((50, 50), 10)
    seconda.add_viewport(center=(150, 100), size=(200, 150), view_center_point=(4, 3), view_height=10)
    doc.saveas(percorso("layout_due.dxf"))


def layout_mm():
    """A plan in millimetres with a sheet in paper millimetres: the title block is a block of the
    drawing placed in the model and on the sheet, the sheet has a dimension and a window showing
    the plan's 8 m."""
    doc = ezdxf.new("R2000")
    doc.header["$INSUNITS"] = 4
    msp = doc.modelspace()
    cartiglio = doc.blocks.new("Cartiglio")
    cartiglio.add_lwpolyline([(0, 0), (180, 0), (180, 40), (0, 40)], close=True)
    msp.add_line((0, 0), (8000, 0))
    msp.add_blockref("Cartiglio", (0, -1000))
    tavola = doc.layouts.get("Layout1")
    tavola.add_blockref("Cartiglio", (230, 10))
    tavola.add_line((5, 60), (415, 60))
    tavola.add_viewport(center=(210, 170), size=(380, 200), view_center_point=(4000, 3000), view_height=8000)
    tavola.add_linear_dim(base=(0, 50), p1=(10, 40), p2=(110, 40)).render()
    doc.saveas(percorso("layout_mm.dxf"))


def immagine():
    """A survey picture under the plan: an IMAGE with its definition (the picture file need not
    exist) and a line."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    definizione = doc.add_image_def(filename="rilievo.png", size_in_pixel=(640, 480))
    msp.add_image(definizione, insert=(0, 0), size_in_units=(6.4, 4.8))
    msp.add_line((0, 0), (6.4, 4.8))
    doc.saveas(percorso("immagine.dxf"))


def mtext_dati_estesi():
    """Multi-line texts with extended data: one in two columns of a defined height (its data in
    the extended data of "ACAD", its second column a linked MTEXT), one with another
    application's data."""
    doc = ezdxf.new("R2010")
    doc.appids.new("QUOVARA_PROVA")
    msp = doc.modelspace()
    msp.add_mtext_dynamic_auto_height_columns("Prima colonna testo lungo\\PSeconda riga", width=3, gutter_width=0.5,
                                              height=2.5, count=2, dxfattribs={"insert": (1, 5), "char_height": 0.3})
    testo = msp.add_mtext("Soggiorno\\Pcon cucina", dxfattribs={"insert": (1, 1), "char_height": 0.3, "width": 3})
    testo.set_xdata("QUOVARA_PROVA", [(1000, "altro programma"), (1040, 1.25)])
    doc.saveas(percorso("mtext_dati_estesi.dxf"))


def ellissi():
    """Ellipses of a plan: a whole one turned, an arc of one standing upright, and a washbasin
    block drawn as an ellipse with its reference."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_ellipse((0, 0), major_axis=(2, 1), ratio=0.5)
    msp.add_ellipse((5, 0), major_axis=(0, 1.5), ratio=0.4, start_param=0.3, end_param=2.5)
    lavabo = doc.blocks.new("Lavabo")
    lavabo.add_ellipse((0, 0), major_axis=(0.3, 0), ratio=0.7)
    msp.add_blockref("Lavabo", (8, 1))
    doc.saveas(percorso("ellissi.dxf"))


def blocco_inclinato():
    """A door block placed mirrored (extrusion 0, 0, -1) and in a tilted plane, as some programs
    place doors: the insertion points and rotations in the reference's own system."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    porta = doc.blocks.new("Porta")
    porta.add_line((0, 0), (0.8, 0))
    porta.add_arc((0, 0), 0.8, 0, 90)
    msp.add_blockref("Porta", (-2, 1), dxfattribs={"extrusion": (0, 0, -1), "rotation": 30})
    s = 1 / math.sqrt(2)
    msp.add_blockref("Porta", (1, 1, 0.5), dxfattribs={"extrusion": (0, s, s), "rotation": 15})
    doc.saveas(percorso("blocco_inclinato.dxf"))


def tipi_linea_letti():
    """Line types as another program names and describes them: mixed case, a description of more
    than 30 characters ending in a blank, lengths of four decimals."""
    doc = ezdxf.new("R2000")
    doc.linetypes.add("Tratto_Punto", pattern=[0.381, 0.254, -0.0635, 0.0, -0.0635],
                      description="Tratto punto __ . __ . __ . __ . __ . __ ")
    doc.linetypes.add("Fine", pattern="A,.1270,-.0635", description="Fine _ _ _")
    msp = doc.modelspace()
    msp.add_line((0, 0), (5, 0), dxfattribs={"linetype": "Tratto_Punto"})
    msp.add_line((0, 1), (5, 1), dxfattribs={"linetype": "Fine"})
    doc.saveas(percorso("tipi_linea_letti.dxf"))


def tipi_linea_complessi():
    """Line types of other programs that draw texts and shapes along the line (their elements
    name a text style, the shape one of a shape file)."""
    doc = ezdxf.new("R2000")
    doc.linetypes.add("GAS", pattern='A,.5,-.2,["GAS",STANDARD,S=.1,U=0.0,X=-0.1,Y=-.05],-.25',
                      description="Gas line ----GAS----GAS----", length=1)
    doc.linetypes.add("CASSETTE", pattern="A,.25,-.1,[132,ltypeshp.shx,x=-.1,s=.1],-.1,1",
                      description="Box ____|_|____|_|____", length=1.45)
    msp = doc.modelspace()
    msp.add_line((0, 0), (5, 0), dxfattribs={"linetype": "GAS"})
    msp.add_line((0, 1), (5, 1), dxfattribs={"linetype": "CASSETTE"})
    doc.saveas(percorso("tipi_linea_complessi.dxf"))


def gruppi_viste():
    """A plan of another program whose handles other records name: five lines, the first three in
    a group and listed in the draw-order table with their own handles as sort handles (2F, 30,
    31), the last line with an extension dictionary, two named views, the first with an
    extension dictionary, a named UCS and the active viewport set on the plan."""
    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    linee = [msp.add_line((i, 0), (i, 3)) for i in range(5)]
    gruppo = doc.groups.new("PARETI")
    gruppo.extend(linee[:3])
    msp.set_redraw_order({l.dxf.handle: l.dxf.handle for l in linee[:3]})
    linee[4].new_extension_dict().add_dictionary_var("LUCE", "finestra a nastro")
    vista = doc.views.new("SEZIONE_A", dxfattribs={"center": (2, 1.5), "height": 4, "width": 6})
    vista.new_extension_dict().add_dictionary_var("NOTA", "sezione sul soggiorno")
    doc.views.new("PIANO_TERRA", dxfattribs={"center": (1, 1), "height": 8, "width": 12})
    doc.ucs.new("INCLINATO", dxfattribs={"origin": (1, 1, 0), "xaxis": (1, 1, 0), "yaxis": (-1, 1, 0)})
    attiva = doc.viewports.get("*Active")[0]
    attiva.dxf.center = (2, 1.5)
    attiva.dxf.height = 5
    doc.saveas(percorso("gruppi_viste.dxf"))


def testi_giustificati():
    """The texts of a title block: fitted (alignment 5) between two points a little turned,
    aligned (3), centred in the middle, right-justified at the top, and a plain one; the stamp
    of the office as a block placed with a line weight; a header that says the drawing has no
    unit ($INSUNITS 0)."""
    doc = ezdxf.new("R2000")
    doc.header["$INSUNITS"] = 0
    msp = doc.modelspace()
    timbro = doc.blocks.new("TIMBRO")
    timbro.add_circle((0, 0), 1)
    msp.add_blockref("TIMBRO", (12, -2), dxfattribs={"lineweight": 35})
    fine = (10 * math.cos(math.radians(0.4946)), 10 * math.sin(math.radians(0.4946)))
    msp.add_text("PIANTA PIANO TERRA", dxfattribs={"insert": (0, 0), "align_point": fine, "halign": 5,
                                                   "height": 0.35, "width": 6.925})
    msp.add_text("SCALA 1:100", dxfattribs={"insert": (0, -1), "align_point": (4.3, -0.7), "halign": 3,
                                            "height": 0.25})
    msp.add_text("Committente", dxfattribs={"insert": (5, -2), "align_point": (5, -2), "halign": 4,
                                            "height": 0.2, "rotation": 12.5})
    msp.add_text("Tav. 1", dxfattribs={"insert": (10, -3), "align_point": (10, -3), "halign": 2, "valign": 3,
                                       "height": 0.3})
    msp.add_text("Data", dxfattribs={"insert": (0, -4), "height": 0.2})
    doc.saveas(percorso("testi_giustificati.dxf"))


FIXTURE = {
    "r2007_utf8": lambda: testi("R2007", "r2007_utf8.dxf"),
    "r2000_ansi": lambda: testi("R2000", "r2000_ansi.dxf"),
    "r2000_cp1250": codepage_1250,
    "estrusione": estrusione,
    "binario": binario,
    "troncato": troncato,
    "non_dxf": non_dxf,
    "colore250": colore250,
    "chiusa": chiusa,
    "valore_lungo": valore_lungo,
    "pianta": pianta,
    "tratteggi": tratteggi,
    "appartamento_m_r12": lambda: appartamento("R12", False, None, "appartamento_m_r12.dxf"),
    "appartamento_m_r2010": lambda: appartamento("R2010", False, 6, "appartamento_m_r2010.dxf"),
    "appartamento_mm_r2010": lambda: appartamento("R2010", True, 4, "appartamento_mm_r2010.dxf"),
    "appartamento_mm_r2018": lambda: appartamento("R2018", True, 4, "appartamento_mm_r2018.dxf"),
    "appartamento_mm_r12": lambda: appartamento("R12", True, None, "appartamento_mm_r12.dxf"),
    "metri_in_pollici": metri_in_pollici,
    "mm_senza_unita": mm_senza_unita,
    "layer_lunghi": layer_lunghi,
    "polilinea_aperta": polilinea_aperta,
    "curve_decimali": curve_decimali,
    "layout_due": layout_due,
    "layout_mm": layout_mm,
    "immagine": immagine,
    "mtext_dati_estesi": mtext_dati_estesi,
    "ellissi": ellissi,
    "blocco_inclinato": blocco_inclinato,
    "tipi_linea_letti": tipi_linea_letti,
    "tipi_linea_complessi": tipi_linea_complessi,
    "gruppi_viste": gruppi_viste,
    "testi_giustificati": testi_giustificati,
}


def main():
    """Every fixture, or those named on the command line (the others keep their bytes)."""
    os.makedirs(DATI, exist_ok=True)
    for nome in sys.argv[1:] or FIXTURE:
        FIXTURE[nome]()
    print("fixture scritte in", DATI, file=sys.stderr)


main()
