/*
 * Collects new values for many elements at once and hands them over in a single write. The
 * constructor makes a working table in memory and builds just the rows that suit the element kind,
 * each behind a check box that carries a group flag. Conferma posts the working row, joins the
 * flags of the ticked boxes and calls ApplicaModificaElementi. A failed write is kept in Errore
 * until the dialog has closed, then ApriModificaElementi throws it again. The destructor drops the
 * working table.
 */
#include "shell/dialogs/modifica_elementi_form.h"

#include "archives/envelope/ui/calcolo_fattore_ombreggiatura_form.h"
#include "archives/envelope/ui/prospetti_infissi_form.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "project/items/strutture_elementi.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>

TModificaElementiForm::TModificaElementiForm(int nTipoElemento, const QString &cartellaLavoro, const QStringList &vani,
                                             QWidget *parent)
    : QDialog(parent), tipo_(nTipoElemento), cartella_(cartellaLavoro), vani_(vani)
{
    setObjectName(QStringLiteral("ModificaElementiForm"));
    setWindowTitle(QStringLiteral("Modifica elementi "));
    // The table must exist before lavoro_ can open it, and lavoro_ must be open before the editors
    // below are bound to its fields.
    CreaTabellaModificaElementi();
    lavoro_.setDatabaseName(QStringLiteral("MEMORY"));
    lavoro_.setTableName(QStringLiteral("MODIFICAELEMENTI"));
    lavoro_.open();

    auto *griglia = new QGridLayout(this);
    // Adds one group: its check box in the first column and its editors beside it, disabled until
    // the box is ticked. The flag is stored with the box, which is how Casella and Conferma find
    // it, so a group added without this helper would never be written.
    const auto riga = [&](unsigned gruppo, const QString &etichetta, std::initializer_list<QWidget *> editori) {
        auto *casella = new QCheckBox(etichetta, this);
        const int r = griglia->rowCount();
        griglia->addWidget(casella, r, 0);
        int c = 1;
        for (QWidget *e : editori) {
            griglia->addWidget(e, r, c++);
            e->setEnabled(false);
            connect(casella, &QCheckBox::toggled, e, &QWidget::setEnabled);  // a group is edited once ticked
        }
        caselle_.emplace_back(gruppo, casella);
    };
    const auto campo = [&](const char *nome) {
        auto *e = new ui::DbLineEdit(this);
        e->bind(&dsLavoro_, QLatin1String(nome));
        return e;
    };
    // the angles of the elements: the shading-factor dialog on the dialog's own row
    const auto ombreggiatura = [this] {
        auto *b = new QPushButton(QStringLiteral("Calcola fattore di ombreggiatura"), this);
        connect(b, &QPushButton::clicked, this, [this] {
            // Typed text may still be in the editor and the row in edit. Both are brought into the
            // table before the other dialog works on it, and the refresh afterwards shows what
            // that dialog has left there.
            dsLavoro_.commitControls();
            PostaSeInModifica(lavoro_);
            ApriCalcoloFattoreOmbreggiatura(nullptr, &lavoro_, this);
            lavoro_.refresh();
        });
        return b;
    };
    const auto tendaggi = [this] {
        auto *b = new QPushButton(QStringLiteral("Prospetto B.6 UNI/TS 11300-1"), this);
        connect(b, &QPushButton::clicked, this, [this] {
            dsLavoro_.commitControls();
            PostaSeInModifica(lavoro_);
            ApriProspettoG5(&lavoro_, this);
            lavoro_.refresh();
        });
        return b;
    };
    // Kind 3 keeps its area in the same DIMENSIONE field that holds the width for kind 1; only the
    // label differs.
    if (tipo_ == 1 || tipo_ == 3)
        riga(ModificaDimensione, tipo_ == 3 ? QStringLiteral("      Area") : QStringLiteral("      Larghezza: "),
             {campo("DIMENSIONE")});
    if (tipo_ == 1)
        riga(ModificaAltezza, QStringLiteral("      Altezza: "), {campo("ALTEZZA")});
    // The one group offered whatever the kind. The button is passed as an editor too, so it stays
    // disabled along with the field until the box is ticked.
    riga(ModificaOmbreggiatura, QStringLiteral("      Fattore di ombreggiatura:"),
         {campo("FATTOREOMBREGGIATURA"), ombreggiatura()});
    if (tipo_ == 1)
        riga(ModificaTendaggi, QStringLiteral("      Fattore di riduzione dovuto a tendaggi:"),
             {campo("FATTORETENDAGGI"), tendaggi()});
    if (tipo_ == 2 || tipo_ == 3) {
        auto *colore = new ui::DbComboBox(this);
        // The field receives the code and the user sees the text: "Medio" stores "2", and the
        // blank entry stores "0".
        for (const auto &[valore, testo] : {std::pair{"0", ""}, {"1", "Chiaro"}, {"2", "Medio"}, {"3", "Scuro"}})
            colore->addItem(QLatin1String(valore), QLatin1String(testo));
        colore->bind(&dsLavoro_, QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE"));
        riga(ModificaColore, QStringLiteral("      Colore pareti (coeff. ass. solare):"), {colore});
    }
    if (tipo_ == 3) {
        auto *solaio = new ui::DbComboBox(this);
        // The codes follow the order of the texts, from "1" to "5", so "Solaio esterno
        // orizzontale" is "3". Inserting a text in the middle would shift the codes after it.
        int v = 1;
        for (const char *testo : {"Solaio inferiore", "Solaio superiore", "Solaio esterno orizzontale",
                                  "Solaio esterno inclinato", "Solaio interno alla zona"})
            solaio->addItem(QString::number(v++), QLatin1String(testo));
        solaio->bind(&dsLavoro_, QStringLiteral("TIPOSOLAIO"));
        riga(ModificaTipoSolaio, QStringLiteral("      Tipologia struttura:"), {solaio});
    }
    auto *pulsanti = new QDialogButtonBox(this);
    pulsanti->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
    griglia->addWidget(pulsanti, griglia->rowCount(), 0, 1, 3);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &TModificaElementiForm::Conferma);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TModificaElementiForm::~TModificaElementiForm()
{
    // The table is closed before it is dropped, because lavoro_ still has it open here.
    db::restoreOnExit([&] {
        lavoro_.close();
        db::Database::memory()->dropTableIfExists(QStringLiteral("MODIFICAELEMENTI"));
    });
}

// Gives null for a group that the current kind doesn't have, such as ModificaAltezza for kind 2,
// so callers must check.
QCheckBox *TModificaElementiForm::Casella(unsigned gruppo) const
{
    for (const auto &[g, c] : caselle_)
        if (g == gruppo)
            return c;
    return nullptr;
}

void TModificaElementiForm::Conferma()
{
    // The last editor may not have passed its text on yet; without this step and the post, the
    // write would miss the value just typed.
    dsLavoro_.commitControls();
    if (lavoro_.editing())
        lavoro_.post();
    // Each flag must be a bit of its own, as they are joined here: shading and colour ticked give
    // ModificaOmbreggiatura | ModificaColore. With nothing ticked the call still takes place, with
    // 0.
    unsigned gruppi = 0;
    for (const auto &[g, c] : caselle_)
        if (c->isChecked())
            gruppi |= g;
    try {
        ApplicaModificaElementi(cartella_, tipo_, vani_, gruppi);
    } catch (...) {
        // This runs as a slot, and an exception must not pass through the Qt event loop. It is
        // stored and the dialog closes as rejected, without the completion message.
        Errore = std::current_exception();
        reject();
        return;
    }
    MostraMessaggio(QStringLiteral("Operazione completata"));
    accept();
}

void ApriModificaElementi(int nTipoElemento, const QString &cartellaLavoro, const QStringList &vani)
{
    TModificaElementiForm form(nTipoElemento, cartellaLavoro, vani);
    form.exec();
    // By now exec has returned, so the exception can travel normally; the form is destroyed on the
    // way out and its table dropped.
    if (form.Errore)
        std::rethrow_exception(form.Errore);
}
