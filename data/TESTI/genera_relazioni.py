#!/usr/bin/env python3
"""Writes the templates of the composed reports in this folder, as VEL documents (the 32 bytes of
the header and page block, then the document in RTF):

    Relazione.vel                                   technical report, D.Lgs. 192/2005
    Relazione311.vel, Relazione311Piemonte.vel      technical report, D.Lgs. 311/2006
    Relazione59.vel, Relazione59Piemonte.vel        technical report, D.P.R. 59/2009
    Relazione2015_NuoveCostruzioni.vel              technical report, DM 26/06/2015: new buildings
    Relazione2015_Ristrutturazioni2Livello.vel      ... second-level major renovations
    Relazione2015_RiqualificazioniImpianti.vel      ... energy upgrades and plants
    Asseverazione.vel                               sworn statement of the works
    Autodichiarazione Classe G.vel                  the owner's class G self-declaration
    Scheda informativa.vel                          information sheet of the tax deductions on
                                                    energy-saving works (D.M. 19/2/2007, all. E)

The program composes them for the open project: "$" + a variable's name + "$" takes the project's
data, the tables and references come in where the texts of zones and generators bring them. The
wording is this project's own. Edit this script and run it again rather than the files:

    python3 data/TESTI/genera_relazioni.py
"""

import os
import struct
import sys

sys.dont_write_bytecode = True  # nothing left beside the templates
from genera_modelli import rtf_testo  # noqa: E402

MARGINE = 1120  # twips on every side
LARGHEZZA_PAGINA, ALTEZZA_PAGINA = 11906, 16837


def vel(rtf):
    """The VEL document: version 700, header flag 0, the page block, the RTF."""
    blocco = struct.pack("<B6i2s", 1, MARGINE, MARGINE, MARGINE, MARGINE, ALTEZZA_PAGINA, LARGHEZZA_PAGINA, b"\0\0")
    return struct.pack("<iB", 700, 0) + blocco + rtf.encode("ascii")


def documento(corpo, piede):
    return ("{\\rtf1\\ansi\\ansicpg1252\\deff0\n"
            "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
            "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue128;}\n"
            "\\paperw%d\\paperh%d\\margl%d\\margr%d\\margt%d\\margb%d\n"
            "{\\footer\\pard\\plain\\qc\\f0\\fs14 %s - Pagina {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}\n"
            % (LARGHEZZA_PAGINA, ALTEZZA_PAGINA, MARGINE, MARGINE, MARGINE, MARGINE, rtf_testo(piede))
            + corpo + "}\n")


def par(testo, dim=10, grassetto=False, allinea="qj", dopo=60, colore=1):
    b = "\\b" if grassetto else ""
    return "\\pard\\plain\\%s\\sa%d\\f0\\fs%d%s\\cf%d %s\\par\n" % (allinea, dopo, dim * 2, b, colore, rtf_testo(testo))


def titolo(testo):
    return par(testo, 13, True, "qc", 200, 2)


def sezione(testo):
    return par(testo, 11, True, "ql", 120, 2)


def voce(etichetta, valore):
    """A label in bold and its value, on one paragraph."""
    return "\\pard\\plain\\ql\\sa40\\f0\\fs20 {\\b %s} %s\\par\n" % (rtf_testo(etichetta), rtf_testo(valore))


