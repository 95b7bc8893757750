// The round trip: a document (or archives) made by the program, brought back to the layout of
// a gate, then upgraded as the program opens it (or starts on them), has every table and field
// of a new one with its type and size, but for the fields of the committed list that steps add
// beyond the current layout. Each gate whose steps are built joins the lists below.

#include "../ambiente_aggiornamenti.h"

#include "upgrades/chain/aggiorna_archivi.h"

namespace {

// The gates of the project from which the round trip runs. A document older than "4.01" has no
// version of its own and is read as "3.02c"; the steps before "4.01" are checked from their own
// gates up to "5.02r" (passi_pratica_502_test.cpp).
const char *const kGatePratica[] = {"4.01",  "4.01c", "4.01e", "4.01h", "5.01",  "5.01a", "5.01b", "5.01c", "5.01e", "5.01f",
                                    "5.01g", "5.02a", "5.02b", "5.02c", "5.02f", "5.02i", "5.02n", "5.02r", "6.01",  "6.01a",
                                    "6.01c", "6.01g", "6.01h", "6.01i", "6.01l", "6.01s", "6.02",  "6.02b", "6.02c", "6.02e",
                                    "6.02g", "6.02h", "7.01",  "7.01b", "7.01c", "7.01d", "7.01e", "7.01g", "7.01h", "7.01i",
                                    "7.01l", "7.02",  "7.02e", "8.01",  "8.01a", "8.01b", "8.01d", "8.01f", "8.01h", "8.01l",
                                    "8.01m", "8.01n", "8.01o", "8.01p", "8.01r"};
// The gates of the shared archives from which the round trip runs.
const char *const kGateArchivi[] = {"5.02b", "5.02c", "5.02i", "5.02n", "5.02q", "6.01",  "6.01c", "6.01e",
                                    "6.01h", "6.01i", "6.01l", "6.02b", "6.02e", "7.01",  "7.01b", "7.01c", "7.01f",
                                    "7.02a", "7.02b", "7.02c", "7.02f", "8.01d", "8.01m", "8.01o", "8.01p"};

class AndataRitornoPratica : public AmbienteAggiornamenti, public testing::WithParamInterface<const char *> {};

TEST_P(AndataRitornoPratica, TheUpgradedDocumentHasTheLayoutOfANewOne)
{
    const QString versione = QLatin1String(GetParam());
    const QString documento = DocumentoNuovoAllaVersione(versione, QStringLiteral("Vecchio.QVN"));
    EsitoPratica esito;
    const QString cartella = ApriComeIlProgramma(documento, esito);
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    EXPECT_EQ(LeggiVersionePratica(cartella), QLatin1String(VersioneCorrente));
    EXPECT_EQ(DifferenzeSchema(cartella, NuovaCartella(), StoriaPratica().oltre), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Gate, AndataRitornoPratica, testing::ValuesIn(kGatePratica));

class AndataRitornoArchivi : public AmbienteAggiornamenti, public testing::WithParamInterface<const char *> {};

TEST_P(AndataRitornoArchivi, TheUpgradedArchivesHaveTheLayoutOfNewOnes)
{
    const QString nuove = CreaArchivi();
    os::ProgramSettings s = os::programSettings();
    s.SystemPath2015 = percorso(QStringLiteral("vecchi"));
    os::setProgramSettings(s);
    const QString vecchie = CreaArchivi();
    RiportaArchiviAllaVersione(vecchie, QLatin1String(GetParam()));
    const EsitoPratica esito = AggiornaArchiviCondivisi();
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    EXPECT_EQ(LeggiVersioneArchivi(), QLatin1String(VersioneCorrente));
    EXPECT_EQ(DifferenzeSchema(vecchie, nuove, StoriaArchivi().oltre), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Gate, AndataRitornoArchivi, testing::ValuesIn(kGateArchivi));

} // namespace
