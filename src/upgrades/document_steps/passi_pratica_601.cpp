/*
 * Brings a document folder from the 5.x schema to 6.01 and then through its lettered revisions, up
 * to 6.01s. The large first step makes the new tables, extends the building, generators, elements,
 * pipes and windows, and converts the stored values; the lettered steps add a few fields each. The
 * builders at the top only describe fields, the row functions only write values, and the steps
 * join them: fields must be added before the rows that use them are written. The steps share no
 * state but the tables, and a schema test keeps each conversion from being applied twice.
 */
#include "upgrades/document_steps/passi_pratica_601.h"

#include "upgrades/chain/campi_tabella.h"
#include "upgrades/chain/passi_comuni.h"
#include "upgrades/chain/versioni_schema.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/schema/impianti.h"
#include "project/document/versioni.h"

#include <initializer_list>
#include <iterator>
#include <vector>

namespace {

// The keys of the rooms, in primary order.
std::vector<qint64> Vani(const QString &cartella)
{
    // Only the rows with TIPO 2 are read, and just their IDUNICO is kept, so the caller can hold
    // the list while it restructures EDIFICIO and use it at the very end. A building without rooms
    // gives an empty list.
    db::Table edificio(db::Database::openFolder(cartella), kEdificio);
    edificio.setFilter(QStringLiteral("TIPO=2"));
    edificio.setFiltered(true);
    edificio.open();
    std::vector<qint64> vani;
    for (edificio.first(); !edificio.eof(); edificio.next())
        vani.push_back(edificio.field(QStringLiteral("IDUNICO")).asInteger());
    return vani;
}

// The lists one after the other.
ElencoCampi Unisci(std::initializer_list<ElencoCampi> elenchi)
{
    // Name, type and size are copied in argument order, which lets a monthly series sit between
    // two groups of plain fields in the resulting list.
    ElencoCampi tutti;
    for (const ElencoCampi &elenco : elenchi)
        for (const CampoPasso &c : elenco.campi())
            tutti.aggiungi(c.nome, c.tipo, c.misura);
    return tutti;
}

// Wraps one monthly series in a list of its own, the form in which Unisci can place it among the
// groups made by Campi.
ElencoCampi Mensili(const char *prefisso, const char *tipo, int misura)
{
    return ElencoCampi().serieMensile(QLatin1String(prefisso), QLatin1String(tipo), misura);
}

ElencoCampi CampiEdificio601()
{
    // The list includes RSC_UTA, the field by which the 6.01 step recognises a building already
    // converted, as well as the fields that Zone601 and Raffrescamento601 fill. Dropping one of
    // those here would leave them writing to a field that does not exist.
    return Unisci(
        {Campi({{{"TIPOVENTILAZIONE"}, "ftString", 1},
                {{"VENTILAZIONEFVET", "TASSORICAMBIOARIA", "VENTILAZIONEQOS", "VENTILAZIONE_QVE_SUP", "VENTILAZIONE_QVE_EXT"}, "ftBCD", 2},
                {{"DESTINAZIONEUSOPRODVAPORE"}, "ftString", 40},
                {{"VENTILAZIONE_FCVE", "DISPTRASMZONENONRSC"}, "ftBCD", 2},
                {{"VENTILAZIONE_RECUPERATORE"}, "ftBoolean"},
                {{"VENTILAZIONE_THETASUP", "VENTILAZIONE_QMNEXT", "VENTILAZIONE_QMNE", "VENTILAZIONE_QN", "VENTILAZIONE_ETAHRUN",
                  "VENTILAZIONE_ETAHRU67", "VENTILAZIONE_ETAHRU150"},
                 "ftBCD", 2},
                {{"VENT_REC_SINGOLE_UUII"}, "ftBoolean"},
                {{"VENT_DELTA_INEX_INTSET", "VENT_DELTA_IN_REE", "VENT_DELTA_SUP_OUT_RE"}, "ftBCD", 2},
                {{"TIPOGENERAZIONERFC"}, "ftInteger"},
                {{"RFC_ETAMM_ETA2TO7"}, "ftBCD", 4},
                {{"RFC_VALVOLAPRESSOSTATICA", "RFC_UTA", "SERRASOLARE"}, "ftBoolean"},
                {{"POTENZATERMICA_PRG", "FATTOREDIRIPRESA", "ETAD_DELTATPROGETTO"}, "ftBCD", 2},
                {{"ETAE_CONSIDERA_FEMB"}, "ftBoolean"},
                {{"ETAE__FEMB_ULATOINT", "ETAE__FEMB_ULATOEXT"}, "ftBCD", 4},
                {{"AUXEMISSIONESEMPREACCESA"}, "ftBoolean"},
                {{"POTENZAAPPARECCHIEXT_ILL"}, "ftBCD", 2},
                {{"RIDUZIONEFLUSSO_ILL", "DIST_ARIA_PRESENTE"}, "ftBoolean"},
                {{"METODO_ETADARIA"}, "ftInteger"}}),
         Mensili("DISPINFRAROSSA_ZONE_NONRSC_", "ftBCD", 2),
         Campi({{{"POMPASEMPREACCESA_ACS", "POTENZASCAMBIATORE"}, "ftBCD", 2},
                {{"SCAMBIATOREINTERNO", "RSC_UTA"}, "ftBoolean"},
                {{"TIPOAERAULICA"}, "ftInteger"},
                {{"RSC_UTA_CONRECUPERO"}, "ftBoolean"},
                {{"RSC_UTA_ETA_NOM_RECUPERATORE", "RSC_UTA_ETA_EFF_RECUPERATORE"}, "ftBCD", 2},
                {{"RSC_UTA_TIPOBATTERIA"}, "ftInteger"},
                {{"RSC_UTA_VENT_MANDATA"}, "ftBoolean"},
                {{"RSC_UTA_WNOMINALE_MANDATA", "RSC_UTA_WEFFETTIVA_MANDATA", "RSC_UTA_PORTATANOM_MANDATA", "RSC_UTA_PORTATAEFF_MANDATA"},
                 "ftBCD", 2},
                {{"RSC_UTA_VENT_RIPRESA"}, "ftBoolean"},
                {{"RSC_UTA_WNOMINALE_RIPRESA", "RSC_UTA_WEFFETTIVA_RIPRESA", "RSC_UTA_PORTATANOM_RIPRESA", "RSC_UTA_PORTATAEFF_RIPRESA"},
                 "ftBCD", 2},
                {{"RFC_QLD_APPENDICEA"}, "ftBoolean"}})});
}

ElencoCampi CampiTubazioni601()
{
    // Of these fields the 6.01 step fills five: the pipe's position, the direct connection of the
    // terminals, their exponent and the two design temperatures. The others are added without a
    // value.
    return Unisci({Campi({{{"COLLOCAZIONETUBO"}, "ftString", 1}}), Mensili("TEMPERATURA_", "ftBCD", 2),
                   Campi({{{"TERMINALICOLLEGATIDIRETTAMENTE"}, "ftBoolean"},
                          {{"ESPONENTETERMINALI", "TMANDATAPRG", "TRITORNOPRG"}, "ftBCD", 2},
                          {{"ZONAUBICAZIONE"}, "ftInteger"},
                          {{"RETEUTENZA", "PERDITARECUPERABILE"}, "ftBoolean"},
                          {{"ZONARECUPERO"}, "ftInteger"},
                          {{"FEMB_RECUPERABILITA", "U_INCASSO_INTERNO", "U_INCASSO_ESTERNO"}, "ftBCD", 2},
                          {{"ID_ELEMENTO"}, "ftInteger"},
                          {{"TMANDATAPRG_RFC", "TRITORNOPRG_RFC"}, "ftBCD", 2}})});
}

// The fields of the thermal bridges from formulas: the element tables have two more before and
// after them.
ElencoCampi CampiPontiTermici601()
{
    return Campi({{{"FORMULAPT"}, "ftString", 150},
                  {{"FORMULAPTDESC"}, "ftString", 50},
                  {{"FORMULAPTVAR1", "FORMULAPTVAR2", "FORMULAPTVAR3"}, "ftBCD", 2},
                  {{"DESCPTVAR1", "DESCPTVAR2", "DESCPTVAR3"}, "ftString", 40},
                  {{"VALIDITAPTDESC"}, "ftString", 100},
                  {{"VALIDITAPT1", "VALIDITAPT2", "VALIDITAPT3"}, "ftString", 50},
                  {{"PTVALIDO"}, "ftBoolean"},
                  {{"UMPTVAR1", "UMPTVAR2", "UMPTVAR3"}, "ftString", 10},
                  {{"TIPOBTNCLICKPTVAR1", "TIPOBTNCLICKPTVAR2", "TIPOBTNCLICKPTVAR3"}, "ftInteger"},
                  {{"PTDISISTEMA"}, "ftBoolean"},
                  {{"NOTE"}, "ftMemo"}});
}

ElencoCampi CampiElementi601()
{
    // The thermal-bridge group is shared with the PONTITERMICI tables, so a change to it reaches
    // both kinds of table at once.
    return Unisci({Campi({{{"EMISSIVITARADIAZIONIVETRI", "FOMBREGGIATURA_VCELESTE"}, "ftBCD", 4}}), CampiPontiTermici601(),
                   Campi({{{"ELEMENTOVENTILATO", "DIVISORIOSERRA"}, "ftBoolean"}})});
}

// The zones' ventilation, emission and use as the 2014 rules read them.
void Zone601(db::Table &t)
{
    const auto f = [&](const char *nome) { return t.field(QLatin1String(nome)); };
    const bool meccanica = f("VENTILAZIONEMECC_PRESENTE").asBool();
    // The yes or no of the older schema becomes a code stored as text: "2" with mechanical
    // ventilation, "1" without.
    f("TIPOVENTILAZIONE").setString(meccanica ? QStringLiteral("2") : QStringLiteral("1"));
    // The mechanical flow is carried over as a variant only where such ventilation exists; a
    // leftover flow in a zone without it does not reach ESCURSIONE_FREECOOLING, which becomes 0.
    if (meccanica)
        f("ESCURSIONE_FREECOOLING").setValue(f("VENTILAZIONEMECC_PORTATA").value());
    else
        f("ESCURSIONE_FREECOOLING").setDouble(0);
    f("VENTILAZIONE_QVE_SUP").setValue(f("VENTILAZIONEMECC_PORTATA").value());
    f("VENTILAZIONE_QVE_EXT").setDouble(0);
    f("VENTILAZIONEFVET").setDouble(0.6);
    f("VENTILAZIONE_FCVE").setDouble(1);
    f("TASSORICAMBIOARIA").setDouble(0.5);
    // The class boundary moves from 170 to 120 m², so the old class cannot simply be renamed and
    // is chosen again from the net area. A zone of 150 m² stored as up to 170 becomes over 120;
    // one of exactly 120 m² becomes up to 120. Zones with any other type of gains keep their text.
    const QString apporti = f("TIPOLOGIAAPPORTI").asString();
    if (apporti == QStringLiteral(u"Abitazioni fino a 170m²") || apporti == QStringLiteral(u"Abitazioni oltre 170m²"))
        f("TIPOLOGIAAPPORTI")
            .setString(f("SUPERFICIENETTA").asDouble() > 120 ? QStringLiteral(u"Abitazioni oltre 120m²")
                                                              : QStringLiteral(u"Abitazioni fino a 120m²"));
    f("VENTILAZIONE_RECUPERATORE").setBool(false);
    // The supply temperature starts from the zone's own internal temperature, not from a fixed
    // number.
    f("VENTILAZIONE_THETASUP").setValue(f("TEMPERATURAINTERNA").value());
    f("VENT_REC_SINGOLE_UUII").setBool(true);
    for (const char *delta : {"VENT_DELTA_INEX_INTSET", "VENT_DELTA_IN_REE", "VENT_DELTA_SUP_OUT_RE"})
        f(delta).setDouble(0);
    f("METODO_ETAD").setInteger(1);
    f("FATTOREDIRIPRESA").setDouble(1);
    f("ETAE_CONSIDERA_FEMB").setBool(false);
    f("AUXEMISSIONESEMPREACCESA").setBool(false);
    f("METODO_ETADARIA").setInteger(1);
    // The old code is read once and a single branch applies, so the renumbering cannot chain: "5"
    // becomes "4" and stops there, while an old "4" becomes "3". "H" turns into "N" only with at
    // least one bathroom, and codes not named here stay. Applied a second time it would turn that
    // new "4" into "3", which is why the step must not run twice on the same zones.
    const QString destinazione = f("DESTINAZIONEZONA").asString();
    if (destinazione == QLatin1String("4") || destinazione == QLatin1String("6") || destinazione == QLatin1String("7")
        || destinazione == QLatin1String("8"))
        f("DESTINAZIONEZONA").setString(QStringLiteral("3"));
    else if (destinazione == QLatin1String("5") || destinazione == QLatin1String("9"))
        f("DESTINAZIONEZONA").setString(QStringLiteral("4"));
    else if (destinazione == QLatin1String("H") && f("NUMEROBAGNI").asInteger() > 0)
        f("DESTINAZIONEZONA").setString(QStringLiteral("N"));
    for (const char *no : {"DIST_ARIA_PRESENTE", "RSC_UTA", "RFC_QLD_APPENDICEA"})
        f(no).setBool(false);
}

// The cooling system's fields that moved from the generators to the zones.
const char *const kRaffrescamento[] = {
    "TIPOGENERAZIONERFC",        "TIPOEMISSIONERFC",        "SISTEMAREGOLAZIONERFC",       "TIPOREGOLAZIONERFC",
    "W_AUX_EMISSIONE_RFC",       "TIPOQLDWRFC",             "NUMEROPIANIQLDW",             "ACCUMULATORERFC",
    "RFCTEMPERATURAAMBIENTEACC", "ACCUMULATORERFCSUPERFICIE", "ACCUMULATORERFCISOLANTE",   "ACCUMULATORERFCCONDUTTIVITA",
    "RFC_TMEDIA_ACCUMULO",       "W_AUX_DISTR_VN_RFC",      "W_AUX_DISTR_PO_RFC",          "VELOCITAPOMPA_RFC",
    "POTENZANOMINALE_RFC",       "QCLDA_DIAMETROCANALI",    "QCLDA_LUNGHEZZAEXT",          "QCLDA_LUNGHEZZAINT",
    "QCLDA_ALTEZZALOCALI",       "QCLDA_TIPOLOCALI",        "TIPOMACCHINA_RFC",            "W_AUX_GENERAZIONE_RFC",
    "VETTOREENERGETICO_RFC",     "EER1_RFC",                "EER2_RFC",                    "EER3_RFC",
    "EER4_RFC",                  "QCLDA_ESPOSTOALSOLE",     "RFC_T_ACQUAIN",               "RFC_T_ACQUAOUT",
    "RFC_ETAMM_ETA2",            "RFC_ETAMM_ETA3",          "RFC_ETAMM_ETA4",              "RFC_ETAMM_ETA5",
    "RFC_ETAMM_ETA6",            "RFC_ETAMM_ETA7",
};

// Cooling at zone level. The stored version is read again: "4.01" stored the current one, so
// only documents from "4.01" to "5.01" copy the first generator's cooling data.
void Raffrescamento601(const QString &cartella)
{
    // A document whose stored version does not count as earlier than "5.01" gets only the
    // generation type 1 on the first row; its remaining cooling fields are left as they are.
    if (!VersionePrecedente(LeggiVersionePratica(cartella), QStringLiteral("5.01"))) {
        ScriviPrimaRiga(cartella, kEdificio, [](db::Table &t) { t.field(QStringLiteral("TIPOGENERAZIONERFC")).setInteger(1); });
        return;
    }
    // Opened before the write and kept on its first row, because the function passed to
    // ScriviPrimaRiga reads from it while the EDIFICIO row is being filled.
    db::Table generatore(db::Database::openFolder(cartella), kGeneratore);
    generatore.open();
    generatore.first();
    ScriviPrimaRiga(cartella, kEdificio, [&](db::Table &t) {
        // Source and target fields have the same names, so one list serves both tables. With no
        // generator at all an empty variant is written to each of them, instead of reading from a
        // row that is not there.
        for (const char *campo : kRaffrescamento)
            t.field(QLatin1String(campo))
                .setValue(generatore.isEmpty() ? QVariant() : generatore.field(QLatin1String(campo)).value());
        t.field(QStringLiteral("RFC_VALVOLAPRESSOSTATICA")).setBool(false);
        t.field(QStringLiteral("RFC_UTA")).setBool(false);
    });
}

// Needs the DATI table to be on its row already; it only reads, so it can be called while that row
// is being written.
double FattoreElettrico(db::Table &dati)
{
    return FattoreConversioneElettrica(dati.field(QStringLiteral("METODOCONVERSIONEELETTRICA")).value(),
                                       dati.field(QStringLiteral("FATTORECONVERSIONEELETTRICA")).asDouble());
}

// UBICAZIONE is tested first and wins over the wall: "4" gives "2" even with a thickness.
// Otherwise a SPESSOREMURO of 30 gives "3", and 0 gives "1".
QString CollocazioneTubo(db::Table &t)
{
    if (t.field(QStringLiteral("UBICAZIONE")).asString() == QLatin1String("4"))
        return QStringLiteral("2");
    return t.field(QStringLiteral("SPESSOREMURO")).asDouble() > 0 ? QStringLiteral("3") : QStringLiteral("1");
}

// The plant descriptions of "6.01l", moved from the generators to the plant row.
const char *const kDescrizioniImpianto[] = {
    "DESCRIZIONEIMPIANTO",           "DESCRIZIONESISTEMIREGOLAZIONE",  "DESCRIZIONECONTATORI",
    "DESCRIZIONETERMINALIEROGAZIONE", "DESCRIZIONECONDOTTIEVACUAZIONE", "DESCRIZIONESISTEMITRATTACQUA",
    "DESCRIZIONEISOLAMENTORETE",     "DESCRIZIONEPOMPACIRCOLAZIONE",   "DESCRIZIONESOLARETERMICO",
    "DESCRIZIONEFOTOVOLTAICO",       "DESCRIZIONEALTRIIMPIANTI",
};

} // namespace