def relazione(sottotitolo, riferimento, regime2015):
    c = titolo("RELAZIONE TECNICA")
    c += par(sottotitolo, 11, True, "qc", 80)
    c += par(riferimento, 9, False, "qc", 240)

    c += sezione("1. INFORMAZIONI GENERALI")
    c += voce("Comune di", "$DATI.COMUNE$ ($DATI.SIGLA$) - Provincia di $DATI.PROVINCIA.ESTESA$")
    c += voce("Progetto per la realizzazione di:", "$DATI.OGGETTOOPERA$")
    c += voce("Sito in:", "$DATI.UBICAZIONE$")
    c += voce("Titolo abilitativo:", "$DATI.TITOLOEDILIZIO$ n. $DATI.PERMESSONUMERO$ del $DATI.PERMESSODATA$")
    c += voce("Tipo di intervento:", "")
    c += par("$DATI.TIPOINTERVENTO.DESCRIZIONEESTESA$", 10, False, "ql")
    c += voce("Classificazione dell'edificio (D.P.R. 412/1993):", "")
    c += par("$EDIFICIO.CLASSIFICAZIONE$", 10, False, "ql")
    c += voce("Numero delle unità immobiliari:", "$DATI.NUMEROUNITA$")
    c += par("$DATI.EDIFICIO.PUBBLICO$")
    c += voce("Committente:", "$SOGGETTI.COMMITTENTE$")
    c += voce("Progettisti:", "$SOGGETTI.PROGETTISTA$")
    c += voce("Direzione dei lavori:", "$SOGGETTI.DIRETTORE$")
    c += voce("Tecnico incaricato dell'attestato di prestazione energetica:", "$SOGGETTI.TECNICOAPE$")
    c += voce("Impresa esecutrice:", "$SOGGETTI.IMPRESA$")

    c += sezione("2. PARAMETRI CLIMATICI DELLA LOCALITÀ")
    c += voce("Gradi giorno:", "$DATI.GRADIGIORNO$ - Zona climatica: $DATI.ZONACLIMA$")
    c += voce("Temperatura esterna minima di progetto:", "$DATI.TEMPERATURA$ °C")
    c += voce("Temperatura esterna massima estiva di progetto:", "$DATI.TEMPERATURAMAXESTIVA$ °C")
    c += voce("Giorni di riscaldamento e di raffrescamento:", "$DATI.GGRISCALDAMENTO$ - $DATI.GGRAFFRESCAMENTO$")
    c += voce("Velocità media del vento:", "$DATI.VELOCITAVENTO$ m/s")
    c += voce("Umidità relativa esterna di progetto:", "$DATI.UMIDITARELATIVA$ %")

    c += sezione("3. DATI TECNICI E COSTRUTTIVI DELL'EDIFICIO")
    c += voce("Volume lordo delle parti riscaldate (V):", "$DATI.VOLUMELORDO$ m³")
    c += voce("Superficie disperdente che delimita il volume riscaldato (S):", "$DATI.SUPERFICIEINVOLUCRO$ m²")
    c += voce("Rapporto S/V:", "$DATI.RAPPORTOSV$ 1/m")
    c += voce("Superficie utile riscaldata:", "$EDIFICIO.SUP.CALPESTABILE$ m²")
    c += voce("Superficie delle parti trasparenti:", "$EDIFICIO.SUP.FINESTRE$ m²")
    c += voce("Rapporto tra superficie trasparente e superficie utile:", "$EDIFICIO.RAPPORTO.SUPFIN-SUPUTI$")
    c += voce("Temperatura interna di progetto in regime invernale:", "$EDIFICIO.ZONA.T_INT$ °C")
    c += voce("Umidità relativa interna di progetto:", "$EDIFICIO.ZONA.UR_INT$ %")
    c += voce("Temperatura interna di progetto in regime estivo:", "$EDIFICIO.ZONA.T_INT_C$ °C")
    c += voce("Temperature interne delle zone termiche:", "")
    c += par("$EDIFICIO.ELENCO.DATITERMICI$", 10, False, "ql")
    if regime2015:
        c += par("$DATI.NZEB$")

    c += sezione("4. DATI RELATIVI AGLI IMPIANTI")
    c += voce("Descrizione dell'impianto:", "$EDIFICIO.DESCRIZIONEIMPIANTO$")
    c += voce("Funzionamento dell'impianto:", "$GENERATORE.FUNZIONAMENTO.DATIESTESI$")
    c += voce("Specifiche dei generatori di energia:", "")
    c += par("$EDIFICIO.IMPIANTO.SPECIFICHE.GENERATORI$", 10, False, "ql")
    c += voce("Terminali di erogazione:", "$EDIFICIO.IMPIANTO.SPECIFICHE.EMISSIONE$")
    c += par("$EDIFICIO.DESCRIZIONETERMINALIEROGAZIONE$", 10, False, "ql")
    c += voce("Sistemi di regolazione:", "")
    c += par("$EDIFICIO.IMPIANTO.SPECIFICHE.REGOLAZIONE$", 10, False, "ql")
    c += par("$EDIFICIO.DESCRIZIONESISTEMIREGOLAZIONE$", 10, False, "ql")
    c += voce("Distribuzione:", "$EDIFICIO.IMPIANTO.SPECIFICHE.DISTRIBUZIONE$")
    c += voce("Contabilizzazione del calore per il riscaldamento:",
              "$EDIFICIO.IMPIANTO.CONTABILIZZA_H$ (diretta: $EDIFICIO.IMPIANTO.CONTABILIZZA_H_DIRETTO$)")
    c += voce("Contabilizzazione dell'energia per il raffrescamento:",
              "$EDIFICIO.IMPIANTO.CONTABILIZZA_C$ (diretta: $EDIFICIO.IMPIANTO.CONTABILIZZA_C_DIRETTO$)")
    c += voce("Sistemi di contabilizzazione:", "$EDIFICIO.DESCRIZIONECONTATORI$")
    c += voce("Condotti di evacuazione dei prodotti della combustione:", "$EDIFICIO.DESCRIZIONECONDOTTIEVACUAZIONE$")
    c += voce("Sistemi di trattamento dell'acqua:", "$EDIFICIO.DESCRIZIONESISTEMITRATTACQUA$")
    c += voce("Isolamento termico della rete di distribuzione:", "$EDIFICIO.DESCRIZIONEISOLAMENTORETE$")
    c += voce("Pompe di circolazione:", "$EDIFICIO.DESCRIZIONEPOMPACIRCOLAZIONE$")
    c += voce("Impianti fotovoltaici:", "$EDIFICIO.DESCRIZIONEFOTOVOLTAICO$")
    c += voce("Impianti solari termici:", "$EDIFICIO.DESCRIZIONESOLARETERMICO$")
    c += voce("Impianti di illuminazione:", "$EDIFICIO.DESCRIZIONEILLUMINAZIONE$")
    c += voce("Altri impianti:", "$EDIFICIO.DESCRIZIONEALTRIIMPIANTI$")
    if regime2015:
        c += voce("Rete di teleriscaldamento entro 1000 m:", "$EDIFICIO.IMPIANTO.TELERISCALDAMENTO1000M$")
        c += voce("Sistemi di misura intelligente dell'energia (energy meter):", "$EDIFICIO.IMPIANTO.ENERGYMETER$")
        c += voce("Materiali a elevata riflettanza solare per le coperture:",
                  "$EDIFICIO.IMPIANTO.RIFLETTANZASOLARE_COPERTURE$")
        c += voce("Tecnologie di climatizzazione passiva per le coperture:",
                  "$EDIFICIO.IMPIANTO.CLIMATIZZAZIONEPASSIVA_COPERTURE$")
        c += voce("Nuovo impianto di potenza nominale non inferiore a 100 kW:", "$EDIFICIO.IMPIANTO.NUOVOIMPIANTO100KW$")
        c += voce("Diagnosi energetica eseguita:", "$EDIFICIO.IMPIANTO.ESEGUITADIAGNOSIENERGETICA$")

    c += sezione("5. ZONE TERMICHE")
    c += par("$ZONE.CALCOLI$", 10, False, "ql")
    c += sezione("6. GENERATORI E RISULTATI DEL CALCOLO")
    c += par("$GENERATORE.CALCOLI$", 10, False, "ql")

    c += sezione("7. DICHIARAZIONE DI RISPONDENZA")
    c += par("Il sottoscritto $SYS.CHIAVE.TECNICOTITOLO$ $SYS.CHIAVE.TECNICONOME$, iscritto all'$SYS.CHIAVE.TECNICOALBO$ "
             "al n. $SYS.CHIAVE.TECNICONUMERO$, essendo a conoscenza delle sanzioni previste dalla legge, dichiara "
             "sotto la propria personale responsabilità che il progetto relativo alle opere descritte è rispondente "
             "alle prescrizioni della normativa vigente in materia di contenimento dei consumi energetici e che i dati "
             "e le informazioni contenuti nella presente relazione sono veritieri.")
    c += par("Data: $DATAODIERNA$", 10, False, "ql", 240)
    c += par("Il tecnico", 10, False, "qr")
    return documento(c, "Relazione tecnica")


