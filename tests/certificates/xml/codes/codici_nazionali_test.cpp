/*
 * Checks how free texts of a project, such as fuel, plant type, region and unit, become the codes
 * of the national XML, format by format. The lookups take a format profile, or no format where the
 * code does not depend on it, and return the codes directly; the writing functions fill an element
 * of a document in memory, whose text and children are then read back. Expected values sit in
 * tables of cases, with a region where it changes the result. Three of the tests run their table
 * through SottoOgniLocale, because neither the upper-casing of texts nor the number format may
 * depend on the locale.
 */
#include "certificates/xml/codes/codici_nazionali.h"
#include "certificates/xml/certificate/record_energia.h"
#include "platform/xml/document.h"
#include "../sotto_ogni_locale.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// These references are bound during static initialisation, before main runs, so ProfiloFormato has
// to work that early.
const FormatProfile &v3 = ProfiloFormato(FormatoXML::v3);
const FormatProfile &v4 = ProfiloFormato(FormatoXML::v4);
const FormatProfile &v4RL = ProfiloFormato(FormatoXML::v4RL);
const FormatProfile &v5 = ProfiloFormato(FormatoXML::v5);

// Used only to name the format in failure messages.
QString Nome(FormatoXML f) { return ProfiloFormato(f).nome; }

} // namespace

// Fuel and plant type are both searched and each can add a code, which is why the result is a
// list: "ENERGIA ELETTRICA" with "SOLARE TERMICO" gives "0" and "9".
TEST(CodiciNazionali, VettoriEnergetici)
{
    // The list comparison covers the order too, so codici must name the codes in the order they
    // are produced.
    struct Caso {
        FormatoXML formato;
        const char *combustibile, *tipo, *regione;
        QStringList codici;
    };
    using S = QStringList;
    // The same number can come from different rules. "13" is the v3 result when nothing matches,
    // but in UMBRIA it is the code of fuel oil, and no match becomes "14". In v5 PIEMONTE gives
    // "14" to GASOLIO and "15" to fuel oil, while no match stays "13". GASOLIO in UMBRIA gets two
    // codes, "4" and "13". LIGURIA changes nothing in the v4 formats.
    const Caso casi[] = {
        {FormatoXML::v3, "Gas naturale (metano)", "CALDAIA", "", S{"1"}},
        {FormatoXML::v3, "GASOLIO", "", "", S{"4"}},
        {FormatoXML::v3, "GASOLIO", "", "UMBRIA", S{"4", "13"}},
        {FormatoXML::v3, "Gasolio", "", "Umbria", S{"4"}},  // the region test is case-sensitive
        {FormatoXML::v3, "Olio combustibile", "", "", S{"4"}},
        {FormatoXML::v3, "Olio combustibile", "", "UMBRIA", S{"13"}},
        {FormatoXML::v3, "", "IMPIANTO FOTOVOLTAICO", "", S{"8"}},
        {FormatoXML::v3, "", "", "", S{"13"}},
        {FormatoXML::v3, "", "", "UMBRIA", S{"14"}},
        {FormatoXML::v3, "ENERGIA ELETTRICA", "SOLARE TERMICO", "", S{"0", "9"}},
        {FormatoXML::v3, "GPL", "", "", S{"2"}},
        {FormatoXML::v3, "energia elettrica", "impianto fotovoltaico", "", S{"0", "8"}},  // upper-cased whatever the locale
        {FormatoXML::v3, "Propano liquido", "", "", S{"2"}},
        {FormatoXML::v3, "PROPOANO LIQUIDO", "", "", S{"2"}},
        {FormatoXML::v3, "Gas di petrolio liquefatto", "", "", S{"2"}},  // no oil for the "OLIO" of "PETROLIO"
        {FormatoXML::v3, "Gas di petrolio liquefatto", "", "UMBRIA", S{"2"}},
        {FormatoXML::v3, "Carbone", "", "", S{"3"}},
        {FormatoXML::v3, "Pellet di legna", "STUFA", "", S{"5"}},
        {FormatoXML::v3, "Biomassa liquida", "", "", S{"6"}},
        {FormatoXML::v3, "Biomasse gassose", "", "", S{"7"}},
        {FormatoXML::v3, "", "Eolico", "", S{"10"}},
        {FormatoXML::v3, "", "Teleriscaldamento", "", S{"11"}},
        {FormatoXML::v3, "Teleraffrescamento", "", "", S{"12"}},
        {FormatoXML::v4, "GASOLIO", "", "LIGURIA", S{"4"}},
        {FormatoXML::v4RL, "Olio combustibile", "", "LIGURIA", S{"4"}},
        {FormatoXML::v4, "", "", "", S{"13"}},
        {FormatoXML::v4, "GASOLIO", "", "UMBRIA", S{"4", "13"}},
        {FormatoXML::v5, "GASOLIO", "", "PIEMONTE", S{"14"}},
        {FormatoXML::v5, "Olio combustibile", "", "PIEMONTE", S{"15"}},
        {FormatoXML::v5, "", "", "PIEMONTE", S{"13"}},
        {FormatoXML::v5, "GASOLIO", "", "UMBRIA", S{"4", "13"}},
        {FormatoXML::v5, "", "", "UMBRIA", S{"14"}},
        {FormatoXML::v5, "ENERGIA ELETTRICA", "FOTOVOLTAICO", "PIEMONTE", S{"0", "8"}},
        {FormatoXML::v5, "Gas di petrolio liquefatto", "", "PIEMONTE", S{"2"}},
        {FormatoXML::v5, "Metano", "POMPA DI CALORE", "PIEMONTE", S{"1"}},
    };
    // The string passed in goes into the failure message, so that a case failing under one locale
    // only can be told apart.
    SottoOgniLocale([&](const std::string &dove) {
        for (const Caso &c : casi)
            EXPECT_EQ(ElencaVettoriEnergetici(ProfiloFormato(c.formato), QString::fromUtf8(c.combustibile),
                                              QString::fromUtf8(c.tipo), QString::fromUtf8(c.regione)),
                      c.codici)
                << Nome(c.formato).toStdString() << " " << c.combustibile << " / " << c.tipo << " / " << c.regione
                << " " << dove;
    });
}

