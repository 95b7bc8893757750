/*
 * Finds how much of the daytime lighting a room still needs once daylight is counted. A daylight
 * factor D gives a class, the class gives a supply factor through the coefficients a and b or an
 * archive table, and the class also gives the share of that supply which the lamp control can use.
 * The simple path takes the class from the lighting row, while the detailed one derives it from
 * the windows and then lets each skylight compete with them. The room and lighting cursors must
 * already stand on matching rows.
 */
#include "calc/routines/lighting/luce_diurna.h"

#include "calc/routines/lighting/lucernari.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "common/numbers.h"
#include "project/document/pratica.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

double Campo(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asDouble(); }
bool Vero(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asBool(); }

double Coseno(double gradi) { return std::cos(gradi * std::numbers::pi / 180); }

// Daylight supply factor of the class with the lighting row's illuminance and working hours.
double FattoreFornituraLuceDiurna(db::Table &illuminazione, const QString &classe)
{
    double a = 0, b = 0;
    CalcolaCoefficientiLuceDiurna(a, b, int(illuminazione.field(QStringLiteral("ILLUMINAMENTOMANTENUTO")).asInteger()), classe);
    // Example at 500 lux with class "Media": 1.2425 − 0.0117 × 45.45 = 0.711, and 0.498 when the
    // flag is off.
    if (!Vero(illuminazione, "ORARIOOPERATIVO817")) {
        a *= 0.7;
        b *= 0.7;
    }
    return a + b * 45.45;
}

// Holds running sums while the types are read; at the end area stays a total and the other four
// become means.
struct Finestre {
    double area = 0, tau = 0, k1 = 0, k2 = 0, k3 = 0;
};

// Window area of the room from the vertical window types, with the mean light transmittance
// and reduction factors of those types.
Finestre FinestreVano(db::Table &infissi, db::Table &elementi, qint64 vano)
{
    Finestre f;
    int tipi = 0;
    for (infissi.first(); !infissi.eof(); infissi.next()) {
        if (Vero(infissi, "LUCERNARIO"))
            continue;
        const QString codice = infissi.field(QStringLiteral("CODICE")).asString();
        // The elements are scanned again for each window type, because the room's windows are
        // counted by matching structure code.
        int numero = 0;
        for (elementi.first(); !elementi.eof(); elementi.next())
            if (elementi.field(QStringLiteral("IDVANO")).asInteger() == vano &&
                elementi.field(QStringLiteral("CODICESTRUTTURA")).asString() == codice)
                ++numero;
        // The area grows with the number of windows, whereas a type enters the means once, however
        // many there are.
        f.area += numero * Campo(infissi, "SUPERFICIEINFISSO");
        f.tau += Campo(infissi, "TAUD65");
        f.k1 += Campo(infissi, "KOBL01");
        f.k2 += Campo(infissi, "KOBL02");
        f.k3 += Campo(infissi, "KOBL03");
        ++tipi;
    }
    // Without vertical window types the division would be 0/0; the zeros left here make D zero.
    if (tipi > 0) {
        f.tau /= tipi;
        f.k1 /= tipi;
        f.k2 /= tipi;
        f.k3 /= tipi;
    }
    return f;
}

// Daylight factor D (%) of the room's vertical windows.
double FattoreLuceFinestre(db::Table &vano, db::Table &illuminazione, const Finestre &f)
{
    const double superficie = Campo(vano, "SUPERFICIENETTA");
    const double IT = f.area != 0 && superficie != 0 ? f.area / superficie : 0;
    const double profondita = Campo(illuminazione, "PROFONDITAZONA");
    const double altezza = Campo(vano, "ALTEZZAMEDIA") - Campo(illuminazione, "HAREAOPERATIVA");
    // With the working plane at or above the mean room height the ratio would lose its meaning, so
    // the depth alone is used.
    const double ID = altezza > 0 ? profondita / altezza : profondita;

    const double ostruzioni = Campo(illuminazione, "OSTRUZIONI");
    double iOB = ostruzioni >= 60 ? 1 : Coseno(1.5 * ostruzioni);
    const double sporgenze = Campo(illuminazione, "SPORGENZEH");
    const double iOV = sporgenze >= 67.5 ? 1 : Coseno(1.33 * sporgenze);
    const double iFIN = 1 - Campo(illuminazione, "SPORGENZEV") / 300;
    const double cortile = Campo(illuminazione, "CORTILIATRI");
    double iCA = 1;
    if (cortile > 1.18) {
        iCA = 1 - 0.85 * cortile;
        if (illuminazione.field(QStringLiteral("TIPOCORTILE")).asString() != QLatin1String("1"))
            iCA *= Campo(illuminazione, "TRASMITTANZALUCEAT") * Campo(illuminazione, "KAT1") *
                   Campo(illuminazione, "KAT2") * Campo(illuminazione, "KAT3");
    }
    if (iCA < 1)
        iOB = 1;
    const double facciate = Campo(illuminazione, "DOPPIEFACCIATE");
    // A value of 0 means no double façade and leaves the light unchanged.
    const double iGDF = facciate > 0 ? facciate : 1;
    const double iO = iOB * iOV * iFIN * iCA * iGDF;
    // Example with all iO factors at 1: IT 0.2 and ID 2.5 give 4 + 4.13 − 3.4 = 4.73; with tau 0.8
    // and the k factors 0.7, 0.8 and 0.85, D is about 1.8, class "Debole".
    const double D = (20 * IT + 4.13 - 1.36 * ID) * iO * f.tau * f.k1 * f.k2 * f.k3;
    // A deep room with little glass goes below zero: IT 0.1 and ID 5 give 2 + 4.13 − 6.8 = −0.67,
    // which counts as no daylight.
    return D > 0 ? D : 0;
}

} // namespace

