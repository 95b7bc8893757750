#pragma once
// The layout rows of the certificates of D.M. 26/06/2009: a table per print kind ("AQE" for the
// qualification kinds 1 and 4, "ACERESIDENZIALI" for kind 2, "ACENONRESIDENZIALI" for kind 3)
// with one row per printed text (page, position in mm, font, size, justification, width), and
// the filling that writes into the n-th row's STRINGA the n-th value of the kind's sequence.
// The shipped table is only read: the print fills a copy of it in MEMORY, one per print.

#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class ContestoCertificato;

// The layout table of a print kind.
QString NomeModello2009(int tipoStampa);
// Rows of each kind's sequence: 121 (kinds 1 and 4), 169 (kind 2), 174 (kind 3).
int RigheSequenza2009(int tipoStampa);

// The columns of a layout table (PAGINA, COLONNA, RIGA, FONT, FONTSIZE, GIUSTIFICA, MULTIRIGA,
// DIM, STRINGA, DESCRIZIO) after a primary autoincrement ID that keeps the rows in order.
std::vector<db::FieldDef> CampiModello2009();

// A copy in MEMORY of a kind's layout table, dropped with the object. The rows come from the
// table of that name in the folder "Stampe" below the shared archives' root (SystemPath2015)
// when it is there, else from the copy built into the program.
class ModelloAttestato2009 {
public:
    explicit ModelloAttestato2009(int tipoStampa);
    ModelloAttestato2009(const ModelloAttestato2009 &) = delete;
    ModelloAttestato2009 &operator=(const ModelloAttestato2009 &) = delete;

    db::Table &Righe() { return righe_; }
    QStringList Stringhe();  // STRINGA of every row, in order

private:
    db::TableOwner proprietario_;
    db::Table righe_{&proprietario_};
};

// What the filling needs of the window besides the record.
struct OpzioniModello2009 {
    bool nuovoTracciato = true;   // the record's layout
    bool controllaCampi = false;  // look for missing fields (certificate kinds, new layout)
    bool attoNotorio = false;     // the document type "(Atto Notorio)": the sworn statement rows
    int tipoTecnico = 0;          // the certifier kind checked in the window (1 to 4), 0 none
};

struct CampoMancante2009 {
    QString categoria, descrizione;
};

// The width in mm of a text in the font the print draws the flowed rows with (Helvetica 9 pt,
// drawn with its metric-compatible face).
double LarghezzaTestoModello2009(const QString &testo);
// A text flowed over exactly n rows of width `larghezza` (mm): its lines (CR LF, empty ones
// kept) each in a row when they fit, else wrapped at blanks and, when a word does not fit,
// hyphenated at its Italian syllables; what does not fit in n rows is dropped, missing rows are
// empty. `misura` gives a text's width (LarghezzaTestoModello2009 by default).
QStringList DistribuisciTesto2009(const QString &testo, int n, double larghezza,
                                  const std::function<double(const QString &)> &misura = {});

// The kind's sequence of values from the context's record; `larghezze` gives the DIM of each
// row (0-based), for the flowed texts.
QStringList SequenzaModello2009(ContestoCertificato &contesto, const OpzioniModello2009 &opzioni,
                                const std::function<double(int riga)> &larghezze);
// The missing fields of a record, in the order of the checks (category and description).
std::vector<CampoMancante2009> CampiMancanti2009(ContestoCertificato &contesto);

// Writes the sequence into the rows of the copy (every STRINGA emptied first; surplus rows stay
// empty, surplus values end in the last row) and, when asked, lists the missing fields for
// the certificate kinds with a new-layout record. True when none is missing.
bool CompilaModello2009(ContestoCertificato &contesto, ModelloAttestato2009 &modello, const OpzioniModello2009 &opzioni,
                        std::vector<CampoMancante2009> &mancanti);
