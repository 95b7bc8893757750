/*
 * Brings the tables of a project folder up to date one schema step at a time: a step adds the
 * tables and fields it introduces and, where old rows need them, writes starting values. Most
 * steps first test for a marker field and return when it is there, so a second run does not
 * overwrite values edited since. What must happen whatever the marker says stands before that
 * test. The steps share no state but the tables, and later ones build on earlier ones: TILT is
 * added to ELEMENTI first and computed afterwards, and IMPIANTIPERZONA is filled first and checked
 * for further fields later.
 */
#include "upgrades/document_steps/passi_pratica_801.h"

#include "upgrades/chain/campi_tabella.h"
#include "upgrades/chain/passi_comuni.h"

#include "common/physics/elementi_progetto.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/items/generatori_zone.h"
#include "project/schema/dati.h"
#include "project/schema/impianti.h"
#include "project/schema/raccomandazioni.h"
#include "project/schema/tabelle_piccole.h"

namespace {

const QString kIdImpianto = QStringLiteral("IDIMPIANTO");

// The steps from "8.01l" on add their fields to the project copies of the sub-folders too.
constexpr bool kSottocartelle = true;

// The table gets IDIMPIANTO when it lacks it, then every row the plant key.
void ChiaveImpiantoSuOgniRiga(const QString &cartella, const QString &tabella, qint64 chiave)
{
    // The field has to exist before the rows are written, because the lambda below addresses it by
    // name. Where the table already has it, only the writing takes place.
    AggiungiCampiMancanti(cartella, tabella, {{kIdImpianto, QStringLiteral("ftInteger")}});
    // Whatever key a row holds is replaced, with no look at an existing link: with key 3, rows
    // holding 0 and 5 both end with 3. The callers therefore run this behind their marker test, so
    // that a second run cannot pull rows back from a plant assigned later.
    ScriviOgniRiga(cartella, tabella, {}, [&](db::Table &t) { t.field(kIdImpianto).setInteger(chiave); });
}

// The zone's emission and regulation data that move to its row of IMPIANTIPERZONA.
const char *const kDatiEmissioneZona[] = {
    "CALCOLOTERMINALI",    "POTENZATERMICA_PRG",       "TIPOEMISSIONE",      "FATTCORREMISSIONE",
    "ALTEZZALOCALI",       "ETAE_CONSIDERA_FEMB",      "ETAE__FEMB_ULATOINT", "ETAE__FEMB_ULATOEXT",
    "ENERGIAEMISSIONE",    "AUXEMISSIONESEMPREACCESA", "SISTEMAREGOLAZIONE", "TIPOPRODOTTO",
    "METODO_ETAD",         "RENDIMENTODISTRIB",        "ENERGIAPOMPE",       "VELOCITAPOMPA",
};

// One IMPIANTIPERZONA row per zone, all served by the plant, when the table has no row yet.
void ImpiantiPerZona(const QString &cartella, qint64 chiave)
{
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    db::Table righe(database, QStringLiteral("IMPIANTIPERZONA"));
    righe.open();
    // One existing row is enough to stop the fill, so no zone gets a second row and links already
    // made stay as they are.
    if (!righe.isEmpty())
        return;
    db::Table zone(database, kEdificio);
    // TIPO 1 marks the zones in EDIFICIO; its other rows get no row in IMPIANTIPERZONA.
    zone.setFilter(QStringLiteral("TIPO=1"));
    zone.setFiltered(true);
    zone.open();
    for (zone.first(); !zone.eof(); zone.next()) {
        QString descrizione, generatori, servizi;
        // The number selects the text read for the plant: 1 the description, 2 the generators, 3
        // the services. The calls depend on the plant key and not on the zone.
        LeggiDatiImpianto(cartella, chiave, 1, descrizione);
        LeggiDatiImpianto(cartella, chiave, 2, generatori);
        LeggiDatiImpianto(cartella, chiave, 3, servizi);
        const qint64 zona = zone.field(QStringLiteral("IDUNICO")).asInteger();
        righe.append();
        righe.field(QStringLiteral("IDZONA")).setInteger(zona);
        righe.field(kIdImpianto).setInteger(chiave);
        righe.field(QStringLiteral("LOOKDESCRIZIONE")).setString(descrizione);
        righe.field(QStringLiteral("LOOKGENERATORI")).setString(generatori);
        const char *const flag[] = {"RSC", "ACS", "RFC", "VEN"};
        // The services text is read by position, one character per flag in the order of the array:
        // "1" sets the flag, anything else clears it. For "1010" RSC and RFC become true, ACS and
        // VEN false. A text shorter than four characters is accepted, since mid() past the end
        // gives an empty string and so false. Reordering the array would change what each position
        // means.
        for (int i = 0; i < 4; ++i)
            righe.field(QLatin1String(flag[i])).setBool(servizi.mid(i, 1) == QLatin1String("1"));
        // The values are copied under the same name on both sides, so a name in the list must be a
        // field of EDIFICIO and of IMPIANTIPERZONA alike. Nothing is cleared in EDIFICIO.
        for (const char *campo : kDatiEmissioneZona)
            righe.field(QLatin1String(campo)).setValue(zone.field(QLatin1String(campo)).value());
        // The zone's id doubles as its order number: zones 4 and 7 get ORDINE 4 and 7, so the
        // numbers follow the ids and may have gaps.
        righe.field(QStringLiteral("ORDINE")).setInteger(zona);
        righe.post();
    }
}

} // namespace

