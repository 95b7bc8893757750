/*
 * Computes the figures of the deduction page from the legal check rows and the project's
 * structures, and stores them in QUALIFICAZIONE and DETRAZIONI. CalcolaLimiteEPiDetrazioni copies
 * the index and its limit from the check rows when the method is "1", whereas
 * CalcolaEPiSemplificatoDetrazioni derives the index from the elements, the generator and a limit
 * function supplied by the caller. Both write to the first row of QUALIFICAZIONE. Searches on the
 * check table move its cursor, while elements and zones are read through tables opened here.
 */
#include "calc/verification/figure_detrazioni.h"

#include "calc/routines/base/codici_errore.h"
#include "calc/routines/base/gestori_sospesi.h"
#include "calc/verification/limiti_trasmittanza.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <cmath>

namespace {

// The same two fields to which gestori_detrazioni.cpp attaches CalcolaRisparmioDetrazioni. The two
// lists must stay equal, or a handler would remain active while the rows are rewritten.
constexpr const char *kCampiRighe[] = {"TRASMITTANZAPRECEDENTE", "SUPERFICIESOSTITUITA"};

double Campo(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asDouble(); }
QString Testo(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asString(); }

// The first row of the given kinds (TIPOCALCOLO in upper case) from the first row of the
// table's view; false when there is none.
bool CercaRiga(db::Table &verifiche, std::initializer_list<const char *> tipi, QString &trovato)
{
    // The order of the rows decides, not the order of `tipi`: with FAEP in row 2 and EPI in row 5
    // the FAEP row is found. The cursor stays on that row, and the callers read their values from
    // there.
    for (verifiche.first(); !verifiche.eof(); verifiche.next()) {
        const QString tipo = Testo(verifiche, "TIPOCALCOLO").toUpper();
        for (const char *t : tipi)
            if (tipo == QLatin1String(t)) {
                trovato = tipo;
                return true;
            }
    }
    return false;
}

// Leaves the table in edit or append state, so the caller must set its fields and then post. It
// keeps QUALIFICAZIONE to one row by appending only when the table is empty.
void ModificaUnicaRiga(db::Table &t)
{
    t.first();
    if (t.isEmpty())
        t.append();
    else
        t.edit();
}

} // namespace

bool EdificioResidenzialeDetrazioni(const QString &cartellaPratica)
{
    db::Table zone(db::Database::openFolder(cartellaPratica), QStringLiteral("EDIFICIO"));
    zone.open();
    zone.setFilter(QStringLiteral("TIPO = 1"));
    zone.setFiltered(true);
    for (zone.first(); !zone.eof(); zone.next()) {
        const QString categoria = Testo(zone, "CATEGORIAZONA");
        // The match is exact, and the first zone of another category, or with an empty one,
        // settles the answer.
        if (categoria != QLatin1String("E1 (1)") && categoria != QLatin1String("E1 (2)") &&
            categoria != QLatin1String("E1 (3)"))
            return false;
    }
    return true;
}

void LeggiEPiVerifiche(db::Table &verifiche, double &epi, double &epiLimite, QString &etichetta)
{
    // Cleared before any exit, so an empty label reliably tells the caller that no row was found.
    etichetta.clear();
    if (!verifiche.active())
        return;
    QString tipo;
    if (!CercaRiga(verifiche, {"EPI", "FAEP"}, tipo))
        return;
    etichetta = tipo == QLatin1String("EPI") ? QStringLiteral("EPi") : QStringLiteral("FAEP");
    // Each value is replaced on its own: a row with CALCOLATO 45 and LIMITE 0 changes epi and
    // leaves epiLimite as it was given.
    if (Campo(verifiche, "CALCOLATO") > 0)
        epi = Campo(verifiche, "CALCOLATO");
    if (Campo(verifiche, "LIMITE") > 0)
        epiLimite = Campo(verifiche, "LIMITE");
}

double LeggiRendimentoGlobaleVerifiche(db::Table &verifiche)
{
    if (!verifiche.active())
        return -1;
    const QString filtro = verifiche.filter();
    const bool filtrata = verifiche.filtered();
    // The filter is lifted because it could hide the ETAG row. Its text and its state were saved
    // apart, since a table can hold a filter that is switched off. The cursor position is not put
    // back.
    verifiche.setFiltered(false);
    double rendimento = -1;
    QString tipo;
    if (CercaRiga(verifiche, {"ETAG"}, tipo) && Campo(verifiche, "CALCOLATO") > 0)
        rendimento = Campo(verifiche, "CALCOLATO");
    verifiche.setFilter(filtro);
    verifiche.setFiltered(filtrata);
    return rendimento;
}

