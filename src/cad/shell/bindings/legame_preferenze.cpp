#include "cad/shell/bindings/legame_preferenze.h"

#include "cad/base/cartella_utente.h"
#include "cad/base/messaggi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/properties/ui/finestra_osnap.h"
#include "cad/properties/ui/finestra_preferenze.h"
#include "cad/properties/ui/finestra_proprieta_multiplo.h"
#include "cad/properties/ui/finestra_testo_predefinito.h"
#include "cad/properties/ui/modale.h"
#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/bindings/legame_modifica.h"
#include "cad/shell/commands/stato_comando.h"
#include "cad/shell/window/vista_disegno.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

namespace cad {

LegamePreferenze::LegamePreferenze(TFinPrincipale &finestra) : QObject(&finestra), finestra_(finestra)
{
    AggiungiChiusuraSelezione(finestra, [this](int stato, int selezionate, Bersaglio &) {
        if (stato != kCodiceProprietaMultiplo || selezionate <= 0)
            return 0;
        return mostraProprietaMultiplo();
    });
    if (!finestra.Eventi)
        return;
    finestra.Eventi->RegistraComando(450, [this] { ComandoImpostaOsnap(); });
    finestra.Eventi->RegistraComando(508, [this] { ComandoPreferenze(); });
    finestra.Eventi->RegistraComando(kCodiceProprietaMultiplo, [this] { ComandoProprietaMultiplo(); });
    finestra.Eventi->RegistraComando(kComandoTestoPredefinito, [this] { ComandoTestoPredefinito(); });
    finestra.Eventi->Tabella().Registra(
        {kComandoTestoPredefinito},
        {[this](Bersaglio *, int x, int y, int pulsante) {
             PuntoTestoPredefinito(finestra_.Contesto(), x, y, pulsante, Preparato, OsnapFinestra(finestra_));
             finestra_.Comando->clear();
             finestra_.RigeneraDisegno(true);
             return kCursoreCroce;
         },
         [this](Bersaglio *, int tasto, const QString &testo) {
             ContestoDisegno &ctx = finestra_.Contesto();
             if (!PuntoTestoPredefinitoDigitato(ctx, tasto, testo, Preparato))
                 return 0;
             finestra_.Comando->clear();
             if (ctx.Comando.Codice != 0)
                 return 0;
             finestra_.RigeneraDisegno(true);
             return kCursoreCroce;
         },
         {}});
}

void LegamePreferenze::RipristinaCursoreDisegno()
{
    const ContestoDisegno &ctx = finestra_.Contesto();
    const int c = ctx.Comando.Codice;
    finestra_.ImpostaCursoreSe(c >= 1 && c <= 99 && ctx.Osnap.Modi != 0 ? CursoreSnap(ctx) : kCursoreCroce);
}

void LegamePreferenze::ComandoImpostaOsnap()
{
    ContestoDisegno &ctx = finestra_.Contesto();
    ++ctx.ContatoreUndo;
    TFinImpostaOsnap f(ctx, finestra_.Eventi ? &finestra_.Eventi->Undo() : nullptr, &finestra_);
    f.CartellaCursori = CartellaFileUtente(ctx.Cartelle);
    f.RicaricaCursori = [this] { finestra_.RicaricaCursori(); };
    f.PremiPulsantiOsnap = [this] { finestra_.MostraModiOsnap(); };
    f.FormShow();
    EseguiModale(f);
    RipristinaCursoreDisegno();
}

void LegamePreferenze::ComandoPreferenze()
{
    ContestoDisegno &ctx = finestra_.Contesto();
    TFinPreferenze f(ctx, &finestra_);
    f.ApplicaFinestra = [this](const ValoriPreferenze &v) {
        ContestoDisegno &c = finestra_.Contesto();
        finestra_.ScrollBarOrizzontale->setVisible(v.Scroll);
        finestra_.ScrollBarVerticale->setVisible(v.Scroll);
        finestra_.ScrollBarVerticale->setProperty("Tag", v.Scroll ? 1 : 0);
        finestra_.RicaricaCursori();
        finestra_.Timer->setInterval(c.Impostazioni.AutosaveIntervallo * 60000);
        if (c.Impostazioni.AutosaveAbilitato)
            finestra_.Timer->start();
        else
            finestra_.Timer->stop();
        finestra_.RigeneraDisegno(true);
    };
    f.FormShow();
    EseguiModale(f);
    finestra_.ChiudiPreferenze();
}

int LegamePreferenze::mostraProprietaMultiplo()
{
    ContestoDisegno &ctx = finestra_.Contesto();
    ++ctx.ContatoreUndo;
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("PROPRIETA': %1 entità selezionate")).arg(ctx.ContatoreSelezione));
    TFinProprietaMultiplo f(ctx, finestra_.Eventi ? &finestra_.Eventi->Undo() : nullptr, &finestra_);
    f.FormShow();
    if (EseguiModale(f) == kModaleOk)
        ctx.DisegnoModificato = true;
    ctx.Comando.Codice = 0;
    ctx.Comando.Passo = 0;
    finestra_.RigeneraDisegno(true);
    return kCursoreCroce;
}

void LegamePreferenze::ComandoProprietaMultiplo()
{
    ContestoDisegno &ctx = finestra_.Contesto();
    finestra_.Disegno->Passo([&ctx](Bersaglio &b) {
        AnnullaComandoCorrente(ctx, &b);
        return 0;
    });
    int selezionate = 0;
    AggiornaContatoreOggetti(ctx, selezionate);
    ctx.ContatoreSelezione = selezionate;
    if (selezionate == 0) {
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("PROPRIETA': Selezionare le entità")));
        ctx.Comando.Codice = kCodiceProprietaMultiplo;
        ctx.Comando.Passo = 0;
        finestra_.ImpostaCursoreSe(kCursoreSelezione);
        finestra_.Comando->clear();
        finestra_.Comando->setFocus();
        return;
    }
    finestra_.ImpostaCursoreSe(mostraProprietaMultiplo());
}

void LegamePreferenze::ComandoTestoPredefinito()
{
    if (!FinTestoPredefinito) {
        ContestoDisegno &ctx = finestra_.Contesto();
        FinTestoPredefinito = new TFinTestoPredefinito(
            ctx, FileUtente(ctx.Cartelle, QLatin1String(kFileTestiPredefiniti)), Preparato, &finestra_);
        FinTestoPredefinito->EseguiComando = [this](int codice) { finestra_.EseguiComando(codice); };
        FinTestoPredefinito->AvviaPosizionamento = [this] {
            finestra_.ImpostaCursoreSe(kCursoreCroce);
            if (finestra_.Comando->isEnabled())
                finestra_.Comando->setFocus();
        };
        FinTestoPredefinito->FormShow();
    }
    FinTestoPredefinito->show();
    FinTestoPredefinito->raise();
}

}  // namespace cad
