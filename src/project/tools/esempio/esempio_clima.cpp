// Site and climate of the sample: a house in Florence. The monthly values are illustrative
// (the climate tables of the standard cannot ship with the program): temperatures chosen so that
// the degree days of the legal season of zone D come within 0.3 % of the municipality's 1821,
// humidities and horizontal irradiation typical of the Arno valley, and the irradiation on the
// eight vertical orientations derived from the horizontal one with an isotropic sky.

#include "esempio.h"

#include "common/physics/vapore.h"
#include "platform/db/table.h"
#include "project/archives/comuni.h"
#include "project/document/pratica.h"

#include <QDate>

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace esempio {

namespace {

constexpr std::array<const char *, 12> kMesi{"GEN", "FEB", "MAR", "APR", "MAG", "GIU",
                                             "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
constexpr std::array<double, 12> kTemperatura{6.1, 7.7, 10.8, 13.9, 18.0, 22.0, 24.8, 24.5, 21.0, 15.9, 10.7, 7.3};
constexpr std::array<double, 12> kUmidita{77, 72, 68, 67, 66, 62, 58, 60, 66, 73, 78, 78};
constexpr std::array<double, 12> kOrizzontale{6.1, 9.1, 13.2, 17.6, 21.8, 24.3, 25.4, 21.7, 16.3, 11.0, 6.6, 5.2};
constexpr std::array<int, 12> kGiornoTipo{17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344};
constexpr double kLatitudine = 43.0 + 47.0 / 60.0;  // of the municipality's centroid
constexpr double kRiflettanza = 0.2;

struct Orientamento {
    const char *sigla;
    double azimut;  // degrees from south, west positive
};
constexpr std::array<Orientamento, 8> kVerticali{{
    {"N", 180}, {"NW", 135}, {"W", 90}, {"SW", 45}, {"S", 0}, {"SE", -45}, {"E", -90}, {"NE", -135},
}};

double rad(double gradi) { return gradi * std::numbers::pi / 180.0; }

// Monthly mean daily irradiation (MJ/m²) on a vertical plane of the given azimuth: beam through
// the day-integrated geometric factor, diffuse from half the sky, ground reflection.
double irradiazioneVerticale(int mese, double azimut)
{
    const double phi = rad(kLatitudine);
    const int n = kGiornoTipo[mese];
    const double delta = rad(23.45 * std::sin(rad(360.0 * (284 + n) / 365.0)));
    const double ws = std::acos(-std::tan(phi) * std::tan(delta));
    const double h0 = 24 * 3600 * 1367.0 / std::numbers::pi * (1 + 0.033 * std::cos(rad(360.0 * n / 365.0)))
        * (std::cos(phi) * std::cos(delta) * std::sin(ws) + ws * std::sin(phi) * std::sin(delta)) / 1e6;
    const double h = kOrizzontale[mese];
    const double kt = h / h0;
    const double fd = ws <= rad(81.4) ? 1.391 - 3.560 * kt + 4.189 * kt * kt - 2.137 * kt * kt * kt
                                      : 1.311 - 3.022 * kt + 3.427 * kt * kt - 1.821 * kt * kt * kt;
    const double hd = h * fd;
    const double g = rad(azimut);
    double piano = 0, orizzontale = 0;
    constexpr int kPassi = 720;
    for (int i = 0; i < kPassi; ++i) {
        const double w = -ws + (i + 0.5) * 2 * ws / kPassi;
        const double cz = std::cos(phi) * std::cos(delta) * std::cos(w) + std::sin(phi) * std::sin(delta);
        const double ct = -std::sin(delta) * std::cos(phi) * std::cos(g)
            + std::cos(delta) * std::sin(phi) * std::cos(g) * std::cos(w) + std::cos(delta) * std::sin(g) * std::sin(w);
        if (cz > 0) {
            orizzontale += cz;
            piano += std::max(0.0, ct);
        }
    }
    const double rb = orizzontale > 0 ? piano / orizzontale : 0;
    return (h - hd) * rb + hd / 2 + h * kRiflettanza / 2;
}

// The municipality's own data come from the shared archive, as choosing it in the project does.
void comune(Pratica &p, const QString &nome, const QString &provincia)
{
    db::Table &comuni = p.DBISAMTableDATICOMUNI;
    QString motivo = QStringLiteral("Archivio dei comuni non disponibile");
    if (!comuni.active() || !CercaComune(comuni, nome, provincia, &motivo))
        throw std::runtime_error(motivo.toStdString());
    db::Table &province = p.DBISAMTableDATIPROVINCE;
    const QString sigla = comuni.field(QStringLiteral("SIGLA")).asString();
    if (!province.active() || !province.locate(QStringLiteral("SIGLA"), sigla))
        throw std::runtime_error("la provincia " + sigla.toStdString() + " manca nell'archivio delle province");
    db::Table &dati = p.DBISAMTableDATI;
    dati.edit();
    dati.field(QStringLiteral("COMUNE")).setString(nome);
    dati.field(QStringLiteral("REGIONE")).setValue(province.field(QStringLiteral("REGIONE")).value());
    for (const char *campo : {"SIGLA", "ALTITUDINE", "LATITUDINEGRADI", "LATITUDINEPRIMI", "LONGITUDINEGRADI",
                              "LONGITUDINEPRIMI", "GRADIGIORNO", "ZONACLIMA"})
        dati.field(QLatin1String(campo)).setValue(comuni.field(QLatin1String(campo)).value());
    dati.field(QStringLiteral("LATITUDINESECONDI")).setInteger(0);
    dati.field(QStringLiteral("LONGITUDINESECONDI")).setInteger(0);
    dati.post();
}

} // namespace

void datiGenerali(Pratica &p)
{
    db::Table &dati = p.DBISAMTableDATI;
    dati.first();
    comune(p, QStringLiteral("FIRENZE"), QStringLiteral("FI"));
    modifica(dati, {
        {"OGGETTOOPERA", QStringLiteral("Abitazione unifamiliare su un piano")},
        {"UBICAZIONE", QStringLiteral("Via dei Mille 12, Firenze")},
        {"DATAAPPLICAZIONE", QDate(2024, 3, 1)}, {"TIPOINTERVENTO", QStringLiteral("11")},
        {"TEMPERATURA", 0.0}, {"TEMPERATURAMAXESTIVA", 34.0}, {"VELOCITAVENTO", 1.5},
        {"UMIDITARELATIVA", 70.0}, {"RIFLETTANZACIRCOSTANTE", kRiflettanza},
        {"ADDUTTANZAINTSTRUTTURE", 7.7}, {"ADDUTTANZAEXTSTRUTTURE", 25.0},
        {"ADDUTTANZAINTINFISSI", 7.7}, {"ADDUTTANZAEXTINFISSI", 25.0},
        {"ADDUTTANZAINTDISCENDENTE", 5.9}, {"ADDUTTANZAINTASCENDENTE", 10.0},
        {"PROTEZIONEVENTO", QStringLiteral("Posizione media")}, {"PERMEABILITAALVENTO", QStringLiteral("Media")},
        {"PIUFACCEALVENTO", true}, {"RESIDENZIALEMONOFAMILIARE", true},
        {"NUMEROPIANI", QStringLiteral("1")}, {"TIPOVALUTAZIONECM", 2},
        {"SV_AUTOMATICO", true}, {"SUPERFICIESOLOESTERNO", false}, {"UNICAZONAAPPORTIINTERNI", false},
        {"PRESSIONEIMPUTATA", false}, {"T_MEZZIMESI_CALCOLATE", false},
        {"VOLUMELORDO", 324.0}, {"SUPERFICIEINVOLUCRO", 342.0},
    });
    dati.edit();
    for (int m = 0; m < 12; ++m) {
        const QString mese = QLatin1String(kMesi[m]);
        const double t = kTemperatura[m];
        dati.field(QStringLiteral("GLASER_TEMPEXT_") + mese).setDouble(t);
        dati.field(QStringLiteral("TEMPERATUREMESIINTERI_") + mese).setDouble(t);
        dati.field(QStringLiteral("GLASER_UMIDITAEXT_") + mese).setDouble(kUmidita[m]);
        dati.field(QStringLiteral("PRESSIONE") + mese).setDouble(std::floor(PressioneSaturazione(t) * kUmidita[m] / 100));
        dati.field(QStringLiteral("IRRADIAMENTOORIZ") + mese).setDouble(kOrizzontale[m]);
        for (const Orientamento &o : kVerticali)
            dati.field(QStringLiteral("IRRADIAMENTO") + QLatin1String(o.sigla) + mese)
                .setDouble(irradiazioneVerticale(m, o.azimut));
    }
    // the whole months that open and close the season of zone D, November and April
    constexpr int kNovembre = 10, kAprile = 3;
    dati.field(QStringLiteral("GLASER_TEMPEXT_MM1")).setDouble(kTemperatura[kNovembre]);
    dati.field(QStringLiteral("GLASER_TEMPEXT_MM2")).setDouble(kTemperatura[kAprile]);
    dati.field(QStringLiteral("IRRADIAMENTOORIZMM1")).setDouble(kOrizzontale[kNovembre]);
    dati.field(QStringLiteral("IRRADIAMENTOORIZMM2")).setDouble(kOrizzontale[kAprile]);
    dati.post();
}

} // namespace esempio
