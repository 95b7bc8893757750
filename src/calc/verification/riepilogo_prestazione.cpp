/*
 * Builds the energy summary of one building: primary energy by service, the same figures per
 * square metre, the balance of energy carriers and the fuel consumption. EsecuzioneRiepilogo
 * prepares the tables, fills the first two summaries itself and hands a shared StatoRiepilogo to
 * the functions that calculate the other two. The same closing step runs after success and after
 * an error, giving the caller's tables back their filters, position and screen updates.
 * LeggiVoceRisultato is the way monthly results are read, by building key and row number.
 */
#include "calc/verification/riepilogo_prestazione.h"

#include "calc/routines/base/codici_errore.h"
#include "calc/routines/results/risultati_mensili.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/stato_riepilogo.h"
#include "common/field_display.h"
#include "common/table_routines.h"
#include "platform/db/table.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"
#include "project/items/zone.h"

namespace {

// A result row is found by the building's id together with its ORDINE number.
const QString kChiaveVoce = QStringLiteral("IDUNICOEDIFICIO;ORDINE");

// `nren`, `ren` and `tot` are ORDINE numbers in the result table that `tabella` selects. The two
// summaries sort differently: cooling is third in the energy table but second in the index table.
struct ServizioEP {
    int tabella;  // 0 heating, 1 cooling, 2 lighting, 3 transport
    int nren, ren, tot;
    int ordineEP;
    const char *servizioEP;
    int ordineEPI;
    const char *servizioEPI;
};

// In the order they are processed; the primary-energy table shows them by its own ORDINE.
constexpr ServizioEP kServizi[] = {
    {0, 21, 280, 29, 1, "Riscaldamento (H)", 1,
     "EPH - Indice di prestazione energetica per la climatizzazione invernale"},
    {1, 23, 284, 27, 3, "Raffrescamento (C)", 2, "EPC - Indice di prestazione energetica per la climatizzazione estiva"},
    {0, 24, 281, 30, 2, "Acqua Calda Sanitaria (W)", 3,
     "EPW - Indice di prestazione energetica per la produzione di acqua calda sanitaria"},
    {0, 151, 152, 153, 4, "Ventilazione (V)", 4, "EPV - Indice di prestazione energetica per la ventilazione"},
    {2, 4, 5, 6, 5, "Illuminazione (L)", 5, "EPL - Indice di prestazione energetica per l'illuminazione artificiale"},
    {3, 9, 8, 10, 6, "Trasporto (T)", 6, "EPT - Indice di prestazione energetica per il trasporto di persone e cose"},
};
// These are positions in kServizi, compared with the loop index in EnergiaPrimaria; the two lists
// must be reordered together.
enum { kRiscaldamento, kRaffrescamento, kAcqua, kVentilazione, kIlluminazione, kTrasporto };

// Sets the field from an optional value and gives back what the field holds (two decimals).
std::optional<double> Memorizza(db::Table &t, const char *campo, std::optional<double> v)
{
    // An absent value leaves the cell empty, which is not the same as a calculated 0.
    db::Field f = t.field(QLatin1String(campo));
    if (!v) {
        f.clear();
        return std::nullopt;
    }
    f.setDouble(*v);
    // Reading the field back makes later divisions and sums use the stored figure, so the totals
    // agree with the rows shown.
    return f.asDouble();
}

// The state of the caller's result tables, put back at the end of the run.
struct StatoTabellaRisultati {
    // Points to a table owned by the caller, which must outlive the run.
    db::Table *tabella;
    bool filtrata;
    QString indice;
};

class EsecuzioneRiepilogo {
public:
    EsecuzioneRiepilogo(Pratica &pratica, FinestraBilancio &finestra, db::Table &energiaPrimaria, db::Table &bilancio,
                        db::Table &combustibili, db::Table &indici, db::Table &risH, db::Table &risC, db::Table &risL,
                        db::Table &risT, db::Table &edificio, qint64 chiave)
        : s_(pratica, bilancio, combustibili, risH, risC, risL, risT, edificio),
          finestra_(finestra), energiaPrimaria_(energiaPrimaria), indici_(indici), chiave_(chiave)
    {
    }