void AggiornaPraticaVersione601(const QString &cartella)
{
    // The three tables are made before the guard below, so a building that already has the new
    // fields still receives a table it lacks.
    CreaTabellaSeManca(cartella, QStringLiteral("ILLUMINAZIONE"), schema::CreaTabellaILLUMINAZIONE);
    CreaTabellaSeManca(cartella, QStringLiteral("TEMPERATURERETE"), schema::CreaTabellaTEMPERATURERETE);
    std::vector<qint64> vani;
    // The rooms are collected only when this run creates CONDOTTEARIA. On a later run the table
    // exists, the list stays empty, and no second lighting row is added for a room.
    if (CreaTabellaSeManca(cartella, QStringLiteral("CONDOTTEARIA"), schema::CreaTabellaCONDOTTEARIA))
        vani = Vani(cartella);
    // Protects more than the field additions: without it a second run would renumber the zone uses
    // again and reset ventilation, pump and pipe values to their defaults.
    if (HaCampo(cartella, kEdificio, QStringLiteral("RSC_UTA")))
        return;

    // Must precede the row updates below, which write into these new fields.
    AggiungiCampiMancanti(cartella, kEdificio, CampiEdificio601());
    RidimensionaCampi(cartella, kEdificio, {{QStringLiteral("VENTILAZIONENATURALE"), QStringLiteral("ftBCD"), 4}});
    // Only zone rows pass the filter; the use and ventilation conversions have no meaning for
    // rooms or other nodes of the tree.
    ScriviOgniRiga(cartella, kEdificio, QStringLiteral("TIPO=1"), Zone601);
    // Written as a number because the field is declared ftBCD, and on every row of the tree, not
    // just on the zones.
    ScriviOgniRiga(cartella, kEdificio, {}, [](db::Table &t) { t.field(QStringLiteral("POMPASEMPREACCESA_ACS")).setDouble(1); });
    ScriviOgniRiga(cartella, kEdificio, QStringLiteral("TIPO=9"), [](db::Table &t) { t.field(QStringLiteral("SERRASOLARE")).setBool(false); });
    // Runs after the fields were added, as it fills TIPOGENERAZIONERFC and the two cooling flags,
    // which are new in EDIFICIO.
    Raffrescamento601(cartella);

    if (!HaCampo(cartella, kGeneratore, QStringLiteral("SERVIZIO_RSC_POMPA")))
        AggiungiCampiMancanti(cartella, kGeneratore,
                              Campi({{{"GELE_TMEDIA", "GELE_DELTA_T"}, "ftBCD", 2},
                                     {{"GELE_FATTORE_PERDITA_NOTO"}, "ftBoolean"},
                                     {{"GELE_FATTORE_PERDITA", "POMPASEMPREACCESA_ACS"}, "ftBCD", 2},
                                     {{"SERVIZIO_RSC_POMPA", "SERVIZIO_ACS_POMPA"}, "ftBoolean"}}));
    ScriviOgniRiga(cartella, kGeneratore, {}, [](db::Table &t) {
        const auto f = [&](const char *nome) { return t.field(QLatin1String(nome)); };
        f("METODO_ETAD").setInteger(1);
        f("METODO_ETADW").setInteger(1);
        f("POMPASEMPREACCESA_ACS").setDouble(1);
        // A pump service is on only if DISTRIB_INERZ is set and the generator gives that service.
        // With DISTRIB_INERZ true, heating true and hot water false the result is true and false;
        // with DISTRIB_INERZ false both are false.
        const bool inerzia = f("DISTRIB_INERZ").asBool();
        f("SERVIZIO_RSC_POMPA").setBool(inerzia && f("SERVIZIO_RSC").asBool());
        f("SERVIZIO_ACS_POMPA").setBool(inerzia && f("SERVIZIO_ACS").asBool());
    });

    const ElencoCampi elementi = CampiElementi601();
    // Each of the tables decides for itself: its rows get defaults only if fields were added to it
    // now, so a table already extended keeps its values.
    for (const QString &tabella : TabellaEGemella(QStringLiteral("ELEMENTI")))
        if (AggiungiCampiMancanti(cartella, tabella, elementi))
            ScriviOgniRiga(cartella, tabella, {}, [](db::Table &t) {
                // Every row gets exactly one default, chosen by its kind: the emissivity for TIPO
                // 5, PTDISISTEMA for TIPO 6, ELEMENTOVENTILATO for the rest. The other new fields
                // of the row stay unwritten.
                switch (t.field(QStringLiteral("TIPO")).asInteger()) {
                case 5: t.field(QStringLiteral("EMISSIVITARADIAZIONIVETRI")).setDouble(0.837); break;
                case 6: t.field(QStringLiteral("PTDISISTEMA")).setBool(false); break;
                default: t.field(QStringLiteral("ELEMENTOVENTILATO")).setBool(false); break;
                }
            });

    AggiungiCampiMancanti(cartella, kDati,
                          Campi({{{"PIUFACCEALVENTO", "RESIDENZIALEMONOFAMILIARE"}, "ftBoolean"},
                                 {{"PERMEABILITAALVENTO"}, "ftString", 40},
                                 {{"ELE_FP_NREN", "ELE_FP_REN"}, "ftBCD", 3}}));
    ScriviPrimaRiga(cartella, kDati, [](db::Table &t) {
        t.field(QStringLiteral("PIUFACCEALVENTO")).setBool(true);
        t.field(QStringLiteral("RESIDENZIALEMONOFAMILIARE")).setBool(false);
        t.field(QStringLiteral("PERMEABILITAALVENTO")).setString(QStringLiteral("Media"));
        // Derived from the conversion method and factor on this same row, so the new field agrees
        // with the electricity setting the project already had. ELE_FP_REN is added but gets no
        // value here.
        t.field(QStringLiteral("ELE_FP_NREN")).setDouble(FattoreElettrico(t));
    });

    const QString tubazioni = QStringLiteral("TUBAZIONI");
    AggiungiCampiMancanti(cartella, tubazioni, CampiTubazioni601());
    ScriviOgniRiga(cartella, tubazioni, {}, [](db::Table &t) {
        // The position follows from the pipe's old location and wall thickness; the values after
        // it are fixed starting points, the same for all pipes, with a supply of 35 and a return
        // of 30.
        t.field(QStringLiteral("COLLOCAZIONETUBO")).setString(CollocazioneTubo(t));
        t.field(QStringLiteral("TERMINALICOLLEGATIDIRETTAMENTE")).setBool(true);
        t.field(QStringLiteral("ESPONENTETERMINALI")).setDouble(1.1);
        t.field(QStringLiteral("TMANDATAPRG")).setDouble(35);
        t.field(QStringLiteral("TRITORNOPRG")).setDouble(30);
    });

    const ElencoCampi strutture = Campi({{{"FOMBREGGIATURA_VCELESTE"}, "ftBCD", 4}});
    const ElencoCampi infissi = Campi({{{"FOMBREGGIATURA_VCELESTE"}, "ftBCD", 4},
                                       {{"LUCERNARIO"}, "ftBoolean"},
                                       {{"TIPOLUCERNARIO"}, "ftString", 1},
                                       {{"AS_APERTURA", "BS_APERTURA", "ARB_POZZETTO", "BRB_POZZETTO", "HS_POZZETTO", "HG_APERTURA",
                                         "HW_COSTRUZIONE", "YW_POZZETTO", "YF_POZZETTO", "KOBL01", "KOBL02", "KOBL03", "TAUD65",
                                         "EF_LUCERNARIO", "EXT_LUCERNARIO"},
                                        "ftBCD", 2}});
    const ElencoCampi ponti = CampiPontiTermici601();
    // Each pass handles one set of tables. The second name is made by plain joining, with no
    // separator before the suffix: INFISSI gives INFISSINON_RISC.
    for (const QString &gemella : {QString(), QStringLiteral("NON_RISC")}) {
        AggiungiCampiMancanti(cartella, QStringLiteral("STRUTTUREV") + gemella, strutture);
        AggiungiCampiMancanti(cartella, QStringLiteral("STRUTTUREH") + gemella, strutture);
        const QString finestre = QStringLiteral("INFISSI") + gemella;
        AggiungiCampiMancanti(cartella, finestre, infissi);
        // The three coefficients are written on all windows, not only on skylights, and without
        // asking whether the fields are new: the guard at the top of the step is what keeps later
        // edits from being overwritten.
        ScriviOgniRiga(cartella, finestre, {}, [](db::Table &t) {
            t.field(QStringLiteral("KOBL01")).setDouble(0.8);
            t.field(QStringLiteral("KOBL02")).setDouble(0.8);
            t.field(QStringLiteral("KOBL03")).setDouble(0.85);
        });
        AggiungiCampiMancanti(cartella, QStringLiteral("PONTITERMICI") + gemella, ponti);
    }

    // Empty when CONDOTTEARIA was already there or when the building has no rooms; in both cases
    // there are no lighting rows to add.
    if (vani.empty())
        return;
    db::Table illuminazione(db::Database::openFolder(cartella), QStringLiteral("ILLUMINAZIONE"));
    illuminazione.open();
    // One row per room, holding only its key: rooms 4, 7 and 9 give three rows with IDVANO 4, 7
    // and 9. Each row is posted before the next is appended.
    for (const qint64 vano : vani) {
        illuminazione.append();
        illuminazione.field(QStringLiteral("IDVANO")).setInteger(vano);
        illuminazione.post();
    }
}

