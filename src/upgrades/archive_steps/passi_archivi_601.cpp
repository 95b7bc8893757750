#include "upgrades/archive_steps/passi_archivi_601.h"

#include "upgrades/chain/passi_comuni.h"
#include "upgrades/chain/versioni_schema.h"

#include "common/tree_walks.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

namespace {


// The statement of independence that every certifier subject gets with "6.02b".
const char kDichiarazioneCertificatore[] =
    "Il soggetto certificatore dichiara ai sensi degli artt. 359 e 481 del Codice Penale e dell'art. 3 del "
    "D.P.R. 75/2013 l'indipendenza e l'imparzialità di giudizio nei confronti dei soggetti aventi causa nella "
    "costruzione e proprietà del fabbricato e degli impianti, ovvero del proprietario, del costruttore, del "
    "progettista, del direttore dei lavori.";

// Keeps the first folder named "ARCHIVIO PRODUTTORI" of the tree table, in its primary order,
// and deletes the others with everything below them.
void EliminaProduttoriDoppi(const db::DatabasePtr &archivi, const QString &tabella)
{
    archivi->exec(QStringLiteral("REINDEX ") + archivi->sqlName(tabella));
    db::Table albero(archivi, tabella);
    albero.open();
    QList<qint64> cartelle;
    for (albero.first(); !albero.eof(); albero.next())
        if (albero.field(QStringLiteral("DESCRIZIONEBREVE")).asString() == QLatin1String("ARCHIVIO PRODUTTORI"))
            cartelle << albero.field(kIdUnico).asInteger();
    for (qsizetype i = 1; i < cartelle.size(); ++i) {
        QStringList chiavi;
        ElencaDiscendenti(albero, cartelle[i], chiavi);
        for (const QString &chiave : chiavi)
            if (albero.locate(kIdUnico, chiave.toLongLong()))
                albero.remove();
    }
}

} // namespace

void AggiornaArchiviVersione601()
{
    const QString archivi = CartellaArchiviCondivisi();
    const ElencoCampi ombreggiatura = Campi({{{"FOMBREGGIATURA_VCELESTE"}, "ftBCD", 4}});
    AggiungiCampiMancanti(archivi, QStringLiteral("STRUTTUREV"), ombreggiatura);
    AggiungiCampiMancanti(archivi, QStringLiteral("STRUTTUREH"), ombreggiatura);
    if (!HaCampo(archivi, kInfissi, QStringLiteral("EXT_LUCERNARIO"))) {
        AggiungiCampiMancanti(archivi, kInfissi,
                              Campi({{{"FOMBREGGIATURA_VCELESTE"}, "ftBCD", 4},
                                     {{"LUCERNARIO"}, "ftBoolean"},
                                     {{"TIPOLUCERNARIO"}, "ftString", 1},
                                     {{"AS_APERTURA", "BS_APERTURA", "ARB_POZZETTO", "BRB_POZZETTO", "HS_POZZETTO",
                                       "HG_APERTURA", "HW_COSTRUZIONE", "YW_POZZETTO", "YF_POZZETTO", "KOBL01", "KOBL02",
                                       "KOBL03", "TAUD65", "EF_LUCERNARIO", "EXT_LUCERNARIO"},
                                      "ftBCD",
                                      2}}));
        ScriviOgniRiga(archivi, kInfissi, {}, [](db::Table &t) {
            t.field(QStringLiteral("KOBL01")).setDouble(0.8);
            t.field(QStringLiteral("KOBL02")).setDouble(0.8);
            t.field(QStringLiteral("KOBL03")).setDouble(0.85);
        });
    }
    const QString generatori = QStringLiteral("GENERATORI");
    if (!HaCampo(archivi, generatori, QStringLiteral("GELE_FATTORE_PERDITA_NOTO")))
        AggiungiCampiMancanti(archivi, generatori,
                              Campi({{{"GELE_TMEDIA", "GELE_DELTA_T"}, "ftBCD", 2},
                                     {{"GELE_FATTORE_PERDITA_NOTO"}, "ftBoolean"},
                                     {{"GELE_FATTORE_PERDITA"}, "ftBCD", 2}}));
}

void AggiornaArchiviVersione601c()
{
    db::Table strutture(db::Database::openFolder(CartellaArchiviCondivisi()), QStringLiteral("STRUTTUREV"));
    strutture.open();
    for (const qint64 chiave : {350, 409, 410, 418})
        if (strutture.locate(kIdUnico, chiave))
            strutture.remove();
}

