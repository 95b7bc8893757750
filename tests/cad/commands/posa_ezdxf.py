#!/usr/bin/python3
"""Where ezdxf, an independent DXF library, places what each block reference of the model space
shows: for every INSERT (by handle) the chains of points of its entities in the drawing's
coordinates, nested references followed, curves flattened to within 1e-4. Hatches are left out
(a fill's boundary is an outline the block draws too, and the R12 forms have no hatch).

Before that, ezdxf itself may move references of the first file, in the order given:
  --sposta H dx dy dz       moves the reference of handle H
  --ruota H gradi ce cn     turns it about the height through the point (ce, cn)
  --scala H f ce cn cq      scales it by f from the point (ce, cn, cq)
  --copia H dx dy dz        adds a copy of it moved so, reported under "H+copia"
Prints for each file {"riferimenti": {handle: chains}, "errori": [...]}, the errors its recovering
load and its audit report, a list for more files. Exit code 3 when ezdxf is missing, 2 when a file
does not load."""

import json
import sys

try:
    import ezdxf
    from ezdxf import disassemble, recover
    from ezdxf.math import Matrix44
except ImportError:
    print("Il modulo ezdxf non è installato per /usr/bin/python3 (pacchetto Debian python3-ezdxf)", file=sys.stderr)
    sys.exit(3)


def catene(rif):
    """The chains of points of what the reference shows."""
    entita = [e for e in disassemble.recursive_decompose([rif]) if e.dxftype() != "HATCH"]
    risultato = []
    for p in disassemble.to_primitives(entita, max_flattening_distance=1e-4):
        punti = [[float(v.x), float(v.y), float(v.z)] for v in p.vertices()]
        if punti:
            risultato.append(punti)
    return risultato


def matrice(operazione, valori):
    if operazione == "sposta":
        return Matrix44.translate(*valori)
    if operazione == "ruota":
        gradi, ce, cn = valori
        return Matrix44.chain(Matrix44.translate(-ce, -cn, 0), Matrix44.z_rotate(gradi * 3.141592653589793 / 180),
                              Matrix44.translate(ce, cn, 0))
    f, ce, cn, cq = valori
    return Matrix44.chain(Matrix44.translate(-ce, -cn, -cq), Matrix44.scale(f, f, f), Matrix44.translate(ce, cn, cq))


ARGOMENTI = {"sposta": 3, "ruota": 3, "scala": 4, "copia": 3}


def main():
    argomenti = sys.argv[1:]
    operazioni, file = [], []
    i = 0
    while i < len(argomenti):
        a = argomenti[i]
        if a.startswith("--") and a[2:] in ARGOMENTI:
            n = ARGOMENTI[a[2:]]
            operazioni.append((a[2:], argomenti[i + 1], [float(v) for v in argomenti[i + 2:i + 2 + n]]))
            i += 2 + n
        else:
            file.append(a)
            i += 1
    risultati = []
    for k, nome in enumerate(file):
        try:
            doc, caricamento = recover.readfile(nome)
        except Exception as errore:  # any failure to load is the answer
            print("ezdxf non legge il file %s: %s" % (nome, errore), file=sys.stderr)
            sys.exit(2)
        msp = doc.modelspace()
        riferimenti = {e.dxf.handle: e for e in msp.query("INSERT")}
        for operazione, gestore, valori in operazioni if k == 0 else []:
            rif = riferimenti[gestore]
            if operazione == "copia":
                copia = rif.copy()
                msp.add_entity(copia)
                copia.transform(Matrix44.translate(*valori))
                riferimenti[gestore + "+copia"] = copia
            else:
                rif.transform(matrice(operazione, valori))
        posti = {gestore: catene(rif) for gestore, rif in riferimenti.items()}
        verifica = doc.audit()
        errori = ["%s: %s" % (e.code, e.message) for e in caricamento.errors + verifica.errors]
        risultati.append({"riferimenti": posti, "errori": errori})
    json.dump(risultati[0] if len(risultati) == 1 else risultati, sys.stdout)


main()
