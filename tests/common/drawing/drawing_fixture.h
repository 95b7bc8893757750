/*
 * Gives each drawing test a database in memory, and offers helpers that find the pixels of one
 * colour in a picture. SetUp creates and opens the tables and fills patterns and materials; a
 * fixture built on this one calls it first and then appends its own structures, layers or window.
 * Layers name a material by its code and materials name a pattern by its number, so a colour found
 * in a picture leads back to one pattern row.
 */
#pragma once
// MEMORY tables in the layouts the pictures read: a wall and a floor with their layers,
// materials with patterns, the pattern archive and a window.

#include "support/qt_applicazione.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <set>

// Text needs a QGuiApplication: one on the offscreen platform for the whole program.
inline testing::Environment *const ambienteGrafico =
    testing::AddGlobalTestEnvironment(new ApplicazioneDiTest<QGuiApplication>("common_drawing_tests"));

// GoogleTest finds this overload through the global namespace QString lives in, so a failed
// comparison shows text instead of a list of characters.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// x of the pixels of row y whose colour is `colore`.
inline std::set<int> Colonne(const QImage &i, int y, QColor colore)
{
    std::set<int> xs;
    for (int x = 0; x < i.width(); ++x)
        if (i.pixelColor(x, y) == colore)
            xs.insert(x);
    return xs;
}
// The y of the pixels of column x whose colour is `colore`. The comparison is exact, so a blended
// pixel of an antialiased line does not count, and x must lie inside the image.
inline std::set<int> Righe(const QImage &i, int x, QColor colore)
{
    std::set<int> ys;
    for (int y = 0; y < i.height(); ++y)
        if (i.pixelColor(x, y) == colore)
            ys.insert(y);
    return ys;
}


class DisegnoTest : public testing::Test {
protected:
    void SetUp() override
    {
        db = db::Database::memory();
        using db::FieldType;
        // Records are appended by position, so the order of these fields is the order of the
        // values in the tests' records. Wall and floor share the layout.
        const std::vector<db::FieldDef> struttura = {
            {QStringLiteral("SPESSORE"), FieldType::BCD, 1, {}},
            {QStringLiteral("TEMPERATURAINTERNA"), FieldType::BCD, 1, {}},
            {QStringLiteral("TEMPERATURAESTERNA"), FieldType::BCD, 1, {}},
            {QStringLiteral("PSI"), FieldType::Float, 0, {}}, {QStringLiteral("PSE"), FieldType::Float, 0, {}},
            {QStringLiteral("PPI"), FieldType::Float, 0, {}}, {QStringLiteral("PPE"), FieldType::Float, 0, {}}};
        const std::vector<db::FieldDef> strati = {
            {QStringLiteral("ORDINE"), FieldType::Integer, 0, {}}, {QStringLiteral("CODICESTRATO"), FieldType::String, 15, {}},
            {QStringLiteral("SPESSORE"), FieldType::BCD, 1, {}},
            {QStringLiteral("TI"), FieldType::Float, 0, {}}, {QStringLiteral("TE"), FieldType::Float, 0, {}},
            {QStringLiteral("PSI"), FieldType::Float, 0, {}}, {QStringLiteral("PSE"), FieldType::Float, 0, {}},
            {QStringLiteral("PPI"), FieldType::Float, 0, {}}, {QStringLiteral("PPE"), FieldType::Float, 0, {}}};
        Crea(QStringLiteral("STRUTTUREV"), struttura);
        Crea(QStringLiteral("STRUTTUREH"), struttura);
        Crea(QStringLiteral("QVNSTRATI"), strati, {{QString(), QStringLiteral("ORDINE"), true, true, false}});
        Crea(QStringLiteral("QVNMATERIALI"), {{QStringLiteral("CODICE"), FieldType::String, 15, {}},
                                              {QStringLiteral("PATTERN"), FieldType::Integer, 0, {}}});
        Crea(QStringLiteral("QVNPATTERN"), {{QStringLiteral("IDUNICO"), FieldType::AutoInc, 0, {}},
                                            {QStringLiteral("DESCRIZIONE"), FieldType::String, 40, {}},
                                            {QStringLiteral("PATTERN"), FieldType::Graphic, 0, {}}});
        Apri(parete, "STRUTTUREV");
        Apri(solaio, "STRUTTUREH");
        Apri(strati_, "QVNSTRATI");
        Apri(materiali, "QVNMATERIALI");
        Apri(pattern, "QVNPATTERN");
        // The null in the first place leaves the numbering to the AutoInc field. Materials and
        // windows refer to these numbers, so the order of the three rows matters.
        pattern->appendRecord({QVariant(), QStringLiteral("Rosso"), Tessera(Qt::red)});   // 1
        pattern->appendRecord({QVariant(), QStringLiteral("Blu"), Tessera(Qt::blue)});    // 2
        pattern->appendRecord({QVariant(), QStringLiteral("Vuoto"), QVariant()});         // 3: no picture
        // MAT.001 leads to the red tile and MAT.003 to the blue one; MAT.002 carries 0, which is
        // the number of no row.
        materiali->appendRecord({QStringLiteral("MAT.001"), 1});
        materiali->appendRecord({QStringLiteral("MAT.002"), 0});
        materiali->appendRecord({QStringLiteral("MAT.003"), 2});
    }
    void TearDown() override
    {
        // The table objects go before their tables are dropped. `infisso` may still be empty, and
        // resetting an empty pointer does nothing.
        for (auto *t : {&parete, &solaio, &strati_, &materiali, &pattern, &infisso})
            t->reset();
        for (const QString &n : creati)
            db->dropTableIfExists(n);
    }

    // Starts from a fresh table even if one of that name exists, and notes the name so that
    // TearDown drops it.
    void Crea(const QString &nome, const std::vector<db::FieldDef> &campi, const std::vector<db::IndexDef> &indici = {})
    {
        db->dropTableIfExists(nome);
        db->createTable(nome, campi, indici);
        creati << nome;
    }
    void Apri(std::unique_ptr<db::Table> &t, const char *nome)
    {
        t = std::make_unique<db::Table>(db, QLatin1String(nome));
        t->open();
    }
    static QByteArray Tessera(Qt::GlobalColor colore)
    {
        QImage i(16, 16, QImage::Format_RGB32);
        i.fill(colore);
        QByteArray dati;
        // The buffer writes straight into `dati`, which must therefore be declared before it and
        // outlive it.
        QBuffer b(&dati);
        b.open(QIODevice::WriteOnly);
        i.save(&b, "BMP");
        return dati;
    }
    // Declared before the tables, so that it is destroyed after them.
    db::DatabasePtr db;
    QStringList creati;
    // `infisso` stays empty here; a fixture that draws windows creates its table and opens it.
    std::unique_ptr<db::Table> parete, solaio, strati_, materiali, pattern, infisso;
};
