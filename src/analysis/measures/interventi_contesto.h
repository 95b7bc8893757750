#pragma once
// The calculation context of the improvement measures: a second project, with a component
// name of its own (so its in-memory result tables are its own), whose tables are open on one
// copy folder at a time. It has no window and no change handlers: what is written into a copy
// through its cursors starts no recalculation. Its tables are closed, never its folders
// deleted, when it ends.

#include "calc/engine/pass/calcolo_pratica.h"
#include "project/document/pratica.h"

#include <QString>
#include <memory>

class ContestoInterventi {
public:
    // The second project of `progetto`, its tables closed until a folder is opened.
    explicit ContestoInterventi(Pratica &progetto);
    ~ContestoInterventi();
    ContestoInterventi(const ContestoInterventi &) = delete;
    ContestoInterventi &operator=(const ContestoInterventi &) = delete;

    Pratica &Copia() { return *copia_; }
    const QString &Cartella() const { return copia_->cArchivioPath; }
    bool Aperta() const { return aperta_; }

    // Opens the project tables on the folder Cartella() names (the shared archives once).
    void ApriTabelleCopia();
    // Posts and flushes every table of the copy and closes it; no cursor keeps the folder's
    // database, so that the folder can be deleted afterwards.
    void ChiudiTabelleCopia();
    // Closes the tables, opens them on `cartella` and, when asked, derives the copy's climate
    // from its municipality again; the copy's generators unfiltered.
    void ApriCopiaIntervento(const QString &cartella, bool climatici);

    // Calculates the open copy as the calculation command does for the measures, without a
    // window: the passes (asset rating), the legal checks for measures and the energy summary of
    // the whole building. The copy is rated as an asset for the run and given back its rating.
    // The in-memory results are those of this copy until the next run.
    EsitoCalcoloPratica CalcolaCopia();

private:
    std::unique_ptr<Pratica> copia_;
    bool aperta_ = false;
    bool archivi_ = false;
};
