#pragma once
// The electricity that a plant produces on site (photovoltaics, cogeneration) covering the
// electricity needs of its zones' services, and the month alignment the two sharings use.

#include "calc/routines/base/mensili.h"

#include <QString>

struct StatoCalcolo;

// Position (0-based) of the month `nome` in `ordine`; 0 when it is not there.
int PosizioneMese(const NomiMesi &ordine, const QString &nome);

// Values stored from the month at position `inizio` of the heating order on (the cooling or
// the calendar order) moved into the heating order, each times `fattore`; the first `mesi`.
Mensili InOrdineRiscaldamento(const Mensili &valori, int inizio, double fattore, int mesi = 12);
// The reverse: the first `mesi` months of the other order taken from the heating order.
Mensili DaOrdineRiscaldamento(const Mensili &valori, int inizio, double fattore, int mesi = 12);

// The photovoltaic sharing for the zone of the current plant-zone link (TabZone on the zone).
void RipartisciProduzioneElettricaLocale(StatoCalcolo &s);

// The cover of the plant's electricity needs by its own production: the renewable rows that
// the sharing writes again are cleared, then every linked zone takes its part, by the
// photovoltaic variant when the plant has one, by the cogeneration one otherwise.
void CopriFabbisogniElettriciImpianto(StatoCalcolo &s, qint64 impianto);
