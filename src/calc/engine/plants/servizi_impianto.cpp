/*
 * Shared helpers that mostly read one or two values and turn them into a power, an energy, a
 * temperature or a label. The emitters' design power and the circuit design both scan
 * IMPIANTIPERZONA through a table opened for the call, and the part-load water temperature builds
 * on the first of these. Results go back by return value or reference argument; impossible
 * divisions are refused with an ErroreCalcolo.
 */
#include "calc/engine/plants/servizi_impianto.h"

#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/distribution_emission/esponente_terminali.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "common/numbers.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <algorithm>
#include <cmath>

double SommaPotenzaTerminali(Pratica &pratica, qint64 idZona, qint64 idImpianto)
{
    // A table object of its own, so neither the locate nor the scan moves a cursor that the caller
    // is using.
    db::Table legami(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("IMPIANTIPERZONA"));
    legami.open();
    const QString potenza = QStringLiteral("POTENZATERMICA_PRG");
    // Any zone other than -1 takes the power of one link and skips the scan.
    if (idZona != -1)
        return legami.locate(QStringLiteral("IDZONA;IDIMPIANTO"), QVariantList{idZona, idImpianto})
            ? legami.field(potenza).asDouble()
            : 0;
    double somma = 0;
    for (legami.first(); !legami.eof(); legami.next())
        if (legami.field(QStringLiteral("IDIMPIANTO")).asInteger() == idImpianto)
            somma += legami.field(potenza).asDouble();
    return somma;
}

double DistribuisciPotenzaMensile(Mensili &valori, const GiorniMensili &giorni, double &somma, double potenza)
{
    for (int m = 0; m < 12; ++m) {
        // W times the seconds of the month, over a million, gives MJ: 1000 W in a month of 31 days
        // is 1000 · 86400 · 31 / 1000000 = 2678.4.
        valori[m] = potenza * 60 * 60 * 24 * giorni[m] / 1000000.0;
        // The sum isn't reset here, so the value returned includes whatever the caller had already
        // put in it.
        somma += valori[m];
    }
    return somma;
}

double LeggiRendimentoGenerazioneACSProspetto31(int indice, Pratica &pratica)
{
    // The position is the index itself. Entry 0 is never read, and the 0 at position 7 only keeps
    // the later ones in place, as that index returns earlier with a computed value.
    static constexpr double kRendimenti[] = {1, 0.45, 0.77, 0.8, 0.4, 0.72, 0.75, 0, 0.7, 0.9};
    if (indice == 7) {
        double nonRinnovabile = 0, rinnovabile = 0;
        CalcolaFattoriEnergiaElettrica(pratica, nonRinnovabile, rinnovabile, false);
        // The factor divides just below, so zero or a negative value stops the calculation; a
        // factor of 2 would give 0.375.
        if (nonRinnovabile <= 0)
            throw ErroreCalcolo(QStringLiteral("Fattore di energia primaria non rinnovabile dell'energia elettrica "
                                               "nullo: impossibile calcolare il rendimento del bollitore elettrico."));
        return 0.75 / nonRinnovabile;
    }
    return indice >= 1 && indice <= 9 ? kRendimenti[indice] : 1;
}

double CalcolaTemperaturaMediaAcquaCaricoParziale(Pratica &pratica, int modo, int giorni, double energia,
                                                   double esponente, double tMandata, double tRitorno,
                                                   qint64 idImpianto, bool raffrescamento)
{
    if (modo != 1)
        return 0;
    // Cooling returns before the checks on power and exponent, so it needs neither of them.
    if (raffrescamento)
        return tRitorno + (tMandata - tRitorno) / 2;
    const double ore = giorni * 24.0;
    // MJ over 3.6 is kWh, and over the hours it is the mean power in kW: 2678.4 MJ in 31 days is
    // 744 kWh in 744 h, thus 1 kW. A month without days, or with negative energy, counts as no
    // load.
    const double pm = ore > 0 ? std::max(0.0, energia / 3.6 / ore) : 0;
    const double pd = SommaPotenzaTerminali(pratica, -1, idImpianto);
    if (pd <= 0)
        throw ErroreCalcolo(QStringLiteral("Potenza termica di progetto dei terminali dell'impianto %1 nulla: "
                                           "impossibile calcolare la temperatura media dell'acqua.")
                                .arg(idImpianto));
    if (esponente <= 0)
        throw ErroreCalcolo(QStringLiteral("Esponente dei terminali dell'impianto %1 non positivo: "
                                           "impossibile calcolare la temperatura media dell'acqua.")
                                .arg(idImpianto));
    // With 1 kW of 4, flow 70, return 50 and exponent 2 this is 20 + 40 · 0.25^(1/2) = 40. No load
    // gives 20. The ratio has no upper limit, so a load above the design power gives more than the
    // design mean.
    return 20 + ((tMandata + tRitorno) / 2 - 20) * std::pow(pm / pd, 1 / esponente);
}

