// The workbooks of the results on small result tables, reopened by a spreadsheet reader.

#include "analysis/exports/export_xls.h"
#include "calc/engine/results/totali_rendimenti.h"
#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/os/shell_open.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"
#include "support/lettura_xlsx.h"
#include "support/righe_prova.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using lettura_xlsx::Cartella;
using lettura_xlsx::Foglio;

// Names for the month columns, counted from October. Mensile takes the first ones for its number
// of months, so the cooling rows carry these labels too; the tests read the month names on the
// heating sheet alone.
const char *const kMesiStagione[] = {"OTT", "NOV", "DIC", "GEN", "FEB", "MAR", "APR"};

// A project whose result tables hold a few rows: a heating season of seven months, a cooling
// one of four, lighting over the year, four legal checks of which one is hidden.
struct RisultatiXLS {
    // Creates the result tables under names built from a prefix and the project's component name,
    // then opens them through the project. The order matters, as the project's tables refer to
    // what has just been created.
    RisultatiXLS()
    {
        for (const schema::TabellaRisultati &r : schema::TabelleRisultati())
            r.crea(schema::NomeTabellaRisultati(QLatin1String(r.prefisso), pratica.NomeComponente()));
        for (db::Table *t : pratica.TabelleRisultati())
            t->open();
        // The figures agree with each other: 1234.5 + 7890.12 = 9124.62, and the renewable part is
        // 13.53 % of that.
        AggiungiRigaProva(pratica.DBISAMTableENERGIAPRIMARIA,
                          {{"ORDINE", 1}, {"SERVIZIO", "Riscaldamento (H)"}, {"UM", "kWh"}, {"EPREN", 1234.5},
                           {"EPNREN", 7890.12}, {"EPTOT", 9124.62}, {"QR", 13.53}});
        // The description starts with an equals sign so that a test can tell whether the writer
        // stores it as text or as a formula. The services not listed stay null and give the blank
        // cell expected in D3.
        AggiungiRigaProva(pratica.DBISAMTableBILANCIOENERGETICO,
                          {{"ORDINE", 1}, {"DESCRIZIONE", "=SOMMA(C3:C9)"}, {"UM", "kWh"}, {"RSC", 100}, {"TOTALE", 100}});
        // One row feeds two sheets, fuel consumption and costs. The cost follows from the others:
        // 950.5 × 0.95 = 902.975, rounded to 902.98.
        AggiungiRigaProva(pratica.DBISAMTableRIEPILOGOCOMBUSTIBILI,
                          {{"ORDINE", 1}, {"COMBUSTIBILE", "Metano"}, {"UMCONSUMO", "Sm³"}, {"RSCCONSUMO", 950.5},
                           {"TOTALECONSUMO", 950.5}, {"COSTOUNITARIO", 0.95}, {"RSCCOSTO", 902.98}, {"TOTALECOSTO", 902.98}});
        // The image number decides the mark: 1 passed, 0 failed, -1 no outcome. The third row is a
        // heading, whose calculated value of 0 is turned into null when stored, while its limit
        // stays a real 0; the two ways of showing nothing are thus both covered.
        const struct {
            int ordine;
            const char *descrizione;
            int immagine;
            double calcolato, limite;
            bool visibile;
        } verifiche[] = {{1, "Indice EPgl,nren", 1, 80.5, 90, true},
                         {2, "Trasmittanza media", 0, 0.61, 0.53, true},
                         {3, "VERIFICHE DEL D.M. 26/06/2015", -1, 0, 0, true},
                         {4, "Riga nascosta", 1, 1, 1, false}};
        for (const auto &v : verifiche)
            AggiungiRigaProva(pratica.DBISAMTableVERIFICHELEGGE,
                              {{"ORDINE", v.ordine}, {"TIPOCALCOLO", "EPgl"}, {"DESCRIZIONE", v.descrizione},
                               {"IMMAGINE", v.immagine}, {"CALCOLATO", v.calcolato == 0 ? QVariant() : QVariant(v.calcolato)},
                               {"LIMITE", v.limite}, {"UNITA", "kWh/m²"}, {"ESITO", v.immagine == 1 ? "VERIFICATO" : ""},
                               {"VISIBILE", v.visibile}});
        // Different lengths put the "Totale" column in different places: K for seven months, H for
        // four, P for twelve.
        Mensile(pratica.DBISAMTableVERIFICHEMENSILI, 7, 11, "QH,nd");
        Mensile(pratica.DBISAMTableVERIFICHEMENSILIRFC, 4, 11, "QC,nd");
        Mensile(pratica.DBISAMTableVERIFICHEMENSILIILL, 12, 3, "QL,el");
        // Adding rows leaves the cursors on the last one, so they go back to the start and the
        // tests begin from a known position.
        for (db::Table *t : pratica.TabelleRisultati())
            t->first();
    }
    // Each fixture gives its project the same component name, and with it the same table names, so
    // the project is released before the next test creates them again.
    ~RisultatiXLS() { pratica.Rilascia(); }

