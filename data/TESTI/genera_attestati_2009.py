#!/usr/bin/env python3
"""Writes the two templates of the composed certificates of the 2009 guidelines:

    APERESIDENZIALI.vel      print kinds 1, 2 and 4 (qualification, residential certificate)
    APENONRESIDENZIALI.vel   print kind 3 (non-residential certificate)

They are VEL documents (the sibling editor's 32-byte header and page block, then RTF). The
program replaces their placeholders: "$" + a field of the certificate data record, the titles
"$TITOLO1$" and "$TITOLO2$", the ticks "$1$" .. "$13$" ("x" or the character 0xA8), the composed
texts of the subjects, the three tables and the three chart pictures. The notes stand in the
first cell of the second row of their table. Edit this script and run it again:

    python3 data/TESTI/genera_attestati_2009.py
"""

import os
import struct
import sys

sys.dont_write_bytecode = True  # nothing left beside the templates
from genera_modelli import LARGHEZZA, GRIGIO, documento, paragrafo, riga, spazio, titolo  # noqa: E402


def vel(rtf):
    """The VEL document: version 700, header flag 0, the page block (A4, the margins of the RTF), the RTF."""
    blocco = struct.pack("<B6i2s", 1, 680, 680, 567, 680, 16838, 11906, b"\0\0")
    return struct.pack("<iB", 700, 0) + blocco + rtf.encode("ascii")


def coppie(voci, sinistra=3000):
    """Label and value rows of one table."""
    return "".join(riga([etichetta, valore], [sinistra, LARGHEZZA - sinistra]) for etichetta, valore in voci)


def soggetto(nome, prefisso_nome, prefisso):
    return coppie([
        (nome, "$%s$" % prefisso_nome),
        ("Indirizzo", "$%s-INDIRIZZO$" % prefisso),
        ("Telefono / e-mail", "$%s-NUMTELEMAIL$" % prefisso),
    ])


def attestato(non_residenziale):
    unita = "kWh/m³·anno" if non_residenziale else "kWh/m²·anno"
    corpo = [
        paragrafo("$TITOLO1$", 14, True, "qc", 40),
        paragrafo("$TITOLO2$", 11, True, "qc", 120),
        paragrafo("Codice certificato: $CODICECERTIFICATO$      Valido fino al: $VALIDITA$", 9, False, "qc", 120),
        titolo("DATI GENERALI"),
        coppie([
            ("Tipo di attestato", "$1$ nuova costruzione   $2$ passaggio di proprietà   $3$ locazione   $4$ altro"),
            ("Dati catastali", "$DATICATASTALI$"),
            ("Ubicazione", "$UBICAZIONE-EDIFICIO$"),
            ("Proprietà", "$PROPRIETA-EDIFICIO$"),
            ("Indirizzo della proprietà", "$PROPRIETAINDIRIZZO-EDIFICIO$"),
            ("Anno di costruzione", "$ANNOCOSTRUZIONE$"),
            ("Superficie utile", "$SUPERFICIEUTILE$ m²"),
            ("Volume lordo riscaldato", "$VOLUMELORDO$ m³"),
            ("Servizi considerati", "$5$ riscaldamento   $6$ raffrescamento   $7$ acqua calda sanitaria"),
        ]),
        spazio(),
        titolo("PRESTAZIONE ENERGETICA"),
        paragrafo("$GRAFICOPRESTAZIONI$", 9, False, "qc", 80),
        coppie([
            ("Indice di prestazione energetica globale", "$PRESTENERGGLOB$ " + unita),
            ("Riscaldamento (EPi)", "$EPI$ " + unita),
            ("Acqua calda sanitaria (EPacs)", "$EPACS$ " + unita),
            ("Limite di legge (EPi,lim)", "$EPILIM$ " + unita),
            ("Emissioni di CO2", "$EMCO2$"),
        ], 5000),
        spazio(),
        titolo("CLASSE ENERGETICA"),
        paragrafo("$GRAFICOCLASSI$", 9, False, "qc", 80),
        paragrafo("Qualità prestazionale dell'involucro", 9, True, "ql", 40),
        paragrafo("$GRAFICOQUALITAINVOLUCRO$", 9, False, "ql", 120),
        titolo("FONTI RINNOVABILI"),
        coppie([("Anno di installazione", "$FR-ANNO$"), ("Energia annuale prodotta", "$FR-ENERGIAANNUALE$")], 5000),
        spazio(),
        titolo("RACCOMANDAZIONI"),
        riga(["", "Interventi", "Prestazione / classe", "Anni"], [63, 6293, 2210, 1980], sfondo=GRIGIO, grassetto=True),
        paragrafo("$TABELLA-RACCOMANDAZIONI$"),
        paragrafo("$TOTALE-RISPARMIO-ENERGETICO$"),
        spazio(),
        titolo("SOPRALLUOGHI"),
        paragrafo("$TABELLA-SOPRALLUOGHI$"),
        spazio(),
        titolo("PROGETTISTI, COSTRUTTORE E DIREZIONE LAVORI"),
        soggetto("Progettista architettonico", "PROG-ARCH", "PROGARCH"),
        soggetto("Progettista degli impianti", "PROG-IMP", "PROGIMP"),
        soggetto("Costruttore", "COSTRUTTORE-NOME", "COSTRUTTORE"),
        soggetto("Direttore dei lavori", "DIRLAV-NOME", "DIRLAV"),
        spazio(),
        titolo("SOGGETTO CERTIFICATORE"),
        coppie([
            ("Tipo", "$8$ Ente / Organismo pubblico   $9$ Tecnico abilitato   $10$ Energy Manager   "
                     "$11$ Organismo / Società"),
            ("Dati di ingresso", "$12$ rilievo sull'edificio   $13$ progetto"),
        ]),
        spazio(),
        riga(["NOTE"], [LARGHEZZA], sfondo=GRIGIO, grassetto=True),
        riga(["$NOTE$"], [LARGHEZZA], dim=9),
        spazio(),
        paragrafo("$ATTO-NOTORIO$", 8, False, "qj", 120),
        coppie([("Fotografia dell'edificio", "$FOTOEDIFICIO$"), ("Data del sopralluogo", "$DATA_SOPRALLUOGO$")]),
        paragrafo("Documento redatto con $PROGRAMMA$", 7, False, "qr", 0),
    ]
    return documento("".join(corpo), "Attestato energetico")


def main():
    cartella = os.path.dirname(os.path.abspath(__file__))
    for nome, non_residenziale in (("APERESIDENZIALI.vel", False), ("APENONRESIDENZIALI.vel", True)):
        with open(os.path.join(cartella, nome), "wb") as f:
            f.write(vel(attestato(non_residenziale)))


if __name__ == "__main__":
    main()
