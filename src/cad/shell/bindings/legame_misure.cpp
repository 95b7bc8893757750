#include "cad/shell/bindings/legame_misure.h"

#include "cad/base/messaggi.h"
#include "cad/building/contorno_misura.h"
#include "cad/building/ui/finestra_dati_misura.h"
#include "cad/building/rilievo_componenti.h"
#include "cad/building/ui/finestra_sel_layer.h"
#include "cad/building/ui/immagini_misura.h"
#include "cad/commands/comandi_disegno.h"
#include "cad/commands/convenzioni_comandi.h"
#include "cad/geometry/costruttori.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/selection/passo_selezione.h"
#include "cad/selection/selezione.h"
#include "cad/shell/window/barre_utente.h"
#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/bindings/legame_comandi.h"
#include "cad/shell/bindings/legame_modifica.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/commands/stato_comando.h"
#include "platform/db/error.h"

#include <QAction>
#include <QActionGroup>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <QWidget>

namespace cad {

int AttendiFinestraDati(QWidget &finestra, const int &risultato)
{
    QPointer<QWidget> w(&finestra);
    w->show();
    QEventLoop ciclo;
    while (w && risultato == -1)
        ciclo.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return risultato == 1 ? 1 : 0;
}

namespace {

constexpr int kPrimoMetodo = 4440;

// The side lengths of the last polyline of the drawing, joined by " + ", and its handle.
std::pair<QString, QString> LunghezzeUltimaPolilinea(const ContestoDisegno &ctx)
{
    const ListaRecord &lista = ctx.ListaEntita;
    for (int i = int(lista.size()) - 1; i >= 0; --i) {
        const InfoEntita &t = *lista[std::size_t(i)];
        if (!t.testata() || t.Entita != QChar(entita::Polilinea))
            continue;
        QStringList lunghezze;
        const int ultimo = UltimoRecordEntita(lista, i);
        for (int j = i + 2; j <= ultimo; ++j) {
            const InfoEntita &a = *lista[std::size_t(j - 1)], &b = *lista[std::size_t(j)];
            lunghezze << QString::number(Distanza2D(a.Est1, a.Nord1, b.Est1, b.Nord1), 'f',
                                         ctx.Impostazioni.DecimaliCoordinate);
        }
        return {lunghezze.join(QStringLiteral(" + ")), QString::number(t.Gestore)};
    }
    return {};
}

}  // namespace

LegameMisure::LegameMisure(TFinPrincipale &finestra) : QObject(&finestra), finestra_(finestra)
{
    // The data window of the measure's kind, awaited while the drawing window stays usable.
    FinestraDati = [this](const RichiestaDatiMisura &r) {
        const std::unique_ptr<TFinInsDatiMisura> dati =
            CreaFinestraDati(r.Stato, finestra_.Contesto(), finestra_.Contesto().Cartelle, &finestra_);
        if (!dati)
            return 0;
        dati->Rigenera = [this] { finestra_.RigeneraDisegno(true); };
        dati->Prepara(r.Tag, r.Luogo);
        if (StatoMisuraMuri(r.Stato))
            dati->MyShow(r.Lunghezze, r.Gestori, r.AbilitaFori);
        return AttendiFinestraDati(*dati, dati->Risultato);
    };
    if (!finestra.Eventi)
        return;
    for (int m = 0; m < 4; ++m)
        finestra.Eventi->RegistraComando(kPrimoMetodo + m, [this, m] { ImpostaMetodo(m); });
    RoutineStato routine;
    routine.Clic = [this](Bersaglio *b, int x, int y, int pulsante) { return clic(b, x, y, pulsante); };
    // The outline being drawn follows the mouse as the area's or the polyline's.
    routine.Elastico = [this](Bersaglio *b, int x, int y) {
        ContestoDisegno &ctx = finestra_.Contesto();
        const int stato = ctx.Comando.Codice;
        const bool area = StatoMisuraArea(stato) || stato == stato_rilievo::StruttureOrizzontali;
        if (!finestra_.Comandi || (area && misure_.Metodo >= int(MetodoArea::Polilinee)))
            return;
        if (area && misure_.Metodo == int(MetodoArea::Diagonale)) {
            // The rectangle of the diagonal, from the first corner to the cursor.
            DatiComando &c = ctx.Comando;
            if (!b || c.Passo != 1)
                return;
            if (c.Elastico)
                ElasticoRettangoloComando(*b);
            c.PuntoCursore.Est = ctx.Vista.SchermoXAEst(x);
            c.PuntoCursore.Nord = ctx.Vista.SchermoYANord(y);
            ElasticoRettangoloComando(*b);
            c.Elastico = true;
            return;
        }
        ctx.Comando.Codice = StatoMisuraMuri(stato) ? codice_comando::Polilinea : codice_comando::Area;
        finestra_.Comandi->Disegno().Elastico(x, y, b);
        ctx.Comando.Codice = stato;
    };
    finestra.Eventi->Tabella().Registra(
        {stato_misura::Vani, stato_misura::Strutture, stato_misura::Prospetti, stato_misura::Pareti, stato_misura::Muri,
         stato_rilievo::StruttureOrizzontali},
        routine);

    // The measures by points.
    RoutineStato punti;
    punti.Clic = [this](Bersaglio *, int x, int y, int pulsante) {
        ClicMisuraPunto(finestra_.Contesto(), punto(x, y), pulsante);
        return CursoreSnapComando(finestra_.Contesto());
    };
    finestra.Eventi->Tabella().Registra({stato_misura::Punto}, punti);
    finestra.Eventi->Tabella().RegistraIntervallo(stato_misura::TestoPrimo, stato_misura::TestoUltimo, punti);
    finestra.Eventi->Tabella().RegistraIntervallo(stato_misura::PuntiPrimo, stato_misura::PuntiUltimo, punti);
    RoutineStato medi;
    medi.Clic = [this](Bersaglio *, int x, int y, int pulsante) {
        if (ClicMisuraPuntiMedi(finestra_.Contesto(), puntiMedi_, punto(x, y), pulsante) >= 0)
            finestra_.RigeneraDisegno(true);
        return CursoreSnapComando(finestra_.Contesto());
    };
    finestra.Eventi->Tabella().Registra({stato_misura::PuntiMedi}, medi);

    if (auto b = finestra.Barre.find(QStringLiteral("Misurazioni")); b != finestra.Barre.end())
        for (const auto &[stato, testo] : {std::pair{stato_misura::Vani, "  Vano   "}, {stato_misura::Strutture, "  Struttura   "},
                                           {stato_misura::Prospetti, "  Prospetto   "}, {stato_misura::Pareti, "  Pareti   "},
                                           {stato_misura::Muri, "  Muri          "}}) {
            QAction *a = b->second->addAction(AssegnaTesto(QString::fromUtf8(testo)));
            const int s = stato;
            connect(a, &QAction::triggered, this, [this, s] {
                finestra_.MostraBarraMisurazioni();
                if (StatoMisuraMuri(s))
                    ImpostaMetodo(int(MetodoArea::PuntoPunto));
                AvviaMisura(s);
            });
            pulsantiMisura_.emplace_back(s, a);
        }
    if (auto b = finestra.Barre.find(QStringLiteral("Modalità Misurazione")); b != finestra.Barre.end()) {
        b->second->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        auto *gruppo = new QActionGroup(this);
        gruppo->setExclusive(true);
        int m = 0;
        for (const char *testo : {"Selezione Punto Punto", "Selezione Diagonale", "Selezione Polilinee", "Selezione Punto Interno"}) {
            QAction *a = b->second->addAction(AssegnaTesto(QString::fromUtf8(testo)));
            a->setIcon(IconaMetodoMisura(m));
            a->setCheckable(true);
            a->setChecked(m == 0);
            gruppo->addAction(a);
            connect(a, &QAction::triggered, this, [this, m] { ImpostaMetodo(m); });
            pulsantiMetodo_.emplace_back(m, a);
            ++m;
        }
    }
}

QAction *LegameMisure::PulsanteMisura(int stato) const
{
    for (const auto &[s, a] : pulsantiMisura_)
        if (s == stato)
            return a;
    return nullptr;
}

QAction *LegameMisure::PulsanteMetodo(int metodo) const
{
    for (const auto &[m, a] : pulsantiMetodo_)
        if (m == metodo)
            return a;
    return nullptr;
}

void LegameMisure::AvviaMisura(int stato)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    if (!LuogoMisureDisegno(finestra_.NomeDisegno)) {
        MostraInformazione(AssegnaTesto(MessaggioDisegnoSenzaNome()));
        return;
    }
    avviaContorno(PreparaMisura(ctx, misure_, stato), stato);
}

