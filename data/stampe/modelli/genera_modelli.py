#!/usr/bin/env python3
"""Writes the layout tables of the certificates of D.M. 26/06/2009 (AQE.csv, ACERESIDENZIALI.csv,
ACENONRESIDENZIALI.csv): one row per printed text, in the order in which the program fills them.
The positions, fonts and widths are this project's own: each page is laid out top to bottom in
two columns of A4 (210 x 297 mm); a group of rows that one text flows over stays in one column.
Rows never flow over the places where the template pages draw their dials, class scale, photo
and marks; the rows of the marks and of the class limits stand on them. The template pages
(../genera_modelli_2009.py) print each row's caption from the same layout. Run it from this
folder after changing the sequences, then the templates' script; the files are committed."""

import csv

NUM, TXT, MARK, FLOW = "numero", "testo", "segno", "testo su piu' righe"

PIANO = [
    ("Anno di costruzione", 1), ("Numero di appartamenti", 1), ("Volume lordo riscaldato", 1),
    ("Superficie utile", 1), ("Superficie disperdente", 1), ("Zona climatica", 1), ("Gradi giorno", 1),
    ("Rapporto S/V", 1), ("Destinazione d'uso", 1), ("Riscaldamento - anno", 1),
    ("Riscaldamento - tipologia", 1), ("Riscaldamento - potenza nominale", 1),
    ("Riscaldamento - combustibile", 1), ("ACS - anno", 1), ("ACS - tipologia", 1),
    ("ACS - potenza nominale", 1), ("ACS - combustibile", 1), ("Raffrescamento - anno", 1),
    ("Raffrescamento - tipologia", 1), ("Raffrescamento - potenza nominale", 1),
    ("Raffrescamento - combustibile", 1),
]
RINNOVABILI = [
    ("Fonti rinnovabili - tipologia (1)", 1), ("Fonti rinnovabili - anno", 1),
    ("Fonti rinnovabili - tipologia (2)", 1), ("Fonti rinnovabili - energia elettrica", 1),
    ("Fonti rinnovabili - energia termica", 1), ("Fonti rinnovabili - tipologia (3)", 1),
]
SOGGETTI = [(f"{s} - {c}", 1) for s in ("Progettista architettonico", "Progettista impianti", "Costruttore",
                                        "Direttore lavori") for c in ("nominativo", "indirizzo", "contatti")]
RACCOMANDAZIONI = [(f"Intervento {i} - {c}", 1) for i in range(1, 6)
                   for c in ("descrizione", "prestazione/classe", "tempo di ritorno")]
QUALITA = [(f"Qualita' involucro {q}", 1) for q in ("I", "II", "III", "IV", "V")]
DATI_INGRESSO = [("Dati di ingresso - progetto energetico", 1), ("Dati di ingresso - rilievo", 1)]
ATTO = [("Atto notorio", 4, True)]
PAGINA = "PAGINA"  # a page break


def qualificazione():
    return ([(f"Motivazione {i}", 1) for i in range(1, 4)]
            + [("Riferimenti catastali", 1), ("Ubicazione", 1), ("Tipologia edilizia", 2, True),
               ("Tipologia costruttiva", 2, True)]
            + PIANO + RINNOVABILI
            + [("Proprieta' - nominativo", 1), ("Proprieta' - indirizzo", 1), ("Proprieta' - contatti", 1)]
            + SOGGETTI + [PAGINA]
            + [("Emissioni CO2", 1), ("Prestazione raggiungibile", 1), ("Prestazione globale", 1),
               ("EPi", 1), ("EPe", 1), ("EPacs", 1), ("EPe (valore)", 1), ("EPi (valore)", 1),
               ("EPacs (valore)", 1), ("EPe limite", 1), ("EPi limite", 1), ("EPe,invol", 1),
               ("EPi,invol", 1), ("Rendimento impianto raffrescamento", 1), ("Rendimento globale", 1),
               ("Rinnovabili ACS", 1), ("Rinnovabili raffrescamento", 1), ("Rinnovabili riscaldamento", 1)]
            + RACCOMANDAZIONI
            + [("Prestazione raggiungibile (raccomandazioni)", 1), ("Tempo di ritorno", 1),
               ("Edificio di classe", 1), ("Metodologia di calcolo", 1)]
            + QUALITA + [PAGINA] + [("Note", 11, True)]
            + [("Tecnico - denominazione", 1), ("Tecnico - indirizzo", 1), ("Tecnico - telefono/e-mail", 1),
               ("Tecnico - titolo", 1), ("Tecnico - ordine", 1), ("Tecnico - ruolo", 1)]
            + DATI_INGRESSO + [("Provenienza e responsabilita'", 1, True), ("Software", 1), ("Produttore", 1)]
            + ATTO + [("Data asseverazione tecnico", 1), ("Data asseverazione direttore lavori", 1)])


