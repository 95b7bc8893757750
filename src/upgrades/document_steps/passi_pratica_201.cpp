#include "upgrades/document_steps/passi_pratica_201.h"

#include "upgrades/chain/completa_materiali.h"
#include "upgrades/chain/campi_tabella.h"
#include "upgrades/chain/passi_comuni.h"
#include "upgrades/document_steps/passi_pratica_prime.h"

#include "platform/db/table.h"
#include "project/schema/certificati.h"
#include "project/schema/elementi.h"
#include "project/schema/impianti.h"

#include <utility>

namespace {

// A text replaced by another, the others kept.
void Sostituisci(db::Table &t, const QString &campo, std::initializer_list<std::pair<const char *, const char *>> coppie)
{
    const QString valore = t.field(campo).asString();
    for (const auto &[prima, dopo] : coppie)
        if (valore == QString::fromUtf8(prima)) {
            t.field(campo).setString(QString::fromUtf8(dopo));
            return;
        }
}

// The generator's data as the 2008 calculation reads them.
void PrimoGeneratore201(db::Table &t)
{
    const auto intero = [&](const char *campo, int v) { t.field(QLatin1String(campo)).setInteger(v); };
    const auto numero = [&](const char *campo, double v) { t.field(QLatin1String(campo)).setDouble(v); };
    const auto vero = [&](const char *campo) { t.field(QLatin1String(campo)).setBool(true); };
    intero("METODO_ETAD", 2);
    vero("POMPASEMPREACCESA");
    numero("VELOCITAPOMPA", 1);
    intero("METODO_ETADW", 2);
    vero("ACCUMULATOREACSCALCOLATO");
    numero("ACCUMULATOREACSSUPERFICIE", 1);
    numero("ACCUMULATOREACSISOLANTE", 0.01);
    numero("ACCUMULATOREACSCONDUTTIVITA", 0.05);
    numero("ACCUMULATOREACSKBOLL", 1);
    vero("ACSETAGNPRODUTTORE");
    numero("ACSETAGN", 1);
    intero("P23TIPO", 1);
    intero("METODO_ETAGN", 1);
    numero("ETAGN", 1);

    numero("POTENZANOMINALEINT", t.field(QStringLiteral("POTENZANOMINALE")).asDouble() * 0.3);
    const QVariant bruciatore = t.field(QStringLiteral("ENERGIABRUCIATORE")).value();
    t.field(QStringLiteral("ENERGIABRUCIATOREINT")).setValue(bruciatore);
    if (t.field(QStringLiteral("ENERGIABRUCIATORE")).asDouble() > 0)
        intero("ENERGIABRUCIATOREZERO", 15);
    numero("ACSTEMPERATURAAMBIENTEACC", 20);

    // Two more emission kinds before 6: each value moves once.
    const QString emissione = QStringLiteral("TIPOEMISSIONE");
    if (!t.field(emissione).isNull())
        if (const qint64 tipo = t.field(emissione).asInteger(); tipo >= 6 && tipo <= 8)
            t.field(emissione).setInteger(tipo + 2);
    Sostituisci(t, QStringLiteral("SISTEMAREGOLAZIONE"),
                {{"Climatico centralizzato", "Solo climatica (con sonda esterna)"},
                 {"Solo per singolo ambiente", "Solo ambiente con regolatore"},
                 {"Climatico + singolo ambiente", "Climatica + ambiente con regolatore"},
                 {"Solo di zona", "Solo zona con regolatore"},
                 {"Climatico + zona", "Climatica + zona con regolatore"}});
    Sostituisci(t, QStringLiteral("TIPOPRODOTTO"),
                {{"Termostato di caldaia", "On Off"},
                 {"Regolatore climatico e/o ottimizzatore", "PI o PID"},
                 {"Regolatore Si/No a differenziale", "PI o PID"}});
}

} // namespace

