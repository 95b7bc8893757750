#include "upgrades/document_steps/passi_pratica_202.h"

#include "upgrades/chain/campi_tabella.h"
#include "upgrades/chain/passi_comuni.h"
#include "upgrades/document_steps/passi_pratica_prime.h"

#include "common/physics/irradiazione.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/schema/certificati.h"

#include <cmath>
#include <map>

namespace {


// The values of the first generator's fields, by name; none in a project without generators.
std::map<QString, QVariant> ValoriPrimoGeneratore(const QString &cartella, const QStringList &campi)
{
    db::Table t(db::Database::openFolder(cartella), kGeneratore);
    t.open();
    t.first();
    std::map<QString, QVariant> valori;
    if (!t.isEmpty())
        for (const QString &campo : campi)
            valori[campo] = t.field(campo).value();
    return valori;
}

// The row of the hot-water storage's table from its loss factor, read at three decimals.
int IndiceProspetto31(const db::Field &fattore)
{
    if (fattore.isNull())
        return 9;
    switch (std::lround(fattore.asDouble() * 1000)) {
    case 450: return 1;
    case 770: return 2;
    case 800: return 3;
    case 400: return 4;
    case 720: return 5;
    case 750: return 6;
    case 700: return 8;
    default: return 9;
    }
}

} // namespace

