/*
 * Sends every box and prompt to the interface bound at the moment, or to a static recorder when
 * none is bound. The question functions build a Messaggio, pass it to mostra and reduce the answer
 * to a bool or to one of the expected buttons. UsaMessaggi objects must end in the reverse order
 * of their creation, since each puts back the pointer it found.
 */
#include "cad/base/messaggi.h"

#include <algorithm>

namespace cad {

namespace {

// Built on first use and kept to the end of the program, so its mostrati grows with each box shown
// while nothing is bound.
RisposteRegistrate &silenziosa()
{
    static RisposteRegistrate interfaccia;
    return interfaccia;
}

// Hands out the pointer by reference, so that UsaMessaggi can both read and replace it.
InterfacciaMessaggi *&legata()
{
    static InterfacciaMessaggi *interfaccia = nullptr;
    return interfaccia;
}

Risposta chiedi(TipoMessaggio tipo, const QString &didascalia, const QString &testo, std::vector<Risposta> pulsanti)
{
    return interfacciaMessaggi().mostra({tipo, AssegnaTesto(didascalia), testo, std::move(pulsanti)});
}

}  // namespace

Risposta RisposteRegistrate::mostra(const Messaggio &messaggio)
{
    // Recorded before the queue is looked at, so that a box without a waiting answer is listed
    // too.
    mostrati.push_back(messaggio);
    if (risposte_.empty())
        return Risposta::Annulla;
    // Answers are used up in the order they were queued and are not matched against the buttons of
    // the message.
    const Risposta r = risposte_.front();
    risposte_.erase(risposte_.begin());
    return r;
}

std::optional<QString> RisposteRegistrate::chiediValore(const QString &didascalia, const QString &richiesta,
                                                        const QString &predefinito)
{
    mostrati.push_back({TipoMessaggio::Conferma, didascalia, richiesta + QLatin1Char('\n') + predefinito,
                        {Risposta::Ok, Risposta::Annulla}});
    if (valori_.empty())
        return std::nullopt;
    const ValoreRegistrato valore = valori_.front();
    valori_.erase(valori_.begin());
    // A cancelled entry uses up its place in the queue and stays distinct from an empty text.
    if (valore.annullato)
        return std::nullopt;
    return valore.testo;
}

// The initialiser saves the old pointer before the body replaces it. The interface is not owned
// and must outlive this object.
UsaMessaggi::UsaMessaggi(InterfacciaMessaggi &interfaccia) : precedente_(legata()) { legata() = &interfaccia; }

UsaMessaggi::~UsaMessaggi() { legata() = precedente_; }

InterfacciaMessaggi &interfacciaMessaggi() { return legata() ? *legata() : silenziosa(); }

QString DidascaliaPulsante(Risposta pulsante)
{
    switch (pulsante) {
    case Risposta::Ok: return QStringLiteral("OK");
    case Risposta::Annulla: return QStringLiteral("Annulla");
    case Risposta::Si: return QStringLiteral("&Si");
    case Risposta::No: return QStringLiteral("&No");
    }
    return {};
}

bool ConfermaOkAnnulla(const QString &testo)
{
    return chiedi(TipoMessaggio::Conferma, QStringLiteral("Conferma"), testo, {Risposta::Ok, Risposta::Annulla})
           == Risposta::Ok;
}

bool DomandaSiNo(const QString &testo)
{
    return chiedi(TipoMessaggio::Conferma, QStringLiteral("Conferma"), testo, {Risposta::Si, Risposta::No})
           == Risposta::Si;
}

Risposta DomandaSiNoAnnulla(const QString &testo)
{
    const Risposta r = chiedi(TipoMessaggio::Conferma, QStringLiteral("Conferma"), testo,
                              {Risposta::Si, Risposta::No, Risposta::Annulla});
    // Any other answer, such as an Ok taken from a recorded queue, counts as Annulla.
    return r == Risposta::Si || r == Risposta::No ? r : Risposta::Annulla;
}

void MostraInformazione(const QString &testo)
{
    chiedi(TipoMessaggio::Informazione, QStringLiteral("Informazione"), testo, {Risposta::Ok});
}

void MostraErrore(const QString &testo)
{
    interfacciaMessaggi().beep();
    chiedi(TipoMessaggio::Errore, QStringLiteral("Errore"), testo, {Risposta::Ok});
}

Risposta MostraMessaggioApplicazione(const QString &testo, int flag, const QString &titoloProgramma)
{
    std::vector<Risposta> pulsanti;
    // The low four bits choose the buttons and the next four the icon: 0x23 splits into 0x3, Si,
    // No and Annulla, and 0x20, Conferma.
    switch (flag & 0x0F) {
    case flagMessaggio::OkAnnulla: pulsanti = {Risposta::Ok, Risposta::Annulla}; break;
    case flagMessaggio::SiNoAnnulla: pulsanti = {Risposta::Si, Risposta::No, Risposta::Annulla}; break;
    case flagMessaggio::SiNo: pulsanti = {Risposta::Si, Risposta::No}; break;
    default: pulsanti = {Risposta::Ok}; break;
    }
    TipoMessaggio tipo = TipoMessaggio::Informazione;
    switch (flag & 0xF0) {
    case flagMessaggio::IconaErrore: tipo = TipoMessaggio::Errore; break;
    case flagMessaggio::IconaDomanda: tipo = TipoMessaggio::Conferma; break;
    case flagMessaggio::IconaAttenzione: tipo = TipoMessaggio::Attenzione; break;
    default: break;
    }
    const QString didascalia = AssegnaTesto(QStringLiteral("Messaggio %1")).arg(titoloProgramma);
    const Risposta r = interfacciaMessaggi().mostra({tipo, didascalia, testo.left(511), pulsanti});
    // An answer that was not offered becomes the last button: closing a SiNo box gives Annulla,
    // which turns into No, and a box with Ok alone gives Ok.
    return std::find(pulsanti.begin(), pulsanti.end(), r) != pulsanti.end() ? r : pulsanti.back();
}

QString ChiediValore(const QString &didascalia, const QString &richiesta, const QString &predefinito)
{
    // Only a cancelled prompt gives the default; an empty text that was confirmed comes back
    // empty.
    return interfacciaMessaggi().chiediValore(didascalia, richiesta, predefinito).value_or(predefinito);
}

}  // namespace cad
