#pragma once
// The print and the composition of the 2015 certificates: the template of the print kind
// (with or without several cadastral ranges) is read from the templates folder, filled from the
// certificate data record and printed to PDF, or saved as an editable RTF or HTML document.
// Outputs go to the temporary folder under the document's name, replacing a file of that name.

#include <QString>

class ContestoCertificato;
namespace richtext {
class Document;
}

// The template of the context's kind: "APE2015", "AQE2015" (kinds 1 and 3 also "ANNUNCIO" for
// 3), with "_DATICATASTALI" when the record covers several cadastral ranges; full path.
QString FileModelloAttestato2015(ContestoCertificato &contesto);

// Reads the template into the document and fills it. False, with the message shown, when the
// template cannot be read.
bool CaricaModelloAttestato2015(ContestoCertificato &contesto, richtext::Document &documento);

// The PDF of the certificate, titled "APE" or "AQE", at `file` (empty: the temporary folder's
// "<document name>.PDF"). The file written, or empty when nothing was (the message was shown).
QString StampaAttestato2015(ContestoCertificato &contesto, const QString &file = {});

// The editable document in the format of the word-processor setting: HTML for "Formato HTML"
// (3), RTF for any other (the word processors and the internal editor read it). The file
// written, or empty when nothing was (the message was shown).
QString ComponiAttestato2015(ContestoCertificato &contesto);
// The extension of the composition for a word-processor setting: "HTML" for 3, else "RTF".
QString EstensioneComposizione(int tipoWP);
