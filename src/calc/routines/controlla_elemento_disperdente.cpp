/*
 * Returns true for an element not flagged PARETEINTERNA; a flagged one passes only if its CONFINE
 * row has TIPO 9 and ZONANONRISCALDATA set.
 */
#include "calc/routines/controlla_elemento_disperdente.h"

#include "common/physics/cursori.h"
#include "platform/db/table.h"

bool ControllaElementoDisperdente(db::Table &elemento, db::Table &edificio)
{
    if (!elemento.field(QStringLiteral("PARETEINTERNA")).asBool())
        return true;
    const qint64 confine = elemento.field(QStringLiteral("CONFINE")).asInteger();
    if (confine <= 0)
        return false;
    // Built before locate moves the cursor, and alive until both fields are read.
    PosizioneRipristinata posizione(edificio);
    if (!edificio.locate(QStringLiteral("IDUNICO"), confine))
        return false;
    return edificio.field(QStringLiteral("TIPO")).asInteger() == 9
        && edificio.field(QStringLiteral("ZONANONRISCALDATA")).asBool();
}
