/*
 * Runs FormShow at each showing and one closing per opening, whichever of done() or a derived
 * destructor asks first.
 */
#include "certificates/regional/ui/finestra_regionale.h"

#include "certificates/regional/common/contesto_regionale.h"
#include "common/messages.h"
#include "platform/ui/field_link.h"

#include <QShowEvent>

void FinestraRegionale::FormClose()
{
    if (chiusa_)
        return;
    // Set before the work, so a failure or a nested call cannot start the closing again.
    chiusa_ = true;
    ui::commitFocusedControl();
    EseguiMostrandoErrore([this] {
        PrimaDellaChiusura();
        ContestoFinestra().ChiudiTabelle();
    });
}

void FinestraRegionale::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        EseguiMostrandoErrore([this] { FormShow(); });
}

void FinestraRegionale::done(int risultato)
{
    FormClose();
    QDialog::done(risultato);
}