void AggiornaPraticaVersione201(const QString &cartella)
{
    if (HaCampo(cartella, kGeneratore, QStringLiteral("ACSENERGIAPOMPE")))
        return;

    if (AggiungiCampiMancanti(cartella, kDati, Campi({{{"TIPOVALUTAZIONE"}, "ftInteger"}, {{"NUMEROPIANI"}, "ftString", 1}})))
        ScriviPrimaRiga(cartella, kDati, [](db::Table &t) {
            t.field(QStringLiteral("TIPOVALUTAZIONE")).setInteger(1);
            t.field(QStringLiteral("NUMEROPIANI")).setString(QStringLiteral("1"));
        });

    ElencoCampi zone = Campi({{{"FATTOREBTRX"}, "ftString", 2},
                              {{"TEMPERATURAINTERNA_RFC", "DISPERSIONETOTINFRAROSSA"}, "ftBCD", 2},
                              {{"TIPOVALUTAZIONE"}, "ftInteger"},
                              {{"APPORTISOLARI", "COEFFICIENTEHUE", "COEFFICIENTEHUI"}, "ftBCD", 2},
                              {{"ISOLAMENTO", "INTONACI", "PARETIESTERNE", "PAVIMENTI"}, "ftString", 1},
                              {{"CAPACITATERMICAZONA", "AREAVETRATA"}, "ftBCD", 2}});
    zone.serieMensile(QStringLiteral("DISP_TRASMISSIONE_"), QStringLiteral("ftBCD"), 4);
    if (AggiungiCampiMancanti(cartella, kEdificio, zone)) {
        ScriviOgniZona(cartella, [](db::Table &t) {
            t.field(QStringLiteral("TEMPERATURAINTERNA_RFC")).setDouble(26);
            const QString apporti = QStringLiteral("TIPOLOGIAAPPORTI");
            const QString tipologia = t.field(apporti).asString();
            if (tipologia == QString::fromUtf8("Appartamenti fino a 200m²"))
                t.field(apporti).setString(QString::fromUtf8("Abitazioni fino a 170m²"));
            else if (tipologia == QString::fromUtf8("Appartamenti oltre 200m²"))
                t.field(apporti).setString(QString::fromUtf8("Abitazioni oltre 170m²"));
            else
                t.field(apporti).setString(QStringLiteral("Altri edifici (classificazione DPR 412/93)"));
            for (const char *campo : {"ISOLAMENTO", "INTONACI", "PARETIESTERNE", "PAVIMENTI"})
                t.field(QLatin1String(campo)).setString(QStringLiteral("1"));
        });
        ScriviOgniZonaNonServita(cartella, [](db::Table &t) { t.field(QStringLiteral("TIPOVALUTAZIONE")).setInteger(2); });
    }
    AllargaDecimaliFinoA(cartella, kEdificio, {"VENTILAZIONE_COEFFICIENTE"}, 2, 4);

    ElencoCampi elementi = Campi({{{"OSTRUZIONIESTERNE_H", "OSTRUZIONIESTERNE_D", "AGGETTIORIZZONTALI_H", "AGGETTIORIZZONTALI_D",
                                    "AGGETTIVERTICALI_H", "AGGETTIVERTICALI_D", "DISPERSIONETOTINFRAROSSA"},
                                   "ftBCD", 2}});
    elementi.serieMensile(QStringLiteral("DISP_TRASMISSIONE_"), QStringLiteral("ftBCD"), 4)
        .aggiungi(QStringLiteral("DISPERSIONE_PER_K"), QStringLiteral("ftBCD"), 4);
    AggiungiCampiMancanti(cartella, QStringLiteral("ELEMENTI"), elementi);
    AllargaDecimaliFinoA(cartella, QStringLiteral("ELEMENTI"), {"FATTOREOMBREGGIATURA"}, 2, 4);

    if (AggiungiCampiMancanti(
            cartella, kGeneratore,
            Campi({{{"METODO_ETAD", "ETAD_TIPOIMPIANTO", "ETAD_TIPODISTRIBUZIONE", "ETAD_ALTEZZA", "ETAD_TEMPERATURE", "ETAD_ISOLAMENTO"},
                    "ftInteger"},
                   {{"PERDITEDISTRIBUZIONE", "ALTEZZALOCALI"}, "ftBCD", 2},
                   {{"POMPASEMPREACCESA"}, "ftBoolean"},
                   {{"VELOCITAPOMPA"}, "ftBCD", 2},
                   {{"METODO_ETADW"}, "ftInteger"},
                   {{"RENDIMENTODISTRIBW"}, "ftBCD", 4},
                   {{"ACCUMULATOREACSCALCOLATO"}, "ftBoolean"},
                   {{"ACCUMULATOREACSSUPERFICIE"}, "ftBCD", 2},
                   {{"ACCUMULATOREACSISOLANTE", "ACCUMULATOREACSCONDUTTIVITA", "ACCUMULATOREACSKBOLL"}, "ftBCD", 3},
                   {{"ACSETAGNPRODUTTORE"}, "ftBoolean"},
                   {{"ACSETAGN"}, "ftBCD", 4},
                   {{"ACSPROSPETTO31"}, "ftBCD", 3},
                   {{"P23TIPO"}, "ftInteger"},
                   {{"P23ESTERNO", "P23CAMINO10METRI", "P23GENERATOREMONOSTADIO", "P23ASSENZACHIUSURAARIA"}, "ftBoolean"},
                   {{"P23TEMPMESEFREDDO"}, "ftBCD", 2},
                   {{"P23RAPPORTOPOTENZA"}, "ftInteger"},
                   {{"P23DIFFERENZAACQUAFUMI"}, "ftBCD", 2},
                   {{"METODO_ETAGN"}, "ftInteger"},
                   {{"ETAGN"}, "ftBCD", 4},
                   {{"P23TEMPERATURAOLTRE65", "P23ACCUMULOESTERNO", "P23ANTE1996"}, "ftBoolean"},
                   {{"POTENZANOMINALEINT"}, "ftBCD", 2},
                   {{"ENERGIABRUCIATOREINT", "ENERGIABRUCIATOREZERO", "ENERGIAEMISSIONE"}, "ftInteger"},
                   {{"ACSTEMPERATURAAMBIENTEACC", "ACSENERGIAPOMPE"}, "ftBCD", 2}})))
        ScriviPrimoGeneratore(cartella, PrimoGeneratore201);
    AllargaDecimaliFinoA(cartella, kGeneratore, {"RENDIMENTODISTRIB"}, 3, 4);

    for (const char *tabella : {"STRUTTUREV", "STRUTTUREH", "INFISSI"}) {
        AggiungiCampiMancanti(cartella, QLatin1String(tabella), Campi({{{"DISPERSIONETOTINFRAROSSA"}, "ftBCD", 2}}));
        AllargaDecimaliFinoA(cartella, QLatin1String(tabella), {"FATTOREOMBREGGIATURA"}, 2, 4);
    }

    CreaTabellaSeManca(cartella, QStringLiteral("LIGURIA"), schema::CreaTabellaLIGURIA);
    CreaTabellaSeManca(cartella, QStringLiteral("ELEMENTINON_RISC"), [](const QString &c) { schema::CreaTabellaELEMENTI(c, false); });
    for (const bool verticali : {true, false}) {
        const QString lato = verticali ? QStringLiteral("V") : QStringLiteral("H");
        CreaTabellaSeManca(cartella, QStringLiteral("STRUTTURE%1NON_RISC").arg(lato),
                           [&](const QString &c) { schema::CreaTabellaSTRUTTURE(c, verticali, false); });
        CreaTabellaSeManca(cartella, QStringLiteral("STRATISTRUTTURE%1NON_RISC").arg(lato),
                           [&](const QString &c) { schema::CreaTabellaSTRATISTRUTTURE(c, verticali, false); });
    }
    CreaTabellaSeManca(cartella, QStringLiteral("INFISSINON_RISC"), [](const QString &c) { schema::CreaTabellaINFISSI(c, false); });
    CreaTabellaSeManca(cartella, QStringLiteral("PONTITERMICINON_RISC"), [](const QString &c) { schema::CreaTabellaPONTITERMICI(c, false); });
    CreaTabellaSeManca(cartella, QStringLiteral("TUBAZIONI"), schema::CreaTabellaTUBAZIONI);

    MostraDopoConferma(QStringLiteral("La pratica è stata aggiornata alla versione 8.01s. Le procedure di calcolo sono state "
                                      "modificate sulla base delle norme UNI/TS 11300:2008. Si consiglia di verificare i "
                                      "parametri in ingresso"));
}