void AggiornaPraticaVersione202(const QString &cartella)
{
    if (!HaCampo(cartella, kQualificazione, QStringLiteral("RIFERIMENTICATASTALI"))) {
        ElencoCampi campi = Campi({{{"TIPOCERTIFICATO"}, "ftInteger"},
                                   {{"RIFERIMENTICATASTALI"}, "ftString", 40},
                                   {{"NUMAPPARTAMENTI"}, "ftInteger"},
                                   {{"RISCALDAMENTOANNO"}, "ftString", 4},
                                   {{"RISCALDAMENTOPOTENZANOMINALE"}, "ftBCD", 2},
                                   {{"ACSANNO"}, "ftString", 4},
                                   {{"ACSTIPOLOGIA"}, "ftString", 20},
                                   {{"ACSPOTENZANOMINALE"}, "ftBCD", 2},
                                   {{"ACSCOMBUSTIBILE"}, "ftString", 25},
                                   {{"RAFFRESCAMENTOANNO"}, "ftString", 4},
                                   {{"RAFFRESCAMENTOTIPOLOGIA"}, "ftString", 40},
                                   {{"RAFFRESCAMENTOPOTENZANOMINALE"}, "ftBCD", 2},
                                   {{"RAFFRESCAMENTOCOMBUSTIBILE"}, "ftString", 40},
                                   {{"FRANNO"}, "ftString", 4},
                                   {{"FRENERGIAANNUALE"}, "ftBCD", 2},
                                   {{"ILLUMINAZIONEANNO"}, "ftString", 4},
                                   {{"ILLUMINAZIONETIPOLOGIA"}, "ftString", 40},
                                   {{"ILLUMINAZIONEPOTENZANOMINALE"}, "ftBCD", 2},
                                   {{"PROPRIETAINDIRIZZO"}, "ftString", 40},
                                   {{"PROPRIETANUMTELEMAIL", "PROPRIETANUMTELEMAIL2"}, "ftString", 25}});
        for (const char *figura : {"PROGARCH", "PROGIMP", "COSTRUTTORE", "DIRLAV"})
            campi.aggiungi(QLatin1String(figura), QStringLiteral("ftString"), 60)
                .aggiungi(QLatin1String(figura) + QStringLiteral("INDIRIZZO"), QStringLiteral("ftString"), 40)
                .aggiungi(QLatin1String(figura) + QStringLiteral("NUMTELEMAIL"), QStringLiteral("ftString"), 25);
        const auto accoda = [&](const ElencoCampi &altri) {
            for (const CampoPasso &c : altri.campi())
                campi.aggiungi(c.nome, c.tipo, c.misura);
        };
        accoda(Campi({{{"EMCO2", "PRESTENERGRAGG"}, "ftBCD", 2},
                                          {{"PRESTENERGRAGGTEMPORITORNO"}, "ftInteger"},
                                          {{"PRESTENERGGLOB", "EPE", "EPELIMITE", "EPEINV", "RENDIMENTOIMPIANTORAFFRESC",
                                            "FONTIRINNOVABILIRAFFRESC", "EPIINV", "ETAG", "FONTIRINNOVABILIRISC", "EPACS",
                                            "FONTIRINNOVABILIACS", "EPILL", "EPILLLIMITE", "FONTIRINNOVABILIILL"},
                                           "ftBCD", 2}}));
        for (int n = 1; n <= 5; ++n)
            campi.aggiungi(QStringLiteral("INTERVENTI%1").arg(n), QStringLiteral("ftString"), 250)
                .aggiungi(QStringLiteral("PRESTAZIONEENERGETICA%1").arg(n), QStringLiteral("ftBCD"), 2)
                .aggiungi(QStringLiteral("TEMPORITORNO%1").arg(n), QStringLiteral("ftInteger"));
        accoda(Campi({{{"CLASSEENERGETICA"}, "ftString", 2},
                                          {{"QUALITAINVOLUCRO"}, "ftString", 3},
                                          {{"NOTE"}, "ftMemo"},
                                          {{"TIPOTECNICO"}, "ftInteger"},
                                          {{"TECNICODENOMINAZIONE"}, "ftString", 100},
                                          {{"TECNICOINDIRIZZO"}, "ftString", 40},
                                          {{"TECNICOTELEMAIL"}, "ftString", 25},
                                          {{"TECNICOTITOLO"}, "ftString", 20},
                                          {{"TECNICOORDINE"}, "ftString", 30},
                                          {{"TECNICORUOLO"}, "ftString", 35},
                                          {{"PROGETTOENERGETICO", "RILIEVOEDIFICIO"}, "ftString", 30},
                                          {{"PROVRESPONSABILITA"}, "ftString", 50},
                                          {{"NOMESOFTWARE", "PRODUTTORESOFTWARE"}, "ftString", 60},
                                          {{"DATAASSTECNICO", "DATAASSDIRLAV"}, "ftDate"},
                                          {{"CODICECERTIFICATO"}, "ftString", 20},
                                          {{"RISCALDAMENTOINCLUSO", "RAFFRESCAMENTOINCLUSO", "ACSINCLUSO", "ILLUMINAZIONEINCLUSO"}, "ftBoolean"},
                                          {{"DICHIARAZIONEINDIPENDENZA"}, "ftString", 40},
                                          {{"TECNICODICHIARAZIONE"}, "ftString", 60},
                                          {{"INFOAGGIUNTIVE"}, "ftMemo"},
                                          {{"SOPRALLUOGHI1", "SOPRALLUOGHI2", "SOPRALLUOGHI3"}, "ftString", 150},
                                          {{"DATIINGRESSO"}, "ftInteger"}}));
        AggiungiCampiMancanti(cartella, kQualificazione, campi);
    }
    CreaTabellaSeManca(cartella, QStringLiteral("AUTODICHIARAZIONEG"), schema::CreaTabellaAUTODICHIARAZIONEG);
}

void AggiornaPraticaVersione202a(const QString &cartella)
{
    const QString campo = QStringLiteral("TECNICODICHIARAZIONE");
    if (CampoRichiesto(cartella, kQualificazione, campo).type == db::FieldType::Memo)
        return;
    // The retype keeps the text; the row is still written back as it was, in case it did not.
    QString testo;
    bool riga = false;
    {
        db::Table t(db::Database::openFolder(cartella), kQualificazione);
        t.open();
        t.first();
        if ((riga = !t.isEmpty()))
            testo = t.field(campo).asString();
    }
    CambiaTipoCampi(cartella, kQualificazione, {{campo, QStringLiteral("ftMemo"), 0}});
    if (riga)
        ScriviPrimaRiga(cartella, kQualificazione, [&](db::Table &t) {
            if (t.field(campo).asString() != testo)
                t.field(campo).setString(testo);
        });
}

