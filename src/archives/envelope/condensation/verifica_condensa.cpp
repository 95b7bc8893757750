/*
 * Checks opaque structures for surface and interstitial condensation and turns the outcome into
 * the texts shown to the user. The project loop walks the walls and then the horizontal
 * structures, places the element cursor, empties the yearly table and runs the single-structure
 * check, stopping at the first failure that counts. That check works through shared table cursors:
 * each Glaser month leaves its condensate in the structure row, where it is read back before the
 * next month overwrites it. The yearly table holds the total rows, which the later steps find
 * again by order and type.
 */
#include "archives/envelope/condensation/verifica_condensa.h"

#include "archives/envelope/condensation/condense_annuali.h"
#include "archives/envelope/condensation/glaser_mese.h"

#include "common/calculation_progress.h"
#include "common/months.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "common/physics/cursori.h"
#include "common/physics/elementi_progetto.h"
#include "common/physics/strati.h"
#include "common/physics/vapore.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

const QString Verificata = QStringLiteral("VERIFICATA");

QString MeseMaiuscolo(int mese)
{
    QString nome = NomeMese(mese);
    // Indexing an empty QString is out of range, so an empty month name is returned as it is.
    if (!nome.isEmpty())
        nome[0] = nome[0].toUpper();
    return nome;
}

// The number as a general float text: up to 15 significant digits, no grouping.
QString FormatoGenerale(double valore)
{
    // The 'g' format drops trailing zeros, so 0.875 with a comma as separator becomes "0,875", and
    // it switches to an exponent for very small values.
    QString testo = QString::number(valore, 'g', 15);
    return testo.replace(u'.', FormatoNumeriProgramma().separatoreDecimale);
}

// Runs on every way out of the scope.
class AllaFine {
public:
    explicit AllaFine(std::function<void()> azione) : azione_(std::move(azione)) {}
    ~AllaFine()
    {
        // A destructor is noexcept by default: an exception leaving it would terminate the
        // program, even when no other error is under way.
        try {
            azione_();
        } catch (...) {
            // the error on its way out matters more
        }
    }
    // Without copies the action runs exactly once for each guard.
    AllaFine(const AllaFine &) = delete;
    AllaFine &operator=(const AllaFine &) = delete;

private:
    std::function<void()> azione_;
};

// Calendar month at position `ordine` (from 1) of a cycle that begins with `inizio`. Starting from
// September, position 4 gives (9 + 4 - 2) % 12 + 1 = 12 and position 5 wraps to 12 % 12 + 1 = 1.
int MeseDelCiclo(int inizio, int ordine) { return (inizio + ordine - 2) % 12 + 1; }

} // namespace

