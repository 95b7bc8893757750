// Every table made by its creator has exactly the golden fields and indexes.

#include "golden.h"
#include "schema_fixture.h"

#include "platform/db/error.h"

#include "project/schema/archivi.h"
#include "project/schema/certificati.h"
#include "project/schema/dati.h"
#include "project/schema/edificio.h"
#include "project/schema/elementi.h"
#include "project/schema/generatore.h"
#include "project/schema/impianti.h"
#include "project/schema/memoria.h"
#include "project/schema/raccomandazioni.h"
#include "project/schema/tabelle_piccole.h"

#include <functional>

namespace schema {
// gtest finds a printer by the namespace of its argument, so this overload has to be in schema. A
// failing case is then shown by its table name.
void PrintTo(const TabellaArchivio &t, std::ostream *os) { *os << t.nome; }
} // namespace schema

namespace {

// One table to make in a folder. The golden name is kept apart from the table name because several
// tables share a layout, such as the four PDC tables.
struct FolderCase {
    const char *table;
    const char *golden;
    // Takes the folder as its argument. Holding a std::function lets the list mix creators that
    // need just the folder with lambdas that fix the extra flags.
    std::function<void(const QString &)> create;
};

void PrintTo(const FolderCase &c, std::ostream *os) { *os << c.table; }

// The table name must be the one the creator really makes, because the test looks it up after the
// call; STRATISTRUTTUREVNON_RISC, for instance, needs the flags true and false. The names also
// become test names, so they must be unique and hold nothing but letters, digits and underscores.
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
    {"ELEMENTI", "ELEMENTI", [](const QString &d) { schema::CreaTabellaELEMENTI(d, true); }},
    {"ELEMENTINON_RISC", "ELEMENTI", [](const QString &d) { schema::CreaTabellaELEMENTI(d, false); }},
    {"SOGGETTI", "SOGGETTI", schema::CreaTabellaSOGGETTI},
    {"STRUTTUREV", "STRUTTURE", [](const QString &d) { schema::CreaTabellaSTRUTTURE(d, true, true); }},
    {"STRUTTUREHNON_RISC", "STRUTTURE", [](const QString &d) { schema::CreaTabellaSTRUTTURE(d, false, false); }},
    {"STRATISTRUTTUREH", "STRATISTRUTTURE",
     [](const QString &d) { schema::CreaTabellaSTRATISTRUTTURE(d, false, true); }},
    {"STRATISTRUTTUREVNON_RISC", "STRATISTRUTTURE",
     [](const QString &d) { schema::CreaTabellaSTRATISTRUTTURE(d, true, false); }},
    {"INFISSI", "INFISSI", [](const QString &d) { schema::CreaTabellaINFISSI(d, true); }},
    {"PONTITERMICINON_RISC", "PONTITERMICI", [](const QString &d) { schema::CreaTabellaPONTITERMICI(d, false); }},
    {"TERRENO", "TERRENO", schema::CreaTabellaTERRENO},
    {"GENERATORE", "GENERATORE", schema::CreaTabellaGENERATORE},
    {"QUALIFICAZIONE", "QUALIFICAZIONE", schema::CreaTabellaQUALIFICAZIONE},
    {"LIGURIA", "LIGURIA", schema::CreaTabellaLIGURIA},
    {"AUTODICHIARAZIONEG", "AUTODICHIARAZIONEG", schema::CreaTabellaAUTODICHIARAZIONEG},
    {"QUADROSICEE", "QUADROSICEE", schema::CreaTabellaQUADROSICEE},
    {"QUADROSACE", "QUADROSACE", schema::CreaTabellaQUADROSACE},
    {"ITACA", "ITACA", schema::CreaTabellaITACA},
    {"VEAITACA", "VEAITACA", schema::CreaTabellaVEAITACA},
    {"TUBAZIONI", "TUBAZIONI", schema::CreaTabellaTUBAZIONI},
    {"GENERATORIPERZONA", "GENERATORIPERZONA", schema::CreaTabellaGENERATORIPERZONA},
    {"SOLAREMETODOA", "SOLAREMETODOA", schema::CreaTabellaSOLAREMETODOA},
    {"ILLUMINAZIONE", "ILLUMINAZIONE", schema::CreaTabellaILLUMINAZIONE},
    {"TEMPERATURERETE", "TEMPERATURERETE", schema::CreaTabellaTEMPERATURERETE},
    {"CONDOTTEARIA", "CONDOTTEARIA", schema::CreaTabellaCONDOTTEARIA},
    {"IMPIANTIPERZONA", "IMPIANTIPERZONA", schema::CreaTabellaIMPIANTIPERZONA},
    {"TRASPORTO", "TRASPORTO", schema::CreaTabellaTRASPORTO},
    {"RACCOMANDAZIONI", "RACCOMANDAZIONI", [](const QString &d) { schema::CreaTabellaRACCOMANDAZIONI(d, false); }},
    {"RACCOMANDAZIONI_DGN", "RACCOMANDAZIONI", [](const QString &d) { schema::CreaTabellaRACCOMANDAZIONI(d, true); }},
    {"PLANIMETRIE", "PLANIMETRIE", schema::CreaTabellaPLANIMETRIE},
    {"TAVOLE", "TAVOLE", schema::CreaTabellaTAVOLE},
    {"MATERIALI", "MATERIALI", schema::CreaTabellaMATERIALI},
    {"SOLAI", "SOLAI", schema::CreaTabellaSOLAI},
    {"MURATURE", "MURATURE", schema::CreaTabellaMURATURE},
    {"ORIENTAMENTO", "ORIENTAMENTO", schema::CreaTabellaORIENTAMENTO},
    {"PDCPROSPETTO2728", "PDCPROSPETTO2728", [](const QString &d) { schema::CreaTabellaPDCPROSPETTO2728(d, false); }},
    {"PDCPROSPETTO2728_BASE", "PDCPROSPETTO2728",
     [](const QString &d) { schema::CreaTabellaPDCPROSPETTO2728(d, true); }},
    {"CHIAVE", "CHIAVE", schema::CreaTabellaCHIAVE},
    {"AUTOUPDATE", "AUTOUPDATE", schema::CreaTabellaAUTOUPDATE},
};

