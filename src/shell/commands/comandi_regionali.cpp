/*
 * Opens the Liguria certificate and the window of the external obstructions of that region. The
 * binding function points the window's action at the certificate command, which goes through the
 * print checks in order and stops at the first that fails. It then derives two flags from the
 * project's tables, new construction and heating by heat pump, and hands them to the certificate.
 */
#include "shell/commands/comandi_regionali.h"

#include "certificates/regional/ui/certificato_liguria_form.h"
#include "certificates/regional/ui/ostruzioni_esterne_liguria_form.h"
#include "platform/db/database.h"
#include "platform/ui/field_link.h"
#include "shell/commands/comandi_stampe.h"
#include "shell/project_window/pratica_form.h"

#include <QAction>

namespace {

// The first heat pump of the project serves heating; false when there is none.
bool PompaDiCaloreRiscaldamento(Pratica &pratica)
{
    db::Table generatori(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("GENERATORE"));
    generatori.open();
    // The field is read only once locate has found a row, so a project without a heat pump gives
    // false.
    return generatori.locate(QStringLiteral("TIPOGENERATORE"), QStringLiteral("POMPA DI CALORE"))
           && generatori.field(QStringLiteral("SERVIZIO_RSC")).asBool();
}

} // namespace

void TPraticaForm::ActionStampaCertificatoLiguriaExecute()
{
    ui::commitFocusedControl();
    db::Table &dati = pratica.DBISAMTableDATI;
    if (!dati.active() || dati.isEmpty())
        return;
    ControlliStampa controlli(*this);
    if (!controlli.LimitiFiscali())
        return;
    // The grids stay frozen until `controlli` is destroyed at the end of the method, so also
    // during the calculation.
    controlli.BloccaGriglie();
    if (!controlli.Ricalcolo() || !controlli.ErroriBloccanti())
        return;
    const QString intervento = dati.field(QStringLiteral("TIPOINTERVENTO")).asString();
    // Valuation 1 with intervention "1" gives true, valuation 2 with "1" gives false; intervention
    // "11" gives true under either.
    const bool nuovaCostruzione =
        (dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() == 1 && intervento == QLatin1String("1"))
        || intervento == QLatin1String("11");
    // the whole building, also when the single-zone command started it
    ApriCertificatoLiguria(pratica, nuovaCostruzione, PompaDiCaloreRiscaldamento(pratica), false, -1, this);
}

void TPraticaForm::SpeedButtonOSTRUZIONILIGURIAClick()
{
    ui::commitFocusedControl();
    ApriOstruzioniEsterneLiguria(pratica, this);
}

void CollegaComandiRegionali(TPraticaForm &f)
{
    QAction *a = f.Azione(QStringLiteral("ActionStampaCertificatoLiguria"));
    if (!a)
        return;
    // Receivers already connected are dropped first, or one click would run them as well.
    QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
    QObject::connect(a, &QAction::triggered, &f, [&f] { f.ActionStampaCertificatoLiguriaExecute(); });
}