// For each month, derives the lowest surface temperature that keeps the humidity at the surface
// within the zone's limit, expresses it as a temperature factor and keeps the month with the
// highest one. The structure passes when its own factor is greater.
void VerificaCondensaSuperficiale(db::Table &struttura, db::Table &elemento, db::Table &dati,
                                  TVerificaSuperficiale &risultato)
{
    risultato.nMese = 0;
    risultato.nFRsiMax = 0;
    db::Table edificio(elemento.database(), QStringLiteral("EDIFICIO"));
    bool zona = false;
    // Without a database the zone stays unfound and the month stays 0, which
    // VerificaCondensaStruttura reports as "ERRORE".
    if (elemento.database()) {
        edificio.open();
        zona = TrovaZonaElemento(elemento, edificio);
    }
    if (zona) {
        const double umiditaMax = edificio.field(QStringLiteral("UMIDITARELATIVAINTERNAMAX")).asDouble();
        const QString zonaClimatica = dati.field(QStringLiteral("ZONACLIMA")).asString();
        const bool mezziMesi = dati.field(QStringLiteral("T_MEZZIMESI_CALCOLATE")).asBool();
        for (int mese = 1; mese <= 12; ++mese) {
            const QString codice = QLatin1String(MesiAbbreviati[size_t(mese - 1)]);
            const double thetaI = edificio.field(QStringLiteral("GLASER_TEMP_") + codice).asDouble();
            const double phiI = edificio.field(QStringLiteral("GLASER_UMIDITA_") + codice).asDouble() / 100.0;
            const double thetaE = dati.field(CampoTemperaturaEsternaGlaser(mese, zonaClimatica, mezziMesi)).asDouble();
            const double pi = phiI > 0 ? phiI * PressioneSaturazione(thetaI) : 0.0;
            // Saturation pressure the surface needs so that the vapour pressure stays at the
            // humidity limit: a vapour pressure of 1200 with a limit of 80 % needs 1200 / 0.8 =
            // 1500. The dew point of that value is the minimum surface temperature.
            const double psatMin = umiditaMax != 0 ? pi / (umiditaMax / 100.0) : 0.0;
            const double thetaSiMin = TemperaturaDiRugiada(psatMin);
            // With 20 inside, 5 outside and a minimum surface temperature of 13 the factor is (13
            // - 5) / (20 - 5) = 0.533. Equal temperatures would divide by zero.
            const double fRsiMin = thetaI != thetaE ? (thetaSiMin - thetaE) / (thetaI - thetaE) : 0.0;
            // Only months colder outside than inside compete. January is taken even with a factor
            // of zero or less, so that a later month has something to be compared with; on a tie
            // the earlier month stays.
            if (thetaE < thetaI && (mese == 1 || fRsiMin > risultato.nFRsiMax)) {
                risultato.nMese = mese;
                risultato.nFRsiMax = fRsiMin;
            }
        }
    }
    if (risultato.nMese == 0)
        risultato.nFRsiMax = 0;
    const double u = struttura.field(QStringLiteral("TRASMITTANZA")).asDouble();
    // Share of the total resistance that lies outside the interior surface layer. A transmittance
    // of 0.5 gives a resistance of 2 and a factor of (2 - 0.25) / 2 = 0.875; a transmittance of
    // zero gives 0 instead of a division by zero.
    risultato.nFRsiStruttura = u > 0 ? (1.0 / u - 0.25) / (1.0 / u) : 0.0;
    // The comparison is strict: a factor equal to the required one does not pass.
    risultato.cVerifica = risultato.nFRsiStruttura > risultato.nFRsiMax ? Verificata : QStringLiteral("NON VERIFICATA");
}

