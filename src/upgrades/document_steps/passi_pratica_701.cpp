/*
 * Carries the tables of a project folder through the later schema revisions, mostly by adding
 * fields, and in places by widening a text, changing a type or filling values from other data.
 * Guards test whether a field is present, how wide it is or what type it has, and some additions
 * stand before the guard on purpose, because the guard looks at a table that may be ahead of the
 * one being changed. The steps build on each other: 701 creates the region field that 701c widens,
 * and 702 creates the distribution field that 702e widens, so they must run in ascending order.
 * One step also reads the shared archives, to find the region of a province.
 */
#include "upgrades/document_steps/passi_pratica_701.h"

#include "upgrades/chain/campi_tabella.h"
#include "upgrades/chain/passi_comuni.h"
#include "upgrades/chain/versioni_schema.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

namespace {

// The field's size when the table has it; -1 otherwise.
int Misura(const QString &cartella, const QString &tabella, const QString &campo)
{
    // The -1 equals none of the sizes that step 701 compares with, so a missing field is simply
    // not resized there.
    const auto definizione = DefinizioneCampo(cartella, tabella, campo);
    return definizione ? definizione->size : -1;
}

// The region of the project from its province, in the shared archives, when it has none.
void RegioneDallaProvincia(const QString &cartella)
{
    db::Table dati(db::Database::openFolder(cartella), kDati);
    dati.open();
    dati.first();
    // A region already entered is kept. With no row in DATI there is nothing to fill, and the
    // shared archives are not even opened.
    if (dati.isEmpty() || !dati.field(QStringLiteral("REGIONE")).asString().isEmpty())
        return;
    db::Table province(db::Database::openFolder(CartellaArchiviCondivisi()), QStringLiteral("DATIPROVINCE"));
    // The index is chosen before opening, as findKey looks the value up in the fields of the
    // active index.
    province.setIndexName(QStringLiteral("SiglaIndex"));
    province.open();
    // A province code that is blank or not in the archive leaves REGIONE empty and does not stop
    // the upgrade. The row is not yet in edit state here, so nothing has to be cancelled.
    if (!province.findKey({dati.field(QStringLiteral("SIGLA")).asString()}))
        return;
    dati.edit();
    dati.field(QStringLiteral("REGIONE")).setString(province.field(QStringLiteral("REGIONE")).asString());
    dati.post();
}

// The region name cut at 20 characters, completed on every row.
void CompletaFriuli(const QString &cartella, const QString &tabella, const QString &campo)
{
    // "FRIULI VENEZIA GIULI" is exactly 20 characters and the full name 21, so the field must be
    // widened before this runs, or the last letter would be lost again. The comparison is on the
    // whole text: a name already complete does not match, and repeating the pass does no harm.
    ScriviOgniRiga(cartella, tabella, {}, [&](db::Table &t) {
        if (t.field(campo).asString() == QLatin1String("FRIULI VENEZIA GIULI"))
            t.field(campo).setString(QStringLiteral("FRIULI VENEZIA GIULIA"));
    });
}

} // namespace

