#pragma once
// The calculation data of the certificate fixture (progetto_certificato_prova.h), for the tests
// of the calculation data section of the national XML: the site's climate series, the kind of
// work and the building permit, a stairwell heated by another plant beside the unheated garage,
// the two seasons, the monthly rows of heating, hot water, cooling and transport of a last
// calculation with its reference passes, the legal checks, the energy balance and the fuel
// summary. The heating and hot-water rows are written as the engine writes a season, their
// columns starting with October.

#include "calc/routines/base/mensili.h"
#include "common/months.h"
#include "support/progetto_certificato_prova.h"

#include <array>

namespace calcolo_certificato_prova {

// Shares of a year's value by calendar month.
inline constexpr std::array<double, 12> kInverno = {0.21, 0.18, 0.13, 0.05, 0, 0, 0, 0, 0, 0, 0.17, 0.26};
inline constexpr std::array<double, 12> kEstate = {0, 0, 0, 0, 0.05, 0.2, 0.35, 0.3, 0.1, 0, 0, 0};
inline constexpr std::array<double, 12> kAnno = {0.085, 0.077, 0.085, 0.082, 0.085, 0.082,
                                                 0.085, 0.085, 0.082, 0.085, 0.082, 0.085};

inline Mensili Ripartisci(double annuo, const std::array<double, 12> &quote)
{
    Mensili m{};
    for (size_t i = 0; i < 12; ++i)
        m[i] = annuo * quote[i];
    return m;
}

// The same value in every month with a share, 0 in the others (an efficiency).
inline Mensili Costante(double valore, const std::array<double, 12> &quote)
{
    Mensili m{};
    for (size_t i = 0; i < 12; ++i)
        m[i] = quote[i] > 0 ? valore : 0;
    return m;
}

} // namespace calcolo_certificato_prova

// A monthly result row of the item, plant -1: `mesi` by calendar month, written in the columns
// from `primoMese` (0 January) on, each with its month's name; `altri` sets further fields (the
// reference passes' totals).
inline void RigaMensileProva(db::Table &t, qint64 voce, int ordine, const Mensili &mesi, double totale,
                             int primoMese = 0, ValoriProva altri = {})
{
    t.append();
    t.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(voce);
    t.field(QStringLiteral("ORDINE")).setInteger(ordine);
    t.field(QStringLiteral("IDIMPIANTO")).setInteger(-1);
    t.field(QStringLiteral("UNITAMISURA")).setString(QStringLiteral("kWh"));
    for (int colonna = 1; colonna <= 12; ++colonna) {
        const size_t mese = size_t((primoMese + colonna - 1) % 12);
        t.field(ColonnaNomeMese(colonna)).setString(QLatin1String(MesiAbbreviati[mese]));
        t.field(ColonnaMese(colonna, QString())).setDouble(mesi[mese]);
    }
    t.field(QStringLiteral("TOTALE")).setDouble(totale);
    for (const auto &[campo, v] : altri)
        t.field(QLatin1String(campo)).setValue(v);
    t.post();
}

// The row of a season (-1, -101): the days of each of its months in season order, from
// `primoMese`, and the count of its months.
inline void RigaStagioneProva(db::Table &t, int primoMese, std::initializer_list<int> giorni)
{
    t.append();
    t.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(-1);
    t.field(QStringLiteral("ORDINE")).setInteger(-101);
    t.field(QStringLiteral("IDIMPIANTO")).setInteger(-1);
    int colonna = 0;
    for (int g : giorni) {
        ++colonna;
        t.field(ColonnaNomeMese(colonna))
            .setString(QLatin1String(MesiAbbreviati[size_t((primoMese + colonna - 1) % 12)]));
        t.field(ColonnaMese(colonna, QString())).setDouble(g);
    }
    t.field(QStringLiteral("MESIRISCALDAMENTO")).setInteger(colonna);
    t.post();
}

// What the fixture adds to the project and to the certificate's tables.
struct CalcoloCertificatoProva {
    qint64 vanoScala = 0;
};