ProgettoCircuito LeggiProgettoCircuito(Pratica &pratica, qint64 idImpianto, double differenzaProgetto)
{
    constexpr int kVentilconvettori = 2;
    db::Table legami(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("IMPIANTIPERZONA"));
    legami.open();
    double pesato = 0, potenza = 0, somma = 0;
    int tipi = 0, ventilconvettori = 0;
    for (legami.first(); !legami.eof(); legami.next()) {
        if (legami.field(QStringLiteral("IDIMPIANTO")).asInteger() != idImpianto
            || !legami.field(QStringLiteral("RSC")).asBool())
            continue;
        const int tipo = int(legami.field(QStringLiteral("TIPOEMISSIONE")).asInteger());
        const double n = LeggiEsponenteTerminali(tipo);
        // A kind without an exponent is left out of the counts too, so it doesn't keep the
        // remaining links from being all fan coils.
        if (n <= 0)
            continue;
        // A negative power would distort the weights, so it weighs nothing.
        const double p = std::max(0.0, legami.field(QStringLiteral("POTENZATERMICA_PRG")).asDouble());
        pesato += n * p;
        potenza += p;
        somma += n;
        ++tipi;
        ventilconvettori += tipo == kVentilconvettori;
    }
    ProgettoCircuito c;
    // Exponents 1.3 at 6 kW and 1.1 at 2 kW give (7.8 + 2.2) / 8 = 1.25; with no power on either
    // link the plain mean is 1.2.
    if (tipi > 0)
        c.esponente = potenza > 0 ? pesato / potenza : somma / tipi;
    // A declared difference wins over the fan coils' fixed temperature.
    if (differenzaProgetto > 0)
        c.temperaturaMedia = 20 + differenzaProgetto;
    else if (tipi > 0 && ventilconvettori == tipi)
        c.temperaturaMedia = 45;
    return c;
}

void ClassificaUbicazioneTubazione(const QString &codice, QString &classe)
{
    classe = QStringLiteral("A");
    // Text that isn't a number keeps the class "A" set above, as does a number outside the listed
    // codes.
    if (!VerificaNumero(codice, false))
        return;
    const double n = TestoInNumero(codice).value_or(0);
    if (n == 4)
        classe = QStringLiteral("T");
    else if ((n >= 6 && n <= 9) || n == 11 || n == 12)
        classe = QStringLiteral("I");
}

// The caller owns the table and must have it open; the last argument is accepted but not read.
void AggiungiRigaValvolaTubazione(db::Table &temperatureRete, qint64 idTubazione, const QString &)
{
    temperatureRete.append();
    temperatureRete.field(QStringLiteral("IDUNICOTUBAZIONI")).setInteger(idTubazione);
    temperatureRete.field(QStringLiteral("TIPOCALCOLO")).setInteger(3);
    temperatureRete.field(QStringLiteral("TIPODATOVALVOLA")).setInteger(2);
    temperatureRete.field(QStringLiteral("CODICECHIAMANTI")).setString(QString());
    temperatureRete.post();
}

void DescriviTipoTerminale(int codice, QString &descrizione)
{
    static const char *const kDescrizioni[] = {
        "Termoconvettori",
        "Ventilconvettori",
        "Bocchette aria calda",
        "Radiatori su parete esterna isolata",
        "Radiatori su parete esterna isolata e riflettente",
        "Radiatori su parete esterna non isolata",
        "Radiatori su parete interna",
        "Pannelli isolati annegati a pavimento",
        "Pannelli annegati a pavimento",
        "Pannello annegato a soffitto",
        "Pannelli a parete",
        "Generatore d'aria calda singolo a basamento o pensile",
        "Aerotermi ad acqua",
        "Generatore d'aria calda singolo pensile a condensazione",
        "Strisce radianti ad acqua, a vapore, a fuoco diretto",
        "Riscaldatori ad infrarossi",
    };
    // Code 17 becomes 8 and code 20 becomes 11, so the table needs no repeated entries.
    if (codice >= 17 && codice <= 20)
        codice -= 9;  // the same panels as 8..11
    // The range is tested before the table is read; code 1 is entry 0.
    descrizione = codice >= 1 && codice <= 16 ? QString::fromUtf8(kDescrizioni[codice - 1]) : QString();
}

// The macro has to expand to a string literal, since QStringLiteral builds the text at compile
// time.
void LeggiVersioneProgramma(QString &versione) { versione = QStringLiteral(QV_VERSIONE_PROGRAMMA); }
