#include "documents/datasheets/common/copia_in_memoria.h"

#include "platform/db/database.h"

#include <QAtomicInt>

void CopiaRigheInMemoria(db::Table &sorgente, const QString &nome, bool soloRigaCorrente)
{
    auto memoria = db::Database::memory();
    memoria->dropTableIfExists(nome);
    std::vector<db::FieldDef> campi = sorgente.fieldDefs();
    for (db::FieldDef &c : campi)
        if (c.type == db::FieldType::AutoInc)
            c.type = db::FieldType::Integer;  // the copy keeps the row's own key
    memoria->createTable(nome, campi, sorgente.database()->indexDefs(sorgente.tableName()));
    db::Table copia(memoria, nome);
    copia.open();
    const auto copiaRiga = [&] {
        copia.append();
        for (int i = 0; i < sorgente.fieldCount(); ++i)
            copia.field(i).setValue(sorgente.field(i).value());
        copia.post();
    };
    if (soloRigaCorrente) {
        copiaRiga();
        return;
    }
    const db::Bookmark qui = sorgente.bookmark();
    for (sorgente.first(); !sorgente.eof(); sorgente.next())
        copiaRiga();
    sorgente.gotoBookmark(qui);
}

CopiaInMemoria::CopiaInMemoria(db::Table &sorgente, bool soloRigaCorrente, const QString &prefisso)
{
    static QAtomicInt contatore;
    nome_ = QStringLiteral("%1_%2_%3").arg(prefisso, sorgente.tableName()).arg(contatore.fetchAndAddRelaxed(1));
    CopiaRigheInMemoria(sorgente, nome_, soloRigaCorrente);
    tabella_.emplace(db::Database::memory(), nome_);
    tabella_->open();
    tabella_->first();
}

CopiaInMemoria::~CopiaInMemoria()
{
    try {
        tabella_.reset();
        db::Database::memory()->dropTableIfExists(nome_);
    } catch (...) {
        // MEMORY goes with the program
    }
}

void ApriSeEsiste(db::Table &t, const QString &cartella, const QString &nome)
{
    if (cartella.isEmpty() || !db::Database::folderHasTable(cartella, nome))
        return;
    t.setDatabase(db::Database::openFolder(cartella));
    t.setTableName(nome);
    t.open();
}

TabelleStruttura::TabelleStruttura(const QString &cartellaStruttura, const QString &cartellaArchivi)
{
    ApriSeEsiste(dati, cartellaStruttura, QStringLiteral("DATI"));
    ApriSeEsiste(materiali, cartellaArchivi, QStringLiteral("MATERIALI"));
    ApriSeEsiste(solai, cartellaArchivi, QStringLiteral("SOLAI"));
    ApriSeEsiste(murature, cartellaArchivi, QStringLiteral("MURATURE"));
}
