#pragma once
// An open project on a new document's work folder (the settings and shared archives of
// DocumentoTest), and short ways to reach its tree.

#include "documento_fixture.h"
#include "project/document/pratica.h"

#include <memory>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

class PraticaTest : public DocumentoTest {
protected:
    void SetUp() override
    {
        DocumentoTest::SetUp();
        cartella = nuovaPratica();
        pratica = std::make_unique<Pratica>(QStringLiteral("PraticaForm1"));
        pratica->cArchivioPath = cartella;
        pratica->ApriTutto();
    }
    void TearDown() override
    {
        pratica.reset();
        DocumentoTest::TearDown();
    }

    db::Table &Albero() { return pratica->DBISAMTableEDIFICIO; }
    void VaiA(int tipo) { ASSERT_TRUE(Albero().locate(QStringLiteral("TIPO"), tipo)) << tipo; }
    qint64 Chiave(db::Table &t) { return t.field(QStringLiteral("IDUNICO")).asInteger(); }
    // Rows of a table of the work folder, read by a cursor of its own.
    qint64 Righe(const char *tabella, const char *filtro = nullptr)
    {
        db::Table t(db::Database::openFolder(cartella), QLatin1String(tabella));
        if (filtro) {
            t.setFilter(QLatin1String(filtro));
            t.setFiltered(true);
        }
        t.open();
        return t.recordCount();
    }

    QString cartella;
    std::unique_ptr<Pratica> pratica;
};