void AggiornaPraticaVersione801(const QString &cartella)
{
    const qint64 chiave = ChiaveImpianto(cartella);
    // These two calls come before the marker test, so they are made also for a project whose
    // EDIFICIO already has the new fields. IMPIANTIPERZONA must exist before ImpiantiPerZona opens
    // it further down.
    CreaTabellaSeManca(cartella, QStringLiteral("IMPIANTIPERZONA"), schema::CreaTabellaIMPIANTIPERZONA);
    CreaTabellaSeManca(cartella, QStringLiteral("TRASPORTO"), schema::CreaTabellaTRASPORTO);
    // This one field answers for the whole step: when it is there, plant keys, zone rows and
    // reflectance are left as they are. Anything added below this line will not reach projects
    // that already have the field.
    if (HaCampo(cartella, kEdificio, QStringLiteral("CONSIDERAUNICAZONAACS")))
        return;
    ChiaveImpiantoSuOgniRiga(cartella, QStringLiteral("GENERATORE"), chiave);
    ChiaveImpiantoSuOgniRiga(cartella, QStringLiteral("TUBAZIONI"), chiave);
    AggiungiCampiMancanti(cartella, kEdificio,
                          {{QStringLiteral("RFC_PRIMOMESE"), QStringLiteral("ftInteger")},
                           {QStringLiteral("VENTILAZIONEPERVANO"), QStringLiteral("ftBoolean")},
                           {QStringLiteral("IMPIANTITRASPORTO"), QStringLiteral("ftBoolean")},
                           {QStringLiteral("MILLESIMITRASPORTO"), QStringLiteral("ftBCD"), 2},
                           {QStringLiteral("CONSIDERAUNICAZONAACS"), QStringLiteral("ftBoolean")}});
    ImpiantiPerZona(cartella, chiave);
    AggiungiCampiMancanti(cartella, kDati,
                          {{QStringLiteral("LATITUDINESECONDI"), QStringLiteral("ftInteger")},
                           {QStringLiteral("LONGITUDINESECONDI"), QStringLiteral("ftInteger")},
                           {QStringLiteral("RIFLETTANZACIRCOSTANTE"), QStringLiteral("ftBCD"), 2},
                           {QStringLiteral("PRESSIONEIMPUTATA"), QStringLiteral("ftBoolean")}});
    // Only the first row of DATI gets the value 0.2, and the marker test above keeps a later run
    // from writing it over a reflectance the user has changed. The other three new fields of DATI
    // get no value here.
    ScriviPrimaRiga(cartella, kDati, [](db::Table &t) { t.field(QStringLiteral("RIFLETTANZACIRCOSTANTE")).setDouble(0.2); });
    // TILT is only added at this point; AggiornaPraticaVersione801f computes it for the rows where
    // it reads 0.
    AggiungiCampiMancanti(cartella, QStringLiteral("ELEMENTI"), {{QStringLiteral("TILT"), QStringLiteral("ftInteger")}});
}