void AggiornaPraticaVersione201c(const QString &cartella)
{
    if (AggiungiCampiMancanti(cartella, kGeneratore,
                              Campi({{{"B2_TMEDIATESTINT", "B2_FATTORERENDIMENTOINT", "B2_POTENZACARICONULLO", "B2_PERDITECARICONULLO",
                                       "B2_RENDIMENTONOMINALE", "B2_TMEDIATESTNOMINALE", "B2_FATTORERENDIMENTONOMINALE", "B2_RENDIMENTOINT"},
                                      "ftBCD", 2},
                                     {{"B2_UBICAZIONE"}, "ftInteger"},
                                     {{"B2_TMEDIAESERCIZIO", "B2_TRITORNOESERCIZIO", "B2_TACSESERCIZIO"}, "ftBCD", 2},
                                     {{"B2_TIPOBRUCIATORE", "TIPOGENERAZIONEACS"}, "ftInteger"},
                                     {{"KWH_AUX_ACS"}, "ftBCD", 2}})))
        ScriviPrimoGeneratore(cartella, [](db::Table &t) {
            t.field(QStringLiteral("B2_UBICAZIONE")).setInteger(1);
            t.field(QStringLiteral("B2_TIPOBRUCIATORE")).setInteger(1);
            t.field(QStringLiteral("TIPOGENERAZIONEACS")).setInteger(t.field(QStringLiteral("GENERATORECONACS")).asBool() ? 2 : 1);
        });
}

