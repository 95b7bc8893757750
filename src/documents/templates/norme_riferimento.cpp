// The laws and standards a technical report refers to, by legal regime, and those of the energy
// diagnosis; each title as the document writes it.

#include "documents/templates/stampa_documenti_form.h"
#include "documents/templates/tabelle_documento.h"

#include "calc/routines/base/determina_regime_legislativo.h"
#include "platform/richtext/document.h"
#include "project/document/pratica.h"

namespace {

struct Norma {
    const char *codice;
    const char *titolo;
};

const QString kTitolo13 = QStringLiteral(
    "Prestazione termica degli edifici. Trasferimento di calore attraverso il terreno. Metodi di calcolo.");

// By reference number, from 1.
constexpr Norma kNorme[] = {
    {"Legge 10 Gennaio 1991, n.10",
     "Norme per l'attuazione del Piano Energetico Nazionale, in materia di uso razionale di energia e di risparmio "
     "energetico"},
    {"D.P.R. 26 Agosto 1993, n.412",
     "Norme per la progettazione, l'installazione, l'esercizio e la manutenzione degli impianti termici degli "
     "edifici"},
    {"D.P.R. 21 Dicembre 1999, n.551", "Regolamento recanti modifiche al D.P.R. 412 del 26 agosto 1993"},
    {"D.Lgs. 19 Agosto 2005, n.192", "Attuazione della Direttiva 2002/91/CE relativa al rendimento energetico nell'edilizia"},
    {"UNI 10349", "Riscaldamento e raffrescamento degli edifici. Dati climatici delle località"},
    {"UNI 10351", "Materiali da costruzione. Conduttività termica e permabilità al vapore"},
    {"UNI 10355", "Murature e solai. Valori della resistenza termica e metodo di calcolo"},
    {"UNI EN ISO 6946",
     "Componenti ed elementi per edilizia. Resistenza termica e trasmittanza termica. Metodo di calcolo."},
    {"UNI EN ISO 13788",
     "Prestazione igronometrica dei componenti e degli elementi per edilizia. Metodo di calcolo."},
    {"UNI EN ISO 10077-1",
     "Prestazione termica di finestre, porte e chiusure. Calcolo della trasmittanza termica. Metodo semplificato."},
    {"UNI EN ISO 14683", "Ponti termici in edilizia."},
    {"UNI EN ISO 13789",
     "Prestazione termica degli edifici. Coefficiente di perdita di calore per trasmissione. Metodo di calcolo."},
    {"UNI EN ISO 13370:2001", nullptr},
    {"UNI 832",
     "Prestazione termica degli edifici. Calcolo del fabbisogno di energia per il riscaldamento. Edifici "
     "residenziali."},
    {"UNI 10379:2005", "Riscaldamento degli edifici. Fabbisogno energetico convenzionale normalizzato."},
    {"UNI 10348", "Riscaldamento degli edifici. Rendimento dei sistemi di riscaldamento. Metodo di calcolo."},
    {"D.Lgs. 29 dicembre 2006, n.311",
     "Disposizioni correttive ed integrative al Decreto Legislativo 19 agosto 2005, n.192, recante attuazione della "
     "direttiva 2002/91/CE, relativa al rendimento energetico nell'edilizia"},
    {"D.Lgs. 30 Maggio 2008, n.115",
     "Attuazione della Direttiva 2006/32/CE relativa all'efficienza degli usi finali dell'energia e i servizi "
     "energetici e abrogazione della direttiva 93/76/CEE"},
    {"UNI 10339",
     "Impianti aeraulici ai fini del benessere. Generalità classificazione e requisiti. Regole per la richiesta di "
     "offerta."},
    {"UNI EN ISO 13370", nullptr},
    {"UNI EN ISO 13786",
     "Prestazione termica dei componenti per edilizia - Caratteristiche termiche dinamiche - Metodi di calcolo"},
    {"UNI EN ISO 13790",
     "Prestazione energetica degli edifici - Calcolo del fabbisogno di energia per il riscaldamento e il "
     "raffrescamento"},
    {"UNI/TS 11300-1",
     "Prestazioni energetiche degli edifici. Parte 1: Determinazione del fabbisogno di energia termica dell’edificio "
     "per la climatizzazione estiva ed invernale"},
    {"UNI/TS 11300-2",
     "Prestazioni energetiche degli edifici. Parte 2: Determinazione del fabbisogno di energia primaria e dei "
     "rendimenti per la climatizzazione invernale e per la produzione di acqua calda sanitaria"},
    {"DCR n.98-1247", "Regione Piemonte, D.C.R. n.98-1247 del 11 Gennaio 2007"},
    {"Decreto 26 giugno 2015",
     "Applicazione delle metodologie di calcolo delle prestazioni energetiche e definizione delle prescrizioni e dei "
     "requisiti minimi degli edifici"},
    {"Decreto 26 giugno 2015",
     "Schemi e modalità di riferimento per la compilazione della relazione tecnica di progetto ai fini "
     "dell’applicazione delle prescrizioni e dei requisiti minimi di prestazione energetica negli edifici"},
    {"Decreto 26 giugno 2015", "Adeguamento linee guida nazionali per la certificazione energetica degli edifici"},
    {"UNI/TS 11300-3",
     "Prestazioni energetiche degli edifici. Parte 3: Determinazione del fabbisogno di energia primaria e dei "
     "rendimenti per la climatizzazione estiva"},
    {"UNI/TS 11300-4",
     "Prestazioni energetiche degli edifici. Parte 4: Utilizzo di energie rinnovabili e di altri metodi di "
     "generazione per la climatizzazione invernale e per la produzione di acqua calda sanitaria"},
    {"UNI/TS 11300-5",
     "Prestazioni energetiche degli edifici. Parte 5: Calcolo dell'energia primaria e della quota da fonti "
     "rinnovabili"},
    {"UNI/TS 11300-6",
     "Prestazioni energetiche degli edifici. Parte 6: Determinazione del fabbisogno di energia per ascensori, scale "
     "mobili e marciapiedi mobili"},
    {"D.P.R. 2 Aprile 2009, n.59",
     "Regolamento di attuazione dell'art. 4, comma 1, lettere a), b), del D. Lgs. 19 agosto 2005, n. 192, "
     "concernente attuazione della Direttiva 2002/91/CE sul renedimento energetico in edilizia"},
    {"D.M. 26 giugno 2009", "Linee guida nazionali per la certificazione energetica degli edifici"},
    {"DGR n. 46/2009", "Regione Piemonte, DGR n. 46 del 4 agosto 2009"},
    {"UNI CEI EN 16247-1", "Diagnosi energetiche – Requisiti generali"},
    {"UNI CEI EN 16247-2", "Diagnosi energetiche – Edifici"},
    {"LEGGE 3 agosto 2013, n. 90",
     "Conversione in legge, con modificazioni, del decreto legge 4 giugno 2013, n. 63, recante disposizioni urgenti "
     "per il recepimento della Direttiva 2010/31/UE del Parlamento europeo e del Consiglio del 19 maggio 2010, sulla "
     "prestazione energetica nell’edilizia per la definizione delle procedure d’infrazione avviate dalla Commissione "
     "europea, nonché europea, nonché altre disposizioni in materia di coesione sociale"},
};

std::vector<std::pair<QString, QString>> Elenco(std::initializer_list<int> numeri)
{
    std::vector<std::pair<QString, QString>> out;
    for (int n : numeri) {
        const Norma &norma = kNorme[n - 1];
        out.emplace_back(QString::fromUtf8(norma.codice), norma.titolo ? QString::fromUtf8(norma.titolo) : kTitolo13);
    }
    return out;
}

void Aggiungi(std::vector<std::pair<QString, QString>> &elenco, std::initializer_list<int> numeri)
{
    const auto altre = Elenco(numeri);
    elenco.insert(elenco.end(), altre.begin(), altre.end());
}

} // namespace