void AggiornaPraticaVersione801a(const QString &cartella)
{
    const qint64 chiave = ChiaveImpianto(cartella);
    // The test matters above all for the two ChiaveImpiantoSuOgniRiga calls below, which overwrite
    // keys without looking at them.
    if (HaCampo(cartella, kQualificazione, QStringLiteral("TRASPORTOEPREN")))
        return;
    AggiungiCampiMancanti(cartella, kQualificazione,
                          {{QStringLiteral("TRASPORTOEPREN"), QStringLiteral("ftBCD"), 2},
                           {QStringLiteral("TRASPORTOEPNREN"), QStringLiteral("ftBCD"), 2},
                           {QStringLiteral("TRASPORTOINCLUSO"), QStringLiteral("ftBoolean")},
                           {QStringLiteral("TRASPORTOTIPOLOGIA"), QStringLiteral("ftString"), 40},
                           {QStringLiteral("TRASPORTOANNO"), QStringLiteral("ftString"), 4},
                           {QStringLiteral("TRASPORTOCOMBUSTIBILE"), QStringLiteral("ftString"), 40},
                           {QStringLiteral("TRASPORTOPOTENZANOMINALE"), QStringLiteral("ftBCD"), 2},
                           {QStringLiteral("TRASPORTOCATASTOIMPIANTI"), QStringLiteral("ftString"), 30}});
    // These fields are expected to exist already, perhaps with another definition, hence a change
    // of type and not an addition. As text of 10 characters they can hold an entry such as "12/A".
    CambiaTipoSeDiverso(cartella, kQualificazione,
                        {{QStringLiteral("FOGLIO"), QStringLiteral("ftString"), 10},
                         {QStringLiteral("SUBALTERNO"), QStringLiteral("ftString"), 10}});
    // TRASPORTOANNO is an integer in this table but a text of 4 characters in QUALIFICAZIONE, so
    // code that carries the year from one to the other has to convert it.
    AggiungiCampiMancanti(cartella, QStringLiteral("QUADROSACE"),
                          {{QStringLiteral("TRASPORTOINCLUSO"), QStringLiteral("ftBoolean")},
                           {QStringLiteral("TRASPORTOANNO"), QStringLiteral("ftInteger")},
                           {QStringLiteral("TRA_CATASTOIMPIANTI"), QStringLiteral("ftString"), 30},
                           {QStringLiteral("POTENZA_TRA"), QStringLiteral("ftBCD"), 2},
                           {QStringLiteral("TRAETAG"), QStringLiteral("ftBCD"), 2},
                           {QStringLiteral("TRA_EP_REN"), QStringLiteral("ftBCD"), 2},
                           {QStringLiteral("TRA_EP_NREN"), QStringLiteral("ftBCD"), 2}});
    AggiungiCampiMancanti(cartella, QStringLiteral("TRASPORTO"), {{QStringLiteral("POTENZAMOTORE"), QStringLiteral("ftBCD"), 2}});
    ChiaveImpiantoSuOgniRiga(cartella, QStringLiteral("CONDOTTEARIA"), chiave);
    ChiaveImpiantoSuOgniRiga(cartella, kRaccomandazioni, chiave);
    AggiungiCampiMancanti(cartella, QStringLiteral("TUBAZIONI"),
                          ElencoCampi().serieMensile(QStringLiteral("TEMPERATURARFC_"), QStringLiteral("ftBCD"), 2));
}

void AggiornaPraticaVersione801b(const QString &cartella)
{
    const qint64 chiave = ChiaveImpianto(cartella);
    // The fuel is written only when the call reports that it added the field; where
    // COMBUSTIBILERFC was already there, the rows keep what they hold. The filter is empty, so all
    // rows of EDIFICIO get "Metano", not just the zones.
    if (AggiungiCampiMancanti(cartella, kEdificio, {{QStringLiteral("COMBUSTIBILERFC"), QStringLiteral("ftString"), 30}}))
        ScriviOgniRiga(cartella, kEdificio, {},
                       [](db::Table &t) { t.field(QStringLiteral("COMBUSTIBILERFC")).setString(QStringLiteral("Metano")); });
    // Unguarded: a measure already linked to a plant (of a document with several) keeps its link.
    AggiungiCampiMancanti(cartella, kRaccomandazioni, {{kIdImpianto, QStringLiteral("ftInteger")}});
    ScriviOgniRiga(cartella, kRaccomandazioni, {}, [&](db::Table &t) {
        // A key of 0 is taken as no plant. With plant key 3, a row holding 0 becomes 3 and a row
        // holding 5 stays 5. A second run then finds nothing left to change, which is why this
        // part can do without a marker.
        if (t.field(kIdImpianto).asInteger() == 0)
            t.field(kIdImpianto).setInteger(chiave);
    });
}