// Goes through the year up to three times: a search for the start month, a pass that creates the
// total rows and diagrams, and, only if condensate was found, a pass that accumulates it. `strati`
// must have a database, because the transaction dereferences it, while `elemento` may lack one.
void VerificaCondensaStruttura(db::Table &condense, db::Table &struttura, db::Table &strati, db::Table &elemento,
                               db::Table &dati, const ArchiviStrati &archivi, FinestraCondensa *finestra,
                               TVerificaCondensa &risultato, bool disegno, bool superiore)
{
    // the month rows of the structure and its layers are written some hundred times: one commit
    db::Database::Transaction transazione(*strati.database());
    ControlliSospesi silenzio(condense);
    // Declared after the transaction and `silenzio`, so it runs before either is destroyed. It
    // also runs when an exception leaves the function, and the window then gets the texts filled
    // in so far.
    AllaFine chiusura([&] {
        condense.first();
        if (finestra)
            finestra->mostraRisultato(risultato);
    });
    db::Table edificio(elemento.database(), QStringLiteral("EDIFICIO"));
    if (elemento.database())
        edificio.open();
    // The conditions must be set before the calculation, which works on the same structure row. A
    // null `tabella` leaves the yearly table out of the calculation, and `accumula` asks for the
    // previous months' condensate to be carried in.
    auto glaser = [&](int mese, db::Table *tabella, bool accumula) {
        ImpostaCondizioniGlaserMese(mese, struttura, dati, elemento, edificio, finestra);
        return CalcolaGlaserMese(struttura, strati, tabella, archivi, accumula, superiore);
    };
    // Holds the value of the latest month calculated, so it has to be read before the next call to
    // `glaser`.
    auto condensaStruttura = [&] { return struttura.field(QStringLiteral("CONDENSAMENSILE")).asDouble(); };

    // 1. the start month: the first with condensate from September on
    int inizio = 1;
    bool condensa = false, fuoriIntervallo = false;
    // Tries September to August and stops at the first month with condensate. If none has any,
    // `inizio` stays 1 and the cycle runs from January to December.
    for (int i = 0; i < 12; ++i) {
        const int mese = MeseDelCiclo(9, i + 1);
        // A false result means that the month could not be calculated with its temperature and
        // humidity; the search ends and the interstitial check is reported as not carried out.
        if (!glaser(mese, nullptr, false)) {
            fuoriIntervallo = true;
            break;
        }
        if (condensaStruttura() > 0) {
            inizio = mese;
            condensa = true;
            break;
        }
    }

    // 2. the twelve months of the cycle and their total rows
    const DisegnatoreGlaser disegnatore = disegno ? DisegnatoreGlaserCorrente() : nullptr;
    // This pass runs in every case, so the table has its twelve total rows and the window its
    // twelve months even without condensate. The condensate columns are filled in only by step 5.
    for (int ordine = 1; ordine <= 12; ++ordine) {
        const int mese = MeseDelCiclo(inizio, ordine);
        condense.append();
        condense.field(QStringLiteral("ORDINE")).setInteger(ordine);
        condense.field(QStringLiteral("TIPO")).setInteger(TipoTotaleMese);
        condense.field(QStringLiteral("MESE")).setInteger(mese);
        condense.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Totale mese di ") + NomeMese(mese));
        condense.post();
        // The drawing function gets the structure and its layers, so the month has to be
        // calculated first. Nothing is carried over here: each diagram shows its month by itself.
        glaser(mese, nullptr, false);
        QByteArray diagramma;
        if (disegnatore) {
            diagramma = disegnatore(struttura, strati, archivi, superiore);
            // Finds the total row again by order and type before editing, rather than relying on
            // where the cursor was left.
            if (condense.findKey({ordine, TipoTotaleMese})) {
                condense.edit();
                condense.field(QStringLiteral("GLASER")).setBytes(diagramma);
                condense.post();
            }
        }
        if (finestra)
            finestra->mostraMese(ordine, MeseMaiuscolo(mese), diagramma);
    }

    // These texts are filled in only when condensate forms and dries out again, or in part when it
    // remains; clearing them keeps values of an earlier check out of the result.
    risultato.cCondensaStagionale.clear();
    risultato.cEvapora.clear();
    risultato.cMese.clear();
    if (fuoriIntervallo) {  // 3.
        risultato.cVerificaInterstiziale = QStringLiteral("NON ESEGUITA");
        risultato.cOutOfRange = QStringLiteral("Valori di Umidità e Temperatura non ammessi");
    } else if (!condensa) {  // 4.
        risultato.cVerificaInterstiziale = Verificata;
    } else {
        // 5. the cycle with the condensate carried from month to month
        double somma = 0;
        for (int ordine = 1; ordine <= 12; ++ordine) {
            condense.findKey({ordine, TipoTotaleMese});
            // The first month of the cycle starts dry; from the second on the earlier condensate
            // is carried in.
            glaser(MeseDelCiclo(inizio, ordine), &condense, ordine > 1);
            const double mensile = condensaStruttura();
            // A negative month is drying and cannot remove more than is there: 0.05, 0.02 and
            // -0.10 give totals of 0.05, 0.07 and 0, and the next month starts again from 0.
            somma = std::max(0.0, somma + mensile);
            // The calculation has just been given this same table, so the total row is looked up
            // again before it is edited.
            condense.findKey({ordine, TipoTotaleMese});
            condense.edit();
            condense.field(QStringLiteral("CONDENSAMENSILE")).setDouble(mensile);
            condense.field(QStringLiteral("CONDENSACUMULATA")).setDouble(somma);
            condense.post();
        }

        // 6. the first layer whose admissible condensate is exceeded (texts only)
        db::Table lavoro(strati.database(), strati.tableName());
        // Separate cursors on the layers and on the yearly table let this search move freely
        // without disturbing `strati` and `condense`.
        lavoro.open();
        const auto lista = StratiDallInterno(lavoro, struttura.field(QStringLiteral("IDUNICO")).asInteger(), superiore);
        db::Table interfacce(condense.database(), condense.tableName());
        interfacce.open();
        bool notato = false;
        for (size_t i = 0; i < lista.size() && !notato; ++i) {
            lavoro.gotoBookmark(lista[i].segno);
            db::Table *archivio = ArchivioStrato(lista[i].codice, archivi);
            std::optional<db::Field> tipo;
            if (archivio)
                tipo = TrovaCampoPerCodice(*archivio, lista[i].codice, QStringLiteral("TIPOFORMULACONDENSA"));
            // -1 stands for a layer whose archive or formula field was not found. It never matches
            // the "no limit" case below, so such a layer is still compared.
            const int formula = tipo ? int(tipo->asInteger()) : -1;
            const double base = tipo ? CalcolaCondensaAmmissibile(lavoro, *archivio, lista[i].codice, false) : 0.0;
            if (formula == 0 && base == 0)
                continue;  // no limit for this layer
            // A layer without an archive gets a limit of 0, so that any condensate at all exceeds
            // it.
            const double ammissibile =
                archivio ? CalcolaCondensaAmmissibile(lavoro, *archivio, lista[i].codice, true) : 0.0;
            double massima = 0;
            // Rows of the yearly table with TIPO equal to the layer's position, counted from 1
            // from the inside, carry its condensate: index 0 reads TIPO 1. The highest value of
            // the year is compared with the limit.
            for (interfacce.first(); !interfacce.eof(); interfacce.next())
                if (interfacce.field(QStringLiteral("TIPO")).asInteger() == qint64(i + 1))
                    massima = std::max(massima, interfacce.field(QStringLiteral("CONDENSACUMULATA")).asDouble());
            // Only the first layer over its limit is reported. The verdict in step 7 does not
            // depend on it.
            if (massima > ammissibile) {
                notato = true;
                risultato.cStrato = QString::number(i + 1);
                risultato.cCondensa = FormattaNumero(massima, 3);
                risultato.cCondensaAmmissibile = FormattaNumero(ammissibile, 3);
            }
        }
        risultato.cCaptionLimite = QStringLiteral("Condensa limite non verificata nello strato");
        if (!notato) {
            risultato.cStrato = QStringLiteral("NESSUNO");
            risultato.cCondensa.clear();
            risultato.cCondensaAmmissibile.clear();
        }

        // 7. the verdict: dried out by the end of the cycle?
        condense.last();
        // The table is keyed by ORDINE first, so the last row belongs to the twelfth month;
        // anything left there has not dried out within the cycle.
        if (condense.field(QStringLiteral("CONDENSACUMULATA")).asDouble() > 0) {
            risultato.cVerificaInterstiziale = QStringLiteral("NON VERIFICATA");
            risultato.cEvapora = QStringLiteral("NO");
        } else {
            double cumulata = 0;
            int mese = 0;
            for (int ordine = 1; ordine <= 12; ++ordine) {
                condense.findKey({ordine, TipoTotaleMese});
                // Adds up the opening run of wet months and stops at the first that dries or stays
                // even. Months of 0.05, 0.02 and -0.04 give a seasonal condensate of 0.07, reached
                // in the second month.
                if (condense.field(QStringLiteral("CONDENSAMENSILE")).asDouble() <= 0)
                    break;
                cumulata = condense.field(QStringLiteral("CONDENSACUMULATA")).asDouble();
                mese = int(condense.field(QStringLiteral("MESE")).asInteger());
            }
            if (mese > 0) {
                risultato.cCondensaStagionale = FormattaNumero(cumulata, 8) + u' ';
                risultato.cMese = MeseMaiuscolo(mese);
            }
            risultato.cVerificaInterstiziale = Verificata;
            risultato.cEvapora = QStringLiteral("SI");
        }
    }

    // 8. surface condensation
    TVerificaSuperficiale superficiale;
    // Carried out whatever the interstitial outcome, even when that check was not possible.
    VerificaCondensaSuperficiale(struttura, elemento, dati, superficiale);
    risultato.cVerificaSuperficiale = superficiale.cVerifica;
    risultato.cVerificaSuperficialeFRsiStruttura = FormatoGenerale(superficiale.nFRsiStruttura);
    risultato.cVerificaSuperficialeMese =
        superficiale.nMese == 0 ? QStringLiteral("ERRORE") : MeseMaiuscolo(superficiale.nMese);
    const db::Field trasmittanza = struttura.field(QStringLiteral("TRASMITTANZA"));
    // A BCD transmittance field lends its size as the number of decimals; any other field type
    // gives three.
    risultato.cVerificaSuperficialeFRsiMax =
        FormattaNumero(superficiale.nFRsiMax, trasmittanza.type() == db::FieldType::BCD ? trasmittanza.size() : 3);
    // Reached only when every step has succeeded; an exception leaves the function before the
    // commit.
    transazione.commit();
}