    // One row of the building with `mesi` months from October: month j holds j, its 2021 value 100 j.
    static void Mensile(db::Table &t, int mesi, int ordine, const char *tipo)
    {
        // The key -1 marks the row as the whole building's. The number of months is at most 7, or
        // exactly 12: kMesiStagione has seven names, and a full year uses the numbers 1 to 12
        // instead.
        t.append();
        t.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(-1);
        t.field(QStringLiteral("ORDINE")).setInteger(ordine);
        t.field(QStringLiteral("TIPOCALCOLO")).setString(QLatin1String(tipo));
        t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Fabbisogno"));
        t.field(QStringLiteral("UNITAMISURA")).setString(QStringLiteral("kWh"));
        // The same field holds the number of months in the cooling and lighting tables too,
        // whatever its name suggests.
        t.field(QStringLiteral("MESIRISCALDAMENTO")).setInteger(mesi);
        for (int j = 1; j <= mesi; ++j) {
            t.field(QStringLiteral("NOMEMESE%1").arg(j))
                .setString(mesi == 12 ? QString::number(j) : QLatin1String(kMesiStagione[j - 1]));
            // The two series differ by a factor of 100, so a cell shows at once which one the
            // export read: the third month is 3 in one and 300 in the other.
            t.field(QStringLiteral("MESE%1").arg(j)).setDouble(j);
            t.field(QStringLiteral("MESE%1_2021").arg(j)).setDouble(100 * j);
        }
        // The sum of 1 to n, and a hundred times it for the 2021 series: seven months give 28 and
        // 2,800.
        t.field(QStringLiteral("TOTALE")).setDouble(mesi * (mesi + 1) / 2.0);
        t.field(QStringLiteral("TOTALE_2021")).setDouble(50.0 * mesi * (mesi + 1));
        t.post();
    }

    // Writes the workbook and reads it back from disk, so the tests judge the file and not the
    // writer's internal state. Each call replaces the same file; an earlier result stays usable
    // because it has already been read into memory.
    Cartella Esporta(int tipo, int tipoStampa)
    {
        TExportXLSForm(pratica, tipo, tipoStampa).CompilaExportXLS(file);
        Cartella c = lettura_xlsx::Leggi(file);
        EXPECT_TRUE(c.letta) << c.messaggi.toStdString();
        return c;
    }

    Pratica pratica{QStringLiteral("PraticaXLS")};
    QTemporaryDir dir;
    // Has to stay after dir: members are initialised in the order of their declaration, and this
    // path is built from the folder.
    QString file = dir.filePath(QStringLiteral("cartella.xlsx"));
};

// Keeps the order of the sheets, so comparing the list checks their sequence as well as their
// names.
QStringList Nomi(const Cartella &c)
{
    QStringList n;
    for (const Foglio &f : c.fogli)
        n << f.nome;
    return n;
}

// No cell of the workbook is a formula.
void SenzaFormule(const Cartella &c)
{
    // Goes through the cells that exist in the file, whatever their position, so a formula outside
    // the expected range would be found too.
    for (const Foglio &f : c.fogli)
        for (auto it = f.celle.begin(); it != f.celle.end(); ++it)
            EXPECT_NE(it.value().tipo, "f") << f.nome.toStdString() << " " << it.key().toStdString();
}

