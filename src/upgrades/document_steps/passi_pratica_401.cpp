#include "upgrades/document_steps/passi_pratica_401.h"

#include "upgrades/chain/campi_tabella.h"
#include "upgrades/chain/passi_comuni.h"
#include "upgrades/chain/passi_gemelli.h"
#include "upgrades/chain/passi_condizionati.h"

#include "common/numbers.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/schema/certificati.h"
#include "project/schema/raccomandazioni.h"
#include "project/document/versioni.h"

namespace {

const QString kZone = QStringLiteral("TIPO=1");

// The cooling system's data, the same on zones and on the generator.
ElencoCampi CampiRaffrescamento()
{
    return Campi({{{"TIPOEMISSIONERFC", "SISTEMAREGOLAZIONERFC", "TIPOREGOLAZIONERFC"}, "ftInteger"},
                  {{"W_AUX_EMISSIONE_RFC"}, "ftBCD", 2},
                  {{"TIPOQLDWRFC", "NUMEROPIANIQLDW"}, "ftInteger"},
                  {{"ACCUMULATORERFC"}, "ftBoolean"},
                  {{"RFCTEMPERATURAAMBIENTEACC", "ACCUMULATORERFCSUPERFICIE"}, "ftBCD", 2},
                  {{"ACCUMULATORERFCISOLANTE", "ACCUMULATORERFCCONDUTTIVITA"}, "ftBCD", 3},
                  {{"RFC_TMEDIA_ACCUMULO", "W_AUX_DISTR_VN_RFC", "W_AUX_DISTR_PO_RFC", "VELOCITAPOMPA_RFC",
                    "POTENZANOMINALE_RFC"},
                   "ftBCD", 2},
                  {{"QCLDA_DIAMETROCANALI"}, "ftBCD", 3},
                  {{"QCLDA_LUNGHEZZAEXT", "QCLDA_LUNGHEZZAINT"}, "ftBCD", 2},
                  {{"QCLDA_ALTEZZALOCALI", "QCLDA_TIPOLOCALI", "TIPOMACCHINA_RFC"}, "ftInteger"},
                  {{"W_AUX_GENERAZIONE_RFC"}, "ftBCD", 2},
                  {{"VETTOREENERGETICO_RFC"}, "ftInteger"},
                  {{"EER1_RFC", "EER2_RFC", "EER3_RFC", "EER4_RFC"}, "ftBCD", 3},
                  {{"QCLDA_ESPOSTOALSOLE"}, "ftBoolean"}});
}

void ValoriRaffrescamento(db::Table &t)
{
    const std::pair<const char *, double> valori[] = {
        {"TIPOEMISSIONERFC", 1},          {"SISTEMAREGOLAZIONERFC", 1},       {"TIPOREGOLAZIONERFC", 1},
        {"W_AUX_EMISSIONE_RFC", 0},       {"TIPOQLDWRFC", 1},                 {"NUMEROPIANIQLDW", 1},
        {"RFCTEMPERATURAAMBIENTEACC", 26}, {"ACCUMULATORERFCSUPERFICIE", 1},  {"ACCUMULATORERFCISOLANTE", 0.01},
        {"ACCUMULATORERFCCONDUTTIVITA", 0.05}, {"RFC_TMEDIA_ACCUMULO", 20},   {"W_AUX_DISTR_VN_RFC", 0},
        {"W_AUX_DISTR_PO_RFC", 0},        {"VELOCITAPOMPA_RFC", 1},           {"POTENZANOMINALE_RFC", 0},
        {"QCLDA_DIAMETROCANALI", 0},      {"QCLDA_LUNGHEZZAEXT", 0},          {"QCLDA_LUNGHEZZAINT", 0},
        {"QCLDA_ALTEZZALOCALI", 3},       {"QCLDA_TIPOLOCALI", 1},            {"TIPOMACCHINA_RFC", 1},
        {"W_AUX_GENERAZIONE_RFC", 0},     {"VETTOREENERGETICO_RFC", 1},       {"EER1_RFC", 1},
        {"EER2_RFC", 1},                  {"EER3_RFC", 1},                    {"EER4_RFC", 1},
    };
    for (const auto &[campo, valore] : valori)
        t.field(QLatin1String(campo)).setDouble(valore);
    t.field(QStringLiteral("ACCUMULATORERFC")).setBool(false);
    t.field(QStringLiteral("QCLDA_ESPOSTOALSOLE")).setBool(false);
}

const char *const kRendimentiMacchina[] = {"RFC_ETAMM_ETA2", "RFC_ETAMM_ETA3", "RFC_ETAMM_ETA4",
                                           "RFC_ETAMM_ETA5", "RFC_ETAMM_ETA6", "RFC_ETAMM_ETA7"};

ElencoCampi CampiAcquaRefrigerata()
{
    ElencoCampi campi = Campi({{{"RFC_T_ACQUAIN", "RFC_T_ACQUAOUT"}, "ftBCD", 2}});
    for (const char *campo : kRendimentiMacchina)
        campi.aggiungi(QLatin1String(campo), QStringLiteral("ftBCD"), 3);
    return campi;
}

void ValoriAcquaRefrigerata(db::Table &t)
{
    t.field(QStringLiteral("RFC_T_ACQUAIN")).setDouble(22);
    t.field(QStringLiteral("RFC_T_ACQUAOUT")).setDouble(7);
    for (const char *campo : kRendimentiMacchina)
        t.field(QLatin1String(campo)).setDouble(1);
}

// Window elements take the sizes of their window, from millimetres to metres.
void DimensioniFinestre(const QString &cartella, const QString &elementi)
{
    db::Table infissi(db::Database::openFolder(cartella), QStringLiteral("INFISSI"));
    infissi.setIndexName(QStringLiteral("CodiceIndex"));
    infissi.open();
    ScriviOgniRiga(cartella, elementi, QStringLiteral("TIPO=5"), [&](db::Table &t) {
        if (!infissi.findKey({t.field(QStringLiteral("CODICESTRUTTURA")).asString()}))
            return;
        t.field(QStringLiteral("DIMENSIONE")).setDouble(infissi.field(QStringLiteral("LARGHEZZAINFISSO")).asDouble() / 1000.0);
        t.field(QStringLiteral("ALTEZZA")).setDouble(infissi.field(QStringLiteral("ALTEZZAINFISSO")).asDouble() / 1000.0);
    });
}

} // namespace

