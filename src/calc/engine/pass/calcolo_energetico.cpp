#include "calc/engine/pass/calcolo_energetico.h"

#include "common/cursori_calcolo.h"

#include "calc/engine/zones/acs_locale_zone.h"
#include "calc/engine/zones/acs_zona.h"
#include "calc/engine/zones/apporti_solari_zona.h"
#include "calc/engine/plants/copertura_elettrica.h"
#include "calc/engine/plants/distribuzione_impianto.h"
#include "calc/engine/plants/emissione_regolazione.h"
#include "calc/engine/results/totali_rendimenti.h"
#include "calc/engine/results/energia_primaria_totale.h"
#include "calc/engine/zones/fabbisogni_zona.h"
#include "calc/engine/pass/filtro_temporaneo.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/plants/fotovoltaico_impianto.h"
#include "calc/engine/plants/generazione_impianto.h"
#include "calc/engine/zones/illuminazione_zona.h"
#include "calc/engine/plants/integrazione_elettrica.h"
#include "calc/engine/pass/letture_motore.h"
#include "calc/engine/pass/mesi_stagioni.h"
#include "calc/engine/pass/passo_protetto.h"
#include "calc/engine/results/prestazione_energetica.h"
#include "calc/engine/pass/progresso_passaggio.h"
#include "calc/engine/plants/raffrescamento_impianto.h"
#include "calc/engine/generators/righe_generatori_zone.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/zones/scambi_zona.h"
#include "calc/engine/pass/servizi_motore_calcolo.h"
#include "calc/engine/plants/solare_termico_impianto.h"
#include "calc/engine/pass/stagione_passaggio.h"
#include "calc/engine/zones/stagione_zona.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/engine/results/totali_edificio.h"
#include "calc/engine/plants/trasporto_impianto.h"
#include "calc/routines/hot_water/acs.h"
#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "common/calculation_progress.h"
#include "common/cursor_fields.h"
#include "common/field_display.h"
#include "common/months.h"
#include "common/physics/numero_mese.h"
#include "common/physics/stagioni_progetto.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"

#include <QSet>
#include <QVariantList>

#include <iterator>
#include <memory>
#include <stdexcept>

namespace {

QSet<const Pratica *> &PraticheInCalcolo()
{
    static QSet<const Pratica *> inCorso;
    return inCorso;
}

// The progress window goes, unless it belongs to the board of improvement measures.
void ChiudiProgressoPassaggio(Pratica &pratica)
{
    if (!pratica.lProgressBarVisibile)
        return;
    const ProgressoCalcolo *p = ProgressBarCondivisa();
    if (!p || !p->lNeverCloseForm) {
        ChiudiProgressBar();
        pratica.lProgressBarVisibile = false;
    }
}

// Everything the pass changes outside its own state, put back on every exit path.
class Pulizia {
public:
    Pulizia(Pratica &pratica, FinestraProgetto &finestra) : pratica_(pratica), finestra_(finestra)
    {
        PraticheInCalcolo().insert(&pratica_);
        finestra_.BloccaInput(true);
    }
    ~Pulizia()
    {
        for (db::Table *t : sospese_)
            db::restoreOnExit([t] { t->enableControls(); });
        if (!pesi_.isEmpty())
            db::restoreOnExit([this] { db::Database::memory()->emptyTable(pesi_, true); });
        db::restoreOnExit([this] {
            ChiudiProgressoPassaggio(pratica_);
            finestra_.BloccaInput(false);
        });
        PraticheInCalcolo().remove(&pratica_);
    }
    Pulizia(const Pulizia &) = delete;
    Pulizia &operator=(const Pulizia &) = delete;

