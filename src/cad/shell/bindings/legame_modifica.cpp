#include "cad/shell/bindings/legame_modifica.h"

#include "cad/base/messaggi.h"
#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/window/vista_disegno.h"

#include <QLineEdit>

namespace cad {

FunzioneOsnap OsnapFinestra(TFinPrincipale &finestra)
{
    return [&finestra](int passo, double &e, double &n, double &q, double ce, double cn) {
        return finestra.Selezione && finestra.Selezione->CercaPuntoOsnap(passo, e, n, q, ce, cn);
    };
}

std::function<void()> RigeneraDopoModifica(TFinPrincipale &finestra)
{
    return [&finestra] {
        finestra.Contesto().DisegnoModificato = true;
        finestra.RigeneraDisegno(true);
    };
}

void AggiungiChiusuraSelezione(TFinPrincipale &finestra, std::function<int(int stato, int selezionate, Bersaglio &b)> chiudi)
{
    if (!finestra.Selezione)
        return;
    auto precedente = finestra.Selezione->Passo().ChiudiSelezione;
    finestra.Selezione->Passo().ChiudiSelezione = [&finestra, chiudi, precedente](int stato, int selezionate) {
        const int cursore = finestra.Disegno->Passo([&](Bersaglio &b) { return chiudi(stato, selezionate, b); });
        if (cursore == 0)
            return precedente && precedente(stato, selezionate);
        finestra.Comando->clear();
        finestra.Comando->setFocus();
        finestra.ImpostaCursoreSe(cursore);
        return true;
    };
}

LegameModifica::LegameModifica(TFinPrincipale &finestra)
    : QObject(&finestra), finestra_(finestra), comandi_(std::make_unique<ComandiModifica>(finestra.Contesto()))
{
    comandi_->Osnap = OsnapFinestra(finestra);
    comandi_->Rigenera = RigeneraDopoModifica(finestra);
    AggiungiChiusuraSelezione(finestra, [this](int stato, int selezionate, Bersaglio &b) {
        return comandi_->ChiudiSelezione(stato, selezionate, &b);
    });
    if (!finestra.Eventi)
        return;
    using namespace codice_modifica;
    for (int codice : {Cancella, Sposta, Duplica, Ruota, Scala, Esplodi, Unisci, Dividi, Arrotonda})
        finestra.Eventi->RegistraComando(codice, [this, codice] { avvia(codice); });
    finestra.Eventi->RegistraComando(400, [this] { avviaInterrogazione(1, "COORDINATE - Immettere il punto:"); });
    finestra.Eventi->RegistraComando(401, [this] { avviaInterrogazione(2, "DISTANZA TRA PUNTI - Immettere il punto iniziale:"); });
    finestra.Eventi->RegistraComando(402, [this] { avviaInterrogazione(3, "AREA TRA PUNTI - Immettere il punto iniziale:"); });
    using namespace stato_modifica;
    finestra.Eventi->Tabella().Registra(
        {Sposta, Duplica, Ruota, Scala, Dividi, Arrotonda, Coordinate, Distanza, AreaPunti},
        {[this](Bersaglio *b, int x, int y, int pulsante) { return comandi_->PassoMouse(x, y, pulsante, b); },
         [this](Bersaglio *b, int tasto, const QString &testo) { return comandi_->PassoTastiera(tasto, testo, b); },
         [this](Bersaglio *b, int x, int y) { comandi_->Elastico(x, y, b); }});
}

LegameModifica::~LegameModifica() = default;

void LegameModifica::avvia(int codice)
{
    const int cursore = finestra_.Disegno->Passo([&](Bersaglio &b) { return comandi_->Avvia(codice, &b); });
    finestra_.Comando->clear();
    finestra_.Comando->setFocus();
    finestra_.ImpostaCursoreSe(cursore);
}

void LegameModifica::avviaInterrogazione(int numero, const char *richiesta)
{
    finestra_.AvviaComandoPunti(numero, AssegnaTesto(QString::fromUtf8(richiesta)));
}

}  // namespace cad
