#pragma once
// What the Liguria certificate works on, without any window: the open project, the zone, the
// project's one LIGURIA record and the municipality archive in which the export finds the ISTAT
// code. The Liguria window owns one; the tests make their own. The record's gathering and the
// CELESTE export take it.

#include "certificates/regional/common/contesto_regionale.h"

#include <QString>

class Pratica;

class ContestoLiguria : public ContestoRegionale {
public:
    explicit ContestoLiguria(Pratica &pratica, qint64 zona = -1);

    // Kept as the project window gives them; nothing here depends on them.
    bool lNuovaCostruzione = false, lPompaDiCalore = false, lRicircoloACS = false;

    db::Table &DBISAMTableLIGURIA = Record;
    db::Table DBISAMTableDATICOMUNI{&Proprietario};

    void ApriRecordLiguria() { ApriRecord(); }
    // DATICOMUNI of the shared archives (below SystemPath2015); it stays closed when they lack it.
    void ApriComuni();
};

// The project name of a document: its file name without the extension ".QVN".
QString NomeProgettoDocumento(const QString &documento);
