/*
 * Upgrade steps that alter the layout of the shared archives and then fill the new fields from
 * data already there, from constants or from an update table. The steps recognise earlier work
 * from the data itself: a field that already exists, or an update table that is gone, means there
 * is nothing to redo, so values edited since are not overwritten. Surface masses flow in one
 * direction, from blocks to layers to structures. Later steps rely on fields added by earlier
 * ones, so the order of the versions matters.
 */
#include "upgrades/archive_steps/passi_archivi_102.h"

#include "upgrades/chain/passi_comuni.h"
#include "upgrades/chain/versioni_schema.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QHash>
#include <cmath>
#include <vector>

namespace {

const QString kProvince = QStringLiteral("DATIPROVINCE");
const QString kSigla = QStringLiteral("SIGLA");
const QString kMassa = QStringLiteral("MASSASUPERFICIALE");
const QString kCodiceStrato = QStringLiteral("CODICESTRATO");
const QString kIdStruttura = QStringLiteral("IDUNICOSTRUTTURA");

// A family of the structures archive: the structures, their layers and the block table whose
// items the layers of that family name by the prefix of their code.
struct Famiglia {
    // The prefix must match the start of CODICESTRATO exactly: "MUR" sends a layer to MURATURE,
    // "SOL" to SOLAI, and a code with neither is not looked up.
    const char *strutture, *strati, *blocchi, *prefissoBlocchi;
};
const Famiglia kFamiglie[] = {{"STRUTTUREV", "STRATISTRUTTUREV", "MURATURE", "MUR"},
                              {"STRUTTUREH", "STRATISTRUTTUREH", "SOLAI", "SOL"}};

// The dot is part of the test, so a code that merely begins with "MAT" does not count as a plain
// material.
bool StratoDiMateriale(const QString &codice) { return codice.startsWith(QLatin1String("MAT.")); }

// The layers of each structure, in the layer table's primary order (structure, then order).
struct StratoMassa {
    QString codice;
    double massa;
};
// Groups the whole layer table in one pass, so that MasseStrutture needs no search per structure.
// The order inside each vector matters, because MassaStruttura takes the first and last entries as
// the outer layers; no other index may be chosen here.
QHash<qint64, std::vector<StratoMassa>> StratiPerStruttura(const db::DatabasePtr &archivi, const QString &tabella)
{
    db::Table strati(archivi, tabella);
    strati.open();
    QHash<qint64, std::vector<StratoMassa>> perStruttura;
    for (strati.first(); !strati.eof(); strati.next())
        perStruttura[strati.field(kIdStruttura).asInteger()].push_back(
            {strati.field(kCodiceStrato).asString(), strati.field(kMassa).asDouble()});
    return perStruttura;
}

// Every layer of the family's block kind takes the surface mass of its block; a layer whose
// block is missing keeps its own.
void MasseStratiDaiBlocchi(const db::DatabasePtr &archivi, const Famiglia &f)
{
    db::Table blocchi(archivi, QLatin1String(f.blocchi));
    // findKey below searches by block code, which needs this index instead of the primary one.
    blocchi.setIndexName(QStringLiteral("CodiceIndex"));
    blocchi.open();
    // The callback gets each layer ready for writing, so fields are set without a call to edit.
    ScriviOgniRiga(archivi->folder(), QLatin1String(f.strati), {}, [&](db::Table &strato) {
        const QString codice = strato.field(kCodiceStrato).asString();
        if (codice.startsWith(QLatin1String(f.prefissoBlocchi)) && blocchi.findKey({codice}))
            strato.field(kMassa).setValue(blocchi.field(kMassa).value());
        else
            strato.cancel();
    });
}

// The structure's surface mass: every layer's, less the outer layers made of a plain material
// (a single such layer is both); never below 0.
double MassaStruttura(const std::vector<StratoMassa> &strati)
{
    // Also the guard for front() and back() below, which are undefined on an empty vector.
    if (strati.empty())
        return 0;
    double massa = 0;
    for (const StratoMassa &s : strati)
        massa += s.massa;
    // Example: a "MAT." layer of 20, a "MUR" layer of 200 and a "MAT." layer of 15 sum to 235;
    // taking off 20 and 15 leaves 200. Material layers between the outer two stay in the sum.
    if (StratoDiMateriale(strati.front().codice))
        massa -= strati.front().massa;
    if (StratoDiMateriale(strati.back().codice))
        massa -= strati.back().massa;
    // A single "MAT." layer of 30 gives 30 - 30 - 30 = -30, which becomes 0 here. NaN needs its
    // own test because it compares false with everything, so massa < 0 would let it through.
    return std::isnan(massa) || massa < 0 ? 0 : massa;
}

void MasseStrutture(const db::DatabasePtr &archivi, const Famiglia &f)
{
    // Reads the layer masses as stored now, so MasseStratiDaiBlocchi must already have run for
    // this family.
    const auto strati = StratiPerStruttura(archivi, QLatin1String(f.strati));
    ScriviOgniRiga(archivi->folder(), QLatin1String(f.strutture), {}, [&](db::Table &struttura) {
        // A structure without layers has no entry in the hash; value() then returns an empty
        // vector and the mass is set to 0.
        struttura.field(kMassa).setDouble(MassaStruttura(strati.value(struttura.field(kIdUnico).asInteger())));
    });
}

// The table must be open on the index of the province codes, since findKey is given a code and not
// a name. Codes that are not found are passed over.
void RegioneDelleSigle(db::Table &province, std::initializer_list<const char *> sigle, const QString &regione)
{
    for (const char *sigla : sigle)
        if (province.findKey({QLatin1String(sigla)})) {
            province.edit();
            province.field(QStringLiteral("REGIONE")).setString(regione);
            province.post();
        }
}

} // namespace

