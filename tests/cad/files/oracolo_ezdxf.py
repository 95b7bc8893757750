#!/usr/bin/python3
"""Reads a drawing file with ezdxf, an independent reader, and prints what it found as JSON:
the layers, the blocks (anonymous ones too) with their entity types, every entity of the model space with its type,
handle, layer and points, every layout with its entities, the objects, the line types, the text styles, the header variables, the SEQEND handle of every old-style polyline, the boundary paths and
pattern lines of every HATCH, the groups, the draw order, the named views, coordinate systems and viewports, and what ezdxf's recovering load
and its audit of the file report as errors and as fixes; for several files the list of what it found in each.
Exit code 3 when ezdxf is missing, 2 when a file does not load."""

import json
import sys

try:
    import ezdxf
except ImportError:
    print("Il modulo ezdxf non è installato per /usr/bin/python3 (pacchetto Debian python3-ezdxf)", file=sys.stderr)
    sys.exit(3)


def punto(v):
    return [float(v[0]), float(v[1]), float(v[2]) if len(v) > 2 else 0.0]


def etichette(e):
    """The group codes of an entity ezdxf does not know (the program's own kinds)."""
    if not hasattr(e, "xtags"):
        return []
    return [(t.code, t.value) for classe in e.xtags.subclasses for t in classe if t.code != 100]


def entita(e):
    tipo = e.dxftype()
    d = {"tipo": tipo, "gestore": e.dxf.get("handle", "")}
    if e.dxf.is_supported("layer"):
        d["layer"] = e.dxf.get("layer", "0")
    else:
        d["layer"] = next((v for c, v in etichette(e) if c == 8), "0")
        d["punti"] = [punto(v) for c, v in etichette(e) if c in (10, 11)]
    if tipo == "LINE":
        d["punti"] = [punto(e.dxf.start), punto(e.dxf.end)]
    elif tipo == "POINT":
        d["punti"] = [punto(e.dxf.location)]
    elif tipo in ("CIRCLE", "ARC"):
        d["punti"] = [punto(e.dxf.center)]
        d["raggio"] = e.dxf.radius
        if tipo == "ARC":
            d["angoli"] = [e.dxf.start_angle, e.dxf.end_angle]
    elif tipo == "ELLIPSE":
        d["punti"] = [punto(e.dxf.center), punto(e.dxf.major_axis)]
        d["rapporto"] = e.dxf.ratio
    elif tipo == "MTEXT":
        d["punti"] = [punto(e.dxf.insert)]
        d["testo"] = e.plain_text(split=False)
        d["altezza"] = e.dxf.char_height
        d["aggancio"] = e.dxf.get("attachment_point", 1)
        d["interlinea"] = e.dxf.get("line_spacing_factor", 1.0)
        d["altezza_definita"] = e.columns.defined_height if e.columns else e.dxf.get("defined_height", 0.0)
    elif tipo == "TEXT":
        d["punti"] = [punto(e.dxf.insert)]
        d["testo"] = e.dxf.text
        d["altezza"] = e.dxf.height
        d["allineamento"] = [e.dxf.halign, e.dxf.valign]
        if e.dxf.hasattr("align_point"):
            d["punto_allineamento"] = punto(e.dxf.align_point)
    elif tipo == "POLYLINE":
        d["punti"] = [punto(v.dxf.location) for v in e.vertices]
        d["chiusa"] = bool(e.is_closed)
    elif tipo == "3DFACE":
        d["punti"] = [punto(e.dxf.get(n)) for n in ("vtx0", "vtx1", "vtx2", "vtx3")]
    elif tipo == "INSERT":
        d["punti"] = [punto(e.dxf.insert)]
        d["blocco"] = e.dxf.name
        d["scale"] = [e.dxf.xscale, e.dxf.yscale, e.dxf.zscale]
        d["rotazione"] = e.dxf.rotation
        d["attributi"] = {a.dxf.tag: a.dxf.text for a in e.attribs}
        d["estrusione"] = list(e.dxf.extrusion)
    elif tipo == "IMAGE":
        definizione = e.image_def
        d["definizione"] = definizione.dxf.handle if definizione else ""
        d["file_immagine"] = definizione.dxf.filename if definizione else ""
    elif tipo == "VIEWPORT":
        d["punti"] = [punto(e.dxf.center), punto(e.dxf.view_center_point)]
        d["altezza_vista"] = e.dxf.view_height
    if e.has_extension_dict:
        d["dizionario"] = dizionario(e)
    if e.xdata:
        # The extended data: the number of pairs of each application.
        d["estesi"] = {nome: len(dati) for nome, dati in e.xdata.data.items()}
    if e.dxf.is_supported("color") and e.dxf.hasattr("color"):
        d["colore"] = e.dxf.color
    if e.dxf.is_supported("true_color") and e.dxf.hasattr("true_color"):
        d["rgb"] = list(ezdxf.int2rgb(e.dxf.true_color))
    return d