namespace {

// Whether an element of the structure counts for the project's verdict.
bool ElementoConta(db::Table &elementi)
{
    return !elementi.field(QStringLiteral("ESCLUDIDAVERIFICHE")).asBool() &&
           elementi.field(QStringLiteral("TIPOSOLAIO")).asString() != QLatin1String("5") &&
           elementi.field(QStringLiteral("ORIENTAMENTO")).asString() != QLatin1String("Parete Interna") &&
           !elementi.field(QStringLiteral("PARETEINTERNA")).asBool();
}

// Scans from the first row and leaves the cursor on the match or at the end, so a caller that
// needs a particular element must position the table again.
bool UsatoDaElementoCheConta(db::Table &elementi, const QString &codice)
{
    for (elementi.first(); !elementi.eof(); elementi.next())
        if (elementi.field(QStringLiteral("CODICESTRUTTURA")).asString() == codice && ElementoConta(elementi))
            return true;
    return false;
}

// Puts the cursor on the first element of the structure (one that counts when there is
// one), whose room gives the interior conditions; on the first element when none uses it.
void VaiAElementoDellaStruttura(db::Table &elementi, const QString &codice)
{
    std::optional<db::Bookmark> primo;
    for (elementi.first(); !elementi.eof(); elementi.next()) {
        if (elementi.field(QStringLiteral("CODICESTRUTTURA")).asString() != codice)
            continue;
        // A counting element ends the search at once, even if others that do not count came before
        // it; the first of those is remembered only as a fallback.
        if (ElementoConta(elementi))
            return;
        if (!primo)
            primo = elementi.bookmark();
    }
    if (primo)
        elementi.gotoBookmark(*primo);
    else
        elementi.first();
}

} // namespace

