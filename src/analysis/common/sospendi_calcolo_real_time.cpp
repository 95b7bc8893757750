#include "analysis/common/sospendi_calcolo_real_time.h"

#include "platform/db/restore_on_exit.h"
#include "project/document/pratica.h"

namespace {

const QString kTempoReale = QStringLiteral("CALCOLIREALTIME");

} // namespace

SospendiCalcoloRealTime::SospendiCalcoloRealTime(Pratica &pratica) : pratica_(pratica)
{
    db::Table &dati = pratica_.DBISAMTableDATI;
    if (!dati.active() || dati.isEmpty())
        return;
    valore_ = dati.field(kTempoReale).asBool();
    gestore_ = dati.onChange(kTempoReale);
    dati.clearOnChange(kTempoReale);
    sospeso_ = true;
    try {
        Scrivi(false);
    } catch (...) {
        Ripristina();
        throw;
    }
}

SospendiCalcoloRealTime::~SospendiCalcoloRealTime()
{
    try {
        Ripristina();
    } catch (...) {
        // the error that ended the window is the one the user sees
    }
}

void SospendiCalcoloRealTime::Ripristina()
{
    if (!sospeso_)
        return;
    sospeso_ = false;
    db::Table &dati = pratica_.DBISAMTableDATI;
    struct Gestore {
        db::Table &dati;
        const db::Table::FieldEvent &gestore;
        ~Gestore() { db::restoreOnExit([&] { dati.setOnChange(kTempoReale, gestore); }); }
    } gestore{dati, gestore_};
    try {
        Scrivi(valore_);
    } catch (...) {
        // an edit that cannot be posted is dropped, so that the switch itself comes back
        if (!dati.editing())
            throw;
        dati.cancel();
        Scrivi(valore_);
    }
}

void SospendiCalcoloRealTime::Scrivi(bool valore)
{
    db::Table &dati = pratica_.DBISAMTableDATI;
    if (!dati.active())
        return;
    if (dati.editing()) {
        // a pending edit of the user's goes with it, as any post of his
        dati.field(kTempoReale).setBool(valore);
        dati.post();
        return;
    }
    if (dati.field(kTempoReale).asBool() == valore)
        return;
    // not a change of the user's: the mark stays as it was
    const bool modificata = pratica_.lPraticaModificata;
    const db::Table::Event dopoPost = dati.afterPost;
    dati.afterPost = {};
    struct Ripristino {
        Pratica &p;
        db::Table::Event dopoPost;
        bool modificata;
        ~Ripristino()
        {
            p.DBISAMTableDATI.afterPost = dopoPost;
            p.lPraticaModificata = modificata;
        }
    } ripristino{pratica_, dopoPost, modificata};
    dati.edit();
    dati.field(kTempoReale).setBool(valore);
    dati.post();
}
