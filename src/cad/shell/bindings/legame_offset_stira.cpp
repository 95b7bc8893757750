#include "cad/shell/bindings/legame_offset_stira.h"

#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/bindings/legame_modifica.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/window/vista_disegno.h"

#include <QLineEdit>

namespace cad {

LegameOffsetStira::LegameOffsetStira(TFinPrincipale &finestra)
    : QObject(&finestra), finestra_(finestra), comandi_(std::make_unique<ComandiOffsetStira>(finestra.Contesto()))
{
    comandi_->Osnap = OsnapFinestra(finestra);
    comandi_->Rigenera = RigeneraDopoModifica(finestra);
    comandi_->Servizi = [this] {
        return finestra_.Selezione ? finestra_.Selezione->ServiziAggiornati() : ServiziSelezione{};
    };
    if (!finestra.Eventi)
        return;
    using namespace codice_offset;
    for (int codice : {Distanza, Finestre})
        finestra.Eventi->RegistraComando(codice, [this, codice] { avvia(codice); });
    finestra.Eventi->Tabella().Registra(
        {Distanza, Entita, Lato, Finestre, Punti},
        {[this](Bersaglio *b, int x, int y, int pulsante) {
             const int cursore = comandi_->PassoMouse(x, y, pulsante, b);
             dopoPasso();
             return cursore;
         },
         [this](Bersaglio *b, int tasto, const QString &testo) {
             const int cursore = comandi_->PassoTastiera(tasto, testo, b);
             dopoPasso();
             return cursore;
         },
         [this](Bersaglio *b, int x, int y) { comandi_->Elastico(x, y, b); }});
}

LegameOffsetStira::~LegameOffsetStira() = default;

void LegameOffsetStira::dopoPasso()
{
    // The windows of the stretch select without a regeneration: the counter shows them.
    finestra_.AggiornaContatoreOggetti();
    finestra_.Comando->clear();
}

void LegameOffsetStira::avvia(int codice)
{
    const int cursore = finestra_.Disegno->Passo([&](Bersaglio &b) { return comandi_->Avvia(codice, &b); });
    finestra_.Comando->clear();
    finestra_.Comando->setFocus();
    finestra_.ImpostaCursoreSe(cursore);
}

}  // namespace cad
