#pragma once
// The print of the certificates of the 2009 guidelines over the template PDF of their model:
// every layout row's text at its place, the needles of the four dials, the achievable arrow,
// the legal-limit mark, the class arrow and the building photo, drawn page by page in
// millimetres from the top left of an A4 page, and the pages placed over the template's.

#include "platform/report/record.h"
#include "platform/report/report_system.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A layout row as the model filled it for the print.
struct RigaStampa2009 {
    int pagina = 1;
    double colonna = 0;       // left, mm
    double riga = 0;          // middle of the line, mm from the top
    double dim = 0;           // width, mm
    QString stringa;
    int font = 4;             // one of the fourteen standard fonts, by number
    double fontSize = 10;
    bool multiriga = false;   // never shrunk to fit
    QString giustifica;       // "DESTRA", "SINISTRA", "CENTRO"; anything else keeps the previous
    QString descrizione;
};

// The certificate values the print draws.
struct DatiStampa2009 {
    int tipoAttestato = 1;    // 1 qualification, 2 residential, 3 non-residential, 4 qualification (non-res.)
    int tipoDocumento = 0;    // index of the window's document-type list
    double prestEnergGlob = 0;
    double epe = 0;
    double epi = 0;
    double epacs = 0;
    double prestEnergRagg = 0;
    double epilim = 0;
    bool acsIncluso = false;
    double volumeLordo = 0;
    double superficieUtile = 0;
    QImage foto;              // null: no photo
};

struct ModelloStampa2009 {
    QString modello;  // template file name without extension
    QString titolo;   // of the print and of the file
};
ModelloStampa2009 ScegliModelloStampa2009(int tipoAttestato, int tipoDocumento);

// The report font of a standard font number (Helvetica as Arial, Times as Times New Roman,
// Courier as Courier New, each with its weight and slant); an unknown number gives Helvetica.
report::Font CarattereStandard2009(int numero, double dimensione);

// The angle of a dial's needle, -90 at its lowest point and 90 at its highest; nothing for a
// value of 0 or less. Dials: 1 global, 2 EPe, 3 EPi, 4 hot water.
std::optional<double> AngoloQuadrante2009(int quadrante, double valore);

// The height of the class arrow on page 2 of kinds 2 and 3 for the value and the class
// bounds B1 .. B8; nothing for a value of 0 or less.
std::optional<double> AltezzaFrecciaClasse2009(int tipoAttestato, double valore, const std::vector<double> &limiti);
// B1 .. B8 of the class scale, rounded to two decimals; the hot-water terms (over V/A for
// kinds 3 and 4) only when hot water is included.
std::vector<double> LimitiClassi2009(const DatiStampa2009 &dati);

// The font size a single-line row is drawn at: its own, or when the text is wider than the row
// the first smaller size at which it is narrower (never below 1).
double DimensioneAdattata2009(const RigaStampa2009 &riga);

// The pages drawn over the template, from page 1 to the last one anything is drawn on.
std::vector<report::PageRecord> DisegnaPagineAttestato2009(const DatiStampa2009 &dati,
                                                           const std::vector<RigaStampa2009> &righe);

// Writes the certificate: the template `cartellaStampe`/<model>.pdf with the pages drawn over
// it, into `file`, with the document's information. Throws report::Error or pdf::Error with
// an Italian message naming what failed.
void ScriviAttestato2009(const DatiStampa2009 &dati, const std::vector<RigaStampa2009> &righe,
                         const QString &cartellaStampe, const QString &file);

// What the print command asks of the window: the model's rows filled (false when required
// fields are missing), the missing-data report, and the viewer of the file written.
struct ComandoStampa2009 {
    std::function<bool(std::vector<RigaStampa2009> &righe)> compilaModello;
    std::function<void()> stampaDatiMancanti;
    std::function<bool(const QString &file)> visualizza;  // empty: the system's viewer
};

// The print command: asks before printing an EPi of 0 and before printing with missing fields
// (No prints the missing-data report instead), writes the certificate in the temporary folder
// under its title (" (n)" while an earlier print is held open) and opens it. Returns the file
// written; empty when the user stopped or the print failed (the message was shown).
QString EseguiStampaAttestato2009(const DatiStampa2009 &dati, const ComandoStampa2009 &comando);
// The viewer of the prints whose command names none (empty: the system's); tests set their own.
std::function<bool(const QString &file)> &VisualizzazioneStampa2009();

class ContestoCertificato;
class ModelloAttestato2009;

// The print's values from the certificate record of the context.
DatiStampa2009 DatiStampaRecord2009(ContestoCertificato &contesto, int tipoDocumento);
// The filled layout rows of the model, in order.
std::vector<RigaStampa2009> RigheStampaModello2009(ModelloAttestato2009 &modello);
