// The sample house calculated and verified as the certificate run does (condensation checked),
// in one site after another: the envelope does not follow the site. The condensation check
// writes into each layer the data of the project's archive item of the layer's code, and the
// next calculation takes the layers' resistances: each layer's code names its own item.

#include "archives/envelope/condensation/verifica_condensa.h"
#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_verifiche.h"
#include "calc/verification/requisiti_involucro_2015.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "support/comune_digitato.h"
#include "support/documento_prova.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Each floor and roof with its transmittance and its layers' thermal resistances, and each
// element with its transmittance.
QStringList Involucro(Pratica &p)
{
    QStringList u;
    const auto cartella = db::Database::openFolder(p.cArchivioPath);
    db::Table t(cartella, QStringLiteral("STRUTTUREH"));
    t.open();
    for (t.first(); !t.eof(); t.next())
        u << t.field(QStringLiteral("CODICE")).asString() + QLatin1Char(' ')
                 + QString::number(t.field(QStringLiteral("TRASMITTANZA")).asDouble());
    db::Table s(cartella, QStringLiteral("STRATISTRUTTUREH"));
    s.open();
    for (s.first(); !s.eof(); s.next())
        u << s.field(QStringLiteral("CODICESTRATO")).asString() + QLatin1Char(' ')
                 + QString::number(s.field(QStringLiteral("RESISTENZATERMICA")).asDouble());
    db::Table e(cartella, QStringLiteral("ELEMENTI"));
    e.open();
    for (e.first(); !e.eof(); e.next())
        u << e.field(QStringLiteral("DESCRIZIONE")).asString() + QLatin1Char(' ')
                 + QString::number(e.field(QStringLiteral("TRASMITTANZAU1")).asDouble());
    return u;
}

TEST(SitoInvolucro, MovingTheSiteKeepsTheTransmittancesOfTheEnvelope)
{
    const auto documento = DocumentoEsempio(QStringLiteral("PraticaSitoInvolucro"));
    // the program's condensation check, which the verifications reach through their registration
    const VerificaCondensaProgetto precedente = ImpostaVerificaCondensa(&VerificaCondensaStrutture);
    Pratica &p = *documento->pratica;
    QStringList prima;
    for (const char *comune : {"FIRENZE", "BOLOGNA", "MILANO", "BOLOGNA"}) {
        SCOPED_TRACE(comune);
        DigitaComune(p, QLatin1String(comune));
        FinestraSenzaVideo finestra;
        ASSERT_TRUE(EseguiCalcoloPratica(p, finestra));
        FinestraVerificheSenzaVideo verifiche;
        EseguiVerificheLegge(p, verifiche, false, false);
        const QStringList involucro = Involucro(p);
        EXPECT_EQ(involucro.mid(0, 2), (QStringList{"SOL.001 0.411", "SOL.002 0.282"}));
        if (prima.isEmpty())
            prima = involucro;
        EXPECT_EQ(involucro, prima);
    }
    ImpostaVerificaCondensa(precedente);
}

} // namespace
