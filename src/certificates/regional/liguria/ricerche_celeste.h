#pragma once
// The values of the CELESTE file that read a row of the project or look one up in a project or
// archive table. A lookup opens a cursor of its own for the call and releases it: the project
// window's cursors keep their filter, order and row. A table that cannot be opened throws the
// database error (db::Error), which ends the export. The element lookups take the table to
// read: ELEMENTI, or its twin of the unheated zones.

#include "platform/db/table.h"

#include <QString>
#include <array>

// Glass code of the window type on the cursor's row (INFISSI or its twin): with TIPOCALCOLOVETRO
// 2 by the kind of its glazing in the archive's PROSPETTOC1UG ("1" for kind 1 or a missing row,
// else "2"); otherwise "1" for a TIPOVETRO holding "Doppio", "2" for "Triplo", else "0".
QString CodiceVetroCeleste(const db::DatabasePtr &archivi, db::Table &infisso);

// By the first element of the structure code: its absorption coefficient (two decimals) 0.30
// "0", 0.60 "1", any other "2"; empty when no element has the code.
QString CodiceAssorbimentoStruttura(const db::DatabasePtr &progetto, const QString &codice,
                                    const QString &tabellaElementi = QStringLiteral("ELEMENTI"));

// The category of a thermal-bridge code by the short description of its group in the archive's
// PONTITERMICI: "TETTO" "0", "BALCONE" "1", "ANGOLI RIENTRANTI" "2", "ANGOLI SPORGENTI" "3",
// "SOLAIO" "4", "PARETE INTERNA" "7", "PILASTRO" "8", "SERRAMENTO" "9"; "11" for any other
// group, a missing code or a missing group.
QString CategoriaPonteTermico(const db::DatabasePtr &archivi, const QString &codice);

// The description of a layer code in the project's MATERIALI ("MAT..."), MURATURE ("MUR...") or
// SOLAI: the extended one, or the short one when the extended one is empty; empty for a code no
// table holds.
QString DescrizioneMateriale(const db::DatabasePtr &progetto, const QString &codice);

// The curtain factor of the first element of the window code, with the field's decimals; empty
// when no element has the code.
QString FattoreTendaggiStruttura(const db::DatabasePtr &progetto, const QString &codice,
                                 const QString &tabellaElementi = QStringLiteral("ELEMENTI"));

// The key of the main element (ISMAINSTRU) of a composite wall of a room, as text; empty when
// there is none.
QString SuperficiePrincipaleParete(const db::DatabasePtr &progetto, qint64 idParete, qint64 idVano,
                                   const QString &tabellaElementi = QStringLiteral("ELEMENTI"));

// The vertical structure of the code is a door (TIPOLOGIA "Porta"); false when it is missing.
bool StrutturaPorta(const db::DatabasePtr &progetto, const QString &codice,
                    const QString &tabellaStrutture = QStringLiteral("STRUTTUREV"));

// "1" or "0" for: any renewable generator, then solar thermal, biomass, cogeneration,
// photovoltaic and heat pump, by the TIPOGENERATORE of the project's generators.
std::array<QString, 6> LeggiFontiRinnovabili(const db::DatabasePtr &progetto);

// The daylight obstruction index of the room on the cursor's row (ILLUMINAZIONE), 2 decimals.
QString IndiceOstruzioneLuce(db::Table &illuminazione);