void AggiornaPraticaVersione701(const QString &cartella)
{
    // One field of INFISSI stands for the whole step, across all the tables below. Past this point
    // the calls rely on it, above all the one that sets the two flags, which would otherwise undo
    // later choices.
    if (HaCampo(cartella, QStringLiteral("INFISSI"), QStringLiteral("CONDUTTIVITATERMICA_2021")))
        return;
    AggiungiCampiMancanti(cartella, QStringLiteral("INFISSI"),
                          Campi({{{"CONDUTTIVITATERMICA_2021", "CONDUTTIVITATERMICA_2015"}, "ftBCD", 3}}));
    // Both structure tables must get the same pair of fields, hence the loop over their names.
    for (const char *strutture : {"STRUTTUREV", "STRUTTUREH"})
        AggiungiCampiMancanti(cartella, QLatin1String(strutture), Campi({{{"TRASMITTANZA_2021", "TRASMITTANZA_2015"}, "ftBCD", 3}}));

    AggiungiCampiMancanti(cartella, kEdificio,
                          Campi({{{"FIAMMADIRETTA_RFC", "ZONACONRFC", "CONTABILIZZA_H", "CONTABILIZZA_H_DIRETTO", "CONTABILIZZA_C",
                                   "CONTABILIZZA_C_DIRETTO", "CONTATORE_VOL_ACS", "CONTATORE_VOL_REINTEGRO"},
                                  "ftBoolean"},
                                 {{"DESCRIZIONEILLUMINAZIONE"}, "ftMemo"},
                                 {{"TELERISCALDAMENTO1000M", "ENERGYMETER", "RIFLETTANZASOLARE_COPERTURE",
                                   "CLIMATIZZAZIONEPASSIVA_COPERTURE", "NUOVOIMPIANTO100KW", "ESEGUITADIAGNOSIENERGETICA"},
                                  "ftBoolean"}}));
    // Only the rows with TIPO 10 or 1 are switched on; on the others the two new flags are left as
    // the addition made them. The fields must have been added first.
    ScriviOgniRiga(cartella, kEdificio, QStringLiteral("TIPO=10 OR TIPO=1"), [](db::Table &t) {
        t.field(QStringLiteral("FIAMMADIRETTA_RFC")).setBool(true);
        t.field(QStringLiteral("ZONACONRFC")).setBool(true);
    });

    // The helper's table on DATI is a local object, gone when it returns, so it does not stay open
    // while the calls below change the layout of the same table.
    RegioneDallaProvincia(cartella);
    // Acts on a size of exactly 1: a field already at 2 and a missing one, measured as -1, are
    // both passed over.
    if (Misura(cartella, kDati, QStringLiteral("TIPOINTERVENTO")) == 1)
        RidimensionaCampi(cartella, kDati, {{QStringLiteral("TIPOINTERVENTO"), QStringLiteral("ftString"), 2}});
    AggiungiCampiMancanti(cartella, kDati,
                          Campi({{{"EDIFICIOUSOPUBBLICO"}, "ftBoolean"},
                                 {{"EPGLPRECEDRIF", "EPCNREN", "EPLNREN", "EPVNREN", "TEMPERATURAMAXESTIVA"}, "ftBCD", 2}}));

    // The same pattern with 35 as the old width; a FIGURA of 50 is left alone.
    if (Misura(cartella, QStringLiteral("SOGGETTI"), QStringLiteral("FIGURA")) == 35)
        RidimensionaCampi(cartella, QStringLiteral("SOGGETTI"), {{QStringLiteral("FIGURA"), QStringLiteral("ftString"), 50}});

    // EDIFICIO_REGIONE has to start at 20 here: step 701c takes that very size as the sign that
    // the field still needs widening and its names completing. With another size, 701c would pass
    // over this table.
    AggiungiCampiMancanti(
        cartella, kQualificazione,
        Campi({{{"OGGETTOAPE"}, "ftString", 1},
               {{"EDIFICIO_REGIONE", "PIANO", "INTERNO"}, "ftString", 20},
               {{"COORDINATE_GIS"}, "ftString", 60},
               {{"CODICECATASTALE"}, "ftString", 20},
               {{"VENTILAZIONEINCLUSO", "ENERGIAQUASIZERO"}, "ftBoolean"},
               {{"EPGLNREN", "EPGLREN", "CONSUMOELETTRICITA", "CONSUMOGASNATURALE", "CONSUMOGPL", "CONSUMOCARBONE",
                 "CONSUMOGASOLIO", "CONSUMOBIOMASSESOL", "CONSUMOBIOMASSELIQ", "CONSUMOBIOMASSEGAS",
                 "CONSUMOTELERISCALDAMENTO", "CONSUMOFOTOVOLTAICO", "CONSUMOSOLARE", "CONSUMOALTRO"},
                "ftBCD", 2},
               {{"SOPRALLUOGO"}, "ftBoolean"},
               {{"SUPERFICIEUTILERFC", "VOLUMELORDORFC", "ASOLASUP", "YIE"}, "ftBCD", 2},
               {{"RSCCATASTOIMPIANTI"}, "ftString", 30},
               {{"RSCEPREN", "RSCEPNREN", "RFCETAG"}, "ftBCD", 2},
               {{"RFCCATASTOIMPIANTI"}, "ftString", 30},
               {{"RFCEPREN", "RFCEPNREN", "ACSETAG"}, "ftBCD", 2},
               {{"ACSCATASTOIMPIANTI"}, "ftString", 30},
               {{"ACSEPREN", "ACSEPNREN"}, "ftBCD", 2},
               {{"COMBINATOTIPOLOGIA"}, "ftString", 40},
               {{"COMBINATOANNO"}, "ftString", 4},
               {{"COMBINATOCOMBUSTIBILE"}, "ftString", 40},
               {{"COMBINATOPOTENZANOMINALE"}, "ftBCD", 2},
               {{"COMBINATOCATASTOIMPIANTI"}, "ftString", 30},
               {{"FRCOMBUSTIBILE"}, "ftString", 40},
               {{"FRPOTENZANOMINALE"}, "ftBCD", 2},
               {{"FRMCATASTOIMPIANTI"}, "ftString", 30},
               {{"FREPREN"}, "ftBCD", 2},
               {{"VENTILAZIONETIPOLOGIA"}, "ftMemo"},
               {{"VENTILAZIONEANNO"}, "ftString", 4},
               {{"VENTILAZIONECOMBUSTIBILE"}, "ftString", 40},
               {{"VENTILAZIONEPOTENZANOMINALE"}, "ftBCD", 2},
               {{"VENTILAZIONECATASTOIMPIANTI"}, "ftString", 30},
               {{"VENTILAZIONEEPREN", "VENTILAZIONEEPNREN"}, "ftBCD", 2},
               {{"ILLUMINAZIONECOMBUSTIBILE"}, "ftString", 40},
               {{"ILLUMINAZIONECATASTOIMPIANTI"}, "ftString", 30},
               {{"ILLUMINAZIONEEPREN", "ILLUMINAZIONEEPNREN"}, "ftBCD", 2},
               {{"INTERVENTI6"}, "ftString", 250},
               {{"PRESTAZIONEENERGETICA6"}, "ftBCD", 2},
               {{"TEMPORITORNO6"}, "ftInteger"},
               {{"CLASSE6", "CLASSERAGG"}, "ftString", 2},
               {{"FACCIAEPHND", "FACCIAEPCND"}, "ftString", 1},
               {{"TECNICOTELEMAIL2"}, "ftString", 60},
               {{"RISTRUTTURAZIONE1", "RISTRUTTURAZIONE2", "RISTRUTTURAZIONE3", "RISTRUTTURAZIONE4", "RISTRUTTURAZIONE5",
                 "RISTRUTTURAZIONE6"},
                "ftBoolean"},
               {{"CODICEINT1", "CODICEINT2", "CODICEINT3", "CODICEINT4", "CODICEINT5", "CODICEINT6", "RIFERIMENTICLASSE"},
                "ftString", 4},
               {{"RIFERIMENTIEPGLNREN"}, "ftBCD", 2},
               {{"SUBALTERNOA"}, "ftInteger"},
               {{"TIPOCOPERTURA", "TIPOSTRUTTURA", "TIPOTELAIO", "TIPOVETRO", "TIPOOMBREGGIATURA"}, "ftString", 100},
               {{"TELAIOM2", "VETROM2", "OMBREGGIATURAM2"}, "ftBCD", 2},
               {{"VALIDITA2015"}, "ftDate"}}));

    // Three fields for each of C, L and V: the EP value in its PREC and RAGG forms, and a
    // RISPARMIO field.
    AggiungiCampiMancanti(cartella, kRaccomandazioni,
                          Campi({{{"EPCPREC", "EPCRAGG", "RISPARMIORAFFRESCAMENTO", "EPLPREC", "EPLRAGG", "RISPARMIOILLUMINAZIONE",
                                   "EPVPREC", "EPVRAGG", "RISPARMIOVENTILAZIONE"},
                                  "ftBCD", 2}}));
}