    void Esegui()
    {
        // After an error the tables are closed first, and a second error while closing is
        // swallowed so that the caller receives the original one. The normal Chiudi call stands
        // outside the try, so a failure there does not start a second closing.
        try {
            Prepara();
            EnergiaPrimaria();
            CalcolaBilancioVettori(s_);
            CalcolaConsumiCombustibili(s_);
        } catch (...) {
            try {
                Chiudi(false);
            } catch (...) {
            }
            throw;
        }
        Chiudi(true);
    }

private:
    void Prepara()
    {
        Pratica &p = s_.pratica;
        // The folder must be open before IMPIANTIPERZONA, which CollegataAlRaffrescamento searches
        // later.
        s_.progetto = db::Database::openFolder(p.cArchivioPath);
        s_.impiantiPerZona = std::make_unique<db::Table>(s_.progetto, QStringLiteral("IMPIANTIPERZONA"));
        s_.impiantiPerZona->open();
        // The suffix goes into the names of the three work tables. The names are empty until this
        // point, and Chiudi relies on that to skip them after an early failure.
        const QString suffisso = p.NomeComponente();
        s_.tabellaSolare = QStringLiteral("RPGSOLARE_") + suffisso;
        s_.tabellaCombustibili = QStringLiteral("RPGCOMBUSTIBILE_") + suffisso;
        s_.tabellaVettoriMensili = QStringLiteral("RPGVETTORIMENSILI_") + suffisso;

        // The position is saved before anything can move the caller's cursor; a closed table has
        // none to save.
        if (s_.edificio.active())
            segnalibro_ = s_.edificio.bookmark();
        s_.Disabilita(s_.edificio);
        for (db::Table *t : {&s_.risH, &s_.risC, &s_.risL, &s_.risT}) {
            s_.Disabilita(*t);
            // The state is recorded before it is changed, so an error halfway through the loop can
            // still be undone for the tables already touched. Filter and index are then removed so
            // that the searches by key cover all the rows.
            risultati_.push_back({t, t->filtered(), t->indexName()});
            t->setFiltered(false);
            t->setIndexName(QString());
        }
        superficie_ = LeggiSuperficieNetta(p.cArchivioPath, chiave_);
        // Both summaries are created afresh, so no row of an earlier run remains.
        s_.RicreaTabella(indici_, schema::CreaMemoriaIndiciEPI);
        s_.RicreaTabella(energiaPrimaria_, schema::CreaMemoriaIndiciEP);
    }

    db::Table &Risultati(int tabella)
    {
        switch (tabella) {
        case 0: return s_.risH;
        case 1: return s_.risC;
        case 2: return s_.risL;
        default: return s_.risT;
        }
    }