def asseverazione():
    c = titolo("ASSEVERAZIONE DI CONFORMITÀ DELLE OPERE")
    c += par("(art. 8, comma 2, del D.Lgs. 19 agosto 2005, n. 192 e s.m.i.)", 9, False, "qc", 240)
    c += par("Il sottoscritto $SYS.CHIAVE.TECNICOTITOLO$ $SYS.CHIAVE.TECNICONOME$, iscritto all'$SYS.CHIAVE.TECNICOALBO$ "
             "al n. $SYS.CHIAVE.TECNICONUMERO$, in qualità di direttore dei lavori delle opere di cui al titolo "
             "abilitativo $DATI.TITOLOEDILIZIO$ n. $DATI.PERMESSONUMERO$ del $DATI.PERMESSODATA$, relative "
             "all'immobile sito nel Comune di $DATI.COMUNE$ ($DATI.SIGLA$), $DATI.UBICAZIONE$, committente "
             "$SOGGETTI.COMMITTENTE$, consistenti in:")
    c += par("$DATI.OGGETTOOPERA$", 10, True, "ql")
    c += par("$DATI.TIPOINTERVENTO.DESCRIZIONEESTESA$", 10, False, "ql", 200)
    c += par("ASSEVERA", 12, True, "qc", 200)
    c += par("la conformità delle opere realizzate al progetto e alle sue eventuali varianti, nonché alla relazione "
             "tecnica depositata ai sensi della normativa vigente in materia di contenimento dei consumi energetici.")
    c += par("Impresa esecutrice: $SOGGETTI.IMPRESA$", 10, False, "ql", 240)
    c += par("$DATI.COMUNE$, $DATAODIERNA$", 10, False, "ql", 240)
    c += par("Il direttore dei lavori", 10, False, "qr")
    return documento(c, "Asseverazione")