def certificato(terziario):
    righe = ([("Codice certificato", 1), ("Validita'", 1), ("Riferimenti catastali", 1), ("Ubicazione", 1)]
             + [(f"Motivazione {i}", 1) for i in range(1, 5)]
             + [("Proprieta' - nominativo", 1), ("Proprieta' - telefono", 1), ("Proprieta' - indirizzo", 1),
                ("Proprieta' - e-mail", 1), ("Edificio di classe", 1), ("Edificio di classe - dicitura", 1),
                ("Emissioni CO2", 1), ("Prestazione raggiungibile", 1), ("Prestazione globale", 1),
                ("EPi", 1), ("EPe", 1), ("EPacs", 1)]
             + QUALITA + [("Metodologia di calcolo", 1), ("Riferimento normativo", 1)]
             + RACCOMANDAZIONI
             + [("Prestazione raggiungibile (raccomandazioni)", 1), ("Tempo di ritorno", 1),
                ("Servizio riscaldamento", 1), ("Servizio raffrescamento", 1), ("Servizio ACS", 1)]
             + ([("Servizio illuminazione", 1)] if terziario else [])
             + [PAGINA]
             + [(f"Limite classe {c}", 1) for c in ("A+", "A", "B", "C", "C (valore)", "D", "E", "F", "G")]
             + [("EPe (valore)", 1), ("EPi (valore)", 1), ("EPacs (valore)", 1)]
             + ([("EPill (valore)", 1)] if terziario else [])
             + [("EPe limite", 1), ("EPi limite", 1)]
             + ([("EPill limite", 1)] if terziario else [])
             + [("EPe,invol", 1), ("EPi,invol", 1), ("Rendimento impianto raffrescamento", 1),
                ("Rendimento globale", 1), ("Rinnovabili ACS", 1)]
             + ([("Rinnovabili illuminazione", 1)] if terziario else [])
             + [("Rinnovabili raffrescamento", 1), ("Rinnovabili riscaldamento", 1)]
             + [("Note", 16 if terziario else 17, True)]
             + [PAGINA]
             + [("Tipologia edilizia", 2, True), ("Tipologia costruttiva", 2, True)] + PIANO
             + ([("Illuminazione - anno", 1), ("Illuminazione - tipologia", 1),
                 ("Illuminazione - potenza nominale", 1)] if terziario else [])
             + RINNOVABILI + SOGGETTI + [PAGINA]
             + [(f"Soggetto certificatore - {t}", 1) for t in ("ente pubblico", "tecnico abilitato",
                                                               "energy manager", "societa'")]
             + [("Tecnico - denominazione", 1), ("Tecnico - indirizzo", 1), ("Tecnico - telefono/e-mail", 1),
                ("Tecnico - titolo", 1), ("Tecnico - ordine", 1)]
             + [("Dichiarazione di indipendenza", 15 if terziario else 16, True),
                ("Informazioni aggiuntive", 2, True)]
             + [(f"Sopralluogo {i}", 1) for i in range(1, 4)]
             + DATI_INGRESSO + [("Provenienza e responsabilita'", 2, True), ("Software", 1), ("Produttore", 1)]
             + ATTO + [("Data emissione", 1)])
    return righe


# Where the template pages draw their dials, class scale, photo and marks: no row flows there.
# By table and page, (top, bottom, columns) in mm; columns 0 left, 1 right.
ZONE_RISERVATE = {
    "AQE": {1: [(68.0, 126.0, {1})], 2: [(26.0, 138.0, {0, 1})], 3: [(176.0, 192.0, {0, 1})]},
    "ACERESIDENZIALI": {1: [(118.0, 226.0, {0, 1})], 2: [(108.0, 204.0, {0, 1})], 3: [(104.0, 156.0, {1})],
                        4: [(27.0, 42.0, {0, 1})]},
    "ACENONRESIDENZIALI": {1: [(118.0, 226.0, {0, 1})], 2: [(101.0, 198.0, {0, 1})], 3: [(106.0, 158.0, {1})],
                           4: [(57.0, 72.0, {0, 1})]},
}
ALTEZZE_CLASSI = {
    "ACERESIDENZIALI": [124, 134.25, 144.25, 154.5, 165.5, 174.75, 185.25, 195.5],
    "ACENONRESIDENZIALI": [117, 129.25, 139.85, 149.75, 160.5, 170.25, 180.5, 190.5],
}


def posto_fisso(nome, descrizione):
    """The rows that stand where the template's marks and scales are: (page, left, middle, width, justification)."""
    if nome == "AQE" and descrizione.startswith("Dati di ingresso"):
        x = 190.0 if "progetto" in descrizione else 102.5
        return 3, x - 2.5, 184.25, 5.0, "CENTRO"
    if nome in ALTEZZE_CLASSI:
        if descrizione.startswith("Soggetto certificatore"):
            tipi = ["ente pubblico", "tecnico abilitato", "energy manager", "societa'"]
            k = tipi.index(descrizione.split(" - ")[1])
            alto = 34.75 if nome == "ACERESIDENZIALI" else 64.75
            return 4, [37.25, 81.25, 123.25, 166.75][k], alto + 1.75, 3.5, "CENTRO"
        classi = ["A+", "A", "B", "C", "D", "E", "F", "G"]
        if descrizione.startswith("Limite classe ") and descrizione[len("Limite classe "):] in classi:
            k = classi.index(descrizione[len("Limite classe "):])
            return 2, 62.0, ALTEZZE_CLASSI[nome][k], 40.0, "DESTRA"
    return None