void LegameMisure::AvviaAreaRilievo()
{
    avviaContorno(PreparaRilievoOrizzontale(finestra_.Contesto(), misure_), stato_rilievo::StruttureOrizzontali);
}

void LegameMisure::avviaContorno(InputContorno input, int stato)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    switch (input) {
    case InputContorno::Area:
        finestra_.Comandi->Avvia(codice_comando::Area);
        break;
    case InputContorno::Polilinea:
        finestra_.Comandi->Avvia(codice_comando::Polilinea);
        break;
    case InputContorno::Diagonale:
    case InputContorno::Nessuno:
        AnnullaComandoCorrente(ctx);
        if (input == InputContorno::Diagonale)
            AvviaAreaDiagonale(ctx);
        finestra_.Comando->clear();
        finestra_.Comando->setFocus();
        break;
    }
    ctx.Comando.Codice = stato;
    finestra_.AggiornaElenchi();
}

void AzzeraImmaginiBarra(TFinPrincipale &finestra, int numero)
{
    if (!finestra.BarreUtente)
        return;
    const auto senzaImmagini = [](QToolBar *barra) {
        if (barra)
            for (QAction *a : barra->actions())
                a->setIcon(QIcon());
    };
    if (auto f = finestra.BarreUtente->Finestre.find(numero); f != finestra.BarreUtente->Finestre.end() && f->second)
        senzaImmagini(f->second->BoxBt);
    if (auto d = finestra.BarreUtente->Agganciate.find(numero); d != finestra.BarreUtente->Agganciate.end())
        senzaImmagini(d->second.data());
}

