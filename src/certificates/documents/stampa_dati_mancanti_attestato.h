#pragma once
// The list of what a certificate still lacks, printed by window page and section to
// "Verifica Attestato.PDF" in the user's own temporary folder and opened in the viewer.

#include "platform/report/report_system.h"

#include <QStringList>

class TStampaDatiMancantiAttestatoForm {
public:
    // Item i belongs to category i.
    TStampaDatiMancantiAttestatoForm(const QStringList &categorie, const QStringList &voci);

    // Writes the report and returns its file; throws report::Error when it cannot.
    QString Stampa();

    void ReportSystem1NewPage(report::Report &report);
    void ReportSystem1Print(report::Report &report);

    report::ReportSystem ReportSystem1;
    QStringList sCategorieCampiVuoti;  // shared with the caller's lists, never changed
    QStringList sDescCampiVuoti;
};

// Prints the two parallel lists (category texts "C-Dati generali | ...", item texts
// "C-l'anno di costruzione") and opens the PDF; a failure is shown as an error message.
void StampaElencoDatiMancanti(const QStringList &sCategorieCampiVuoti, const QStringList &sDescCampiVuoti);
