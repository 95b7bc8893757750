#pragma once
// The data behind the element inspector: the twelve rows KEY=VALUE of a room, the boundary pick
// list from the project's zones, and the write-back of the rows into the attribute lines of the
// selected room polyline.

#include "cad/building/elementi.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace cad {

// The rows, in their order.
namespace riga_ispettore {
inline constexpr int Entita = 0, Tipo = 1, ID = 2, Descrizione = 3, StrutturaInf = 4, StrutturaSup = 5, ConfineInf = 6,
                     ConfineSup = 7, Altezza = 8, Perimetro = 9, Area = 10, Volume = 11;
}
inline constexpr int kRigheIspettore = 12;

struct RigaIspettore {
    QString Chiave;
    QString Valore;
};

// The orientation names of the inspector (the sectors of the attribute lines).
inline QString NomeOrientamento(int settore) { return NomeSettore(settore); }

std::vector<RigaIspettore> RigheIspettoreVano(const Mur_Entita &vano);
// The rows typed by the user (Descrizione and Altezza) and those the editors fill.
bool RigaModificabile(int riga);

// The thermal zones and zones not served by the plant of the project's EDIFICIO in table order
// ("IDUNICO | DESCRIZIONEBREVE"), then "-2 | Interno" and "-3 | Terreno". A folder without the
// table gives the last two; a table that cannot be read too, with the reason in `errore`.
QStringList VociConfineIspettore(const QString &cartellaProgetto, QString *errore = nullptr);
// The key of a boundary row: the whole part of the number before " |" (all the text when there
// is none), 0 when it holds none.
int ConfineDaTesto(const QString &testo);
// What the editing of a row gives: every "," a "." except in "Descrizione".
QString TestoModificatoIspettore(int riga, const QString &testo);
// "Annulla valore struttura" applies to a structure row holding a code and to a boundary row.
bool AnnullaValoreVisibile(int riga, const QString &valore);

// The room the inspector edits: the last polyline head on "VANO" selected with 1 whose lines
// parse as a room; -1 when none.
int VanoSelezionatoIspettore(const ContestoDisegno &ctx);
// Writes the rows onto that room (its volume again its height times its area, which the rows
// then show); false with no room selected.
bool ScriviRigheIspettore(ContestoDisegno &ctx, std::vector<RigaIspettore> &righe);

}  // namespace cad