// One code comes out for each plant, so where several rules fit a text their order decides.
TEST(CodiciNazionali, TipoImpianto)
{
    // A single v4 column serves both v4 and v4RL, which must agree in every case.
    struct Caso {
        const char *tipo, *combustibile, *regione;
        const char *v3, *v4, *v5;
    };
    // Heat pumps depend on the fuel too: ARIA-ACQUA is "5" on electricity and "13" on methane.
    // Without a named source the electric one gives "4", like ARIA-ARIA. Lifts and moving walkways
    // have codes of their own from v4 on; in v3 they fall to the general "31", or "36" in UMBRIA,
    // so MARCIAPIEDE MOBILE goes from "31" to "36" there but stays "30" in v4 and v5. The region
    // is matched in capitals: "Umbria" keeps "31".
    const Caso casi[] = {
        {"CALDAIA A GAS A CONDENSAZIONE", "METANO", "", "1", "1", "1"},
        {"Caldaia standard", "METANO", "", "0", "0", "0"},
        {"caldaia a condensazione", "metano", "", "1", "1", "1"},
        {"pompa di calore aria-acqua", "energia elettrica", "", "5", "5", "5"},
        {"CALDAIA A BIOMASSA (PELLET)", "PELLET", "", "0", "0", "0"},  // the boiler rule comes first
        {"Stufa a legna", "LEGNA", "", "2", "2", "2"},
        {"Riscaldamento elettrico", "ENERGIA ELETTRICA", "", "3", "3", "3"},
        {"POMPA DI CALORE ARIA-ACQUA", "ENERGIA ELETTRICA", "", "5", "5", "5"},
        {"POMPA DI CALORE ARIA-ACQUA", "METANO", "", "13", "13", "13"},
        {"POMPA DI CALORE", "Energia elettrica", "", "4", "4", "4"},
        {"PDC ARIA-ARIA", "ENERGIA ELETTRICA", "", "4", "4", "4"},
        {"HP ACQUA-ARIA", "METANO", "", "14", "14", "14"},
        {"PDC ACQUA-ACQUA", "ENERGIA ELETTRICA", "", "7", "7", "7"},
        {"Pompa di calore a gas", "METANO", "", "12", "12", "12"},
        {"Impianto solare termico", "", "", "16", "16", "16"},
        {"Impianto fotovoltaico", "", "", "17", "17", "17"},
        {"Cogeneratore", "METANO", "", "18", "18", "18"},
        {"Teleriscaldamento", "", "", "19", "19", "19"},
        {"Eolico", "", "", "20", "20", "20"},
        {"Ventilatori", "", "", "21", "21", "21"},
        {"Lampade ad incandescenza", "", "", "22", "22", "22"},
        {"Lampade fluorescenti", "", "", "23", "23", "23"},
        {"Lampade a LED", "", "", "24", "24", "24"},
        {"Lampade a scarica", "", "", "25", "25", "25"},
        {"ASCENSORE IDRAULICO", "", "", "31", "28", "28"},
        {"ASCENSORE A FUNE CON ARGANO", "", "", "31", "27", "27"},
        {"ASCENSORE ELETTRICO", "", "", "31", "26", "26"},
        {"SCALA MOBILE", "", "", "31", "29", "29"},
        {"MARCIAPIEDE MOBILE", "", "", "31", "30", "30"},
        {"MARCIAPIEDE MOBILE", "", "UMBRIA", "36", "30", "30"},
        {"GENERATORE A GAS ISTANTANEO", "METANO", "", "31", "31", "32"},
        {"GENERATORE A GAS AD ACCUMULO", "METANO", "", "31", "31", "33"},
        {"BOLLITORE ELETTRICO", "ENERGIA ELETTRICA", "", "31", "31", "36"},
        {"", "", "", "31", "31", "31"},
        {"", "", "UMBRIA", "36", "36", "36"},
        {"", "", "Umbria", "31", "31", "31"},
    };
    SottoOgniLocale([&](const std::string &dove) {
        for (const Caso &c : casi) {
            const QString tipo = QString::fromUtf8(c.tipo), comb = QString::fromUtf8(c.combustibile),
                          regione = QString::fromUtf8(c.regione);
            const std::string caso = std::string(c.tipo) + " " + c.regione + " " + dove;
            EXPECT_EQ(CodiceTipoImpianto(v3, tipo, comb, regione).toStdString(), c.v3) << caso;
            EXPECT_EQ(CodiceTipoImpianto(v4, tipo, comb, regione).toStdString(), c.v4) << caso;
            // Compared with c.v4 on purpose, there being no separate column for this profile.
            EXPECT_EQ(CodiceTipoImpianto(v4RL, tipo, comb, regione).toStdString(), c.v4) << caso;
            EXPECT_EQ(CodiceTipoImpianto(v5, tipo, comb, regione).toStdString(), c.v5) << caso;
        }
    });
}