// Opens its own tables on the project folder and returns at the first failing structure that
// counts, so later ones are not examined. A project with no structure to check yields
// "VERIFICATA".
void VerificaCondensaStrutture(Pratica &pratica, bool mantieniProgress, QString &risultato)
{
    risultato = Verificata;
    const db::DatabasePtr cartella = db::Database::openFolder(pratica.cArchivioPath);
    db::Table elementi(cartella, QStringLiteral("ELEMENTI"));
    db::Table dati(cartella, QStringLiteral("DATI"));
    db::Table materiali(cartella, QStringLiteral("MATERIALI"));
    db::Table solai(cartella, QStringLiteral("SOLAI"));
    db::Table murature(cartella, QStringLiteral("MURATURE"));
    for (db::Table *t : {&elementi, &dati, &materiali, &solai, &murature})
        t->open();
    const ArchiviStrati archivi{materiali, solai, murature};
    TabellaCondenseAnnuali tabellaCondense;
    db::Table &condense = tabellaCondense.tabella();

    // the shared progress window: opened here unless an outer operation holds it open
    ProgressoCalcolo *progress = ProgressBarCondivisa();
    bool aperta = false;
    // `aperta` records that the window was opened here. Only then, and only without
    // `mantieniProgress`, does the guard below close it and reset the project's flag, including on
    // the early return and on exceptions.
    if (!pratica.lProgressBarVisibile || !progress) {
        progress = &MostraProgressBar(mantieniProgress);
        pratica.lProgressBarVisibile = true;
        aperta = true;
    }
    AllaFine chiusura([&] {
        if (aperta && !mantieniProgress) {
            ChiudiProgressBar();
            pratica.lProgressBarVisibile = false;
        }
    });

    QStringList codiciSolai, usiSolai;
    for (int passo = 1; passo <= 2; ++passo) {
        const bool verticali = passo == 1;
        db::Table strutture(cartella, QLatin1String(verticali ? "STRUTTUREV" : "STRUTTUREH"));
        strutture.setFilter(QStringLiteral("STRUTTURACALCOLATA = True"));
        strutture.setFiltered(true);
        strutture.open();
        db::Table strati(cartella, QLatin1String(verticali ? "STRATISTRUTTUREV" : "STRATISTRUTTUREH"));
        strati.open();
        // Links the layers to the current structure, so moving `strutture` also changes the rows
        // that `strati` offers to the check.
        strati.setMaster(&strutture, QStringLiteral("IDUNICO"), QStringLiteral("IDUNICOSTRUTTURA"));
        if (!verticali)
            ElencaSolaiUsati(codiciSolai, usiSolai, elementi);

        progress->impostaLavoro(verticali ? QStringLiteral("Calcolo condensa strutture opache verticali")
                                          : QStringLiteral("Calcolo condensa strutture opache orizzontali"));
        const int passi = strutture.recordCount();
        int contatore = 1;
        for (strutture.first(); !strutture.eof(); strutture.next()) {
            const QString codice = strutture.field(QStringLiteral("CODICE")).asString();
            std::vector<bool> esecuzioni;  // the upper-floor flag of each run, the last one counting
            // Doors get no run and therefore count as passed.
            if (strutture.field(QStringLiteral("TIPOLOGIA")).asString().toUpper() != QLatin1String("PORTA")) {
                if (verticali) {
                    esecuzioni = {false};
                } else {
                    // The two lists are parallel: the position of the code gives its use. "0" and
                    // "1" ask for one run, "2" for both variants; a horizontal structure that is
                    // not listed gets none.
                    const int i = int(codiciSolai.indexOf(codice));
                    const QString uso = i >= 0 ? usiSolai.value(i) : QString();
                    if (uso == QLatin1String("0"))
                        esecuzioni = {false};
                    else if (uso == QLatin1String("1"))
                        esecuzioni = {true};
                    else if (uso == QLatin1String("2"))
                        esecuzioni = {true, false};
                }
            }
            bool esito = true;
            for (bool superiore : esecuzioni) {
                // The check appends twelve total rows and finds them by order and type. The key
                // also contains an automatic number, so rows left from an earlier run would not be
                // rejected as duplicates but could be found in place of the new ones.
                condense.database()->emptyTable(condense.tableName());
                condense.refresh();
                // Needed before each run, because UsatoDaElementoCheConta moves this same cursor.
                VaiAElementoDellaStruttura(elementi, codice);
                TVerificaCondensa verifica;
                VerificaCondensaStruttura(condense, strutture, strati, elementi, dati, archivi, nullptr, verifica,
                                          false, superiore);
                // Both checks must pass. The loop stops at the first failing run, so a structure
                // with two runs passes only if both do.
                esito = verifica.cVerificaInterstiziale == Verificata && verifica.cVerificaSuperficiale == Verificata;
                if (!esito)
                    break;
            }
            // A failing structure used only by elements that do not count is passed over and the
            // loop goes on.
            if (!esito && UsatoDaElementoCheConta(elementi, codice)) {
                risultato = QStringLiteral("NON Verificata [") + codice + u']';
                // The remaining structures are skipped, so the count is set to the total before
                // the label is updated.
                contatore = passi;
                progress->AggiornacxLabelSTEP(contatore, passi, QStringLiteral("Struttura"));
                return;
            }
            progress->AggiornacxLabelSTEP(contatore, passi, QStringLiteral("Struttura"));
        }
    }
}

namespace {
// One pointer for the whole program. While it is null, no diagrams are drawn even if they are
// requested.
DisegnatoreGlaser disegnatoreGlaser = nullptr;
}

// Returns the function set before, so that a caller can put it back afterwards.
DisegnatoreGlaser ImpostaDisegnatoreGlaser(DisegnatoreGlaser disegnatore)
{
    return std::exchange(disegnatoreGlaser, disegnatore);
}

DisegnatoreGlaser DisegnatoreGlaserCorrente() { return disegnatoreGlaser; }
