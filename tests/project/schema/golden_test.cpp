// Every table made by its creator has exactly the golden fields and indexes.

#include "golden.h"
#include "schema_fixture.h"

#include "project/schema/dati.h"
#include "project/schema/edificio.h"
#include "project/schema/memoria.h"
#include "project/schema/tabelle_piccole.h"

#include <functional>

namespace {

struct FolderCase {
    const char *table;
    const char *golden;
    std::function<void(const QString &)> create;
};

void PrintTo(const FolderCase &c, std::ostream *os) { *os << c.table; }

const FolderCase kFolderCases[] = {
    {"DATI", "DATI", [](const QString &d) { schema::CreaTabellaDATI(d, false); }},
    {"DATI_DGN", "DATI_DGN", [](const QString &d) { schema::CreaTabellaDATI(d, true); }},
    {"EDIFICIO", "EDIFICIO", schema::CreaTabellaEDIFICIO},
    {"DETRAZIONI", "DETRAZIONI", schema::CreaTabellaDETRAZIONI},
    {"SCHEDAINFORMATIVA", "SCHEDAINFORMATIVA", schema::CreaTabellaSCHEDAINFORMATIVA},
    {"PDCPOTENZETERMICHE", "PDC", schema::CreaTabellaPDCPOTENZETERMICHE},
    {"PDCPOTENZEAUX", "PDC", schema::CreaTabellaPDCPOTENZEAUX},
    {"PDCCOP", "PDC", schema::CreaTabellaPDCCOP},
    {"PDCPOTENZERESIDUE", "PDC", schema::CreaTabellaPDCPOTENZERESIDUE},
    {"COGENERATORI", "COGENERATORI", schema::CreaTabellaCOGENERATORI},
    {"COGENCURVE", "COGENCURVE", schema::CreaTabellaCOGENCURVE},
    {"QUADROVENET", "QUADROVENET", schema::CreaTabellaQUADROVENET},
    {"CONSUMI_DGN", "CONSUMI_DGN", schema::CreaTabellaCONSUMI_DGN},
    {"TORARIE_DGN", "TORARIE_DGN", schema::CreaTabellaTORARIE_DGN},
    {"GGESCLUSIONEIMPIANTI_DGN", "GGESCLUSIONEIMPIANTI_DGN", schema::CreaTabellaGGESCLUSIONEIMPIANTI_DGN},
    {"ENEA", "ENEA", schema::CreaTabellaENEA},
};

class FolderTableGolden : public SchemaTest, public testing::WithParamInterface<FolderCase> {};

TEST_P(FolderTableGolden, HasTheGoldenFieldsAndIndexes)
{
    const FolderCase &c = GetParam();
    c.create(folder());
    EXPECT_TRUE(matchesGolden(*folderDb(), QLatin1String(c.table), readGolden(QLatin1String(c.golden))));
}

INSTANTIATE_TEST_SUITE_P(Schema, FolderTableGolden, testing::ValuesIn(kFolderCases),
                         [](const auto &info) { return std::string(info.param.table); });

// The layout each result prefix stands for.
struct MemoryCase {
    const char *prefisso;
    const char *golden;
};

void PrintTo(const MemoryCase &c, std::ostream *os) { *os << c.prefisso; }

const MemoryCase kMemoryCases[] = {
    {"VERIFICA_", "MEMORIA_RisultatiMensili"},
    {"VERIFICARFC_", "MEMORIA_RisultatiMensili"},
    {"VERIFICAILL_", "MEMORIA_RisultatiMensili"},
    {"VERIFICATRA_", "MEMORIA_RisultatiMensili"},
    {"VERIFICALEGGE_", "MEMORIA_VerificheLegge"},
    {"ERRORI_", "MEMORIA_ErroriCalcolo"},
    {"UMED_", "MEMORIA_TrasmittanzaMedia"},
    {"UMED30_", "MEMORIA_TrasmittanzaMedia"},
    {"ULIMITE_", "MEMORIA_TrasmittanzaLimite"},
    {"ULIMITE30_", "MEMORIA_TrasmittanzaLimite"},
    {"UDIVISORI_", "MEMORIA_TrasmittanzaDivisori"},
    {"TRASMISSIONESOLARE_", "MEMORIA_TrasmissioneSolare"},
    {"ENERGIAPRIMARIA_", "MEMORIA_IndiciEP"},
    {"INDICIPRESTAZIONE_", "MEMORIA_IndiciEPI"},
    {"BILANCIOENERGETICO_", "MEMORIA_BilancioEnergetico"},
    {"RIEPILOGOCOMBUSTIBILI_", "MEMORIA_RiepilogoCombustibili"},
    {"CALCOLOPESI_", "MEMORIA_FabbisognoResiduo"},
};

class ResultTableGolden : public SchemaTest, public testing::WithParamInterface<MemoryCase> {};

TEST_P(ResultTableGolden, HasTheGoldenFieldsAndIndexesUnderPrefixAndComponent)
{
    const MemoryCase &c = GetParam();
    schema::CreaTabellaRisultati(QLatin1String(c.prefisso), QStringLiteral("PraticaForm1"));
    const QString table = QLatin1String(c.prefisso) + QStringLiteral("PraticaForm1");
    EXPECT_TRUE(matchesGolden(*db::Database::memory(), table, readGolden(QLatin1String(c.golden))));
}

INSTANTIATE_TEST_SUITE_P(Schema, ResultTableGolden, testing::ValuesIn(kMemoryCases),
                         [](const auto &info) {
                             std::string n = info.param.prefisso;
                             n.pop_back();  // gtest names take no "_" at the end
                             return n;
                         });

} // namespace