    void EnergiaPrimaria()
    {
        // These add up the values per square metre, not the energies.
        double sommaNren = 0, sommaRen = 0, sommaTot = 0;
        for (size_t i = 0; i < std::size(kServizi); ++i) {
            const ServizioEP &sv = kServizi[i];
            db::Table &ris = Risultati(sv.tabella);
            const std::optional<VoceRisultato> nren = LeggiVoceRisultato(ris, chiave_, sv.nren);
            const std::optional<VoceRisultato> ren = LeggiVoceRisultato(ris, chiave_, sv.ren);
            // A total on its own does not make a service: at least one of the renewable and
            // non-renewable rows must exist.
            if (!nren && !ren)
                continue;
            // Transport rows are written even for a building without lifts: a zero total is no service.
            if (i == kTrasporto && (nren ? nren->totale : ren->totale) <= 0)
                continue;
            const std::optional<VoceRisultato> tot = LeggiVoceRisultato(ris, chiave_, sv.tot);

            energiaPrimaria_.append();
            energiaPrimaria_.field(QStringLiteral("ORDINE")).setInteger(sv.ordineEP);
            energiaPrimaria_.field(QStringLiteral("SERVIZIO")).setString(QString::fromUtf8(sv.servizioEP));
            energiaPrimaria_.field(QStringLiteral("UM")).setString(QStringLiteral("kWh"));
            const auto epNren = Memorizza(energiaPrimaria_, "EPNREN", nren ? std::optional(nren->InKWh()) : std::nullopt);
            const auto epRen = Memorizza(energiaPrimaria_, "EPREN", ren ? std::optional(ren->InKWh()) : std::nullopt);
            // Without a total row the non-renewable figure, as already stored, is taken as the
            // total.
            const auto epTot = Memorizza(energiaPrimaria_, "EPTOT", tot ? std::optional(tot->InKWh()) : epNren);
            // Renewable share in percent: 40 kWh renewable out of a total of 100 gives 40. With a
            // total of 0 the division is skipped and the share stays 0, except for cooling with
            // some renewable energy.
            double qr = 0;
            if (epTot.value_or(0) > 0)
                qr = epRen.value_or(0) / *epTot * 100;
            else if (i == kRaffrescamento && epRen.value_or(0) > 0)
                qr = 100;  // cooling covered wholly by renewables
            energiaPrimaria_.field(QStringLiteral("QR")).setDouble(qr);
            energiaPrimaria_.post();

            // Without a net area no index can be calculated; the sums then stay 0 and the overall
            // row is left out too.
            if (superficie_ > 0) {
                indici_.append();
                indici_.field(QStringLiteral("ORDINE")).setInteger(sv.ordineEPI);
                indici_.field(QStringLiteral("SERVIZIO")).setString(QString::fromUtf8(sv.servizioEPI));
                indici_.field(QStringLiteral("UM")).setString(QStringLiteral("kWh/m²"));
                // An absent energy stays absent instead of becoming 0. For example 1000 kWh over
                // 80 m² gives 12.5.
                const auto diviso = [&](std::optional<double> v) {
                    return v ? std::optional(*v / superficie_) : std::nullopt;
                };
                // Adds the stored, rounded values: three services of 3.333 count as 3.33 each and
                // give 9.99. An empty value adds 0.
                sommaNren += Memorizza(indici_, "EPINREN", diviso(epNren)).value_or(0);
                sommaRen += Memorizza(indici_, "EPIREN", diviso(epRen)).value_or(0);
                sommaTot += Memorizza(indici_, "EPITOT", diviso(epTot)).value_or(0);
                indici_.post();
            }
            // Records which optional services have a row, for the columns of the balance window;
            // heating and hot water need no flag.
            switch (i) {
            case kRaffrescamento: raffrescamento_ = true; break;
            case kVentilazione: ventilazione_ = true; break;
            case kIlluminazione: illuminazione_ = true; break;
            case kTrasporto: trasporto_ = true; break;
            default: break;
            }
        }
        // The overall index takes order 7, after the six services.
        if (sommaTot > 0) {
            indici_.append();
            indici_.field(QStringLiteral("ORDINE")).setInteger(7);
            indici_.field(QStringLiteral("SERVIZIO")).setString(
                QStringLiteral("EPgl - Indice di prestazione energetica globale dell'edificio"));
            indici_.field(QStringLiteral("UM")).setString(QStringLiteral("kWh/m²"));
            indici_.field(QStringLiteral("EPINREN")).setDouble(sommaNren);
            indici_.field(QStringLiteral("EPIREN")).setDouble(sommaRen);
            indici_.field(QStringLiteral("EPITOT")).setDouble(sommaTot);
            indici_.post();
        }
    }

