// The code lists of the calculation data, per format, against the tables of the registry's
// formats; each case is also run under the machine locales that change letter case.

#include "certificates/xml/codes/liste_codici.h"
#include "../sotto_ogni_locale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the functions that turn project texts and numbers into registry codes, using tables that
// pair each input with the code expected. Where the format matters, one row is tried with several
// of these profiles; where the region matters too, it holds a national and an Emilia-Romagna
// column. The fuel and fluid tables run inside SottoOgniLocale, whose `dove` goes into the failure
// message. The tests share just the profiles and the two converters, so they can run in any order.
const FormatProfile &v3 = ProfiloFormato(FormatoXML::v3);
const FormatProfile &v4 = ProfiloFormato(FormatoXML::v4);
const FormatProfile &v4RL = ProfiloFormato(FormatoXML::v4RL);
const FormatProfile &v5 = ProfiloFormato(FormatoXML::v5);

// A std::string compared with a const char * compares characters, not addresses, and gtest prints
// both sides readably.
std::string S(const QString &t) { return t.toStdString(); }
// The regulation texts hold a degree sign, two bytes in UTF-8, which a Latin-1 conversion would
// turn into two characters.
QString Q(const char *t) { return QString::fromUtf8(t); }

} // namespace

TEST(ListeCodici, CombustibilePerFormato)
{
    struct Caso {
        const char *nome, *v3v4, *v5;
    };
    // Several rows hold more than one possible match or none. An unknown or empty text falls to
    // "9" in the older formats and "13" in format 5, codes that known sources share:
    // "Teleriscaldamento" is also "9" there, but "11" in format 5.
    const Caso casi[] = {
        {"Metano", "0", "1"},
        {"Gas naturale", "0", "1"},
        {"gas naturale", "0", "1"},  // upper-cased first
        {"Gas naturale (metano)", "0", "1"},
        {"G.P.L.", "1", "2"},
        {"GPL", "1", "2"},
        {"Gasolio", "2", "14"},
        {"gasolio", "2", "14"},
        {"Olio combustibile", "3", "15"},  // holds no "GASOLIO"
        {"Kerosene", "4", "13"},
        {"Energia elettrica", "5", "13"},
        {"ELETTRIC", "5", "13"},  // the electrically driven chiller
        {"Biomassa liquida", "6", "6"},
        {"Biomassa gassosa", "8", "7"},  // before the plain "BIOMASSA"
        {"Biomassa solida", "7", "5"},
        {"biomassa", "7", "5"},
        {"Solare fotovoltaico", "9", "8"},
        {"SOLARE TERMICO", "9", "9"},
        {"Eolico", "9", "10"},
        {"Teleriscaldamento", "9", "11"},
        {"Teleraffrescamento", "9", "12"},
        {"Carbone", "9", "13"},
        {"", "9", "13"},
    };
    SottoOgniLocale([&](const std::string &dove) {
        for (const Caso &c : casi) {
            EXPECT_EQ(S(CodiceCombustibile(v3, Q(c.nome))), c.v3v4) << c.nome << " " << dove;
            EXPECT_EQ(S(CodiceCombustibile(v4, Q(c.nome))), c.v3v4) << c.nome << " " << dove;
            EXPECT_EQ(S(CodiceCombustibile(v4RL, Q(c.nome))), c.v3v4) << c.nome << " " << dove;
            EXPECT_EQ(S(CodiceCombustibile(v5, Q(c.nome))), c.v5) << c.nome << " " << dove;
        }
    });
}

