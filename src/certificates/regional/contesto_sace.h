#pragma once
// The Emilia-Romagna certificate (SACE) of a project: its QUADROSACE record and the rows of the
// three grids that the window shows (cadastral data, owners, improvement measures). The grids
// live here while the window is open: the fetch loads them from the record's memo fields, the
// window edits them, its closing saves them back (GrigliaSACE), and the registry file reads them.

#include "certificates/regional/contesto_regionale.h"

#include <QList>
#include <QStringList>

class ContestoSACE : public ContestoRegionale {
public:
    explicit ContestoSACE(Pratica &pratica, qint64 zona = -1);

    db::Table &DBISAMTableQUADROSACE = Record;

    // One text per cell, in the columns of ColonneDatiCatastaliSACE, ColonneProprietariSACE and
    // ColonneRaccomandazioniSACE (griglia_sace.h).
    QList<QStringList> righeDatiCatastali;
    QList<QStringList> righeProprietari;
    QList<QStringList> righeRaccomandazioni;
};
