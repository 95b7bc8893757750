#include "upgrades/document_steps/passi_pratica_101.h"

#include "upgrades/chain/campi_tabella.h"
#include "upgrades/chain/passi_comuni.h"
#include "upgrades/document_steps/passi_pratica_prime.h"
#include "upgrades/chain/versioni_schema.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/schema/certificati.h"
#include "project/schema/tabelle_piccole.h"

#include <QSet>

namespace {

const QString kStruttureV = QStringLiteral("STRUTTUREV");
const QString kStruttureH = QStringLiteral("STRUTTUREH");

// The block adds its fields unless the table has the gate's field.
void AggiungiSeManca(const QString &cartella, const QString &tabella, const QString &gate, const ElencoCampi &campi)
{
    if (!HaCampo(cartella, tabella, gate))
        AggiungiCampiMancanti(cartella, tabella, campi);
}

} // namespace

void AggiornaPraticaVersione101(const QString &cartella)
{
    const QString orientamento = QStringLiteral("ORIENTAMENTO");
    const db::DatabasePtr pratica = db::Database::openFolder(cartella);
    if (pratica->tableExists(orientamento))
        return;
    // The exposure table of the shared archives; archives without it leave the project as it is.
    const QString archivi = CartellaArchiviCondivisi();
    if (db::Database::folderHasTable(archivi, orientamento))
        db::Database::copyTable(*db::Database::openFolder(archivi), orientamento, *pratica);
}

void AggiornaPraticaVersione102(const QString &cartella)
{
    if (HaCampo(cartella, kEdificio, QStringLiteral("ESPOSIZIONEVENTO")))
        return;
    AggiungiCampiMancanti(cartella, kEdificio,
                          Campi({{{"ESPOSIZIONEVENTO", "PERMEABILITAVENTO"}, "ftString", 20},
                                 {{"PLURIFAMILIARE", "PIUFACCIATEESPOSTE"}, "ftBoolean"}}));
    ScriviOgniZona(cartella, [](db::Table &t) {
        t.field(QStringLiteral("ESPOSIZIONEVENTO")).setString(QStringLiteral("Riparo Moderato"));
        t.field(QStringLiteral("PERMEABILITAVENTO")).setString(QStringLiteral("Media"));
        t.field(QStringLiteral("PLURIFAMILIARE")).setBool(true);
        t.field(QStringLiteral("PIUFACCIATEESPOSTE")).setBool(true);
    });
}

void AggiornaPraticaVersione102e(const QString &cartella)
{
    const QString campo = QStringLiteral("NONVERIFICARETRASMITTANZA");
    if (HaCampo(cartella, kStruttureV, campo))
        return;
    const ElencoCampi campi = Campi({{{"NONVERIFICARETRASMITTANZA"}, "ftBoolean"}});
    AggiungiCampiMancanti(cartella, kStruttureV, campi);
    ScriviOgniRiga(cartella, kStruttureV,
                   QStringLiteral("CODICE='STR.020' OR CODICE='STR.021' OR CODICE='STR.022' OR CODICE='STR.023'"),
                   [&](db::Table &t) { t.field(campo).setBool(true); });
    AggiungiCampiMancanti(cartella, kStruttureH, campi);
}

