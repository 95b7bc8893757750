#pragma once
// The Emilia-Romagna certificate (SACE) of a project: its QUADROSACE record and the rows of the
// three grids that the window shows (cadastral data, owners, improvement measures). The grids
// live here while the window is open: the fetch loads them from the record's memo fields, the
// window edits them, its closing saves them back (GrigliaSACE), and the registry file reads them.

#include "certificates/regional/common/contesto_regionale.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <functional>

class ContestoSACE : public ContestoRegionale {
public:
    explicit ContestoSACE(Pratica &pratica, qint64 zona = -1);

    db::Table &DBISAMTableQUADROSACE = Record;

    // One text per cell, in the columns of ColonneDatiCatastaliSACE, ColonneProprietariSACE and
    // ColonneRaccomandazioniSACE (griglia_sace.h).
    QList<QStringList> righeDatiCatastali;
    QList<QStringList> righeProprietari;
    QList<QStringList> righeRaccomandazioni;
    // The memo fields whose text could not be read at the last loading: their grid is shown
    // empty, and the memo is kept as it is unless the grid gets rows.
    QSet<QString> griglieIllegibili;

    // Cursors of the context's own on the results of the project's last calculation (rows of the
    // whole building, key -1): heating with hot water and ventilation, cooling, lighting,
    // transport, and the legal checks.
    db::Table DBISAMTableVERIFICHEMENSILITEMP{&Proprietario};
    db::Table DBISAMTableVERIFICHEMENSILIRFCTEMP{&Proprietario};
    db::Table DBISAMTableVERIFICHEMENSILIILLTEMP{&Proprietario};
    db::Table DBISAMTableVERIFICHEMENSILITRATEMP{&Proprietario};
    db::Table DBISAMTableVERIFICHELEGGETEMP{&Proprietario};
    // Opens them; a table the calculation has not made yet is made empty.
    void ApriTabelleRisultati();

    // What refreshes the project's energy summary (balance, fuels, indices) before the window's
    // fetch; empty: the summary of the project's own result tables. Tests give their own rows.
    std::function<void()> RiepilogaBilancio;
};