TEST(ExportXLS, TheEnergyBalanceHasItsFourSheetsInOrder)
{
    RisultatiXLS r;
    const Cartella c = r.Esporta(1, 0);
    const QStringList titoli{"RIPARTIZIONE DELL'ENERGIA PRIMARIA", "BILANCIO ENERGETICO DELL'EDIFICIO",
                             "RIPARTIZIONE DEL FABBISOGNO DI COMBUSTIBILE TRA I SERVIZI",
                             "RIPARTIZIONE DEI COSTI TRA I SERVIZI"};
    ASSERT_EQ(c.fogli.size(), 4);
    const QStringList nomi = Nomi(c);
    // Sheet names have to differ within a workbook, and these titles are cut short to serve as
    // names. As a set they must still be four.
    EXPECT_EQ(QSet<QString>(nomi.begin(), nomi.end()).size(), 4);
    for (int i = 0; i < 4; ++i) {
        const Foglio &f = c.fogli[i];
        // Spreadsheets accept at most 31 characters for a sheet name. The longer titles are
        // therefore checked as beginning with the name, while cell A1 keeps the full text.
        EXPECT_LE(f.nome.size(), 31);
        EXPECT_TRUE(titoli[i].startsWith(f.nome)) << f.nome.toStdString();
        const lettura_xlsx::Cella titolo = f.cella(QStringLiteral("A1"));
        EXPECT_EQ(titolo.valore.toString(), titoli[i]);
        EXPECT_EQ(titolo.riempimento, "D9E1F2");
        EXPECT_TRUE(titolo.grassetto);
        // The title spans the columns of its table: six on the first sheet, A to F, and eight on
        // the other three, A to H.
        EXPECT_EQ(f.unioni, QStringList{i == 0 ? "A1:F1" : "A1:H1"});
        EXPECT_EQ(f.altezze.value(1), 25);
        EXPECT_EQ(f.altezze.value(2), 37);
        EXPECT_EQ(f.larghezze.value("A"), 300);
        EXPECT_EQ(f.larghezze.value("B"), 100);
        EXPECT_EQ(f.larghezze.value(i == 0 ? "F" : "H"), i == 0 ? 150 : 125);
        const lettura_xlsx::Cella intestazione = f.cella(QStringLiteral("A2"));
        EXPECT_EQ(intestazione.riempimento, "808080");
        EXPECT_EQ(intestazione.colore, "FFFFFF");
        EXPECT_EQ(intestazione.bordo, "thin");
    }
    const Foglio &ep = c.fogli[0];
    EXPECT_EQ(ep.cella(QStringLiteral("F2")).valore.toString(), "Quota da rinnovabili");
    EXPECT_EQ(ep.cella(QStringLiteral("A3")).valore.toString(), "Riscaldamento (H)");
    // The value has to be a real number with its format beside it. Text reading 7.890,12 would
    // look the same but could not be added up.
    const lettura_xlsx::Cella numero = ep.cella(QStringLiteral("D3"));
    EXPECT_EQ(numero.tipo, "n");
    EXPECT_DOUBLE_EQ(numero.valore.toDouble(), 7890.12);
    EXPECT_EQ(numero.formato, "#,##0.00");
    EXPECT_EQ(numero.allineamento, "right");
    EXPECT_EQ(numero.carattere, "Arial");
    EXPECT_EQ(numero.dimensione, 8);
    // a description that looks like a formula stays its text
    const lettura_xlsx::Cella descrizione = c.fogli[1].cella(QStringLiteral("A3"));
    // The type shows how the cell is stored. The text alone would not be enough, since a formula
    // could be read back with the same characters.
    EXPECT_EQ(descrizione.tipo, "s");
    EXPECT_EQ(descrizione.valore.toString(), "=SOMMA(C3:C9)");
    EXPECT_EQ(descrizione.allineamento, "left");
    EXPECT_TRUE(c.fogli[1].cella(QStringLiteral("D3")).valore.isNull());  // no value, a blank
    EXPECT_EQ(c.fogli[2].cella(QStringLiteral("B3")).valore.toString(), QStringLiteral("Sm³"));
    EXPECT_EQ(c.fogli[3].cella(QStringLiteral("B2")).valore.toString(), "Costo unitario");
    EXPECT_DOUBLE_EQ(c.fogli[3].cella(QStringLiteral("B3")).valore.toDouble(), 0.95);
    SenzaFormule(c);
}