void AggiornaPraticaVersione204(const QString &cartella)
{
    if (!AggiungiCampiMancanti(cartella, kEdificio,
                               Campi({{{"USA_FREECOOLING"}, "ftBoolean"}, {{"ESCURSIONE_FREECOOLING"}, "ftBCD", 2}})))
        return;
    ScriviOgniRiga(cartella, kEdificio, kZone, [](db::Table &t) {
        t.field(QStringLiteral("USA_FREECOOLING")).setBool(false);
        t.field(QStringLiteral("ESCURSIONE_FREECOOLING")).setDouble(3);
    });
}

void AggiornaPraticaVersione301b(const QString &cartella)
{
    AggiungiCampiMancanti(
        cartella, QStringLiteral("LIGURIA"),
        Campi({{{"NOMECERTIFICATORE"}, "ftString", 100},
               {{"NUMEROCERTIFICATORE"}, "ftString", 20},
               {{"COMUNEEDIFICIO"}, "ftString", 35},
               {{"SEZIONEEDIFICIO"}, "ftString", 20},
               {{"FOGLIOEDIFICIO", "MAPPALEEDIFICIO", "SUBEDIFICIO"}, "ftString", 5},
               {{"EPIGLOBATTUALE", "EPIGLOBPOSSIBILE"}, "ftBCD", 4},
               {{"CATEPIGLOBATTUALE", "CATEPIGLOBPOSSIBILE"}, "ftString", 3},
               {{"EPACSATTUALE", "EPACSPOSSIBILE"}, "ftBCD", 4},
               {{"CATEPACSATTUALE", "CATEPACSPOSSIBILE"}, "ftString", 3},
               {{"ANNOCOSTRUZIONELIGURIA"}, "ftString", 20},
               {{"TIPOATTIVITA"}, "ftString", 2},
               {{"STRUTTURAPORTANTELIGURIA"}, "ftString", 40},
               {{"TIPOLOGIACOSTRUZIONE"}, "ftString", 40},  // as a new document declares it
               {{"TIPOPOMPA", "TIPOSCAMBIO"}, "ftString", 1},
               {{"TEMPUSCITAPOZZOCALDAFUN", "TEMPFUNZFLUIDO"}, "ftInteger"},
               {{"DISTR_RENDELETTROVENTILATORI", "DISTR_DENSITAARIA", "DISTR_PORTATAARIA", "DISTR_PRESSIONE",
                 "DISTR_DENSITAFLUIDO", "DISTR_PORTATAFLUIDO", "DISTR_PREVALENZA"},
                "ftBCD", 2},
               {{"DISTR_TEMPMANDATAFLUIDO", "DISTR_TEMPRITORNOFLUIDO"}, "ftInteger"},
               {{"TIPOTUBAZIONIACS", "DISTANZASERBATOIOGENERATORE"}, "ftString", 1},
               {{"LUNGHEZZACIRCUITOPRIMARIO"}, "ftBCD", 2},
               {{"TRASMITTANZACIRCUITOPRIMARIO"}, "ftBCD", 3},
               {{"ELENCOSTRUTTUREOPACHE", "ELENCOSTRUTTURETRASPARENTI"}, "ftMemo"}}));
    AggiungiCampiMancanti(cartella, kDati, Campi({{{"OSTRUZIONIESTERNELIGURIA"}, "ftMemo"}}));
}

