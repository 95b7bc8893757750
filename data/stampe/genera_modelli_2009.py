#!/usr/bin/env python3
"""Writes the six template PDF files of the printed certificates of the 2009 guidelines
(AQE, AQENONRESIDENZIALI, APERESIDENZIALI, ACERESIDENZIALI, APENONRESIDENZIALI,
ACENONRESIDENZIALI). The print draws over their pages: the needles of the four dials, the arrow
of the achievable performance, the legal-limit mark, the class arrow, the photo, the check boxes
and the text of every layout row. The dials, the class scale, the photo box and the labels stand
where the print puts its marks: run this script again after moving any of them.

    python3 data/stampe/genera_modelli_2009.py

The files are plain PDF 1.4 with the standard Helvetica faces (no embedded fonts), A4 portrait,
drawn in millimetres from the top left corner of the page."""

import math
import os
import sys
import zlib

sys.dont_write_bytecode = True  # nothing left beside the templates
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "modelli"))
import genera_modelli  # noqa: E402  the layout rows, whose captions the pages print

MM = 72 / 25.4
ALTEZZA = 297.0

BLU = (0.12, 0.22, 0.39)
GRIGIO = (0.87, 0.89, 0.93)


def colore_scala(t):
    t = max(0.0, min(1.0, t))
    if t < 0.5:
        return (0.16 + 1.7 * t, 0.67, 0.16)
    return (0.92, 0.67 - 1.02 * (t - 0.5), 0.16)


class Pagina:
    def __init__(self):
        self.ops = []

    def _p(self, x, y):
        return "%.2f %.2f" % (x * MM, (ALTEZZA - y) * MM)

    def colore(self, rgb, riempimento=False):
        self.ops.append("%.3f %.3f %.3f %s" % (rgb[0], rgb[1], rgb[2], "rg" if riempimento else "RG"))

    def spessore(self, mm):
        self.ops.append("%.2f w" % (mm * MM))

    def linea(self, x1, y1, x2, y2, rgb=(0, 0, 0), mm=0.2):
        self.colore(rgb)
        self.spessore(mm)
        self.ops.append("%s m %s l S" % (self._p(x1, y1), self._p(x2, y2)))

    def riquadro(self, x, y, w, h, bordo=(0, 0, 0), fondo=None, mm=0.2):
        self.spessore(mm)
        if fondo:
            self.colore(fondo, True)
        if bordo:
            self.colore(bordo)
        op = "B" if (fondo and bordo) else ("f" if fondo else "S")
        self.ops.append("%.2f %.2f %.2f %.2f re %s" % (x * MM, (ALTEZZA - y - h) * MM, w * MM, h * MM, op))

    def poligono(self, punti, fondo):
        self.colore(fondo, True)
        self.ops.append(" ".join(("%s %s" % (self._p(x, y), "m" if i == 0 else "l")) for i, (x, y) in enumerate(punti))
                        + " h f")

    def arco(self, cx, cy, r, da, a, rgb, mm):
        """An arc of the dial, from angle `da` to `a` in the print's degrees (0 up, -90 right)."""
        self.colore(rgb)
        self.spessore(mm)
        passi = max(2, int(abs(a - da) / 5))
        punti = [self.punto_angolo(cx, cy, r, da + (a - da) * i / passi) for i in range(passi + 1)]
        self.ops.append(" ".join(("%s %s" % (self._p(x, y), "m" if i == 0 else "l")) for i, (x, y) in enumerate(punti))
                        + " S")

    @staticmethod
    def punto_angolo(cx, cy, r, angolo):
        a = math.radians(angolo)
        return cx - r * math.sin(a), cy - r * math.cos(a)

    def testo(self, x, y, testo, dim=8, grassetto=False, rgb=(0, 0, 0), allinea="l"):
        """A line of text with its baseline at y; x is its left end, centre or right end."""
        larghezza = len(testo) * dim * 0.5 / MM  # near enough to place a label
        if allinea == "c":
            x -= larghezza / 2
        elif allinea == "r":
            x -= larghezza
        codificato = testo.encode("cp1252").replace(b"\\", b"\\\\").replace(b"(", b"\\(").replace(b")", b"\\)")
        self.colore(rgb, True)
        self.ops.append("BT /%s %.2f Tf %s Td (%s) Tj ET" % ("F2" if grassetto else "F1", dim, self._p(x, y),
                                                            codificato.decode("latin-1")))

    def flusso(self):
        return zlib.compress("\n".join(self.ops).encode("latin-1"))


