/*
 * Hands the project's error table one entry built from the generator row the cursor stands on, so
 * the caller must position that row first.
 */
#include "archives/generators/errore_generatore.h"

#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

void ErroreGeneratore(Pratica &pratica, db::Table &generatore, const QString &testo)
{
    AggiungiErroreCalcolo(pratica.DBISAMTableERRORI,
                          testo + QStringLiteral(" [") + generatore.field(QStringLiteral("DESCRIZIONE")).asString() + u']',
                          int(generatore.field(QStringLiteral("IDUNICO")).asInteger()), QStringLiteral("03"));
}