void CalcolaCoefficientiLuceDiurna(double &a, double &b, int lux, const QString &classe)
{
    struct Coefficienti {
        const char *classe;
        std::array<double, 3> a, b;  // at 300, 500, 750 lux
    };
    static const Coefficienti tabella[] = {
        {"Debole", {1.2425, 0.9432, 0.6692}, {-0.0117, -0.0094, -0.0067}},
        {"Media", {1.3097, 1.2425, 1.0054}, {-0.0106, -0.0117, -0.0098}},
        {"Forte", {1.2904, 1.322, 1.2812}, {-0.0088, -0.011, -0.0121}},
    };
    // A class outside the table, "Nessuna" included, keeps both at 0, and so its supply factor is
    // 0 too.
    a = b = 0;
    for (const Coefficienti &c : tabella) {
        if (classe != QLatin1String(c.classe))
            continue;
        // Two segments share the 500 lux column, so 500 itself gives the tabulated value.
        if (lux < 500) {
            a = InterpolaLineare(lux, 300, 500, c.a[0], c.a[1]);
            b = InterpolaLineare(lux, 300, 500, c.b[0], c.b[1]);
        } else {
            a = InterpolaLineare(lux, 500, 750, c.a[1], c.a[2]);
            b = InterpolaLineare(lux, 500, 750, c.b[1], c.b[2]);
        }
    }
}

double LeggiFattoreControlloLuceDiurna(bool automatico, const QString &classe)
{
    if (classe == QLatin1String("Debole"))
        return automatico ? 0.75 : 0.2;
    if (classe == QLatin1String("Media"))
        return automatico ? 0.77 : 0.3;
    // "Nessuna" also ends here, without effect in CalcolaFattoreLuceDiurna because its supply
    // factor is 0.
    return automatico ? 0.85 : 0.4;
}

QString ClasseLuceDiurnaFinestre(double D)
{
    // Lower limits belong to the class: exactly 2 is "Media".
    return D >= 3 ? QStringLiteral("Forte") : D >= 2 ? QStringLiteral("Media") : D >= 1 ? QStringLiteral("Debole") : QStringLiteral("Nessuna");
}

QString ClasseLuceDiurnaLucernari(double D)
{
    // The limits are higher than for windows: a D of 3 is "Forte" there but only "Debole" here.
    return D >= 7 ? QStringLiteral("Forte") : D >= 4 ? QStringLiteral("Media") : D >= 2 ? QStringLiteral("Debole") : QStringLiteral("Nessuna");
}

