// The sample house as a certifier gets it: opened over the shared archives the build makes,
// calculated and verified by the calculation command's own steps. Its checks read the limits
// of the decree and the reference building of its transmittances, not the fallbacks an empty
// archive gives (-1 for a limit, 0.8 W/m²K for a reference transmittance).

#include "archives/generators/servizi_calcolo_archivi.h"
#include "calc/engine/generators/calcolatori_generatori.h"
#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/routines/climate/dati_climatici_comune.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_verifiche.h"
#include "calc/verification/limiti_energia_legge.h"
#include "calc/verification/requisiti_involucro_2015.h"
#include "platform/db/table.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"
#include "support/servizi_archivi_prova.h"

#include <QMap>
#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(VerdettiEsempio, TheSampleIsVerifiedAgainstTheLimitsOfTheDecree)
{
    const QString dati = qEnvironmentVariable("QV_DATA");
    DocumentoProva documento(dati + QStringLiteral("/esempio/Esempio.QVN"), dati + QStringLiteral("/archivi/sorgenti"),
                             QStringLiteral("PraticaVerdetti"));
    Pratica &p = *documento.pratica;
    // The one table of the reference building that no copy of the decree here fills: the row
    // of the sample's condensing gas boiler, as a user enters it.
    ASSERT_TRUE(CalcolaVerificaEsempio(p));

    db::Table righe(db::Database::memory(), p.DBISAMTableVERIFICHELEGGE.tableName());
    righe.open();
    QMap<QString, double> limiti;
    for (righe.first(); !righe.eof(); righe.next()) {
        const double limite = righe.field(QStringLiteral("LIMITE")).asDouble();
        EXPECT_NE(limite, -1.0) << righe.field(QStringLiteral("DESCRIZIONE")).asString().toStdString();
        EXPECT_TRUE(std::isfinite(righe.field(QStringLiteral("CALCOLATO")).asDouble()));
        limiti.insert(righe.field(QStringLiteral("TIPOCALCOLO")).asString(), limite);
    }
    // a new house: the needs and the global index against the reference building, the
    // efficiencies, and H'T against the decree's limit for zone D and S/V above 0.7 (342 m²
    // over 324 m³)
    for (const char *tipo : {"EpH,nd", "EpC,nd", "EpGl,tot", "EtaH", "EtaW", "Asol,est"})
        EXPECT_GT(limiti.value(QLatin1String(tipo)), 0.0) << tipo;
    EXPECT_DOUBLE_EQ(limiti.value(QStringLiteral("Ht")), 0.53);

    // The list keeps only the notes on where the climate came from (no station ships): the
    // sample's own monthly climate, which stops neither the checks nor the prints.
    db::Table &e = p.DBISAMTableERRORI;
    int note = 0;
    for (e.first(); !e.eof(); e.next(), ++note)
        EXPECT_EQ(e.field(QStringLiteral("CODICERRORE")).asString(), QStringLiteral("00"))
            << e.field(QStringLiteral("DESCRIZIONE")).asString().toStdString();
    EXPECT_EQ(note, 2);
}

} // namespace