void AggiornaPraticaVersione301c(const QString &cartella)
{
    const QString biomasse = QStringLiteral("FATTORECONVERSIONEBIOMASSE");
    if (AggiungiCampiMancanti(cartella, kDati, {{biomasse, QStringLiteral("ftBCD"), 2}}))
        ScriviPrimaRiga(cartella, kDati, [&](db::Table &t) { t.field(biomasse).setDouble(1); });
}

void AggiornaPraticaVersione301e(const QString &cartella)
{
    CreaTabellaSeManca(cartella, kQuadroSace, schema::CreaTabellaQUADROSACE);
}

void AggiornaPraticaVersione301f(const QString &cartella)
{
    CreaTabellaSeManca(cartella, kRaccomandazioni, [](const QString &c) { schema::CreaTabellaRACCOMANDAZIONI(c, false); });
}

void AggiornaPraticaVersione302(const QString &cartella)
{
    // Only a building row without a name is called "Edificio": the name a user gave stays.
    const QString descrizione = QStringLiteral("DESCRIZIONEBREVE");
    ScriviOgniRiga(cartella, kEdificio, QStringLiteral("TIPO=0"), [&, primo = true](db::Table &t) mutable {
        if (std::exchange(primo, false) && t.field(descrizione).asString().isEmpty())
            t.field(descrizione).setString(QStringLiteral("Edificio"));
    });
    if (AggiungiCampiMancanti(cartella, kEdificio, CampiRaffrescamento()))
        ScriviOgniRiga(cartella, kEdificio, kZone, ValoriRaffrescamento);
    ElencoCampi generatore{{QStringLiteral("TIPOGENERAZIONERFC"), QStringLiteral("ftInteger")}};
    const ElencoCampi raffrescamento = CampiRaffrescamento();
    for (const CampoPasso &c : raffrescamento.campi())
        generatore.aggiungi(c.nome, c.tipo, c.misura);
    if (AggiungiCampiMancanti(cartella, kGeneratore, generatore))
        ScriviPrimaRigaEsistente(cartella, kGeneratore, [](db::Table &t) {
            t.field(QStringLiteral("TIPOGENERAZIONERFC")).setInteger(1);
            ValoriRaffrescamento(t);
        });
    if (AggiungiCampiMancanti(cartella, kDati, Campi({{{"USALIMITIFISCALI"}, "ftBoolean"}})))
        ScriviPrimaRiga(cartella, kDati, [](db::Table &t) {
            t.field(QStringLiteral("FISCOMETODOCALCOLO")).setString(QStringLiteral("1"));
            t.field(QStringLiteral("USALIMITIFISCALI")).setBool(false);
        });
}