    void sospendi(db::Table &t)
    {
        t.disableControls();
        sospese_.push_back(&t);
    }
    // The work table stays, empty, for the next pass: dropping it would have every statement
    // on MEMORY prepared again.
    void tabellaPesi(const QString &nome) { pesi_ = nome; }

private:
    Pratica &pratica_;
    FinestraProgetto &finestra_;
    std::vector<db::Table *> sospese_;
    QString pesi_;
};

// The rows a pass writes in MEMORY (result and work tables, the error list) go in one
// transaction of its connection instead of one per statement. Unlike the project's fields, a
// pass cut short keeps what it wrote, as it would row by row: the error list must stay.
class ScrittureMemoria {
public:
    ScrittureMemoria() : memoria_(db::Database::memory()), transazione_(*memoria_) {}
    ~ScrittureMemoria()
    {
        try {
            transazione_.commit();
        } catch (...) {  // already on the way out of a failed pass
        }
    }
    void commit() { transazione_.commit(); }
    ScrittureMemoria(const ScrittureMemoria &) = delete;
    ScrittureMemoria &operator=(const ScrittureMemoria &) = delete;

private:
    db::DatabasePtr memoria_;
    db::Database::Transaction transazione_;
};

template <typename Passo>
bool Esegui(StatoCalcolo &s, qint64 idRecord, Passo passo)
{
    return EseguiPassoProtetto(s, idRecord, passo);
}

void Didascalia(StatoCalcolo &s, const QString &testo) { DidascaliaProgresso(s, testo); }
void Avanza(StatoCalcolo &s, int passi, const QString &etichetta) { AvanzaProgresso(s, passi, etichetta); }

void ApriCursore(StatoCalcolo &s, db::Table &t, const char *nome, const QString &filtro = {})
{
    const db::DatabasePtr cartella = db::Database::openFolder(s.pratica.cArchivioPath);
    // the calculation's cursor, as the last pass left it: set back as just opened
    if (t.database() == cartella && t.tableName() == QLatin1String(nome) && CursoriCalcolo::Riposiziona(t, {}, filtro))
        return;
    t.setDatabase(cartella);
    t.setTableName(QLatin1String(nome));
    if (!filtro.isEmpty()) {
        t.setFilter(filtro);
        t.setFiltered(true);
    }
    t.open();
}

void PreparaRisultati(StatoCalcolo &s, Pulizia &pulizia)
{
    for (db::Table *t : {s.RisultatiH, s.RisultatiC, s.RisultatiL, s.RisultatiT}) {
        const QString nome = t->tableName();
        // A later pass that finds no table (a run cut short) starts it again empty. A table
        // that is there is emptied rather than made again: a change of the schema would have
        // every prepared statement of every connection to MEMORY prepared anew. A cursor open on
        // it is set back as opened, not opened again.
        const db::DatabasePtr memoria = db::Database::memory();
        const bool aperta = t->active() && t->database() == memoria && memoria->tableExists(nome);
        if (!aperta) {
            t->close();
            t->setFiltered(false);
            t->setFilter(QString());
        }
        if (!memoria->tableExists(nome))
            schema::CreaMemoriaRisultatiMensili(nome);
        else if (s.PrimoPassaggio)
            memoria->emptyTable(nome, true);
        if (aperta) {
            CursoriCalcolo::Riposiziona(*t, {}, {});
        } else {
            t->setDatabase(memoria);
            t->setIndexName(QString());
            t->open();
        }
        pulizia.sospendi(*t);
        for (const db::FieldDef &f : t->fieldDefs())
            if (f.type == db::FieldType::BCD)
                t->setOnGetText(f.name, f.name.toUpper() == QLatin1String("TOTALE") ? TestoLimiteCampo : TestoNumeroCampo);
    }
}

// The legal (or diagnosis) tables of step 5, 0-based first months.
struct TabelleMesiPassaggio {
    TabelleStagione riscaldamento, raffrescamento;
};

void ImpostaTabelleMesi(StatoCalcolo &s, const TabelleMesiPassaggio &t)
{
    s.MesiH = t.riscaldamento.mesi;
    s.GiorniMeseH = t.riscaldamento.giorniMese;
    s.GiorniH = t.riscaldamento.giorni;
    s.NumMesiH = t.riscaldamento.numeroMesi;
    s.PrimoMeseH = t.riscaldamento.primoMese;
}

void StagioneZona(StatoCalcolo &s, const TabelleMesiPassaggio &legali)
{
    Esegui(s, s.TabZone.field(QStringLiteral("IDUNICO")).asInteger(),
           [&] { CalcolaStagionePassaggio(s, legali.riscaldamento, false); });
}

Mensili InReali(const GiorniMensili &g)
{
    Mensili m{};
    for (int k = 0; k < 12; ++k)
        m[k] = g[k];
    return m;
}

void RigheGiorniStagione(StatoCalcolo &s, qint64 id)
{
    ScriviRigaRisultatiMensili(*s.RisultatiH, id, -101, s.NumMesiH, QStringLiteral("gg H"),
                               QStringLiteral("Giorni della stagione di riscaldamento"), QStringLiteral("gg"), s.MesiH,
                               InReali(s.GiorniH), 0, false, true, -1, s.SuffissoCampi, false, -1, false);
    ScriviRigaRisultatiMensili(*s.RisultatiC, id, -101, s.NumMesiC, QStringLiteral("gg C"),
                               QStringLiteral("Giorni della stagione di raffrescamento"), QStringLiteral("gg"), s.MesiC,
                               InReali(s.GiorniC), 0, false, true, -1, s.SuffissoCampi, false, -1, false);
}

QStringList Lista(const NomiMesi &m) { return QStringList(m.begin(), m.end()); }
QList<int> Lista(const GiorniMensili &g) { return QList<int>(g.begin(), g.end()); }

void ImpostaDateStagioni(StatoCalcolo &s)
{
    Esegui(s, -1, [&] {
        try {
            ImpostaDateStagioniCalcolo(*s.TabDATI, s.NumMesiH, s.NumMesiC, Lista(s.MesiH), Lista(s.MesiC),
                                       Lista(s.GiorniMeseH), Lista(s.GiorniMeseC), Lista(s.GiorniH), Lista(s.GiorniC));
        } catch (const std::invalid_argument &) {
            throw ErroreCalcolo(QStringLiteral("Giorni della stagione fuori dal mese: impossibile impostare le date "
                                               "delle stagioni di calcolo."));
        }
    });
}

// The seasons of every zone, then each zone on the extent of the whole building, then the building.
void StagioniZone(StatoCalcolo &s, const TabelleMesiPassaggio &legali)
{
    const int zone = s.TabZone.recordCount();
    Didascalia(s, QStringLiteral("Calcolo stagione Riscaldamento e Raffrescamento"));
    if (!s.Diagnosi)
        for (s.TabZone.first(); !s.TabZone.eof(); s.TabZone.next()) {
            Avanza(s, zone, QStringLiteral("Zona termica"));
            StagioneZona(s, legali);
        }

    if (s.TabDATI->field(QStringLiteral("CALCOLIREALTIME")).asBool() && !s.finestra.FinestraRegionaleVisibile()
        && !s.pratica.lProgressBarVisibile) {
        MostraProgressBar(s.VistaInterventi);
        s.pratica.lProgressBarVisibile = true;
    }

    Didascalia(s, QStringLiteral("Calcolo fabbisogno Zone termiche"));
    for (s.TabZone.first(); !s.TabZone.eof(); s.TabZone.next()) {
        Avanza(s, zone, QStringLiteral("Zona termica"));
        const qint64 id = s.TabZone.field(QStringLiteral("IDUNICO")).asInteger();
        ScriviTemperatureEsterneDati(*s.TabDATI, s.TempEsterneDati, -1, -1);
        if (!s.Diagnosi)
            StagioneZona(s, legali);
        RigheGiorniStagione(s, id);
        for (int k = 0; k < 12; ++k) {
            s.GiorniHMax[k] = std::max(s.GiorniHMax[k], s.GiorniH[k]);
            s.GiorniCMax[k] = std::max(s.GiorniCMax[k], s.GiorniC[k]);
        }
        if (s.NumMesiH > s.NumMesiHMax)
            s.NumMesiHMax = s.NumMesiH;
        else
            s.NumMesiH = s.NumMesiHMax;
        if (s.NumMesiC > s.NumMesiCMax)
            s.NumMesiCMax = s.NumMesiC;
        else
            s.NumMesiC = s.NumMesiCMax;
        ScriviTemperatureEsterneDati(*s.TabDATI, s.TempEsterneDati, -1, -1);
        CorreggiTemperatureMesiParziali(*s.TabDATI, true, s.PrimoMeseH, s.GiorniH, s.GiorniMeseH);
        CorreggiTemperatureMesiParziali(*s.TabDATI, false, s.PrimoMeseC + 1, s.GiorniC, s.GiorniMeseC);
        // No design difference: no ventilation exchange for the zone.
        const double differenza = s.TabZone.field(QStringLiteral("TEMPERATURAINTERNA") + s.SuffissoZona).asDouble()
            - s.TabDATI->field(QStringLiteral("TEMPERATURA")).asDouble();
        s.HveZona = differenza != 0 ? s.TabZone.field(QStringLiteral("DISPERSIONEVENTILAZIONE")).asDouble() / differenza : 0;
        s.Zona.FlussoCieloNonRisc = Mensili{};
        CalcolaFlussoCieloNonRisc(s.Zona.FlussoCieloNonRisc, s.MesiCalendario, s, s.SuffissoCampi);
        Esegui(s, id, [&] { CalcolaScambiZona(s); });
        Esegui(s, id, [&] { CalcolaFabbisogniZona(s); });
        Esegui(s, id, [&] {
            CalcolaVolumeAcsZona(s);
            CalcolaFabbisognoAcsZona(s);
        });
        Esegui(s, id, [&] { ScriviFabbisognoResiduoH(s); });
        Esegui(s, id, [&] { CalcolaIlluminazioneZona(s); });
        AzzeraAccumulatoriZona(s);
    }

    if (s.SuffissoCampi.isEmpty())
        ImpostaDateStagioni(s);
    s.GiorniH = s.GiorniHMax;
    s.GiorniC = s.GiorniCMax;
    s.NumMesiH = s.NumMesiHMax;
    s.NumMesiC = s.NumMesiCMax;
    RigheGiorniStagione(s, -2);
    s.GiorniTotaliH = SommaGiorniStagione(s.GiorniH);
    s.GiorniTotaliC = SommaGiorniStagione(s.GiorniC);
    ScriviTemperatureEsterneDati(*s.TabDATI, s.TempEsterneDati, s.GiorniTotaliH, s.GiorniTotaliC);
}

// The unheated spaces the window calculates before any zone reads their temperatures.
void ZoneNonRiscaldate(StatoCalcolo &s)
{
    db::Table &edificio = s.pratica.DBISAMTableEDIFICIO;
    if (!edificio.active())
        return;
    PostaSeInModifica(edificio);
    FiltroTemporaneo filtro(edificio, QStringLiteral("TIPO=9"));
    for (edificio.first(); !edificio.eof(); edificio.next())
        if (edificio.field(QStringLiteral("ZONANONRISCALDATA")).asBool()
            && edificio.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() == 1)
            s.finestra.CalcolaZonaNonRiscaldata();
}

// The solar heat that each unheated space passes on, before any zone reads it.
void ApportiZoneNonRiscaldate(StatoCalcolo &s)
{
    FiltroTemporaneo filtro(s.TabZone, QStringLiteral("TIPO=9"));
    for (s.TabZone.first(); !s.TabZone.eof(); s.TabZone.next())
        if (s.TabZone.field(QStringLiteral("ZONANONRISCALDATA")).asBool()
            && s.TabZone.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() == 1) {
            const qint64 id = s.TabZone.field(QStringLiteral("IDUNICO")).asInteger();
            Esegui(s, id, [&] { CalcolaApportiSolariZonaNonRiscaldata(s); });
            Esegui(s, id, [&] { CalcolaApportiSerraSolare(s); });
        }
}

// The lighting of the unheated spaces the user flags; they have no outdoor lighting.
void IlluminazioneZoneNonRiscaldate(StatoCalcolo &s)
{
    s.Zona.QLestEl = s.Zona.QLintEl = Mensili{};
    FiltroTemporaneo filtro(s.TabZone, QStringLiteral("TIPO=9"));
    for (s.TabZone.first(); !s.TabZone.eof(); s.TabZone.next())
        if (s.TabZone.field(QStringLiteral("ZONANONRISCALDATA")).asBool()
            && s.TabZone.field(QStringLiteral("ILLUMAZIONEZONENONRSC")).asBool())
            Esegui(s, s.TabZone.field(QStringLiteral("IDUNICO")).asInteger(),
                   [&] { CalcolaIlluminazioneZonaNonRiscaldata(s); });
}

// The hot water of every plant: each linked zone's distribution and generation, then the
// plant's own steps when any of its links has hot water (not only its last one).
void AcquaCaldaImpianti(StatoCalcolo &s)
{
    for (s.TabImpianti.first(); !s.TabImpianti.eof(); s.TabImpianti.next()) {
        const qint64 impianto = s.TabImpianti.field(QStringLiteral("IDUNICO")).asInteger();
        bool conAcs = false;
        {
            FiltroTemporaneo filtro(s.TabImpiantiPerZona, QStringLiteral("IDIMPIANTO=%1").arg(impianto));
            for (s.TabImpiantiPerZona.first(); !s.TabImpiantiPerZona.eof(); s.TabImpiantiPerZona.next()) {
                AzzeraAccumulatoriZona(s);
                const qint64 zona = s.TabImpiantiPerZona.field(QStringLiteral("IDZONA")).asInteger();
                if (!s.TabImpiantiPerZona.field(QStringLiteral("ACS")).asBool()
                    || !s.TabZone.locate(QStringLiteral("IDUNICO"), zona))
                    continue;
                conAcs = true;
                Esegui(s, zona, [&] {
                    CalcolaDistribuzioneAcsZona(s);
                    ScriviGenerazioneAcsZona(s);
                });
            }
        }
        if (!conAcs)
            continue;
        Esegui(s, impianto, [&] {
            CalcolaDistribuzioneAcsImpianto(s);
            CalcolaGenerazioneAcsImpianto(s);
            CalcolaAusiliariAcsImpianto(s);
        });
    }
}

// The standing losses of every plant's hot-water and heating tanks, over the days of use.
void PerditeAccumulo(StatoCalcolo &s)
{
    struct Riga {
        int ordine, indice;
        const char *simbolo, *descrizione;
        bool riscaldamento, recuperate;
    };
    static constexpr Riga kRighe[] = {
        {-6, 20, "QH,l,a", "Perdite di accumulo per riscaldamento", true, false},
        {33, 20, "QH,lr,a", "Perdite di accumulo recuperate per riscaldamento", true, true},
        {-7, 32, "QW,l,a", "Perdite di accumulo per ACS", false, false},
        {34, 32, "QW,lr,a", "Perdite di accumulo ACS recuperate per riscaldamento", false, true},
    };
    for (s.TabImpianti.first(); !s.TabImpianti.eof(); s.TabImpianti.next()) {
        const qint64 impianto = s.TabImpianti.field(QStringLiteral("IDUNICO")).asInteger();
        Esegui(s, impianto, [&] {
            GiorniMensili utilizzo = s.GiorniMeseH;
            for (int k = 0; k < 12; ++k)
                utilizzo[k] = std::max(0, utilizzo[k] - s.GiorniEsclusioneW[k]);
            s.AccumulatoreCombinato = s.TabImpianti.field(QStringLiteral("ACCUMULATORECOMBINATO")).asBool();
            Mensili perdite[2]{}, recuperi[2]{};  // [0] hot water, [1] heating
            double annua = 0, recuperoAnnuo = 0;
            CalcolaPerditeAccumuloACS(s.pratica, annua, recuperoAnnuo, perdite[0], recuperi[0], s.TabImpianti, *s.TabDATI,
                                      s.MesiH, utilizzo, s.GiorniH, false, false, s.SuffissoZona);
            CalcolaPerditeAccumuloACS(s.pratica, annua, recuperoAnnuo, perdite[1], recuperi[1], s.TabImpianti, *s.TabDATI,
                                      s.MesiH, utilizzo, s.GiorniH, true, s.AccumulatoreCombinato, s.SuffissoZona);
            for (const Riga &r : kRighe) {
                const int i = r.riscaldamento ? 1 : 0;
                ScriviRigaRisultatiMensili(*s.RisultatiH, -2, r.ordine, s.NumMesiH, QLatin1String(r.simbolo),
                                           QLatin1String(r.descrizione), QStringLiteral("MJ"), s.MesiH,
                                           r.recuperate ? recuperi[i] : perdite[i], 0, false, true, r.indice,
                                           s.SuffissoCampi, false, impianto, false);
            }
        });
    }
}

// 15. Every plant in table order: the emission chain of each zone it heats, then the plant's
// distribution, air handling, storage, generation and auxiliaries, shared back among its zones.
void Impianti(StatoCalcolo &s)
{
    for (s.TabImpianti.first(); !s.TabImpianti.eof(); s.TabImpianti.next()) {
        const qint64 impianto = s.TabImpianti.field(QStringLiteral("IDUNICO")).asInteger();
        ImpostaIndicatoriImpianto(s);
        // The uncovered heat is the plant's own: another plant's must not carry over.
        s.EnergiaResistenzaRsc = s.EnergiaResistenzaAcs = 0;
        s.QResistenzaRsc = s.QResistenzaAcs = Mensili{};
        FiltroTemporaneo filtro(s.TabImpiantiPerZona, QStringLiteral("IDIMPIANTO=%1").arg(impianto));
        Didascalia(s, QStringLiteral("Calcolo Emissione e Regolazione (Riscaldamento)"));
        const int legami = s.TabImpiantiPerZona.recordCount();
        for (s.TabImpiantiPerZona.first(); !s.TabImpiantiPerZona.eof(); s.TabImpiantiPerZona.next()) {
            Avanza(s, legami, QStringLiteral("Zona termica"));
            const qint64 zona = s.TabImpiantiPerZona.field(QStringLiteral("IDZONA")).asInteger();
            if (!s.TabZone.locate(QStringLiteral("IDUNICO"), zona))
                continue;
            if (s.TabImpiantiPerZona.field(QStringLiteral("RSC")).asBool())
                Esegui(s, zona, [&] { CalcolaEmissioneRegolazioneLink(s); });
        }
        // 15.2 (cooling emission) to 15.4: the cooling chain of its links, then its transport systems.
        CalcolaRaffrescamentoImpianto(s, [&s](qint64 id, const std::function<void()> &passo) { Esegui(s, id, passo); });
        Esegui(s, impianto, [&] { CalcolaTrasportoImpianto(s); });
        LeggiGiorniStagioneZona(s.GiorniH, QStringLiteral("RSC"), -2, s);
        for (void (*passo)(StatoCalcolo &) : {CalcolaDistribuzioneImpianto, CalcolaBatteriaUTA, CalcolaVentilatoriUTA})
            Esegui(s, impianto, [&] { passo(s); });
        Esegui(s, impianto, [&] { CalcolaRendimentoDistribuzioneRiga(s, s.TabImpianti, -2, impianto); });
        for (void (*passo)(StatoCalcolo &) : {RipartisciAccumuloCombinato, CalcolaGenerazioneImpianto,
                                              CalcolaAusiliariImpianto, RipartisciImpiantoZone,
                                              RipartisciVentilazioneZone})
            Esegui(s, impianto, [&] { passo(s); });
        // 15.6 and 15.7: photovoltaics (none in the standard reference pass) and solar thermal.
        if (s.SuffissoCampi.isEmpty() || !s.RiferimentoStandard)
            Esegui(s, impianto, [&] { CalcolaProduzioneFotovoltaicaImpianto(s, impianto); });
        Esegui(s, impianto, [&] { CalcolaContributoSolareTermico(s); });
        // 15.8: the plant's need among its generators, each generator's steps and its rows into
        // the zone and plant totals.
        CalcolaGeneratoriImpianto(s);
        // 15.9: hot water of the zones' own heaters.
        Esegui(s, impianto, [&] { GenerazioneAcsLocaleImpianto(s); });
        // 15.10: the plant's own electricity covers its zones' needs first.
        Esegui(s, impianto, [&] { CopriFabbisogniElettriciImpianto(s, impianto); });
        // 15.11: the electric back-up of the heat left uncovered.
        Esegui(s, impianto, [&] { ScriviIntegrazioneElettricaImpianto(s); });
    }
}

void EnergiaLocale(StatoCalcolo &s)
{
    s.FabbEnergiaLocale = s.FabbEnergiaLocaleAcqua = 0;
    db::Table &h = *s.RisultatiH;
    {
        // Only the building's renewable rows are read.
        FiltroTemporaneo righe(h, QStringLiteral("IDUNICOEDIFICIO=-1 AND (ORDINE=280 OR ORDINE=281)"));
        for (h.first(); !h.eof(); h.next()) {
            const double totale = h.field(ColonnaTotale(s.SuffissoCampi)).asDouble();
            (h.field(QStringLiteral("ORDINE")).asInteger() == 280 ? s.FabbEnergiaLocale : s.FabbEnergiaLocaleAcqua) += totale;
        }
    }
    // Past the last row, where a walk of the whole table leaves the cursor.
    h.last();
    h.next();
    s.TabEdificioB.first();
    if (s.TabEdificioB.eof())
        return;
    s.TabEdificioB.edit();
    s.TabEdificioB.field(QStringLiteral("FABBENERGIALOCALE")).setDouble(s.FabbEnergiaLocale);
    s.TabEdificioB.field(QStringLiteral("FABBENERGIALOCALEACQUA")).setDouble(s.FabbEnergiaLocaleAcqua);
    s.TabEdificioB.post();
}

} // namespace

