#pragma once
// The answer to the next value picker of the standards' tables: a row chosen and confirmed,
// or (-1) cancelled.

#include "archives/generators/ui/scegli_valore_form.h"
#include "support/dialogo_modale.h"

#include <QComboBox>
#include <QPushButton>

inline void RispostaAlPicker(int riga)
{
    QuandoAppare<TScegliValoreForm>([riga](TScegliValoreForm &f) {
        if (riga < 0) {
            f.AnnullaButton->click();
            return;
        }
        f.cxImageComboBox1->setCurrentIndex(riga);
        f.OkButton->click();
    });
}
