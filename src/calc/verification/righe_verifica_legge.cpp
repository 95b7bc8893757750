/*
 * Writes the rows of the legal check table and runs the frame around a regime's checks.
 * Constructing a PassaggioVerificheLegge empties the table and disables its controls; the regime
 * then adds rows and collects missing-data messages, and Concludi either keeps those rows or
 * replaces them with the list of what blocks the calculation. Rows written here go through
 * AggiungiRigaVerificaLegge, which derives the picture from the outcome text, so the wording of an
 * outcome is also data. Tabella() decides on each call whether they land in the project's own
 * table or in a private one registered for it.
 */
#include "calc/verification/righe_verifica_legge.h"

#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/routines/base/codici_errore.h"
#include "common/field_display.h"
#include "common/table_routines.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"

#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"

#include <map>

int ImmagineEsito(const QString &esito)
{
    const QString e = esito.toUpper();
    int immagine = -1;
    if (e.contains(QLatin1String("VERIFICAT")))
        immagine = 1;
    // This test has to come second: "NON Verificato", in capitals, also holds "VERIFICAT", so it
    // first gives 1 and is corrected to 0 here. "non verificabile" goes on with a B where both
    // patterns want a T, so it matches neither and stays -1.
    if (e.contains(QLatin1String("NON VERIFICAT")))
        immagine = 0;
    return immagine;
}

void AggiungiRigaVerificaLegge(db::Table &t, int ordine, const QString &tipoCalcolo, const QString &descrizione,
                               const QString &unita, double calcolato, double limite, const QString &esito,
                               int tipoVerifica, bool visibile)
{
    t.append();
    t.field(QStringLiteral("ORDINE")).setInteger(ordine);
    t.field(QStringLiteral("TIPOCALCOLO")).setString(tipoCalcolo);
    t.field(QStringLiteral("DESCRIZIONE")).setString(descrizione);
    t.field(QStringLiteral("UNITA")).setString(unita);
    // A reader cannot tell a computed 0 from a row that has no value at all, such as a note: both
    // leave the field unset.
    if (calcolato != 0.0)
        t.field(QStringLiteral("CALCOLATO")).setDouble(calcolato);
    t.field(QStringLiteral("LIMITE")).setDouble(limite);
    t.field(QStringLiteral("ESITO")).setString(esito);
    t.field(QStringLiteral("IMMAGINE")).setInteger(ImmagineEsito(esito));
    // The names follow the order of TipoVerificaRiga from 1 to 4, hence the k - 1. At most one
    // flag is true; RigaOrdinaria (0) matches no k and clears all four.
    static const char *const kFlag[] = {"VERIFICAULIM", "VERIFICAULIM30", "VERIFICAULIMDIVISORI", "VERIFICAGGLSH"};
    for (int k = 1; k <= 4; ++k)
        t.field(QLatin1String(kFlag[k - 1])).setBool(k == tipoVerifica);
    t.field(QStringLiteral("VISIBILE")).setBool(visibile);
    t.post();
}

void AggiungiRigaVerdetto(db::Table &t, int ordine, const QString &tipoCalcolo, const QString &descrizione,
                          const QString &unita, double calcolato, double limite, bool nonVerificata,
                          const QStringList &mancanti, int tipoVerifica, bool visibile, const QString &nome)
{
    // A failure outranks missing values: with nonVerificata set the row says "NON Verificato" even
    // if `mancanti` has entries. Only a check that has not failed but lacks data becomes "non
    // verificabile".
    const QString esito = nonVerificata || mancanti.isEmpty() ? EsitoVerifica(!nonVerificata, nome)
                                                              : QLatin1String(kEsitoNonVerificabile);
    AggiungiRigaVerificaLegge(t, ordine, tipoCalcolo, descrizione, unita, calcolato, limite, esito, tipoVerifica,
                              visibile);
    for (const QString &m : mancanti)
        AggiungiRigheNota(t, ordine, m, visibile);
}