// No guard of its own: the step counts on the call at its end to add only what the table lacks,
// and it writes no values that a second run could spoil.
void AggiornaPraticaVersione701b(const QString &cartella)
{
    ElencoCampi campi = Campi({{{"NOMECERTIFICATORE", "COGNOMECERTIFICATORE"}, "ftString", 50},
                               {{"ALTRAMOTIVAZIONE"}, "ftString", 200},
                               {{"LATITUDINEGRADI", "LATITUDINEPRIMI", "LATITUDINESECONDI", "LONGITUDINEGRADI", "LONGITUDINEPRIMI",
                                 "LONGITUDINESECONDI"},
                                "ftInteger"},
                               {{"TIPOCATASTO"}, "ftString", 1}});
    // Gives SUBALTERNO2, SUBALTERNOA2 and so on up to SUBALTERNOA4, six fields. The count starts
    // at 2 because the unnumbered SUBALTERNOA was already added by step 701.
    for (int n = 2; n <= 4; ++n)
        campi.aggiungi(QStringLiteral("SUBALTERNO%1").arg(n), QStringLiteral("ftInteger"))
            .aggiungi(QStringLiteral("SUBALTERNOA%1").arg(n), QStringLiteral("ftInteger"));
    // Twenty more fields, ALTROSUBALTERNO1 to ALTROSUBALTERNO20, numbered without leading zeros.
    for (int n = 1; n <= 20; ++n)
        campi.aggiungi(QStringLiteral("ALTROSUBALTERNO%1").arg(n), QStringLiteral("ftInteger"));
    campi.aggiungi(QStringLiteral("DATA_SOPRALLUOGO"), QStringLiteral("ftDate"))
        .aggiungi(QStringLiteral("CONSUMOALTRO_DESCRIZIONE"), QStringLiteral("ftString"), 150);
    // All the names, listed and generated, go in with one call, so the table is changed once.
    AggiungiCampiMancanti(cartella, kQualificazione, campi);
}

