#pragma once
// The list of what a certificate still lacks, printed by window page and section to
// "Verifica Attestato.PDF" in the user's own temporary folder and opened in the viewer.

#include "platform/report/report_system.h"

#include <QStringList>

// The command that found the data missing, which the list's title names.
enum class ComandoDatiMancanti { EsportazioneXML, StampaAttestato };

class TStampaDatiMancantiAttestatoForm {
public:
    // Item i belongs to category i.
    TStampaDatiMancantiAttestatoForm(const QStringList &categorie, const QStringList &voci,
                                     ComandoDatiMancanti comando = ComandoDatiMancanti::EsportazioneXML);

    // Writes the report and returns its file; throws report::Error when it cannot.
    QString Stampa();

    void ReportSystem1NewPage(report::Report &report);
    void ReportSystem1Print(report::Report &report);

    report::ReportSystem ReportSystem1;
    QStringList sCategorieCampiVuoti;  // shared with the caller's lists, never changed
    QStringList sDescCampiVuoti;
    ComandoDatiMancanti comando;
};

// Prints the two parallel lists (category texts "C-Dati generali | ...", item texts
// "C-l'anno di costruzione") and opens the PDF; a failure is shown as an error message.
void StampaElencoDatiMancanti(const QStringList &sCategorieCampiVuoti, const QStringList &sDescCampiVuoti,
                              ComandoDatiMancanti comando = ComandoDatiMancanti::EsportazioneXML);
// What an XML export says when it refuses and opens the list instead: no file was written.
inline const QString kRifiutoDatiMancantiXML = QStringLiteral(
    "Il file XML non è stato scritto: mancano dati che il catasto richiede o ci sono valori che il formato non "
    "accetta. Premere OK per visualizzare il report con l'elenco.");
// What the certificate's print says when it refuses and opens the list instead: nothing printed.
inline const QString kRifiutoDatiMancantiStampa = QStringLiteral(
    "L'attestato non è stato stampato: mancano dati obbligatori dell'attestato. Premere OK per visualizzare il report "
    "con l'elenco dei dati da completare.");