void AggiornaPraticaVersione601a(const QString &cartella)
{
    const QString campo = QStringLiteral("RFC_AUXEMISSIONE_113002");
    if (HaCampo(cartella, kEdificio, campo))
        return;
    AggiungiCampiMancanti(cartella, kEdificio, {{campo, QStringLiteral("ftBoolean")}});
    // Only the first row is set, the same row on which Raffrescamento601 put the cooling data.
    ScriviPrimaRiga(cartella, kEdificio, [&](db::Table &t) { t.field(campo).setBool(true); });
}

void AggiornaPraticaVersione601c(const QString &cartella)
{
    if (HaCampo(cartella, kEdificio, QStringLiteral("FATTCORREMISSIONE")))
        return;
    AggiungiCampiMancanti(cartella, kEdificio, {{QStringLiteral("FATTCORREMISSIONE"), QStringLiteral("ftBCD"), 2}});
    const QString infissi = QStringLiteral("INFISSINON_RISC"), vetro = QStringLiteral("TIPOCALCOLOVETRO");
    // The value 2 goes to all windows of this table, but only if the field was added just now;
    // otherwise the stored choices remain. FATTCORREMISSIONE, above, is added without a value.
    if (AggiungiCampiMancanti(cartella, infissi, {{vetro, QStringLiteral("ftInteger")}}))
        ScriviOgniRiga(cartella, infissi, {}, [&](db::Table &t) { t.field(vetro).setInteger(2); });
}

