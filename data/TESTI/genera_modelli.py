#!/usr/bin/env python3
"""Writes the five templates of the 2015 certificates in this folder:

    APE2015.rtf, APE2015_DATICATASTALI.rtf   energy performance certificate
    AQE2015.rtf, AQE2015_DATICATASTALI.rtf   qualification certificate
    ANNUNCIO.rtf                             announcement sheet

They are ordinary RTF documents (A4, Arial, tables) that any word processor opens; the program
replaces their placeholders, a name between two "$": "$" + field name + "$" for the fields of
the certificate data record, "$1$" .. "$34$" for the check marks, and the composed texts and
pictures ("$TESTAAPE$", "$GRAFICOCLASSI$", ...). Edit this script and run it again rather than
the RTF files, so that the five stay alike:

    python3 data/TESTI/genera_modelli.py
"""

import os

LARGHEZZA = 10546          # text width in twips: A4 (11906) less two margins of 680
BLU, GRIGIO, BIANCO, NERO = 2, 3, 4, 1


def rtf_testo(testo):
    out = []
    for ch in testo:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\par ")
        elif ord(ch) < 128:
            out.append(ch)
        else:
            try:
                ansi = ch.encode("cp1252")
                out.append("\\u%d\\'%02x" % (ord(ch), ansi[0]))
            except UnicodeEncodeError:
                out.append("\\u%d?" % ord(ch))
    return "".join(out)


def paragrafo(testo, dim=9, grassetto=False, allinea="ql", dopo=0, prima=0, colore=NERO):
    b = "\\b" if grassetto else ""
    return "\\pard\\plain\\%s\\sb%d\\sa%d\\f0\\fs%d%s\\cf%d %s\\par\n" % (allinea, prima, dopo, dim * 2, b, colore, rtf_testo(testo))


def in_grassetto(riga):
    """A line: a leading "*" makes it bold, "**...**" a part of it."""
    if riga.startswith("*") and not riga.startswith("**"):
        return "\\b " + rtf_testo(riga[1:]) + "\\b0 "
    parti = riga.split("**")
    return "".join(("{\\b %s}" % rtf_testo(p)) if i % 2 else rtf_testo(p) for i, p in enumerate(parti))


def cella(testo, dim=8, grassetto=False, allinea="ql"):
    """A cell: its paragraphs by "\\n", bold as in_grassetto."""
    righe = [in_grassetto(r) for r in testo.split("\n")]
    g = "\\b" if grassetto else ""
    return "\\pard\\plain\\intbl\\%s\\f0\\fs%d%s %s\\cell\n" % (allinea, dim * 2, g, "\\par ".join(righe))


def riga(celle, larghezze, sfondo=None, dim=8, grassetto=False, allinea="ql", bordi=True, colore=NERO):
    assert sum(larghezze) == LARGHEZZA, (sum(larghezze), celle)
    definizione = ["\\trowd\\trgaph40\\trleft0"]
    x = 0
    for w in larghezze:
        x += w
        if bordi:
            definizione.append("\\clbrdrt\\brdrs\\brdrw10\\brdrcf2\\clbrdrl\\brdrs\\brdrw10\\brdrcf2"
                               "\\clbrdrb\\brdrs\\brdrw10\\brdrcf2\\clbrdrr\\brdrs\\brdrw10\\brdrcf2")
        if sfondo:
            definizione.append("\\clcbpat%d" % sfondo)
        definizione.append("\\clvertalc\\cellx%d" % x)
    corpo = []
    for c in celle:
        testo = cella(c, dim, grassetto, allinea)
        if colore != NERO:
            testo = testo.replace("\\f0", "\\f0\\cf%d" % colore, 1)
        corpo.append(testo)
    return "".join(definizione) + "\n" + "".join(corpo) + "\\row\n"


def titolo(testo):
    """A section title: white capitals on the dark blue band."""
    return riga([testo], [LARGHEZZA], sfondo=BLU, dim=9, grassetto=True, colore=BIANCO, bordi=False)


