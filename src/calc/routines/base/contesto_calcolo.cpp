/*
 * Points a context at the project's own tables and sends element errors to its list. The pointers
 * hold only while the Pratica lives.
 */
#include "calc/routines/base/contesto_calcolo.h"

#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <QString>

ContestoCalcolo ContestoDaPratica(Pratica &pratica)
{
    ContestoCalcolo c;
    c.orientamento = &pratica.DBISAMTableORIENTAMENTO;
    c.errori = &pratica.DBISAMTableERRORI;
    return c;
}

void SegnalaErroreElemento(const ContestoCalcolo &contesto, const QString &descrizione, qint64 chiave)
{
    // Without a list the error is dropped silently.
    if (contesto.errori)
        AggiungiErroreCalcolo(*contesto.errori, descrizione, int(chiave), QStringLiteral("05"));
}