void AggiornaPraticaVersione701c(const QString &cartella)
{
    // A document older than "4.01" got QUALIFICAZIONE in its current layout: DATI's field is
    // widened apart, its names completed once, when it is widened.
    const QString regioneDati = QStringLiteral("REGIONE");
    // Measured before the resize and kept, because afterwards the size would be 25 in every case
    // and the branch below could no longer tell whether DATI was widened in this run.
    const bool datiStretto = Misura(cartella, kDati, regioneDati) != 25;
    if (datiStretto)
        RidimensionaCampi(cartella, kDati, {{regioneDati, QStringLiteral("ftString"), 25}});
    const QString regione = QStringLiteral("EDIFICIO_REGIONE");
    // The field is required, not optional, so step 701 must have run. Any size other than 20 means
    // this table needs no widening. With DATI at 20 and this field at 25, only DATI is widened and
    // completed; with both at 25 nothing changes.
    if (CampoRichiesto(cartella, kQualificazione, regione).size != 20) {
        // Tied to the widening just done, so a later run does not go through the rows of DATI
        // again.
        if (datiStretto)
            CompletaFriuli(cartella, kDati, regioneDati);
        return;
    }
    // Widening comes before completing: the 21 characters of the full name do not fit in 20.
    RidimensionaCampi(cartella, kQualificazione, {{regione, QStringLiteral("ftString"), 25}});
    CompletaFriuli(cartella, kQualificazione, regione);
    // DATI is at 25 by now, either from before or from the resize at the top, so the full name
    // fits here too.
    CompletaFriuli(cartella, kDati, regioneDati);
}

void AggiornaPraticaVersione701d(const QString &cartella)
{
    // EPHNDLIM answers for EPGLEDRIF as well, as the two are added together.
    if (!HaCampo(cartella, kQualificazione, QStringLiteral("EPHNDLIM")))
        AggiungiCampiMancanti(cartella, kQualificazione, Campi({{{"EPHNDLIM", "EPGLEDRIF"}, "ftBCD", 2}}));
}