int FasciaSolareProvincia(const QString &provincia)
{
    // The position of a list is its band less one, so the lists must not be reordered. Names are
    // compared exactly, with case, accents and spacing as written: "ROMA" is in the third list and
    // gives 3, "Roma" gives 0.
    static const std::initializer_list<const char *> fasce[] = {
        {"ALESSANDRIA", "AOSTA", "AREZZO", "ASTI", "BELLUNO", "BERGAMO", "BIELLA", "BOLZANO", "COMO", "CUNEO",
         "GORIZIA", "LECCO", "LODI", "MANTOVA", "MILANO", "NOVARA", "PADOVA", "PAVIA", "PISTOIA", "PORDENONE",
         "PRATO", "TORINO", "TRIESTE", "UDINE", "VARESE", "VERBANIA", "VERCELLI", "VERONA", "VICENZA"},
        {"ANCONA", "L'AQUILA", "ASCOLI PICENO", "BOLOGNA", "BRESCIA", "CREMONA", "FERRARA", "FIRENZE",
         "FORLI' - CESENA", "GENOVA", "ISERNIA", "LA SPEZIA", "LUCCA", "MASSA - CARRARA", "MODENA", "PARMA",
         "PERUGIA", "PESARO URBINO", "PIACENZA", "RAVENNA", "REGGIO EMILIA", "RIETI", "RIMINI", "ROVIGO", "SALERNO",
         "SAVONA", "SIENA", "SONDRIO", "TERAMO", "TERNI", "TRENTO", "TREVISO", "VENEZIA", "VITERBO"},
        {"AVELLINO", "BENEVENTO", "CAGLIARI", "CAMPOBASSO", "CHIETI", "FOGGIA", "FROSINONE", "GROSSETO", "IMPERIA",
         "LIVORNO", "MACERATA", "MATERA", "PESCARA", "PISA", "POTENZA", "ROMA"},
        {"BARI", "BRINDISI", "CASERTA", "CATANZARO", "CROTONE", "LATINA", "LECCE", "MESSINA", "NAPOLI", "NUORO",
         "ORISTANO", "REGGIO CALABRIA", "SASSARI", "TARANTO", "VIBO VALENTIA"},
        {"AGRIGENTO", "CALTANISSETTA", "CATANIA", "COSENZA", "ENNA", "PALERMO", "RAGUSA", "SIRACUSA", "TRAPANI"},
    };
    for (int f = 0; f < int(std::size(fasce)); ++f)
        for (const char *nome : fasce[f])
            if (provincia == QLatin1String(nome))
                return f + 1;
    return 0;
}

