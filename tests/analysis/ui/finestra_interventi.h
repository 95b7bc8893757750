#pragma once
// The improvement-measures window over a project, opened as the command opens it, shown, with
// the kinds of `selezione` appended.

#include "analysis/ui/interventi_migliorativi_form.h"
#include "platform/ui/db_tree_list.h"

struct FinestraAperta {
    FinestraAperta(Pratica &p, const QString &selezione) : finestra(p, true, true, -1)
    {
        finestra.cIMSelezionati = selezione;
        finestra.Apri();
        finestra.show();
        finestra.FormShow();
    }
    // The measure of that kind made current, as a click in the tree does.
    void Vai(int tipo)
    {
        const auto id = finestra.dati.DBISAMTableRACCOMANDAZIONI.lookup(QStringLiteral("TIPOINTERVENTO"), QString::number(tipo),
                                                                         QStringLiteral("IDUNICO"));
        if (id)
            finestra.cxDBTreeListIM->focusKey(id->toLongLong());
    }
    TInterventiMigliorativiForm finestra;
};