def linee_tratteggio(h):
    """The pattern lines ezdxf lays in a HATCH, in the drawing's coordinates: [x1, y1, x2, y2]
    each, a dot as a line of no length; none for a solid fill."""
    from ezdxf.render import hatching

    if h.pattern is None or h.dxf.solid_fill or not h.pattern.lines:
        return []
    ocs = h.ocs()
    quota = h.dxf.elevation.z
    linee = []
    for base in hatching.pattern_baselines(h):
        for linea in hatching.hatch_paths(base, hatching.hatch_boundary_paths(h)):
            for a, b in base.pattern_renderer(linea.distance).render(linea.start, linea.end):
                a, b = ezdxf.math.Vec3(ocs.to_wcs((a.x, a.y, quota))), ezdxf.math.Vec3(ocs.to_wcs((b.x, b.y, quota)))
                linee.append([a.x, a.y, b.x, b.y])
    return linee


def dizionario(record):
    """What the extension dictionary of a record holds: each key with its value's text, or the
    type of the object it names; None without a dictionary."""
    if not record.has_extension_dict:
        return None
    d = record.get_extension_dict().dictionary
    return {k: (v.dxf.value if v.dxftype() == "DICTIONARYVAR" else v.dxftype()) for k, v in d.items()}


def valore(v):
    """A header value as JSON takes it: points as lists."""
    if isinstance(v, (int, float, str)):
        return v
    try:
        return [float(x) for x in v]
    except TypeError:
        return str(v)


def leggi(nome):
    """What ezdxf finds in one file; None when it does not load."""
    from ezdxf import recover

    try:
        doc, caricamento = recover.readfile(nome)
    except Exception as errore:  # any failure to load is the answer
        print("ezdxf non legge il file %s: %s" % (nome, errore), file=sys.stderr)
        return None
    risultato = {
        "versione": doc.dxfversion,
        "layer": sorted(layer.dxf.name for layer in doc.layers),
        "blocchi": {
            b.name: [e.dxftype() for e in b]
            for b in doc.blocks
            if not b.is_any_layout
        },
        "entita": [entita(e) for e in doc.modelspace()],
        "header": {nome: valore(doc.header[nome]) for nome in doc.header.varnames()},
        # Every old-style polyline, of the model space and of the blocks, with its SEQEND's handle.
        "sequenze": [
            [p.dxf.handle, p.seqend.dxf.handle if p.seqend else ""]
            for layout in [doc.modelspace()] + [b for b in doc.blocks if not b.is_any_layout]
            for p in layout.query("POLYLINE")
        ],
        # Every layout with its entities, the model's among them.
        "layout": {layout.name: [entita(e) for e in layout] for layout in doc.layouts},
        "oggetti": [[o.dxftype(), o.dxf.handle] for o in doc.objects],
        "tipi_linea": {t.dxf.name: [t.dxf.get("description", ""), [[c, v] for c, v in t.pattern_tags.tags]]
                       for t in doc.linetypes},
        # The text styles by handle: name, font file and flags (1 a shape file's).
        "stili": {s.dxf.handle: [s.dxf.name, s.dxf.font, s.dxf.flags] for s in doc.styles},
        "tratteggi": [
            {"gestore": h.dxf.handle, "pieno": bool(h.dxf.solid_fill), "motivo": h.dxf.pattern_name,
             "percorsi": len(h.paths), "linee": linee_tratteggio(h)}
            for h in doc.modelspace().query("HATCH")
        ],
    }
    # What names other records by their handles: the groups' members, the draw order of the
    # model space (each entity's handle and its sort handle), the named views with what their
    # extension dictionaries hold, the named coordinate systems, the viewports.
    risultato["gruppi"] = {nome: [e.dxf.handle for e in g] for nome, g in doc.groups}
    risultato["ordine"] = [[h, s] for h, s in doc.modelspace().get_redraw_order()]
    risultato["viste"] = {v.dxf.name: [v.dxf.handle, dizionario(v)] for v in doc.views}
    risultato["riquadri_viste"] = {v.dxf.name: [punto(v.dxf.center), v.dxf.height, v.dxf.width] for v in doc.views}
    risultato["ucs"] = {u.dxf.name: [u.dxf.handle, punto(u.dxf.origin), punto(u.dxf.xaxis)] for u in doc.ucs}
    risultato["finestre"] = [[v.dxf.name, v.dxf.handle, punto(v.dxf.center), v.dxf.height] for v in doc.viewports]
    # Last: the audit repairs what it finds.
    verifica = doc.audit()
    risultato["errori"] = ["%s: %s" % (e.code, e.message) for e in caricamento.errors + verifica.errors]
    risultato["correzioni"] = ["%s: %s" % (e.code, e.message) for e in caricamento.fixes + verifica.fixes]
    return risultato


def main():
    """One file: its object. More files: the list of their objects, in order."""
    risultati = [leggi(nome) for nome in sys.argv[1:]]
    if any(r is None for r in risultati):
        sys.exit(2)
    json.dump(risultati[0] if len(risultati) == 1 else risultati, sys.stdout)


main()