namespace {

struct RigaVerifica {
    int ordine;
    QString tipo, descrizione, esito;
    double limite, calcolato;
};

std::vector<RigaVerifica> RigheVerifica(Pratica &p)
{
    std::vector<RigaVerifica> r;
    db::Table t(db::Database::memory(), p.DBISAMTableVERIFICHELEGGE.tableName());
    t.open();
    for (t.first(); !t.eof(); t.next())
        r.push_back({int(t.field(QStringLiteral("ORDINE")).asInteger()), t.field(QStringLiteral("TIPOCALCOLO")).asString(),
                     t.field(QStringLiteral("DESCRIZIONE")).asString(), t.field(QStringLiteral("ESITO")).asString(),
                     t.field(QStringLiteral("LIMITE")).asDouble(), t.field(QStringLiteral("CALCOLATO")).asDouble()});
    return r;
}

// The per-element rows of the envelope check (limits raised by 30 %): kind, description, limit,
// transmittance, verdict.
std::vector<RigaVerifica> RigheElementi(Pratica &p)
{
    std::vector<RigaVerifica> r;
    const QString nome = p.DBISAMTableTRASMITTANZALIMITE30.tableName();
    if (!db::Database::memory()->tables().contains(nome, Qt::CaseInsensitive))
        return r;
    db::Table t(db::Database::memory(), nome);
    t.open();
    for (t.first(); !t.eof(); t.next())
        r.push_back({int(t.field(QStringLiteral("TIPO")).asInteger()), t.field(QStringLiteral("VERIFICATA")).asString(),
                     t.field(QStringLiteral("DESCRIZIONE")).asString(), QString(), t.field(QStringLiteral("LIMITE")).asDouble(),
                     t.field(QStringLiteral("CALCOLATO")).asDouble()});
    return r;
}

const RigaVerifica *Riga(const std::vector<RigaVerifica> &righe, int ordine, const char *tipo)
{
    for (const RigaVerifica &r : righe)
        if (r.ordine == ordine && r.tipo == QLatin1String(tipo))
            return &r;
    return nullptr;
}

class RegimiEsempio : public testing::Test {
protected:
    static void SetUpTestSuite() { documento_ = DocumentoEsempio(QStringLiteral("PraticaRegimi")); }
    static void TearDownTestSuite() { documento_.reset(); }
    Pratica &pratica() { return *documento_->pratica; }
    // The sample applied on `data`, with its zone of category `categoria`, calculated and checked.
    std::vector<RigaVerifica> Verifica(const QDate &data, const char *categoria = "E1 (1)")
    {
        Pratica &p = pratica();
        db::Table &dati = p.DBISAMTableDATI;
        dati.edit();
        dati.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(data);
        dati.post();
        db::Table &albero = p.DBISAMTableEDIFICIO;
        EXPECT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Abitazione")));
        albero.edit();
        albero.field(QStringLiteral("CATEGORIAZONA")).setString(QLatin1String(categoria));
        albero.post();
        EXPECT_TRUE(CalcolaVerificaEsempio(p));
        return RigheVerifica(p);
    }
    ServiziArchivi servizi_;
    static inline std::unique_ptr<DocumentoProva> documento_;
};

// Zone D under each period of the transmittance limits: the envelope's row and every element
// against Annex C of D.Lgs. 192/2005 as amended in 2006 (the values from 2006, 2008 and 2010,
// raised by 30 % as a new building outside comma 6 of Annex I has them), and under the 2015
// rules H'T and the partitions against the decree's limits. Every row a verdict of its own.
TEST_F(RegimiEsempio, EachPeriodGivesRealTransmittanceVerdicts)
{
    const struct {
        QDate data;
        double pareti, coperture, pavimenti, infissi;  // W/m²K, the act's values
        const char *esito;
    } casi[] = {
        {QDate(2007, 6, 1), 0.50, 0.46, 0.46, 3.1, "VERIFICATO"},
        {QDate(2008, 6, 1), 0.40, 0.35, 0.41, 2.8, "NON Verificato"},
        {QDate(2010, 6, 1), 0.36, 0.32, 0.36, 2.4, "NON Verificato"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.data.toString(Qt::ISODate).toStdString());
        const auto righe = Verifica(c.data);
        const RigaVerifica *involucro = Riga(righe, 7, "U lim");
        ASSERT_TRUE(involucro);
        EXPECT_EQ(involucro->esito, QLatin1String(c.esito));
        for (const RigaVerifica &r : righe)
            EXPECT_FALSE(r.descrizione.startsWith(QStringLiteral("Limite da inserire: REQUISITI,")))
                << r.descrizione.toStdString();
        const auto elementi = RigheElementi(pratica());
        ASSERT_EQ(elementi.size(), 9u);
        for (const RigaVerifica &e : elementi) {
            SCOPED_TRACE(e.descrizione.toStdString());
            const double limite = e.ordine == 5                                           ? c.infissi
                                  : e.ordine == 3                                         ? c.pareti
                                  : e.descrizione.startsWith(QStringLiteral("Copertura")) ? c.coperture
                                                                                          : c.pavimenti;
            EXPECT_NEAR(e.limite, 1.3 * limite, 0.0005);
            EXPECT_GT(e.calcolato, 0.2);
            EXPECT_EQ(e.tipo, e.calcolato <= e.limite ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    const auto righe = Verifica(QDate(2024, 3, 1));
    const RigaVerifica *ht = Riga(righe, 40, "Ht");
    ASSERT_TRUE(ht);
    EXPECT_DOUBLE_EQ(ht->limite, 0.53);
    EXPECT_EQ(ht->esito, QStringLiteral("VERIFICATO"));
    ASSERT_TRUE(Riga(righe, 50, "U lim"));
    EXPECT_EQ(Riga(righe, 50, "U lim")->esito, QStringLiteral("VERIFICATO"));
}

// The same house as an office (E2) under the 2008 rules: the acts' Tables 2.1-2.3 of the winter
// index of the other buildings (their rows of category TUTTI) do not ship, so that check says
// "non verificabile" and names the table and its window; every other check keeps the verdict it has as a house.
TEST_F(RegimiEsempio, AnEmptyLimitTableMakesOnlyItsCheckNonVerificabile)
{
    const auto senzaOrdine2 = [](const std::vector<RigaVerifica> &righe) {
        QStringList r;
        for (const RigaVerifica &v : righe)
            if (v.ordine != 2)
                r << QStringLiteral("%1 %2 %3").arg(v.ordine).arg(v.tipo, v.esito);
        return r;
    };
    const auto casa = Verifica(QDate(2008, 6, 1));
    ASSERT_TRUE(Riga(casa, 2, "EPi"));
    EXPECT_EQ(Riga(casa, 2, "EPi")->esito, QStringLiteral("VERIFICATO"));
    const auto ufficio = Verifica(QDate(2008, 6, 1), "E2");
    const RigaVerifica *epi = Riga(ufficio, 2, "EPi");
    ASSERT_TRUE(epi);
    EXPECT_EQ(epi->esito, QStringLiteral("non verificabile"));
    EXPECT_GT(epi->calcolato, 0);
    QStringList note;
    for (const RigaVerifica &v : ufficio)
        if (v.ordine == 2 && v.tipo.isEmpty())
            note << v.descrizione;
    EXPECT_TRUE(note.join(QLatin1Char(' ')).startsWith(QStringLiteral("Limite da inserire: ZONECLIMATICHE, categoria TUTTI, in "
                                                                       "Strumenti > Tabelle di sistema")))
        << note.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(senzaOrdine2(ufficio), senzaOrdine2(casa));
    for (const RigaVerifica &v : ufficio)
        EXPECT_NE(v.descrizione, QStringLiteral("IMPOSSIBILE EFFETTUARE CORRETTAMENTE I CALCOLI E LE VERIFICHE DI LEGGE"));
}

} // namespace