TEST(ListeCodici, UbicazioneFluidoECertificatore)
{
    struct Ubicazione {
        const char *tipo;
        int b2, tr;
        const char *codice;
    };
    // Two separate rules: for the exact text `tr` decides (2 gives "1", 3 gives "2", others "0"),
    // otherwise `b2` does (2 gives "1", 3 and 4 give "2", others "0"). So 4 and 2 give "1" in the
    // first row, but "2" once the text is in mixed case.
    const Ubicazione ubicazioni[] = {
        {"TELERISCALDAMENTO", 4, 2, "1"},  // the substation decides, whatever B2_UBICAZIONE
        {"TELERISCALDAMENTO", 2, 3, "2"},
        {"TELERISCALDAMENTO", 3, 1, "0"},
        {"TELERISCALDAMENTO", 3, 0, "0"},
        {"Teleriscaldamento", 4, 2, "2"},  // exact text only
        {"CALDAIA", 1, 2, "0"},
        {"CALDAIA", 2, 0, "1"},
        {"CALDAIA", 3, 0, "2"},
        {"CALDAIA", 4, 0, "2"},
        {"CALDAIA", 0, 0, "0"},
        {"CALDAIA", 5, 0, "0"},
    };
    for (const Ubicazione &u : ubicazioni)
        EXPECT_EQ(S(CodiceUbicazioneGeneratore(Q(u.tipo), u.b2, u.tr)), u.codice) << u.tipo << " " << u.b2 << " " << u.tr;

    // Air is found in any letter case and with more words after it; everything else, empty text
    // included, counts as water, "0".
    const std::pair<const char *, const char *> fluidi[] = {
        {"Aria", "1"}, {"ARIA CALDA", "1"}, {"aria", "1"}, {"Acqua", "0"}, {"", "0"}, {"Vapore", "0"},
    };
    SottoOgniLocale([&](const std::string &dove) {
        for (const auto &[fluido, codice] : fluidi)
            EXPECT_EQ(S(CodiceFluidoTermovettore(Q(fluido))), codice) << fluido << " " << dove;
    });

    // TIPOTECNICO of the certificate record: 1 public body, 2 technician, 3 energy manager, 4 company.
    const std::pair<int, const char *> certificatori[] = {{1, "0"}, {2, "1"}, {3, "1"}, {4, "2"}, {0, "1"}, {5, "1"}, {-1, "1"}};
    // Values outside 1 to 4 get "1", the code that 2 and 3 share.
    for (const auto &[tipo, codice] : certificatori)
        EXPECT_EQ(S(CodiceTipoSoggettoCertificatore(tipo)), codice) << tipo;
}

TEST(ListeCodici, ClassificazioneDPR412)
{
    // An unlisted category gives an empty text rather than a default, and one space or letter case
    // is enough to miss: "E1(1)" and "E1 (1) " both fail.
    const std::pair<const char *, const char *> casi[] = {
        {"E1 (1)", "0"},  {"E1 (A)", "1"},  {"E1 (2)", "2"},  {"E1 (3)", "3"}, {"E2", "4"},
        {"E3", "5"},      {"E4 (1)", "6"},  {"E4 (2)", "7"},  {"E4 (3)", "8"}, {"E5", "9"},
        {"E6 (1)", "10"}, {"E6 (2)", "11"}, {"E6 (3)", "12"}, {"E7", "13"},    {"E8", "14"},
        {"E.1 (1)", ""},  {"E1(1)", ""},    {"e1 (1)", ""},   {"E1 (1) ", ""}, {"", ""},
    };
    for (const auto &[categoria, codice] : casi)
        EXPECT_EQ(S(CodiceClassificazioneDPR412(Q(categoria))), codice) << '"' << categoria << '"';
}

TEST(ListeCodici, CaratteristicheRegolazione)
{
    // The match is exact, and the fallback is "2", the code of the 1 °C band: "on off" therefore
    // gives "2", not "0".
    const std::pair<const char *, const char *> riscaldamento[] = {
        {"On Off", "0"},
        {"Regolatore modulante (banda passante 2 °C)", "1"},
        {"Regolatore modulante (banda passante 1 °C)", "2"},
        {"Regolatore modulante (banda passante 0,5 °C)", "3"},
        {"PI o PID", "4"},
        {"on off", "2"},
        {"", "2"},
    };
    for (const auto &[testo, codice] : riscaldamento)
        EXPECT_EQ(S(CodiceCaratteristicheRegolazione(Q(testo))), codice) << testo;
    // The numbers do not run in step with the codes: 2 gives "2" but 3 gives "1", which is also
    // the fallback.
    const std::pair<int, const char *> raffrescamento[] = {{1, "0"}, {2, "2"}, {3, "1"}, {0, "1"}, {4, "1"}};
    for (const auto &[tipo, codice] : raffrescamento)
        EXPECT_EQ(S(CodiceCaratteristicheRegolazioneRaffrescamento(tipo)), codice) << tipo;
}