void AggiornaPraticaVersione103(const QString &cartella)
{
    const ElencoCampi formuleStrutture = Campi({{{"DIMENSIONEFORMULA", "ALTEZZAFORMULA"}, "ftMemo"},
                                                {{"TRASMITTANZALIMITEEXT30"}, "ftBCD", 3},
                                                {{"ULIMITEVERIFICATAEXT30"}, "ftSmallint"}});
    for (const QString &strutture : {kStruttureV, kStruttureH})
        AggiungiSeManca(cartella, strutture, QStringLiteral("DIMENSIONEFORMULA"), formuleStrutture);
    AggiungiSeManca(cartella, kElementi, QStringLiteral("DIMENSIONEFORMULA"),
                    Campi({{{"DIMENSIONEFORMULA", "ALTEZZAFORMULA"}, "ftMemo"}}));

    if (!HaCampo(cartella, kInfissi, QStringLiteral("TRASMITTANZALIMITEINT30"))) {
        AggiungiCampiMancanti(cartella, kInfissi,
                              Campi({{{"TRASMITTANZALIMITEINT30"}, "ftBCD", 3},
                                     {{"ULIMITEVERIFICATAINT30"}, "ftSmallint"},
                                     {{"TRASMITTANZALIMITEEXT30"}, "ftBCD", 3},
                                     {{"ULIMITEVERIFICATAEXT30"}, "ftSmallint"}}));
        ScriviOgniRiga(cartella, kInfissi, {}, [](db::Table &t) { t.field(QStringLiteral("CONSIDERATAPPARELLE")).setBool(false); });
    }

    if (!HaCampo(cartella, kEdificio, QStringLiteral("MINIMOARIAQOP"))) {
        AggiungiCampiMancanti(cartella, kEdificio,
                              Campi({{{"MINIMOARIATIPOLOGIA"}, "ftInteger"},
                                     {{"MINIMOARIAQOP", "MINIMOARIAAFFOLLAMENTO"}, "ftBCD", 2},
                                     {{"MINIMOARIAORE"}, "ftInteger"},
                                     {{"ZONANONSERVITA", "ZONANONRISCALDATA"}, "ftBoolean"}}));
        // A zone without rooms or other children is an unserved, unheated zone.
        QSet<qint64> padri;
        {
            db::Table edificio(db::Database::openFolder(cartella), kEdificio);
            edificio.open();
            for (edificio.first(); !edificio.eof(); edificio.next())
                padri.insert(edificio.field(QStringLiteral("PADRE")).asInteger());
        }
        ScriviOgniZona(cartella, [&](db::Table &t) {
            if (padri.contains(t.field(QStringLiteral("IDUNICO")).asInteger()))
                return;
            t.field(QStringLiteral("TIPO")).setInteger(9);
            t.field(QStringLiteral("ZONANONRISCALDATA")).setBool(true);
            t.field(QStringLiteral("ZONANONSERVITA")).setBool(true);
        });
    }

    AggiungiSeManca(cartella, kDati, QStringLiteral("OMETTIVERIFICAMS"),
                    Campi({{{"OMETTIVERIFICAMS", "DISPOSTOPUNTO6"}, "ftBoolean"},
                           {{"DATAAPPLICAZIONE"}, "ftDate"},
                           {{"OMETTICONDENSAVIDEO"}, "ftBoolean"}}));

    if (!HaCampo(cartella, kGeneratore, QStringLiteral("FABBCOMBUSTIBILE"))) {
        AggiungiCampiMancanti(cartella, kGeneratore,
                              Campi({{{"FABBCOMBUSTIBILE", "FABBENERGIARETE", "FABBENERGIALOCALE"}, "ftBCD", 2},
                                     {{"COMBUSTIBILEACQUA"}, "ftString", 30},
                                     {{"FABBCOMBUSTIBILEACQUA", "FABBENERGIARETEACQUA", "FABBENERGIALOCALEACQUA"}, "ftBCD", 2},
                                     {{"DESCRIZIONEISOLAMENTORETE", "DESCRIZIONEPOMPACIRCOLAZIONE", "DESCRIZIONESOLARETERMICO",
                                       "DESCRIZIONEFOTOVOLTAICO", "DESCRIZIONEALTRIIMPIANTI"},
                                      "ftMemo"}}));
        RidimensionaCampi(cartella, kGeneratore, {{QStringLiteral("COPPOMPA"), QStringLiteral("ftBCD"), 2}});
    }

    if (CreaTabellaSeManca(cartella, kQualificazione, schema::CreaTabellaQUALIFICAZIONE))
        MostraDopoConferma(QStringLiteral("Il documento è stato aggiornato alla versione 1.03. Per proseguire è necessario "
                                          "inserire la data di richiesta del titolo edilizio, sulla base della quale il "
                                          "software applicherà la corretta normativa"));
}