class FolderTableGolden : public SchemaTest, public testing::WithParamInterface<FolderCase> {};

TEST_P(FolderTableGolden, HasTheGoldenFieldsAndIndexes)
{
    const FolderCase &c = GetParam();
    c.create(folder());
    // A creator that made its table under another name fails here as a missing table, before the
    // layouts are compared.
    EXPECT_TRUE(matchesGolden(*folderDb(), QLatin1String(c.table), readGolden(QLatin1String(c.golden))));
}

// ValuesIn copies the list, and every entry runs as a test of its own, so a failing creator does
// not hide the others.
INSTANTIATE_TEST_SUITE_P(Schema, FolderTableGolden, testing::ValuesIn(kFolderCases),
                         [](const auto &info) { return std::string(info.param.table); });

// Every table of the shared archives, each made alone by its creator, against the golden
// layout it has or shares.
class ArchiveTableGolden : public SchemaTest, public testing::WithParamInterface<schema::TabellaArchivio> {};

TEST_P(ArchiveTableGolden, HasTheGoldenFieldsAndIndexes)
{
    // The archive list supplies name, creator and layout together, so a table added to
    // TabelleArchivi() is tested without a change here, provided that its golden file exists.
    const schema::TabellaArchivio &t = GetParam();
    t.crea(folder());
    EXPECT_TRUE(matchesGolden(*folderDb(), QLatin1String(t.nome), readGolden(QLatin1String(t.layout))));
}

INSTANTIATE_TEST_SUITE_P(Schema, ArchiveTableGolden, testing::ValuesIn(schema::TabelleArchivi()),
                         [](const auto &info) {
                             // gtest accepts letters, digits and underscores in these names. A
                             // table called 10-A would become T10_A; two names differing just by -
                             // and _ would clash.
                             std::string n = info.param.nome;
                             for (char &c : n)
                                 if (c == '-')
                                     c = '_';
                             return "T" + n;  // names may begin with a digit
                         });

TEST_F(SchemaTest, AnArchiveTableIsMadeByNameAndAnUnknownNameIsRefused)
{
    // The lower-case name must lead to the creator of DATICOMUNI, so the lookup by name ignores
    // case.
    schema::CreaTabellaArchivio(folder(), QStringLiteral("daticomuni"));
    EXPECT_TRUE(folderDb()->tableExists(QStringLiteral("DATICOMUNI")));
    EXPECT_THROW(schema::CreaTabellaArchivio(folder(), QStringLiteral("NONESISTE")), db::Error);
}

// The layout each result prefix stands for.
struct MemoryCase {
    // Ends with an underscore, to which the component name is joined to form the table name.
    const char *prefisso;
    const char *golden;
};