TEST(ExportXLS, TheChecksAndTheMonthsOfTheRealBuilding)
{
    RisultatiXLS r;
    // Type 2 with print choice 3 includes lighting; choice 2, at the end of the test, leaves that
    // sheet out.
    const Cartella c = r.Esporta(2, 3);
    EXPECT_EQ(Nomi(c), (QStringList{"VERIFICHE DI LEGGE", "RISCALDAMENTO", "RAFFRESCAMENTO", "ILLUMINAZIONE"}));
    ASSERT_EQ(c.fogli.size(), 4);
    const Foglio &v = c.fogli[0];
    EXPECT_EQ(v.cella(QStringLiteral("A1")).valore.toString(), "Verifiche di legge");
    EXPECT_EQ(v.unioni, QStringList{"A1:G1"});
    EXPECT_EQ(v.cella(QStringLiteral("G2")).valore.toString(), "ESITO");
    // the marks: green passed, red failed, none without an outcome; the hidden row is left out
    EXPECT_EQ(v.cella(QStringLiteral("C3")).riempimento, "008000");
    // The mark is the cell's fill, and its text is a single space instead of a symbol.
    EXPECT_EQ(v.cella(QStringLiteral("C3")).valore.toString(), " ");
    EXPECT_EQ(v.cella(QStringLiteral("C4")).riempimento, "C10000");
    EXPECT_EQ(v.cella(QStringLiteral("C5")).riempimento, "");
    EXPECT_EQ(v.cella(QStringLiteral("B5")).valore.toString(), "VERIFICHE DEL D.M. 26/06/2015");
    // The hidden check is the fourth row and would have landed on row 6, right after the heading.
    EXPECT_FALSE(v.celle.contains(QStringLiteral("B6")));
    EXPECT_DOUBLE_EQ(v.cella(QStringLiteral("D3")).valore.toDouble(), 80.5);
    EXPECT_DOUBLE_EQ(v.cella(QStringLiteral("E4")).valore.toDouble(), 0.53);
    EXPECT_TRUE(v.cella(QStringLiteral("E5")).valore.isNull());  // a limit of 0 shows empty, as on the page
    EXPECT_EQ(v.larghezze.value("B"), 550);
    EXPECT_EQ(v.larghezze.value("C"), 17);

    // seven months of heating: the title over A to K, "Totale" in K
    const Foglio &h = c.fogli[1];
    EXPECT_EQ(h.cella(QStringLiteral("A1")).valore.toString(),
              "Dispersioni, apporti e fabbisogni mensili UNI/TS 11300 - RISCALDAMENTO");
    EXPECT_EQ(h.cella(QStringLiteral("A1")).riempimento, "C10000");
    EXPECT_EQ(h.unioni, QStringList{"A1:K1"});
    EXPECT_EQ(h.cella(QStringLiteral("D2")).valore.toString(), "OTT");
    EXPECT_EQ(h.cella(QStringLiteral("J2")).valore.toString(), "APR");
    EXPECT_EQ(h.cella(QStringLiteral("K2")).valore.toString(), "Totale");
    EXPECT_EQ(h.larghezze.value("K"), 100);
    EXPECT_EQ(h.larghezze.value("D"), 75);
    EXPECT_EQ(h.larghezze.value("B"), 350);
    EXPECT_DOUBLE_EQ(h.cella(QStringLiteral("D3")).valore.toDouble(), 1);
    // The sum of the months 1 to 7, taken from the table's own total field.
    EXPECT_DOUBLE_EQ(h.cella(QStringLiteral("K3")).valore.toDouble(), 28);
    EXPECT_EQ(h.cella(QStringLiteral("K3")).formato, "#,##0.00");
    // Three fixed columns, four months in D to G and the total in H.
    EXPECT_EQ(c.fogli[2].unioni, QStringList{"A1:H1"});
    EXPECT_EQ(c.fogli[2].cella(QStringLiteral("A1")).riempimento, "D9E1F2");
    EXPECT_EQ(c.fogli[3].cella(QStringLiteral("A1")).riempimento, "FFE97F");
    EXPECT_EQ(c.fogli[3].larghezze.value("D"), 50);
    // Twelve months fill D to O, which moves the total to P; the narrower month columns, 50
    // instead of 75, go with this longer sheet.
    EXPECT_EQ(c.fogli[3].cella(QStringLiteral("P2")).valore.toString(), "Totale");
    SenzaFormule(c);

    // without lighting two monthly sheets
    EXPECT_EQ(Nomi(r.Esporta(2, 2)), (QStringList{"VERIFICHE DI LEGGE", "RISCALDAMENTO", "RAFFRESCAMENTO"}));
}

