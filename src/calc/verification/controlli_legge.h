#pragma once
// Small tests that several verifications share.

#include "calc/routines/base/controlla_edificio_pubblico.h"
#include "calc/routines/envelope/controlla_elemento_disperdente.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class Pratica;
class FinestraVerifiche;
namespace db { class Table; }

// The verification pass of the regime that DATI DATAAPPLICAZIONE selects (192/2005 also for
// projects dated before it), on the project's result tables.
void EseguiVerificheLegge(Pratica &pratica, FinestraVerifiche &finestra, bool omettiCondensa, bool misureMiglioramento);

// What stopped the last legal checks of the project: the rows under their headline
// "IMPOSSIBILE EFFETTUARE ...", in order; empty when the checks could be made.
QStringList MotiviVerificheImpossibili(Pratica &pratica);

// Every blocking error of the last calculation ("[08] ...") and every reason the last checks
// could not be made that the errors do not already say: what stops the figures and every
// export of them. Empty when nothing stops them.
QStringList ErroriBloccantiPratica(Pratica &pratica);


// The summer envelope limit EPe of the climate zone: column E1 for the residential categories,
// ALTRI for the others; -1 when the archives lack it (no row for the zone, or an empty value),
// with `mancante`, when given, naming the table, row and column to fill and its window.
double LeggiRequisitoEpe(const QString &categoriaZona, const QString &zonaClimatica, QString *mancante = nullptr);

// Whether the text is exactly one of the codes (works codes, categories, climate zones).
inline bool TestoTra(const QString &testo, std::initializer_list<const char *> codici)
{
    for (const char *c : codici)
        if (testo == QLatin1String(c))
            return true;
    return false;
}
