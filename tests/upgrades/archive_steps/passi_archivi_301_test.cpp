// The archive steps of schema "3.01b" and "3.01e" on new archives brought back to the layout
// before their gate: the statistics codes of the update table on an exact name and province
// match, the update table gone once used, the regions of Liguria and Emilia-Romagna only where
// no province has them yet.

#include "../archivi_da_aggiornare.h"

#include "upgrades/archive_steps/passi_archivi_301.h"
#include "upgrades/chain/passi_comuni.h"

namespace {

using PassiArchivi301Test = ArchiviDaAggiornare;

const QString kDatiProvince = QStringLiteral("DATIPROVINCE");
const QString kTabellaCodiciIstat = QStringLiteral("AGG301B");

TEST_F(PassiArchivi301Test, StatisticsCodesOnlyForAnExactNameAndProvinceMatch)
{
    const struct {
        const char *comune, *sigla, *codice;
    } casi[] = {
        {"GENOVA", "GE", "010025"},
        {"ARENZANO", "SV", ""},              // the row is of another province
        {"ALBISOLA SUPERIORE", "SV", ""},    // the row spells it otherwise
        {"Savona", "SV", ""},                // letter case counts
        {"LIMONE PIEMONTE", "CN", ""},       // no row at all
        {"ALBISSOLA MARINA", "SV", "009002"},
    };
    Svuota(kComuni);
    for (const auto &c : casi)
        Riga(kComuni, {{"COMUNE", QLatin1String(c.comune)}, {"SIGLA", QLatin1String(c.sigla)}});
    TabellaAggiornamento(kTabellaCodiciIstat, {db::fString(QStringLiteral("COMUNE"), 35), db::fString(QStringLiteral("PROVINCIA"), 2),
                                          db::fString(QStringLiteral("CODICEISTAT"), 6)});
    for (const auto &[comune, provincia, codice] : {std::tuple{"GENOVA", "GE", "010025"}, {"ARENZANO", "GE", "010002"},
                                                     {"ALBISSOLA SUPERIORE", "SV", "009003"}, {"SAVONA", "SV", "009056"},
                                                     {"ALBISSOLA MARINA", "SV", "009002"}})
        RigaAggiornamento(kTabellaCodiciIstat, {{"COMUNE", QLatin1String(comune)}, {"PROVINCIA", QLatin1String(provincia)},
                                           {"CODICEISTAT", QLatin1String(codice)}});
    RiportaArchiviAllaVersione(archivi, QStringLiteral("3.01a"));
    AggiornaArchiviVersione301b();
    for (const auto &c : casi)
        EXPECT_EQ(Valori(kComuni, QStringLiteral("CODICEISTAT"), QStringLiteral("COMUNE='%1'").arg(QLatin1String(c.comune))),
                  QStringList{*c.codice ? QLatin1String(c.codice) : QStringLiteral("<null>")})
            << c.comune;
    EXPECT_FALSE(EsisteTabellaAggiornamento(kTabellaCodiciIstat));  // used once, outside a chain deleted at once

    // with the field there the step does nothing, whatever a new update table says
    TabellaAggiornamento(kTabellaCodiciIstat, {db::fString(QStringLiteral("COMUNE"), 35), db::fString(QStringLiteral("PROVINCIA"), 2),
                                          db::fString(QStringLiteral("CODICEISTAT"), 6)});
    RigaAggiornamento(kTabellaCodiciIstat, {{"COMUNE", QStringLiteral("GENOVA")}, {"PROVINCIA", QStringLiteral("GE")}, {"CODICEISTAT", QStringLiteral("999999")}});
    AggiornaArchiviVersione301b();
    EXPECT_EQ(Valori(kComuni, QStringLiteral("CODICEISTAT"), QStringLiteral("COMUNE='GENOVA'")), QStringList{"010025"});
    EXPECT_TRUE(EsisteTabellaAggiornamento(kTabellaCodiciIstat));
}

TEST_F(PassiArchivi301Test, WithoutTheUpdateTableTheCodeFieldComesEmptyAndTheRegionsAreStillSet)
{
    Svuota(kComuni);
    Svuota(kDatiProvince);
    Riga(kComuni, {{"COMUNE", QStringLiteral("GENOVA")}, {"SIGLA", QStringLiteral("GE")}});
    Riga(kDatiProvince, {{"PROVINCIA", QStringLiteral("GENOVA")}, {"SIGLA", QStringLiteral("GE")}});
    RiportaArchiviAllaVersione(archivi, QStringLiteral("3.01a"));
    AggiornaArchiviVersione301b();
    EXPECT_EQ(Valori(kComuni, QStringLiteral("CODICEISTAT")), QStringList{"<null>"});
    EXPECT_EQ(Valori(kDatiProvince, QStringLiteral("REGIONE")), QStringList{"LIGURIA"});
}

TEST_F(PassiArchivi301Test, ARegionGoesOnItsProvincesOnlyWhenNoProvinceHasItYet)
{
    using Province = std::vector<std::pair<const char *, const char *>>;  // code, region (empty: none)
    const struct {
        const char *caso;
        void (*passo)();
        bool conCodiceIstat;  // the statistics code already there: "3.01b" has run before
        Province prima, dopo;
    } casi[] = {
        {"Liguria: on the codes found", AggiornaArchiviVersione301b, false,
         {{"GE", ""}, {"SV", ""}, {"IM", ""}, {"RM", "LAZIO"}, {"MS", ""}},
         {{"GE", "LIGURIA"}, {"SV", "LIGURIA"}, {"IM", "LIGURIA"}, {"RM", "LAZIO"}, {"MS", ""}}},
        {"Liguria: one province has it", AggiornaArchiviVersione301b, false,
         {{"GE", ""}, {"SP", "LIGURIA"}}, {{"GE", ""}, {"SP", "LIGURIA"}}},
        {"Liguria: the step has run before", AggiornaArchiviVersione301b, true, {{"GE", ""}}, {{"GE", ""}}},
        {"Emilia-Romagna: on the codes found", AggiornaArchiviVersione301e, false,
         {{"BO", ""}, {"RN", ""}, {"PC", "LOMBARDIA"}, {"GE", "LIGURIA"}, {"PU", ""}},
         {{"BO", "EMILIA ROMAGNA"}, {"RN", "EMILIA ROMAGNA"}, {"PC", "EMILIA ROMAGNA"}, {"GE", "LIGURIA"}, {"PU", ""}}},
        {"Emilia-Romagna: one province has it", AggiornaArchiviVersione301e, false,
         {{"BO", ""}, {"FC", "EMILIA ROMAGNA"}}, {{"BO", ""}, {"FC", "EMILIA ROMAGNA"}}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Svuota(kDatiProvince);
        for (const auto &[sigla, regione] : c.prima)
            Riga(kDatiProvince, {{"PROVINCIA", QLatin1String(sigla)}, {"SIGLA", QLatin1String(sigla)},
                             {"REGIONE", *regione ? QVariant(QLatin1String(regione)) : QVariant()}});
        if (!c.conCodiceIstat)
            RiportaArchiviAllaVersione(archivi, QStringLiteral("3.01a"));
        c.passo();
        for (const auto &[sigla, regione] : c.dopo)
            EXPECT_EQ(Valori(kDatiProvince, QStringLiteral("REGIONE"), QStringLiteral("SIGLA='%1'").arg(QLatin1String(sigla))),
                      QStringList{*regione ? QLatin1String(regione) : QStringLiteral("<null>")})
                << sigla;
    }
}

} // namespace
