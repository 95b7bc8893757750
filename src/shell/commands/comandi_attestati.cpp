#include "shell/commands/comandi_attestati.h"

#include "project/document/scritture_derivate.h"

#include "certificates/documents/indici_attestato_2009.h"
#include "certificates/documents/ui/stampa_attestato_2015_form.h"
#include "certificates/documents/ui/stampa_attestato_form.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/field_link.h"
#include "shell/commands/comando_calcolo.h"
#include "shell/commands/controlli_documentazione.h"
#include "shell/project_window/pages/pagine_risultati.h"
#include "shell/project_window/pratica_form.h"
#include "project/items/zone.h"

#include <QAction>
#include <QDate>

#include <optional>

namespace {

const QDate kInizio2015(2015, 10, 1);

// The zone of a certificate for a single zone: the current tree row, or the parent of a room.
qint64 ZonaCertificato(TPraticaForm &f, int tipoStampa)
{
    db::Table &albero = f.pratica.DBISAMTableEDIFICIO;
    if (tipoStampa == 1 || !f.pratica.lSingolaZona || !albero.active() || albero.isEmpty())
        return -1;
    const qint64 tipo = albero.field(QStringLiteral("TIPO")).asInteger();
    if (tipo == 1)
        return albero.field(QStringLiteral("IDUNICO")).asInteger();
    if (tipo == 2)
        return albero.field(QStringLiteral("PADRE")).asInteger();
    return -1;
}

// The print kind of the earlier certificate models: residential when every zone concerned (the
// zone, or every zone of the building) has an "E1 (1)" .. "E1 (3)" category.
int TipoStampaPrecedente2015(Pratica &pratica, int tipoStampa, qint64 zona)
{
    const QStringList residenziali = {QStringLiteral("E1 (1)"), QStringLiteral("E1 (2)"), QStringLiteral("E1 (3)")};
    const bool residenziale = zona >= 0 ? residenziali.contains(LeggiCategoriaZona(pratica.cArchivioPath, zona))
                                        : ZoneSoloDiCategorie(pratica.cArchivioPath, residenziali);
    if (tipoStampa == 1)
        return residenziale ? kStampa2009AQE : kStampa2009AQENonResidenziale;
    return residenziale ? kStampa2009ACEResidenziale : kStampa2009ACENonResidenziale;
}

} // namespace

void EseguiComandoAttestato(TPraticaForm &f, int tipoStampa, bool composizione)
{
    ui::commitFocusedControl();
    Pratica &pratica = f.pratica;
    db::Table &dati = pratica.DBISAMTableDATI;
    if (!dati.active() || dati.isEmpty())
        return;
    if (RifiutaInModalitaDetrazioni(f))
        return;
    const QDate data = dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate();
    if (!data.isValid() || data < kInizio2015) {
        if (tipoStampa == 3)  // the announcement sheet exists from October 2015 only
            return;
        // the certificates of D.M. 26/06/2009
        PostaTabelleAperte(pratica.Proprietario, false);
        if (!CalcoloSeNecessario(f) || FermaSuErroriBloccanti(f))
            return;
        const qint64 zona = ZonaCertificato(f, tipoStampa);
        ApriStampaAttestato(pratica, TipoStampaPrecedente2015(pratica, tipoStampa, zona), zona, composizione, &f);
        return;
    }
    PostaTabelleAperte(pratica.Proprietario, false);
    // the energy certificate is an asset rating: a design rating is calculated as one and comes back
    const bool cambiaValutazione = tipoStampa != 1 && dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() != 2;
    const QString tipoIntervento = dati.field(QStringLiteral("TIPOINTERVENTO")).asString();
    const auto valutazione = [&](int tipo, bool ripristina) {
        dati.edit();
        dati.field(QStringLiteral("TIPOVALUTAZIONE")).setInteger(tipo);
        if (ripristina)
            dati.field(QStringLiteral("TIPOINTERVENTO")).setString(tipoIntervento);
        dati.post();
    };
    // The asset rating and the calculations around the certificate's window derive from the data:
    // they alone leave nothing to save. What the user edits in the window is a change.
    std::optional<ScrittureDerivate> primaDellaFinestra(std::in_place, pratica);
    struct Ripristino {
        std::function<void()> azione;
        ~Ripristino()
        {
            db::restoreOnExit([&] {
                if (azione)
                    azione();
            });
        }
    } ripristino;
    bool calcolato = true;
    if (cambiaValutazione) {
        valutazione(2, false);
        ripristino.azione = [&] { valutazione(1, true); };
        calcolato = f.cxBtnVerificaClick();
    } else {
        calcolato = CalcoloSeNecessario(f);
    }
    if (!calcolato)
        return;
    if (FermaSuErroriBloccanti(f))
        return;
    const qint64 zona = ZonaCertificato(f, tipoStampa);
    primaDellaFinestra.reset();
    ApriStampaAttestato2015(pratica, tipoStampa, composizione, zona, QString(), &f, f.risultati);
    const ScrittureDerivate dopoLaFinestra(pratica);
    if (cambiaValutazione) {
        // the result pages and the checks are the project's own rating again, not the asset
        // rating the certificate was calculated in (whose kind of works leaves checks out)
        ripristino.azione();
        ripristino.azione = {};
        f.cxBtnVerificaClick();
    }
}

void CollegaComandiAttestati(TPraticaForm &f)
{
    const struct {
        const char *azione;
        int tipo;
        bool composizione;
    } comandi[] = {
        {"ActionComponiAttestatoQualificazione", 1, false}, {"ActionStampaCertificazione", 2, false},
        {"ActionStampaANNUNCIO", 3, false},                 {"ActionComponiAQE2015", 1, true},
        {"ActionComponiAPE", 2, true},                      {"ActionComponiANNUNCIO", 3, true},
    };
    for (const auto &c : comandi) {
        QAction *a = f.Azione(QLatin1String(c.azione));
        if (!a)
            continue;
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        const int tipo = c.tipo;
        const bool composizione = c.composizione;
        QObject::connect(a, &QAction::triggered, &f, [&f, tipo, composizione] { EseguiComandoAttestato(f, tipo, composizione); });
    }
}