namespace {

// A check row keeps 150 characters of its text: a longer one goes on in the rows below, cut at
// a space.
QStringList TestoPerRighe(const QString &testo)
{
    constexpr qsizetype kLarghezza = 150;
    QStringList righe;
    QString resto = testo;
    while (!resto.isEmpty()) {
        qsizetype taglio = resto.size();
        if (taglio > kLarghezza) {
            // The search runs backwards from index 150, so a space just after the 150th character
            // still allows a full row.
            taglio = resto.lastIndexOf(QLatin1Char(' '), kLarghezza);
            // Without a usable space the text is cut hard at 150: 320 characters with no space
            // give rows of 150, 150 and 20. This also keeps the loop moving, because a cut of -1
            // would take the whole text and leave the whole text as the rest.
            if (taglio <= 0)
                taglio = kLarghezza;
        }
        righe << resto.left(taglio);
        // Trimming drops the space at the cut, so the next row does not start with it.
        resto = resto.mid(taglio).trimmed();
    }
    return righe;
}

// A line under the blocking headline with its outcome, its text whole on the rows it needs.
void AggiungiRigaIntera(db::Table &t, int ordine, const QString &testo, const QString &esito)
{
    const QStringList righe = TestoPerRighe(testo);
    // Only the first row carries the outcome; the rows that continue the text leave it empty but
    // share the ORDINE.
    for (qsizetype i = 0; i < righe.size(); ++i)
        AggiungiRigaVerificaLegge(t, ordine, {}, righe[i], {}, 0, 0, i == 0 ? esito : QString(), RigaOrdinaria, true);
    // An empty text gives no pieces, yet its outcome must still appear, so one row is written for
    // it.
    if (righe.isEmpty())
        AggiungiRigaVerificaLegge(t, ordine, {}, {}, {}, 0, 0, esito, RigaOrdinaria, true);
}

} // namespace

// An empty note adds no row, unlike an empty line of AggiungiRigaIntera, which has an outcome to
// show.
void AggiungiRigheNota(db::Table &t, int ordine, const QString &nota, bool visibile)
{
    for (const QString &riga : TestoPerRighe(nota))
        AggiungiRigaVerificaLegge(t, ordine, QString(), riga, QString(), 0, 0, QString(), RigaOrdinaria, visibile);
}

QString RimedioErroreCalcolo(const QString &codice)
{
    // Keys are compared as text, so the leading zero counts: "08" finds its remedy, "8" gets the
    // general sentence.
    static const std::map<QString, const char *> kRimedi = {
        {QStringLiteral("01"), "indicare la potenza nominale nella pagina del generatore"},
        {QStringLiteral("02"), "completare la distribuzione nella pagina dell'impianto: il rendimento di distribuzione, "
                               "le tubazioni per il metodo analitico (Appendice A) oppure il metodo dei prospetti"},
        {QStringLiteral("03"), "completare nella pagina del generatore il rendimento di generazione, dichiarato o "
                               "calcolato (\"Calcola rendimento di generazione\"), o il suo circuito di distribuzione: "
                               "le tubazioni o, per il riscaldamento, i Prospetti 21"},
        {QStringLiteral("04"), "inserire gli elementi disperdenti della zona non servita"},
        {QStringLiteral("05"), "inserire i dati dello scambio con il terreno del vano (pulsante del terreno)"},
        {QStringLiteral("06"), "indicare le trasmittanze della struttura con i pannelli annegati (scheda RISCALDAMENTO "
                               "della zona)"},
        {QStringLiteral("07"), "controllare i dati prestazionali e le temperature di cut-off della pompa di calore"},
        {QStringLiteral("08"), "associare un impianto alla zona (scheda IMPIANTI della zona)"},
        {QStringLiteral("09"), "indicare gli EER alle varie percentuali di carico (scheda RAFFRESCAMENTO)"},
        {QStringLiteral("10"), "indicare i millesimi di trasporto della zona (scheda PARAMETRI TERMICI)"},
        {QStringLiteral("11"), "correggere i dati del componente indicato nell'archivio della pratica"},
        {QStringLiteral("12"), "controllare la temperatura interna della zona e quella esterna di progetto"},
        {QStringLiteral("13"), "inserire il dato o compilare la tabella indicata"},
    };
    const auto r = kRimedi.find(codice);
    return r == kRimedi.end() ? QStringLiteral("correggere il dato indicato") : QString::fromUtf8(r->second);
}

