#pragma once
// The requirement tables of the shared archives as their window shows them, by the number
// the main window opens them with: the national transmittance limits of D.Lgs. 192/2005
// Annex C (2 to 6) and of the tax deduction (20, 30, 40, 60), Piemonte's limits (101 to
// 104), the winter envelope index without a heating plant (500) and the summer one (900).

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

struct ColonnaRequisiti {
    QString campo, caption;
    int larghezza = 0;  // 0: the grid's own
    bool visibile = true;
};

struct TabellaRequisiti {
    QString tabella;            // REQUISITI, REQUISITIREGIONALI, REQUISITIEPIINVOL, REQUISITIEPE
    QString indice;             // the index whose leading fields the range restricts ("" primary)
    QVariantList intervallo;    // the range's values; empty: every row
    QString caption;            // of the window; empty: the designed one
    QString titolo;             // the title above the grid, its lines joined by "\n"
    std::vector<ColonnaRequisiti> colonne;
    bool modificabile = true;   // a double click on a row opens the row editor
    int contestoAiuto = 0;      // 0: the form's own
};

// Nothing for a number that is no table of the window.
std::optional<TabellaRequisiti> ConfigurazioneRequisiti(int numero);

// The caption of the window as designed, and of the row editor.
QString CaptionRequisiti();
QString CaptionModificaRequisiti();

// The fields and labels of the row editor of a table: three, or two for 101 to 104, 500, 900.
struct CampiModificaRequisiti {
    QStringList campi, etichette;
};
CampiModificaRequisiti ModificaRequisiti(int numero);
