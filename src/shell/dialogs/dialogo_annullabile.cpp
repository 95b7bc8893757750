/*
 * Base for dialogs that edit one table row in place: Ricorda takes a snapshot, and done() restores
 * it for any result other than Accepted.
 */
#include "shell/dialogs/dialogo_annullabile.h"

#include "common/table_routines.h"
#include "platform/ui/field_link.h"
#include "shell/dialogs/righe_dialogo.h"

#include <QPushButton>

DialogoAnnullabile::~DialogoAnnullabile() = default;

void DialogoAnnullabile::Ricorda(db::Table &tabella, const QStringList &campi)
{
    tabella_ = &tabella;
    riga_ = std::make_unique<RigaRipristinabile>(tabella, campi);
}

void DialogoAnnullabile::AggiungiOkAnnulla(QBoxLayout *layout, QPushButton *&ok, QPushButton *&annulla)
{
    const QList<QPushButton *> p = dialogo::pulsanti(layout, {QStringLiteral("OK"), QStringLiteral("Annulla")});
    ok = p[0];
    annulla = p[1];
    connect(ok, &QPushButton::clicked, this, [this] {
        ui::commitFocusedControl();
        // Null when Ricorda was not called; OK then just closes.
        if (tabella_)
            PostaSeInModifica(*tabella_);
        accept();
    });
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
}

void DialogoAnnullabile::done(int esito)
{
    // Both accept() and reject() end up here. The snapshot is dropped afterwards, so it can be
    // applied only once.
    if (esito != QDialog::Accepted && riga_)
        riga_->Ripristina();
    riga_.reset();
    QDialog::done(esito);
}
