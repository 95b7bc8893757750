// The computed variables of the energy diagnosis and of the energy audit report: the
// technician's declarations, the zones' temperatures with their charts, the results part, the
// years of real consumption, the model validation, the nearly-zero building and the measures.

#include "documents/templates/stampa_documenti_form.h"
#include "documents/templates/tabelle_documento.h"
#include "documents/templates/tabelle_lavoro.h"
#include "documents/templates/testi_campo.h"
#include "documents/templates/testi_pratica.h"

#include "common/number_text.h"
#include "project/document/pratica.h"

#include <cmath>

namespace {

// Composes the Italian phrases of the diagnosis documents and hands each one to the form under a
// variable name through AggiungiVariabile. Two functions outside the anonymous namespace start the
// work: one for the technician's declarations and zone temperatures, the other for results,
// consumption and measures. The helpers read the tables already held by the Pratica, archive
// tables opened from cArchivioPath and, for the model validation, a table in the memory database
// that must exist beforehand. Large tables and charts are not built here: the texts only carry
// their names between dollar signs.
enum class Dichiarazione { Diagnosi, Audit102 };

// Builds one sentence from pieces that vary along two axes, the technician's gender and the kind
// of declaration. TECNICOSESSO must be exactly "F" for the feminine forms; any other value, empty
// included, gives the masculine ones. A new piece has to agree with both axes.
TestoComposto DichiarazioneTecnico(TStampaDocumentiForm &f, Dichiarazione tipo)
{
    Pratica &p = *f.fPraticaForm;
    db::Table &chiave = TabellaChiave(f);
    const auto c = [&](const char *campo) { return Dato(chiave.field(QLatin1String(campo)).asString()); };
    const bool donna = chiave.field(QStringLiteral("TECNICOSESSO")).asString() == QLatin1String("F");
    const bool diagnosi = tipo == Dichiarazione::Diagnosi;
    db::Table &dati = p.DBISAMTableDATI;
    TestoComposto t;
    t << (donna ? "La sottoscritta" : "Il sottoscritto") << " " << c("TECNICOTITOLO") << " " << c("TECNICONOME")
      << ", con studio in " << c("TECNICOSEDE");
    t << (donna ? ", iscritta all'" : ", iscritto all'") << c("TECNICOALBO") << " al n. " << c("TECNICONUMERO");
    // The two variants differ in grammar from here on: the diagnosis already has its main verb,
    // while the audit opens a subordinate clause whose main verb, "ha svolto", comes only in the
    // last piece.
    t << (diagnosi ? " ha ricevuto incarico in data " : ", a seguito dell’incarico ricevuto in data ");
    // The field is read only when the table is open; otherwise the date stays null, hence invalid,
    // and blanks are printed like for a missing date. A valid 5 March 2024 prints as 05/03/2024.
    const QDate incarico = p.DBISAMTableDATI_DGN.active()
                               ? p.DBISAMTableDATI_DGN.field(QStringLiteral("DATAINCARICO_DGN")).asDateTime().date()
                               : QDate();
    // Room to write the date by hand.
    t << (incarico.isValid() ? incarico.toString(QStringLiteral("dd/MM/yyyy")) : QString(11, QLatin1Char(' ')));
    t << (diagnosi ? " di redigere la diagnosi energetica dell'immobile sito in "
                   : " per la redazione di una relazione tecnica asseverata inerente i fabbisogni energetici "
                     "dell’immobile sito in ")
      << Dato(dati.field(QStringLiteral("COMUNE")).asString()) << " ("
      << Dato(dati.field(QStringLiteral("SIGLA")).asString()) << ")";
    const QString ubicazione = dati.field(QStringLiteral("UBICAZIONE")).asString();
    // The comma belongs to the address, so an empty UBICAZIONE leaves neither behind.
    if (!ubicazione.isEmpty())
        t << ", " << Dato(ubicazione);
    // The diagnosis ends with a full stop, whereas the audit text ends with a comma and stays open
    // for the words that follow the variable.
    if (diagnosi)
        t << (donna ? ", presso il quale si è recata in sopralluogo." : ", presso il quale si è recato in sopralluogo.");
    else
        t << ", ha svolto un approfondito esame delle unità immobiliari costituenti l’edificio e delle relative "
             "strutture disperdenti (pareti, solai, infissi e ponti termici) e in qualità di tecnico incaricato,";
    return t;
}

// Answers false when the diagnosis table is closed. The zone temperatures and the results part
// both ask here, so the summer lines and the summer table appear or vanish together.
bool ServizioRaffrescamentoDiagnosi(Pratica &p)
{
    return p.DBISAMTableDATI_DGN.active() && p.DBISAMTableDATI_DGN.field(QStringLiteral("SERVIZIO_RFC_DGN")).asBool();
}

// Makes one block for each EDIFICIO row of TIPO 1, in ORDINE and then IDUNICO order, with the
// summer half added only when the cooling service is on.
TestoComposto TemperatureZoneDiagnosi(Pratica &p)
{
    CopiaLavoro zone(p, QStringLiteral("QVNRTM6_"),
                     QStringLiteral("SELECT IDUNICO, DESCRIZIONEBREVE, TEMPERATURAINTERNA_DGN, "
                                    "TEMPERATURAINTERNA_RFC_DGN, ORDINE FROM EDIFICIO WHERE TIPO = :TIPO "
                                    "ORDER BY ORDINE, IDUNICO"),
                     {{QStringLiteral("TIPO"), 1}});
    const bool raffrescamento = ServizioRaffrescamentoDiagnosi(p);
    std::vector<TestoComposto> blocchi;
    // A reference obtained from the copy, so zone has to stay in scope for the whole loop.
    db::Table &t = zone.tabella();
    for (t.first(); !t.eof(); t.next()) {
        // The row's IDUNICO becomes part of the chart names and ties each chart to its zone: zone
        // 12 gets $GRAFICOTEMPERATURERSC.12$.
        const QString id = QString::number(t.field(QStringLiteral("IDUNICO")).asInteger());
        TestoComposto b("- ");
        b.dato(t.field(QStringLiteral("DESCRIZIONEBREVE")).asString())
            << kAcapo << "Climatizzazione invernale " << Numero15(t.field(QStringLiteral("TEMPERATURAINTERNA_DGN")))
            << " °C" << kAcapo << "$GRAFICOTEMPERATURERSC." << id << "$";
        if (raffrescamento)
            b << "Climatizzazione estiva " << Numero15(t.field(QStringLiteral("TEMPERATURAINTERNA_RFC_DGN"))) << " °C"
              << kAcapo << "$GRAFICOTEMPERATURERFC." << id << "$";
        blocchi.push_back(b);
    }
    return TestoComposto::Unisci(blocchi, kAcapo);
}

// Describes the emission type of a single generator, the record the table stands on once opened;
// further generators are not looked at.
QString TipoEmissioneGeneratore(Pratica &p)
{
    // The position is the code minus one, so the order must not change: code 4 reads index 3,
    // "Radiatori". A new entry goes at the end, together with the upper limit in the check below.
    static const char *const kTesti[] = {
        "Termoconvettori", "Ventilconvettori", "Bocchette aria calda", "Radiatori",
        "Radiatori con superficie di emissione piana e continua", "Pannelli radianti isolati dalle strutture",
        "Pannello annegato a pavimento", "Pannello annegato a soffitto",
    };
    db::Table generatori(db::Database::openFolder(p.cArchivioPath), QStringLiteral("GENERATORE"));
    generatori.open();
    if (generatori.isEmpty())
        return {};
    const qint64 codice = generatori.field(QStringLiteral("TIPOEMISSIONE")).asInteger();
    // Codes outside 1 to 8, such as the 0 of a field not filled in, give an empty text and never
    // index past the array.
    return codice >= 1 && codice <= 8 ? QString::fromUtf8(kTesti[codice - 1]) : QString();
}

// Lays out headings and table names around two facts read here: the cooling service, which adds
// the RFC table, and NZEB, which picks the SI or NO line.
TestoComposto RisultatiDiagnosi(Pratica &p)
{
    TestoComposto t;
    t << kAcapo << "<UNDERLINE><BOLD>DATI DEL SISTEMA EDIFICIO-IMPIANTO</UNDERLINE></BOLD>" << kAcapo << kAcapo
      << "$TABELLA.CALCOLIEDIFICIODGNRSC$" << kAcapo;
    if (ServizioRaffrescamentoDiagnosi(p))
        t << "$TABELLA.CALCOLIEDIFICIODGNRFC$";
    t << kAcapo << "<BOLD>RISULTATI RELATIVI AL CALCOLO STANDARD</BOLD>" << kAcapo << kAcapo
      << (p.DBISAMTableDATI.field(QStringLiteral("NZEB")).asBool() ? "Edificio energia quasi zero: SI"
                                                                   : "Edificio energia quasi zero: NO")
      << kAcapo << "$TABELLA.VERIFICHEFINALIDGN$";
    return t;
}

// Lists the years in table order without sorting them. A year found again is dropped, so rows
// 2021, 2022, 2021 give "2021, 2022".
TestoComposto AnniConsumiReali(Pratica &p)
{
    db::Table consumi(db::Database::openFolder(p.cArchivioPath), QStringLiteral("CONSUMI_DGN"));
    consumi.open();
    QStringList anni;
    for (consumi.first(); !consumi.eof(); consumi.next()) {
        const QString anno = TestoCampo(consumi.field(QStringLiteral("ANNO")));
        if (!anni.contains(anno, Qt::CaseInsensitive))
            anni << anno;
    }
    return Dato(anni.join(QStringLiteral(", ")));
}

// Only for the diagnosis report: the table that its window makes just before it composes.
TestoComposto ValidazioneModello(Pratica &p)
{
    db::Table validazione(db::Database::memory(), QStringLiteral("VALIDAZIONEMODELLO"));
    validazione.open();
    // anni grows in the loop header and so counts each row, while nonCongrui counts only the
    // failed ones; the verdict needs both.
    int anni = 0, nonCongrui = 0;
    // The stored value is first turned into its printed wording, and that wording is compared.
    // Changing the text returned by TestoCongruita means changing this literal too, or no row
    // would count as failed.
    for (validazione.first(); !validazione.eof(); validazione.next(), ++anni)
        if (TestoCongruita(TestoCampo(validazione.field(QStringLiteral("CONGRUITA")))) == QLatin1String("NON CONFORME"))
            ++nonCongrui;
    // The number of failed years the user accepts. With three years, one of them failed and
    // NONCONFORMITA at 1, the verdict function receives 3, 1, 1.
    const int tollerati = int(p.DBISAMTableDATI_DGN.field(QStringLiteral("NONCONFORMITA")).asInteger());
    // The plus binds tighter than the stream operator, so the sentence and its verdict are joined
    // first and then appended as one string.
    return TestoComposto("$TABELLA.VALIDAZIONEMODELLO$")
           << kAcapo << QStringLiteral("Il modello di calcolo risulta ") + TestoConformitaModello(anni, nonCongrui, tollerati);
}

QString EdificioEnergiaQuasiZero(Pratica &p)
{
    // The same NZEB flag drives the SI or NO line of RisultatiDiagnosi, which keeps the two
    // statements of the document in agreement.
    if (!p.DBISAMTableDATI.field(QStringLiteral("NZEB")).asBool())
        return QStringLiteral("Si dichiara che l’edificio oggetto della presente relazione non può essere definito "
                              "“edificio ad energia quasi zero”.");
    return QStringLiteral("Si dichiara che l’edificio oggetto della presente relazione può essere definito “edificio "
                          "ad energia quasi zero” in quanto sono contemporaneamente rispettati:")
           + kAcapo
           + QStringLiteral("- tutti i requisiti previsti dalla lettera b), del comma 2, del paragrafo 3.3 del decreto "
                            "di cui all’articolo 4, comma 1 del decreto legislativo 192/2005, secondo i valori "
                            "vigenti dal 1° gennaio 2019 per gli edifici pubblici e dal 1° gennaio 2021 per tutti gli "
                            "altri edifici;")
           + kAcapo
           + QStringLiteral("- gli obblighi di integrazione delle fonti rinnovabili nel rispetto dei principi minimi "
                            "di cui all’allegato 3, paragrafo 1, lettera c), del decreto legislativo 3 marzo 2011, "
                            "n.28.");
}

// Makes a block for each row of RACCOMANDAZIONI that has a parent, in table order.
TestoComposto InterventiDiagnosi(Pratica &p)
{
    db::Table misure(db::Database::openFolder(p.cArchivioPath), QStringLiteral("RACCOMANDAZIONI"));
    misure.open();
    std::vector<TestoComposto> blocchi;
    for (misure.first(); !misure.eof(); misure.next()) {
        // Rows whose PADRE is zero or negative are not printed and use up no number.
        if (misure.field(QStringLiteral("PADRE")).asInteger() <= 0)
            continue;
        const auto numero = [&](const char *campo) { return FormattaNumero(misure.field(QLatin1String(campo)).asDouble(), 2); };
        TestoComposto b;
        // The number comes from the blocks already stored, so it runs without gaps: rows with
        // PADRE 0, 3, 3 print as Soluzione 1 and 2. The block must therefore be stored only after
        // this line. The payback time is cut, not rounded: 7.9 prints as 7 anni.
        b << "Soluzione " << QString::number(blocchi.size() + 1) << kAcapo << "Intervento: "
          << Dato(misure.field(QStringLiteral("DESCRIZIONEBREVE")).asString()) << kAcapo << "Costo: € "
          << numero("COSTOINTERVENTO") << kAcapo << "Indice di prestazione energetica raggiungibile: kWh/m² "
          << numero("EPGLRAGG") << kAcapo << "Classe energetica raggiungibile: "
          << Dato(misure.field(QStringLiteral("CLASSERAGG")).asString()) << kAcapo << "Tempo di ritorno: "
          << QString::number(qint64(std::trunc(misure.field(QStringLiteral("TEMPORITORNO")).asDouble()))) << " anni"
          << kAcapo;
        blocchi.push_back(b);
    }
    return TestoComposto::Unisci(blocchi, kAcapo);
}

} // namespace