    // After an error the result tables go back to their own index, so that their grids keep
    // their order; after a complete run they stand on the display order.
    void Chiudi(bool completata)
    {
        // Only the tables recorded by Prepara are here, so a run that failed early touches no
        // other.
        for (const StatoTabellaRisultati &r : risultati_) {
            r.tabella->setIndexName(completata ? QStringLiteral("IndiceIndex") : r.indice);
            // The filter is switched back in both cases; its text was never changed, only whether
            // it applied.
            r.tabella->setFiltered(r.filtrata);
        }
        finestra_.MostraColonneServiziBilancio(raffrescamento_, illuminazione_, ventilazione_, trasporto_);
        // The position is restored while screen updates are still off, so the grids do not follow
        // the jump.
        if (segnalibro_ && s_.edificio.active())
            s_.edificio.gotoBookmark(segnalibro_);
        // Gives one enableControls for each recorded disableControls; a table disabled twice is in
        // the list twice. Clearing the list keeps the calls paired.
        for (db::Table *t : s_.disabilitate)
            t->enableControls();
        s_.disabilitate.clear();
        for (const QString &nome : {s_.tabellaSolare, s_.tabellaCombustibili, s_.tabellaVettoriMensili})
            if (!nome.isEmpty())
                CancellaTabellaMemoria(nome);
    }

    StatoRiepilogo s_;
    FinestraBilancio &finestra_;
    db::Table &energiaPrimaria_, &indici_;
    qint64 chiave_;
    double superficie_ = 0;
    bool raffrescamento_ = false, illuminazione_ = false, ventilazione_ = false, trasporto_ = false;
    db::Bookmark segnalibro_;
    std::vector<StatoTabellaRisultati> risultati_;
};

} // namespace

// Returns nothing when the row is missing, so callers can tell that from a total of 0. The search
// moves the cursor of the table passed in.
std::optional<VoceRisultato> LeggiVoceRisultato(db::Table &risultati, qint64 chiave, int ordine)
{
    if (!risultati.locate(kChiaveVoce, {chiave, ordine}))
        return std::nullopt;
    VoceRisultato v;
    v.totale = risultati.field(QStringLiteral("TOTALE")).asDouble();
    v.unita = risultati.field(QStringLiteral("UNITAMISURA")).asString();
    // Gives for each month the number of its MESE column. A month without a column has 0 or less
    // and keeps its default value.
    const std::array<int, 12> colonne = MappaColonneMesiRisultati(risultati);
    for (size_t m = 0; m < 12; ++m)
        if (colonne[m] > 0)
            v.mesi[m] = risultati.field(QStringLiteral("MESE%1").arg(colonne[m])).asDouble();
    return v;
}

// A missing row counts as 0. The total is in the unit of the row, without the conversion that
// InKWh makes.
double TotaleVoce(db::Table &risultati, qint64 chiave, int ordine)
{
    const std::optional<VoceRisultato> v = LeggiVoceRisultato(risultati, chiave, ordine);
    return v ? v->totale : 0.0;
}

// Every table disabled through here is enabled again by Chiudi; calling disableControls directly
// would leave its grid frozen.
void StatoRiepilogo::Disabilita(db::Table &t)
{
    t.disableControls();
    disabilitate.push_back(&t);
}

void StatoRiepilogo::RicreaTabella(db::Table &t, void (*crea)(const QString &))
{
    // The table must be closed before the memory table behind it is dropped and created again
    // under the same name. The old filter is cleared first, so it cannot hide the new rows.
    t.close();
    t.setFilter(QString());
    t.setFiltered(false);
    CancellaTabellaMemoria(t.tableName());
    crea(t.tableName());
    t.open();
    // Comes after the reopening and leaves the controls off while the rows are written.
    Disabilita(t);
    ImpostaTestoNumeroCampi(t);
    t.refresh();
}

// Needs IMPIANTIPERZONA open and `nodoRaffrescamento` set. It moves the cursor of that table.
bool StatoRiepilogo::CollegataAlRaffrescamento(qint64 zona)
{
    return impiantiPerZona->locate(QStringLiteral("IDZONA;IDIMPIANTO"), {zona, nodoRaffrescamento});
}

// The problem goes into the project's error table instead of being thrown, so the run continues.
void StatoRiepilogo::SegnalaErrore(const QString &descrizione)
{
    AggiungiErroreCalcolo(pratica.DBISAMTableERRORI, descrizione, 0, QLatin1String(kCodiceErroreDatiMancanti));
}

