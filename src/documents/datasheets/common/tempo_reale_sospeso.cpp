#include "documents/datasheets/common/tempo_reale_sospeso.h"

#include "platform/db/restore_on_exit.h"
#include "project/document/pratica.h"

namespace {

const QString kCampoTempoReale = QStringLiteral("CALCOLIREALTIME");

} // namespace

CalcoliRealTimeSospesi::CalcoliRealTimeSospesi(Pratica *pratica)
{
    if (!pratica)
        return;
    db::Table &dati = pratica->DBISAMTableDATI;
    if (!dati.active() || dati.isEmpty() || !dati.field(kCampoTempoReale).asBool())
        return;
    pratica_ = pratica;
    modificata_ = pratica->lPraticaModificata;
    gestore_ = dati.onChange(kCampoTempoReale);
    dati.clearOnChange(kCampoTempoReale);
    try {
        Scrivi(false);
    } catch (...) {
        Ripristina();
        throw;
    }
}

void CalcoliRealTimeSospesi::Riprendi()
{
    if (!pratica_)
        return;
    try {
        Scrivi(true);
    } catch (...) {
        // the error that ended the composition, if any, is the one the user sees
        if (pratica_->DBISAMTableDATI.editing())
            pratica_->DBISAMTableDATI.cancel();
    }
    Ripristina();
    pratica_ = nullptr;
}

CalcoliRealTimeSospesi::~CalcoliRealTimeSospesi()
{
    // Reached without Riprendi: the handler and the mark come back, and nothing is written here.
    if (pratica_)
        db::restoreOnExit([this] { Ripristina(); });
}

void CalcoliRealTimeSospesi::Scrivi(bool valore)
{
    db::Table &dati = pratica_->DBISAMTableDATI;
    if (!dati.active())
        return;
    // Not a change of the user's: the post does not mark the document (nor tell the window).
    const db::Table::Event dopoPost = dati.afterPost;
    dati.afterPost = {};
    try {
        if (!dati.editing())
            dati.edit();
        dati.field(kCampoTempoReale).setBool(valore);
        dati.post();
    } catch (...) {
        dati.afterPost = dopoPost;
        throw;
    }
    dati.afterPost = dopoPost;
}

void CalcoliRealTimeSospesi::Ripristina()
{
    pratica_->DBISAMTableDATI.setOnChange(kCampoTempoReale, gestore_);
    pratica_->lPraticaModificata = modificata_;
}
