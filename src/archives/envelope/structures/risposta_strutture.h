#pragma once
// The answer text of the structure picker, written by the picker and read by the editors that
// open it (composite walls and floors, unheated zones, the pipe and distribution dialogs).
//
// One choice: the kind digit ("3" vertical, "4" a floor, "5" otherwise), CODICE, a tab and the
// description; for a thermal-bridge variable "A" (shared archives) or "P" (project) in front;
// with a layer, a tab and the layer's IDUNICO after it.
// Several choices: one line each, ended by CR LF: the kind digit (3 vertical, 4 horizontal,
// 5 window type, 6 thermal bridge), CODICE, "$", its kind text, "$", a tab and the description;
// window types and their parts then "|" width "|" height (mm), a window's perimeter bridge "|"
// its length (m) "|"; with transmittances, "%" and the value last.

#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <optional>

struct SceltaStruttura {
    QChar origine;        // 'A' or 'P' for a thermal-bridge variable, else null
    int tipo = 0;         // the kind digit
    QString codice, descrizione;
    qint64 strato = -1;   // the layer's IDUNICO, -1 when none was asked for
};

QString ScriviSceltaStruttura(const SceltaStruttura &scelta);
// Nothing when the text holds no tab (a cancelled picker); `conOrigine`: the answer of a
// thermal-bridge variable.
std::optional<SceltaStruttura> LeggiSceltaStruttura(const QString &risposta, bool conOrigine = false);

struct RigaSceltaStrutture {
    int tipo = 0;
    QString codice;
    QString tipologia;          // the text between the two "$"; empty without them
    QString descrizione;
    bool conMisure = false;     // the line carries "|" parts
    QString misura1, misura2;   // width and height in mm; a bridge's length in m and nothing
    bool conTrasmittanza = false;
    QString trasmittanza;       // the text after "%"

    // The sizes in m: a bridge's length as written, the others' mm divided by 1000. Nothing
    // for a part that is not a number.
    std::optional<double> Lunghezza() const;
    std::optional<double> Altezza() const;
    std::optional<double> Trasmittanza() const;
};

QString ScriviRigaSceltaStrutture(const RigaSceltaStrutture &riga);   // with its CR LF
QString ScriviSceltaStrutture(const QList<RigaSceltaStrutture> &righe);
// The lines of an answer; none when it holds no tab.
QList<RigaSceltaStrutture> LeggiSceltaStrutture(const QString &risposta);

// A size of the answer (a whole number of mm) and a bridge's perimeter in m from a window's
// width and height in mm, with grouping and two decimals ("5,20").
QString TestoMisuraScelta(qint64 millimetri);
QString TestoPerimetroScelta(qint64 larghezza, qint64 altezza);

// What the several-choice answer reads of a folder (a project's work folder or the shared
// archives): the ticked items (SELEZIONATO 1) of STRUTTUREV, then with `tuttiTipi` STRUTTUREH,
// INFISSI with their parapets, shutter boxes and perimeter bridges found in the same folder,
// and PONTITERMICI; with `trasmittanze` each line's transmittance. Tables the folder lacks
// give nothing.
struct OpzioniSceltaStrutture {
    bool tuttiTipi = false;
    bool trasmittanze = false;
};
QList<RigaSceltaStrutture> RigheSceltaStrutture(const db::DatabasePtr &cartella, const OpzioniSceltaStrutture &opzioni);

// The tables of the picker, in the order of its pages: STRUTTUREV, INFISSI, STRUTTUREH,
// PONTITERMICI.
inline const char *const kTabelleSceltaStrutture[] = {"STRUTTUREV", "INFISSI", "STRUTTUREH", "PONTITERMICI"};

// Every category back to -1 and every item to 0 in the four tables of the folder, only on the
// rows that differ; the number of items that were ticked.
int AzzeraSceltaStrutture(const db::DatabasePtr &cartella);