QString CalcolaLimiteEPiDetrazioni(Pratica &pratica, db::Table &dati, db::Table &qualificazione,
                                   db::Table &verifiche)
{
    // The default is stored before the method is read below, so a project that never chose one
    // follows the branch of method "1" at once.
    if (Testo(dati, "FISCOMETODOCALCOLO").isEmpty()) {
        dati.edit();
        dati.field(QStringLiteral("FISCOMETODOCALCOLO")).setString(QStringLiteral("1"));
        dati.post();
    }
    const bool residenziale = EdificioResidenzialeDetrazioni(pratica.cArchivioPath);

    ModificaUnicaRiga(qualificazione);
    // With another method EPI and EPILIM are left alone, so the index stored by
    // CalcolaEPiSemplificatoDetrazioni is not overwritten.
    if (Testo(dati, "FISCOMETODOCALCOLO") == QLatin1String("1")) {
        double epi = 0, limite = 0;
        QString etichetta;
        LeggiEPiVerifiche(verifiche, epi, limite, etichetta);
        // A FAEP row is a different index and leaves both fields unchanged. With an EPI row a
        // value that is missing or not positive is stored as 0.
        if (etichetta.toUpper() == QLatin1String("EPI")) {
            qualificazione.field(QStringLiteral("EPILIM")).setDouble(limite > 0 ? limite : 0.0);
            qualificazione.field(QStringLiteral("EPI")).setDouble(epi > 0 ? epi : 0.0);
        }
    }
    const QString unita = residenziale ? QStringLiteral("kWh/(m²·anno)") : QStringLiteral("kWh/(m³·anno)");
    qualificazione.field(QStringLiteral("UNITAMISURAEPI")).setString(unita);
    const double s = Campo(dati, "SUPERFICIEINVOLUCRO"), v = Campo(dati, "VOLUMELORDO");
    // Without both figures RAPPORTOSV keeps its earlier value. A surface of 600 and a volume of
    // 1000 give 0.6.
    if (s != 0 && v != 0)
        qualificazione.field(QStringLiteral("RAPPORTOSV")).setDouble(s / v);
    qualificazione.post();
    return unita;
}

double CalcolaEPiSemplificatoDetrazioni(Pratica &pratica, const LimiteEPiDetrazioni &limiteEPi)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    const double limInfissi = LeggiTrasmittanzaLimite(dati, LimiteInfissi);
    const double limPareti = LeggiTrasmittanzaLimite(dati, LimitePareti);
    const double limCoperture = LeggiTrasmittanzaLimite(dati, LimiteCoperture);
    const double limPavimenti = LeggiTrasmittanzaLimite(dati, LimitePavimenti);

    // the items are looked up without moving the window's cursors
    const auto voce = [&](db::Table &t, const QString &codice, const char *campo) {
        return t.lookup(QStringLiteral("CODICE"), codice, QLatin1String(campo));
    };
    double somma = 0, sommaUA = 0, sommaLimA = 0;
    db::Table elementi(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("ELEMENTI"));
    elementi.open();
    for (elementi.first(); !elementi.eof(); elementi.next()) {
        const qint64 tipo = elementi.field(QStringLiteral("TIPO")).asInteger();
        // Only elements that lose heat count: internal walls, rows without a positive loss and
        // kinds other than 3 (vertical), 4 (horizontal) and 5 (window) stay out of the means.
        if (elementi.field(QStringLiteral("PARETEINTERNA")).asBool() || Campo(elementi, "DISPERSIONETOTALE") <= 0 ||
            Campo(elementi, "DISPERSIONEUNITARIA") <= 0 || tipo < 3 || tipo > 5)
            continue;
        const QString codice = Testo(elementi, "CODICESTRUTTURA");
        double area = 0, u = 0, limite = 0;
        if (tipo == 5) {
            const auto cond = voce(pratica.DBISAMTableINFISSI, codice, "CONDUTTIVITATERMICA");
            // An element whose code is not among the project's items is skipped before the sums,
            // so neither its area nor its limit alters the means.
            if (!cond)
                continue;
            const auto larghezza = voce(pratica.DBISAMTableINFISSI, codice, "LARGHEZZAINFISSO");
            const auto altezza = voce(pratica.DBISAMTableINFISSI, codice, "ALTEZZAINFISSO");
            // Window sizes are divided down to the unit of the other areas: 1200 by 1500 gives
            // 1.8.
            area = larghezza->toDouble() * altezza->toDouble() / 1000000.0;
            u = cond->toDouble();
            limite = limInfissi;
        } else {
            const auto trasmittanza = voce(tipo == 3 ? pratica.DBISAMTableSTRUTTUREV : pratica.DBISAMTableSTRUTTUREH,
                                           codice, "TRASMITTANZA");
            if (!trasmittanza)
                continue;
            u = trasmittanza->toDouble();
            // For walls DIMENSIONE is a length to be multiplied by ALTEZZA, for horizontal
            // structures it is already the area.
            if (tipo == 3) {
                area = Campo(elementi, "DIMENSIONE") * Campo(elementi, "ALTEZZA");
                limite = limPareti;
            } else {
                area = Campo(elementi, "DIMENSIONE");
                limite = Testo(elementi, "TIPOSOLAIO") == QLatin1String("1") ? limPavimenti : limCoperture;
            }
        }
        somma += area;
        sommaUA += u * area;
        sommaLimA += limite * area;
    }
    // Area-weighted means: 10 at U 1.0 and 30 at U 0.2 give 16 / 40 = 0.4. With no elements the
    // sums are 0, umLim is 0 and fU becomes 1.
    const double um = somma != 0 ? sommaUA / somma : sommaUA;
    const double umLim = somma != 0 ? sommaLimA / somma : sommaLimA;
    // An envelope better than its limits earns no reduction: 0.3 against 0.4 would be 0.75 and is
    // raised to 1, while 0.8 against 0.4 gives 2.
    const double fU = std::max(umLim > 0 ? um / umLim : 1.0, 1.0);

    db::Table &generatore = pratica.DBISAMTableGENERATORE;
    const bool conGeneratore = generatore.active() && !generatore.eof();
    const double potenza = conGeneratore ? Campo(generatore, "POTENZANOMINALEUTILE") : 0.0;
    const double rendimento = conGeneratore ? Campo(generatore, "RENDIMENTOUTILE100") : 0.0;
    // A power of 100 gives a limit of 94. The fallback of 92 is what the formula gives at a power
    // of 10. With an efficiency of 88 and a limit of 94 fEta is about 1.07, and with no efficiency
    // it is 1.
    const double etaLim = potenza > 0 ? 90 + 2 * std::log10(potenza) : 92.0;
    const double fEta = std::max(rendimento > 0 ? etaLim / rendimento : 1.0, 1.0);

    const QString categoria =
        EdificioResidenzialeDetrazioni(pratica.cArchivioPath) ? QStringLiteral("E1") : QStringLiteral("TUTTI");
    const double limite = limiteEPi(int(dati.field(QStringLiteral("GRADIGIORNO")).asInteger()), categoria,
                                    Campo(dati, "SUPERFICIEINVOLUCRO"), Campo(dati, "VOLUMELORDO"),
                                    dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate());
    // Tested before ModificaUnicaRiga, so that QUALIFICAZIONE is not left in edit state on this
    // exit.
    if (limite < 0) {
        // a negative limit would give a negative index: nothing is written
        AggiungiErroreCalcolo(pratica.DBISAMTableERRORI,
                              QStringLiteral("EPi semplificato non calcolato: nessun limite di EPi per i gradi giorno, "
                                             "la categoria %1 e il rapporto S/V dell'edificio").arg(categoria),
                              0, kCodiceErroreDatiMancanti);
        return -1;
    }
    const double epi = fU * fEta * limite;
    db::Table &qualificazione = pratica.DBISAMTableQUALIFICAZIONE;
    ModificaUnicaRiga(qualificazione);
    qualificazione.field(QStringLiteral("EPI")).setDouble(epi);
    qualificazione.post();
    return epi;
}

