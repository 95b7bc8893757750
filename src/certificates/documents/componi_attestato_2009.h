#pragma once
// The composed certificate of the 2009 guidelines: the word-processing template of the print
// kind takes the values of the certificate data record, three tables (recommended measures,
// the achievable total, the inspections) and the three chart pictures, is saved in the
// temporary folder in the format of the settings and opened.

#include <QString>

#include <functional>

class ContestoCertificato;
struct ValoriGrafici2009;
namespace richtext {
class Document;
}

// What the certificate window adds to the record.
struct StatoComposizione2009 {
    int tipoStampa = 1;          // 1 .. 4
    bool nuovoLayout = true;     // the record's subjects by surname, name and address parts
    int tipoDocumento = 0;       // index of the document-type list: 1 "(Atto Notorio)", 2 on certification
    int tecnico = 0;             // the certifier's radio button, as TIPOTECNICO (1 .. 4); 0 none
};

// The placeholder texts of ticks: "x" for a ticked box, the character 0xA8 of the template's
// tick font otherwise.
QString Spunta2009(bool spuntata);

// Fills every placeholder of the template held by the document.
void ComponiAttestato2009(ContestoCertificato &contesto, richtext::Document &documento,
                          const StatoComposizione2009 &stato);

// The chart values of the record.
ValoriGrafici2009 ValoriGraficiRecord2009(ContestoCertificato &contesto, int tipoStampa);

// The template of a print kind: "APENONRESIDENZIALI.vel" for kind 3, "APERESIDENZIALI.vel"
// otherwise.
QString ModelloComposizione2009(int tipoStampa);
// The composed document's file: the temporary folder's "APE" with the extension of `tipoWP`
// (0 DOC, 1 VEL, 2 RTF, 3 HTML; any other value VEL).
QString EstensioneComposizione2009(int tipoWP);

using ApriComposizione2009 = std::function<void(const QString &file, int tipoWP)>;

// Loads the template from the templates folder, composes, saves in the temporary folder
// (replacing the earlier composition, or " (n)" while a viewer holds it) and opens the file
// (empty `apri`: the sibling editor for VEL, the associated program otherwise). Returns the
// file written; empty when the template could not be loaded, a picture could not be drawn
// or the save failed (each shown in its message).
QString EseguiComposizione2009(ContestoCertificato &contesto, const StatoComposizione2009 &stato,
                               const ApriComposizione2009 &apri = {});