void AggiornaPraticaVersione103a(const QString &cartella)
{
    AggiungiSeManca(cartella, kElementi, QStringLiteral("ISMAINSTRU"),
                    Campi({{{"IDPARETE"}, "ftInteger"},
                           {{"ISMAINSTRU"}, "ftBoolean"},
                           {{"LUNGHEZZAPARETECOMPLESSA", "ALTEZZAPARETECOMPLESSA"}, "ftBCD", 2}}));
    if (!HaCampo(cartella, kDati, QStringLiteral("SUPERFICIESOLOESTERNO"))) {
        AggiungiCampiMancanti(cartella, kDati, Campi({{{"SUPERFICIESOLOESTERNO"}, "ftBoolean"}}));
        ScriviPrimaRiga(cartella, kDati, [](db::Table &t) { t.field(QStringLiteral("SUPERFICIESOLOESTERNO")).setBool(false); });
    }
    AggiungiSeManca(cartella, kInfissi, QStringLiteral("CODICEPONTETERMICO"), Campi({{{"CODICEPONTETERMICO"}, "ftString", 15}}));
}

void AggiornaPraticaVersione103c(const QString &cartella)
{
    AggiungiSeManca(cartella, kEdificio, QStringLiteral("ZONACONACS"),
                    Campi({{{"NUMEROBAGNI"}, "ftInteger"},
                           {{"ZONACONACS"}, "ftBoolean"},
                           {{"DESTINAZIONEZONA"}, "ftString", 1},
                           {{"NUMEROPRESENZEACS"}, "ftInteger"},
                           {{"ACSAUTONOMA"}, "ftBoolean"}}));
    AggiungiSeManca(cartella, kGeneratore, QStringLiteral("GENERATORECONACS"),
                    Campi({{{"GENERATORECONACS", "ACCUMULATOREACS"}, "ftBoolean"},
                           {{"VOLUMEACCUMULATOREACS"}, "ftInteger"},
                           {{"ACCUMULATOREACSINTERNO", "ACSMINORE35KW", "ACSPRECEDENTE76", "ACSCONRICIRCOLO"}, "ftBoolean"},
                           {{"ACSTEMPERATURACALDA", "ACSTEMPERATURAFREDDA"}, "ftInteger"},
                           {{"QWSUMMER", "QWWINTER", "QRISCALDAMENTO"}, "ftBCD", 2}}));
}

void AggiornaPraticaVersione104(const QString &cartella)
{
    CreaTabellaSeManca(cartella, QStringLiteral("DETRAZIONI"), schema::CreaTabellaDETRAZIONI);
    CreaTabellaSeManca(cartella, QStringLiteral("SCHEDAINFORMATIVA"), schema::CreaTabellaSCHEDAINFORMATIVA);
    if (HaCampo(cartella, kDati, QStringLiteral("DETRAZIONECOMMA344")))
        return;
    AggiungiCampiMancanti(cartella, kDati,
                          Campi({{{"DETRAZIONECOMMA344", "DETRAZIONECOMMA345", "DETRAZIONECOMMA346", "DETRAZIONECOMMA347"}, "ftBoolean"},
                                 {{"FISCOMETODOCALCOLO"}, "ftString", 1},
                                 {{"FASCIASOLARE"}, "ftInteger"},
                                 {{"TIPOCOLLETTORI"}, "ftString", 1},
                                 {{"SUPERFICIECOLLETTORI"}, "ftBCD", 2},
                                 {{"IMPIANTOACSSOSTITUITO"}, "ftString", 1},
                                 {{"RISPARMIOCOMMA344", "RISPARMIOCOMMA345", "RISPARMIOCOMMA346", "RISPARMIOCOMMA347", "RISPARMIOTOTALE"},
                                  "ftBCD", 2}}));
    ScriviPrimaRiga(cartella, kDati, [](db::Table &t) {
        for (const char *comma : {"DETRAZIONECOMMA344", "DETRAZIONECOMMA345", "DETRAZIONECOMMA346", "DETRAZIONECOMMA347"})
            t.field(QLatin1String(comma)).setBool(false);
        t.field(QStringLiteral("TIPOCOLLETTORI")).setString(QStringLiteral("1"));
    });
}

