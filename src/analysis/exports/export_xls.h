#pragma once
// The workbooks of the results a project holds (".xlsx"): kind 1 the energy balance (primary
// energy, balance by service, fuel needs and costs), kind 2 the legal checks and the monthly
// calculations of the real building, kind 3 the same with the months of the 2021 reference
// building. Read from the project's result tables as they stand, as the results pages show them.

#include <QString>

class Pratica;
namespace sheet {
class Workbook;
class Sheet;
}

// The workbook's file name without extension.
QString NomeFileExportXLS(int tipo);

class TExportXLSForm {
public:
    // `tipoStampa`: the monthly sheets of kinds 2 and 3, 2 (heating, cooling) or 3 (and lighting).
    TExportXLSForm(Pratica &pratica, int tipo, int tipoStampa);

    // Fills the workbook and writes it to `file` under a temporary name first: a failure
    // (db::Error, sheet::Error, passed on) leaves no file and an earlier one as it was.
    void CompilaExportXLS(const QString &file);

    Pratica &fPraticaForm;
    const int nTipo;
    const int nTipoStampa;
    const QString cNome;

private:
    void EsportaBilancioEnergeticoXLS(sheet::Workbook &cartella);
    void EsportaVerificheXLS(sheet::Workbook &cartella, const QString &suffisso);
    void FoglioVerificheLegge(sheet::Workbook &cartella);
};

// The monthly result tables as the results page shows them after a calculation (the rows of the
// building, in the page's order, on the first row): for the runs without a window.
void VistaRisultatiEdificio(Pratica &pratica);

// The command: the workbook of the kind in the print folder, replacing an earlier one, then
// opened. A failure is shown and writes nothing. The file written, empty when none.
QString EseguiExportXLS(Pratica &pratica, int tipo, int tipoStampa);
