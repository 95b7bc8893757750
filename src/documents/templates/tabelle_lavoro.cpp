#include "documents/templates/tabelle_lavoro.h"

#include "common/table_routines.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "project/document/pratica.h"

#include <QRegularExpression>

QString NomeTabellaLavoro(const QString &prefisso, const Pratica &pratica)
{
    static const QRegularExpression kNome(QStringLiteral("^[A-Za-z0-9_]+$"));
    const QString nome = prefisso + pratica.NomeComponente();
    // An empty component name would give every project the same table.
    if (pratica.NomeComponente().isEmpty() || !kNome.match(nome).hasMatch())
        throw db::Error(QStringLiteral("Nome di tabella di lavoro non valido: %1").arg(nome), db::Error::Kind::Value);
    return nome;
}

CopiaLavoro::CopiaLavoro(Pratica &pratica, const QString &prefisso, const QString &sql, const Parametri &parametri)
    : nome_(NomeTabellaLavoro(prefisso, pratica))
{
    db::Query q(db::Database::openFolder(pratica.cArchivioPath), sql);
    for (const auto &[nome, valore] : parametri)
        q.bind(nome, valore);
    q.selectInto(nome_);
    tabella_.setDatabase(db::Database::memory());
    tabella_.setTableName(nome_);
    try {
        tabella_.open();
    } catch (...) {
        CancellaTabellaMemoria(nome_);
        throw;
    }
}

CopiaLavoro::~CopiaLavoro()
{
    tabella_.close();
    try {
        CancellaTabellaMemoria(nome_);
    } catch (...) {  // a destructor never throws; the table goes with the program at worst
    }
}