void AggiornaPraticaVersione601g(const QString &cartella)
{
    const QString campo = QStringLiteral("CALCOLOTERMINALI");
    if (HaCampo(cartella, kEdificio, campo))
        return;
    AggiungiCampiMancanti(cartella, kEdificio, {{campo, QStringLiteral("ftBoolean")}});
    // The field exists on every row of EDIFICIO, but true is written on the zones alone.
    ScriviOgniRiga(cartella, kEdificio, QStringLiteral("TIPO=1"), [&](db::Table &t) { t.field(campo).setBool(true); });
}

void AggiornaPraticaVersione601h(const QString &cartella)
{
    // Each change tests its own field, so that a second run changes nothing.
    if (CampoRichiesto(cartella, kQualificazione, QStringLiteral("PROVRESPONSABILITA")).type != db::FieldType::Memo)
        CambiaTipoCampi(cartella, kQualificazione, {{QStringLiteral("PROVRESPONSABILITA"), QStringLiteral("ftMemo")}});
    // The definition is used without asking whether it was found, so the field must be in the
    // table. Only a size of exactly 30 is raised to 50; any other size is kept.
    if (CampoRichiesto(cartella, kQualificazione, QStringLiteral("TECNICOORDINE")).size == 30)
        RidimensionaCampi(cartella, kQualificazione, {{QStringLiteral("TECNICOORDINE"), QStringLiteral("ftString"), 50}});
    const QString combustibile = QStringLiteral("COMBUSTIBILERFC");
    if (HaCampo(cartella, kEdificio, combustibile))
        return;
    AggiungiCampiMancanti(cartella, kEdificio, {{combustibile, QStringLiteral("ftString"), 30}});
    // Without a filter, so every row of the tree starts with methane, not only the zones. The
    // return above keeps a fuel chosen later from being reset.
    ScriviOgniRiga(cartella, kEdificio, {}, [&](db::Table &t) { t.field(combustibile).setString(QStringLiteral("Metano")); });
}