TEST(ExportXLS, TheReferenceBuildingTakesThe2021MonthsAndTheSameChecks)
{
    RisultatiXLS r;
    // The real building is exported and read before the second export writes over the same file.
    const Cartella reale = r.Esporta(2, 2);
    const Cartella riferimento = r.Esporta(3, 2);
    ASSERT_EQ(riferimento.fogli.size(), 3);
    // The sets of cells are compared before the values, so a cell present in just one of the two
    // workbooks is noticed; the loop alone would miss one added to the reference building.
    EXPECT_EQ(riferimento.fogli[0].celle.keys(), reale.fogli[0].celle.keys());
    for (const QString &k : reale.fogli[0].celle.keys())
        EXPECT_EQ(riferimento.fogli[0].cella(k).valore, reale.fogli[0].cella(k).valore) << k.toStdString();
    const Foglio &h = riferimento.fogli[1];
    EXPECT_EQ(h.cella(QStringLiteral("J2")).valore.toString(), "APR");
    // The 2021 series is a hundred times the ordinary one: 100 for October, 700 for April as the
    // seventh month, 2,800 in total. Values of 1, 7 and 28 would mean the real building's columns
    // had been read.
    EXPECT_DOUBLE_EQ(h.cella(QStringLiteral("D3")).valore.toDouble(), 100);
    EXPECT_DOUBLE_EQ(h.cella(QStringLiteral("J3")).valore.toDouble(), 700);
    EXPECT_DOUBLE_EQ(h.cella(QStringLiteral("K3")).valore.toDouble(), 2800);
    // The name comes without folder or extension; the command's test shows .xlsx being added to
    // it.
    EXPECT_EQ(NomeFileExportXLS(3), "verifiche complete ed EPI Edificio riferimento");
}