void AggiornaPraticaVersione202b(const QString &cartella)
{
    if (HaCampo(cartella, kGeneratore, QStringLiteral("ACSPROSPETTO31INDEX")))
        return;
    AggiungiCampiMancanti(cartella, kGeneratore, Campi({{{"ACSPROSPETTO31INDEX"}, "ftInteger"}}));
    ScriviPrimoGeneratore(cartella, [](db::Table &t) {
        t.field(QStringLiteral("ACSPROSPETTO31INDEX")).setInteger(IndiceProspetto31(t.field(QStringLiteral("ACSPROSPETTO31"))));
    });
}

void AggiornaPraticaVersione202c(const QString &cartella)
{
    if (AggiungiCampiMancanti(cartella, kEdificio, Campi({{{"VENT_TIPOFLUSSO"}, "ftString", 1}, {{"VENT_CONTEMPORANEITA"}, "ftBCD", 2}})))
        ScriviOgniZona(cartella, [](db::Table &t) {
            t.field(QStringLiteral("VENT_TIPOFLUSSO")).setString(QStringLiteral("2"));
            t.field(QStringLiteral("VENT_CONTEMPORANEITA")).setDouble(0.6);
        });
    for (const char *strutture : {"STRUTTUREV", "STRUTTUREH"})
        AllargaDecimaliFinoA(cartella, QLatin1String(strutture), {"UPERIODICA", "UPERIODICAINV"}, 3, 4);
}

void AggiornaPraticaVersione202d(const QString &cartella)
{
    if (!HaCampo(cartella, kQualificazione, QStringLiteral("VALIDITA")))
        AggiungiCampiMancanti(cartella, kQualificazione, Campi({{{"VALIDITA"}, "ftString", 20}}));
}

void AggiornaPraticaVersione202e(const QString &cartella)
{
    CreaTabellaSeManca(cartella, QStringLiteral("QUADROSICEE"), schema::CreaTabellaQUADROSICEE);
    if (HaCampo(cartella, kElementi, QStringLiteral("TRASMISSIONESOLARETOTALE")))
        return;
    AggiungiCampiMancanti(cartella, kElementi, Campi({{{"TRASMISSIONESOLARETOTALE"}, "ftBCD", 2}}));
    ScriviOgniZonaNonServita(cartella, [](db::Table &t) { t.field(QStringLiteral("VENTILAZIONENATURALE")).setDouble(0); });
}

void AggiornaPraticaVersione202f(const QString &cartella)
{
    if (!AggiungiCampiMancanti(cartella, kEdificio,
                               Campi({{{"SUPERFICIEVERSOTERRENO"}, "ftBCD", 2}, {{"SUPERFICIEVERSOTERRENOFORMULA"}, "ftMemo"}})))
        return;
    ScriviOgniRiga(cartella, kEdificio, QStringLiteral("IDUNICOTERRENO>0"), [](db::Table &t) {
        t.field(QStringLiteral("SUPERFICIEVERSOTERRENO")).setValue(t.field(QStringLiteral("SUPERFICIENETTA")).value());
    });
}

void AggiornaPraticaVersione202h(const QString &cartella)
{
    if (!AggiungiCampiMancanti(cartella, kDati,
                               Campi({{{"METODOCONVERSIONEELETTRICA"}, "ftInteger"}, {{"FATTORECONVERSIONEELETTRICA"}, "ftBCD", 4}})))
        return;
    ScriviPrimaRiga(cartella, kDati, [](db::Table &t) {
        t.field(QStringLiteral("METODOCONVERSIONEELETTRICA")).setInteger(0);
        t.field(QStringLiteral("FATTORECONVERSIONEELETTRICA")).setDouble(0.187);
    });
    AggiungiCampiMancanti(cartella, kInfissi,
                          Campi({{{"TIPONONCALCOLATO"}, "ftString", 1}, {{"PROSPETTOC1ID", "PROSPETTOC2ID"}, "ftInteger"}}));
    ScriviOgniRiga(cartella, kInfissi, {}, [](db::Table &t) { t.field(QStringLiteral("TIPONONCALCOLATO")).setString(QStringLiteral("0")); });
}

