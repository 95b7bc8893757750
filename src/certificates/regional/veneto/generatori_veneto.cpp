/*
 * Reads the project's generators and building row, and turns kinds and fuels of generator into the
 * registry's codes. LeggiImpiantiVENET passes over the generators once and collects powers,
 * energies and fuels; EmissioniCO2VENET later works on that result without touching the database.
 * The three type functions query the generators again, grouped by kind, so that the number of rows
 * tells none, one and several apart. None gives no value, which lets the caller leave the field
 * alone, and several give "11".
 */
#include "certificates/regional/veneto/generatori_veneto.h"

#include "certificates/regional/veneto/dati_veneto.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

#include <QSet>

namespace {

// These names are compared with the upper-case text of TipiGeneratoreVENET::testo and also with
// TIPOGENERATORE as stored, so they have to stay in upper case.
const QString kFotovoltaicoVENET = QStringLiteral("FOTOVOLTAICO");
const QString kSolareTermicoVENET = QStringLiteral("SOLARE TERMICO");
const QString kPompaDiCaloreVENET = QStringLiteral("POMPA DI CALORE");

db::DatabasePtr LavoroVENET(const QString &cartella) { return db::Database::openFolder(cartella); }

// The kinds of generator of a grouped query, one row each, through the work table of MEMORY that
// goes on every way out.
class TipiGeneratoreVENET {
public:
    // Each of the three callers passes a table name of its own, so their work tables do not
    // collide in MEMORY. The cursor is left on the first row, the one testo() reads; callers check
    // quanti() before they rely on it.
    TipiGeneratoreVENET(const QString &cartella, const QString &tabella, const QString &sql,
                        std::initializer_list<std::pair<const char *, QVariant>> valori)
        : tabella_(tabella)
    {
        db::Query q(LavoroVENET(cartella), sql);
        for (const auto &[nome, valore] : valori)
            q.bind(QLatin1String(nome), valore);
        q.selectInto(tabella_);
        righe_ = std::make_unique<db::Table>(db::Database::memory(), tabella_);
        righe_->open();
        righe_->first();
    }
    ~TipiGeneratoreVENET()
    {
        // The reader is released before the table under it is deleted. The exception is swallowed
        // because one that left a destructor would end the program.
        righe_.reset();
        try {
            CancellaTabellaMemoria(tabella_);
        } catch (...) {
            // the gathering's own outcome matters more
        }
    }
    int quanti() const { return righe_->recordCount(); }
    QString testo(const char *campo) const { return righe_->field(QLatin1String(campo)).asString().toUpper(); }

private:
    QString tabella_;
    std::unique_ptr<db::Table> righe_;
};

// The heat pump's cold source as a text: the codes of the generator form become their captions.
QString SorgenteFreddaVENET(const QString &valore)
{
    static const char *const sorgenti[] = {"ARIA INTERNA", "ARIA ESTERNA", "ACQUA", "TERRENO/ROCCIA"};
    bool numero = false;
    // "3" becomes "ACQUA", while "0", "5" or a plain caption goes through as upper-case text, so
    // both ways of storing the source meet the same comparisons in the callers.
    const int codice = valore.toInt(&numero);
    if (numero && codice >= 1 && codice <= 4)
        return QLatin1String(sorgenti[codice - 1]);
    return valore.toUpper();
}

// One fuel of the service's generators (solar and photovoltaic apart): its code; "1" for two or
// more; empty for none.
QString CombustibileServizioVENET(const std::vector<GeneratoreVENET> &generatori, bool GeneratoreVENET::*servizio)
{
    // The set counts distinct names: two boilers on GASOLIO give its code "3", while GASOLIO with
    // METANO gives "1". The member pointer selects the service, heating or hot water.
    QSet<QString> combustibili;
    for (const GeneratoreVENET &g : generatori)
        if (g.*servizio && g.tipo != kFotovoltaicoVENET && g.tipo != kSolareTermicoVENET)
            combustibili.insert(g.combustibile);
    if (combustibili.isEmpty())
        return {};
    return combustibili.size() > 1 ? QStringLiteral("1") : CodiceCombustibileVENET(*combustibili.cbegin());
}

} // namespace

