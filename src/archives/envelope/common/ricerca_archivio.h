#pragma once
// The search of the archive dialogs ("Trova ...", "Trova il prossimo"): one state for the
// whole program, kept by the search dialog, over the table of the archive that used it last.
// The walk reads the rows in the cursor's order without moving it; only a match moves it.

#include "platform/db/table.h"

#include <QString>
#include <QStringList>
#include <functional>

// What an archive hands the search before each use (the data source of the dialog).
struct ArchivioRicerca {
    db::Table *tabella = nullptr;
    bool soloDescrizione = false;      // the generator archive searches DESCRIZIONE alone
    std::function<void()> prima;       // before the walk (the generator archive's scroll handler off)
    std::function<void()> dopo;        // after it, found or not (the detail panes follow the record)
};

class RicercaArchivio {
public:
    void ImpostaArchivio(ArchivioRicerca archivio) { archivio_ = std::move(archivio); }
    const ArchivioRicerca &Archivio() const { return archivio_; }

    // The fields offered, in the order of the list: "DESCRIZIONEESTESA", "DESCRIZIONEBREVE",
    // "CODICE"; "DESCRIZIONE" alone for the generator archive.
    QStringList Campi() const;

    // From the first record (dalPrimo, which forgets the last match) or from the record after
    // the last match (from the current record when there is none) to the end: a code equal to
    // the text, a description holding it (an empty text holds no description). On a match the
    // cursor stands on it and true; otherwise it stays, or goes back to the last match.
    bool Cerca(const QString &testo, const QString &campo, bool dalPrimo);

    QString cSearchFieldName;   // the field of the last search
    qint64 nIdLastSearch = 0;   // IDUNICO of the last record found, 0 for none

private:
    ArchivioRicerca archivio_;
};