// Registers both declarations whichever document is being made, each under its own name.
void AggiungiTestiTecnicoDiagnosi(TStampaDocumentiForm &f)
{
    Pratica &p = *f.fPraticaForm;
    AggiungiVariabile(f, QStringLiteral("DATITECNICO.RELAZIONEDGN"), DichiarazioneTecnico(f, Dichiarazione::Diagnosi));
    AggiungiVariabile(f, QStringLiteral("DATITECNICO.RELAZIONE102"), DichiarazioneTecnico(f, Dichiarazione::Audit102));
    // A closed diagnosis table counts as a difference of zero and so leads to the wording that
    // requires the standard.
    const double differenza = p.DBISAMTableDATI_DGN.active()
                                  ? p.DBISAMTableDATI_DGN.field(QStringLiteral("DIFFERENZAFT")).asDouble()
                                  : 0.0;
    // The limit itself is excluded: 50 still makes the standard necessary, 50.1 lets it be left
    // out.
    AggiungiVariabile(f, QStringLiteral("APPLICAZIONE10200"),
                      differenza > 50 ? QStringLiteral("è possibile non applicare la norma UNI 10200")
                                      : QStringLiteral("è necessario applicare la norma UNI 10200"));
    AggiungiVariabile(f, QStringLiteral("EDIFICIO.ELENCO.DATITERMICI_DGN"), TemperatureZoneDiagnosi(p));
}