void AggiornaPraticaVersione201d(const QString &cartella)
{
    if (HaCampo(cartella, kDati, QStringLiteral("GGRAFFRESCAMENTO")))
        return;
    const ElencoCampi dinamici = Campi({{{"CMUNITARIA", "CMINTERNA", "UPERIODICA", "FATTENUAZIONE", "SFASAMENTO", "CMUNITARIAINV",
                                          "UPERIODICAINV", "FATTENUAZIONEINV", "SFASAMENTOINV"},
                                         "ftBCD", 2}});
    for (const char *tabella : {"STRUTTUREV", "STRUTTUREH", "ELEMENTI"})
        AggiungiCampiMancanti(cartella, QLatin1String(tabella), dinamici);
    const ElencoCampi calore = Campi({{{"CALORESPECIFICO"}, "ftBCD", 2}});
    for (const char *strati : {"STRATISTRUTTUREV", "STRATISTRUTTUREH"})
        AggiungiCampiMancanti(cartella, QLatin1String(strati), calore);
    if (AggiungiCampiMancanti(cartella, kDati,
                              Campi({{{"TIPOVALUTAZIONECM"}, "ftInteger"},
                                     {{"EDIFICIOPUBBLICO"}, "ftBoolean"},
                                     {{"DATAINIZIORFC", "DATAFINERFC"}, "ftDateTime"},
                                     {{"GGRAFFRESCAMENTO"}, "ftInteger"}})))
        ScriviPrimaRiga(cartella, kDati, [](db::Table &t) {
            t.field(QStringLiteral("TIPOVALUTAZIONECM")).setInteger(2);
            t.field(QStringLiteral("EDIFICIOPUBBLICO")).setBool(false);
        });
    for (const char *materiali : {"MATERIALI", "MURATURE", "SOLAI"})
        AggiungiCampiMancanti(cartella, QLatin1String(materiali), calore);
    CompletaCaloreSpecifico(cartella);
}

void AggiornaPraticaVersione201f(const QString &cartella)
{
    if (HaCampo(cartella, kGeneratore, QStringLiteral("B3_POTENZAFOCOLARE")))
        return;
    AggiungiCampiMancanti(cartella, kGeneratore,
                          Campi({{{"B3_POTENZAFOCOLARE", "B3_AUXPRIMAFOC", "B3_AUXDOPOFOC", "B3_ESPONENTE_N", "B3_ESPONENTE_M"}, "ftBCD", 2}}));
    for (const char *tabella : {"STRUTTUREV", "STRUTTUREH", "ELEMENTI"})
        RidimensionaCampi(cartella, QLatin1String(tabella), Campi({{{"UPERIODICA", "UPERIODICAINV"}, "ftBCD", 3}}));
    CompletaCaloreSpecifico(cartella);
}

void AggiornaPraticaVersione201g(const QString &cartella)
{
    if (HaCampo(cartella, kGeneratore, QStringLiteral("B3_HUMFL")))
        return;
    AggiungiCampiMancanti(cartella, kGeneratore,
                          Campi({{{"B3_TEMPARIA", "B3_DELTATACQUAFUMI", "B3_TENOREOSSIGENO", "B3_VOLSTECHIOFUMI", "B3_VOLSTECHIOARIA",
                                   "B3_PRODSTECHIOVAPORE"},
                                  "ftBCD", 2},
                                 {{"B3_HI"}, "ftBCD", 3},
                                 {{"B3_HUMAIR", "B3_HUMFL"}, "ftBCD", 2}}));
}
