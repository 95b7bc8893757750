/*
 * Wraps the current message sink in plain calls for messages, confirmations and text input.
 * Message and confirmation texts pass through CompletaPuntoFinale first, and the confirmations
 * share Chiedi, then reduce the pressed button to a bool or a numeric answer. The sink is looked
 * up at each call, so a newly installed one takes effect at once.
 */
#include "common/messages.h"

#include <exception>

namespace {

Button Chiedi(ConfirmKind tipo, const QString &testo, const QString &pulsanteConFuoco)
{
    return messageSink().ask(tipo, CompletaPuntoFinale(testo), focusedButton(tipo, pulsanteConFuoco));
}

} // namespace

QString CompletaPuntoFinale(const QString &testo)
{
    if (testo.isEmpty() || testo.endsWith(u'.') || testo.endsWith(u'?') || testo.endsWith(u'!'))
        return testo;
    return testo + u'.';
}

void MostraMessaggio(const QString &testo)
{
    messageSink().show(MessageKind::Information, CompletaPuntoFinale(testo));
}

void MostraMessaggioErrore(const QString &testo)
{
    messageSink().show(MessageKind::Error, CompletaPuntoFinale(testo));
}

void EseguiMostrandoErrore(const std::function<void()> &azione)
{
    // Only exceptions derived from std::exception are caught, and their text is read as UTF-8;
    // anything else thrown passes on to the caller.
    try {
        azione();
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
}

bool ChiediConfermaOkAnnulla(const QString &testo, const QString &pulsanteConFuoco)
{
    return Chiedi(ConfirmKind::OkCancel, testo, pulsanteConFuoco) == Button::Ok;
}

bool ChiediConfermaSiNo(const QString &testo, const QString &pulsanteConFuoco)
{
    return Chiedi(ConfirmKind::YesNo, testo, pulsanteConFuoco) == Button::Yes;
}

int ChiediConfermaSiNoAnnulla(const QString &testo, const QString &pulsanteConFuoco)
{
    switch (Chiedi(ConfirmKind::YesNoCancel, testo, pulsanteConFuoco)) {
    case Button::Yes:
        return RispostaSi;
    case Button::No:
        return RispostaNo;
    default:
        return RispostaAnnulla;
    }
}

bool ChiediTesto(const QString &titolo, const QString &richiesta, QString &testo)
{
    // The sink works on a copy, so a cancel leaves the caller's text unchanged even if the sink
    // has written to its argument.
    QString risposta = testo;
    if (!messageSink().askText(titolo, richiesta, risposta))
        return false;
    testo = risposta;
    return true;
}