void AggiornaArchiviVersione102d()
{
    const db::DatabasePtr archivi = DatabaseArchiviCondivisi();
    {
        db::Table province(archivi, kProvince);
        province.open();
        // Here the search is by province name, on the table's default index. Testing for "VE" as
        // well makes the correction harmless to repeat and leaves any other code alone.
        if (province.findKey({QStringLiteral("VERONA")}) && province.field(kSigla).asString() == QLatin1String("VE")) {
            province.edit();
            province.field(kSigla).setString(QStringLiteral("VR"));
            province.post();
        }
    }
    const QString aggiornamento = QStringLiteral("AGGCOMUNI102D");
    // Only the municipality data depend on the update table; the correction of Verona above is
    // made with or without it.
    if (!EsisteTabellaAggiornamento(aggiornamento))
        return;
    db::Table comuni(archivi, kComuni);
    comuni.open();
    db::Table righe(DatabaseAggiornamenti(), aggiornamento);
    righe.open();
    for (righe.first(); !righe.eof(); righe.next()) {
        // the first municipality of the name decides, under its own province code only
        if (!comuni.findKey({righe.field(QStringLiteral("COMUNE")).asString()}) ||
            comuni.field(kSigla).asString() != righe.field(QStringLiteral("PROVINCIA")).asString())
            continue;
        comuni.edit();
        for (const char *campo : {"GRADIGIORNO", "ALTITUDINE", "ZONACLIMA", "GGRISCALDAMENTO"})
            comuni.field(QLatin1String(campo)).setValue(righe.field(QLatin1String(campo)).value());
        comuni.post();
    }
    // Once the table is gone, a later run stops at the check above and does not overwrite the
    // climate data again.
    EliminaTabellaAggiornamento(aggiornamento);
}

void AggiornaArchiviVersione103()
{
    CambiaTipoSeDiverso(CartellaArchiviCondivisi(), kGeneratori, Campi({{{"COPPOMPA"}, "ftBCD", 2}}));
}

void AggiornaArchiviVersione103a()
{
    const QString cartella = CartellaArchiviCondivisi();
    // The field doubles as the mark of the whole step: where it exists, the surface masses are not
    // recomputed either.
    if (HaCampo(cartella, kInfissi, QStringLiteral("CODICEPONTETERMICO")))
        return;
    AggiungiCampiMancanti(cartella, kInfissi, Campi({{{"CODICEPONTETERMICO"}, "ftString", 15}}));
    const db::DatabasePtr archivi = DatabaseArchiviCondivisi();
    // Layers come first, because the structure totals of the next loop are summed from the masses
    // written here.
    for (const Famiglia &f : kFamiglie)
        MasseStratiDaiBlocchi(archivi, f);
    for (const Famiglia &f : kFamiglie)
        MasseStrutture(archivi, f);
}

void AggiornaArchiviVersione104a()
{
    const QString cartella = CartellaArchiviCondivisi();
    if (HaCampo(cartella, kProvince, QStringLiteral("REGIONE")))
        return;
    AggiungiCampiMancanti(cartella, kProvince, Campi({{{"REGIONE"}, "ftString", 20}}));
    db::Table province(DatabaseArchiviCondivisi(), kProvince);
    // RegioneDelleSigle searches by code, so the index has to be selected before its first call.
    province.setIndexName(QStringLiteral("SiglaIndex"));
    province.open();
    RegioneDelleSigle(province, {"AL", "AT", "BI", "CN", "NO", "TO", "VB", "VC"}, QStringLiteral("PIEMONTE"));
    RegioneDelleSigle(province, {"BG", "BS", "CO", "CR", "LC", "LO", "MN", "MI", "PV", "SO", "VA"}, QStringLiteral("LOMBARDIA"));
}

