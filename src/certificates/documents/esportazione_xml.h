#pragma once
// The way from a 2015 certificate to the national XML file: which writer the project's region
// takes and with which complete flag and region text, the name proposed for the file, and the
// registration points through which the national XML writers, which live in folders built after
// this one, make themselves known at start-up.

#include <QString>
#include <functional>

class ContestoCertificato;
class Pratica;

// The three writers of the national file: format 3.00 (every region but two), 4.00 (Liguria)
// and 5.00 (Piemonte).
enum class FormatoXMLAPE { Versione3, Versione4, Versione5 };

// (certificate, project, file, complete flag, zone key, region text); a database or file error
// is thrown. The writer shows its own outcome.
using ScrittoreXMLAPE = std::function<void(ContestoCertificato &, Pratica &, const QString &file, bool completo,
                                           qint64 zona, const QString &regione)>;
// An empty writer unregisters; the previous one is returned.
ScrittoreXMLAPE RegistraScrittoreXMLAPE(FormatoXMLAPE formato, ScrittoreXMLAPE scrittore);

// The check of the record before an export: false when data are missing (it has shown its
// message and report). Without one registered, VerificaDatiMancanti runs; tests put their own.
using VerificaDatiMancantiAPE = std::function<bool(ContestoCertificato &, bool completo)>;
VerificaDatiMancantiAPE RegistraVerificaDatiMancanti(VerificaDatiMancantiAPE verifica);
// The registered check on the record, else VerificaDatiMancanti.
bool VerificaDatiMancantiAttestato(ContestoCertificato &contesto, bool completo);

struct SceltaEsportazioneXML {
    FormatoXMLAPE formato = FormatoXMLAPE::Versione3;
    bool completo = false;
    QString regione;  // "PIEMONTE", "LIGURIA" or empty
};
// By the project's region (DATI REGIONE, compared exactly): Piemonte and Liguria always write
// the complete file with their name; any other region the minimal file and no region text.
SceltaEsportazioneXML ScegliEsportazioneXML(const QString &regione);

// The document's name without its folder, its last three characters replaced by "XML"
// ("Casa.QVN" gives "Casa.XML"); empty for a project that has no file yet.
QString NomeFileXMLProposto(const QString &documento);

// Steps of "Esporta XML" after the file is chosen: the missing-data check, then the writer of
// the region on the context's zone. False when the check stopped it or no writer is there yet
// (the message was shown).
bool EsportaXMLAPE(ContestoCertificato &contesto, const QString &file);

// Kind 4: the Emilia-Romagna summary copied into the record (ImportaQuadroSACE), then the
// format-3 writer in complete form for the whole building and "EMILIA ROMAGNA", on the
// context's file; no gathering and no missing-data check.
bool EsportaXMLEmiliaRomagna(ContestoCertificato &contesto);
// Copies the project's QUADROSACE record into the certificate record and posts it.
void ImportaQuadroSACE(ContestoCertificato &contesto);