void RiempiDetrazioniDaStrutture(Pratica &pratica)
{
    db::Table &righe = pratica.DBISAMTableDETRAZIONI;
    const GestoriSospesi sospesi(righe, kCampiRighe);
    righe.disableControls();
    struct Riabilita {
        db::Table &t;
        // Destroyed before `sospesi`, which was declared earlier, so the controls come back first.
        // It also runs if a write below throws.
        ~Riabilita() { db::restoreOnExit([&] { t.enableControls(); }); }
    } riabilita{righe};

    // A row still being edited is dropped, since the whole list is about to be replaced.
    if (righe.editing())
        righe.cancel();
    righe.first();
    while (!righe.isEmpty()) {
        // Goes back to the first row after every removal, so the loop does not depend on where
        // remove leaves the cursor. It ends when the table's view is empty.
        righe.first();
        righe.remove();
    }
    const auto copia = [&](db::Table &voci, int tipo, const char *trasmittanza) {
        db::Table t(voci.database(), voci.tableName());  // the window's cursors stay where they are
        t.open();
        for (t.first(); !t.eof(); t.next()) {
            righe.append();
            righe.field(QStringLiteral("TIPO")).setInteger(tipo);
            righe.field(QStringLiteral("CODICESTRUTTURA")).setString(Testo(t, "CODICE"));
            righe.field(QStringLiteral("DESCRIZIONEBREVE")).setString(Testo(t, "DESCRIZIONEBREVE"));
            righe.field(QStringLiteral("TRASMITTANZA")).setDouble(Campo(t, trasmittanza));
            righe.field(QStringLiteral("RISPARMIO")).setDouble(0.0);
            righe.post();
        }
    };
    copia(pratica.DBISAMTableSTRUTTUREV, 3, "TRASMITTANZA");
    copia(pratica.DBISAMTableSTRUTTUREH, 4, "TRASMITTANZA");
    // Windows keep their transmittance in CONDUTTIVITATERMICA, the same field that the simplified
    // index reads as their U.
    copia(pratica.DBISAMTableINFISSI, 5, "CONDUTTIVITATERMICA");
    righe.first();
}