void LegameMisure::ImpostaMetodo(int metodo)
{
    misure_.Metodo = metodo;
    AzzeraImmaginiBarra(finestra_, 8);
    if (metodo == int(MetodoArea::PuntoInterno)) {
        const QString richiesta = AssegnaTesto(QStringLiteral("Selezionare il layer dei muri:"));
        if (ScegliLayerMuri) {
            misure_.LayerMuri = ScegliLayerMuri(richiesta);
        } else {
            TFinSelLayer scelta(&finestra_);
            misure_.LayerMuri = scelta.Seleziona(richiesta, finestra_.Contesto().ListaLayer);
        }
    }
    if (QAction *a = PulsanteMetodo(metodo))
        a->setChecked(true);
}

Punto3D LegameMisure::punto(int x, int y)
{
    const ContestoDisegno &ctx = finestra_.Contesto();
    return PuntoCliccato(ctx, x, y, ctx.Comando.Passo, OsnapFinestra(finestra_));
}

int LegameMisure::clic(Bersaglio *b, int x, int y, int pulsante)
{
    const int stato = finestra_.Contesto().Comando.Codice;
    // Every measurement click shows or hides the quick menu's first item by the selection on the
    // state's layer, before the click changes the selection.
    if (QAction *prima = finestra_.MenuRapido ? finestra_.MenuRapido->actions().value(0) : nullptr;
        prima && !prima->isSeparator())
        prima->setVisible(PrimaVoceMenuMisura(finestra_.Contesto(), stato));
    if (!finestra_.Comandi)
        return 0;
    return StatoMisuraMuri(stato) ? clicMuri(b, stato, x, y, pulsante) : clicArea(b, stato, x, y, pulsante);
}

