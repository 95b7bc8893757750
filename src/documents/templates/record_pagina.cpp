#include "documents/templates/record_pagina.h"

#include <QtEndian>

QByteArray BloccoPagina(const RecordPagina &r)
{
    QByteArray b(LunghezzaBloccoPagina, '\0');
    auto *d = reinterpret_cast<uchar *>(b.data());
    d[0] = r.tipoBlocco;
    const qint32 valori[6] = {r.margineSinistro, r.margineSuperiore, r.margineDestro,
                              r.margineInferiore, r.altezzaPagina, r.larghezzaPagina};
    for (int i = 0; i < 6; ++i)
        qToLittleEndian<qint32>(valori[i], d + 1 + 4 * i);
    d[25] = r.riservati[0];
    d[26] = r.riservati[1];
    return b;
}

void LeggiBloccoPagina(const char *dati, RecordPagina &r)
{
    const auto *d = reinterpret_cast<const uchar *>(dati);
    r.tipoBlocco = d[0];
    qint32 *campi[6] = {&r.margineSinistro, &r.margineSuperiore, &r.margineDestro,
                        &r.margineInferiore, &r.altezzaPagina, &r.larghezzaPagina};
    for (int i = 0; i < 6; ++i)
        *campi[i] = qFromLittleEndian<qint32>(d + 1 + 4 * i);
    r.riservati[0] = d[25];
    r.riservati[1] = d[26];
}