ImpiantiVENET LeggiImpiantiVENET(const QString &cartella)
{
    ImpiantiVENET i;
    const db::DatabasePtr lavoro = LavoroVENET(cartella);
    QString combustibileZona;
    {
        // The first zone in tree order speaks for the whole building, with IDUNICO to settle ties.
        // Its fuel is used at the end, and only if hot water is produced zone by zone.
        db::Query zona(lavoro, QStringLiteral("SELECT COMBUSTIBILEACS FROM EDIFICIO WHERE TIPO = :ZONA ORDER BY ORDINE, IDUNICO"));
        zona.bind(QStringLiteral("ZONA"), 1);
        db::Table &z = zona.open();
        z.first();
        if (!z.eof())
            combustibileZona = z.field(QStringLiteral("COMBUSTIBILEACS")).asString();
    }
    {
        // the building is the row of the lowest key, whatever the tree's order
        db::Query edificio(lavoro, QStringLiteral("SELECT ACS_LOCALEPERZONA, FABBENERGIALOCALE, FABBENERGIALOCALEACQUA "
                                                  "FROM EDIFICIO ORDER BY IDUNICO"));
        db::Table &e = edificio.open();
        e.first();
        if (!e.eof()) {
            i.acsLocalePerZona = e.field(QStringLiteral("ACS_LOCALEPERZONA")).asBool();
            i.energiaLocaleRiscaldamento = e.field(QStringLiteral("FABBENERGIALOCALE")).asDouble();
            i.energiaLocaleACS = e.field(QStringLiteral("FABBENERGIALOCALEACQUA")).asDouble();
        }
    }

    db::Table cogeneratori(lavoro, QStringLiteral("COGENERATORI"));
    cogeneratori.open();
    db::Table generatori(lavoro, QStringLiteral("GENERATORE"));
    generatori.open();
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        const auto numero = [&](const char *campo) { return generatori.field(QLatin1String(campo)).asDouble(); };
        GeneratoreVENET g;
        g.tipo = generatori.field(QStringLiteral("TIPOGENERATORE")).asString();
        g.combustibile = generatori.field(QStringLiteral("COMBUSTIBILE")).asString();
        g.riscaldamento = generatori.field(QStringLiteral("SERVIZIO_RSC")).asBool();
        g.acs = generatori.field(QStringLiteral("SERVIZIO_ACS")).asBool();
        g.fabbisognoRete = numero("FABBENERGIARETE");
        g.fabbisognoReteACS = numero("FABBENERGIARETEACQUA");
        g.fabbisognoCombustibile = numero("FABBCOMBUSTIBILE");
        g.fabbisognoCombustibileACS = numero("FABBCOMBUSTIBILEACQUA");
        if (g.tipo == kFotovoltaicoVENET)
            i.energiaFotovoltaica += numero("ENERGIA_ELE_FOTOVOLTAICO");
        // a cogenerator's power is the thermal power of its active modules
        double potenza = numero("POTENZANOMINALE");
        if (g.tipo == QLatin1String("COGENERATORE")) {
            // The generator's own nominal power is dropped here: active modules of 50 and 30 with
            // an idle one of 40 give 80, and no active module gives 0.
            potenza = 0;
            const qint64 chiave = generatori.field(QStringLiteral("IDUNICO")).asInteger();
            // The modules are scanned from the start for each cogenerator, since the previous scan
            // left the cursor at the end.
            for (cogeneratori.first(); !cogeneratori.eof(); cogeneratori.next())
                if (cogeneratori.field(QStringLiteral("IDGENERATORE")).asInteger() == chiave
                    && cogeneratori.field(QStringLiteral("MODULOATTIVO")).asBool())
                    potenza += cogeneratori.field(QStringLiteral("P_TH_OUT_NOM")).asDouble();
        }
        // A generator that serves both uses counts in full in both totals: one of 24 adds 24 to
        // heating and 24 to hot water.
        if (g.riscaldamento)
            i.potenzaRiscaldamento += potenza;
        if (g.acs) {
            i.potenzaACS += potenza;
            i.generatoreACS = true;
        }
        i.generatori.push_back(std::move(g));
    }
    i.combustibileRiscaldamento = CombustibileServizioVENET(i.generatori, &GeneratoreVENET::riscaldamento);
    // The empty fuel is caught here because CodiceCombustibileVENET would turn it into "1".
    if (i.acsLocalePerZona)
        i.combustibileACS = combustibileZona.isEmpty() ? QString() : CodiceCombustibileVENET(combustibileZona);
    else
        i.combustibileACS = CombustibileServizioVENET(i.generatori, &GeneratoreVENET::acs);
    return i;
}

std::optional<QString> TipologiaRiscaldamentoVENET(const QString &cartella)
{
    const TipiGeneratoreVENET tipi(cartella, QStringLiteral("QVNTIPORSC_1"),
                                   QStringLiteral("SELECT TIPOGENERATORE, PDC_FONTESORGFREDDA, FLUIDOTERMOVETTORE FROM GENERATORE "
                                                  "WHERE SERVIZIO_RSC = :SERVE GROUP BY TIPOGENERATORE"),
                                   {{"SERVE", true}});
    if (tipi.quanti() == 0)
        return std::nullopt;
    if (tipi.quanti() > 1)
        return QStringLiteral("11");
    const QString tipo = tipi.testo("TIPOGENERATORE");
    if (tipo == QLatin1String("TELERISCALDAMENTO"))
        return QStringLiteral("5");
    if (tipo == QLatin1String("CALDAIA A GAS A CONDENSAZIONE"))
        return QStringLiteral("1");
    if (tipo == QLatin1String("CALDAIA A COMBUSTIONE STANDARD"))
        return QStringLiteral("2");
    // A single kind without a code of its own shares "11" with the mixed plants; below this line
    // there are only heat pumps.
    if (tipo != kPompaDiCaloreVENET)
        return QStringLiteral("11");
    const QString sorgente = SorgenteFreddaVENET(tipi.testo("PDC_FONTESORGFREDDA"));
    const bool acqua = tipi.testo("FLUIDOTERMOVETTORE") == QLatin1String("ACQUA");
    if (sorgente == QLatin1String("ACQUA"))
        return acqua ? QStringLiteral("26") : QStringLiteral("27");
    // Both air sources match. A stored source of "2" becomes "ARIA ESTERNA" and gives "29" when
    // the fluid is water, "28" for any other fluid.
    if (sorgente.contains(QLatin1String("ARIA")))
        return acqua ? QStringLiteral("29") : QStringLiteral("28");
    if (sorgente == QLatin1String("TERRENO/ROCCIA"))
        return acqua ? QStringLiteral("31") : QStringLiteral("30");
    // A heat pump whose source is not recognised yields no value, so the field is left alone
    // instead of taking "11".
    return std::nullopt;
}

