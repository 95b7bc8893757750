/*
 * Builds the field name for either window, appending "EXT" only for the external one.
 */
#include "calc/routines/windows/componenti_infisso.h"

QString CampoFinestra(const QString &nome, int finestra)
{
    return finestra == kFinestraEsterna ? nome + QLatin1String("EXT") : nome;
}

QString CampoFinestra(const char *nome, int finestra)
{
    return CampoFinestra(QString(QLatin1String(nome)), finestra);
}