void AggiornaArchiviVersione104b()
{
    const QString cartella = CartellaArchiviCondivisi();
    // The bands are filled in only when the field has just been added, so a later run keeps what
    // the archive holds.
    if (AggiungiCampiMancanti(cartella, kProvince, Campi({{{"FASCIASOLARE"}, "ftInteger"}})))
        ScriviOgniRiga(cartella, kProvince, {}, [](db::Table &p) {
            // A result of 0 means the name is in no list; the field is then left unset and no 0 is
            // stored.
            if (const int fascia = FasciaSolareProvincia(p.field(QStringLiteral("PROVINCIA")).asString()))
                p.field(QStringLiteral("FASCIASOLARE")).setInteger(fascia);
        });
    for (const char *strutture : {"STRUTTUREV", "STRUTTUREH"})
        if (AggiungiCampiMancanti(cartella, QLatin1String(strutture), Campi({{{"STRUTTURACALCOLATA"}, "ftBoolean"}})))
            ScriviOgniRiga(cartella, QLatin1String(strutture), {},
                           [](db::Table &s) { s.field(QStringLiteral("STRUTTURACALCOLATA")).setBool(true); });
}

void AggiornaArchiviVersione104c()
{
    const QString cartella = CartellaArchiviCondivisi();
    // These starting values go to every generator, whatever its kind, but only when the call
    // reports that fields were added.
    if (AggiungiCampiMancanti(cartella, kGeneratori,
                              Campi({{{"CONDENSAZIONE_C30", "CONDENSAZIONE_C50", "TEMPERATURARITORNO"}, "ftBCD", 2}})))
        ScriviOgniRiga(cartella, kGeneratori, {}, [](db::Table &g) {
            g.field(QStringLiteral("CONDENSAZIONE_C50")).setDouble(0.1);
            g.field(QStringLiteral("CONDENSAZIONE_C30")).setDouble(0.8);
            g.field(QStringLiteral("TEMPERATURARITORNO")).setDouble(40);
        });

    CorreggiRiga(cartella, kComuni, QStringLiteral("COMUNE"), {QStringLiteral("SERNIO")}, [](db::Table &c) {
        // When the zone is already F the edit is dropped, so repeating the step does not rewrite
        // the row.
        if (c.field(QStringLiteral("ZONACLIMA")).asString() == QLatin1String("F"))
            c.cancel();
        else
            c.field(QStringLiteral("ZONACLIMA")).setString(QStringLiteral("F"));
    });

    for (const char *strati : {"STRATISTRUTTUREV", "STRATISTRUTTUREH"})
        if (AggiungiCampiMancanti(cartella, QLatin1String(strati), Campi({{{"CONSIDERAMS"}, "ftBoolean"}})))
            ConsideraMassaStrati(cartella, QLatin1String(strati));

    if (AggiungiCampiMancanti(cartella, kInfissi,
                              Campi({{{"CONSIDERAMURETTO", "CONSIDERACASSONETTO", "CONSIDERAPONTETERMICO"}, "ftBoolean"}})))
        ScriviOgniRiga(cartella, kInfissi, {}, [](db::Table &i) {
            // An accessory counts when its code is filled in: a window with a CODICEMURETTO and no
            // CODICECASSONETTO gets true and false. CODICEPONTETERMICO is added by the 103a step,
            // which must therefore come before this one.
            for (const auto &[flag, codice] : {std::pair{"CONSIDERAMURETTO", "CODICEMURETTO"},
                                               {"CONSIDERACASSONETTO", "CODICECASSONETTO"},
                                               {"CONSIDERAPONTETERMICO", "CODICEPONTETERMICO"}})
                i.field(QLatin1String(flag)).setBool(!i.field(QLatin1String(codice)).asString().isEmpty());
        });
}
