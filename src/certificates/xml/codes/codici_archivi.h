#pragma once
// The code lists of the calculation data that read a row of the project (a generator, a window
// type, a thermal-bridge type) or look an item up in an archive. A lookup opens a cursor of its
// own for the call, finds the row by bound values and closes it again: the cursors of the
// project window keep their filter, order and row. A table that cannot be opened throws the
// database error (db::Error), which ends the export.

#include "platform/db/table.h"

#include <QString>

// ubicazione of the generator on the cursor's current row (TIPOGENERATORE, B2_UBICAZIONE,
// TR_UBICAZIONE_SS).
QString CodiceUbicazioneGeneratore(db::Table &generatore);

// The window type on the cursor's current row (INFISSI or its twin), and the shared archives
// (the folder ARCHIVI2015), whose PROSPETTOC1UG and PROSPETTOC2 are read only for a glazing
// or frame taken from the standard's tables.
//
// tipoVetro: with TIPOCALCOLOVETRO 2 from the PROSPETTOC1UG row of PROSPETTOC1ID ("0" for TIPO
// 1, else "2" for EMISSIVITA above 1, else "1"; "1" for a missing row); otherwise from the
// words "doppio", "triplo" and "pellicola" of TIPOVETRO, letter case included.
QString CodiceTipoVetro(const db::DatabasePtr &archivi, db::Table &infisso);
// telaio/descrizione: "Altro" for TIPOCALCOLOTELAIO 3; the DESCRIZIONE of the PROSPETTOC2 row
// of PROSPETTOC2ID for 2 ("Altro" for a missing row); otherwise the material's name.
QString DescrizioneTelaio(const db::DatabasePtr &archivi, db::Table &infisso);
// telaio/tipoTelaio: "4" for TIPOCALCOLOTELAIO 3; for 2 by the ORDINE of the PROSPETTOC2 row
// (a missing row counts as 0); otherwise by MATERIALETELAIO.
QString CodiceTipoTelaio(const db::DatabasePtr &archivi, db::Table &infisso);

// categoria of the thermal-bridge type on the cursor's current row (the project's PONTITERMICI,
// a tree): the words of its group's DESCRIZIONEBREVE, letter case included; "8" when none
// matches or the group row is missing. The group is read through a cursor of its own: the
// caller's cursor stays on the bridge.
QString CodiceCategoriaPonteTermico(db::Table &pontiTermici);

// What a layer item gives its layer record.
struct DescrizioneStratoXML {
    QString descrizione;
    bool barrieraVapore = false;  // a material whose equivalent air thickness is above 20 m
    bool stratoAria = false;      // a material described as "Strato di aria"
};

// The layer item of code `codice` in the project's own archives (the work folder's database):
// MATERIALI for a code beginning "MAT", MURATURE for "MUR", SOLAI otherwise. The description is
// DESCRIZIONEESTESA, or DESCRIZIONEBREVE when the extended one is empty (or blanks only). The flags are those of
// a material only; a code no table holds gives an empty description and both flags false.
DescrizioneStratoXML DescrizioneStrato(const db::DatabasePtr &progetto, const QString &codice, int spessoreMm);