void AggiornaPraticaVersione701e(const QString &cartella)
{
    if (!HaCampo(cartella, kGeneratore, QStringLiteral("FC_CO2")))
        AggiungiCampiMancanti(cartella, kGeneratore, Campi({{{"FC_CO2"}, "ftBCD", 2}}));
}

void AggiornaPraticaVersione701g(const QString &cartella)
{
    // A document older than "4.01" got QUADRO_SACE in its current layout, so the guard below
    // would pass over this field too.
    AggiungiCampiMancanti(cartella, kGeneratore, Campi({{{"ACSSIMULATA"}, "ftBoolean"}}));
    // The first name of the list stands for all of it; a field added to the list later needs a
    // test of its own to reach folders that already have ASOLASUP.
    if (HaCampo(cartella, kQuadroSace, QStringLiteral("ASOLASUP")))
        return;
    // Some names also exist in QUALIFICAZIONE with another definition: VENTILAZIONEANNO is an
    // integer here and a text of 4 there, DATA_SOPRALLUOGO is ftDateTime against ftDate,
    // CLASSERAGG is 4 wide against 2. Code that moves values between the two tables must allow for
    // this.
    AggiungiCampiMancanti(
        cartella, kQuadroSace,
        Campi({{{"ASOLASUP", "YIE", "EPGLNREN", "EPGLEDRIF", "EPHNDLIM", "EPGLREN", "EMCO2"}, "ftBCD", 2},
               {{"NOTE"}, "ftMemo"},
               {{"NUMEROUNITA"}, "ftInteger"},
               {{"CAP"}, "ftString", 5},
               {{"SUPERFICIEUTILERFC", "VOLUMELORDORFC"}, "ftBCD", 2},
               {{"ILLUMINAZIONEINCLUSO", "VENTILAZIONEINCLUSO", "ENERGIAQUASIZERO"}, "ftBoolean"},
               {{"LATITUDINEGRADI", "LATITUDINEPRIMI", "LATITUDINESECONDI", "LONGITUDINEGRADI", "LONGITUDINEPRIMI",
                 "LONGITUDINESECONDI"},
                "ftInteger"},
               {{"ENERGIAESPORTATA"}, "ftBCD", 2},
               {{"RIFERIMENTINEWCLASSE"}, "ftString", 4},
               {{"RIFERIMENTINEWEPGLNREN"}, "ftBCD", 2},
               {{"SOPRALLUOGO"}, "ftBoolean"},
               {{"DATA_SOPRALLUOGO"}, "ftDateTime"},
               {{"RSCASSENTE", "ACSASSENTE"}, "ftBoolean"},
               {{"RISCALDAMENTOANNO", "RAFFRESCAMENTOANNO", "ACSANNO", "FRANNO", "VENTILAZIONEANNO", "ILLUMINAZIONEANNO",
                 "SOLARETERMICOANNO", "FOTOVOLTAICOANNO"},
                "ftInteger"},
               {{"RSCETAG", "RFCETAG", "ACSETAG", "VENETAG", "ILLETAG", "RSC_EP_REN", "RSC_EP_NREN", "RFC_EP_REN", "RFC_EP_NREN",
                 "ACS_EP_REN", "ACS_EP_NREN", "VEN_EP_REN", "VEN_EP_NREN", "ILL_EP_REN", "ILL_EP_NREN"},
                "ftBCD", 2},
               {{"RSC_CATASTOIMPIANTI", "RFC_CATASTOIMPIANTI", "ACS_CATASTOIMPIANTI", "VEN_CATASTOIMPIANTI", "ILL_CATASTOIMPIANTI",
                 "SOL_CATASTOIMPIANTI", "FV_CATASTOIMPIANTI"},
                "ftString", 30},
               {{"POTENZA_ILL", "POTENZA_VEN"}, "ftBCD", 2},
               {{"SOLARETERMICOINCLUSO", "FOTOVOLTAICOINCLUSO"}, "ftBoolean"},
               {{"SOLARETERMICO_SUP", "POTENZA_FV", "SOLARETERMICO_PRODUZIONE", "SOLARETERMICO_CONSUMATA",
                 "SOLARETERMICO_EXPORTED", "FOTOVOLTAICO_PRODUZIONE", "FOTOVOLTAICO_CONSUMATA", "FOTOVOLTAICO_EXPORTED",
                 "EPGLNRENRAGG"},
                "ftBCD", 2},
               {{"CLASSERAGG"}, "ftString", 4}}));
}