void AggiornaPraticaVersione104a(const QString &cartella)
{
    AggiungiSeManca(cartella, kDati, QStringLiteral("LEGGIREGIONALI"),
                    Campi({{{"LEGGIREGIONALI"}, "ftBoolean"}, {{"REGIONE"}, "ftString", 20}}));
}

void AggiornaPraticaVersione104b(const QString &cartella)
{
    if (AggiungiCampiMancanti(cartella, kDati, Campi({{{"SV_AUTOMATICO", "MOSTRAEPICALCOLATO"}, "ftBoolean"}})))
        ScriviPrimaRiga(cartella, kDati, [](db::Table &t) {
            t.field(QStringLiteral("SV_AUTOMATICO")).setBool(true);
            t.field(QStringLiteral("MOSTRAEPICALCOLATO")).setBool(false);
        });
    for (const QString &strutture : {kStruttureV, kStruttureH})
        if (AggiungiCampiMancanti(cartella, strutture, Campi({{{"STRUTTURACALCOLATA"}, "ftBoolean"}})))
            ScriviOgniRiga(cartella, strutture, {}, [](db::Table &t) { t.field(QStringLiteral("STRUTTURACALCOLATA")).setBool(true); });
}

void AggiornaPraticaVersione104c(const QString &cartella)
{
    if (AggiungiCampiMancanti(cartella, kGeneratore,
                              Campi({{{"CONDENSAZIONE_C30", "CONDENSAZIONE_C50", "TEMPERATURARITORNO"}, "ftBCD", 2}})))
        ScriviPrimoGeneratore(cartella, [](db::Table &t) {
            t.field(QStringLiteral("CONDENSAZIONE_C50")).setDouble(0.1);
            t.field(QStringLiteral("CONDENSAZIONE_C30")).setDouble(0.8);
            t.field(QStringLiteral("TEMPERATURARITORNO")).setDouble(40);
        });
    for (const char *strati : {"STRATISTRUTTUREV", "STRATISTRUTTUREH"})
        if (AggiungiCampiMancanti(cartella, QLatin1String(strati), Campi({{{"CONSIDERAMS"}, "ftBoolean"}})))
            ConsideraMassaStrati(cartella, QLatin1String(strati));
    if (AggiungiCampiMancanti(cartella, kInfissi,
                              Campi({{{"CONSIDERAMURETTO", "CONSIDERACASSONETTO", "CONSIDERAPONTETERMICO"}, "ftBoolean"}})))
        ScriviOgniRiga(cartella, kInfissi, {}, [](db::Table &t) {
            const auto presente = [&](const char *codice) { return !t.field(QLatin1String(codice)).asString().isEmpty(); };
            t.field(QStringLiteral("CONSIDERAMURETTO")).setBool(presente("CODICEMURETTO"));
            t.field(QStringLiteral("CONSIDERACASSONETTO")).setBool(presente("CODICECASSONETTO"));
            t.field(QStringLiteral("CONSIDERAPONTETERMICO")).setBool(presente("CODICEPONTETERMICO"));
        });
}