void AggiornaPraticaVersione801d(const QString &cartella)
{
    const QString terreno = QStringLiteral("TERRENO");
    // The field in TERRENO answers for DATI and ILLUMINAZIONE too: when it is there, the step
    // touches none of the three tables.
    if (HaCampo(cartella, terreno, QStringLiteral("ESCLUDIDAVERIFICHE")))
        return;
    AggiungiCampiMancanti(cartella, terreno, {{QStringLiteral("ESCLUDIDAVERIFICHE"), QStringLiteral("ftBoolean")}});
    ScriviOgniRiga(cartella, terreno, {}, [](db::Table &t) { t.field(QStringLiteral("ESCLUDIDAVERIFICHE")).setBool(false); });
    AggiungiCampiMancanti(cartella, kDati, {{QStringLiteral("TIPOCALCOLOFATTORELUCE"), QStringLiteral("ftString"), 1}});
    ScriviPrimaRiga(cartella, kDati, [](db::Table &t) { t.field(QStringLiteral("TIPOCALCOLOFATTORELUCE")).setString(QStringLiteral("1")); });
    const QString illuminazione = QStringLiteral("ILLUMINAZIONE");
    // ILLUMINAZIONE has a check of its own within the step, because a project may lack the marker
    // in TERRENO and still have PENETRAZIONELUCE, whose values must then survive. "Media" goes in
    // only together with a newly added field.
    if (AggiungiCampiMancanti(cartella, illuminazione, {{QStringLiteral("PENETRAZIONELUCE"), QStringLiteral("ftString"), 10}}))
        ScriviOgniRiga(cartella, illuminazione, {},
                       [](db::Table &t) { t.field(QStringLiteral("PENETRAZIONELUCE")).setString(QStringLiteral("Media")); });
}

void AggiornaPraticaVersione801f(const QString &cartella)
{
    if (HaCampo(cartella, QStringLiteral("GENERATORE"), QStringLiteral("FV_SUPERFICIE_EDIFICIO")))
        return;
    AggiungiCampiMancanti(cartella, QStringLiteral("GENERATORE"),
                          {{QStringLiteral("FV_SUPERFICIE_EDIFICIO"), QStringLiteral("ftBCD"), 2}});
    // The table and its counterpart get the same treatment. Where ELEMENTI got TILT in
    // AggiornaPraticaVersione801, the call below has nothing to add to it and only the computing
    // remains.
    for (const QString &elementi : TabellaEGemella(QStringLiteral("ELEMENTI"))) {
        AggiungiCampiMancanti(cartella, elementi, {{QStringLiteral("TILT"), QStringLiteral("ftInteger")}});
        ScriviOgniRiga(cartella, elementi, {}, [](db::Table &t) {
            // Only a tilt that reads 0 is computed, from the element's own row; a tilt of 35 stays
            // 35. The value 0 means both "not set" and a real tilt of 0, and both cases go through
            // InclinazioneElemento.
            if (t.field(QStringLiteral("TILT")).asInteger() == 0)
                t.field(QStringLiteral("TILT")).setInteger(InclinazioneElemento(t));
        });
    }
}

void AggiornaPraticaVersione801h(const QString &cartella)
{
    // A document older than "4.01" got PLANIMETRIE in its current layout, so the guard below
    // would pass over this field too.
    AggiungiCampiMancanti(cartella, kDati, {{QStringLiteral("RISTRUTTURAZIONERILEVANTE"), QStringLiteral("ftBoolean")}});
    const QString planimetrie = QStringLiteral("PLANIMETRIE");
    if (HaCampo(cartella, planimetrie, QStringLiteral("ENTITAFITTIZIA")))
        return;
    // IDVANOPADRE and IDVANIFITTIZI are added without values, since the rooms already in the table
    // are all marked as not fictitious below.
    AggiungiCampiMancanti(cartella, planimetrie,
                          {{QStringLiteral("ENTITAFITTIZIA"), QStringLiteral("ftBoolean")},
                           {QStringLiteral("IDVANOPADRE"), QStringLiteral("ftInteger")},
                           {QStringLiteral("IDVANIFITTIZI"), QStringLiteral("ftString"), 20},
                           {QStringLiteral("IDENTIFICATIVOVANO"), QStringLiteral("ftString"), 60}});
    ScriviOgniRiga(cartella, planimetrie, {}, [](db::Table &t) {
        t.field(QStringLiteral("ENTITAFITTIZIA")).setBool(false);
        // The identifier starts as a copy of the description, made once: a description edited
        // afterwards does not change it through this step.
        t.field(QStringLiteral("IDENTIFICATIVOVANO")).setString(t.field(QStringLiteral("DESCRIZIONE")).asString());
    });
}