int LegameMisure::clicArea(Bersaglio *b, int stato, int x, int y, int pulsante)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    ComandiDisegno &comandi = finestra_.Comandi->Disegno();
    const int puntiPrima = ctx.Comando.Passo;
    const int metodo = misure_.Metodo;
    const bool rilievo = stato == stato_rilievo::StruttureOrizzontali;
    const std::size_t primaDelClic = ctx.ListaEntita.size();
    bool finita = false, circolare = false;
    ctx.Comando.Codice = codice_comando::Area;
    switch (MetodoArea(metodo)) {
    case MetodoArea::PuntoPunto:
        comandi.PassoMouse(x, y, pulsante, b);
        finita = pulsante == 1;
        if (!finita)
            ctx.Comando.Codice = stato;
        break;
    case MetodoArea::Diagonale:
        if (pulsante == 0) {
            if (b && ctx.Comando.Passo == 1 && ctx.Comando.Elastico)
                ElasticoRettangoloComando(*b);
            finita = PuntoAreaDiagonale(ctx, punto(x, y), rilievo) >= 0;
        }
        ctx.Comando.Codice = finita || (pulsante != 0 && ctx.Comando.Passo == 0) ? 0 : stato;
        break;
    case MetodoArea::Polilinee:
        if (finestra_.Selezione && pulsante == 0) {
            const Punto3D p = PuntoCliccato(ctx, x, y, -1, {});
            finestra_.Selezione->Passo().SelezioneConMouse(p.Est, p.Nord, 0);
        }
        ctx.Comando.Codice = 0;
        finita = areaDaSelezione(circolare);
        break;
    case MetodoArea::PuntoInterno:
        finita = pulsante == 0 && AreaDaPuntoInterno(ctx, misure_.LayerMuri, punto(x, y));
        ctx.Comando.Codice = 0;
        break;
    }
    if (!finita) {
        if (ctx.Comando.Codice == 0) {
            ctx.Comando.Passo = 0;
            ctx.Comando.Elastico = false;
            return kCursoreCroce;
        }
        return CursoreSnapComando(ctx);
    }
    ctx.Comando.Codice = 0;
    ctx.Comando.Elastico = false;
    if (metodo != int(MetodoArea::PuntoPunto))
        ctx.DisegnoModificato = true, finestra_.RigeneraDisegno(true);
    if (rilievo && (metodo != int(MetodoArea::PuntoPunto) || puntiPrima > 2)) {
        // The area drawn by this click, if any: a picked circle draws none.
        int testa = -1;
        for (std::size_t i = primaDelClic; i < ctx.ListaEntita.size(); ++i)
            if (ctx.ListaEntita[i]->testata() && ctx.ListaEntita[i]->Entita == QChar(entita::Area))
                testa = int(i);
        ctx.Comando.Passo = 0;
        if (FineAreaRilievo)
            FineAreaRilievo(testa);
        return kCursoreCroce;
    }
    if (metodo != int(MetodoArea::PuntoPunto) || puntiPrima > 2) {
        RichiestaDatiMisura r;
        r.Stato = stato;
        r.Tag = circolare ? 2 : 0;
        apriFinestraDati(r);
    } else {
        finestra_.Comando->clear();
    }
    ctx.Comando.Passo = 0;
    return kCursoreCroce;
}

