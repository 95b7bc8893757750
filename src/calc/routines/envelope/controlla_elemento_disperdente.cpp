/*
 * Settles the question from a flag of the element and, for internal ones, from up to two keyed
 * lookups on the neighbour, stopping at the first that decides.
 */
#include "calc/routines/envelope/controlla_elemento_disperdente.h"

#include "common/physics/cursori.h"
#include "platform/db/table.h"

bool ControllaElementoDisperdente(db::Table &elemento, db::Table &edificio)
{
    if (!elemento.field(QStringLiteral("PARETEINTERNA")).asBool())
        return true;
    const qint64 confine = elemento.field(QStringLiteral("CONFINE")).asInteger();
    if (confine <= 0)
        return false;
    // Read by key: the cursor stays where it is and no whole row is loaded.
    const auto tipo = edificio.lookup(QStringLiteral("IDUNICO"), QVariantList{confine}, QStringLiteral("TIPO"));
    if (!tipo || tipo->toLongLong() != 9)
        return false;
    // A lookup without a result counts as a heated neighbour, hence no loss.
    const auto nonRiscaldata = edificio.lookup(QStringLiteral("IDUNICO"), QVariantList{confine}, QStringLiteral("ZONANONRISCALDATA"));
    return nonRiscaldata && nonRiscaldata->toBool();
}
