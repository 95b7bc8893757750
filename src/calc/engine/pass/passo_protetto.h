#pragma once
// A step whose input makes the calculation impossible reports it in the error list under the
// record given; the pass goes on.

#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/routines/base/errore_calcolo.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

template <typename Passo>
bool EseguiPassoProtetto(StatoCalcolo &s, qint64 idRecord, Passo passo)
{
    try {
        passo();
        return true;
    } catch (const ErroreCalcolo &e) {
        AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI, e.messaggio(), int(idRecord),
                              QLatin1String(kCodiceErroreDatiMancanti));
        return false;
    }
}