def spazio(twips=80):
    return "\\pard\\plain\\sa0\\sb0\\f0\\fs%d \\par\n" % max(2, twips // 10)


def documento(corpo, piede):
    return ("{\\rtf1\\ansi\\ansicpg1252\\deff0\n"
            "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
            "{\\colortbl;\\red0\\green0\\blue0;\\red31\\green56\\blue100;\\red221\\green228\\blue238;"
            "\\red255\\green255\\blue255;}\n"
            "\\paperw11906\\paperh16838\\margl680\\margr680\\margt567\\margb680\n"
            "{\\footer\\pard\\plain\\qc\\f0\\fs14\\cf2 %s - Pagina {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}\n"
            % rtf_testo(piede)
            + corpo + "}\n")


# --- the blocks the documents share -----------------------------------------------------

def dati_generali():
    return (titolo("DATI GENERALI")
            + riga(["Destinazione d'uso", "Oggetto dell'attestato", "Motivazione dell'attestato"],
                   [3515, 3515, 3516], sfondo=GRIGIO, grassetto=True)
            + riga(["$1$ Residenziale\n$2$ Non residenziale\n\nClassificazione D.P.R. 412/93:\n*$DESTINAZIONEUSO$",
                    "$3$ Intero edificio\n$4$ Unità immobiliare\n$5$ Gruppo di unità immobiliari\n\n"
                    "Numero di unità immobiliari di cui è composto l'edificio: $NUMAPPARTAMENTI$",
                    "$6$ Nuova costruzione\n$7$ Passaggio di proprietà\n$8$ Locazione\n"
                    "$9$ Ristrutturazione importante\n$10$ Riqualificazione energetica\n$11$ Altro: $ALTRAMOTIVAZIONE$"],
                   [3515, 3515, 3516]))


def dati_identificativi(catastali_multipli):
    sinistra = ("*Regione: $EDIFICIO_REGIONE$\n"
                "*Comune: $EDIFICIO_COMUNE$ ($EDIFICIO_PROV$)    CAP: $EDIFICIO_CAP$\n"
                "*Indirizzo: $UBICAZIONE$ $CIVICO$\n"
                "Piano: $PIANO$    Interno: $INTERNO$\n"
                "Coordinate GIS: $COORDINATE_GIS$\n"
                "Zona climatica: $ZONACLIMATICA$    Anno di costruzione: $ANNOCOSTRUZIONE$")
    destra = ("Superficie utile riscaldata (m²): $SUPERFICIEUTILE$\n"
              "Superficie utile raffrescata (m²): $SUPERFICIEUTILERFC$\n"
              "Volume lordo riscaldato (m³): $VOLUMELORDO$\n"
              "Volume lordo raffrescato (m³): $VOLUMELORDORFC$")
    testo = (titolo("DATI IDENTIFICATIVI")
             + riga([sinistra, destra, "$LOGOREGIONE$\n$FOTOEDIFICIO$"], [4300, 3876, 2370]))
    if catastali_multipli:
        testo += riga(["*Dati catastali\n$DESCRIZIONE-DATI-CATASTALI-MULTIPLI$"], [LARGHEZZA])
    else:
        larghezze = [1900, 1300, 1300, 1500, 1300, 1300, 1946]
        testo += (riga(["Comune catastale", "Sezione", "Foglio", "Particella", "Subalterni da", "a",
                        "Altri subalterni"], larghezze, sfondo=GRIGIO, grassetto=True)
                  + riga(["$CODICECATASTALE$", "$SEZIONE$", "$FOGLIO$", "$PARTICELLA$",
                          "$SUBALTERNO$\n$SUBALTERNO2$\n$SUBALTERNO3$\n$SUBALTERNO4$",
                          "$SUBALTERNOA$\n$SUBALTERNOA2$\n$SUBALTERNOA3$\n$SUBALTERNOA4$",
                          " ".join("$ALTROSUBALTERNO%d$" % n for n in range(1, 21))], larghezze))
    return testo


def servizi():
    return (riga(["Servizi energetici presenti"], [LARGHEZZA], sfondo=GRIGIO, grassetto=True)
            + riga(["$12$ Climatizzazione invernale", "$13$ Climatizzazione estiva", "$14$ Ventilazione meccanica",
                    "$15$ Prod. acqua calda sanitaria", "$16$ Illuminazione", "$17$ Trasporto di persone o cose"],
                   [1758, 1758, 1758, 1758, 1757, 1757]))


def consumi():
    fonti = [("18", "Energia elettrica da rete", "$CONSUMOELETTRICITA$ $UMELE$"),
             ("19", "Gas naturale", "$CONSUMOGASNATURALE$ $UMGAS$"),
             ("20", "GPL", "$CONSUMOGPL$ $UMGPL$"),
             ("21", "Carbone", "$CONSUMOCARBONE$ $UMCARBONE$"),
             ("22", "Derivati petroliferi", "$CONSUMOGASOLIO$ $UMGASOLIO$"),
             ("23", "Biomasse solide", "$CONSUMOBIOMASSESOL$ $UMBIOSOL$"),
             ("24", "Biomasse liquide", "$CONSUMOBIOMASSELIQ$ $UMBIOLIQ$"),
             ("25", "Biomasse gassose", "$CONSUMOBIOMASSEGAS$ $UMBIOGAS$"),
             ("26", "Solare fotovoltaico", "$CONSUMOFOTOVOLTAICO$ $UMFV$"),
             ("27", "Solare termico", "$CONSUMOSOLARE$ $UMSOL$"),
             ("28", "Eolico", ""),
             ("29", "Teleriscaldamento", "$CONSUMOTELERISCALDAMENTO$ $UMTELE$"),
             ("30", "Teleraffrescamento", ""),
             ("31", "Altro: $CONSUMOALTRO_DESCRIZIONE$", "$CONSUMOALTRO$")]
    larghezze = [3000, 2273, 3000, 2273]
    testo = (titolo("PRESTAZIONE ENERGETICA DEGLI IMPIANTI E STIMA DEI CONSUMI DI ENERGIA")
             + riga(["Fonti energetiche utilizzate", "Quantità annua consumata in uso standard"] * 2, larghezze,
                    sfondo=GRIGIO, grassetto=True))
    for sinistra, destra in zip(fonti[:7], fonti[7:]):
        testo += riga(["$%s$ %s" % sinistra[:2], sinistra[2], "$%s$ %s" % destra[:2], destra[2]], larghezze)
    indici = [("Indice della prestazione energetica non rinnovabile", "EPgl,nren: **$EPGLNREN$** kWh/m² anno"),
              ("Indice della prestazione energetica rinnovabile", "EPgl,ren: **$EPGLREN$** kWh/m² anno"),
              ("Indice della prestazione energetica globale", "EPgl,tot: **$EPGLTOT$** kWh/m² anno"),
              ("Emissioni di CO2", "**$EMCO2$** kg/m² anno")]
    testo += (riga(["Indici di prestazione energetica globali ed emissioni"], [LARGHEZZA], sfondo=GRIGIO, grassetto=True)
              + riga(["%s\n%s" % i for i in indici], [2636, 2637, 2636, 2637]))
    return testo


def raccomandazioni():
    larghezze = [900, 4346, 1500, 1500, 2300]
    testo = (titolo("RACCOMANDAZIONI")
             + riga(["Codice", "Tipo di intervento raccomandato", "Comporta una ristrutturazione importante",
                     "Tempo di ritorno dell'investimento (anni)",
                     "Classe energetica raggiungibile con l'intervento (EPgl,nren kWh/m² anno)"],
                    larghezze, sfondo=GRIGIO, grassetto=True))
    for n in range(1, 7):
        testo += riga(["$CODICEINT%d$" % n, "$INTERVENTI%d$" % n, "$RISTRUTTURAZIONE%d$" % n,
                       "$TEMPORITORNO%d$" % n, "$CLASSERAGG%d$" % n], larghezze)
    testo += riga(["Classe energetica raggiungibile realizzando tutti gli interventi raccomandati: $CLASSERAGGRAGG$"],
                  [LARGHEZZA], grassetto=True)
    return testo


def informazioni_miglioramento():
    """The section of its own that the national model gives the certifier's information on improving the building."""
    return (titolo("INFORMAZIONI SUL MIGLIORAMENTO DELLA PRESTAZIONE ENERGETICA")
            + riga(["Sezione dedicata alle informazioni sulle opportunità, anche in termini di strumenti di "
                    "finanziamento, per il miglioramento della prestazione energetica dell'edificio.\n$NOTE$"],
                   [LARGHEZZA]))


def software():
    """The program and the two questions of the national model on it."""
    return (titolo("SOFTWARE UTILIZZATO")
            + riga(["$PROGRAMMA$"], [LARGHEZZA])
            + riga(["Il software utilizzato risponde ai requisiti di rispondenza e garanzia di scostamento massimo dei "
                    "risultati conseguiti rispetto ai valori ottenuti per mezzo dello strumento di riferimento nazionale "
                    "(±5 %)?", "$SOFTWARERISPONDENTE$"], [9046, 1500])
            + riga(["Ai fini della redazione del presente attestato è stato utilizzato un metodo di calcolo semplificato?",
                    "$CALCOLOSEMPLIFICATO$"], [9046, 1500]))


def dettaglio_fabbricato():
    larghezze = [3773, 1500, 3773, 1500]
    coppie = [("V - Volume riscaldato (m³)", "$VOLUMELORDO$", "EPH,nd - Prestazione energetica per il riscaldamento (kWh/m² anno)", "$EPIINV$"),
              ("S - Superficie disperdente (m²)", "$SUPERFICIEDISPERDENTE$", "EPH,nd,lim dell'edificio di riferimento (kWh/m² anno)", "$EPHNDLIM$"),
              ("Rapporto S/V (1/m)", "$RAPPORTOSV$", "Asol,est/Asup,utile - Area solare equivalente estiva", "$ASOLASUP$"),
              ("EPgl,nren,rif,standard (2019/21) (kWh/m² anno)", "$EPGLEDRIF$", "YIE - Trasmittanza termica periodica (W/m²K)", "$YIE$")]
    testo = titolo("ALTRI DATI DI DETTAGLIO DEL FABBRICATO")
    for c in coppie:
        testo += riga(list(c), larghezze)
    return testo


def dettaglio_impianti():
    # wide enough for "installazione" and "stagionale" on one line
    larghezze = [1400, 1800, 1100, 1250, 1250, 900, 946, 950, 950]
    testo = (titolo("DATI DI DETTAGLIO DEGLI IMPIANTI")
             + riga(["Servizio energetico", "Tipo di impianto", "Anno di installazione", "Codice catasto regionale impianti termici",
                     "Vettore energetico utilizzato", "Potenza nominale (kW)", "Efficienza media stagionale",
                     "EPren (kWh/m² anno)", "EPnren (kWh/m² anno)"], larghezze, sfondo=GRIGIO, grassetto=True, dim=7))
    servizi = [("Climatizzazione invernale", "TIPOGENERATORE", "RISCALDAMENTOANNO", "RSCCATASTOIMPIANTI", "COMBUSTIBILE",
                "RISCALDAMENTOPOTENZANOMINALE", "ETAG", "RSCEPREN", "RSCEPNREN"),
               ("Climatizzazione estiva", "RAFFRESCAMENTOTIPOLOGIA", "RAFFRESCAMENTOANNO", "RFCCATASTOIMPIANTI",
                "RAFFRESCAMENTOCOMBUSTIBILE", "RAFFRESCAMENTOPOTENZANOMINALE", "RFCETAG", "RFCEPREN", "RFCEPNREN"),
               ("Prod. acqua calda sanitaria", "ACSTIPOLOGIA", "ACSANNO", "ACSCATASTOIMPIANTI", "ACSCOMBUSTIBILE",
                "ACSPOTENZANOMINALE", "ACSETAG", "ACSEPREN", "ACSEPNREN"),
               ("Impianti combinati", "COMBINATOTIPOLOGIA", "COMBINATOANNO", "COMBINATOCATASTOIMPIANTI",
                "COMBINATOCOMBUSTIBILE", "COMBINATOPOTENZANOMINALE", None, None, None),
               ("Produzione da fonti rinnovabili", "TIPOLOGIARINNOVABILI", "FRANNO", "FRMCATASTOIMPIANTI",
                "FRCOMBUSTIBILE", "FRPOTENZANOMINALE", None, "FREPREN", None),
               ("Ventilazione meccanica", "VENTILAZIONETIPOLOGIA", "VENTILAZIONEANNO", "VENTILAZIONECATASTOIMPIANTI",
                "VENTILAZIONECOMBUSTIBILE", "VENTILAZIONEPOTENZANOMINALE", None, "VENTILAZIONEEPREN", "VENTILAZIONEEPNREN"),
               ("Illuminazione", "ILLUMINAZIONETIPOLOGIA", "ILLUMINAZIONEANNO", "ILLUMINAZIONECATASTOIMPIANTI",
                "ILLUMINAZIONECOMBUSTIBILE", "ILLUMINAZIONEPOTENZANOMINALE", None, "ILLUMINAZIONEEPREN", "ILLUMINAZIONEEPNREN"),
               ("Trasporto di persone o cose", "TRASPORTOTIPOLOGIA", "TRASPORTOANNO", "TRASPORTOCATASTOIMPIANTI",
                "TRASPORTOCOMBUSTIBILE", "TRASPORTOPOTENZANOMINALE", None, "TRASPORTOEPREN", "TRASPORTOEPNREN")]
    for s in servizi:
        testo += riga([s[0]] + [("$%s$" % c) if c else " " for c in s[1:]], larghezze, dim=7)
    return testo


def certificatore(etichetta):
    larghezze = [3000, 7546]
    voci = [("Nome e cognome", "$NOMECERTIFICATORE$ $COGNOMECERTIFICATORE$"),
            ("Denominazione", "$TECNICODENOMINAZIONE$"),
            ("Indirizzo", "$TECNICOINDIRIZZO$"),
            ("E-mail", "$TECNICOTELEMAIL$"),
            ("Telefono", "$TECNICOTELEMAIL2$"),
            ("Titolo", "$TECNICOTITOLO$"),
            ("Ordine/iscrizione", "$TECNICOORDINE$"),
            ("Ruolo rispetto all'edificio", "$TECNICORUOLO$"),
            ("Dichiarazione di indipendenza", "$TECNICODICHIARAZIONE$"),
            ("Informazioni aggiuntive", "$INFOAGGIUNTIVE$")]
    testo = (titolo(etichetta)
             + riga(["$32$ Ente/Organismo pubblico     $33$ Tecnico abilitato     $34$ Organismo/Società"], [LARGHEZZA]))
    for v in voci:
        testo += riga(list(v), larghezze)
    return testo


def firma():
    return (spazio(160)
            + riga(["Data di emissione: $DATAASSTECNICO$", "Firma e timbro del tecnico o firma digitale\n\n\n"],
                   [5273, 5273], bordi=False, dim=9))


# --- the documents ----------------------------------------------------------------------

def ape(catastali_multipli):
    corpo = ("\\pard\\plain\\qc\\sa60\\f0\\fs4 $TESTAAPE$\\par\n"
             + dati_generali() + spazio() + dati_identificativi(catastali_multipli) + servizi() + spazio()
             + titolo("PRESTAZIONE ENERGETICA GLOBALE E DEL FABBRICATO")
             + riga(["$PRESTAZIONIINVOLUCRO$", "$GRAFICOCLASSI$", "$RIFERIMENTI$"], [3540, 5180, 1826], allinea="qc")
             + riga(["Classe energetica: **$CLASSEENERGETICA$**     EPgl,nren: **$EPGLNREN$** kWh/m² anno     "
                     "Edificio a energia quasi zero: **$ENERGIAQUASIZERO$**"], [LARGHEZZA])
             + "\\pard\\plain\\f0\\fs4\\page\\par\n"
             + consumi() + spazio() + raccomandazioni()
             + "\\pard\\plain\\f0\\fs4\\page\\par\n"
             + titolo("ALTRI DATI ENERGETICI GENERALI")
             + riga(["Energia esportata: $FRENERGIAANNUALE_ELE$ kWh/anno", "Vettore energetico: $VETTOREENERGIAESPORTATA$"],
                    [5273, 5273])
             + spazio() + dettaglio_fabbricato() + spazio() + dettaglio_impianti()
             + "\\pard\\plain\\f0\\fs4\\page\\par\n"
             + informazioni_miglioramento() + spazio()
             + certificatore("SOGGETTO CERTIFICATORE") + spazio()
             + titolo("SOPRALLUOGHI E DATI DI INGRESSO")
             + riga(["È stato eseguito almeno un sopralluogo o rilievo sull'edificio: $SOPRALLUOGO$     "
                     "Data del sopralluogo: $DATA_SOPRALLUOGO$"], [LARGHEZZA])
             + spazio() + software()
             + firma() + spazio(200) + legenda())
    return documento(corpo, "Attestato di prestazione energetica $CODICECERTIFICATO$")


def legenda():
    testo = [
        "La classe energetica dell'edificio è attribuita confrontando l'indice di prestazione energetica globale non "
        "rinnovabile EPgl,nren con quello dell'edificio di riferimento: A4 fino a 0,40 volte, A3 fino a 0,60, A2 fino a "
        "0,80, A1 fino a 1,00, B fino a 1,20, C fino a 1,50, D fino a 2,00, E fino a 2,60, F fino a 3,50, G oltre.",
        "La qualità del fabbricato indica, per l'inverno, l'indice EPH,nd rispetto a quello dell'edificio di riferimento "
        "e, per l'estate, l'area solare equivalente estiva per unità di superficie utile e la trasmittanza termica "
        "periodica YIE.",
        "I consumi stimati si riferiscono a un uso standard dell'edificio e non a quello effettivo degli occupanti.",
        "Codici delle raccomandazioni: REN1 fabbricato, involucro opaco; REN2 fabbricato, involucro trasparente; "
        "REN3 impianto di climatizzazione invernale; REN4 impianto di climatizzazione estiva; REN5 altri impianti; "
        "REN6 fonti rinnovabili.",
    ]
    return titolo("LEGENDA E NOTE") + riga(["\n".join(testo)], [LARGHEZZA], dim=7)


def aqe(catastali_multipli):
    larghezze = [3273, 2000, 3273, 2000]
    costruttive = (titolo("CARATTERISTICHE COSTRUTTIVE")
                   + riga(["Tipo di copertura", "$TIPOCOPERTURA$", "Tipo di struttura", "$TIPOSTRUTTURA$"], larghezze)
                   + riga(["Materiale dei telai", "$TIPOTELAIO$", "Superficie dei telai (m²)", "$TELAIOM2$"], larghezze)
                   + riga(["Tipo di vetro", "$TIPOVETRO$", "Superficie vetrata (m²)", "$VETROM2$"], larghezze)
                   + riga(["Tipo di schermature", "$TIPOOMBREGGIATURA$", "Superficie schermata (m²)", "$OMBREGGIATURAM2$"],
                          larghezze)
                   + riga(["*Descrizione dell'edificio\n$DESCRIZIONEEDIFICIO$"], [LARGHEZZA]))
    indici = ("*Indici di prestazione energetica\n\n"
              "EPgl,nren: **$EPGLNREN$** kWh/m² anno\n"
              "EPgl,ren: **$EPGLREN$** kWh/m² anno\n"
              "EPgl,tot: **$EPGLTOT$** kWh/m² anno\n"
              "EPgl,nren dell'edificio di riferimento (2019/21): $EPGLEDRIF$ kWh/m² anno\n\n"
              "Emissioni di CO2: $EMCO2$ kg/m² anno\n\n"
              "Edificio a energia quasi zero: $ENERGIAQUASIZERO$")
    corpo = ("\\pard\\plain\\qc\\sa60\\f0\\fs4 $TESTAAQE$\\par\n"
             + dati_generali() + spazio() + dati_identificativi(catastali_multipli) + servizi() + spazio()
             + titolo("PRESTAZIONE ENERGETICA DEL FABBRICATO E INDICI")
             + riga(["$PRESTAZIONIINVOLUCRO$", indici], [3540, 7006])
             + "\\pard\\plain\\f0\\fs4\\page\\par\n"
             + costruttive + spazio() + dettaglio_fabbricato() + spazio() + dettaglio_impianti()
             + "\\pard\\plain\\f0\\fs4\\page\\par\n"
             + certificatore("SOGGETTO CHE RILASCIA L'ATTESTATO") + spazio()
             + software() + firma())
    return documento(corpo, "Attestato di qualificazione energetica $CODICECERTIFICATO$")


def annuncio():
    corpo = (paragrafo("INDICATORI DI PRESTAZIONE ENERGETICA PER GLI ANNUNCI COMMERCIALI", dim=12, grassetto=True,
                       allinea="qc", dopo=60, colore=BLU)
             + paragrafo("Decreto interministeriale 26 giugno 2015", dim=9, allinea="qc", dopo=200, colore=BLU)
             + riga(["*Immobile\n$UBICAZIONE$ $CIVICO$ - $EDIFICIO_COMUNE$ ($EDIFICIO_PROV$)\n"
                     "Codice identificativo dell'attestato: $CODICECERTIFICATO$\nValido fino al: $VALIDITA2015$"],
                    [LARGHEZZA])
             + spazio(160)
             + riga(["$GRAFICOCLASSI$",
                     "*Prestazione energetica globale\n\n"
                     "EPgl,nren: **$EPGLNREN$** kWh/m² anno\n"
                     "EPgl,ren: **$EPGLREN$** kWh/m² anno\n\n"
                     "*Prestazione energetica del fabbricato\n\nInverno\n$FACCIAINV$\n\nEstate\n$FACCIAEST$\n\n"
                     "Edificio a energia quasi zero: $ENERGIAQUASIZERO$"], [5300, 5246]))
    return documento(corpo, "Annuncio commerciale $CODICECERTIFICATO$")


def main():
    cartella = os.path.dirname(os.path.abspath(__file__))
    modelli = {"APE2015.rtf": ape(False), "APE2015_DATICATASTALI.rtf": ape(True),
               "AQE2015.rtf": aqe(False), "AQE2015_DATICATASTALI.rtf": aqe(True), "ANNUNCIO.rtf": annuncio()}
    for nome, testo in modelli.items():
        with open(os.path.join(cartella, nome), "w", encoding="ascii", newline="\r\n") as f:
            f.write(testo)


if __name__ == "__main__":
    main()
