#!/usr/bin/env python3
"""Writes the layout tables of the certificates of D.M. 26/06/2009 (AQE.csv, ACERESIDENZIALI.csv,
ACENONRESIDENZIALI.csv): one row per printed text, in the order in which the program fills them.
The positions, fonts and widths are this project's own: each page is laid out top to bottom in
two columns of A4 (210 x 297 mm); a group of rows that one text flows over stays in one column.
Run it from this folder after changing the sequences; the files are committed."""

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


def scrivi(nome, voci, attese):
    righe = []
    pagina, colonna, y = 1, 0, 30.0
    passo, basso = 5.0, 280.0
    for voce in voci:
        if voce == PAGINA:
            pagina, colonna, y = pagina + 1, 0, 30.0
            continue
        descrizione, n = voce[0], voce[1]
        multiriga = len(voce) > 2 and voce[2]
        if y + n * passo > basso:  # the next column, else the next page
            if colonna == 0:
                colonna, y = 1, 30.0
            else:
                pagina, colonna, y = pagina + 1, 0, 30.0
        for k in range(n):
            larghezza = 90.0
            segno = descrizione.startswith(("Motivazione", "Qualita' involucro", "Servizio", "Dati di ingresso",
                                            "Soggetto certificatore"))
            righe.append({
                "PAGINA": pagina,
                "COLONNA": f"{(15.0 if colonna == 0 else 110.0) + (80.0 if segno else 0.0):.1f}",
                "RIGA": f"{y:.1f}",
                "FONT": 5 if descrizione.startswith("Edificio di classe") else 4,
                "FONTSIZE": "14" if descrizione == "Edificio di classe" else ("7" if multiriga else "8"),
                "GIUSTIFICA": "CENTRO" if segno else ("DESTRA" if descrizione.startswith("Limite classe") else "SINISTRA"),
                "MULTIRIGA": 1 if multiriga else 0,
                "DIM": f"{5.0 if segno else larghezza:.1f}",
                "STRINGA": "",
                "DESCRIZIO": descrizione if n == 1 else f"{descrizione} ({k + 1})",
            })
            y += passo
    assert len(righe) == attese, (nome, len(righe))
    with open(f"{nome}.csv", "w", newline="", encoding="utf-8") as f:
        f.write(f"# Tabella {nome}: righe di stampa degli attestati del D.M. 26/06/2009, nell'ordine di\n"
                "# riempimento. Posizioni (mm dall'angolo in alto a sinistra), caratteri e larghezze di questo\n"
                "# progetto; scritta da genera_modelli.py.\n")
        w = csv.DictWriter(f, fieldnames=list(righe[0].keys()), lineterminator="\n")
        w.writeheader()
        w.writerows(righe)


scrivi("AQE", qualificazione(), 121)
scrivi("ACERESIDENZIALI", certificato(False), 169)
scrivi("ACENONRESIDENZIALI", certificato(True), 174)