void AggiornaPraticaVersione801l(const QString &cartella)
{
    // The five tables are checked one by one ahead of the marker test, so a project that has
    // FTMQ_ZONA but lacks one of them still gets it. The lambdas are there to pass the second
    // argument, true, with which the creators of DATI and RACCOMANDAZIONI are asked for the _DGN
    // table.
    CreaTabellaSeManca(cartella, QStringLiteral("DATI_DGN"), [](const QString &c) { schema::CreaTabellaDATI(c, true); });
    CreaTabellaSeManca(cartella, QStringLiteral("RACCOMANDAZIONI_DGN"),
                       [](const QString &c) { schema::CreaTabellaRACCOMANDAZIONI(c, true); });
    CreaTabellaSeManca(cartella, QStringLiteral("CONSUMI_DGN"), schema::CreaTabellaCONSUMI_DGN);
    CreaTabellaSeManca(cartella, QStringLiteral("TORARIE_DGN"), schema::CreaTabellaTORARIE_DGN);
    CreaTabellaSeManca(cartella, QStringLiteral("GGESCLUSIONEIMPIANTI_DGN"), schema::CreaTabellaGGESCLUSIONEIMPIANTI_DGN);
    // FTMQ_ZONA is the last field of the EDIFICIO list below and answers for the additions to
    // DATI, the measures and TERRENO as well.
    if (HaCampo(cartella, kEdificio, QStringLiteral("FTMQ_ZONA")))
        return;
    ElencoCampi edificio;
    for (const char *campo : {"TEMPERATURAINTERNA_DGN", "TEMPERATURAINTERNA_RFC_DGN", "APPORTIINTERNI_DGN", "MINIMOARIAQOP_DGN",
                              "MINIMOARIAAFFOLLAMENTO_DGN", "VENTILAZIONEFVET_DGN", "TASSORICAMBIOARIA_DGN", "VENTILAZIONEQOS_DGN"})
        edificio.aggiungi(QLatin1String(campo), QStringLiteral("ftBCD"), 2);
    edificio.aggiungi(QStringLiteral("ACSTEMPERATURACALDA_DGN"), QStringLiteral("ftInteger"))
        .aggiungi(QStringLiteral("NUMEROBAGNI_DGN"), QStringLiteral("ftInteger"))
        .aggiungi(QStringLiteral("APPORTI_PRATICA"), QStringLiteral("ftBoolean"))
        .aggiungi(QStringLiteral("VENTILAZIONE_PRATICA"), QStringLiteral("ftBoolean"))
        .aggiungi(QStringLiteral("ACS_PRATICA"), QStringLiteral("ftBoolean"))
        .aggiungi(QStringLiteral("FTMQ_ZONA"), QStringLiteral("ftBCD"), 2);
    AggiungiCampiMancanti(cartella, kEdificio, edificio, kSottocartelle);
    // Only the zones get starting values: 20 and 26 for the two internal temperatures, 40 for the
    // hot water and 1 bathroom. The other new fields, the three _PRATICA flags among them, get no
    // value in this step.
    ScriviOgniRiga(cartella, kEdificio, QStringLiteral("TIPO=1"), [](db::Table &t) {
        t.field(QStringLiteral("TEMPERATURAINTERNA_DGN")).setDouble(20);
        t.field(QStringLiteral("TEMPERATURAINTERNA_RFC_DGN")).setDouble(26);
        t.field(QStringLiteral("ACSTEMPERATURACALDA_DGN")).setInteger(40);
        t.field(QStringLiteral("NUMEROBAGNI_DGN")).setInteger(1);
    });
    AggiungiCampiMancanti(cartella, kDati,
                          {{QStringLiteral("DATAINIZIORSC"), QStringLiteral("ftDateTime")},
                           {QStringLiteral("DATAFINERSC"), QStringLiteral("ftDateTime")},
                           {QStringLiteral("EMISSIONICO2"), QStringLiteral("ftBCD"), 2}},
                          kSottocartelle);
    ElencoCampi raccomandazioni;
    for (const char *campo : {"RISPARMIOGESTIONE", "RISPARMIOMANUTENZIONE", "RISPARMIOCO2", "VAN", "TIR", "IP"})
        raccomandazioni.aggiungi(QLatin1String(campo), QStringLiteral("ftBCD"), 2);
    AggiungiCampiMancanti(cartella, kRaccomandazioni, raccomandazioni, kSottocartelle);
    AggiungiCampiMancanti(cartella, QStringLiteral("TERRENO"),
                          {{QStringLiteral("CODICEPARETE"), QStringLiteral("ftString"), 15},
                           {QStringLiteral("CODICESOLAIO"), QStringLiteral("ftString"), 15}},
                          kSottocartelle);
}