QString SuggerimentoTipoIntervento(int tipo)
{
    static const char *const kTesti[] = {
        "OPERE RELATIVE A EDIFICI DI NUOVA COSTRUZIONE (D.Lgs. 192/2005 - art. 3, comma 1)",
        "OPERE RELATIVE A RISTRUTTURAZIONE INTEGRALE DEGLI ELEMENTI EDILIZI COSTITUENTI L'INVOLUCRO DI EDIFICIO "
        "ESISTENTE AVENTE SUPERFICIE UTILE SUPERIORE A 1000 m² (D.Lgs. 192/2005 - art. 3, comma 2, lett. a, n. 1)",
        "OPERE RELATIVE A DEMOLIZIONE E RICOSTRUZIONE IN MANUTENZIONE STRAORDINARIA DI EDIFICIO ESISTENTE CON "
        "SUPERFICIE UTILE SUPERIORE A 1000 m² (D.Lgs. 192/2005 - art. 3, comma 2, lett. a, n. 2)",
        "OPERE RELATIVE A AMPLIAMENTO DELL'EDIFICIO DI ENTITÁ VOLUMETRICAMENTE SUPERIORE AL 20% DELL'INTERO "
        "EDIFICIO ESISTENTE (D.Lgs. 192/2005 - art. 3, comma 2, lett. b)",
        "OPERE RELATIVE A RISTRUTTURAZIONE TOTALE/PARZIALE O MANUTENZIONE STRAORDINARIA DELL'INVOLUCRO EDILIZIO DI "
        "EDIFICIO ESISTENTE CON SUPERFICIE UTILE FINO A 1000 m² (D.Lgs. 192/2005 - art. 3, comma 2, lett c, n. 1)",
        "OPERE RELATIVE A NUOVA INSTALLAZIONE O RISTRUTTURAZIONE DI IMPIANTO TERMICO IN EDIFICIO ESISTENTE "
        "(D.Lgs. 192/2005 - art. 3, comma 2, lett. c, n. 2)",
        "OPERE RELATIVE A NUOVA INSTALLAZIONE O RISTRUTTURAZIONE DI IMPIANTO TERMICO IN EDIFICIO ESISTENTE "
        "(Potenza < 100 kW) (D.Lgs. 192/2005 - art. 3, comma 2, lett c, n. 2)",
        "OPERE RELATIVE A SOSTITUZIONE DEL GENERATORE DI CALORE (D.Lgs. 192/2005 - art.3 comma 2, lett c, n. 3)",
    };
    // Keeps the index inside the eight texts: kind 1 reads entry 0 and kind 8 entry 7. Text that
    // toInt() cannot read arrives here as 0 and gives no hint.
    if (tipo < 1 || tipo > 8)
        return {};
    return QString::fromUtf8(kTesti[tipo - 1]);
}

namespace {

// Besides being the headline, this text is the marker that VerificheConErroriBloccanti compares
// with the row of ORDINE 1, so the writer and that test must share this constant.
const QString kTitoloErroriBloccanti = QStringLiteral("IMPOSSIBILE EFFETTUARE CORRETTAMENTE I CALCOLI E LE VERIFICHE DI LEGGE");

// Drops and makes again the check table in MEMORY; zeros show as empty cells.
void RicreaTabellaVerifiche(db::Table &t)
{
    // The cursor is closed before its table is dropped and opened again only once the new one
    // exists. The table name stays the same, and all rows written so far are lost.
    t.close();
    CancellaTabellaMemoria(t.tableName());
    schema::CreaMemoriaVerificheLegge(t.tableName());
    t.open();
    for (const db::FieldDef &f : t.fieldDefs())
        if (f.type == db::FieldType::BCD)
            t.setOnGetText(f.name, TestoLimiteCampo);
    t.refresh();
}

} // namespace