double CalcolaFattoreLuceDiurna(db::Table &vano, db::Table &illuminazione, Pratica &pratica, bool zonaNonRiscaldata)
{
    // A result of 1 leaves the daytime hours unreduced.
    if (!Vero(illuminazione, "ACCESSOLUCEDIURNA"))
        return 1;
    QString classe;
    double fds = 0;
    // An unheated zone takes the simple path even when the project asks for the detailed
    // calculation.
    const bool dettagliato =
        pratica.DBISAMTableDATI.field(QStringLiteral("TIPOCALCOLOFATTORELUCE")).asString() == QLatin1String("1") &&
        !zonaNonRiscaldata;
    if (!dettagliato) {
        classe = illuminazione.field(QStringLiteral("PENETRAZIONELUCE")).asString();
        if (classe.isEmpty())
            classe = QStringLiteral("Nessuna");
        fds = FattoreFornituraLuceDiurna(illuminazione, classe);
    } else {
        // The loops below run on table objects opened here, so the room and lighting rows stay
        // where they are.
        const db::DatabasePtr cartella = db::Database::openFolder(pratica.cArchivioPath);
        db::Table infissi(cartella, QStringLiteral("INFISSI")), elementi(cartella, QStringLiteral("ELEMENTI"));
        infissi.open();
        elementi.open();
        const Finestre finestre = FinestreVano(infissi, elementi, vano.field(QStringLiteral("IDUNICO")).asInteger());
        classe = ClasseLuceDiurnaFinestre(FattoreLuceFinestre(vano, illuminazione, finestre));
        fds = FattoreFornituraLuceDiurna(illuminazione, classe);

        const double superficie = Campo(vano, "SUPERFICIENETTA");
        const double indice = IndiceLocaleLucernario(Campo(illuminazione, "PROFONDITAZONA"), Campo(illuminazione, "LARGHEZZAZONA"),
                                                     Campo(vano, "ALTEZZAMEDIA") - Campo(illuminazione, "HAREAOPERATIVA"));
        const int latitudine = int(pratica.DBISAMTableDATI.field(QStringLiteral("LATITUDINEGRADI")).asInteger());
        // Declared outside the loop and opened on demand: C5 for skylights of type "1", C6 for the
        // others, C8 once a skylight has a daylight class.
        db::Table c5, c6, c8;
        double apertura = 0, rapportoAS = 0, rapportoHS = 0, rapportoHG = 0;
        for (infissi.first(); !infissi.eof(); infissi.next()) {
            if (!Vero(infissi, "LUCERNARIO"))
                continue;
            if (Campo(infissi, "EXT_LUCERNARIO") > 0)
                apertura = Campo(infissi, "EF_LUCERNARIO") / Campo(infissi, "EXT_LUCERNARIO");
            const double yw = Campo(infissi, "YW_POZZETTO");
            double eta = 0, area = 0;
            if (infissi.field(QStringLiteral("TIPOLUCERNARIO")).asString() == QLatin1String("1")) {
                if (Campo(infissi, "BS_APERTURA") != 0) {
                    rapportoAS = Campo(infissi, "AS_APERTURA") / Campo(infissi, "BS_APERTURA");
                    rapportoHS = Campo(infissi, "HS_POZZETTO") / Campo(infissi, "BS_APERTURA");
                }
                ApriTabellaArchivio(c5, QStringLiteral("15193-ProspettoC5"));
                eta = LeggiRendimentoPozzettoProspettoC5(c5, rapportoAS, rapportoHS, yw, indice);
                area = Campo(infissi, "ARB_POZZETTO") * Campo(infissi, "BRB_POZZETTO");
            } else {
                if (Campo(infissi, "HW_COSTRUZIONE") != 0)
                    rapportoHG = Campo(infissi, "HG_APERTURA") / Campo(infissi, "HW_COSTRUZIONE");
                ApriTabellaArchivio(c6, QStringLiteral("15193-ProspettoC6"));
                eta = LeggiRendimentoPozzettoProspettoC6(c6, rapportoHG, Campo(infissi, "YF_POZZETTO"), yw, indice);
                area = Campo(infissi, "HG_APERTURA") * Campo(infissi, "BRB_POZZETTO");
            }
            // A room without net area gets D 0 instead of a division by zero, and the skylight is
            // then skipped as "Nessuna".
            const double D = superficie == 0 ? 0
                                             : Campo(infissi, "TAUD65") * apertura * Campo(infissi, "KOBL01") *
                                                   Campo(infissi, "KOBL02") * Campo(infissi, "KOBL03") * (area / superficie) * eta;
            const QString classeLucernario = ClasseLuceDiurnaLucernari(D);
            if (classeLucernario == QLatin1String("Nessuna"))
                continue;  // no daylight from it: the prospetto is not needed
            ApriTabellaArchivio(c8, QStringLiteral("15193-ProspettoC8"));
            const double fdsLucernario = LeggiFattoreLuceDiurnaLucernario(c8, illuminazione, classeLucernario,
                                                                          QStringLiteral("S"), latitudine, yw);
            // The largest supply factor wins; contributions are not added. The class has to change
            // with it, because the control factor below depends on the class.
            if (fdsLucernario > fds) {
                fds = fdsLucernario;
                classe = classeLucernario;
            }
        }
    }
    // Example: supply 0.6 with class "Media" and automatic control gives 1 − 0.6 × 0.77 = 0.538;
    // with manual control, 1 − 0.6 × 0.3 = 0.82.
    return 1 - fds * LeggiFattoreControlloLuceDiurna(Vero(illuminazione, "CONTROLLOAUTOILLUMIN"), classe);
}
