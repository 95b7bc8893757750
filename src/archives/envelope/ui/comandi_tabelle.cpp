/*
 * Maps command names to functions that open the archive tables, so the main window needs only the
 * name. A fixed list, built once, pairs each name with a callable taking the parent window; both
 * public functions look names up in it through Cerca. Adding a command means adding one entry.
 * Database and calculation errors raised while a table opens end as a message here.
 */
#include "archives/envelope/ui/comandi_tabelle.h"

#include "archives/envelope/structures/materiali_archivio.h"
#include "archives/envelope/ui/prospetti_infissi_form.h"
#include "archives/envelope/ui/tabella_combustibili_form.h"
#include "archives/envelope/ui/tabella_infissi_form.h"
#include "archives/envelope/ui/tabella_materiali_form.h"
#include "archives/envelope/ui/tabella_ponti_termici_form.h"
#include "archives/envelope/ui/tabella_requisiti_form.h"
#include "archives/envelope/ui/tabella_strutture_form.h"
#include "archives/envelope/ui/tabella_ventilazione_minima_form.h"
#include "archives/envelope/ui/tabella_zone_climatiche_form.h"
#include "calc/routines/base/errore_calcolo.h"
#include "common/messages.h"
#include "platform/db/error.h"

#include <functional>

namespace {

// `nome` points to a string literal, so it needs no ownership; `apri` receives the window over
// which the table opens.
struct Comando {
    const char *nome;
    std::function<void(QWidget *)> apri;
};

// Returns an opener with the kind bound in, so one call serves three commands. Nothing opens until
// the result is invoked. The null first argument means no project is passed.
std::function<void(QWidget *)> Materiali(int tipo)
{
    return [tipo](QWidget *f) { ApriTabellaMateriali(nullptr, tipo, {}, true, {}, true, f); };
}

// The structures of the shared archives, edited: 20 °C inside and 0 °C outside.
std::function<void(QWidget *)> Strutture(int tipo)
{
    return [tipo](QWidget *f) { ApriTabellaStrutture(nullptr, false, tipo, 20, 0, true, false, false, {}, f); };
}

// The number picks the requirement table: Requisiti(20), for example, yields a function that calls
// ApriTabellaRequisitiAllC(20, f).
std::function<void(QWidget *)> Requisiti(qint16 tabella)
{
    return [tabella](QWidget *f) { ApriTabellaRequisitiAllC(tabella, f); };
}

// The list is a function-local static: it is filled at the first call and lives until the program
// ends, so the pointers handed out by Cerca stay valid.
const std::vector<Comando> &Comandi()
{
    static const std::vector<Comando> comandi = {
        {"btnTabellaMateriali", Materiali(kTipoMateriali)},
        {"btnTabellaMaterialiSolai", Materiali(kTipoSolai)},
        {"btnTabellaMaterialiMurature", Materiali(kTipoMurature)},
        {"btnTabellaStruttureOrizzontali", Strutture(2)},
        {"btnTabellaStruttureVerticali", Strutture(1)},
        {"btnTabellaInfissi", [](QWidget *f) { ApriTabellaInfissi(nullptr, false, true, false, {}, -1, false, f); }},
        {"btnTabellaCombustibili", [](QWidget *f) { ApriTabellaCombustibili(f); }},
        {"btnReqZoneClimatiche", [](QWidget *f) { ApriTabellaZoneClimatiche(false, f); }},
        {"btnEpiLimiteFISCALE", [](QWidget *f) { ApriTabellaZoneClimatiche(true, f); }},
        {"btnReqTrasmittanzaStrutturaVertOpache", Requisiti(2)},
        {"btnReqTrasmittanzaStruttureOrizzOpache", Requisiti(3)},
        {"btnReqTrasmittanzaInfissi", Requisiti(4)},
        {"btnReqTrasmittanzaVetri", Requisiti(5)},
        {"btnReqTrasmittanzaPavimenti", Requisiti(6)},
        {"btnFISCALEReqTrasmittanzaStrutturaVertOpache", Requisiti(20)},
        {"btnFISCALEReqTrasmittanzaStruttureOrizzOpache", Requisiti(30)},
        {"btnFISCALEReqTrasmittanzaInfissi", Requisiti(40)},
        {"btnFISCALEReqTrasmittanzaPavimenti", Requisiti(60)},
        {"dxBarButtonEPiPiemonte", Requisiti(101)},
        {"dxBarButtonUMaxPiemonte", Requisiti(102)},
        {"btnEPiPiemonteNonRes", Requisiti(103)},
        {"btnUMaxPiemonte2009", Requisiti(104)},
        {"btnTabellaLimitiEPe", Requisiti(900)},
        {"btnTabellaLimitiEPiInvol", Requisiti(500)},
        {"btnTabellaPontiTermici", [](QWidget *f) { ApriTabellaPontiTermici(nullptr, false, true, false, nullptr, false, f); }},
        {"btnPontiTermiciPersonalizzati",
         [](QWidget *f) { ApriTabellaPontiTermici(nullptr, false, true, false, nullptr, true, f); }},
        {"btnProspetto14", [](QWidget *f) { ApriProspettoG5(nullptr, f); }},
        {"btnVentilazioneMinima",
         [](QWidget *f) {
             // The form needs a record to write its choice into; opened from the menu there is
             // nobody to use it, so it is dropped.
             DatiVentilazioneRec scartato;
             ApriTabellaVentilazioneMinima(true, {}, -1, scartato, f);
         }},
    };
    return comandi;
}

// Exact, case-sensitive comparison in list order; null when no name matches, and with a duplicate
// name the first entry would win.
const Comando *Cerca(const QString &nome)
{
    for (const Comando &c : Comandi())
        if (nome == QLatin1String(c.nome))
            return &c;
    return nullptr;
}

} // namespace

bool ComandoTabellaInvolucro(const QString &nome) { return Cerca(nome) != nullptr; }

// The result tells whether the name was recognised, not whether the table opened: after an error
// message it is still true. Other exception types pass through to the caller.
bool EseguiComandoTabellaInvolucro(const QString &nome, QWidget *finestra)
{
    const Comando *c = Cerca(nome);
    if (!c)
        return false;
    try {
        c->apri(finestra);
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
    } catch (const ErroreCalcolo &e) {
        MostraMessaggioErrore(e.messaggio());
    }
    return true;
}