void AggiornaArchiviVersione601e()
{
    CorreggiRiga(CartellaArchiviCondivisi(), kInfissi, QStringLiteral("IDUNICO;CODICE"), {1, QStringLiteral("INF.001")}, [](db::Table &t) {
        if (t.field(QStringLiteral("INFISSOCALCOLATO")).asBool() || t.field(QStringLiteral("SUPERFICIEVETRO")).asDouble() != 20) {
            t.cancel();
            return;
        }
        t.field(QStringLiteral("INFISSOCALCOLATO")).setBool(true);
        t.field(QStringLiteral("SUPERFICIEVETRO")).setDouble(1.1);
    });
}

void AggiornaArchiviVersione601h()
{
    const QString combustibili = QStringLiteral("COMBUSTIBILI");
    AggiungiCampiMancanti(CartellaArchiviCondivisi(), combustibili, Campi({{{"COSTOUNITARIO"}, "ftBCD", 3}}));
    // Written each time the step runs: the step has no test of its own.
    const struct {
        const char *descrizione;
        double costo;
    } costi[] = {{"Metano", 0.863}, {"Elettricità", 0.2}, {"Gasolio", 1.81}, {"Olio Combustibile", 0.72}, {"G.P.L.", 0.56}};
    for (const auto &c : costi)
        CorreggiRiga(CartellaArchiviCondivisi(), combustibili, QStringLiteral("DESCRIZIONE"), {QString::fromUtf8(c.descrizione)},
                     [&](db::Table &t) { t.field(QStringLiteral("COSTOUNITARIO")).setDouble(c.costo); });
}

void AggiornaArchiviVersione601i()
{
    CorreggiRiga(CartellaArchiviCondivisi(), QStringLiteral("DATICOMUNI"), QStringLiteral("COMUNE"), {QStringLiteral("GRAVELLONA TOCE")}, [](db::Table &t) {
        if (t.field(QStringLiteral("GRADIGIORNO")).asDouble() == 2579)
            t.cancel();
        else
            t.field(QStringLiteral("GRADIGIORNO")).setInteger(2579);
    });
}

void AggiornaArchiviVersione602b()
{
    const QString archivi = CartellaArchiviCondivisi();
    const QString soggetti = QStringLiteral("SOGGETTI");
    if (HaCampo(archivi, soggetti, QStringLiteral("NOME")))
        return;
    AggiungiCampiMancanti(archivi, soggetti, Campi({{{"TECNICODICHIARAZIONE"}, "ftMemo"}, {{"NOME"}, "ftString", 50}}));
    ScriviOgniRiga(archivi, soggetti, {}, [](db::Table &t) {
        if (t.field(QStringLiteral("TIPOSOGGETTO")).asInteger() == 2)
            t.field(QStringLiteral("TECNICODICHIARAZIONE")).setString(QString::fromUtf8(kDichiarazioneCertificatore));
    });
    const db::DatabasePtr database = db::Database::openFolder(archivi);
    for (const char *tabella : {"MATERIALI", "MURATURE", "SOLAI"})
        EliminaProduttoriDoppi(database, QLatin1String(tabella));
}

void AggiornaArchiviVersione602e()
{
    const QString archivi = CartellaArchiviCondivisi();
    if (HaCampo(archivi, kInfissi, QStringLiteral("SUPERFICIEOPACO")))
        return;
    AggiungiCampiMancanti(archivi, kInfissi,
                          Campi({{{"SUPERFICIEOPACO", "SUPERFICIEOPACOEXT", "COEFTRASMITTANZAOPACO", "COEFTRASMITTANZAOPACOEXT",
                                   "PERIMETROOPACO", "PERIMETROOPACOEXT", "TRASMITTANZADISTANZIAOPACO",
                                   "TRASMITTANZADISTANZIAOPACOEXT"},
                                  "ftBCD",
                                  3},
                                 {{"CODICEPANNELLOOPACO", "CODICEPANNELLOOPACOEXT"}, "ftString", 15},
                                 {{"ALTEZZAOPACO", "ALTEZZAOPACOEXT", "DIMTELAIOSUPOPACO", "DIMTELAIOSUPOPACOEXT", "PATTERNOPACO",
                                   "PATTERNOPACOEXT"},
                                  "ftInteger"}}));
    ScriviOgniRiga(archivi, kInfissi, {}, [](db::Table &t) {
        t.field(QStringLiteral("PATTERNOPACO")).setInteger(2);
        t.field(QStringLiteral("PATTERNOPACOEXT")).setInteger(2);
        t.field(QStringLiteral("TRASMITTANZADISTANZIAOPACO")).setValue(t.field(QStringLiteral("TRASMITTANZADISTANZIAVETRO")).value());
        t.field(QStringLiteral("TRASMITTANZADISTANZIAOPACOEXT"))
            .setValue(t.field(QStringLiteral("TRASMITTANZADISTANZIAVETROEXT")).value());
    });
}