// The national column, the Emilia-Romagna column of format 3, and the national column again for
// every other format and for a region text that is not exactly "EMILIA ROMAGNA".
TEST(ListeCodici, EmettitoriNazionaliEdEmiliaRomagna)
{
    struct Caso {
        int tipo;
        const char *nazionale, *emiliaRomagna;
    };
    // Here each Emilia-Romagna code is the national one plus 13 (type 3: 11 and 24). Types 17 to
    // 20 repeat the codes of 8 to 11. An unknown type leaves the national code empty but gives "1"
    // in the regional column.
    const Caso riscaldamento[] = {
        {1, "3", "16"},   {2, "2", "15"},   {3, "11", "24"},  {4, "0", "13"},   {5, "0", "13"},   {6, "0", "13"},
        {7, "1", "14"},   {8, "8", "21"},   {9, "7", "20"},   {10, "9", "22"},  {11, "10", "23"}, {12, "12", "25"},
        {13, "4", "17"},  {14, "13", "26"}, {15, "5", "18"},  {16, "6", "19"},  {17, "8", "21"},  {18, "7", "20"},
        {19, "9", "22"},  {20, "10", "23"}, {0, "", "1"},     {21, "", "1"},    {-1, "", "1"},
    };
    const QString er = QStringLiteral("EMILIA ROMAGNA");
    for (const Caso &c : riscaldamento) {
        EXPECT_EQ(S(CodiceTipoEmettitore(v3, QStringLiteral("LOMBARDIA"), c.tipo)), c.nazionale) << c.tipo;
        EXPECT_EQ(S(CodiceTipoEmettitore(v3, QStringLiteral("Emilia Romagna"), c.tipo)), c.nazionale) << c.tipo;
        EXPECT_EQ(S(CodiceTipoEmettitore(v3, er, c.tipo)), c.emiliaRomagna) << c.tipo;
        // The exact region text is not enough by itself: outside format 3 it must still give the
        // national code.
        for (const FormatProfile *p : {&v4, &v4RL, &v5})
            EXPECT_EQ(S(CodiceTipoEmettitore(*p, er, c.tipo)), c.nazionale) << p->nome.toStdString() << " " << c.tipo;
    }
    // Cooling has no fixed offset between the columns (0 and 35, 6 and 48), so the regional codes
    // cannot be worked out from the national ones.
    const Caso raffrescamento[] = {
        {1, "0", "35"}, {2, "6", "48"}, {3, "2", "52"}, {4, "8", "44"},
        {5, "4", "41"}, {6, "5", "42"}, {0, "", "1"},   {7, "", "1"},
    };
    for (const Caso &c : raffrescamento) {
        EXPECT_EQ(S(CodiceTipoEmettitoreRaffrescamento(v3, QString(), c.tipo)), c.nazionale) << c.tipo;
        EXPECT_EQ(S(CodiceTipoEmettitoreRaffrescamento(v3, er, c.tipo)), c.emiliaRomagna) << c.tipo;
        EXPECT_EQ(S(CodiceTipoEmettitoreRaffrescamento(v5, er, c.tipo)), c.nazionale) << c.tipo;
    }
}