void AggiornaPraticaVersione601i(const QString &cartella)
{
    const QString campo = QStringLiteral("PTPERSONALE");
    // The field in PONTITERMICI answers for all four tables changed below.
    if (HaCampo(cartella, QStringLiteral("PONTITERMICI"), campo))
        return;
    for (const QString &gemella : {QString(), QStringLiteral("NON_RISC")}) {
        const QString ponti = QStringLiteral("PONTITERMICI") + gemella, elementi = QStringLiteral("ELEMENTI") + gemella;
        AggiungiCampiMancanti(cartella, ponti, {{campo, QStringLiteral("ftBoolean")}});
        ScriviOgniRiga(cartella, ponti, {}, [&](db::Table &t) { t.field(campo).setBool(false); });
        AggiungiCampiMancanti(cartella, elementi, {{campo, QStringLiteral("ftBoolean")}});
        // Among the elements only TIPO 6 gets a value, the same kind for which the 6.01 step sets
        // PTDISISTEMA; the field itself is added for all kinds.
        ScriviOgniRiga(cartella, elementi, QStringLiteral("TIPO=6"), [&](db::Table &t) { t.field(campo).setBool(false); });
    }
}

void AggiornaPraticaVersione601l(const QString &cartella)
{
    if (HaCampo(cartella, kEdificio, QStringLiteral("DESCRIZIONEIMPIANTO")))
        return;
    ElencoCampi campi;
    for (const char *campo : kDescrizioniImpianto)
        campi.aggiungi(QLatin1String(campo), QStringLiteral("ftMemo"));
    AggiungiCampiMancanti(cartella, kEdificio, campi);

    // The first text each description has among the generators, in their order.
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    // Runs parallel to kDescrizioniImpianto: text i belongs to description i. It is filled with
    // empty strings first so that it can be indexed, and emptiness then means that no text has
    // been found yet.
    QStringList testi;
    for (int i = 0; i < int(std::size(kDescrizioniImpianto)); ++i)
        testi << QString();
    {
        // The inner block ends the use of the generator table before EDIFICIO is opened for
        // writing.
        db::Table generatore(database, kGeneratore);
        generatore.open();
        for (generatore.first(); !generatore.eof(); generatore.next())
            for (int i = 0; i < testi.size(); ++i)
                if (testi[i].isEmpty())
                    testi[i] = generatore.field(QLatin1String(kDescrizioniImpianto[i])).asString();
    }
    // Shared by both paths below, so the plant row and the fallback row receive the same texts,
    // empty ones included.
    const auto scrivi = [&](db::Table &t) {
        for (int i = 0; i < testi.size(); ++i)
            t.field(QLatin1String(kDescrizioniImpianto[i])).setString(testi[i]);
    };
    db::Table edificio(database, kEdificio);
    edificio.open();
    // Moves to the first row with TIPO 10, the plant. The position it leaves is the one edited
    // below, so nothing may move the table in between.
    if (!edificio.locate(QStringLiteral("TIPO"), 10)) {
        ScriviPrimaRiga(cartella, kEdificio, scrivi);  // no plant row: the row the table opens on
        return;
    }
    edificio.edit();
    scrivi(edificio);
    edificio.post();
}