void AggiornaPraticaVersione801m(const QString &cartella)
{
    // The marker and the field added below must carry exactly the same name; if they differed, the
    // test would not recognise the step as done.
    if (HaCampo(cartella, kEdificio, QStringLiteral("ILLUMAZIONEZONENONRSC")))
        return;
    AggiungiCampiMancanti(cartella, kEdificio, {{QStringLiteral("ILLUMAZIONEZONENONRSC"), QStringLiteral("ftBoolean")}},
                          kSottocartelle);
    // Only DATI is extended here; its counterpart gets the same fields in
    // AggiornaPraticaVersione801n. The step writes no values, so existing rows have these fields
    // unset.
    AggiungiCampiMancanti(cartella, kDati,
                          ElencoCampi()
                              .serieMensile(QStringLiteral("TEMPERATUREMESIINTERI_"), QStringLiteral("ftBCD"), 2)
                              .aggiungi(QStringLiteral("UNICAZONAAPPORTIINTERNI"), QStringLiteral("ftBoolean")),
                          kSottocartelle);
}

void AggiornaPraticaVersione801n(const QString &cartella)
{
    if (HaCampo(cartella, kDati, QStringLiteral("USA_ETAUW_RIFERIMENTO")))
        return;
    const CampoPasso riferimento{QStringLiteral("USA_ETAUW_RIFERIMENTO"), QStringLiteral("ftBoolean")};
    const ElencoCampi dati{riferimento};
    // The counterpart's list is longer: besides the flag it carries the monthly temperatures and
    // UNICAZONAAPPORTIINTERNI, which AggiornaPraticaVersione801m gave to DATI alone.
    const ElencoCampi diagnosi = ElencoCampi{riferimento}
                                     .serieMensile(QStringLiteral("TEMPERATUREMESIINTERI_"), QStringLiteral("ftBCD"), 2)
                                     .aggiungi(QStringLiteral("UNICAZONAAPPORTIINTERNI"), QStringLiteral("ftBoolean"));
    for (const QString &tabella : TabellaEGemella(kDati)) {
        // The table's name picks the list: kDati gets the single flag, the other table the long
        // list.
        AggiungiCampiMancanti(cartella, tabella, tabella == kDati ? dati : diagnosi, kSottocartelle);
        ScriviPrimaRiga(cartella, tabella, [](db::Table &t) { t.field(QStringLiteral("USA_ETAUW_RIFERIMENTO")).setBool(true); });
    }
}