def riservata(nome, pagina, colonna, alto, basso):
    """The bottom of the reserved zone that the rows from `alto` to `basso` would cross, or None."""
    for z_alto, z_basso, colonne in ZONE_RISERVATE.get(nome, {}).get(pagina, []):
        if colonna in colonne and alto < z_basso and basso > z_alto:
            return z_basso
    return None


SEGNI = ("Motivazione", "Qualita' involucro", "Servizio", "Dati di ingresso", "Soggetto certificatore")
ETICHETTA = 44.0  # the caption's room before a value on its own line


def disponi(nome, voci):
    """The rows of a table, each with the caption the template prints for it ("ETICHETTA_X",
    "ETICHETTA": the caption's left end and text; an empty text for none)."""
    righe = []
    pagina, colonna, y = 1, 0, 30.0
    passo, basso = 5.0, 280.0
    for voce in voci:
        if voce == PAGINA:
            pagina, colonna, y = pagina + 1, 0, 30.0
            continue
        descrizione, n = voce[0], voce[1]
        multiriga = len(voce) > 2 and voce[2]
        fisso = posto_fisso(nome, descrizione)
        if fisso:
            p, x, riga, dim, giustifica = fisso
            righe.append({"PAGINA": p, "COLONNA": f"{x:.2f}", "RIGA": f"{riga:.2f}", "FONT": 5, "FONTSIZE": "8",
                          "GIUSTIFICA": giustifica, "MULTIRIGA": 0, "DIM": f"{dim:.1f}", "STRINGA": "",
                          "DESCRIZIO": descrizione, "ETICHETTA_X": None, "ETICHETTA": ""})
            continue
        testata = 1 if n > 1 else 0  # a flowed text has its caption on a line of its own
        while True:
            if y + (n + testata) * passo > basso:  # the next column, else the next page
                if colonna == 0:
                    colonna, y = 1, 30.0
                else:
                    pagina, colonna, y = pagina + 1, 0, 30.0
                continue
            fine = riservata(nome, pagina, colonna, y - passo / 2, y + (n + testata) * passo - passo / 2)
            if fine is None:
                break
            y = fine + passo / 2
        sinistra = 15.0 if colonna == 0 else 110.0
        segno = descrizione.startswith(SEGNI)
        for k in range(n + testata):
            if testata and k == 0:
                y += passo
                continue
            if segno:
                x, dim = sinistra + 80.0, 5.0
            elif testata:
                x, dim = sinistra, 90.0
            else:
                x, dim = sinistra + ETICHETTA, 90.0 - ETICHETTA
            primo = k == testata
            righe.append({
                "PAGINA": pagina,
                "COLONNA": f"{x:.1f}",
                "RIGA": f"{y:.1f}",
                "FONT": 5 if descrizione.startswith("Edificio di classe") else 4,
                "FONTSIZE": "14" if descrizione == "Edificio di classe" else ("7" if multiriga else "8"),
                "GIUSTIFICA": "CENTRO" if segno else ("DESTRA" if descrizione.startswith("Limite classe") else "SINISTRA"),
                "MULTIRIGA": 1 if multiriga else 0,
                "DIM": f"{dim:.1f}",
                "STRINGA": "",
                "DESCRIZIO": descrizione if n == 1 else f"{descrizione} ({k + 1 - testata})",
                "ETICHETTA_X": sinistra if primo else None,
                "ETICHETTA": descrizione if primo else "",
                "ETICHETTA_Y": y - passo if testata else y,
            })
            y += passo
    return righe


TABELLE = {}


def scrivi(nome, voci, attese):
    righe = disponi(nome, voci)
    assert len(righe) == attese, (nome, len(righe))
    TABELLE[nome] = righe
    colonne = ["PAGINA", "COLONNA", "RIGA", "FONT", "FONTSIZE", "GIUSTIFICA", "MULTIRIGA", "DIM", "STRINGA", "DESCRIZIO"]
    if __name__ != "__main__":
        return
    with open(f"{nome}.csv", "w", newline="", encoding="utf-8") as f:
        f.write(f"# Tabella {nome}: righe di stampa degli attestati del D.M. 26/06/2009, nell'ordine di\n"
                "# riempimento. Posizioni (mm dall'angolo in alto a sinistra), caratteri e larghezze di questo\n"
                "# progetto; scritta da genera_modelli.py.\n")
        w = csv.DictWriter(f, fieldnames=colonne, lineterminator="\n", extrasaction="ignore")
        w.writeheader()
        w.writerows(righe)


scrivi("AQE", qualificazione(), 121)
scrivi("ACERESIDENZIALI", certificato(False), 169)
scrivi("ACENONRESIDENZIALI", certificato(True), 174)