// Gives an empty array when the file cannot be opened, and the exact bytes otherwise, which is
// stricter than comparing cells read back from it.
QByteArray BytesCartella(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A row of the building's heating results with its months from October.
void RigaRiscaldamento(db::Table &t, int ordine, const char *tipo, const char *unita, std::vector<double> mesi,
                       double totale)
{
    // The number of months is fixed at seven, as in the fixture's heating row. A shorter list
    // leaves the remaining months null. The symbol doubles as the description, since the tests
    // find these rows by symbol.
    t.append();
    t.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(-1);
    t.field(QStringLiteral("ORDINE")).setInteger(ordine);
    t.field(QStringLiteral("TIPOCALCOLO")).setString(QLatin1String(tipo));
    t.field(QStringLiteral("DESCRIZIONE")).setString(QLatin1String(tipo));
    t.field(QStringLiteral("UNITAMISURA")).setString(QLatin1String(unita));
    t.field(QStringLiteral("MESIRISCALDAMENTO")).setInteger(7);
    // The list counts from 0 and the fields from 1, so the first value goes into MESE1.
    for (size_t j = 0; j < mesi.size(); ++j)
        t.field(QStringLiteral("MESE%1").arg(j + 1)).setDouble(mesi[j]);
    t.field(QStringLiteral("TOTALE")).setDouble(totale);
    t.post();
}

TEST(ExportXLS, AnEfficiencysTotalIsTheRatioOfTheSeasonsTotalsAndAVolumeHasNone)
{
    RisultatiXLS r;
    db::Table &h = r.pratica.DBISAMTableVERIFICHEMENSILI;
    // the need of the fixture (ORDINE 11) is 1 .. 7 kWh; emission losses of 3 kWh in October only:
    // 25 % in October, 100 % after it; over the season 28 / (28 + 3)
    RigaRiscaldamento(h, 12, "QH,l,e", "kWh", {3, 0, 0, 0, 0, 0, 0}, 3);
    // October has a need of 1 kWh and losses of 3, so 1 / (1 + 3) = 25 %. The total of 0 is a
    // placeholder that the totals' routine has to replace; if it remained, the check on the ratio
    // would fail.
    RigaRiscaldamento(h, 13, "etaE", "%", {25, 100, 100, 100, 100, 100, 100}, 0);
    RigaRiscaldamento(h, 8, "Vw", "l/gg", {120, 120, 120, 120, 120, 120, 120}, 0);
    // Its months are plausible, but the table lacks the energies they came from, so no seasonal
    // ratio can be formed and none may be invented from the percentages.
    RigaRiscaldamento(h, 6, "etaU,H", "%", {90, 91, 92, 93, 94, 95, 96}, 0);
    // a generation efficiency without the generators' input: a season without that energy
    RigaRiscaldamento(h, 19, "etaGn", "%", {0, 0, 0, 0, 0, 0, 0}, 0);
    // the efficiencies' totals as the calculation leaves them at the end of its pass
    ScriviTotaliRendimenti(h, false, QString());
    h.first();
    const Cartella c = r.Esporta(2, 2);
    const Foglio &f = c.fogli[1];
    // Collects the cells of column K, the total for seven months, by the symbol in column A. Their
    // position does not matter, which helps because the added rows have order numbers on both
    // sides of the fixture's.
    QMap<QString, lettura_xlsx::Cella> totali;
    for (int riga = 3; f.celle.contains(QStringLiteral("A%1").arg(riga)); ++riga)
        totali.insert(f.cella(QStringLiteral("A%1").arg(riga)).valore.toString(), f.cella(QStringLiteral("K%1").arg(riga)));
    // The brackets used below would quietly insert an empty cell for a missing symbol, so the
    // row's presence is settled first.
    ASSERT_TRUE(totali.contains(QStringLiteral("etaE")));
    // not the months' mean, 89.29; to the 2 decimals the row keeps
    EXPECT_NEAR(totali[QStringLiteral("etaE")].valore.toDouble(), 28.0 / 31 * 100, 0.005);
    EXPECT_FALSE(totali[QStringLiteral("etaE")].nota.isEmpty());
    // A season without energy would be a division by zero. The total stays empty, which differs
    // from an efficiency of 0 %, and the note gives the reason.
    EXPECT_TRUE(totali[QStringLiteral("etaGn")].valore.isNull());
    EXPECT_TRUE(totali[QStringLiteral("etaGn")].nota.contains(QStringLiteral("senza energia")));
    // the energies keep their sums and no note
    EXPECT_DOUBLE_EQ(totali[QStringLiteral("QH,nd")].valore.toDouble(), 28);
    EXPECT_TRUE(totali[QStringLiteral("QH,nd")].nota.isEmpty());
    // a daily volume and a ratio of unknown terms: no total, a note that says why
    for (const char *senza : {"Vw", "etaU,H"}) {
        EXPECT_TRUE(totali[QLatin1String(senza)].valore.isNull()) << senza;
        EXPECT_FALSE(totali[QLatin1String(senza)].nota.isEmpty()) << senza;
    }
    EXPECT_TRUE(totali[QStringLiteral("Vw")].nota.contains(QStringLiteral("l/gg")));
}

TEST(ExportXLS, ASecondExportReplacesTheFileAndAFailureLeavesItAsItWas)
{
    RisultatiXLS r;
    r.Esporta(2, 3);
    db::Table &h = r.pratica.DBISAMTableVERIFICHEMENSILI;
    // Changes one month from 1 to 42, so that the second workbook can be told from the first by
    // cell D3.
    h.first();
    h.edit();
    h.field(QStringLiteral("MESE1")).setDouble(42);
    h.post();
    // the file replaced keeps the permissions it had
    QFile::setPermissions(r.file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_DOUBLE_EQ(r.Esporta(2, 3).fogli[1].cella(QStringLiteral("D3")).valore.toDouble(), 42);
    // Qt reports the current user's rights in bits of their own beside the owner's, and these were
    // not part of what was set. They are masked out so that owner, group and others alone are
    // compared.
    EXPECT_EQ(QFileInfo(r.file).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QByteArray prima = BytesCartella(r.file);

    // the lighting results went away: the fourth sheet cannot be filled
    r.pratica.DBISAMTableVERIFICHEMENSILIILL.close();
    // Lighting is the last sheet, so the failure comes when the export is already well under way:
    // the moment at which writing straight into the target would have damaged it.
    EXPECT_THROW(TExportXLSForm(r.pratica, 2, 3).CompilaExportXLS(r.file), db::Error);
    EXPECT_EQ(BytesCartella(r.file), prima);
    // Hidden files are listed as well, so a temporary file left behind by the failed export would
    // be found.
    EXPECT_EQ(QDir(r.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cartella.xlsx"});
}

TEST(ExportXLS, TheCommandWritesIntoThePrintFolderAndOpensTheFile)
{
    RisultatiXLS r;
    // Settings and file opener belong to the whole process, so the previous ones are kept to be
    // restored at the end.
    const os::ProgramSettings precedenti = os::programSettings();
    os::ProgramSettings s = precedenti;
    s.StampePath = r.dir.path();
    os::setProgramSettings(s);
    QStringList aperti;
    // Records the path in place of starting a spreadsheet program, and returns true so that the
    // command takes the file as opened. It refers to a local list, so it must be removed before
    // the test ends.
    const os::FileOpener opener = os::setFileOpener([&](const QUrl &u) {
        aperti << u.toLocalFile();
        return true;
    });
    RecordedMessages messaggi;
    const QString atteso = QDir(r.dir.path()).filePath(QStringLiteral("bilancio energetico edificio.xlsx"));
    // On success the command returns the path it wrote, made of the print folder, the name for
    // type 1 and the extension.
    EXPECT_EQ(EseguiExportXLS(r.pratica, 1, 0), atteso);
    EXPECT_EQ(aperti, QStringList{atteso});
    EXPECT_TRUE(messaggi.messages().empty());

    // a failure is told and nothing opens
    r.pratica.DBISAMTableRIEPILOGOCOMBUSTIBILI.close();
    // A failed export returns an empty path. The count of opened files stays at the one from the
    // first call, so the workbook already in the folder is not opened in its place.
    EXPECT_EQ(EseguiExportXLS(r.pratica, 1, 0), QString());
    EXPECT_EQ(aperti.size(), 1);
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages().front().kind, RecordedMessage::Kind::Error);
    EXPECT_TRUE(messaggi.messages().front().text.startsWith(QStringLiteral("Il foglio di calcolo non è stato creato: ")));
    // The messages accumulate, so the earlier error is removed before the exact comparison that
    // follows.
    messaggi.clear();
    // Without a print folder there is nowhere to write. The command has to say so itself, because
    // a bare file name would end up in the current directory.
    s.StampePath.clear();
    os::setProgramSettings(s);
    EXPECT_EQ(EseguiExportXLS(r.pratica, 2, 2), QString());
    EXPECT_EQ(messaggi.texts(RecordedMessage::Kind::Error),
              QStringList{"Il foglio di calcolo non è stato creato: la cartella delle stampe non è impostata."});
    // Removes the function that refers to this test's list, then restores the settings, whose
    // print folder is deleted with the fixture.
    os::setFileOpener(opener);
    os::setProgramSettings(precedenti);
}

} // namespace
