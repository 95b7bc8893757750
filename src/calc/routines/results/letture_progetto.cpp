/*
 * Reads single figures out of the project's tables and, in one routine, writes a computed index
 * back to the zones. The plain readers open their own cursors on the work folder, so the rows
 * selected in the project's open tables do not move. CalcolaSPFMedioPompeCalore instead scans the
 * result table it is handed and has to put its filter back. AggiornaFabbisognoMqZone edits the
 * project's live EDIFICIO table, so it first silences the handlers and controls attached to it.
 */
#include "calc/routines/results/letture_progetto.h"

#include "calc/routines/results/risultati_mensili.h"
#include "calc/routines/ventilation/ventilazione_zona.h"
#include "common/physics/cursori.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"


double LeggiCapacitaTermicaZona(Pratica &pratica, qint64 idZona)
{
    db::Table edificio(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    edificio.setIndexFieldNames(QStringLiteral("IDUNICO"));
    edificio.open();
    // For the whole project the freshly opened table already stands on its first row in IDUNICO
    // order, so it is enough that it is not empty; a zone has to be located.
    if (idZona == kRisultatoProgetto ? edificio.isEmpty() : !edificio.locate(QStringLiteral("IDUNICO"), idZona))
        return 0.0;
    return edificio.field(QStringLiteral("CAPACITATERMICAZONA")).asDouble();
}

double LeggiPortataRicambioAria(Pratica &pratica, qint64 idZona)
{
    const db::DatabasePtr cartella = db::Database::openFolder(pratica.cArchivioPath);
    db::Table edificio(cartella, QStringLiteral("EDIFICIO"));
    edificio.setFilter(QStringLiteral("TIPO = 1"));
    edificio.setFiltered(true);
    edificio.open();
    db::Table dati(cartella, QStringLiteral("DATI"));
    dati.open();
    double somma = 0.0;
    for (edificio.first(); !edificio.eof(); edificio.next())
        if (!edificio.field(QStringLiteral("ZONANONRISCALDATA")).asBool()
            && (idZona == kRisultatoProgetto || edificio.field(QStringLiteral("IDUNICO")).asInteger() == idZona))
            somma += PortataNaturaleOrariaZona(edificio, pratica.cArchivioPath, dati);
    return somma;
}

bool EsistePompaDiCalore(Pratica &pratica)
{
    db::Table generatori(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("GENERATORE"));
    generatori.open();
    return generatori.locate(QStringLiteral("TIPOGENERATORE"), QStringLiteral("POMPA DI CALORE"));
}

double CalcolaQuotaFotovoltaicoZona(const QString &cartellaLavoro, qint64 idZona)
{
    const db::DatabasePtr database = db::Database::openFolder(cartellaLavoro);
    db::Table generatori(database, QStringLiteral("GENERATORE"));
    generatori.setFilter(QStringLiteral("TIPOGENERATORE = 'FOTOVOLTAICO'"));
    generatori.setFiltered(true);
    generatori.open();
    db::Table quote(database, QStringLiteral("GENERATORIPERZONA"));
    quote.open();
    int numero = 0;
    double millesimi = 0.0;
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        // A generator counts even when the zone has no share row for it. Two generators with 500
        // and 250 thousandths give 750 / 2000 = 0.375.
        ++numero;
        if (quote.locate(QStringLiteral("IDGENERATORE;IDZONA"), {generatori.field(QStringLiteral("IDUNICO")).asInteger(), idZona}))
            millesimi += quote.field(QStringLiteral("FV_MILLESIMI")).asDouble();
    }
    return numero > 0 ? millesimi / (numero * 1000.0) : 0.0;
}

double CalcolaSPFMedioPompeCalore(Pratica &pratica, db::Table &risultati, const QString &suffisso)
{
    db::Table generatori(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("GENERATORE"));
    generatori.open();
    // The caller's filter is saved here because the scan below replaces it with its own.
    const QString filtro = risultati.filter();
    const bool filtrata = risultati.filtered();
    double potenze = 0.0, pesate = 0.0;
    risultati.setFilter(QStringLiteral("ORDINE = -512"));
    risultati.setFiltered(true);
    for (risultati.first(); !risultati.eof(); risultati.next()) {
        // The item key is -10 times the generator key, so -120 leads to generator 12.
        const qint64 generatore = risultati.field(QStringLiteral("IDUNICOEDIFICIO")).asInteger() / -10;
        // A row whose generator no longer exists is left out of both sums, so it does not pull the
        // mean down.
        if (!generatori.locate(QStringLiteral("IDUNICO"), generatore))
            continue;
        const double p = generatori.field(QStringLiteral("POTENZANOMINALE")).asDouble();
        potenze += p;
        // Two pumps of 10 and 30 kW with factors 3 and 4 give (30 + 120) / 40 = 3.75.
        pesate += p * risultati.field(QStringLiteral("TOTALE") + suffisso).asDouble();
    }
    risultati.setFilter(filtro);
    risultati.setFiltered(filtrata);
    return potenze > 0.0 ? pesate / potenze : 0.0;
}

double SommaDispersioniZone(Pratica &pratica)
{
    db::Table zone(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    zone.setFilter(QStringLiteral("TIPO = 1"));
    zone.setFiltered(true);
    zone.open();
    double somma = 0.0;
    for (zone.first(); !zone.eof(); zone.next())
        somma += zone.field(QStringLiteral("DISPERSIONETOTALE")).asDouble();
    return somma;
}

void AggiornaFabbisognoMqZone(Pratica &pratica)
{
    db::Table &edificio = pratica.DBISAMTableEDIFICIO;
    db::Table &risultati = pratica.DBISAMTableVERIFICHEMENSILI;
    if (!edificio.active() || !risultati.active())
        return;
    // the tree's scroll and field handlers stay quiet while every zone is written
    struct Quieto {
        db::Table &t;
        db::Table::Event scorrimento = t.afterScroll;
        db::Table::FieldEvent campo = t.onChange(QStringLiteral("FTMQ_ZONA"));
        explicit Quieto(db::Table &tabella) : t(tabella)
        {
            t.afterScroll = {};
            t.clearOnChange(QStringLiteral("FTMQ_ZONA"));
        }
        ~Quieto()
        {
            db::restoreOnExit([&] {
                t.setOnChange(QStringLiteral("FTMQ_ZONA"), campo);
                t.afterScroll = scorrimento;
            });
        }
    };
    // The order of these three objects matters: they are destroyed in reverse, so the cursor
    // returns to its row while the controls are still suspended and the handlers still cleared.
    const Quieto quieto(edificio);
    const ControlliSospesi controlli(edificio);
    const PosizioneRipristinata torna(edificio);
    // An edit already open on the current row is posted before the scan moves the cursor away from
    // it.
    if (edificio.editing())
        edificio.post();
    for (edificio.first(); !edificio.eof(); edificio.next()) {
        if (edificio.field(QStringLiteral("TIPO")).asInteger() != 1)
            continue;
        // The empty suffix selects the real building's values. Only the result table is read here,
        // so the zone cursor stays on the row that is edited next.
        const double valore = LeggiIndiceRaffrescamentoInvolucro(risultati, QString(),
                                                                 edificio.field(QStringLiteral("IDUNICO")).asInteger(),
                                                                 edificio.field(QStringLiteral("SUPERFICIENETTA")).asDouble());
        edificio.edit();
        edificio.field(QStringLiteral("FTMQ_ZONA")).setDouble(valore);
        edificio.post();
    }
}