void AggiornaPraticaVersione105(const QString &cartella)
{
    if (AggiungiCampiMancanti(cartella, kDati,
                              Campi({{{"LOMBARDIA_CONTESTO", "LOMBARDIA_ANNOCOSTRUZIONE", "LOMBARDIA_NUMEROPIANI", "LOMBARDIA_STRUTTURA",
                                       "LOMBARDIA_N_APP_50", "LOMBARDIA_N_APP_120", "LOMBARDIA_N_APP_200", "LOMBARDIA_N_APP_OLTRE200"},
                                      "ftInteger"},
                                     {{"LOMBARDIA_SU_APP_50", "LOMBARDIA_SU_APP_120", "LOMBARDIA_SU_APP_200", "LOMBARDIA_SU_APP_OLTRE200"},
                                      "ftBCD", 2},
                                     {{"LOMBARDIA_ANNO_INSTAL", "LOMBARDIA_TIPO_INSTAL", "LOMBARDIA_ETA_GENERATORE"}, "ftString", 40},
                                     {{"LOMBARDIA_UBI_CALDAIA"}, "ftInteger"}})))
        ScriviPrimaRiga(cartella, kDati, [](db::Table &t) {
            t.field(QStringLiteral("LOMBARDIA_CONTESTO")).setInteger(1);
            t.field(QStringLiteral("LOMBARDIA_ANNOCOSTRUZIONE")).setInteger(7);
            t.field(QStringLiteral("LOMBARDIA_NUMEROPIANI")).setInteger(1);
            t.field(QStringLiteral("LOMBARDIA_STRUTTURA")).setInteger(1);
            for (const char *app : {"50", "120", "200", "OLTRE200"}) {
                t.field(QStringLiteral("LOMBARDIA_N_APP_") + QLatin1String(app)).setInteger(0);
                t.field(QStringLiteral("LOMBARDIA_SU_APP_") + QLatin1String(app)).setDouble(0);
            }
            t.field(QStringLiteral("LOMBARDIA_ANNO_INSTAL")).setString(QStringLiteral("dopo il 1994"));
            t.field(QStringLiteral("LOMBARDIA_TIPO_INSTAL")).setString(QStringLiteral("entro lo spazio riscaldato"));
            t.field(QStringLiteral("LOMBARDIA_ETA_GENERATORE")).setString(QStringLiteral("fino a 5 anni"));
            t.field(QStringLiteral("LOMBARDIA_UBI_CALDAIA")).setInteger(0);
        });
    AggiungiCampiMancanti(cartella, kElementi,
                          Campi({{{"CENED_HT"}, "ftBCD", 2},
                                 {{"CENED_FT", "CENED_FPT"}, "ftString", 2},
                                 {{"U_PT_CORRETTO"}, "ftBCD", 4},
                                 {{"CENED_TIPO_ELEMENTO"}, "ftString", 2}}));
    if (AggiungiCampiMancanti(cartella, kGeneratore,
                              Campi({{{"CENED_ACS_TIPOIMPIANTO", "CENED_ACS_VERSIONE"}, "ftString", 2},
                                     {{"CENED_ACS_AUSILIARI", "CENED_ACS_AUSILIARI_DIST", "CENED_ACS_AUSILIARI_ACC", "CENED_RSC_AUSILIARI",
                                       "CENED_RSC_AUSILIARI_DIST", "CENED_RSC_AUSILIARI_ACC"},
                                      "ftBCD", 2}})))
        ScriviPrimoGeneratore(cartella, [](db::Table &t) {
            t.field(QStringLiteral("CENED_ACS_TIPOIMPIANTO")).setString(QStringLiteral("1"));
            t.field(QStringLiteral("CENED_ACS_VERSIONE")).setString(QStringLiteral("1"));
            for (const char *ausiliari : {"CENED_ACS_AUSILIARI", "CENED_ACS_AUSILIARI_DIST", "CENED_ACS_AUSILIARI_ACC", "CENED_RSC_AUSILIARI",
                                          "CENED_RSC_AUSILIARI_DIST", "CENED_RSC_AUSILIARI_ACC"})
                t.field(QLatin1String(ausiliari)).setDouble(0);
        });
}
