#pragma once
// What the Liguria certificate works on, without any window: the open project, the zone, the
// project's one LIGURIA record and the municipality archive in which the export finds the ISTAT
// code. The Liguria window owns one; the tests make their own. The record's gathering and the
// CELESTE export take it.

#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QString>

class Pratica;

class ContestoLiguria {
public:
    explicit ContestoLiguria(Pratica &pratica, qint64 zona = -1);
    ~ContestoLiguria();
    ContestoLiguria(const ContestoLiguria &) = delete;
    ContestoLiguria &operator=(const ContestoLiguria &) = delete;

    Pratica &fPraticaForm;
    // Kept as the project window gives them; nothing here depends on them.
    bool lNuovaCostruzione = false, lPompaDiCalore = false, lRicircoloACS = false;
    qint64 nIDUnicoZona;    // -1 for the whole building
    QString cNomeProgetto;  // the caption of the project window: the file's project name

    db::TableOwner Proprietario;
    db::Table DBISAMTableLIGURIA{&Proprietario};
    db::Table DBISAMTableDATICOMUNI{&Proprietario};

    // LIGURIA in the work folder on its one record, appended when the table has none. Every post
    // of the record marks the project modified, as the project's own tables do.
    void ApriRecordLiguria();
    // DATICOMUNI of the shared archives (below SystemPath2015); it stays closed when they lack it.
    void ApriComuni();
    // Posts a pending edit, flushes and closes both.
    void ChiudiTabelle();

    db::Field Campo(const QString &nome) { return DBISAMTableLIGURIA.field(nome); }
};

// The project name of a document: its file name without the extension ".QVN".
QString NomeProgettoDocumento(const QString &documento);
