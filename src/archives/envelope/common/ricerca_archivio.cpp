/*
 * Walks the rows of the handed-over table by index, compares one column with the text, and moves
 * the cursor only when the outcome is known. The IDUNICO of the last match carries the state from
 * one call to the next, so a continued search finds its place again even after the rows were
 * reordered.
 */
#include "archives/envelope/common/ricerca_archivio.h"

#include "common/table_routines.h"
#include "platform/db/restore_on_exit.h"

namespace {

const QString kCodice = QStringLiteral("CODICE");
const QString kIdUnico = QStringLiteral("IDUNICO");

} // namespace

QStringList RicercaArchivio::Campi() const
{
    if (archivio_.soloDescrizione)
        return {QStringLiteral("DESCRIZIONE")};
    return {QStringLiteral("DESCRIZIONEESTESA"), QStringLiteral("DESCRIZIONEBREVE"), kCodice};
}

bool RicercaArchivio::Cerca(const QString &testo, const QString &campo, bool dalPrimo)
{
    db::Table *t = archivio_.tabella;
    cSearchFieldName = campo;
    if (!t || !t->active())
        return false;
    PostaSeInModifica(*t);
    if (archivio_.prima)
        archivio_.prima();
    // The destructor turns the controls back on and runs the closing hook on every return below,
    // and also when an exception leaves the walk.
    struct Fine {
        db::Table &t;
        const std::function<void()> &dopo;
        ~Fine()
        {
            db::restoreOnExit([&] {
                t.enableControls();
                if (dopo)
                    dopo();
            });
        }
    } fine{*t, archivio_.dopo};
    t->disableControls();

    const int indiceCampo = t->fieldIndex(campo);
    const int indiceChiave = t->fieldIndex(kIdUnico);
    const int righe = t->recordCount();
    int ricorda = t->recNo();  // 1-based, 0 for none
    int inizio = 0;
    if (dalPrimo) {
        nIdLastSearch = 0;
    } else {
        inizio = std::max(ricorda - 1, 0);
        if (nIdLastSearch != 0 && indiceChiave >= 0)
            for (int r = 0; r < righe; ++r)
                if (t->valueAt(r, indiceChiave).toLongLong() == nIdLastSearch) {
                    // Record numbers count from 1 and rows from 0: a last match in row 4 is record
                    // 5, and the walk resumes at row 5.
                    ricorda = r + 1;
                    inizio = r + 1;
                    break;
                }
    }
    if (indiceCampo < 0)
        return false;

    const QString cercato = testo.toUpper();
    const bool codice = campo.compare(kCodice, Qt::CaseInsensitive) == 0;
    for (int r = inizio; r < righe; ++r) {
        const QString valore = t->valueAt(r, indiceCampo).toString().toUpper();
        // Both sides are upper-case, so case does not matter. An empty text can still equal an
        // empty code.
        const bool trovato = codice ? valore == cercato : !cercato.isEmpty() && valore.contains(cercato);
        if (!trovato)
            continue;
        t->setRecNo(r + 1);
        if (indiceChiave >= 0)
            nIdLastSearch = t->valueAt(r, indiceChiave).toLongLong();
        return true;
    }
    if (ricorda >= 1 && ricorda != t->recNo())
        t->setRecNo(ricorda);
    return false;
}