inline CalcoloCertificatoProva RiempiCalcoloCertificatoProva(Pratica &pratica, ContestoCertificato &contesto,
                                                             const ProgettoCertificatoProva &progetto)
{
    using namespace calcolo_certificato_prova;
    using progetto_certificato_prova::Chiave;
    using progetto_certificato_prova::Imposta;
    CalcoloCertificatoProva c;

    // the site: Firenze's climate, a renovation of a building of 1968 with its permit, the rules of
    // June 2020 (a private building: the minimum requirements of 2015)
    db::Table &dati = pratica.DBISAMTableDATI;
    dati.first();
    Imposta(dati, {{"DATAAPPLICAZIONE", QDate(2020, 6, 1)},
                   {"TIPOINTERVENTO", QStringLiteral("13")},
                   {"TIPOVALUTAZIONE", 1},
                   {"NUMEROPIANI", QStringLiteral("4")},
                   {"PERMESSODATA", QDate(1967, 11, 20)},
                   {"ALTITUDINE", 50}});
    static constexpr double temperature[12] = {5.9, 7.4, 10.5, 13.6, 18.0, 22.0, 25.0, 24.6, 20.6, 15.6, 10.3, 6.6};
    static constexpr double umidita[12] = {78.0, 74.5, 71.2, 70.8, 69.0, 65.3, 60.1, 61.7, 67.4, 74.9, 79.6, 80.2};
    static constexpr double orizzontale[12] = {5.6, 8.5, 12.6, 17.4, 21.3, 23.6, 24.8, 21.3, 15.7, 10.5, 6.4, 4.9};
    // the orientations' share of the horizontal irradiation, in the fields' order N NE E SE S SW W NW
    static constexpr std::pair<const char *, double> orientamenti[] = {
        {"N", 0.28}, {"NE", 0.41}, {"E", 0.62}, {"SE", 0.79}, {"S", 0.88}, {"SW", 0.77}, {"W", 0.60}, {"NW", 0.40}};
    dati.edit();
    for (size_t m = 0; m < 12; ++m) {
        const QLatin1String mese(MesiAbbreviati[m]);
        dati.field(QStringLiteral("GLASER_TEMPEXT_") + mese).setDouble(temperature[m]);
        dati.field(QStringLiteral("GLASER_UMIDITAEXT_") + mese).setDouble(umidita[m]);
        dati.field(QStringLiteral("IRRADIAMENTOORIZ") + mese).setDouble(orizzontale[m]);
        for (const auto &[o, quota] : orientamenti)
            dati.field(QStringLiteral("IRRADIAMENTO") + QLatin1String(o) + mese).setDouble(orizzontale[m] * quota);
    }
    dati.post();

    // the garage's months, and a stairwell of the condominium heated by its own plant
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    albero.locate(QStringLiteral("IDUNICO"), progetto.autorimessa);
    static constexpr double garage[12] = {9.8, 10.6, 12.4, 14.5, 17.6, 20.4, 22.3, 22.1, 19.8, 16.3, 13.0, 10.5};
    albero.edit();
    albero.field(QStringLiteral("FATTOREBTRX")).setString(QStringLiteral("4"));
    for (size_t m = 0; m < 12; ++m) {
        const QLatin1String mese(MesiAbbreviati[m]);
        albero.field(QStringLiteral("GLASER_TEMP_") + mese).setDouble(garage[m]);
        albero.field(QStringLiteral("APPORTISOLARI_ZONE_NONRSC_") + mese).setDouble(orizzontale[m] * 4.2);
        albero.field(QStringLiteral("DISPINFRAROSSA_ZONE_NONRSC_") + mese).setDouble(3.5);
        albero.field(QStringLiteral("APPORTISOLARI_W_ZONE_NONRSC_") + mese).setDouble(12.0);
    }
    albero.post();
    AppendiZonaProgetto(pratica, QStringLiteral("Vano scala"), true);
    c.vanoScala = Chiave(albero);
    Imposta(albero, {{"ZONANONRISCALDATA", false}, {"CATEGORIAZONA", QStringLiteral("E1 (1)")}});
    // the building's volume and heat capacity, the heat pump's seasonal factor
    albero.locate(QStringLiteral("TIPO"), 0);
    Imposta(albero, {{"VOLUMELORDO", 450.75}, {"CAPACITATERMICAZONA", 21580.0}});
    // the flat's hot water, its emission efficiency; the zones' natural ventilation flows (m³/s, to
    // the 4 decimals the calculation stores): 0.5 h⁻¹ over the flat's 230.85 m³ (115.425 m³/h), 1.2
    // h⁻¹ over the office's 120 m³ (144 m³/h: air changes taken for its toilets)
    albero.locate(QStringLiteral("IDUNICO"), progetto.zonaAbitazione);
    Imposta(albero, {{"ZONACONACS", true}, {"ETAWER", 0.95}, {"VENTILAZIONENATURALE", 0.0321}});
    albero.locate(QStringLiteral("IDUNICO"), progetto.zonaUffici);
    Imposta(albero, {{"VENTILAZIONENATURALE", 0.04}, {"TASSORICAMBIOARIA", 1.2}, {"MINIMOARIABAGNI", true}});

    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    q.first();
    Imposta(q, {{"CIVICO", QStringLiteral("12")},
                {"XML_PROCEDURACALCOLO", 1},
                {"CO2H", 19.87},
                {"CO2C", 2.11},
                {"CO2W", 4.32},
                {"CO2T", 1.25}});

    // the seasons: heating 1 November to 15 April, cooling 8 June to 14 September
    db::Table &h = contesto.DBISAMTableVERIFICHEMENSILITEMP;
    db::Table &rfc = contesto.DBISAMTableVERIFICHEMENSILIRFCTEMP;
    RigaStagioneProva(h, 10, {30, 31, 31, 28, 31, 15});
    RigaStagioneProva(rfc, 5, {23, 31, 31, 14});

    // heating and hot water of the building, columns from October; the reference passes' totals
    const auto riscaldamento = [&](int ordine, double annuo, const std::array<double, 12> &quote = kInverno,
                                   ValoriProva altri = {}, qint64 voce = -1) {
        RigaMensileProva(h, voce, ordine, Ripartisci(annuo, quote), annuo, 9, altri);
    };
    riscaldamento(-201, 310);
    riscaldamento(2, 2650);
    riscaldamento(4, 1480);
    riscaldamento(5, 1920);
    riscaldamento(70, 7400, kInverno, {{"TOTALE_2015", 6800.0}, {"TOTALE_2021", 6300.0}});
    riscaldamento(10, 120);
    riscaldamento(7, 7500);
    riscaldamento(11, 7600);
    riscaldamento(12, 380);
    RigaMensileProva(h, -1, 13, Costante(0.95, kInverno), 0.95, 9);
    RigaMensileProva(h, -1, 14, Costante(95.0, kInverno), 95.0, 9);
    riscaldamento(15, 8400);
    riscaldamento(16, 420);
    RigaMensileProva(h, -1, 17, Costante(0.9524, kInverno), 0.9524, 9);
    riscaldamento(18, 8820);
    riscaldamento(27, 9700);
    riscaldamento(21, 150, kInverno, {}, -999990);
    riscaldamento(-20, 40);
    riscaldamento(-21, 60);
    riscaldamento(21, 9870, kInverno, {{"TOTALE_2015", 8420.0}, {"TOTALE_2021", 7650.0}});
    riscaldamento(280, 1180, kInverno, {{"TOTALE_2015", 1320.0}, {"TOTALE_2021", 1410.0}});
    riscaldamento(29, 11050);
    riscaldamento(8, 54.75, kAnno);
    riscaldamento(9, 1720, kAnno);
    riscaldamento(9, 1720, kAnno, {}, progetto.zonaAbitazione);
    riscaldamento(-7, 210, kAnno);
    riscaldamento(22, 2090, kAnno);
    riscaldamento(28, 2320, kAnno);
    riscaldamento(23, 35, kAnno);
    riscaldamento(-23, 20, kAnno);
    riscaldamento(24, 2450, kAnno, {{"TOTALE_2015", 2100.0}, {"TOTALE_2021", 1980.0}});
    riscaldamento(24, 45, kAnno, {}, -999990);
    riscaldamento(281, 310, kAnno, {{"TOTALE_2015", 420.0}, {"TOTALE_2021", 460.0}});
    riscaldamento(30, 2760, kAnno);
    RigaMensileProva(h, -10 * progetto.pompaDiCalore, -512, {}, 3.2);

    // cooling, columns in calendar order; the transmission of the certificate fixture made again
    // over the summer months
    if (rfc.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {-1, 1}))
        rfc.remove();
    const auto raffrescamento = [&](int ordine, double annuo, ValoriProva altri = {}, qint64 voce = -1) {
        RigaMensileProva(rfc, voce, ordine, Ripartisci(annuo, kEstate), annuo, 0, altri);
    };
    raffrescamento(-201, 40);
    raffrescamento(1, 1210);
    raffrescamento(2, 380);
    raffrescamento(4, 1650);
    raffrescamento(5, 960);
    raffrescamento(70, 1480, {{"TOTALE_2015", 1350.0}, {"TOTALE_2021", 1290.0}});
    raffrescamento(11, 1520);
    raffrescamento(13, 60);
    raffrescamento(14, 45);
    raffrescamento(15, 30);
    raffrescamento(16, 25);
    raffrescamento(19, 1680);
    raffrescamento(31, 1720);
    raffrescamento(-24, 15);
    raffrescamento(20, 70);
    raffrescamento(-25, 20);
    raffrescamento(23, 1190, {{"TOTALE_2015", 980.0}, {"TOTALE_2021", 910.0}});
    raffrescamento(284, 520, {{"TOTALE_2015", 610.0}, {"TOTALE_2021", 640.0}});
    raffrescamento(24, 1710);

    // the lift
    db::Table &tra = contesto.DBISAMTableVERIFICHEMENSILITRATEMP;
    for (const auto &[ordine, annuo] :
         {std::pair{7, 820.0}, std::pair{9, 1600.0}, std::pair{8, 410.0}, std::pair{10, 2010.0}})
        RigaMensileProva(tra, -1, ordine, Ripartisci(annuo, kAnno), annuo);

    // the legal checks: the building's values and the reference building's limits
    for (const auto &[tipo, limite, calcolato] :
         {std::tuple{"EtaH", 0.78, 0.81}, std::tuple{"EtaC", 1.84, 2.85}, std::tuple{"EtaW", 0.52, 0.69},
          std::tuple{"Ht", 0.58, 0.49}, std::tuple{"Asol,est", 0.04, 0.03}})
        AggiungiRigaProva(contesto.DBISAMTableVERIFICHELEGGETEMP,
                          {{"TIPOCALCOLO", QLatin1String(tipo)}, {"LIMITE", limite}, {"CALCOLATO", calcolato}});
    for (const auto &[ordine, quota] :
         {std::pair{181, 62.5}, std::pair{182, 30.2}, std::pair{170, 51.3}, std::pair{184, 58.9}, std::pair{180, 54.0}})
        AggiungiRigaProva(contesto.DBISAMTableVERIFICHELEGGETEMP,
                          {{"ORDINE", ordine}, {"LIMITE", 50.0}, {"CALCOLATO", quota}});

    // the energy balance and the fuel summary of the project window
    const QString bilancio = pratica.DBISAMTableBILANCIOENERGETICO.tableName();
    for (const auto &[descrizione, unita, totale] :
         {std::tuple{"Energia termica da metano \"delivered\"", "kWh", 11800.0},
          std::tuple{"Energia elettrica da rete \"delivered\"", "kWh,el", 2450.0},
          std::tuple{"Energia elettrica totale da fotovoltaico \"on site\"", "kWh,el", 2500.0},
          std::tuple{"Energia elettrica totale da fotovoltaico \"exported\"", "kWh,el", 850.0}})
        AggiungiRigaProva(
            db::Database::memory(), bilancio,
            {{"DESCRIZIONE", QString::fromUtf8(descrizione)}, {"UM", QLatin1String(unita)}, {"TOTALE", totale}});
    const QString riepilogo = pratica.DBISAMTableRIEPILOGOCOMBUSTIBILI.tableName();
    const auto combustibile = [&](int ordine, const char *nome, const char *unita, double rsc, double acs, double rfc) {
        db::Table t(db::Database::memory(), riepilogo);
        t.open();
        t.append();
        t.field(QStringLiteral("ORDINE")).setInteger(ordine);
        t.field(QStringLiteral("COMBUSTIBILE")).setString(QString::fromUtf8(nome));
        t.field(QStringLiteral("UMCONSUMO")).setString(QString::fromUtf8(unita));
        for (const auto &[campo, annuo, quote] :
             {std::tuple{"RSCCONSUMO", rsc, kInverno}, std::tuple{"ACSCONSUMO", acs, kAnno},
              std::tuple{"RFCCONSUMO", rfc, kEstate}}) {
            t.field(QLatin1String(campo)).setDouble(annuo);
            for (size_t m = 0; m < 12; ++m)
                t.field(QLatin1String(campo) + QLatin1String(MesiAbbreviati[m])).setDouble(annuo * quote[m]);
        }
        t.post();
    };
    combustibile(1, "Metano", "Nm³", 1012.4, 168.0, 0);
    combustibile(2, "Energia elettrica", "kWh", 0, 0, 590.0);
    return c;
}