void AggiornaPraticaVersione302a(const QString &cartella)
{
    if (AggiungiCampiMancanti(cartella, kEdificio, CampiAcquaRefrigerata()))
        ScriviOgniRiga(cartella, kEdificio, kZone, ValoriAcquaRefrigerata);
    if (AggiungiCampiMancanti(cartella, kGeneratore, CampiAcquaRefrigerata()))
        ScriviPrimaRigaEsistente(cartella, kGeneratore, ValoriAcquaRefrigerata);
}

void AggiornaPraticaVersione302b(const QString &cartella)
{
    if (!HaCampo(cartella, kDati, QStringLiteral("CASAISOLATA347")))
        AggiungiCampiMancanti(cartella, kDati, Campi({{{"CASAISOLATA347"}, "ftBoolean"}}));
}

void AggiornaPraticaVersione302c(const QString &cartella)
{
    if (!AggiungiCampiMancanti(cartella, kEdificio,
                               Campi({{{"VOLUMELORDO", "SUPERFICIEINVOLUCRO", "FABBISOGNO_ACS_RINNOVABILI"}, "ftBCD", 2},
                                      {{"CONSIDERA_QINT"}, "ftBoolean"}})))
        return;
    ScriviOgniRiga(cartella, kEdificio, QStringLiteral("TIPO=9"),
                   [](db::Table &t) { t.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble(20); });
    ScriviOgniRiga(cartella, kEdificio, kZone, [](db::Table &t) { t.field(QStringLiteral("CONSIDERA_QINT")).setBool(true); });
}

void AggiornaPraticaVersione302e(const QString &cartella)
{
    AggiungiCampiMancanti(cartella, kQuadroSicee, Campi({{{"EDIFICIOPUBBLICO"}, "ftString", 2}}));
}

void AggiornaPraticaVersione401(const QString &cartella)
{
    if (AggiungiCampiMancanti(cartella, kDati,
                              Campi({{{"CALCOLIREALTIME"}, "ftBoolean"},
                                     {{"ADDUTTANZAINTSTRUTTURE", "ADDUTTANZAINTINFISSI", "ADDUTTANZAINTDISCENDENTE",
                                       "ADDUTTANZAINTASCENDENTE"},
                                      "ftBCD", 2},
                                     {{"VERSIONEDATABASE"}, "ftString", 10}})))
        // The version stamped here is the current one: the chain goes on comparing with the
        // version it read at its start, so the later steps still run.
        ScriviPrimaRiga(cartella, kDati, [](db::Table &t) {
            t.field(QStringLiteral("CALCOLIREALTIME")).setBool(true);
            t.field(QStringLiteral("ADDUTTANZAINTSTRUTTURE")).setDouble(7.7);
            t.field(QStringLiteral("ADDUTTANZAINTINFISSI")).setDouble(7.7);
            t.field(QStringLiteral("ADDUTTANZAINTDISCENDENTE")).setDouble(5.9);
            t.field(QStringLiteral("ADDUTTANZAINTASCENDENTE")).setDouble(10);
            t.field(QStringLiteral("VERSIONEDATABASE")).setString(QLatin1String(VersioneCorrente));
        });
    if (AggiungiCampiMancanti(cartella, kEdificio, Campi({{{"MINIMOARIABAGNI"}, "ftBoolean"}, {{"ID_TAVOLA"}, "ftInteger"}})))
        ScriviOgniRiga(cartella, kEdificio, kZone, [](db::Table &t) { t.field(QStringLiteral("MINIMOARIABAGNI")).setBool(false); });
    AggiungiCampiMancanti(cartella, QStringLiteral("ELEMENTI"), Campi({{{"ID_TAVOLA", "ID_ENTITA"}, "ftInteger"}}));
    if (AggiungiCampiMancanti(cartella, QStringLiteral("INFISSI"),
                              Campi({{{"TIPOCALCOLOTELAIO", "TIPOCALCOLOVETRO"}, "ftInteger"}})))
        ScriviModiCalcoloInfissi(cartella);
    for (const QString &elementi : TabellaEGemella(QStringLiteral("ELEMENTI")))
        DimensioniFinestre(cartella, elementi);
    CreaTabellaSeManca(cartella, QStringLiteral("PLANIMETRIE"), schema::CreaTabellaPLANIMETRIE);
    CreaTabellaSeManca(cartella, QStringLiteral("TAVOLE"), schema::CreaTabellaTAVOLE);
}