bool VerificheConErroriBloccanti(Pratica &pratica)
{
    const QString nome = pratica.DBISAMTableVERIFICHELEGGE.tableName();
    // Without a table there has been no check to report, and opening the cursor below needs one.
    if (nome.isEmpty() || !db::Database::memory()->tableExists(nome))
        return false;
    // A separate cursor does the search, so the record shown by the project's own cursor does not
    // move. It looks at the project's table by name and ignores a private table registered for the
    // project.
    db::Table righe(db::Database::memory(), nome);
    righe.open();
    return righe.locate(QStringLiteral("ORDINE"), 1)
           && righe.field(QStringLiteral("DESCRIZIONE")).asString() == kTitoloErroriBloccanti;
}

PassaggioVerificheLegge::PassaggioVerificheLegge(Pratica &pratica, FinestraVerifiche &finestra)
    : pratica_(pratica), finestra_(finestra)
{
    finestra_.ImpostaTitoloPannello(QStringLiteral(" Verifiche di legge"));
    db::Table &t = Tabella();
    // Controls stay disabled from here until Concludi, or until the destructor if the pass is
    // abandoned.
    t.disableControls();
    RicreaTabellaVerifiche(t);
}

PassaggioVerificheLegge::~PassaggioVerificheLegge()
{
    // Covers a pass that ends before Concludi, for example through an exception: the controls
    // disabled by the constructor are enabled here. After Concludi the flag prevents enabling them
    // a second time.
    db::restoreOnExit([&] {
        if (!concluso_)
            Tabella().enableControls();
    });
}

namespace {

// The private check table of each project that has one now.
std::map<const Pratica *, db::Table *> &TabelleVerifichePrivate()
{
    static std::map<const Pratica *, db::Table *> tabelle;
    return tabelle;
}

} // namespace

TabellaVerifichePrivata::TabellaVerifichePrivata(Pratica &pratica, db::Table &tabella) : pratica_(pratica)
{
    // For a project not yet in the map, operator[] creates a null entry, so precedente_ is null
    // for the outermost guard and points to the outer table for a nested one.
    db::Table *&voce = TabelleVerifichePrivate()[&pratica];
    precedente_ = voce;
    voce = &tabella;
}

TabellaVerifichePrivata::~TabellaVerifichePrivata()
{
    // Nested guards of one project must end in reverse order of creation, since each puts back
    // what it found. The outermost erases the entry, and Tabella() returns to the project's own
    // table.
    if (precedente_)
        TabelleVerifichePrivate()[&pratica_] = precedente_;
    else
        TabelleVerifichePrivate().erase(&pratica_);
}

// The lookup is repeated on every call, so a TabellaVerifichePrivata must outlive the whole pass.
// If it began or ended midway, controls would be disabled on one table and enabled on the other.
db::Table &PassaggioVerificheLegge::Tabella()
{
    const auto &privati = TabelleVerifichePrivate();
    if (const auto it = privati.find(&pratica_); it != privati.end())
        return *it->second;
    return pratica_.DBISAMTableVERIFICHELEGGE;
}

