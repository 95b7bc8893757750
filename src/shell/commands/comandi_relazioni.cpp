/*
 * Composes the technical report and the sworn statement from template files kept in the folder of
 * the program's texts. The report needs a project row, a completed calculation and no blocking
 * errors, and its template follows from the legal regime of the application date; the statement
 * has one fixed template and asks for no calculation. Both post the open tables before the
 * composition.
 */
#include "shell/commands/comandi_relazioni.h"

#include "calc/routines/base/determina_regime_legislativo.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "documents/templates/componi_documento.h"
#include "platform/os/program_settings.h"
#include "platform/ui/field_link.h"
#include "shell/commands/comando_calcolo.h"
#include "shell/commands/controlli_documentazione.h"
#include "shell/project_window/pratica_form.h"

#include <QAction>
#include <QDir>

namespace {

QString PercorsoModello(const QString &modello)
{
    return QDir(os::programSettings().TestiPath).filePath(modello);
}

} // namespace

void ComponiRelazioneTecnica(TPraticaForm &f)
{
    ui::commitFocusedControl();
    Pratica &pratica = f.pratica;
    db::Table &dati = pratica.DBISAMTableDATI;
    if (!dati.active() || dati.isEmpty() || RifiutaInModalitaDetrazioni(f))
        return;
    // Posting comes before the calculation, so that edits still pending in the tables are stored
    // when it starts.
    PostaTabelleAperte(pratica.Proprietario, false);
    if (!CalcoloSeNecessario(f) || FermaSuErroriBloccanti(f))
        return;
    QString regione;
    // `regione` is empty here and is passed on to the choice of the template together with the
    // regime, so this call has to come first.
    const int regime = DeterminaRegimeLegislativo(dati, regione, dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate());
    const QString modello =
        ModelloRelazioneTecnica(regime, regione, dati.field(QStringLiteral("TIPOINTERVENTO")).asString());
    // An empty name means that no template fits; stopping here keeps the bare folder path from
    // being passed on as a template.
    if (modello.isEmpty()) {
        MostraMessaggio(QStringLiteral("La data di applicazione non rientra in alcun regime legislativo: non c'è una "
                                       "relazione tecnica da comporre"));
        return;
    }
    ComponiDocumento(pratica, PercorsoModello(modello));
}

void ComponiAsseverazione(TPraticaForm &f)
{
    ui::commitFocusedControl();
    PostaTabelleAperte(f.pratica.Proprietario, false);
    ComponiDocumento(f.pratica, PercorsoModello(QLatin1String(kModelloAsseverazione)));
}

void CollegaComandiRelazioni(TPraticaForm &f)
{
    const struct {
        const char *azione;
        void (*comando)(TPraticaForm &);
    } comandi[] = {
        {"ActionComponiRelazione", ComponiRelazioneTecnica},
        {"ActionComponiAsseverazione", ComponiAsseverazione},
    };
    for (const auto &c : comandi) {
        QAction *a = f.Azione(QLatin1String(c.azione));
        if (!a)
            continue;
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        // The function pointer is copied because the array it comes from ends with this method,
        // while the connection lives on.
        const auto comando = c.comando;
        QObject::connect(a, &QAction::triggered, &f, [&f, comando] { comando(f); });
    }
}