int LegameMisure::clicMuri(Bersaglio *b, int stato, int x, int y, int pulsante)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    const int puntiPrima = ctx.Comando.Passo;
    ctx.Comando.Codice = codice_comando::Polilinea;
    finestra_.Comandi->Disegno().PassoMouse(x, y, pulsante, b);
    if (pulsante == 0) {
        ctx.Comando.Codice = stato;
        return CursoreSnapComando(ctx);
    }
    ctx.Comando.Codice = 0;
    if (puntiPrima > 1) {
        RichiestaDatiMisura r;
        r.Stato = stato;
        std::tie(r.Lunghezze, r.Gestori) = LunghezzeUltimaPolilinea(ctx);
        r.AbilitaFori = true;
        apriFinestraDati(r);
    }
    ctx.Comando.Passo = 0;
    return kCursoreCroce;
}

bool LegameMisure::areaDaSelezione(bool &circolare)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    ListaRecord &lista = ctx.ListaEntita;
    const auto curva = [](QChar k) {
        return k == QChar(entita::Cerchio) || k == QChar(entita::Arco) || k == QChar(entita::Ellisse);
    };
    // The selected polylines, circles, arcs and ellipses count, with the vertices of the
    // polylines marked too, so that the picked outline shows; every other record goes out of the
    // selection. The first of them is measured.
    int scelta = -1, contate = 0;
    for (int i = 0; i < int(lista.size());) {
        InfoEntita &r = *lista[std::size_t(i)];
        const int ultimo = r.testata() ? UltimoRecordEntita(lista, i) : i;
        const bool conta = r.testata() && r.Selezionato > 0 && (r.Entita == QChar(entita::Polilinea) || curva(r.Entita));
        if (conta && scelta < 0)
            scelta = i;
        contate += conta;
        r.Selezionato = conta ? r.Selezionato : std::int16_t(0);
        for (int j = i + 1; j <= ultimo; ++j)
            lista[std::size_t(j)]->Selezionato = conta && r.Entita == QChar(entita::Polilinea) ? r.Selezionato : std::int16_t(0);
        i = ultimo + 1;
    }
    ctx.ContatoreSelezione = contate;
    if (scelta < 0) {
        finestra_.RigeneraDisegno(false);
        return false;
    }
    const InfoEntita &t = *lista[std::size_t(scelta)];
    if (curva(t.Entita)) {
        circolare = true;
        return true;
    }
    // The polyline's vertices become the closed outline of a new area; the polyline stays
    // selected until the data window closes.
    std::vector<Punto3D> vertici;
    for (int j = scelta + 1; j <= UltimoRecordEntita(lista, scelta); ++j)
        vertici.push_back({lista[std::size_t(j)]->Est1, lista[std::size_t(j)]->Nord1, lista[std::size_t(j)]->Quota1});
    if (vertici.size() < 2)
        return false;
    ++ctx.ContatoreUndo;
    const Punto3D &a = vertici.front(), &z = vertici.back();
    if (vertici.size() > 2 && a.Est == z.Est && a.Nord == z.Nord)
        vertici.pop_back();  // a closed polyline: its last vertex is the first
    CreaAreaMisura(ctx, vertici, false);
    return true;
}

void LegameMisure::apriFinestraDati(RichiestaDatiMisura richiesta)
{
    const auto luogo = LuogoMisureDisegno(finestra_.NomeDisegno);
    if (!luogo) {
        MostraInformazione(AssegnaTesto(MessaggioDisegnoSenzaNome()));
        return;
    }
    richiesta.Luogo = *luogo;
    // After the click's painting step: the data window keeps the window's messages going.
    QMetaObject::invokeMethod(
        this,
        [this, richiesta] {
            try {
                AssicuraTabelleMisure(richiesta.Luogo);
                SalvataggioMisure punto(richiesta.Luogo);
                if (FinestraDati && FinestraDati(richiesta) == 1)
                    punto.Conferma();
                else
                    punto.Annulla();
            } catch (const db::Error &e) {
                MostraErrore(e.message());
            }
            // The picked outline was shown selected while the window was open.
            DeselezionaTutto(finestra_.Contesto(), false);
            finestra_.RigeneraDisegno(true);
        },
        Qt::QueuedConnection);
}

}  // namespace cad