def scrivi_pdf(percorso, pagine, titolo):
    oggetti = []

    def aggiungi(dati):
        oggetti.append(dati)
        return len(oggetti)

    f1 = aggiungi(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>")
    f2 = aggiungi(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>")
    radice_pagine = len(oggetti) + 1 + 2 * len(pagine)
    figli = []
    for p in pagine:
        dati = p.flusso()
        contenuto = aggiungi(b"<< /Length %d /Filter /FlateDecode >>\nstream\n" % len(dati) + dati + b"\nendstream")
        figli.append(aggiungi((
            "<< /Type /Page /Parent %d 0 R /MediaBox [0 0 595.28 841.89] /Contents %d 0 R "
            "/Resources << /Font << /F1 %d 0 R /F2 %d 0 R >> >> >>" % (radice_pagine, contenuto, f1, f2)).encode()))
    assert aggiungi(("<< /Type /Pages /Kids [%s] /Count %d >>" % (" ".join("%d 0 R" % k for k in figli),
                                                                  len(figli))).encode()) == radice_pagine
    catalogo = aggiungi(b"<< /Type /Catalog /Pages %d 0 R >>" % radice_pagine)
    info = aggiungi(("<< /Title (%s) /Producer (Quovara) >>" % titolo).encode("latin-1"))
    uscita = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    posizioni = []
    for i, o in enumerate(oggetti, 1):
        posizioni.append(len(uscita))
        uscita += b"%d 0 obj\n" % i + o + b"\nendobj\n"
    xref = len(uscita)
    uscita += b"xref\n0 %d\n0000000000 65535 f \n" % (len(oggetti) + 1)
    for pos in posizioni:
        uscita += b"%010d 00000 n \n" % pos
    uscita += b"trailer\n<< /Size %d /Root %d 0 R /Info %d 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (
        len(oggetti) + 1, catalogo, info, xref)
    with open(percorso, "wb") as f:
        f.write(uscita)


# --- the pages ---------------------------------------------------------------------------

SCALA = [0, 50, 100, 150, 200, 250, 300]
ANGOLI_GRANDE = [-90, -60, -31, 0, 30, 59, 90]
ANGOLI_PICCOLI = [-90, -61.5, -32.3, 0, 32.3, 61.5, 90]


def intestazione(p, titolo, sottotitolo, numero):
    p.riquadro(10, 8, 190, 14, None, BLU)
    p.testo(105, 14.5, titolo, 12, True, (1, 1, 1), "c")
    p.testo(105, 19.5, sottotitolo, 8, False, (1, 1, 1), "c")
    p.riquadro(10, 24, 190, 265, (0.6, 0.62, 0.66), None, 0.3)
    p.testo(200, 293, "Pagina %d" % numero, 7, False, (0.3, 0.3, 0.3), "r")


def sezione(p, y, testo):
    p.riquadro(12, y, 186, 5, None, GRIGIO)
    p.testo(14, y + 3.7, testo, 8, True, BLU)


def quadrante(p, cx, cy, raggio, angoli, etichette, titolo, spessore):
    n = len(angoli) - 1
    for i in range(n):
        p.arco(cx, cy, raggio, angoli[i], angoli[i + 1], colore_scala((i + 0.5) / n), spessore)
    for a, e in zip(angoli, etichette):
        x, y = p.punto_angolo(cx, cy, raggio + spessore + 2.2, a)
        p.testo(x, y + 1, str(e), 5.5, False, (0.25, 0.25, 0.25), "c")
    p.testo(cx, cy + 6.5, titolo, 6.5, True, (0.15, 0.15, 0.15), "c")


def pagina_quadranti(p, dy, dx):
    """The four dials, the scale of the achievable performance and the legal-limit ring."""
    quadrante(p, 107 - dx * 1, 72 + dy, 20, ANGOLI_GRANDE, SCALA, "Prestazione energetica globale", 2.2)
    # the achievable performance, around the global dial
    punti = [(139, 68), (137, 58), (127.6, 45.7), (113, 38)]
    for (x1, y1), (x2, y2) in zip(punti, punti[1:]):
        p.linea(x1 - dx * 1.5 + 2, y1 + dy + 1.5, x2 - dx * 1.5 + 2, y2 + dy + 1.5, (0.85, 0.76, 0), 0.6)
    for (x, y), e in zip(punti, [0, 50, 100, 130]):
        p.testo(x - dx * 1.5 + 4.5, y + dy + 2.5, str(e), 5, False, (0.5, 0.45, 0))
    quadrante(p, 61.25 - dx * 1.3, 124.5 + dy, 10.5, ANGOLI_PICCOLI, SCALA, "Raffrescamento (EPe)", 1.6)
    quadrante(p, 108.15 - dx * 1.3, 113.25 + dy, 10.5, ANGOLI_PICCOLI, SCALA, "Riscaldamento (EPi)", 1.6)
    # the legal limit's ring on the heating dial, 0 at the right to 150 at the top
    p.arco(108.15 - dx * 1.3, 113.25 + dy, 18, -90, 0, (0.8, 0.88, 1.0), 4)
    quadrante(p, 153.5 - dx * 1.3, 124.5 + dy, 10.5, ANGOLI_PICCOLI, [0, 6, 12, 18, 24, 30, 36],
              "Acqua calda sanitaria (EPacs)", 1.6)


def pagina_classi(p, tipo):
    altezze = ([124, 134.25, 144.25, 154.5, 165.5, 174.75, 185.25, 195.5] if tipo == 2
               else [117, 129.25, 139.85, 149.75, 160.5, 170.25, 180.5, 190.5])
    sezione(p, altezze[0] - 14, "CLASSE ENERGETICA")
    for k, (y, nome) in enumerate(zip(altezze, ["A+", "A", "B", "C", "D", "E", "F", "G"])):
        fine = 28 + 4.5 * k
        p.poligono([(16, y - 4), (fine, y - 4), (fine + 4, y), (fine, y + 4), (16, y + 4)], colore_scala(k / 7))
        p.testo(18, y + 1.6, nome, 9, True, (1, 1, 1))
    p.testo(127, altezze[0] - 8, "Edificio", 8, True, BLU, "c")


def pagina_foto(p, x, y, lato):
    p.riquadro(x, y, lato, lato, (0.6, 0.62, 0.66), None, 0.2)
    p.testo(x + lato / 2, y - 1.5, "Fotografia dell'edificio", 6.5, True, BLU, "c")


def didascalie(pagine, tabella):
    """Each row's caption at its place, and a box around every mark."""
    for r in genera_modelli.TABELLE[tabella]:
        p = pagine[r["PAGINA"] - 1]
        if r["ETICHETTA"]:
            p.testo(r["ETICHETTA_X"], r["ETICHETTA_Y"] + 1.1, r["ETICHETTA"].replace("'", "’"), 6, False,
                    (0.35, 0.38, 0.42))
        if r["DIM"] == "5.0" and r["ETICHETTA"] and r["GIUSTIFICA"] == "CENTRO":
            x = float(r["COLONNA"])
            y = float(r["RIGA"])
            p.riquadro(x + 0.5, y - 2.2, 4, 4, (0.45, 0.45, 0.45), None, 0.2)


def numero_pagine(tabella, minimo):
    return max([minimo] + [r["PAGINA"] for r in genera_modelli.TABELLE[tabella]])


def qualificazione(non_residenziale):
    titolo = "ATTESTATO DI QUALIFICAZIONE ENERGETICA"
    sotto = "Edifici non residenziali" if non_residenziale else "Edifici residenziali"
    pagine = [Pagina() for _ in range(numero_pagine("AQE", 3))]
    for i, p in enumerate(pagine, 1):
        intestazione(p, titolo, sotto, i)
    pagina_foto(pagine[0], 142, 74, 48)
    sezione(pagine[1], 27, "PRESTAZIONE ENERGETICA")
    pagina_quadranti(pagine[1], 0, 0)
    sezione(pagine[2], 176.3, "DATI DI INGRESSO")
    pagine[2].testo(100, 185.2, "rilievo sull'edificio", 7, False, (0, 0, 0), "r")
    pagine[2].testo(187.5, 185.2, "progetto", 7, False, (0, 0, 0), "r")
    didascalie(pagine, "AQE")
    return pagine, titolo


def certificato(tipo, certificazione):
    titolo = ("ATTESTATO DI CERTIFICAZIONE ENERGETICA" if certificazione
              else "ATTESTATO DI PRESTAZIONE ENERGETICA")
    sotto = "Edifici residenziali" if tipo == 2 else "Edifici non residenziali"
    tabella = "ACERESIDENZIALI" if tipo == 2 else "ACENONRESIDENZIALI"
    pagine = [Pagina() for _ in range(numero_pagine(tabella, 4))]
    for i, p in enumerate(pagine, 1):
        intestazione(p, titolo, sotto, i)
    sezione(pagine[0], 118.5, "PRESTAZIONE ENERGETICA")
    pagina_quadranti(pagine[0], 89 if tipo == 2 else 90, 1)
    pagina_classi(pagine[1], tipo)
    pagina_foto(pagine[2], 143, 109 if tipo == 2 else 111, 43)
    alto = 34.75 if tipo == 2 else 64.75
    sezione(pagine[3], alto - 7, "SOGGETTO CERTIFICATORE")
    for x, e in zip([37.25, 81.25, 123.25, 166.75],
                    ["Ente / Organismo pubblico", "Tecnico abilitato", "Energy Manager", "Organismo / Società"]):
        pagine[3].testo(x + 5, alto + 2.9, e, 6.5, False, (0, 0, 0))
    didascalie(pagine, tabella)
    return pagine, titolo


def main():
    cartella = os.path.dirname(os.path.abspath(__file__))
    modelli = {
        "AQE": qualificazione(False),
        "AQENONRESIDENZIALI": qualificazione(True),
        "APERESIDENZIALI": certificato(2, False),
        "ACERESIDENZIALI": certificato(2, True),
        "APENONRESIDENZIALI": certificato(3, False),
        "ACENONRESIDENZIALI": certificato(3, True),
    }
    for nome, (pagine, titolo) in modelli.items():
        scrivi_pdf(os.path.join(cartella, nome + ".pdf"), pagine, titolo)


if __name__ == "__main__":
    main()