void AggiornaPraticaVersione701h(const QString &cartella)
{
    // QUADRO_SACE in its current layout (documents older than "4.01") would pass over these.
    AggiungiCampiMancanti(cartella, kEdificio,
                          ElencoCampi()
                              .serieMensile(QStringLiteral("VENT_MEC_ZONA_"), QStringLiteral("ftBCD"), 2)
                              .aggiungi(QStringLiteral("VENT_MEC_PRERISCALDAMENTO"), QStringLiteral("ftBoolean")));
    const auto proprieta = DefinizioneCampo(cartella, kQuadroSace, QStringLiteral("PROPRIETA"));
    // The definition is optional, so it is tested before its type is read. A field that is already
    // a memo needs no conversion, and the step ends here.
    if (proprieta && proprieta->type == db::FieldType::Memo)
        return;
    CambiaTipoSeDiverso(cartella, kQuadroSace, {{QStringLiteral("PROPRIETA"), QStringLiteral("ftMemo")}});
}

void AggiornaPraticaVersione701i(const QString &cartella)
{
    // RACCOMANDAZIONI in its current layout (documents older than "4.01") would pass over it.
    AggiungiCampiMancanti(cartella, kDati, Campi({{{"NZEB"}, "ftBoolean"}}));
    // SISTEMAREGOLAZIONE stands for the cooling generator fields too, though it comes near the end
    // of the list.
    if (HaCampo(cartella, kRaccomandazioni, QStringLiteral("SISTEMAREGOLAZIONE")))
        return;
    // RFC_ETAMM_ETA2TO7 has size 4, while the six separate fields ETA2 to ETA7 have 3.
    AggiungiCampiMancanti(cartella, kRaccomandazioni,
                          Campi({{{"TIPOMACCHINA_RFC", "VETTOREENERGETICO_RFC"}, "ftInteger"},
                                 {{"COMBUSTIBILERFC"}, "ftString", 30},
                                 {{"FIAMMADIRETTA_RFC"}, "ftBoolean"},
                                 {{"POTENZANOMINALE_RFC"}, "ftBCD", 2},
                                 {{"EER1_RFC", "EER2_RFC", "EER3_RFC", "EER4_RFC"}, "ftBCD", 3},
                                 {{"RFC_ETAMM_ETA2TO7"}, "ftBCD", 4},
                                 {{"W_AUX_GENERAZIONE_RFC", "RFC_T_ACQUAIN", "RFC_T_ACQUAOUT"}, "ftBCD", 2},
                                 {{"RFC_ETAMM_ETA2", "RFC_ETAMM_ETA3", "RFC_ETAMM_ETA4", "RFC_ETAMM_ETA5", "RFC_ETAMM_ETA6",
                                   "RFC_ETAMM_ETA7"},
                                  "ftBCD", 3},
                                 {{"RFC_VALVOLAPRESSOSTATICA"}, "ftBoolean"},
                                 {{"SISTEMAREGOLAZIONE", "TIPOPRODOTTO"}, "ftString", 50}}));
}

