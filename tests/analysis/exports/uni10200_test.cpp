// The UNI 10200 file on small projects: what each element holds and when it is there, in the
// file's value forms, and the refusals of a project that cannot give one.

#include "../uni10200_prova.h"

#include <QFile>
#include <functional>

namespace {

// Child i of edificio, in file order. QList::value gives a default-built element when i is past
// the end, so a missing zone does not index out of range.
xml::Element Zona(const xml::Document &d, int i = 0) { return d.root().child(QStringLiteral("edificio")).children().value(i); }
// The generators hang under impianto, unlike the zones, which are the children of edificio, and
// the carriers, which hang under vettori at the root. The index counts from 0 in file order,
// whatever the type of generator.
xml::Element Generatore(const xml::Document &d, int i = 0)
{
    return d.root().child(QStringLiteral("impianto")).child(QStringLiteral("generatori")).children().value(i);
}
xml::Element Totali(const xml::Document &d)
{
    return d.root().child(QStringLiteral("impianto")).child(QStringLiteral("totali"));
}
xml::Element Vettore(const xml::Document &d, int i = 0)
{
    return d.root().child(QStringLiteral("vettori")).children().value(i);
}

TEST(FileUNI10200, QuantitiesHaveTwoDecimalsAPointAndNoGrouping)
{
    // The flag asks for the division by 3.6: 3600 becomes 1000.00. The other rows fix the rounding
    // to two places, the missing sign on a negative that rounds to nothing (-0.001 gives 0.00),
    // and plain digits without an exponent even at 1e15.
    const struct {
        bool converti;
        double valore;
        const char *testo;
    } casi[] = {{false, 1234.567, "1234.57"}, {false, 1234567.8, "1234567.80"}, {false, 0, "0.00"},
                {false, -12.345, "-12.35"},   {false, -0.001, "0.00"},          {true, 3600, "1000.00"},
                {false, 1e15, "1000000000000000.00"}};
    for (const auto &c : casi)
        EXPECT_EQ(FormattaValoreUNI10200(c.converti, c.valore), QLatin1String(c.testo)) << c.valore;
}

// The table of the cases: each on a project of its own.
struct Caso {
    const char *nome;
    // Runs first, on an empty project, and writes the zones, generators, carriers and result rows
    // that the case needs.
    std::function<void(ProgettoUNI10200 &)> prepara;
    // Gets the document made after prepara has finished. It sees nothing of the project itself, so
    // keys needed in a check cannot be passed on and elements are found by position.
    std::function<void(const xml::Document &)> controlla;
};

const Caso kCasi[] = {
    {"a zone without hot water has none of its groups; one with it and no useful-need row has qwdout at 0",
     [](ProgettoUNI10200 &p) {
         // The second argument is the hot-water flag, then come the emission efficiency and the
         // order. The orders 1 and 2 decide the positions at which the check looks for the two
         // zones.
         const qint64 senza = p.Zona("Uffici", false, 1, 1), con = p.Zona("Alloggi", true, 0.9, 2);
         p.Generatore("CALDAIA", "Metano", true, true);
         // Both zones get the same two rows, so a difference in the file can come only from the
         // zone's own settings. Row 22 is there for the zone without hot water too, and must still
         // give it no qwgnout.
         for (qint64 z : {senza, con}) {
             p.Riga(z, 70, 3600, {{1, 1800}}, "MJ");
             p.Riga(z, 22, 100, {{1, 100}});
         }
     },
     [](const xml::Document &d) {
         const xml::Element senza = Zona(d, 0), con = Zona(d, 1);
         EXPECT_EQ(Testo(senza, QStringLiteral("descrizione")), "Uffici");
         // A group lists the year at index 0 and the months at 1 to 12. The row is in MJ: 3600 /
         // 3.6 = 1000.00 for the year and 1800 / 3.6 = 500.00 for January.
         EXPECT_EQ(Gruppo(senza, QStringLiteral("qhndinv")).mid(0, 2), (QStringList{"1000.00", "500.00"}));
         EXPECT_FALSE(Presente(senza, QStringLiteral("qhdout")));  // no row, no group
         for (const char *g : {"qwnd", "qwdout", "qwgnout"})
             EXPECT_FALSE(Presente(senza, QLatin1String(g))) << g;
         EXPECT_FALSE(Presente(con, QStringLiteral("qwnd")));
         // With hot water but no row 9, qwnd is left out while qwdout is written with its thirteen
         // values at zero. The two groups have the same source row and still differ when it is
         // missing.
         EXPECT_EQ(Gruppo(con, QStringLiteral("qwdout")), Ripeti(QStringLiteral("0.00")));
         EXPECT_EQ(Testo(con, QStringLiteral("qwgnoutGEN")), "100.00");
     }},
    {"hot water delivered over the emission efficiency, from the row's own unit",
     [](ProgettoUNI10200 &p) {
         p.Generatore("CALDAIA", "Metano", true, true);
         int ordine = 1;
         // 3600 MJ are 1000 kWh, then divided by the efficiency: 0.8 gives 1250, 1.0 gives 1000
         // and 1.25 gives 800. An efficiency of 0 cannot divide, so the value stays at 1000.
         for (double eta : {0.8, 0.0, 1.0, 1.25}) {
             const qint64 z = p.Zona("Zona", true, eta, ordine++);
             p.Riga(z, 9, 3600, {{1, 3600}}, "MJ");
         }
         // The same need stored in kWh must not be divided by 3.6 again: 1000 / 0.8 = 1250, equal
         // to the first zone. The loop has left ordine at 5, which puts this zone last.
         const qint64 kwh = p.Zona("Zona in kWh", true, 0.8, ordine);
         p.Riga(kwh, 9, 1000, {{1, 1000}}, "kWh");
     },
     [](const xml::Document &d) {
         const char *attesi[] = {"1250.00", "1000.00", "1000.00", "800.00", "1250.00"};
         for (int i = 0; i < 5; ++i) {
             EXPECT_EQ(Testo(Zona(d, i), QStringLiteral("qwdoutGEN")), QLatin1String(attesi[i])) << i;
             EXPECT_EQ(Testo(Zona(d, i), QStringLiteral("qwdout")), QLatin1String(attesi[i])) << i;
             EXPECT_EQ(Testo(Zona(d, i), QStringLiteral("qwdoutFEB")), "0.00");
         }
         // The need itself is not divided by the efficiency: the first zone has 1000.00 here
         // against 1250.00 in qwdout.
         EXPECT_EQ(Testo(Zona(d, 0), QStringLiteral("qwnd")), "1000.00");
     }},
    {"months stored from October on land in their calendar months",
     [](ProgettoUNI10200 &p) {
         const qint64 z = p.Zona("Zona", false);
         p.Generatore("CALDAIA", "Metano", true, false);
         // The last argument is the month held by the first stored column. Pairs are given by
         // calendar month, so 10 goes to column 1 and 1 to column 4. The year's value is
         // deliberately not the sum of the months, which shows that it is read from the row.
         p.Riga(z, 70, 1234.567, {{10, 1234567.8}, {1, 5}}, "kWh", 10);
     },
     [](const xml::Document &d) {
         const QStringList g = Gruppo(Zona(d), QStringLiteral("qhndinv"));
         EXPECT_EQ(g[0], "1234.57");
         EXPECT_EQ(g[10], "1234567.80");  // October
         EXPECT_EQ(g[1], "5.00");         // January, in the stored column 4
         EXPECT_EQ(g[5], "0.00");
     }},
    {"two solar thermal generators give one, the first; its surplus is the balance's total less its two groups",
     [](ProgettoUNI10200 &p) {
         p.Zona("Zona", false);
         p.Generatore("CALDAIA", "Metano", true, false, 1);
         const qint64 primo = p.Generatore("SOLARE TERMICO", "", true, true, 2);
         p.Generatore("SOLARE TERMICO", "", true, true, 3);
         // Owner -1 holds the rows of the whole building, and the solar groups come from there:
         // 360 MJ / 3.6 = 100.00 for qhgnout in June, and row 222 gives 200.00 for qwgnout.
         p.Riga(-1, 218, 360, {{6, 360}}, "MJ");
         p.Riga(-1, 222, 200, {{6, 200}});
         // The surplus qecc starts from this total: 500 - 100 - 200 = 200.00. The balance line is
         // found by its text, quotation marks included.
         p.Bilancio(QStringLiteral("Energia termica totale da solare termico \"on site\""), 500);
         // A generator's own rows have -10 times its key as owner, which keeps them apart from the
         // zones' positive keys and the building's -1.
         p.Riga(-10 * primo, 27, 999);  // nothing else is read for the solar plant
     },
     [](const xml::Document &d) {
         const QList<xml::Element> g =
             d.root().child(QStringLiteral("impianto")).child(QStringLiteral("generatori")).children();
         // Three generators were entered and two are expected, as the second solar one is dropped.
         // The check stops here on another size, because g[1] is read below without a test of its
         // own.
         ASSERT_EQ(g.size(), 2);
         EXPECT_EQ(Testo(g[1], QStringLiteral("tipo")), "SOLARE TERMICO");
         EXPECT_EQ(Testo(g[1], QStringLiteral("qhgnoutGIU")), "100.00");
         EXPECT_EQ(Testo(g[1], QStringLiteral("qwgnout")), "200.00");
         EXPECT_EQ(Testo(g[1], QStringLiteral("qecc")), "200.00");
         EXPECT_FALSE(Presente(g[1], QStringLiteral("etagn")));
         EXPECT_EQ(Testo(g[1], QStringLiteral("rsc")), "1");
         EXPECT_EQ(Testo(g[1], QStringLiteral("vettore")), "");
     }},
    {"efficiencies: output over input by year and month, a month without input at 0, no input at all is 1",
     [](ProgettoUNI10200 &p) {
         p.Zona("Zona", false);
         const qint64 caldaia = p.Generatore("CALDAIA", "Metano", true, true, 1);
         const qint64 pdc = p.Generatore("POMPA DI CALORE", "Elettricità", true, false, 2);
         const qint64 spenta = p.Generatore("CALDAIA", "Gasolio", true, false, 3);
         // The boiler's figures are split over two services: -1 and -2 are outputs, 27 and 28
         // inputs. The efficiency must add both services before dividing, so the year is (600 +
         // 300) / (700 + 300) = 0.90.
         p.Riga(-10 * caldaia, -1, 600, {{1, 400}, {2, 200}});
         p.Riga(-10 * caldaia, -2, 300, {{1, 200}, {7, 100}});
         p.Riga(-10 * caldaia, 27, 700, {{1, 500}, {2, 200}});
         p.Riga(-10 * caldaia, 28, 300, {{1, 200}, {2, 100}});
         // The heat pump's ratio is 3000 / 1000 = 3.00 and goes into cop; an etagn group must not
         // appear beside it.
         p.Riga(-10 * pdc, -1, 3000, {{1, 3000}});
         p.Riga(-10 * pdc, 27, 1000, {{1, 1000}});
         // Output without any input row: the ratio has no divisor at all, and the year and the
         // twelve months are then written as a plain 1, without decimals. This differs from a
         // single month without input, which gives 0.00.
         p.Riga(-10 * spenta, -1, 50, {{1, 50}});
     },
     [](const xml::Document &d) {
         const QStringList etagn = Gruppo(Generatore(d, 0), QStringLiteral("etagn"));
         EXPECT_EQ(etagn[0], "0.90");   // 900 / 1000
         EXPECT_EQ(etagn[1], "0.86");   // 600 / 700
         EXPECT_EQ(etagn[2], "0.67");   // 200 / 300
         EXPECT_EQ(etagn[7], "0.00");   // July: output without input
         EXPECT_EQ(Gruppo(Generatore(d, 1), QStringLiteral("cop"))[0], "3.00");
         EXPECT_FALSE(Presente(Generatore(d, 1), QStringLiteral("etagn")));
         EXPECT_EQ(Gruppo(Generatore(d, 2), QStringLiteral("etagn")), Ripeti(QStringLiteral("1")));
         EXPECT_EQ(Testo(Generatore(d, 2), QStringLiteral("qhgnout")), "50.00");
         // The generator does not serve hot water, so the group is left out rather than written
         // with zeros.
         EXPECT_FALSE(Presente(Generatore(d, 2), QStringLiteral("qwgnout")));
     }},
    {"carriers: monthly consumption from the generators' input over the heating value, in UTF-8",
     [](ProgettoUNI10200 &p) {
         p.Zona("Zona", false);
         const qint64 pdc = p.Generatore("POMPA DI CALORE", "Elettricità", true, false, 1);
         const qint64 caldaia = p.Generatore("CALDAIA", "Metano", true, false, 2);
         p.Riga(-10 * pdc, 27, 100, {{1, 100}});
         p.Riga(-10 * caldaia, 27, 34.02, {{2, 34.02}});
         p.PotereCalorifico("Elettricità", 3.6);
         // The heating value is in MJ, so the input in kWh is first multiplied by 3.6. Methane:
         // 34.02 x 3.6 / (34.02 x 3.6) = 1.00 in February. Electricity at 3.6 leaves the 100 kWh
         // of January unchanged.
         p.PotereCalorifico("Metano", 34.02 * 3.6);
         // The last two numbers are the year's consumption for heating and for hot water. They are
         // written as stored, while the months are worked out from the generators.
         p.Vettore("Elettricità", "kWh", 0.25, 100, 0);
         p.Vettore("Metano", "Sm³", 0.9, 1, 0);
         p.Vettore("Gasolio", "kg", 1.5, 7, 3);  // in no generator: no months
     },
     [](const xml::Document &d) {
         // The id is the carrier's place in the list counted from 1, so the third carrier has 3.
         EXPECT_EQ(Testo(Vettore(d, 0), QStringLiteral("id")), "1");
         EXPECT_EQ(Testo(Vettore(d, 0), QStringLiteral("descrizione")), QStringLiteral("Elettricità"));
         EXPECT_EQ(Testo(Vettore(d, 0), QStringLiteral("costounitario")), "0.25");
         EXPECT_EQ(Gruppo(Vettore(d, 0), QStringLiteral("rscconsumo")).mid(0, 3), (QStringList{"100.00", "100.00", "0.00"}));
         EXPECT_EQ(Testo(Vettore(d, 1), QStringLiteral("unita")), QStringLiteral("Sm³"));
         EXPECT_EQ(Testo(Vettore(d, 1), QStringLiteral("rscconsumoFEB")), "1.00");
         EXPECT_EQ(Testo(Vettore(d, 2), QStringLiteral("id")), "3");
         // The stored 3 stays as the year's value although the months are all zero: no generator
         // burns this carrier, and the year is not recomputed from them.
         EXPECT_EQ(Gruppo(Vettore(d, 2), QStringLiteral("acsconsumo")), QStringList{"3.00"} + Ripeti(QStringLiteral("0.00"), 12));
     }},
    {"a carrier missing from the archive is converted with a heating value of 1",
     [](ProgettoUNI10200 &p) {
         p.Zona("Zona", false);
         const qint64 pdc = p.Generatore("POMPA DI CALORE", "Elettricità", true, false);
         // No heating value is entered for electricity in this case, so 100 x 3.6 / 1 = 360.00 in
         // January.
         p.Riga(-10 * pdc, 27, 100, {{1, 100}});
         p.Vettore("Elettricità", "kWh", 0.25, 100, 0);
     },
     [](const xml::Document &d) { EXPECT_EQ(Testo(Vettore(d), QStringLiteral("rscconsumoGEN")), "360.00"); }},
    {"grid electricity: auxiliaries less what the building used of its own, negative when it used more",
     [](ProgettoUNI10200 &p) {
         p.Zona("Zona", true);
         p.Generatore("CALDAIA", "Metano", true, true);
         p.PotereCalorifico("Elettricità", 3.6);
         // The boiler burns methane, so the electricity comes from the building's rows alone.
         // Heating takes row 20 less row 98: January 30 - 10 = 20, June 30 - 70 = -40, which is
         // not cut off at zero. Row 23 goes to hot water, 12 in January, with nothing taken off.
         p.Riga(-1, 20, 60, {{1, 30}, {6, 30}});
         p.Riga(-1, 98, 80, {{1, 10}, {6, 70}});
         p.Riga(-1, 23, 12, {{1, 12}});
         p.Vettore("Elettricità", "kWh", 0.25, 0, 12);
     },
     [](const xml::Document &d) {
         const QStringList rsc = Gruppo(Vettore(d), QStringLiteral("rscconsumo"));
         EXPECT_EQ(rsc[1], "20.00");
         EXPECT_EQ(rsc[6], "-40.00");
         EXPECT_EQ(Testo(Vettore(d), QStringLiteral("acsconsumoGEN")), "12.00");
     }},
    {"hot water made locally in the zones: no hot-water groups but the solar one",
     [](ProgettoUNI10200 &p) {
         p.AcsLocale();
         const qint64 z = p.Zona("Zona", true, 0.9);
         const qint64 caldaia = p.Generatore("CALDAIA", "Metano", true, true, 1);
         p.Generatore("SOLARE TERMICO", "", false, true, 2);
         // The comma joins the two calls into one loop body, so rows 9 and 22 are written for the
         // zone and for the building alike. The groups missing below are therefore left out
         // because of the local setting and not for want of data.
         for (int ordine : {9, 22})
             p.Riga(z, ordine, 100), p.Riga(-1, ordine, 100);
         p.Riga(-1, 222, 50);
         p.Riga(-10 * caldaia, -2, 80);
         // Hot-water input and output would give 80 / 100 = 0.80. With local hot water neither
         // counts, no input remains, and the efficiency is 1 throughout.
         p.Riga(-10 * caldaia, 28, 100);
         p.Vettore("Metano", "Sm³", 0.9, 10, 5);
     },
     [](const xml::Document &d) {
         for (const char *g : {"qwnd", "qwdout", "qwgnout"})
             EXPECT_FALSE(Presente(Zona(d), QLatin1String(g))) << g;
         EXPECT_FALSE(Presente(Totali(d), QStringLiteral("qwnd")));
         EXPECT_FALSE(Presente(Totali(d), QStringLiteral("qwgnout")));
         EXPECT_FALSE(Presente(Generatore(d, 0), QStringLiteral("qwgnout")));
         EXPECT_EQ(Gruppo(Generatore(d, 0), QStringLiteral("etagn")), Ripeti(QStringLiteral("1")));
         EXPECT_EQ(Testo(Generatore(d, 1), QStringLiteral("qwgnout")), "50.00");
         // The carrier row stores 5 for hot water, and the group is still left out; the 10 for
         // heating is kept.
         EXPECT_FALSE(Presente(Vettore(d), QStringLiteral("acsconsumo")));
         EXPECT_EQ(Testo(Vettore(d), QStringLiteral("rscconsumo")), "10.00");
     }},
    {"totals of the building, the losses always written",
     [](ProgettoUNI10200 &p) {
         p.Zona("Zona", true);
         p.Generatore("CALDAIA", "Metano", true, true);
         p.Riga(-1, 70, 1000, {{1, 600}, {12, 400}});
         // The losses qhld add rows 16 and -6 month by month: 30 + 5 = 35.00 for the year and 20 +
         // 5 = 25.00 in January.
         p.Riga(-1, 16, 30, {{1, 20}, {12, 10}});
         p.Riga(-1, -6, 5, {{1, 5}});
     },
     [](const xml::Document &d) {
         EXPECT_EQ(Testo(Totali(d), QStringLiteral("qhndinvDIC")), "400.00");
         EXPECT_FALSE(Presente(Totali(d), QStringLiteral("qwnd")));  // no row
         EXPECT_EQ(Gruppo(Totali(d), QStringLiteral("qhld")).mid(0, 2), (QStringList{"35.00", "25.00"}));
     }},
};

TEST(FileUNI10200, CasesOfSmallProjects)
{
    for (const Caso &c : kCasi) {
        // The cases share one test, so this puts the case's name into the message of a failure
        // inside its check.
        SCOPED_TRACE(c.nome);
        // Built anew in each turn, so no zone or row of one case reaches the next.
        ProgettoUNI10200 p;
        c.prepara(p);
        c.controlla(p.Documento());
    }
}

TEST(FileUNI10200, TwoPlantsMarkedForLocalHotWaterAreReadAndLeftAsTheyAre)
{
    ProgettoUNI10200 p;
    p.AcsLocale();
    // A second row of type 10, the plant type, beside the project's own. The flag is set on both,
    // so the export meets two plants that ask for local hot water.
    const qint64 secondo = AggiungiRigaProva(p.lavoro, QStringLiteral("EDIFICIO"),
                                             {{"TIPO", 10}, {"PADRE", 0}, {"ORDINE", 2}, {"ACS_LOCALEPERZONA", true}});
    const qint64 z = p.Zona("Zona", true);
    p.Generatore("CALDAIA", "Metano", true, true);
    p.Riga(z, 9, 100);
    // The zone has hot water and a row 9, so qwdout would be there without the local setting. Its
    // absence proves that the flag was read before the loop below checks that it was not changed.
    EXPECT_FALSE(Presente(Zona(p.Documento()), QStringLiteral("qwdout")));
    db::Table impianti(p.lavoro, QStringLiteral("EDIFICIO"));
    impianti.open();
    for (qint64 id : {p.impianto, secondo}) {
        ASSERT_TRUE(impianti.locate(QStringLiteral("IDUNICO"), id));
        EXPECT_TRUE(impianti.field(QStringLiteral("ACS_LOCALEPERZONA")).asBool()) << id;
    }
}

TEST(FileUNI10200, TheFileIsTabbedUtf8WithoutByteOrderMark)
{
    ProgettoUNI10200 p;
    // The empty name is there to produce an element without text, which must be written as a
    // self-closing tag with a space before the slash.
    p.Zona("", false);
    p.Generatore("CALDAIA", "Elettricità", true, false);
    // Called for the file it leaves in the project's folder; the parsed document is not used,
    // since the checks below are on the bytes.
    p.Documento();
    QFile f(p.dir.filePath(QStringLiteral("UNI10200.XML")));
    // Opened without text mode, so that a carriage return would reach the last check instead of
    // being translated away.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // Starting at the XML declaration also excludes a byte order mark, which would come before it.
    EXPECT_TRUE(b.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<UNI10200>\n\t<edificio>\n\t\t<ui>\n"));
    EXPECT_TRUE(b.contains("\t\t\t<descrizione />\n"));
    EXPECT_TRUE(b.contains("<vettore>Elettricit\xc3\xa0</vettore>"));
    EXPECT_FALSE(b.contains('\r'));
}

TEST(FileUNI10200, RefusalsNameWhatIsMissingZonesFirst)
{
    {
        ProgettoUNI10200 p;
        // Both reasons are listed in one text, one per line, with CRLF between them and none at
        // the end. The zones' line stands first.
        EXPECT_EQ(RaccogliDatiUNI10200(p.sorgenti).motivi,
                  QStringLiteral("- Non è stata inserita nessuna zona termica riscaldata\r\n"
                                 "- Non è stata inserito nessun generatore"));
        p.Zona("Zona", false);
        EXPECT_EQ(RaccogliDatiUNI10200(p.sorgenti).motivi, QStringLiteral("- Non è stata inserito nessun generatore"));
        p.Generatore("CALDAIA", "Metano", true, false);
        // An empty text means that the export can go on.
        EXPECT_EQ(RaccogliDatiUNI10200(p.sorgenti).motivi, QString());
        // without the calculation's tables there is nothing to export
        p.Chiudi();
        // The zone and the generator have been entered by now, so the missing results are the one
        // reason left.
        EXPECT_EQ(RaccogliDatiUNI10200(p.sorgenti).motivi, QStringLiteral("- Non sono disponibili i risultati del calcolo"));
        // The same missing results are named after the energy diagnosis when this is set; nothing
        // else changes between the two calls.
        p.sorgenti.diagnosi = true;
        EXPECT_EQ(RaccogliDatiUNI10200(p.sorgenti).motivi,
                  QStringLiteral("- Non sono disponibili i risultati del calcolo della diagnosi energetica"));
    }
}

} // namespace
