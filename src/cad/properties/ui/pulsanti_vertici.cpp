/*
 * Creates the four buttons that step through vertices and enables them according to the position
 * in the walk.
 */
#include "cad/properties/ui/pulsanti_vertici.h"

#include "cad/properties/ui/modale.h"

#include <QBoxLayout>
#include <QPushButton>

namespace cad {

PulsantiVertici PulsantiVertici::Crea(QWidget *parent, QBoxLayout *riga, const char *nomePrecedente,
                                      const char *nomeSuccessivo, const std::function<void(MossaVertice)> &muovi)
{
    PulsantiVertici p;
    // The first member is a reference into p, so assigning through the const v below still fills
    // the structure returned.
    const struct {
        QPushButton *&pulsante;
        const char *nome, *testo;
        MossaVertice mossa;
    } voci[] = {{p.Primo, "PrimoButton", "Primo", MossaVertice::Primo},
                {p.Precedente, nomePrecedente, "Prec.", MossaVertice::Precedente},
                {p.Successivo, nomeSuccessivo, "Succ.", MossaVertice::Successivo},
                {p.Ultimo, "UltimoButton", "Ultimo", MossaVertice::Ultimo}};
    for (const auto &v : voci) {
        v.pulsante = PulsanteTesto(v.testo, parent);
        v.pulsante->setObjectName(QString::fromLatin1(v.nome));
        // Keeps Enter in a dialog from pressing a step button in place of the default one.
        v.pulsante->setAutoDefault(false);
        riga->addWidget(v.pulsante);
        // The callback is copied into each connection, so it outlives the caller's argument.
        QObject::connect(v.pulsante, &QPushButton::clicked, parent, [muovi, m = v.mossa] { muovi(m); });
    }
    return p;
}

// The buttons work in pairs: where no step back is possible, the jump to the first is disabled
// too, and likewise forwards.
void PulsantiVertici::Abilita(const CamminoVertici &c) const
{
    Primo->setEnabled(c.IndietroAbilitato());
    Precedente->setEnabled(c.IndietroAbilitato());
    Successivo->setEnabled(c.AvantiAbilitato());
    Ultimo->setEnabled(c.AvantiAbilitato());
}

}  // namespace cad