std::optional<QString> TipologiaACSVENET(const QString &cartella)
{
    const TipiGeneratoreVENET tipi(cartella, QStringLiteral("QVNTIPOACS_1"),
                                   QStringLiteral("SELECT TIPOGENERATORE FROM GENERATORE WHERE SERVIZIO_ACS = :SERVE "
                                                  "GROUP BY TIPOGENERATORE"),
                                   {{"SERVE", true}});
    if (tipi.quanti() == 0)
        return std::nullopt;
    if (tipi.quanti() > 1)
        return QStringLiteral("11");
    static const std::pair<const char *, const char *> codici[] = {
        {"POMPA DI CALORE", "4"}, {"TELERISCALDAMENTO", "5"}, {"CALDAIA A GAS A CONDENSAZIONE", "1"},
        {"CALDAIA A COMBUSTIONE STANDARD", "2"}, {"BOLLITORE PER A.C.S.", "6"},
    };
    const QString tipo = tipi.testo("TIPOGENERATORE");
    for (const auto &[nome, codice] : codici)
        if (tipo == QLatin1String(nome))
            return QLatin1String(codice);
    // One kind that the table does not list is coded like several kinds.
    return QStringLiteral("11");
}

std::optional<QString> TipologiaRinnovabiliVENET(const QString &cartella)
{
    // Only these three kinds reach the count, so a boiler beside a solar plant does not make the
    // result "11". Photovoltaic is not among them; the caller codes it in FRTIPOLOGIA_ELE.
    const TipiGeneratoreVENET tipi(cartella, QStringLiteral("QVNTIPOFR_1"),
                                   QStringLiteral("SELECT TIPOGENERATORE, PDC_FONTESORGFREDDA FROM GENERATORE "
                                                  "WHERE TIPOGENERATORE IN (:POMPA, :BIOMASSA, :SOLARE) GROUP BY TIPOGENERATORE"),
                                   {{"POMPA", kPompaDiCaloreVENET},
                                    {"BIOMASSA", QStringLiteral("GENERATORE A BIOMASSA")},
                                    {"SOLARE", kSolareTermicoVENET}});
    if (tipi.quanti() == 0)
        return std::nullopt;
    if (tipi.quanti() > 1)
        return QStringLiteral("11");
    const QString tipo = tipi.testo("TIPOGENERATORE");
    if (tipo == kPompaDiCaloreVENET)
        return SorgenteFreddaVENET(tipi.testo("PDC_FONTESORGFREDDA")) == QLatin1String("TERRENO/ROCCIA") ? QStringLiteral("15")
                                                                                                         : QStringLiteral("11");
    // The query admits three kinds and the heat pump has already returned, so what is not solar
    // here is biomass.
    return tipo == kSolareTermicoVENET ? QStringLiteral("16") : QStringLiteral("14");
}

std::optional<double> EmissioniCO2VENET(const ImpiantiVENET &impianti, double fp)
{
    double rete = 0, combustibili = 0;
    bool elettrico = false;
    for (const GeneratoreVENET &g : impianti.generatori) {
        rete += g.fabbisognoRete + g.fabbisognoReteACS;
        const double fattore = FattoreCO2VENET(g.combustibile, fp);
        elettrico = elettrico || g.combustibile.toUpper().contains(QLatin1String("ELETTRICIT"));
        // Fuel for hot water counts when the generator serves either use, fuel for heating only
        // when it serves heating.
        combustibili += g.fabbisognoCombustibile * (g.riscaldamento ? fattore : 0)
                        + g.fabbisognoCombustibileACS * (g.acs || g.riscaldamento ? fattore : 0);
    }
    // Without a grid factor the electric share cannot be converted, so there is no figure rather
    // than one too low. A plant that neither draws from the grid nor burns an electric "fuel" does
    // not need the factor and goes on.
    if (fp <= 0 && (rete != 0 || elettrico))
        return std::nullopt;
    // A grid demand of 200 with fp 0.5 gives 400, and 100 units of methane add 195.7, for 595.7 in
    // all. A negative total is returned as 0.
    const double co2 = (fp > 0 ? rete / fp : 0) + combustibili;
    return co2 < 0 ? 0.0 : co2;
}
