#pragma once
// Message and confirmation boxes of the main program. Each adds a final "." to a
// non-empty text that does not end with ".", "?" or "!".

#include "common/message_sink.h"

#include <QString>
#include <functional>

// Results of ChiediConfermaSiNoAnnulla.
inline constexpr int RispostaSi = 6;
inline constexpr int RispostaNo = 7;
inline constexpr int RispostaAnnulla = 2;

QString CompletaPuntoFinale(const QString &testo);

void MostraMessaggio(const QString &testo);
void MostraMessaggioErrore(const QString &testo);
// Runs a command of a window: an error that escapes it is shown in an error box instead.
void EseguiMostrandoErrore(const std::function<void()> &azione);
// The button whose upper-case internal name ("OK", "CANCEL", "YES", "NO") equals
// pulsanteConFuoco has the focus; any other name leaves it on the first button.
bool ChiediConfermaOkAnnulla(const QString &testo, const QString &pulsanteConFuoco);
bool ChiediConfermaSiNo(const QString &testo, const QString &pulsanteConFuoco);
int ChiediConfermaSiNoAnnulla(const QString &testo, const QString &pulsanteConFuoco);

// Input box: true and the typed text on OK; false and the text unchanged on "Annulla".
bool ChiediTesto(const QString &titolo, const QString &richiesta, QString &testo);