void AggiornaPraticaVersione202i(const QString &cartella)
{
    if (!AggiungiCampiMancanti(cartella, kGeneratore,
                               Campi({{{"CALCOLA_TRITORNO"}, "ftBoolean"},
                                      {{"CURVATERMINALIEROGAZIONE", "POTENZATERMINALIEROGAZIONE", "B3_MULTIPOTENZAMINIMA",
                                        "B3_MULTIPCHONMINIMA", "B3_MULTIELETTRICAMINIMA", "B3_MULTIDELTATFUMIACQUA", "B3_MULTIOSSIGENO"},
                                       "ftBCD", 2},
                                      {{"B3_NUMEROSTADI"}, "ftInteger"},
                                      {{"FATTOREDIRIPRESA", "B2_TMANDATAESERCIZIO"}, "ftBCD", 2}})))
        return;
    ScriviPrimoGeneratore(cartella, [](db::Table &t) {
        t.field(QStringLiteral("CALCOLA_TRITORNO")).setBool(false);
        t.field(QStringLiteral("CURVATERMINALIEROGAZIONE")).setDouble(1.3);
        t.field(QStringLiteral("POTENZATERMINALIEROGAZIONE")).setDouble(1);
        t.field(QStringLiteral("B3_MULTIDELTATFUMIACQUA")).setDouble(20);
        t.field(QStringLiteral("B3_MULTIOSSIGENO")).setDouble(6);
        t.field(QStringLiteral("B3_NUMEROSTADI")).setInteger(1);
        t.field(QStringLiteral("FATTOREDIRIPRESA")).setDouble(1);
    });
}

void AggiornaPraticaVersione203(const QString &cartella)
{
    if (AggiungiCampiMancanti(cartella, kElementi, Campi({{{"PONTITERMICIPERC"}, "ftString", 1}})))
        ScriviOgniRiga(cartella, kElementi, {}, [](db::Table &t) { t.field(QStringLiteral("PONTITERMICIPERC")).setString(QStringLiteral("1")); });

    // The emission, control and hot-water data of the first generator become each zone's.
    const ElencoCampi zone = Campi({{{"SISTEMAREGOLAZIONE", "TIPOPRODOTTO"}, "ftString", 50},
                                    {{"FUNZIONAMENTO", "TIPOEMISSIONE"}, "ftInteger"},
                                    {{"ALTEZZALOCALI"}, "ftBCD", 2},
                                    {{"ENERGIAEMISSIONE", "TIPOGENERAZIONEACS", "ACSTEMPERATURACALDA", "ACSTEMPERATURAFREDDA"}, "ftInteger"},
                                    {{"ACCUMULATOREACS", "ACCUMULATOREACSINTERNO", "ACCUMULATOREACSCALCOLATO"}, "ftBoolean"},
                                    {{"ACSTEMPERATURAAMBIENTEACC", "ACCUMULATOREACSSUPERFICIE"}, "ftBCD", 2},
                                    {{"ACCUMULATOREACSISOLANTE", "ACCUMULATOREACSCONDUTTIVITA", "ACCUMULATOREACSKBOLL"}, "ftBCD", 3},
                                    {{"ACSETAGNPRODUTTORE"}, "ftBoolean"},
                                    {{"ACSPROSPETTO31INDEX"}, "ftInteger"},
                                    {{"ACSETAGN"}, "ftBCD", 4},
                                    {{"KWH_AUX_ACS"}, "ftBCD", 2},
                                    {{"ACSCONRICIRCOLO"}, "ftBoolean"},
                                    {{"METODO_ETADW"}, "ftInteger"},
                                    {{"ACSENERGIAPOMPE"}, "ftBCD", 2},
                                    {{"ACSPRECEDENTE76"}, "ftBoolean"},
                                    {{"RENDIMENTODISTRIBW"}, "ftBCD", 4}});
    if (AggiungiCampiMancanti(cartella, kEdificio, zone)) {
        QStringList copiati;
        for (const CampoPasso &c : zone.campi())
            if (c.nome != QLatin1String("RENDIMENTODISTRIBW"))
                copiati << c.nome;
        const auto generatore = ValoriPrimoGeneratore(cartella, copiati);
        ScriviOgniZona(cartella, [&](db::Table &t) {
            for (const auto &[campo, valore] : generatore)
                t.field(campo).setValue(valore);
            t.field(QStringLiteral("RENDIMENTODISTRIBW")).setDouble(1);
        });
    }

    if (AggiungiCampiMancanti(cartella, kDati,
                              Campi({{{"GLASER_TEMPEXT_MM1", "GLASER_TEMPEXT_MM2"}, "ftBCD", 2}, {{"T_MEZZIMESI_CALCOLATE"}, "ftBoolean"}})))
        ScriviPrimaRiga(cartella, kDati, [](db::Table &t) {
            // the first and the last month of the heating season
            const auto [primo, ultimo] = MesiEstremi(t.field(QStringLiteral("ZONACLIMA")).asString());
            if (!primo.isEmpty()) {
                t.field(QStringLiteral("GLASER_TEMPEXT_MM1")).setValue(t.field(QStringLiteral("GLASER_TEMPEXT_") + primo).value());
                t.field(QStringLiteral("GLASER_TEMPEXT_MM2")).setValue(t.field(QStringLiteral("GLASER_TEMPEXT_") + ultimo).value());
            }
            t.field(QStringLiteral("T_MEZZIMESI_CALCOLATE")).setBool(false);
        });

    if (AggiungiCampiMancanti(cartella, kInfissi, Campi({{{"FSHUT"}, "ftBCD", 2}})))
        ScriviOgniRiga(cartella, kInfissi, {}, [](db::Table &t) { t.field(QStringLiteral("FSHUT")).setDouble(0.6); });
    AggiungiCampiMancanti(cartella, QStringLiteral("TUBAZIONI"), Campi({{{"IDZONA"}, "ftInteger"}}));
}

