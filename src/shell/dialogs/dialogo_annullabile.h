#pragma once
// A dialog over one row of a project table: "OK" posts the row, "Annulla" (and the close box)
// gives it back as the dialog found it, also after its controls or buttons posted.

#include "shell/dialogs/riga_ripristinabile.h"

#include <QDialog>
#include <memory>

class QBoxLayout;
class QPushButton;

class DialogoAnnullabile : public QDialog {
public:
    using QDialog::QDialog;
    ~DialogoAnnullabile() override;

protected:
    // The row as it is now: the fields named, every field but the key when none is named.
    void Ricorda(db::Table &tabella, const QStringList &campi = {});
    // "OK" and "Annulla" at the foot of the layout.
    void AggiungiOkAnnulla(QBoxLayout *layout, QPushButton *&ok, QPushButton *&annulla);
    void done(int esito) override;

private:
    db::Table *tabella_ = nullptr;
    std::unique_ptr<RigaRipristinabile> riga_;
};