def autodichiarazione_classe_g():
    a = "$AUTODICHIARAZIONEG.%s$"
    c = titolo("AUTODICHIARAZIONE DI PRESTAZIONE ENERGETICA")
    c += par("(D.M. 26 giugno 2009, Linee guida nazionali per la certificazione energetica degli edifici, "
             "Allegato A, paragrafo 9)", 9, False, "qc", 240)
    c += par("Spett.le " + a % "ENTEDESTINATARIO", 10, False, "qr", 240)
    c += par("Il/La sottoscritto/a " + a % "NOMINATIVO" + ", nato/a a " + a % "CITTANASCITA" + " (" + a % "PROVINCIANASCITA"
             + ") il " + a % "DATANASCITA" + ", residente a " + a % "CITTARESIDENZA" + " (" + a % "PROVINCIARESIDENZA"
             + "), " + a % "VIARESIDENZA" + " " + a % "CIVICORESIDENZA" + ", telefono " + a % "TELEFONO"
             + ", codice fiscale " + a % "CODICEFISCALE" + ", partita I.V.A. " + a % "PARTITAIVA" + ", in qualità di "
             + a % "QUALITA" + " dell'edificio sito nel Comune di " + a % "CITTAEDIFICIO" + " (" + a % "PROVINCIAEDIFICIO"
             + "), " + a % "VIAEDIFICIO" + " n. " + a % "CIVICOEDIFICIO" + ", identificato al Catasto " + a % "CATASTOTIPO"
             + " al foglio " + a % "CATASTOFOGLIO" + ", mappale " + a % "CATASTOMAPPALE" + ",")
    c += par("consapevole delle sanzioni penali previste dall'art. 76 del D.P.R. 28 dicembre 2000, n. 445 per le "
             "dichiarazioni mendaci,", 10, False, "qj", 200)
    c += par("DICHIARA", 12, True, "qc", 200)
    c += par("che l'edificio sopra indicato è di classe energetica G e che i costi per la gestione energetica "
             "dell'edificio sono molto alti.")
    c += par(a % "LUOGO" + ", " + a % "DATA", 10, False, "ql", 480)
    c += par("Il dichiarante", 10, False, "qr")
    return documento(c, "Autodichiarazione di prestazione energetica")


