/*
 * Upper-cases the text and strips spaces and tabs; other characters, such as hyphens, stay.
 */
#include "calc/routines/climate/chiave_orientamento.h"

QString ChiaveOrientamento(const QString &orientamento)
{
    QString chiave = orientamento.toUpper();
    chiave.remove(QLatin1Char(' '));
    chiave.remove(QLatin1Char('\t'));
    return chiave;
}
