// The SICEE fetch on the sample house with the real calculation: the project is calculated in
// Torino and at home again, and ends exactly as it started.

#include "certificates/regional/piemonte/contesto_sicee.h"
#include "certificates/regional/piemonte/localizzazione_torino.h"
#include "certificates/regional/piemonte/preleva_sicee.h"
#include "platform/db/database.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"
#include "support/qt_applicazione.h"

#include <QGuiApplication>
#include <QMap>
#include <gtest/gtest.h>

namespace {

// Takes the sample project through a complete fetch and compares its data and results before and
// after. Two snapshot functions read the DATI record and the stored checks, while an observer
// wraps the real calculation and notes the site found at each run. The observer is put in place
// through a replaceable creator, which has to be set before the fetch and put back after it. The
// two snapshots must be taken after the first calculation, or there would be no results to
// compare.
QVariantList CampiDatiEsempioSICEE(Pratica &p)
{
    db::Table &d = p.DBISAMTableDATI;
    d.first();
    QVariantList valori;
    for (int i = 0; i < d.fieldCount(); ++i)
        valori << d.field(i).value();
    return valori;
}

// Reads through a second table object on the same in-memory data, so the project's own cursor does
// not move. The record number in the key keeps rows of the same TIPOCALCOLO apart, since a map
// would otherwise hold just the last of them.
QMap<QString, double> VerificheEsempioSICEE(Pratica &p)
{
    db::Table righe(db::Database::memory(), p.DBISAMTableVERIFICHELEGGE.tableName());
    righe.open();
    QMap<QString, double> valori;
    for (righe.first(); !righe.eof(); righe.next())
        valori.insert(righe.field(QStringLiteral("TIPOCALCOLO")).asString() + QString::number(righe.recNo()),
                      righe.field(QStringLiteral("CALCOLATO")).asDouble());
    return valori;
}

// The headless calculation, watched: the site DATI names at each run.
class RicalcoloOsservatoSICEE final : public RicalcoloSICEE {
public:
    // The list is held by reference and must outlive the observer.
    RicalcoloOsservatoSICEE(Pratica &p, QStringList &siti) : p_(p), siti_(siti), calcolo_(p) {}
    // The site is noted before the calculation is passed on, so the list tells which data each run
    // started from.
    bool Ricalcola() override
    {
        db::Table &d = p_.DBISAMTableDATI;
        d.first();
        siti_ << d.field(QStringLiteral("COMUNE")).asString() + QLatin1Char(' ') + d.field(QStringLiteral("SIGLA")).asString()
                     + QLatin1Char(' ') + d.field(QStringLiteral("GRADIGIORNO")).asString();
        return calcolo_.Ricalcola();
    }

private:
    Pratica &p_;
    QStringList &siti_;
    RicalcoloSICEESenzaVideo calcolo_;
};

TEST(SiceeEsempio, TheSampleIsCalculatedInTorinoAndComesHomeUnchanged)
{
    AvviaApplicazioneDiTest<QGuiApplication>("certificates_regional_tests");
    const std::unique_ptr<DocumentoProva> documento = DocumentoEsempio(QStringLiteral("PraticaSiceeEsempio"));
    Pratica &p = *documento->pratica;
    ASSERT_TRUE(CalcolaVerificaEsempio(p));
    const QVariantList dati = CampiDatiEsempioSICEE(p);
    const QMap<QString, double> verifiche = VerificheEsempioSICEE(p);
    // Two empty maps would be equal, and the final comparison would then prove nothing.
    ASSERT_FALSE(verifiche.isEmpty());
    db::Table &d = p.DBISAMTableDATI;
    const QString casa = d.field(QStringLiteral("COMUNE")).asString() + QLatin1Char(' ') + d.field(QStringLiteral("SIGLA")).asString()
                         + QLatin1Char(' ') + d.field(QStringLiteral("GRADIGIORNO")).asString();
    // If the sample were in Torino, the two runs could not be told apart.
    ASSERT_NE(d.field(QStringLiteral("COMUNE")).asString().toUpper(), QStringLiteral("TORINO"));

    QStringList siti;
    // The lambda refers to the local list, so the earlier creator has to return before this test
    // ends.
    const CreatoreRicalcoloSICEE precedente =
        ImpostaCreatoreRicalcoloSICEE([&](Pratica &pratica) { return std::make_unique<RicalcoloOsservatoSICEE>(pratica, siti); });
    {
        ContestoSICEE sicee(p);
        sicee.ApriRecord();
        p.lPraticaModificata = false;  // as the window finds it, its record in place
        PrelevaDatiSICEE(sicee);
        EXPECT_EQ(sicee.Campo(QStringLiteral("COMUNE")).asString(), d.field(QStringLiteral("COMUNE")).asString());
        // the sample's checks (2015 rules) give no global efficiency: no theoretical index, and no
        // class drawn from one
        EXPECT_EQ(sicee.Campo(QStringLiteral("CLASSEENERGETICA")).asString().isEmpty(), sicee.lErroreCalcolo);
    }
    ImpostaCreatoreRicalcoloSICEE(precedente);

    // Exactly two runs, in this order: the theoretical site first, then home with its own degree
    // days.
    EXPECT_EQ(siti, (QStringList{QStringLiteral("TORINO TO 2617"), casa}));
    EXPECT_EQ(CampiDatiEsempioSICEE(p), dati);
    EXPECT_EQ(VerificheEsempioSICEE(p), verifiche) << "the results are the real municipality's again";
    EXPECT_FALSE(p.lPraticaModificata);
}

} // namespace