void PrintTo(const MemoryCase &c, std::ostream *os) { *os << c.prefisso; }

// The choice has to rest on the whole prefix: VERIFICALEGGE_ begins like VERIFICA_ and
// VERIFICARFC_ but has a layout of its own, while UMED_ and UMED30_ are two prefixes with the same
// one.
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
    // For the prefix VERIFICA_ this gives VERIFICA_PraticaForm1. The name is built here
    // independently, so the check fails if the creator joins the two parts in another way.
    const QString table = QLatin1String(c.prefisso) + QStringLiteral("PraticaForm1");
    EXPECT_TRUE(matchesGolden(*db::Database::memory(), table, readGolden(QLatin1String(c.golden))));
}

INSTANTIATE_TEST_SUITE_P(Schema, ResultTableGolden, testing::ValuesIn(kMemoryCases),
                         [](const auto &info) {
                             // The last character is removed without being looked at, so each
                             // prefix in the list must be non-empty and end with the underscore;
                             // ERRORI_ becomes ERRORI.
                             std::string n = info.param.prefisso;
                             n.pop_back();  // gtest names take no "_" at the end
                             return n;
                         });

// The element set in "MEMORY", as the clipboard makes it: the golden layout with a plain
// Integer key, so that copied rows keep their keys.
struct ClipboardCase {
    const char *table;
    const char *golden;
    // A plain function pointer is enough because the lambdas in the list capture nothing; one that
    // captured a variable would not convert.
    void (*create)(const QString &);
};

void PrintTo(const ClipboardCase &c, std::ostream *os) { *os << c.table; }

// All entries set the flag that gives the plain names, not the NON_RISC ones. For the STRUTTURE
// and STRATISTRUTTURE tables that is the second flag, the first choosing V or H.
const ClipboardCase kClipboardCases[] = {
    {"ELEMENTI", "ELEMENTI", [](const QString &d) { schema::CreaTabellaELEMENTI(d, true); }},
    {"STRUTTUREV", "STRUTTURE", [](const QString &d) { schema::CreaTabellaSTRUTTURE(d, true, true); }},
    {"STRUTTUREH", "STRUTTURE", [](const QString &d) { schema::CreaTabellaSTRUTTURE(d, false, true); }},
    {"STRATISTRUTTUREV", "STRATISTRUTTURE", [](const QString &d) { schema::CreaTabellaSTRATISTRUTTURE(d, true, true); }},
    {"STRATISTRUTTUREH", "STRATISTRUTTURE", [](const QString &d) { schema::CreaTabellaSTRATISTRUTTURE(d, false, true); }},
    {"INFISSI", "INFISSI", [](const QString &d) { schema::CreaTabellaINFISSI(d, true); }},
    {"PONTITERMICI", "PONTITERMICI", [](const QString &d) { schema::CreaTabellaPONTITERMICI(d, true); }},
};

class ClipboardTableGolden : public SchemaTest, public testing::WithParamInterface<ClipboardCase> {};

TEST_P(ClipboardTableGolden, KeepsTheGoldenLayoutWithAnIntegerKey)
{
    const ClipboardCase &c = GetParam();
    // The exact capitals matter, since another spelling such as "memory" also makes the table in
    // memory but leaves the key AutoInc.
    c.create(QStringLiteral("MEMORY"));
    // This copy is altered for the comparison, so the file on disk stays the reference for the
    // folder tests, where the same key must be AutoInc.
    GoldenLayout golden = readGolden(QLatin1String(c.golden));
    int keys = 0;
    for (db::FieldDef &f : golden.fields)
        if (f.name == QLatin1String("IDUNICO")) {
            // If the golden key were not AutoInc, changing it to Integer would hide an error in
            // the file, so the test stops at this point.
            ASSERT_EQ(f.type, db::FieldType::AutoInc);
            f.type = db::FieldType::Integer;
            ++keys;
        }
    // Without this count a golden file lacking IDUNICO would pass through unchanged and the
    // Integer key would go untested; a second field of that name is refused as well.
    ASSERT_EQ(keys, 1);
    EXPECT_TRUE(matchesGolden(*db::Database::memory(), QLatin1String(c.table), golden));
}

INSTANTIATE_TEST_SUITE_P(Schema, ClipboardTableGolden, testing::ValuesIn(kClipboardCases),
                         [](const auto &info) { return std::string(info.param.table); });

} // namespace