void AggiornaPraticaVersione401c(const QString &cartella)
{
    if (!HaCampo(cartella, kQualificazione, QStringLiteral("FOTOEDIFICIO"))) {
        ElencoCampi campi = Campi({{{"PROGARCHINDIRIZZO", "PROGIMPINDIRIZZO", "COSTRUTTOREINDIRIZZO", "DIRLAVINDIRIZZO",
                                     "TECNICOINDIRIZZO"},
                                    "ftString", 60}});
        // A memo (as a new document holds it) has no size to change.
        if (HaCampoDiTipo(cartella, kQualificazione, QStringLiteral("PROVRESPONSABILITA"), db::FieldType::String))
            campi.aggiungi(QStringLiteral("PROVRESPONSABILITA"), QStringLiteral("ftString"), 100);
        campi.aggiungi(QStringLiteral("ACSTIPOLOGIA"), QStringLiteral("ftString"), 60);
        if (RidimensionaSeMisura(cartella, kQualificazione, QStringLiteral("ACSTIPOLOGIA"), 20, campi))
            AggiungiCampiMancanti(cartella, kQualificazione, Campi({{{"FOTOEDIFICIO"}, "ftGraphic"}}));
    }
    RidimensionaSeMisura(cartella, QStringLiteral("SOGGETTI"), QStringLiteral("INDIRIZZO"), 35,
                         Campi({{{"INDIRIZZO"}, "ftString", 60}}));
}

void AggiornaPraticaVersione401e(const QString &cartella)
{
    CreaTabellaSeManca(cartella, QStringLiteral("ITACA"), schema::CreaTabellaITACA);
    const QString escludi = QStringLiteral("ESCLUDIDAVERIFICHE");
    if (!HaCampo(cartella, QStringLiteral("ELEMENTI"), escludi)) {
        AggiungiCampiMancanti(cartella, QStringLiteral("ELEMENTI"), {{escludi, QStringLiteral("ftBoolean")}});
        ScriviOgniRiga(cartella, QStringLiteral("ELEMENTI"), {}, [&](db::Table &t) { t.field(escludi).setBool(false); });
    }
    AggiungiConduttivitaBlocchi(cartella);
}

void AggiornaPraticaVersione401h(const QString &cartella)
{
    // The floor becomes a number; the field keeps the text type of a new document, whose
    // windows and registry files read it as a text.
    const QString piano = QStringLiteral("PIANO");
    if (HaCampoDiTipo(cartella, kQuadroSicee, piano, db::FieldType::Integer))
        return;
    ScriviPrimaRigaEsistente(cartella, kQuadroSicee, [&](db::Table &t) {
        if (!VerificaNumero(t.field(piano).asString(), false))
            t.field(piano).setString(QStringLiteral("0"));
    });
}
