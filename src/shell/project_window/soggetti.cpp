/*
 * Adds a subject by handing its default role and name to NuovoSoggettoInElenco, as a callback that
 * fills the row.
 */
#include "shell/project_window/soggetti.h"

#include "project/document/pratica.h"

void NuovoSoggetto(Pratica &pratica, bool appendi)
{
    NuovoSoggettoInElenco(pratica.DBISAMTableSOGGETTI, appendi, [](db::Table &s) {
        s.field(QStringLiteral("FIGURA")).setString(QStringLiteral("Committente"));
        s.field(QStringLiteral("NOMINATIVO")).setString(QStringLiteral("Nuovo Soggetto"));
    });
}
