/*
 * Keeps the project's derived values in step with the fields the user edits. AgganciaEventiZona
 * and CollegaGestoriElementi hang handlers on table fields by name; a changed field calls its
 * handler, which detaches the set, does its work and attaches the set again, so that its own
 * writes do not call it back. The losses are recalculated through the form's
 * CalcolaElementiDisperdenti hook when CALCOLIREALTIME is set in the project data. The handlers
 * keep a reference to the form, so they must not outlive it.
 */
#include "shell/project_window/agganci_tempo_reale.h"

#include "calc/engine/plants/servizi_impianto.h"
#include "calc/routines/thermal_bridges/valuta_formula_ponte_termico.h"
#include "platform/db/restore_on_exit.h"
#include "shell/project_window/pratica_form.h"

#include <QStringList>

namespace {

using Gestore = void (*)(TPraticaForm &, db::Field);

// A closed or empty data table counts as real time off, so this can be asked while a project opens
// or closes.
bool TempoReale(TPraticaForm &f)
{
    db::Table &dati = f.pratica.DBISAMTableDATI;
    return dati.active() && !dati.isEmpty() && dati.field(QStringLiteral("CALCOLIREALTIME")).asBool();
}

void PostaSeInModifica(db::Table &t)
{
    // Posting a row that is not being edited is skipped, so callers need not know the state of the
    // table.
    if (t.editing())
        t.post();
}

// The zone set detached, and attached again on every way out.
class ZonaStaccata {
public:
    // There is no count of nested uses: an inner instance that ends would attach the handlers
    // while an outer one is still at work.
    explicit ZonaStaccata(TPraticaForm &f) : f_(f) { AgganciaEventiZona(f_, false); }
    // Being a destructor, this also runs when an exception leaves the block.
    ~ZonaStaccata() { db::restoreOnExit([&] { AgganciaEventiZona(f_, true); }); }
    ZonaStaccata(const ZonaStaccata &) = delete;
    ZonaStaccata &operator=(const ZonaStaccata &) = delete;

private:
    TPraticaForm &f_;
};

// Real-time mode held off while a handler works, so that its own writes recalculate nothing;
// written back on every way out by Riprendi, through db::withWriteBack.
class TempoRealeSospeso {
public:
    // The mode is read before it is switched off, and attivo() goes on giving that first answer.
    // TempoReale reads false from then on.
    explicit TempoRealeSospeso(TPraticaForm &f) : dati_(f.pratica.DBISAMTableDATI), attivo_(TempoReale(f))
    {
        if (attivo_)
            Imposta(false);
    }
    void Riprendi()
    {
        // Nothing is written when the mode was off at the start, or when the table has been closed
        // meanwhile.
        if (attivo_ && dati_.active())
            Imposta(true);
    }
    db::Table &dati() { return dati_; }
    bool attivo() const { return attivo_; }
    TempoRealeSospeso(const TempoRealeSospeso &) = delete;
    TempoRealeSospeso &operator=(const TempoRealeSospeso &) = delete;

private:
    void Imposta(bool v)
    {
        // A row already in edit is used as it is, and the post below then writes its other pending
        // changes as well.
        if (!dati_.editing())
            dati_.edit();
        dati_.field(QStringLiteral("CALCOLIREALTIME")).setBool(v);
        dati_.post();
    }
    db::Table &dati_;
    bool attivo_;
};

void Ricalcola(TPraticaForm &f)
{
    // The hook is empty until the form sets it, and calling an empty std::function would throw.
    if (f.CalcolaElementiDisperdenti)
        f.CalcolaElementiDisperdenti();
}

// A loss-relevant field of a zone or room: the row is posted with real-time mode held off, the
// losses recalculated once when it was on; a new category sets the inside temperatures.
void AggiornaZona(TPraticaForm &f, db::Field campo, bool tempoReale);

// Handler of the loss-relevant fields. The earlier mode travels as a parameter, because the stored
// flag is already off while AggiornaZona runs; asking TempoReale there would skip the
// recalculation every time.
void AggiornaZonaModificata(TPraticaForm &f, db::Field campo)
{
    TempoRealeSospeso sospeso(f);
    db::withWriteBack(sospeso.dati(), [&] { AggiornaZona(f, campo, sospeso.attivo()); }, [&] { sospeso.Riprendi(); });
}

// A room's net volume is its area by its mean height whatever the mode: the losses wait for
// "Calcola" without real time, the volume shown beside the area typed does not (the recalculation
// writes the same product).
void AggiornaVolumeNettoVano(db::Field campo)
{
    db::Table &riga = campo.table();
    const bool misura = campo.name().compare(QLatin1String("SUPERFICIENETTA"), Qt::CaseInsensitive) == 0
                        || campo.name().compare(QLatin1String("ALTEZZAMEDIA"), Qt::CaseInsensitive) == 0;
    // Other fields end here, and so do rows other than rooms, which have type 2.
    if (!misura || !riga.active() || riga.isEmpty() || riga.field(QStringLiteral("TIPO")).asInteger() != 2)
        return;
    // An area of 20 and a mean height of 2.7 give a volume of 54.
    const double volume = riga.field(QStringLiteral("SUPERFICIENETTA")).asDouble() * riga.field(QStringLiteral("ALTEZZAMEDIA")).asDouble();
    // VOLUMENETTO has a change handler itself. The caller has detached the zone set, so this write
    // does not start the update again.
    riga.edit();
    riga.field(QStringLiteral("VOLUMENETTO")).setDouble(volume);
    riga.post();
}

// The row posted and what follows from it, `tempoReale` the mode held off meanwhile.
void AggiornaZona(TPraticaForm &f, db::Field campo, bool tempoReale)
{
    db::Table &edificio = f.pratica.DBISAMTableEDIFICIO;
    // The bound controls stay still through the posts and edits below; both ways out have to
    // enable them again.
    edificio.disableControls();
    try {
        // Declared inside the try block, so the handlers are back before the refresh at the end,
        // and on an exception before the catch runs.
        ZonaStaccata staccata(f);
        PostaSeInModifica(edificio);
        // The field may belong to the table of plants per zone, which uses this handler too. When
        // it belongs to the tree table, the row is already posted and nothing happens.
        PostaSeInModifica(campo.table());
        if (tempoReale)
            Ricalcola(f);
        else
            AggiornaVolumeNettoVano(campo);
        if (campo.name().compare(QLatin1String("CATEGORIAZONA"), Qt::CaseInsensitive) == 0 && edificio.active()
            && !edificio.isEmpty()) {
            const QString categoria = edificio.field(QStringLiteral("CATEGORIAZONA")).asString();
            // The inside temperatures for categories not named below: 20 for heating and 26 for
            // cooling. "E6 (1)" gets 28 for both and "E6 (2)" gets 18 and 24, while "E8" gets 18
            // for heating and keeps the cooling value it has.
            double riscaldamento = 20, raffrescamento = 26;
            bool conRaffrescamento = true;
            if (categoria == QLatin1String("E6 (1)"))
                riscaldamento = raffrescamento = 28;
            else if (categoria == QLatin1String("E6 (2)"))
                riscaldamento = 18, raffrescamento = 24;
            else if (categoria == QLatin1String("E8"))
                riscaldamento = 18, conRaffrescamento = false;
            edificio.edit();
            edificio.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble(riscaldamento);
            if (conRaffrescamento)
                edificio.field(QStringLiteral("TEMPERATURAINTERNA_RFC")).setDouble(raffrescamento);
            edificio.post();
        }
    } catch (...) {
        // The controls are released on failure too, otherwise the page would stay frozen after the
        // error.
        edificio.enableControls();
        throw;
    }
    // Read again while the controls are still held, so that they redraw from the final row.
    edificio.refresh();
    edificio.enableControls();
}

// Ventilation data and ventilation kind: posted, losses recalculated when real time is on.
void RicalcolaVentilazioneZona(TPraticaForm &f, db::Field campo)
{
    ZonaStaccata staccata(f);
    PostaSeInModifica(campo.table());
    RicalcoloSeTempoReale(f);
}

void CambiaModoVentilazione(TPraticaForm &f, db::Field campo)
{
    {
        // The inner block ends the detachment before the table is refreshed.
        ZonaStaccata staccata(f);
        PostaSeInModifica(campo.table());
        RicalcoloSeTempoReale(f);
    }
    f.pratica.DBISAMTableEDIFICIO.refresh();
}

// Hot-water, distribution and air-distribution data: posted and the page redrawn; they change
// no loss.
void RinfrescaPannelliZona(TPraticaForm &f, db::Field campo)
{
    {
        ZonaStaccata staccata(f);
        PostaSeInModifica(campo.table());
    }
    f.pratica.DBISAMTableEDIFICIO.refresh();
}

// The conventional efficiency of the hot-water generation by its index, unless the maker's
// efficiency is used.
void AggiornaRendimentoAcsProspetto31(TPraticaForm &f, db::Field)
{
    db::Table &edificio = f.pratica.DBISAMTableEDIFICIO;
    // With the maker's efficiency in use, the value typed by the user must not be overwritten, so
    // nothing is posted or read.
    if (edificio.field(QStringLiteral("ACSETAGNPRODUTTORE")).asBool())
        return;
    ZonaStaccata staccata(f);
    // The index is posted first, since the lookup receives the whole project and may read the row
    // itself.
    PostaSeInModifica(edificio);
    const int indice = int(edificio.field(QStringLiteral("ACSPROSPETTO31INDEX")).asInteger());
    const double rendimento = LeggiRendimentoGenerazioneACSProspetto31(indice, f.pratica);
    edificio.edit();
    edificio.field(QStringLiteral("ACSETAGN")).setDouble(rendimento);
    edificio.post();
}

// An element field: the element handlers detached, the losses recalculated when real time is
// on, the handlers attached again.
void RicalcolaElementiSeRealTime(TPraticaForm &f, db::Field)
{
    // With the handlers off, element fields written by the recalculation do not start another one.
    // The catch attaches them again before the error goes on.
    CollegaGestoriElementi(false, f);
    try {
        RicalcoloSeTempoReale(f);
    } catch (...) {
        CollegaGestoriElementi(true, f);
        throw;
    }
    CollegaGestoriElementi(true, f);
}

// Builds the twelve monthly field names from a prefix: "GLASER_TEMP_" gives "GLASER_TEMP_GEN" to
// "GLASER_TEMP_DIC".
QStringList Mesi(const char *prefisso)
{
    QStringList campi;
    for (const char *m : {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"})
        campi << QLatin1String(prefisso) + QLatin1String(m);
    return campi;
}

// Fields that share one handler.
struct Insieme {
    QStringList campi;
    Gestore gestore;
};

// The table that ties the fields of the project tree to their handlers, built at the first call. A
// field listed here is attached and detached with the set; each stands in one group, which decides
// whether its change recalculates, redraws or does both.
const std::vector<Insieme> &InsiemeZona()
{
    static const std::vector<Insieme> insieme = {
        {CampiZonaModificata(), &AggiornaZonaModificata},
        {{"VENTILAZIONEMECC_PRESENTE", "TIPOVENTILAZIONE", "VENT_TIPOFLUSSO", "USA_FREECOOLING",
          "VENTILAZIONE_RECUPERATORE", "VENT_MEC_PRERISCALDAMENTO", "VENTILAZIONEPERVANO"},
         &CambiaModoVentilazione},
        {{"MINIMOARIAQOP", "MINIMOARIAAFFOLLAMENTO", "MINIMOARIAORE", "MINIMOARIABAGNI", "VENTILAZIONEQOS",
          "VENTILAZIONE_QVE_SUP", "VENTILAZIONE_QVE_EXT", "VENTILAZIONE_FCVE", "TASSORICAMBIOARIA", "VENTILAZIONEFVET",
          "VENTILAZIONE_THETASUP"},
         &RicalcolaVentilazioneZona},
        {{"ZONACONACS", "DESTINAZIONEZONA", "ACCUMULATOREACS", "ACSCONRICIRCOLO", "ACCUMULATOREACSCALCOLATO",
          "ACSETAGNPRODUTTORE", "METODO_ETADW", "METODO_ETAD", "ACCUMULATORERSC", "ACCUMULATORERSCINTERNO",
          "ACCUMULATORERSCCALCOLATO", "ACCUMULATOREACSINTERNO", "ACCUMULATORECOMBINATO", "DIST_ARIA_PRESENTE",
          "METODO_ETADARIA", "RSC_UTA", "RSC_UTA_VENT_RIPRESA", "RSC_UTA_CONRECUPERO", "RSC_UTA_VENT_MANDATA"},
         &RinfrescaPannelliZona},
        {{"ACSPROSPETTO31INDEX"}, &AggiornaRendimentoAcsProspetto31},
    };
    return insieme;
}

const QStringList kImpiantiPerZona = {"TIPOEMISSIONE", "ETAE_CONSIDERA_FEMB", "METODO_ETAR", "METODO_ETAE"};

// Attaches or removes one handler on a list of fields.
void Imposta(TPraticaForm &f, db::Table &t, const QStringList &campi, Gestore g, bool attacca)
{
    for (const QString &c : campi) {
        // The columns can be checked while the table is open; on a closed one the names are taken
        // as they are.
        if (t.active() && t.fieldIndex(c) < 0)
            continue;  // a field the project's table lacks has no handler to hold
        // The form is captured by reference and the handler by value, as g is a parameter that
        // ends with this call.
        if (attacca)
            t.setOnChange(c, [&f, g](db::Field campo) {
                // A new row is being filled by a routine: posting it half made would lose the
                // rest; its own routine recalculates once it is complete.
                if (campo.table().state() != db::State::Insert)
                    g(f, campo);
            });
        else
            t.clearOnChange(c);
    }
}

} // namespace

// These names are also the first group of InsiemeZona, so a field added here gets the
// AggiornaZonaModificata handler.
const QStringList &CampiZonaModificata()
{
    static const QStringList campi = QStringList{"TEMPERATURAINTERNA", "ADDUTTANZAINTINFISSI", "ADDUTTANZAINTSTRUTTURE",
                                                 "VOLUMENETTO", "TIPOLOGIAAPPORTI", "SUPERFICIELORDA", "SUPERFICIENETTA",
                                                 "ALTEZZAMEDIA", "VENTILAZIONEMINIMA", "VENTILAZIONENATURALE",
                                                 "VENTILAZIONEMECC_ORE", "VENTILAZIONEMECC_EFFICIENZA",
                                                 "VENTILAZIONEMECC_PORTATA", "VENT_CONTEMPORANEITA",
                                                 "SUPERFICIEVERSOTERRENO", "ESCURSIONE_FREECOOLING", "ZONANONRISCALDATA",
                                                 "ILLUMAZIONEZONENONRSC", "CATEGORIAZONA", "FATTOREBTRX",
                                                 "TIPOVALUTAZIONE", "CONSIDERA_QINT"}
                                     + Mesi("GLASER_TEMP_");
    return campi;
}

const QStringList &CampiElementiTempoReale()
{
    static const QStringList campi = {"ORIENTAMENTO", "CONFINE", "PARETEINTERNA", "OSTRUZIONIESTERNE", "DIMENSIONE",
                                      "ALTEZZA", "TRASMITTANZAU1", "TRASMITTANZAU2", "LUNGHEZZAPONTE",
                                      "AGGETTIORIZZONTALI", "AGGETTIVERTICALI", "FATTORETENDAGGI",
                                      "COEFFICIENTEASSORBIMENTOSOLARE", "TIPOSOLAIO", "PONTITERMICIPERC",
                                      "TERRENOASSET"};
    return campi;
}

// Attaches or detaches the whole zone set, on the tree table and on the plants per zone.
void AgganciaEventiZona(TPraticaForm &f, bool attacca)
{
    for (const Insieme &i : InsiemeZona())
        Imposta(f, f.pratica.DBISAMTableEDIFICIO, i.campi, i.gestore, attacca);
    // The plants table is skipped while closed, so its fields get handlers from a call made after
    // it was opened.
    if (f.pratica.DBISAMTableIMPIANTIPERZONA.active())
        Imposta(f, f.pratica.DBISAMTableIMPIANTIPERZONA, kImpiantiPerZona, &AggiornaZonaModificata, attacca);
}

// Attaches the ground surface alone, with the handler it has in the full set. Detaching the zone
// set removes it too, because handlers are cleared by field name.
void AgganciaSuperficieVersoTerreno(TPraticaForm &f)
{
    Imposta(f, f.pratica.DBISAMTableEDIFICIO, {QStringLiteral("SUPERFICIEVERSOTERRENO")}, &AggiornaZonaModificata, true);
}

// Attaches or detaches the handlers of the element table. The three variables of the bridge
// formula are kept apart from the other fields, because a change there has to evaluate the
// formula.
void CollegaGestoriElementi(bool attacca, TPraticaForm &f)
{
    db::Table &elementi = f.pratica.DBISAMTableELEMENTI;
    Imposta(f, elementi, CampiElementiTempoReale(), &RicalcolaElementiSeRealTime, attacca);
    for (const char *c : {"FORMULAPTVAR1", "FORMULAPTVAR2", "FORMULAPTVAR3"}) {
        if (elementi.active() && elementi.fieldIndex(QLatin1String(c)) < 0)
            continue;
        if (!attacca) {
            elementi.clearOnChange(QLatin1String(c));
            continue;
        }
        elementi.setOnChange(QLatin1String(c), [&f](db::Field campo) {
            // The scope is filled anew at each change. It lends the routine the project's tables
            // and two callbacks, one to hold the element handlers off during its writes and one to
            // recalculate the losses.
            AmbitoFormulaPonte ambito;
            ambito.origine = OrigineTabellaPonte::Pratica;
            ambito.dati = &f.pratica.DBISAMTableDATI;
            ambito.pontiTermici = &f.pratica.DBISAMTablePONTITERMICI;
            ambito.collegaGestoriElementi = [&f](bool a) { CollegaGestoriElementi(a, f); };
            ambito.calcolaElementiDisperdenti = [&f] { Ricalcola(f); };
            ValutaFormulaPonteTermico(campo, ambito);
        });
    }
}

// Reads the mode at the moment of the call, so it does nothing while TempoRealeSospeso holds the
// flag off.
void RicalcoloSeTempoReale(TPraticaForm &f)
{
    if (TempoReale(f))
        Ricalcola(f);
}