// The province matters for Trentino-Alto Adige alone among these cases: BZ gives "21", TN "22",
// and no province "04".
TEST(CodiciNazionali, RegioneIstat)
{
    // Letter case and the hyphen make no difference: "EMILIA ROMAGNA" and "Emilia-Romagna" both
    // give "08". An unknown or empty region gives an empty code, and the province is not used to
    // fill the gap: FI without a region stays empty.
    const std::tuple<const char *, const char *, const char *> casi[] = {
        {"PIEMONTE", "TO", "01"},          {"Lombardia", "MI", "03"},      {"TRENTINO ALTO ADIGE", "BZ", "21"},
        {"TRENTINO ALTO ADIGE", "TN", "22"}, {"TRENTINO-ALTO ADIGE", "", "04"}, {"LIGURIA", "GE", "07"},
        {"EMILIA ROMAGNA", "BO", "08"},    {"Emilia-Romagna", "BO", "08"}, {"TOSCANA", "FI", "09"},
        {"SICILIA", "PA", "19"},           {"SARDEGNA", "CA", "20"},       {"", "FI", ""},
        {"CORSICA", "", ""},
    };
    for (const auto &[regione, sigla, codice] : casi)
        EXPECT_EQ(CodiceISTATRegione(QLatin1String(regione), QLatin1String(sigla)).toStdString(), codice) << regione;
}

TEST(CodiciNazionali, QualitaInvolucroEVettoreEsportato)
{
    // Only the exact texts "1" and "2" are recognised, becoming "0" and "1". Anything else gives
    // "2", including " 1", since the leading blank is not trimmed.
    const std::pair<const char *, const char *> qualita[] = {{"1", "0"}, {"2", "1"}, {"", "2"}, {"3", "2"}, {" 1", "2"}};
    xml::Document d = xml::Document::create(QStringLiteral("prestazioneEnergeticaFabbricato"));
    for (const auto &[valutazione, codice] : qualita) {
        // A new element is appended for each case, so the text read back belongs to this call and
        // not to an earlier one.
        xml::Element inverno = d.root().appendChild(QStringLiteral("inverno"));
        ScriviQualitaInvolucro(inverno, QString::fromUtf8(valutazione));
        EXPECT_EQ(inverno.text().toStdString(), codice) << '"' << valutazione << '"';
    }
    for (const FormatoXML f : {FormatoXML::v3, FormatoXML::v4, FormatoXML::v5}) {
        ScritturaXML scrittura(f);
        // Carriers "0", "1" and "2" pass through unchanged; an unlisted "3" or an empty text is
        // written as "0".
        const std::pair<const char *, const char *> vettori[] = {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "0"}, {"", "0"}};
        for (const auto &[vettore, codice] : vettori) {
            xml::Element dati = d.root().appendChild(QStringLiteral("datiEnergetici"));
            ScriviEnergiaEsportata(scrittura, dati, QString::fromUtf8(vettore), 1234.5);
            // 1234.5 is written without decimals and the half goes up, to 1235; rounding halves to
            // the even number would give 1234.
            EXPECT_EQ(dati.child(QStringLiteral("energiaEsportata")).text(), QStringLiteral("1235"));
            EXPECT_EQ(dati.child(QStringLiteral("vettoreEnergetico")).text().toStdString(), codice);
            EXPECT_EQ(dati.children().size(), 2);
        }
    }
}