void AggiornaPraticaVersione601s(const QString &cartella)
{
    const QString condotte = QStringLiteral("CONDOTTEARIA");
    // The four blocks of this step test their own field and none returns early, so a document that
    // has some of the changes still gets the others. The added fields are left without a value.
    if (!HaCampo(cartella, condotte, QStringLiteral("GIACALCOLATA")))
        AggiungiCampiMancanti(cartella, condotte, {{QStringLiteral("GIACALCOLATA"), QStringLiteral("ftBoolean")}});
    // ACSAMBIENTECLIMA, the last of the group, answers for all four fields.
    if (!HaCampo(cartella, kEdificio, QStringLiteral("ACSAMBIENTECLIMA")))
        AggiungiCampiMancanti(cartella, kEdificio,
                              Campi({{{"HUM_TIPOUMIDIFCAZIONE"}, "ftInteger"},
                                     {{"HUM_POTENZAELETTRICA"}, "ftBCD", 2},
                                     {{"TIPOREGOLAZIONE_APPENDICEA"}, "ftInteger"},
                                     {{"ACSAMBIENTECLIMA"}, "ftBoolean"}}));
    const QString tubazioni = QStringLiteral("TUBAZIONI");
    if (CampoRichiesto(cartella, tubazioni, QStringLiteral("U_INCASSO_INTERNO")).size == 2) {
        ElencoCampi incasso;
        // Each field is checked again before it joins the list, so one that is missing or already
        // has three decimals is left out: with 2 for the inner and 3 for the outer, only the inner
        // one is resized.
        for (const char *campo : {"U_INCASSO_INTERNO", "U_INCASSO_ESTERNO"})
            if (const auto definizione = DefinizioneCampo(cartella, tubazioni, QLatin1String(campo)); definizione && definizione->size == 2)
                incasso.aggiungi(QLatin1String(campo), QStringLiteral("ftBCD"), 3);
        RidimensionaCampi(cartella, tubazioni, incasso);
    }
    if (!HaCampo(cartella, kGeneratore, QStringLiteral("ACSAMBIENTECLIMA")))
        AggiungiCampiMancanti(cartella, kGeneratore, {{QStringLiteral("ACSAMBIENTECLIMA"), QStringLiteral("ftBoolean")}});
}