void AggiornaPraticaVersione801o(const QString &cartella)
{
    // This test skips only the two fields of QUALIFICAZIONE and does not end the step, because
    // DATI must still be looked at.
    if (!HaCampo(cartella, kQualificazione, QStringLiteral("DATICATASTALIMULTIPLI")))
        AggiungiCampiMancanti(cartella, kQualificazione,
                              {{QStringLiteral("DATICATASTALIMULTIPLI"), QStringLiteral("ftMemo")},
                               {QStringLiteral("PIUDATICATASTALI"), QStringLiteral("ftBoolean")}},
                              kSottocartelle);
    // DATI has its own guard: a document older than "4.01" got QUALIFICAZIONE in its current
    // layout, and its DATI still lacks these fields and their values.
    if (HaCampo(cartella, kDati, QStringLiteral("ISOLAMENTOINTERNO")))
        return;
    // The array serves twice, to build the field list and to write the values, so a name added
    // here gets both its field and its starting value true.
    const char *const interventi[] = {"INTERVENTO_SU_RSC", "INTERVENTO_SU_ACS", "INTERVENTO_SU_RFC"};
    ElencoCampi campi{{QStringLiteral("ISOLAMENTOINTERNO"), QStringLiteral("ftBoolean")}};
    for (const char *campo : interventi)
        campi.aggiungi(QLatin1String(campo), QStringLiteral("ftBoolean"));
    for (const QString &tabella : TabellaEGemella(kDati)) {
        AggiungiCampiMancanti(cartella, tabella, campi, kSottocartelle);
        ScriviPrimaRiga(cartella, tabella, [&](db::Table &t) {
            // The type is compared as text, so exactly "16" sets ISOLAMENTOINTERNO; for any other
            // type the field is not written. The INTERVENTO_SU_ flags become true whatever the
            // type.
            if (t.field(QStringLiteral("TIPOINTERVENTO")).asString() == QLatin1String("16"))
                t.field(QStringLiteral("ISOLAMENTOINTERNO")).setBool(true);
            for (const char *campo : interventi)
                t.field(QLatin1String(campo)).setBool(true);
        });
    }
}

void AggiornaPraticaVersione801p(const QString &cartella)
{
    // The step has three parts with a test each, and none of them returns: a project that already
    // has one part still gets the others.
    if (!HaCampo(cartella, kDati, QStringLiteral("HTDIVISOSUPTOTALE"))) {
        for (const QString &tabella : TabellaEGemella(kDati)) {
            AggiungiCampiMancanti(cartella, tabella, {{QStringLiteral("HTDIVISOSUPTOTALE"), QStringLiteral("ftBoolean")}},
                                  kSottocartelle);
            ScriviPrimaRiga(cartella, tabella, [](db::Table &t) { t.field(QStringLiteral("HTDIVISOSUPTOTALE")).setBool(true); });
        }
    }
    if (!HaCampo(cartella, kQualificazione, QStringLiteral("FRDATIIMPIANTOMULTIPLO"))) {
        AggiungiCampiMancanti(cartella, kQualificazione, {{QStringLiteral("FRDATIIMPIANTOMULTIPLO"), QStringLiteral("ftMemo")}},
                              kSottocartelle);
        // As memo fields these two are no longer bound to a fixed text length, like the new
        // FRDATIIMPIANTOMULTIPLO beside them.
        CambiaTipoSeDiverso(cartella, kQualificazione,
                            {{QStringLiteral("FRPOTENZANOMINALE"), QStringLiteral("ftMemo")},
                             {QStringLiteral("FRANNO"), QStringLiteral("ftMemo")}});
    }
    const QString impianti = QStringLiteral("IMPIANTIPERZONA");
    if (!HaCampo(cartella, impianti, QStringLiteral("METODO_ETAE"))) {
        const bool aggiunti = AggiungiCampiMancanti(cartella, impianti,
                                                    {{QStringLiteral("METODO_ETAE"), QStringLiteral("ftInteger")},
                                                     {QStringLiteral("METODO_ETAR"), QStringLiteral("ftInteger")},
                                                     {QStringLiteral("ETAE"), QStringLiteral("ftBCD"), 4},
                                                     {QStringLiteral("ETAR"), QStringLiteral("ftBCD"), 4}},
                                                    kSottocartelle);
        // The starting values depend on fields having really been added, so methods and yields
        // already entered are not reset.
        if (aggiunti)
            ScriviOgniRiga(cartella, impianti, {}, [](db::Table &t) {
                t.field(QStringLiteral("METODO_ETAR")).setInteger(0);
                t.field(QStringLiteral("METODO_ETAE")).setInteger(0);
                // Both yields start at 1 and both methods at 0, in every row. With 4 decimals a
                // yield of 0.9725 is kept as it is, where 2 decimals would not hold it.
                t.field(QStringLiteral("ETAR")).setDouble(1);
                t.field(QStringLiteral("ETAE")).setDouble(1);
            });
    }
}

void AggiornaPraticaVersione801r(const QString &cartella)
{
    // An ENEA table that is already there is left alone, so the step can be repeated without a
    // marker field.
    CreaTabellaSeManca(cartella, QStringLiteral("ENEA"), schema::CreaTabellaENEA);
}