void AggiornaPraticaVersione701l(const QString &cartella)
{
    // The test on EDIFICIO also covers the measures and the change of PARTICELLA below.
    if (HaCampo(cartella, kEdificio, QStringLiteral("EPHNREN")))
        return;
    AggiungiCampiMancanti(cartella, kEdificio, Campi({{{"EPHNREN", "EPWNREN", "EPCNREN", "EPVNREN", "EPLNREN"}, "ftBCD", 2}}));
    AggiungiCampiMancanti(cartella, kRaccomandazioni,
                          Campi({{{"ACSPROSPETTO31INDEX"}, "ftInteger"}, {{"ACSETAGNPRODUTTORE"}, "ftBoolean"}, {{"ACSETAGN"}, "ftBCD", 4}}));
    // PARTICELLA becomes a text of 15, so code reading it from here on must treat it as text and
    // not as a number.
    CambiaTipoSeDiverso(cartella, kQualificazione, {{QStringLiteral("PARTICELLA"), QStringLiteral("ftString"), 15}});
}

void AggiornaPraticaVersione702(const QString &cartella)
{
    // DATI has its own guard: a document older than "4.01" got QUALIFICAZIONE in its current
    // layout, and its DATI still lacks the field and its value.
    if (!HaCampo(cartella, kDati, QStringLiteral("CENTROSTORICO"))) {
        AggiungiCampiMancanti(cartella, kDati, Campi({{{"CENTROSTORICO"}, "ftBoolean"}}));
        // The new flag starts from the value that DETRAI_SOLARE_DAEP holds in the same row. This
        // sits inside the guard, so it happens once, and a later change to either flag is not
        // overwritten. Only the first row of DATI is written.
        ScriviPrimaRiga(cartella, kDati, [](db::Table &t) {
            t.field(QStringLiteral("CENTROSTORICO")).setValue(t.field(QStringLiteral("DETRAI_SOLARE_DAEP")).value());
        });
    }
    // CIVICO covers everything that follows, including the fields for air ducts, QUADRO_SACE and
    // lighting, which have no tests of their own here.
    if (HaCampo(cartella, kQualificazione, QStringLiteral("CIVICO")))
        return;
    // SIS_DISTRIBUZIONE_SACE is created one character wide, the size that step 702e looks for when
    // it widens the field to 2.
    AggiungiCampiMancanti(cartella, kQualificazione,
                          Campi({{{"XML_TIPOLOGIAEDILIZIA", "XML_TIPOLOGIACOSTRUTTIVA", "XML_PROCEDURACALCOLO"}, "ftInteger"},
                                 {{"CO2H", "CO2C", "CO2W", "CO2V", "CO2L", "CO2T"}, "ftBCD", 2},
                                 {{"SIS_DISTRIBUZIONE_SACE"}, "ftString", 1},
                                 {{"CIVICO"}, "ftString", 10}}));
    // The series adds one temperature field per month to the ducts, named from the prefix and the
    // month.
    AggiungiCampiMancanti(cartella, QStringLiteral("CONDOTTEARIA"),
                          ElencoCampi().serieMensile(QStringLiteral("TEMPERATURA_"), QStringLiteral("ftBCD"), 2));
    AggiungiCampiMancanti(cartella, kQuadroSace, Campi({{{"CO2RSC", "CO2RFC", "CO2ACS", "CO2VEN", "CO2ILL", "CO2TRA"}, "ftBCD", 2}}));
    // Step 602c made this field a text of 200; from here on it holds an integer. The field of the
    // same name in LIGURIA is another one and stays a text of 2.
    CambiaTipoSeDiverso(cartella, kQuadroSace, {{QStringLiteral("TIPOLOGIAEDILIZIA"), QStringLiteral("ftInteger")}});
    AggiungiCampiMancanti(cartella, QStringLiteral("ILLUMINAZIONE"), Campi({{{"FATTORELUCEDIURNA"}, "ftBCD", 2}}));
}

void AggiornaPraticaVersione702e(const QString &cartella)
{
    const QString campo = QStringLiteral("SIS_DISTRIBUZIONE_SACE");
    // Only a width of 1 triggers the change, so once the field is at 2 another run leaves it
    // alone. The field is required: step 702 must come first.
    if (CampoRichiesto(cartella, kQualificazione, campo).size == 1)
        RidimensionaCampi(cartella, kQualificazione, {{campo, QStringLiteral("ftString"), 2}});
}
