// The check of a document's values field by field: every yes/no and number field of every table
// the sample fills, set in turn to what is none, is found and named by its table, field and item;
// the sample as it ships, and its archives' fuels, hold nothing the checks refuse.

#include "calc/routines/base/limiti_valori.h"
#include "calc/routines/base/valori_non_numerici.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "platform/db/table.h"
#include "platform/zip/zip_reader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

class ValoriDocumentoCampi : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        zipfile::extractAll(qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN"), dir_.path());
        d_ = db::Database::openFolder(dir_.path());
    }
    QString Testo(const QString &sql)
    {
        db::Statement s(d_->handle(), sql);
        return s.step() ? s.column(0).toString() : QString();
    }
    QTemporaryDir dir_;
    db::DatabasePtr d_;
};

TEST_F(ValoriDocumentoCampi, EveryYesNoAndNumberFieldHoldingATextIsNamed)
{
    ASSERT_TRUE(CercaValoriNonNumerici(dir_.path()).empty());
    int siNo = 0, numeri = 0;
    for (const QString &tabella : d_->tables()) {
        if (Testo(QStringLiteral("SELECT COUNT(*) FROM %1").arg(d_->sqlName(tabella))).toInt() == 0)
            continue;
        const QString riga = Testo(QStringLiteral("SELECT MIN(rowid) FROM %1").arg(d_->sqlName(tabella)));
        for (const db::FieldDef &f : d_->fieldDefs(tabella)) {
            const bool booleano = f.type == db::FieldType::Boolean;
            if (!booleano && f.type != db::FieldType::SmallInt && f.type != db::FieldType::Integer
                && f.type != db::FieldType::Float && f.type != db::FieldType::BCD)
                continue;
            SCOPED_TRACE((tabella + QLatin1Char('.') + f.name).toStdString());
            const QString dove = QStringLiteral("%1 WHERE rowid = %2").arg(d_->sqlName(tabella), riga);
            // SQLite's own literal of the stored value, to put it back as it was
            const QString prima = Testo(QStringLiteral("SELECT quote(%1) FROM %2").arg(db::quoteName(f.name), dove));
            d_->exec(QStringLiteral("UPDATE %1 SET %2 = 'abc' WHERE rowid = %3").arg(d_->sqlName(tabella), db::quoteName(f.name), riga));
            const std::vector<ValoreNonNumerico> trovati = CercaValoriNonNumerici(dir_.path(), {tabella});
            ASSERT_EQ(trovati.size(), 1u);
            EXPECT_EQ(trovati[0].campo.toUpper(), f.name.toUpper());
            EXPECT_EQ(trovati[0].siNo, booleano);
            EXPECT_FALSE(trovati[0].elemento.isEmpty());
            EXPECT_TRUE(trovati[0].testo().contains(booleano ? QStringLiteral("\"abc\" non è né sì né no")
                                                             : QStringLiteral("\"abc\" non è un numero")));
            d_->exec(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE rowid = %4").arg(d_->sqlName(tabella), db::quoteName(f.name), prima, riga));
            (booleano ? siNo : numeri)++;
        }
    }
    // the sample fills yes/no and number fields in plenty: none was left out of the walk
    EXPECT_GT(siNo, 0);
    EXPECT_GT(numeri, 0);
    EXPECT_TRUE(CercaValoriNonNumerici(dir_.path()).empty());
}

TEST_F(ValoriDocumentoCampi, TheSampleAndTheShippedFuelsHoldNoValueBeyondItsBound)
{
    db::Table combustibili(db::Database::openFolder(qEnvironmentVariable("QV_RADICE_ARCHIVI") + QStringLiteral("/ARCHIVI2015")),
                           QStringLiteral("COMBUSTIBILI"));
    combustibili.open();
    ASSERT_FALSE(combustibili.isEmpty());
    for (const ValoreFuoriLimite &v : CercaValoriFuoriLimite(dir_.path(), &combustibili))
        ADD_FAILURE() << v.testo().toStdString();
    // and the boiler's methane: a bound of PCS/PCI = 37,78 / 34,02 (UNI EN 437, G20)
    const CampoRiga caldaia = [](const char *campo) -> QVariant {
        const QString c = QLatin1String(campo);
        if (c == QLatin1String("TIPOGENERATORE"))
            return QStringLiteral("CALDAIA A GAS A CONDENSAZIONE");
        if (c == QLatin1String("COMBUSTIBILE"))
            return QStringLiteral("Metano");
        if (c == QLatin1String("METODO_ETAGN"))
            return 2;
        return {};
    };
    const std::optional<IntervalloAmmesso> i = IntervalloCampo(QStringLiteral("GENERATORE"), QStringLiteral("ETAGN"), caldaia, &combustibili);
    ASSERT_TRUE(i);
    EXPECT_NEAR(i->massimo, 37.78 / 34.02, 1e-12);
    EXPECT_TRUE(i->Contiene(1.11));
    EXPECT_FALSE(i->Contiene(1.12));
    EXPECT_FALSE(i->Contiene(0));
    // the archive's generators share the bound
    EXPECT_TRUE(IntervalloCampo(QStringLiteral("GENERATORI"), QStringLiteral("ETAGN"), caldaia, &combustibili));
}

// A declared loss coefficient is bound only where the calculation reads it: on a generator of
// its kind with its "noto" box ticked; the solar loop's efficiency only when it is typed, not
// worked out, on the monthly method of a collector area.
TEST(LimitiValoriGeneratore, DeclaredLossesAndTheSolarLoopEfficiencyAreBoundWhereRead)
{
    using Riga = std::map<QString, QVariant>;
    struct Caso {
        const char *campo;
        Riga riga;
        bool limitato;
        double fuori, dentro;
    };
    const Riga solare = {{"TIPOGENERATORE", "Solare termico"}, {"METODO_SOLARE", 2}, {"ST_SUPERFICIE", 4.0}};
    const auto con = [](Riga r, const char *campo, QVariant v) {
        r[QLatin1String(campo)] = v;
        return r;
    };
    const Caso casi[] = {
        {"TR_KSS", {{"TIPOGENERATORE", "TELERISCALDAMENTO"}, {"TR_KSS_NOTO", true}}, true, -0.01, 0},
        {"TR_KSS", {{"TIPOGENERATORE", "TELERISCALDAMENTO"}, {"TR_KSS_NOTO", false}}, false, 0, 0},
        {"TR_KSS", {{"TIPOGENERATORE", "Caldaia elettrica"}, {"TR_KSS_NOTO", true}}, false, 0, 0},
        {"GELE_FATTORE_PERDITA", {{"TIPOGENERATORE", "Caldaia elettrica"}, {"GELE_FATTORE_PERDITA_NOTO", true}}, true, -0.01, 0},
        {"GELE_FATTORE_PERDITA", {{"TIPOGENERATORE", "Caldaia elettrica"}}, false, 0, 0},
        {"ST_ETALOOP", solare, true, 1.01, 1},
        {"ST_ETALOOP", solare, true, 0, 0.01},
        {"ST_ETALOOP", con(solare, "ST_ETALOOP_CALCOLATO", true), false, 0, 0},
        {"ST_ETALOOP", con(solare, "METODO_SOLARE", 1), false, 0, 0},
        {"ST_ETALOOP", con(solare, "ST_SUPERFICIE", 0.0), false, 0, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.riga.at(QStringLiteral("TIPOGENERATORE")).toString().toStdString());
        const Riga riga = c.riga;
        const CampoRiga leggi = [&riga](const char *campo) -> QVariant {
            const auto i = riga.find(QLatin1String(campo));
            return i == riga.end() ? QVariant() : i->second;
        };
        const std::optional<IntervalloAmmesso> i =
            IntervalloCampo(QStringLiteral("GENERATORE"), QLatin1String(c.campo), leggi, nullptr);
        ASSERT_EQ(i.has_value(), c.limitato);
        if (!i)
            continue;
        EXPECT_FALSE(i->Contiene(c.fuori));
        EXPECT_TRUE(i->Contiene(c.dentro));
        EXPECT_FALSE(i->motivo.isEmpty());
    }
}

} // namespace