std::vector<std::pair<QString, QString>> NormeRiferimento(int regime, bool piemonte)
{
    switch (regime) {
    case 192: return Elenco({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    case 311: {
        auto e = Elenco({1, 2, 3, 4, 17, 18, 8, 19, 5, 12, 10, 20, 11, 9, 6, 7, 21, 22, 23, 24});
        if (piemonte)
            Aggiungi(e, {25});
        return e;
    }
    case 2015:
        return Elenco({1, 2, 3, 4, 17, 18, 26, 27, 28, 8, 19, 5, 12, 10, 20, 11, 9, 6, 7, 21, 22, 23, 24, 29, 30, 31, 32});
    default: {
        auto e = Elenco({1, 2, 3, 4, 17, 18, 33, 34, 8, 19, 5, 12, 10, 20, 11, 9, 6, 7, 21, 22, 23, 24});
        if (piemonte)
            Aggiungi(e, {25, 35});
        return e;
    }
    }
}

std::vector<std::pair<QString, QString>> NormeRiferimentoDiagnosi()
{
    return Elenco({36, 37, 26, 28, 1, 4, 38, 23, 24, 29, 30, 31});
}

void TabellaNormeRiferimento(TStampaDocumentiForm &f, bool diagnosi)
{
    richtext::Document &TX = f.TX;
    db::Table &dati = f.fPraticaForm->DBISAMTableDATI;
    const QString segnaposto =
        diagnosi ? QStringLiteral("$TABELLA.NORMERIFERIMENTODGN$") : QStringLiteral("$TABELLA.NORMERIFERIMENTO$");
    EspandiSegnaposto(TX, segnaposto, [&](int pos) {
        std::vector<std::pair<QString, QString>> norme;
        if (diagnosi) {
            norme = NormeRiferimentoDiagnosi();
        } else {
            QString regione;
            const int regime =
                DeterminaRegimeLegislativo(dati, regione, dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate());
            norme = NormeRiferimento(regime, regione.toUpper() == QLatin1String("PIEMONTE"));
        }
        const double punti = SostituisciConTesto(TX, pos, int(segnaposto.size()),
                                                 TestoComposto("<ITALIC>Norme di riferimento</ITALIC>") << kAcapo);
        TX.setPointSize(punti - 2);
        TabellaComposta t(TX, int(norme.size()), {2700, 6800}, StileTabella::Riquadrata, false);
        for (size_t i = 0; i < norme.size(); ++i) {
            t.Scrivi(int(i) + 1, 1, kSinistra, norme[i].first);
            t.Scrivi(int(i) + 1, 2, kGiustificato, norme[i].second);
        }
        t.Chiudi();
    });
}
