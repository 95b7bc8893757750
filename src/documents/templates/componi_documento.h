#pragma once
// Composition of a document template for the open project: the template (a VEL document of
// the templates folder) is loaded, every variable of the project filled in, the tables, charts
// and legal references expanded and the formatting tags applied; the document is saved in the
// print folder as "<project> - <template>" in the format of the setting TipoWP (0 DOC, 1 VEL,
// 2 RTF, 3 HTML; any other value VEL under a bare ".", not opened) and opened: a VEL document
// in the sibling editor, the others with their associated program.

#include <QDate>
#include <QString>
#include <functional>

class Pratica;
namespace db {
class Table;
}
namespace richtext {
class Document;
}

// Opens a composed document (`tipoWP` the format it was saved in).
using ApriDocumentoComposto = std::function<void(const QString &file, int tipoWP)>;

// The sibling editor for VEL, the associated program for DOC, RTF and HTML, nothing for any
// other format; a failure to open is not reported (the document stays in the print folder).
void ApriDocumentoCompostoPredefinito(const QString &file, int tipoWP);

struct OpzioniComposizione {
    richtext::Document *TX = nullptr;  // the composition document; one of its own when none
    ApriDocumentoComposto apri;        // empty: ApriDocumentoCompostoPredefinito
    QDate oggi;                        // the date of "DATAODIERNA"; invalid: today
};

// Composes the template for the project (its tables open; the caller has posted and
// calculated what the document needs) with the calling window's own table (the information
// sheet's, the class G self-declaration's) or none. Returns the document saved; empty when
// the template could not be loaded, the save failed or a database error ended the composition
// (each shown in its message), and then nothing is saved.
QString ComponiDocumento(Pratica &pratica, const QString &modello, db::Table *tabellaPropria = nullptr,
                         const OpzioniComposizione &opzioni = {});

// The template of the technical report, a file name of the templates folder: by regime
// (192, 311, 59, 2015) and for 311 and 59 by the regional text ("Piemonte"), for 2015 by the
// intervention code; empty for any other regime, which has no report.
QString ModelloRelazioneTecnica(int regime, const QString &testoRegionale, const QString &tipoIntervento);

inline constexpr char kModelloAsseverazione[] = "Asseverazione.vel";