// Covers the amount, whose decimals depend on the region, the unit's code, and the description
// that is added only on request.
TEST(CodiciNazionali, ConsumoAnnuo)
{
    struct Caso {
        FormatoXML formato;
        const char *unita, *regione;
        const char *consumo, *codiceUnita;
    };
    // The amount is 1234.567 in each case: whole, "1235", except in Piemonte, which gets two
    // decimals, "1234.57", even when typed in lower case. Litres and kilograms are recognised in
    // either case, but "nm³" is not taken for "Nm³" and gets "3", the code of kWh.
    const Caso casi[] = {
        {FormatoXML::v3, "Nm³", "", "1235", "0"},
        {FormatoXML::v3, "nm³", "", "1235", "3"},
        {FormatoXML::v3, "l", "", "1235", "1"},
        {FormatoXML::v3, "Kg", "EMILIA ROMAGNA", "1235", "2"},
        {FormatoXML::v3, "kWh", "", "1235", "3"},
        {FormatoXML::v3, "kWh", "piemonte", "1234.57", "3"},
        {FormatoXML::v4, "Nm³", "LIGURIA", "1235", "0"},
        {FormatoXML::v4RL, "kg", "LIGURIA", "1235", "2"},
        {FormatoXML::v5, "kWh", "PIEMONTE", "1234.57", "3"},
        // the 5.00 schemas no longer take Nm³: the same gas in Sm³ (15 °C), 1234.567 · 288.15 / 273.15
        {FormatoXML::v5, "Nm³", "PIEMONTE", "1302.36", "4"},
        {FormatoXML::v5, "L", "PIEMONTE", "1234.57", "1"},
    };
    SottoOgniLocale([&](const std::string &locale) {
        for (const Caso &c : casi) {
            ScritturaXML scrittura(c.formato);
            // A new document for each case, otherwise the count of two children below would
            // include those of earlier cases.
            xml::Document d = xml::Document::create(QStringLiteral("gasNaturale"));
            // With the flag false the description must not be written at all; a third child would
            // make the count below fail.
            ScriviConsumoAnnuo(scrittura, d.root(), QString::fromUtf8(c.unita), false, QString::fromUtf8(c.regione),
                               QStringLiteral("ignorata"), 1234.567);
            const std::string dove = Nome(c.formato).toStdString() + " " + c.unita + " " + c.regione + " " + locale;
            // Inside a lambda a failed ASSERT returns from the lambda only: the remaining cases of
            // this locale are skipped, while the test function itself goes on.
            ASSERT_EQ(d.root().children().size(), 2) << dove;
            EXPECT_EQ(d.root().child(QStringLiteral("consumoAnnuo")).text().toStdString(), c.consumo) << dove;
            EXPECT_EQ(d.root().child(QStringLiteral("consumoAnnuoUM")).text().toStdString(), c.codiceUnita) << dove;
        }
    });

    // The two letters show where the cut falls: of the 150 characters exactly the first 100, all
    // "a", must be left in the file.
    const QString lunga = QString(100, u'a') + QString(50, u'b');
    for (const FormatoXML f : {FormatoXML::v3, FormatoXML::v4, FormatoXML::v5}) {
        ScritturaXML scrittura(f);
        xml::Document d = xml::Document::create(QStringLiteral("altro"));
        ScriviConsumoAnnuo(scrittura, d.root(), QStringLiteral("kWh"), true, QString(), lunga, 10);
        // Has to be an ASSERT, because the lines below index the third child and would read past
        // the end if it were not there.
        ASSERT_EQ(d.root().children().size(), 3);
        EXPECT_EQ(d.root().children()[2].name(), QStringLiteral("descrizioneFonteEnergetica"));
        EXPECT_EQ(d.root().children()[2].text(), QString(100, u'a'));
    }
}