TEST(ListeCodici, RegolazioneNazionaleEdEmiliaRomagna)
{
    struct Caso {
        const char *testo, *nazionale, *emiliaRomagna;
    };
    // The regional code is the national one plus 12 for known texts. Unknown ones part ways: "2"
    // nationally, as for zone control, and "1" in the region.
    const Caso riscaldamento[] = {
        {"Regolazione manuale", "0", "12"},
        {"Solo climatica (con sonda esterna)", "1", "13"},
        {"Solo zona con regolatore", "2", "14"},
        {"Solo ambiente con regolatore", "3", "15"},
        {"Climatica + zona con regolatore", "4", "16"},
        {"Climatica + ambiente con regolatore", "5", "17"},
        {"", "2", "1"},
        {"regolazione manuale", "2", "1"},
    };
    const QString er = QStringLiteral("EMILIA ROMAGNA");
    for (const Caso &c : riscaldamento) {
        EXPECT_EQ(S(CodiceTipoRegolazione(v3, QStringLiteral("Emilia Romagna"), Q(c.testo))), c.nazionale) << c.testo;
        EXPECT_EQ(S(CodiceTipoRegolazione(v3, er, Q(c.testo))), c.emiliaRomagna) << c.testo;
        EXPECT_EQ(S(CodiceTipoRegolazione(v5, er, Q(c.testo))), c.nazionale) << c.testo;
        EXPECT_EQ(S(CodiceTipoRegolazione(v4, er, Q(c.testo))), c.nazionale) << c.testo;
    }
    // Nationally the text passes through unchanged, even "0" or empty; the regional column adds 18
    // to 1, 2 and 3 and gives "1" for the rest.
    const Caso raffrescamento[] = {
        {"1", "1", "19"}, {"2", "2", "20"}, {"3", "3", "21"}, {"0", "0", "1"}, {"", "", "1"},
    };
    for (const Caso &c : raffrescamento) {
        EXPECT_EQ(S(CodiceTipoRegolazioneRaffrescamento(v3, QStringLiteral("VENETO"), Q(c.testo))), c.nazionale);
        EXPECT_EQ(S(CodiceTipoRegolazioneRaffrescamento(v3, er, Q(c.testo))), c.emiliaRomagna);
        EXPECT_EQ(S(CodiceTipoRegolazioneRaffrescamento(v5, er, Q(c.testo))), c.nazionale);
    }
}

TEST(ListeCodici, EsposizioneEOrientamento)
{
    // Degrees run from south through west: west is 90, north 180, east 270. A text that does not
    // match exactly gets "0", the same as south, so "nord" does not give 180.
    const std::pair<const char *, const char *> esposizioni[] = {
        {"Nord", "180"}, {"Nord Ovest", "135"}, {"Ovest", "90"}, {"Sud Ovest", "45"}, {"Sud Est", "315"},
        {"Est", "270"},  {"Nord Est", "225"},   {"Sud", "0"},    {"nord", "0"},       {"ORIZ", "0"},
        {"", "0"},
    };
    for (const auto &[testo, azimut] : esposizioni)
        EXPECT_EQ(S(CodiceEsposizione(Q(testo))), azimut) << testo;

    // Sectors are 45 degrees wide, with south at 0, and include their upper edge but not their
    // lower: 22.5 is still "4", while -22.5 is already "3". North, "0", joins both ends, above
    // 157.5 and up to -157.5. Angles beyond 180 either way are not wrapped: 200 gives the fallback
    // "3", where -160 would give "1". NaN also gives "3".
    const std::pair<double, const char *> azimut[] = {
        {0, "4"},    {45, "5"},   {90, "6"},   {135, "7"},  {180, "0"},  {-45, "3"},  {-90, "2"},
        {-135, "1"}, {-170, "0"}, {-180, "0"}, {200, "3"},  {22, "4"},   {23, "5"},   {157, "7"},
        {158, "0"},  {-157, "1"}, {-158, "0"}, {-22, "4"},  {-23, "3"},  {181, "3"},  {-181, "3"},
        {22.5, "4"}, {-22.5, "3"}, {67.5, "5"}, {112.5, "6"}, {157.5, "7"}, {-157.5, "0"}, {-67.5, "2"},
        {std::nan(""), "3"},
    };
    for (const auto &[a, codice] : azimut)
        EXPECT_EQ(S(CodiceOrientamento(a)), codice) << a;
}

TEST(ListeCodici, TipologiaFotovoltaico)
{
    // The factor must equal a listed value at four decimals, not merely lie near one: 0.14 gives
    // the fallback "6", though 0.13 and 0.15 are listed. NaN and 1e300 must reach that fallback
    // too, although neither fits an integer after scaling.
    const std::pair<double, const char *> casi[] = {
        {0.15, "0"}, {0.13, "1"}, {0.06, "2"}, {0.035, "3"}, {0.105, "4"}, {0.095, "5"},
        {0.12, "6"}, {0.14, "6"}, {0, "6"},    {1.5, "6"},   {std::nan(""), "6"}, {1e300, "6"},
        {0.1 + 0.05, "0"},  // a sum that is not 0.15 in binary still is at four decimals
    };
    for (const auto &[fattore, codice] : casi)
        EXPECT_EQ(S(CodiceTipologiaFotovoltaico(fattore)), codice) << fattore;
}
