/*
 * Ties an in-memory work table's name to the life of an object: the constructor joins a prefix to
 * the project's component name, once checked, and the destructor deletes the table of that name.
 */
#include "documents/datasheets/tabelle_lavoro.h"

#include "common/table_routines.h"
#include "project/pratica.h"

#include <stdexcept>

namespace {

bool IdentificatoreSemplice(const QString &nome)
{
    if (nome.isEmpty())
        return false;
    // Letters must also be ASCII: "è" is a letter for Qt but is refused here.
    for (const QChar c : nome)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_')
            return false;
    return true;
}

} // namespace

TabellaLavoroScheda::TabellaLavoroScheda(const QString &prefisso, const Pratica &pratica)
{
    const QString &componente = pratica.NomeComponente();
    if (!IdentificatoreSemplice(componente))
        throw std::runtime_error(
            QStringLiteral("Nome della pratica non valido per le tabelle di lavoro: \"%1\"").arg(componente).toStdString());
    nome_ = prefisso + componente;
}

TabellaLavoroScheda::~TabellaLavoroScheda()
{
    try {
        CancellaTabellaMemoria(nome_);
    } catch (...) {
        // nothing to add to the error that ends the run: MEMORY goes with the program
    }
}
