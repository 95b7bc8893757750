#pragma once
// The filling of a 2015 certificate template: every placeholder, a name between two "$", takes
// a text or a picture drawn from the certificate data record. The check marks "$1$" .. "$34$"
// come first (only the first occurrence of each), then the fixed texts, the composed pictures,
// and last the fields of the record ("$" + field name + "$", every occurrence). A placeholder
// that no rule fills stays as it is. The template's own placeholders are replaced once each:
// a text the record brings in is never searched again.

#include <QList>
#include <QString>

class ContestoCertificato;
namespace richtext {
class Document;
}

// The program's name and version as the certificates print it.
inline constexpr char kProgrammaCertificati[] = "Quovara Certificazione Energetica v. 8.01s";
// The two answers on the program that the certificate gives, on the print and in the XML: it
// keeps within ±5 % of the national reference tool, and it calculates by the full method.
inline constexpr bool kSoftwareRispondente = true;
inline constexpr bool kCalcoloSemplificato = false;
// The national statement of independence, printed when the certifier wrote none of its own.
inline constexpr char kDichiarazioneIndipendenzaNazionale[] =
    "Il sottoscritto certificatore, consapevole delle responsabilità assunte ai sensi degli artt. 359 e 481 del "
    "Codice Penale, DICHIARA di aver svolto con indipendenza ed imparzialità di giudizio l'attività di Soggetto "
    "Certificatore del sistema edificio impianto oggetto del presente attestato e l'assenza di conflitto di interessi "
    "ai sensi dell'art. 3 del D.P.R. 16 aprile 2013, n. 75.";

void CompilaModello(ContestoCertificato &contesto, richtext::Document &documento);

// A placeholder of a template text: where it stands, its length and its name (between the "$").
struct SegnapostoModello {
    int inizio;
    int lunghezza;
    QString nome;
};
// Every placeholder of the text, in order: "$" + letters, digits, "_" or "-" + "$".
QList<SegnapostoModello> TrovaSegnapostiModello(const QString &testo);

// The text of one field placeholder as the fill writes it (exposed for the tests of the rules):
// numbers with their decimals (0: "0,00" for the four indices that always show, else empty),
// whole numbers (0: empty), dates "dd/MM/yyyy", booleans "SI" or "NO", the GIS coordinates
// from the degrees, minutes and seconds.
QString TestoCampoModello(ContestoCertificato &contesto, const QString &campo);