void AggiungiTestiDiagnosi(TStampaDocumentiForm &f)
{
    Pratica &p = *f.fPraticaForm;
    AggiungiVariabile(f, QStringLiteral("GENERATORE.TIPOEMISSIONE"), TipoEmissioneGeneratore(p));
    AggiungiVariabile(f, QStringLiteral("RISULTATI.DIAGNOSI"), RisultatiDiagnosi(p));
    AggiungiVariabile(f, QStringLiteral("ANNICONSUMIREALI"), AnniConsumiReali(p));
    // Only the names of two tables, one under the other; no data is read for it here.
    AggiungiVariabile(f, QStringLiteral("RAFFRONTOCONSUMI"),
                      QStringLiteral("$TABELLA.CONFRONTOCONSUMI$") + kAcapo + QStringLiteral("$TABELLA.CONFRONTOCOSTI$"));
    // The memory table exists only for this report, so the base text's name is checked before
    // anything tries to open it. The comparison is case-sensitive.
    if (f.cTestoBase.contains(QLatin1String("RelazioneDiagnosi")))
        AggiungiVariabile(f, QStringLiteral("VALIDAZIONEMODELLO"), ValidazioneModello(p));
    AggiungiVariabile(f, QStringLiteral("DATI.NZEB"), EdificioEnergiaQuasiZero(p));
    AggiungiVariabile(f, QStringLiteral("DIAGNOSI.INTERVENTI"), InterventiDiagnosi(p));
}