void PassaggioVerificheLegge::Concludi(db::Table *risultatiLetti, db::Table *erroriCalcolo)
{
    db::Table &t = Tabella();
    t.refresh();
    // a note on where a value came from, or a reference value the archives lack (whose checks
    // say "non verificabile"), stops nothing; any other row of the list does
    const bool conErrori = erroriCalcolo && !ErroriBloccantiCalcolo(*erroriCalcolo).isEmpty();
    // Either source is enough to replace the regime's rows. A list holding only notes leaves
    // conErrori false, so the check rows stay and the notes are not listed.
    if (!DatiMancanti.isEmpty() || conErrori) {
        RicreaTabellaVerifiche(t);
        AggiungiRigaVerificaLegge(t, 1, {}, kTitoloErroriBloccanti, {}, 0, 0, {}, RigaOrdinaria, true);
        AggiungiRigaVerificaLegge(t, 2, {}, {}, {}, 0, 0, {}, RigaOrdinaria, true);
        // Rows 1 and 2 are the headline and a blank line. With one message, one blocking error and
        // one note, the message takes ORDINE 3, the error 4 and the note 5.
        int ordine = 3;
        // each line says whether it stops the calculation and, for an error, its code (a link to
        // the item at fault) and what to do
        for (const QString &messaggio : DatiMancanti)
            AggiungiRigaIntera(t, ordine++, messaggio, QLatin1String(kEsitoBloccante));
        if (conErrori) {
            db::Table &e = *erroriCalcolo;
            // the errors that block first, then the notes
            for (const bool note : {false, true}) {
                for (e.first(); !e.eof(); e.next()) {
                    const QString descrizione = e.field(QStringLiteral("DESCRIZIONE")).asString();
                    const QString codice = e.field(QStringLiteral("CODICERRORE")).asString();
                    if (ErroreNonBloccante(codice) != note)
                        continue;
                    // Adding the description makes DatiMancanti non-empty even when the regime
                    // reported nothing, which hides the outcome columns below.
                    DatiMancanti << descrizione;
                    e.edit();
                    // Ties the error to its row in the check table; it must be stored before
                    // `ordine` moves on.
                    e.field(QStringLiteral("IDERRORE")).setInteger(ordine);
                    e.post();
                    AggiungiRigaIntera(t, ordine, descrizione, QStringLiteral("CODICE.") + codice);
                    // The explanation shares the ORDINE of its error, and only then does the
                    // number advance.
                    AggiungiRigheNota(t, ordine++,
                                      note ? QStringLiteral("    [%1] Nota: non blocca i calcoli né le stampe.").arg(codice)
                                           : QStringLiteral("    [%1] BLOCCA I CALCOLI. Cosa fare: %2, poi premere "
                                                            "\"Calcola\".")
                                                 .arg(codice, RimedioErroreCalcolo(codice)),
                                      true);
                }
            }
        }
    }
    finestra_.MostraColonneEsito(DatiMancanti.isEmpty());
    db::Table &dati = pratica_.DBISAMTableDATI;
    if (dati.active()) {
        const QString tipo = dati.field(QStringLiteral("TIPOINTERVENTO")).asString().trimmed();
        // An empty or unknown kind of works leaves the panel's hint as it was.
        if (!tipo.isEmpty()) {
            const QString suggerimento = SuggerimentoTipoIntervento(tipo.toInt());
            if (!suggerimento.isEmpty())
                finestra_.ImpostaSuggerimentoPannello(suggerimento);
        }
    }
    t.first();
    t.refresh();
    // Set before the controls are enabled, so that the destructor does not enable them again.
    concluso_ = true;
    t.enableControls();
    // The caller may pass a table whose controls are already enabled; the test avoids an unmatched
    // enable.
    if (risultatiLetti && risultatiLetti->controlsDisabled())
        risultatiLetti->enableControls();
}

QString EsitoVerifica(bool verificato, const QString &nome)
{
    // ImmagineEsito recognises both wordings by their stem, so a change here must keep "VERIFICAT"
    // and "NON VERIFICAT" readable in them.
    QString esito = verificato ? QStringLiteral("VERIFICATO") : QStringLiteral("NON Verificato");
    if (!nome.isEmpty())
        esito += QStringLiteral(" [") + nome + QLatin1Char(']');
    return esito;
}
