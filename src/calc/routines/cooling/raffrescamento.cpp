/*
 * Works out the load factor, auxiliaries, gains, air treatment and primary energy of a cooling
 * plant by arithmetic on arguments and plant row fields, and looks up the building's generation
 * kind. Nothing is kept between calls. Electrical powers are scaled by the plant share, divided by
 * 1000 and multiplied by 24 hours a day. Only the duct gains and the generation kind go to further
 * tables, in the shared archives and the project folder.
 */
#include "calc/routines/cooling/raffrescamento.h"

#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/envelope/leggi_fattore_btr.h"
#include "calc/routines/base/segno_riga.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "common/physics/canali.h"
#include "project/document/pratica.h"

#include <algorithm>
#include <cmath>

double CalcolaFattoreCaricoRaffrescamento(int giorni, const QString &, double energia1, double energia2, double potenza)
{
    const double denominatore = giorni * 24.0 * potenza;
    // Over 30 days a 10 kW plant could give 7200 kWh, so 1800 kWh means 0.25. The result is not
    // capped and exceeds 1 when the demand is larger.
    return denominatore > 0 ? (energia1 + energia2) / denominatore : 1;
}

double CalcolaAusiliariRaffrescamento(db::Table &impianto, int giorni, const QString &, double F, double quota)
{
    const auto w = [&](const char *campo) { return impianto.field(QLatin1String(campo)).asDouble() * quota / 1000; };
    const double ore = giorni * 24.0;
    double e = 0;
    // Pumps run all hours scaled by their speed factor, not by F, while fans and generation follow
    // F and emission takes the full hours. 500 W of fans at quota 0.5 and F 0.4 over 30 days give
    // 0.25 · 0.4 · 720 = 72 kWh.
    if (impianto.field(QStringLiteral("TIPOQLDWRFC")).asInteger() >= 2 &&
        !SegnoRiga(impianto, QStringLiteral("RFC_QLD_APPENDICEA")))
        e += w("W_AUX_DISTR_PO_RFC") * impianto.field(QStringLiteral("VELOCITAPOMPA_RFC")).asDouble() * ore;
    e += w("W_AUX_DISTR_VN_RFC") * F * ore;
    e += CalcolaAusiliariGenerazioneRaffrescamento(impianto, giorni, F, quota);
    if (!SegnoRiga(impianto, QStringLiteral("RFC_AUXEMISSIONE_113002")))
        e += w("W_AUX_EMISSIONE_RFC") * ore;
    return e;
}

double CalcolaAusiliariGenerazioneRaffrescamento(db::Table &impianto, int giorni, double F, double quota)
{
    // CalcolaAusiliariRaffrescamento already includes this amount, so adding it to that total
    // would count it twice.
    return impianto.field(QStringLiteral("W_AUX_GENERAZIONE_RFC")).asDouble() * quota / 1000 * F * giorni * 24.0;
}

double CalcolaPerditeAccumuloRaffrescamento(double ore, double superficie, double spessore, double conduttivita,
                                            double temperaturaAccumulo, double temperaturaAmbiente)
{
    if (spessore == 0)
        return 0;
    // The absolute value makes the result positive whichever side is warmer. 5 m² with 0.05 m at
    // 0.04 W/mK, 7 °C against 27 °C for 720 h, give 57.6 kWh.
    return std::fabs(superficie / spessore * (temperaturaAccumulo - temperaturaAmbiente) * ore * conduttivita / 1000);
}

double CalcolaPerditeCanalizzazioniAria(bool espostoSole, int tipoLocali, double temperaturaAmbiente,
                                        double temperaturaEsterna, double lunghezzaInterna, double lunghezzaEsterna,
                                        double diametro, int altezzaLocali, int giorni, const QString &)
{
    double guadagno = 0;
    // Returning here avoids opening the archives for a plant without ducts.
    if (lunghezzaInterna <= 0 && lunghezzaEsterna <= 0)
        return 0;
    const db::DatabasePtr archivi = DatabaseArchivi();
    if (lunghezzaInterna > 0) {
        // A room temperature outside the open range 18 to 50 is replaced by 26.
        const double tR = temperaturaAmbiente > 18 && temperaturaAmbiente < 50 ? temperaturaAmbiente : 26;
        const double b = LeggiFattoreBtr(QString::number(tipoLocali));
        // The factor places the unconditioned room between inside and outside: 26 and 32 °C with
        // 0.5 give 29 °C.
        const double tS = tR - (tR - temperaturaEsterna) * b;
        const double g = LeggiProspettoA10A13(archivi, altezzaLocali, espostoSole, true, diametro, tS);
        guadagno += g * lunghezzaInterna * giorni * 24 / 1000;
    }
    if (lunghezzaEsterna > 0) {
        const double g = LeggiProspettoA10A13(archivi, altezzaLocali, espostoSole, false, diametro, temperaturaEsterna);
        guadagno += g * lunghezzaEsterna * giorni * 24 / 1000;
    }
    return guadagno;
}

double CalcolaFabbisognoTrattamentoAria(db::Table *, int giorni, double t, double p, double portata)
{
    // The humidity ratio below divides by 101325 - p, so the pressure must stay under that value.
    if (p < 0 || p >= 101325)
        throw ErroreCalcolo(QStringLiteral("Pressione di vapore dell'aria fuori campo: %1 Pa").arg(p));
    // Enthalpy of moist air in kJ per kg of dry air. The demand starts at about 43 kJ/kg; below
    // that the difference is negative and becomes 0.
    const double entalpia = 1.005 * t + (1.82 * t + 2501.3) * 0.622 * p / (101325 - p);
    return std::max(0.0, (entalpia * 1.3615 - 58.54) * portata * giorni * 24);
}

double CalcolaEnergiaPrimariaRaffrescamento(double ausiliari, double fattoreElettrico, double energia1,
                                            double energia2, double rendimento, double fattoreVettore)
{
    const double e = ausiliari * fattoreElettrico;
    return rendimento == 0 ? e : e + (energia1 + energia2) / rendimento * fattoreVettore;
}

int LeggiTipoGenerazioneRaffrescamento(qint64 &impianto, Pratica &pratica)
{
    impianto = 0;
    db::Table nodi(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    nodi.setFilter(QStringLiteral("TIPO=10"));
    nodi.setFiltered(true);
    nodi.open();
    int tipo = 1;
    // The first kind other than 1 ends the scan. A kind of 0 or less is returned too, but leaves
    // the key at 0.
    for (nodi.first(); !nodi.eof() && tipo == 1; nodi.next()) {
        tipo = int(nodi.field(QStringLiteral("TIPOGENERAZIONERFC")).asInteger());
        if (tipo > 1)
            impianto = nodi.field(QStringLiteral("IDUNICO")).asInteger();
    }
    return tipo;
}