bool CalcoloInCorso(const Pratica &pratica) { return PraticheInCalcolo().contains(&pratica); }

bool EseguiCalcoloEnergetico(Pratica &pratica, FinestraProgetto &finestra, db::Table &TabDATI, db::Table &RisultatiH,
                             db::Table &TabGeneratori, db::Table &RisultatiC, db::Table &TabTubazioni,
                             db::Table &RisultatiL, db::Table &RisultatiT, bool VistaInterventi,
                             const QString &SuffissoCampi, bool PrimoPassaggio, bool RiferimentoStandard, bool Diagnosi)
{
    if (CalcoloInCorso(pratica))
        return false;
    Pulizia pulizia(pratica, finestra);
    ScrittureMemoria risultati;
    // The project fields a pass writes go to the work folder in one commit, not one per post;
    // a pass cut short by an exception leaves them as they were.
    const db::DatabasePtr cartella = db::Database::openFolder(pratica.cArchivioPath);
    db::Database::Transaction scritture(*cartella);
    ServiziMotoreCalcolo servizi(finestra);
    RegistrazioneServiziMotore registrazione(servizi);

    // A whole calculation's passes share one state: its cursors are opened by the first pass,
    // set back by the next ones, and its data start again at each pass.
    std::shared_ptr<StatoCalcolo> stato = std::static_pointer_cast<StatoCalcolo>(CursoriCalcolo::Oggetto(
        QStringLiteral("passaggio"), [&] { return std::make_shared<StatoCalcolo>(pratica, finestra); }));
    if (!stato || &stato->pratica != &pratica || &stato->finestra != &finestra)
        stato = std::make_shared<StatoCalcolo>(pratica, finestra);
    stato->NuovoPassaggio();
    StatoCalcolo &s = *stato;
    s.TabDATI = &TabDATI;
    s.RisultatiH = &RisultatiH;
    s.TabGeneratori = &TabGeneratori;
    s.RisultatiC = &RisultatiC;
    s.TabTubazioni = &TabTubazioni;
    s.RisultatiL = &RisultatiL;
    s.RisultatiT = &RisultatiT;
    s.VistaInterventi = VistaInterventi;
    s.SuffissoCampi = SuffissoCampi;
    s.PrimoPassaggio = PrimoPassaggio;
    s.RiferimentoStandard = RiferimentoStandard;
    s.Diagnosi = Diagnosi;
    s.MesiCalendario = MesiCalendario();
    s.GiorniCalendario = GiorniMesiCalendario();

    // 1. Factors.
    s.FpNrenMetano = LeggiFattoreEnergiaPrimariaMetano(pratica);
    Esegui(s, -1, [&] { CalcolaFattoriEnergiaElettrica(pratica, s.FpEleNren, s.FpEleRen, false); });

    // 2. Work tables and cursors.
    const QString pesi = schema::NomeTabellaRisultati(QLatin1String(schema::prefisso::CALCOLOPESI), pratica.NomeComponente());
    // kept empty between passes, dropped with the project's own tables
    schema::CreaMemoriaFabbisognoResiduo(pesi);
    pratica.Proprietario.ownMemoryTable(pesi);
    pulizia.tabellaPesi(pesi);
    if (s.TabPesiMese.database() != db::Database::memory() || s.TabPesiMese.tableName() != pesi
        || !CursoriCalcolo::Riposiziona(s.TabPesiMese, {}, {})) {
        s.TabPesiMese.setDatabase(db::Database::memory());
        s.TabPesiMese.setTableName(pesi);
        s.TabPesiMese.open();
    }
    static constexpr struct {
        db::Table StatoCalcolo::*cursore;
        const char *tabella, *filtro;
    } kCursori[] = {
        {&StatoCalcolo::TabZone, "EDIFICIO", "TIPO=1"},
        {&StatoCalcolo::TabImpianti, "EDIFICIO", "TIPO=10"},
        {&StatoCalcolo::TabImpiantiPerZona, "IMPIANTIPERZONA", ""},
        {&StatoCalcolo::TabEdificioA, "EDIFICIO", ""},
        {&StatoCalcolo::TabEdificioB, "EDIFICIO", ""},
        {&StatoCalcolo::TabEdificioC, "EDIFICIO", ""},
        {&StatoCalcolo::TabElementi, "ELEMENTI", ""},
        {&StatoCalcolo::TabElementiNonRisc, "ELEMENTINON_RISC", ""},
        {&StatoCalcolo::TabStruttureV, "STRUTTUREV", ""},
        {&StatoCalcolo::TabStruttureH, "STRUTTUREH", ""},
        {&StatoCalcolo::TabInfissi, "INFISSI", ""},
        {&StatoCalcolo::TabInfissiNonRisc, "INFISSINON_RISC", ""},
        {&StatoCalcolo::TabGeneratoriPerZona, "GENERATORIPERZONA", ""},
        {&StatoCalcolo::TabIlluminazione, "ILLUMINAZIONE", ""},
        {&StatoCalcolo::TabCondotteAria, "CONDOTTEARIA", ""},
        {&StatoCalcolo::TabTrasporto, "TRASPORTO", ""},
    };
    CampiLettiCursori campiLetti(QStringLiteral("passaggio%1%2%3")
                                     .arg(SuffissoCampi, RiferimentoStandard ? QStringLiteral("R") : QString(),
                                          Diagnosi ? QStringLiteral("D") : QString()));
    for (size_t i = 0; i < std::size(kCursori); ++i) {
        ApriCursore(s, s.*kCursori[i].cursore, kCursori[i].tabella, QLatin1String(kCursori[i].filtro));
        campiLetti.prepara(s.*kCursori[i].cursore, i);
    }
    if (pratica.DBISAMTableDATIPROVINCE.active())
        s.TabDatiProvince = &pratica.DBISAMTableDATIPROVINCE;
    if (pratica.DBISAMTableDATISTAZIONI.active())
        s.TabStazione = &pratica.DBISAMTableDATISTAZIONI;
    s.AppendiceD = ArchiviCalcoloPratica(pratica).appendiceD;
    s.TabEdificioA.first();
    s.VolumeNettoEdificio = s.TabEdificioA.eof() ? 0 : s.TabEdificioA.field(QStringLiteral("VOLUMENETTO")).asDouble();

    // 3. Result tables.
    PreparaRisultati(s, pulizia);
    RigheVuoteRinviate righeVuote{&RisultatiH, &RisultatiC, &RisultatiL, &RisultatiT};

    // 4. Project settings.
    s.SoloImpiantoAssente = ControllaImpiantoRiscaldamentoAssente(pratica, true);
    s.ZonaClimatica = TabDATI.field(QStringLiteral("ZONACLIMA")).asString();
    s.SuffissoZona = Diagnosi ? QStringLiteral("_DGN") : QString();

    // 5. Month tables.
    TabelleMesiPassaggio legali;
    if (Diagnosi) {
        Esegui(s, -1, [&] {
            db::Table esclusioni;
            ApriCursore(s, esclusioni, "GGESCLUSIONEIMPIANTI_DGN");
            const MesiStagioniDiagnosi d = ImpostaMesiStagioniDiagnosi(TabDATI, esclusioni);
            legali.riscaldamento = d.riscaldamento;
            legali.raffrescamento = d.raffrescamento;
            s.GiorniEsclusioneW = d.esclusioneW;
        });
        s.MesiC = legali.raffrescamento.mesi;
        s.GiorniMeseC = legali.raffrescamento.giorniMese;
        s.GiorniC = legali.raffrescamento.giorni;
        s.NumMesiC = legali.raffrescamento.numeroMesi;
        s.PrimoMeseC = legali.raffrescamento.primoMese;
    } else {
        legali.riscaldamento = ImpostaMesiRiscaldamentoProgetto(pratica.cArchivioPath).riscaldamento;
    }
    ImpostaTabelleMesi(s, legali);
    s.PrimoMeseH += 1;

    // 6. Unheated spaces.
    ZoneNonRiscaldate(s);
    ApportiZoneNonRiscaldate(s);

    // 7. Storage losses, for the real building.
    if (SuffissoCampi.isEmpty())
        PerditeAccumulo(s);

    // 8. Season extent and outdoor temperatures.
    s.GiorniHMax = s.GiorniH;
    s.TempEsterneDati = LeggiTemperatureEsterneDati(TabDATI);
    if (!Diagnosi) {
        s.Estensione = EstensioneStagioni{};
        s.PrimoMeseC = s.Estensione.primoMeseC;
    }

    // Solar gains that cannot be computed are listed, and the zone goes on without them.
    const auto zona = [&s] { return s.TabZone.eof() ? qint64(-1) : s.TabZone.field(QStringLiteral("IDUNICO")).asInteger(); };
    s.ApportiSolariZona = [&s, zona](bool raffrescamento, const NomiMesi &) {
        ApportiSolariStagione a;
        Esegui(s, zona(), [&] { a = CalcolaApportiSolariZona(s, raffrescamento); });
        return a;
    };
    // Each zone asks again in the second round of the zones: the elements, the window types and
    // the unheated spaces' gains do not change during the seasons, so the areas are kept.
    s.ApportiStagione.areeSolari = [&s, zona](const NomiMesi &mesi, const QString &suffisso) {
        const qint64 id = zona();
        const QString chiave = QStringList{QString::number(id), suffisso, Lista(mesi).join(QChar(0x1f))}.join(QChar(0x1e));
        if (const auto nota = s.AreeSolariPassaggio.constFind(chiave); nota != s.AreeSolariPassaggio.constEnd())
            return *nota;
        AreeSolariZona a;
        if (Esegui(s, id, [&] {
                a = CalcolaAreeSolariOrientamento(s, mesi, std::max(1, NumeroMeseAbbreviato(mesi[0])), 12, suffisso);
            }))
            s.AreeSolariPassaggio.insert(chiave, a);
        return a;
    };
    s.ApportiStagione.flussoCieloNonRiscaldati = [&s] {
        Mensili f{};
        CalcolaFlussoCieloNonRisc(f, s.MesiCalendario, s, {});
        return f;
    };

    // 9 to 12. Seasons of every zone and of the building.
    StagioniZone(s, legali);

    // 13. Lighting of unheated spaces.
    IlluminazioneZoneNonRiscaldate(s);

    // 14 and the hot-water steps of 15.
    AcquaCaldaImpianti(s);

    // 15. Plants.
    Impianti(s);

    // 16. Building rows and efficiencies.
    Esegui(s, -1, [&] { CalcolaTotaliEdificio(s); });
    Didascalia(s, QStringLiteral("Ripartizione fabbisogni nelle Zone termiche"));
    ChiudiProgressoPassaggio(pratica);
    AzzeraAccumulatoriZona(s);
    CalcolaEnergiaPrimariaTotale(s);

    // The season's total of every efficiency row: the ratio of the totals of the energies it divides.
    ScriviTotaliRendimenti(RisultatiH, false, SuffissoCampi);
    ScriviTotaliRendimenti(RisultatiC, true, SuffissoCampi);

    // 17 to 19. Units, backup rows, empty rows.
    ConvertiUnitaRisultati(RisultatiH, RisultatiC, SuffissoCampi);
    CancellaRigheBackup(RisultatiH);
    RegoleRigheVuote regole;
    regole.soloImpiantoAssente = s.SoloImpiantoAssente;
    regole.dal2015 = TabDATI.field(QStringLiteral("DATAAPPLICAZIONE")).asDate() >= QDate(2015, 10, 1);
    CancellaRigheVuote(RisultatiH, RisultatiC, RisultatiL, RisultatiT, SuffissoCampi, regole);
    righeVuote.chiudi();

    // 20. Performance fields, from the real building's pass only: it runs last, so a reference
    // pass cannot leave its zeros there when the real one fails.
    if (SuffissoCampi.isEmpty())
        ScriviCampiPrestazioneEnergetica(RisultatiH, RisultatiC, RisultatiL, TabDATI, s.TabZone);

    // 21. Local energy of the building.
    EnergiaLocale(s);
    for (size_t i = 0; i < std::size(kCursori); ++i)
        campiLetti.ricorda(s.*kCursori[i].cursore, i);
    scritture.commit();
    risultati.commit();
    return true;
}