def scheda_informativa():
    s = "$SCHEDAINFORMATIVA.%s$"
    c = titolo("SCHEDA INFORMATIVA RELATIVA AGLI INTERVENTI DI RIQUALIFICAZIONE ENERGETICA")
    c += par("(art. 1, commi 344, 345, 346 e 347, della Legge 27 dicembre 2006, n. 296 - "
             "D.M. 19 febbraio 2007, allegato E)", 9, False, "qc", 240)
    c += sezione("1. Dati del soggetto che ha sostenuto le spese")
    c += par(s % "DATIANAGRAFICI", 10, False, "ql")
    c += voce("Titolo a cui sono stati fatti i lavori:", s % "TITOLOLAVORI")
    c += sezione("2. Dati identificativi dell'edificio")
    c += voce("Ubicazione:", s % "UBICAZIONE")
    c += voce("Oggetto dell'intervento:", s % "OGGETTOINTERVENTO")
    c += sezione("3. Tipologia di intervento eseguito")
    c += voce("Commi della Legge 27 dicembre 2006, n. 296 applicati:", s % "COMMA")
    c += par("$TABELLA.SCHEDAINFORMATIVA.STRUTTUREV$", 10, False, "ql")
    c += par("$TABELLA.SCHEDAINFORMATIVA.STRUTTUREH$", 10, False, "ql")
    c += par("$TABELLA.SCHEDAINFORMATIVA.INFISSI$", 10, False, "ql")
    c += voce("Installazione di pannelli solari per la produzione di acqua calda:", "")
    c += par(s % "MEMOSOLARE", 10, False, "ql")
    c += voce("Sostituzione di impianti di climatizzazione invernale:", "")
    c += par(s % "MEMOCLIMATIZZATORE", 10, False, "ql", 200)
    c += sezione("4. Risparmio annuo di energia")
    c += voce("Risparmio annuo di energia in fonti primarie previsto con l'intervento (kWh/anno):", s % "RISPARMIOENERGIA")
    c += sezione("5. Costi")
    c += voce("Costo dell'intervento di qualificazione energetica, al netto delle spese professionali (euro):",
              s % "COSTOINTERVENTO")
    c += voce("Costo delle spese professionali (euro):", s % "COSTOSPESE")
    c += voce("Importo utilizzato per il calcolo della detrazione (euro):", s % "IMPORTOUTILIZZATO")
    c += par("Data: $DATAODIERNA$", 10, False, "ql", 480)
    c += par("Firma", 10, False, "qr")
    return documento(c, "Scheda informativa")


RIFERIMENTO_192 = "ai sensi dell'art. 28 della Legge 9 gennaio 1991, n. 10 e del D.Lgs. 19 agosto 2005, n. 192"
RIFERIMENTO_311 = RIFERIMENTO_192 + ", come modificato dal D.Lgs. 29 dicembre 2006, n. 311"
RIFERIMENTO_59 = RIFERIMENTO_311 + ", e del D.P.R. 2 aprile 2009, n. 59"
RIFERIMENTO_2015 = ("ai sensi dell'art. 8 del D.Lgs. 19 agosto 2005, n. 192 e del Decreto interministeriale 26 giugno "
                    "2015 (requisiti minimi e schemi della relazione tecnica)")
PIEMONTE = " e delle disposizioni della Regione Piemonte"

MODELLI = {
    "Relazione.vel": relazione("sul contenimento dei consumi energetici", RIFERIMENTO_192, False),
    "Relazione311.vel": relazione("sul contenimento dei consumi energetici", RIFERIMENTO_311, False),
    "Relazione311Piemonte.vel": relazione("sul contenimento dei consumi energetici", RIFERIMENTO_311 + PIEMONTE, False),
    "Relazione59.vel": relazione("sul contenimento dei consumi energetici", RIFERIMENTO_59, False),
    "Relazione59Piemonte.vel": relazione("sul contenimento dei consumi energetici", RIFERIMENTO_59 + PIEMONTE, False),
    "Relazione2015_NuoveCostruzioni.vel": relazione(
        "Nuove costruzioni, demolizioni e ricostruzioni, ampliamenti e ristrutturazioni importanti di primo livello",
        RIFERIMENTO_2015, True),
    "Relazione2015_Ristrutturazioni2Livello.vel": relazione(
        "Ristrutturazioni importanti di secondo livello dell'involucro edilizio", RIFERIMENTO_2015, True),
    "Relazione2015_RiqualificazioniImpianti.vel": relazione(
        "Riqualificazione energetica dell'involucro e degli impianti tecnici", RIFERIMENTO_2015, True),
    "Asseverazione.vel": asseverazione(),
    "Autodichiarazione Classe G.vel": autodichiarazione_classe_g(),
    "Scheda informativa.vel": scheda_informativa(),
}


def main():
    cartella = os.path.dirname(os.path.abspath(__file__))
    for nome, rtf in MODELLI.items():
        with open(os.path.join(cartella, nome), "wb") as f:
            f.write(vel(rtf))


if __name__ == "__main__":
    main()
