#pragma once
// Archive items reach a project by copy: a row of the shared archive appended to the
// project's table of the same name with every field of the same name but the auto-increment
// key, at the root (PADRE 0), and after its first post ORDINE := its new IDUNICO. A code the
// project already holds is never copied again: the project's copy keeps its own values.
// Structures come with their layers and take the project's surface conductances and the
// design temperatures of the caller. Used by the archive windows and the editors that bring
// structures, windows and bridges into a project.

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QList>
#include <functional>
#include <QString>

class Pratica;

// The shared archives of the settings' archive root, as the editors copy from them; none when
// the root is not set or holds no archives.
db::DatabasePtr ArchiviCondivisiInvolucro();

// The current row of `origine` appended to `destinazione` (same-named fields, no key), PADRE
// 0 where the table has it, `primaDelPost` (when given) on the new row, posted, ORDINE := its
// IDUNICO, posted. The new key.
qint64 CopiaRecordArchivioInProgetto(db::Table &origine, db::Table &destinazione,
                                     const std::function<void(db::Table &copia)> &primaDelPost = {});

// What a structure takes from the project when it is copied into it.
struct CondizioniStrutturaProgetto {
    double adduttanzaEsterna = 0;   // DATI ADDUTTANZAEXTSTRUTTURE as the project window read it
    double adduttanzaInterna = 7.7;
    double temperaturaInterna = 20, temperaturaEsterna = 0;
    bool nonVerificareTrasmittanza = false;  // NONVERIFICARETRASMITTANZA where the table has it
    QString suffissoTabelle;  // "NON_RISC": into the twins of an unheated zone
    QString codice;           // the code it takes in the project; the archive's when empty
};

// The current structure of the archive table `archivio` (STRUTTUREV or STRUTTUREH) copied into
// the project folder's table of that name (with the conditions' suffix) with its layers, unless
// a structure of its code (the conditions' or the archive's) is already there. True when it
// was copied.
bool CopiaStrutturaInProgetto(db::Table &archivio, const db::DatabasePtr &progetto,
                              const CondizioniStrutturaProgetto &condizioni);

// How the chosen structures are handed back (the text of the archive dialog).
enum class ModoAppendiStrutture {
    Appendi,     // one element per structure in the room: "VERO"
    Sostituisci, // "OK -" + code when copied now, "NO -" + code when the project had it
    Resistenza,  // the archive structure's RESISTENZA, "+" and its code
};

// The room (or zone) that receives the elements in the plain mode.
struct VanoDestinazione {
    qint64 id = 0;                 // EDIFICIO IDUNICO of the room
    double altezzaMedia = 0;       // ALTEZZAMEDIA: the height of a wall
    double superficieNetta = 0;    // SUPERFICIENETTA: the area of a floor
    int tipo = 0;                  // TIPO: 1 zone, 2 room ...
    double temperaturaInterna = 0; // TEMPERATURAINTERNA
};

// The structures `scelte` (keys of the archive table, taken in the table's order) into the
// project, in one transaction of the project's database: a failure leaves the project as it
// was. In the plain mode every structure also gives an element of the room (kind 3 for
// walls, 4 for floors). The result text of the last structure; `risultato` unchanged when
// nothing was chosen.
void AppendiStruttureAlProgetto(db::Table &archivio, const QList<qint64> &scelte, const db::DatabasePtr &progetto,
                                const CondizioniStrutturaProgetto &condizioni, ModoAppendiStrutture modo,
                                const VanoDestinazione &vano, QString &risultato);

// The item current in the project tree (the room the user stands on) as the receiver of the
// elements.
VanoDestinazione VanoCorrente(Pratica &pratica);