void AggiornaPraticaVersione203b(const QString &cartella)
{
    if (HaCampo(cartella, kElementi, QStringLiteral("TERRENOASSET")))
        return;
    AggiungiCampiMancanti(cartella, kElementi, Campi({{{"TERRENOASSET"}, "ftString", 1}}));
    ScriviOgniRiga(cartella, kElementi, {}, [](db::Table &t) { t.field(QStringLiteral("TERRENOASSET")).setString(QStringLiteral("1")); });
}

void AggiornaPraticaVersione203c(const QString &cartella)
{
    const QString combustibileAcs = QStringLiteral("COMBUSTIBILEACS"), combustibile = QStringLiteral("COMBUSTIBILE");
    if (AggiungiCampiMancanti(cartella, kGeneratore, Campi({{{"COMBUSTIBILEACS"}, "ftString", 30}, {{"ENERGIA_ELE_FOTOVOLTAICO"}, "ftBCD", 2}})))
        ScriviPrimoGeneratore(cartella, [&](db::Table &t) { t.field(combustibileAcs).setValue(t.field(combustibile).value()); });
    if (!HaCampo(cartella, kEdificio, combustibileAcs)) {
        AggiungiCampiMancanti(cartella, kEdificio, Campi({{{"COMBUSTIBILEACS"}, "ftString", 30}}));
        const auto generatore = ValoriPrimoGeneratore(cartella, {combustibile});
        if (!generatore.empty())
            ScriviOgniZona(cartella, [&](db::Table &t) { t.field(combustibileAcs).setValue(generatore.at(combustibile)); });
    }
    if (AggiungiCampiMancanti(cartella, kDati, Campi({{{"DETRAI_FV_DAEPI", "DETRAI_SOLARE_DAEP"}, "ftBoolean"}})))
        ScriviPrimaRiga(cartella, kDati, [](db::Table &t) {
            t.field(QStringLiteral("DETRAI_FV_DAEPI")).setBool(false);
            t.field(QStringLiteral("DETRAI_SOLARE_DAEP")).setBool(false);
        });
}

void AggiornaPraticaVersione203d(const QString &cartella)
{
    const auto rendimento = [](db::Table &t) {
        t.field(QStringLiteral("ETAWER")).setDouble(0.95);
        t.field(QStringLiteral("METODO_ETAWER")).setInteger(1);
    };
    const ElencoCampi campi = Campi({{{"ETAWER"}, "ftBCD", 4}, {{"METODO_ETAWER"}, "ftInteger"}});
    if (AggiungiCampiMancanti(cartella, kGeneratore, campi))
        ScriviPrimoGeneratore(cartella, rendimento);
    if (AggiungiCampiMancanti(cartella, kEdificio, campi))
        ScriviOgniZona(cartella, rendimento);
}
