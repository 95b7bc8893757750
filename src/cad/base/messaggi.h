#pragma once
// Message boxes and the one-value prompt of the CAD program. Every box goes through one
// interface: the CAD program binds it to real dialogs, tests bind recorded answers.

#include <QString>
#include <optional>
#include <vector>

namespace cad {

enum class TipoMessaggio { Conferma, Informazione, Errore, Attenzione };
// Buttons and modal results (the values of the platform's modal results).
enum class Risposta { Ok = 1, Annulla = 2, Si = 6, No = 7 };

struct Messaggio {
    TipoMessaggio tipo = TipoMessaggio::Informazione;
    QString didascalia;
    QString testo;
    std::vector<Risposta> pulsanti;
};

class InterfacciaMessaggi {
public:
    virtual ~InterfacciaMessaggi() = default;
    // Shows a modal box; closing it without a button answers Annulla.
    virtual Risposta mostra(const Messaggio &messaggio) = 0;
    virtual void beep() {}
    // The value prompt (form TFinInserisciValore, "Ok" and "Annulla"): nothing when cancelled.
    virtual std::optional<QString> chiediValore(const QString &didascalia, const QString &richiesta,
                                                const QString &predefinito) = 0;
};

// Answers given in advance, for tests and for runs without a window: every box and prompt is
// recorded; an empty queue answers as a closed box (Annulla) and a cancelled prompt.
class RisposteRegistrate : public InterfacciaMessaggi {
public:
    void accoda(Risposta risposta) { risposte_.push_back(risposta); }
    void accodaValore(std::optional<QString> valore) { valori_.push_back({!valore, valore.value_or(QString())}); }
    Risposta mostra(const Messaggio &messaggio) override;
    void beep() override { ++beep_; }
    std::optional<QString> chiediValore(const QString &didascalia, const QString &richiesta,
                                        const QString &predefinito) override;

    std::vector<Messaggio> mostrati;
    int beep_ = 0;

private:
    std::vector<Risposta> risposte_;
    struct ValoreRegistrato {
        bool annullato;
        QString testo;
    };
    std::vector<ValoreRegistrato> valori_;
};

// Binds an interface for the lifetime of the object, then puts the previous one back.
class UsaMessaggi {
public:
    explicit UsaMessaggi(InterfacciaMessaggi &interfaccia);
    ~UsaMessaggi();
    UsaMessaggi(const UsaMessaggi &) = delete;
    UsaMessaggi &operator=(const UsaMessaggi &) = delete;

private:
    InterfacciaMessaggi *precedente_;
};

InterfacciaMessaggi &interfacciaMessaggi();  // a silent RisposteRegistrate until one is bound

// Every message, caption and format text passes through here, so that one place can translate.
inline QString AssegnaTesto(const QString &letterale) { return letterale; }
// Captions of the buttons: "OK", "Annulla", "&Si", "&No".
QString DidascaliaPulsante(Risposta pulsante);

bool ConfermaOkAnnulla(const QString &testo);
bool DomandaSiNo(const QString &testo);
Risposta DomandaSiNoAnnulla(const QString &testo);
void MostraInformazione(const QString &testo);
void MostraErrore(const QString &testo);  // the default beep first

// Platform message-box flags understood by MostraMessaggioApplicazione.
namespace flagMessaggio {
inline constexpr int Ok = 0x0, OkAnnulla = 0x1, SiNoAnnulla = 0x3, SiNo = 0x4;
inline constexpr int IconaErrore = 0x10, IconaDomanda = 0x20, IconaAttenzione = 0x30, IconaInformazione = 0x40;
}  // namespace flagMessaggio
// The plain box captioned "Messaggio " + the program's window title, texts up to 511 characters.
Risposta MostraMessaggioApplicazione(const QString &testo, int flag, const QString &titoloProgramma);

// The typed value, or the default when the prompt is cancelled.
QString ChiediValore(const QString &didascalia, const QString &richiesta, const QString &predefinito);

}  // namespace cad