void StatoRiepilogo::SegnalaVettoreMancante(const QString &vettore)
{
    SegnalaErrore(QStringLiteral("Il vettore energetico \"%1\" non è nell'archivio dei combustibili: "
                                 "la sua energia fornita e i suoi consumi non sono calcolati").arg(vettore));
}

// Kept apart from the carrier missing in the archive, so the user knows whether to add a fuel or
// complete one.
void StatoRiepilogo::SegnalaPotereCalorificoNullo(const QString &vettore)
{
    SegnalaErrore(QStringLiteral("Il vettore energetico \"%1\" non ha potere calorifico inferiore nell'archivio dei "
                                 "combustibili: la sua energia fornita e i suoi consumi non sono calcolati").arg(vettore));
}

// A separate cursor lets the building tree be walked without moving the caller's. It reads the
// same table as the caller's when that has a database and a name, otherwise EDIFICIO in the
// project folder. The table is returned closed, so that a filter can be set before opening it.
std::unique_ptr<db::Table> StatoRiepilogo::CursoreAlbero()
{
    const bool proprio = edificio.database() && !edificio.tableName().isEmpty();
    return std::make_unique<db::Table>(proprio ? edificio.database() : progetto,
                                       proprio ? edificio.tableName() : QStringLiteral("EDIFICIO"));
}

// On success the cursor stands on the row of the cooling plant and belongs to the caller. A null
// pointer means there is no such plant, so test it before use.
std::unique_ptr<db::Table> StatoRiepilogo::NodoRaffrescamento()
{
    std::unique_ptr<db::Table> nodo = CursoreAlbero();
    nodo->open();
    if (!nodo->locate(QStringLiteral("TIPO;IDUNICO"), {10, nodoRaffrescamento}))
        return nullptr;
    return nodo;
}

// The filter leaves only the zones, the rows with TIPO=1, and acts on this object's own cursor.
ZoneRiepilogo::ZoneRiepilogo(StatoRiepilogo &s) : zone_(s.CursoreAlbero())
{
    zone_->setFilter(QStringLiteral("TIPO=1"));
    zone_->setFiltered(true);
    zone_->open();
}

void RiepilogaIndiciPrestazioneEnergetica(Pratica &pratica, FinestraBilancio &finestra, db::Table &energiaPrimaria,
                                          db::Table &bilancio, db::Table &combustibili, db::Table &indici,
                                          db::Table &risultatiH, db::Table &risultatiC, db::Table &risultatiL,
                                          db::Table &risultatiT, db::Table &edificio, qint64 chiave)
{
    // The object lives only for this statement; closing is done by Esegui, not by a destructor.
    EsecuzioneRiepilogo(pratica, finestra, energiaPrimaria, bilancio, combustibili, indici, risultatiH, risultatiC,
                        risultatiL, risultatiT, edificio, chiave)
        .Esegui();
}

void RiepilogaIndiciPrestazioneEnergetica(Pratica &pratica, FinestraBilancio &finestra, qint64 chiave)
{
    // The tables all have the same type, so the compiler cannot notice two of them swapped: the
    // results must stay in the order heating, cooling, lighting, transport.
    RiepilogaIndiciPrestazioneEnergetica(pratica, finestra, pratica.DBISAMTableENERGIAPRIMARIA,
                                         pratica.DBISAMTableBILANCIOENERGETICO,
                                         pratica.DBISAMTableRIEPILOGOCOMBUSTIBILI,
                                         pratica.DBISAMTableINDICIPRESTAZIONE, pratica.DBISAMTableVERIFICHEMENSILI,
                                         pratica.DBISAMTableVERIFICHEMENSILIRFC,
                                         pratica.DBISAMTableVERIFICHEMENSILIILL,
                                         pratica.DBISAMTableVERIFICHEMENSILITRA, pratica.DBISAMTableEDIFICIO, chiave);
}
