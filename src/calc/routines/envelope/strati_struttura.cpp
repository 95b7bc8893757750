/*
 * Gives the callers one pair of table pointers, whether the tables were lent or opened here, and
 * narrows the layers to one structure. Owned tables live as long as this object, so references
 * taken from it must not outlive it. The range is also set on a lent layer table, and nothing here
 * removes it afterwards.
 */
#include "calc/routines/envelope/strati_struttura.h"

#include "calc/routines/envelope/verifica_strato_aria.h"
#include "platform/db/database.h"

StratiStruttura::StratiStruttura(db::Table &struttura, db::Table *strati, db::Table *materiali,
                                 const db::DatabasePtr &materialiDb)
{
    strati_ = strati;
    if (!strati_) {
        stratiPropri_ = std::make_unique<db::Table>(struttura.database(),
                                                    QStringLiteral("STRATI") + struttura.tableName());
        strati_ = stratiPropri_.get();
    }
    if (!strati_->active()) {
        strati_->setIndexName(QString());
        strati_->open();
    }
    const qint64 id = struttura.field(QStringLiteral("IDUNICO")).asInteger();
    strati_->setRange({id}, {id});
    strati_->first();

    materiali_ = materiali;
    if (!materiali_ && materialiDb && materialiDb->tableExists(QStringLiteral("MATERIALI"))) {
        materialiPropri_ = std::make_unique<db::Table>(materialiDb, QStringLiteral("MATERIALI"));
        materialiPropri_->open();
        materiali_ = materialiPropri_.get();
    }
}

bool StratiStruttura::stratoDiAria()
{
    // Reads the current layer row, so the layer cursor must be on one. The search moves only the
    // materials cursor, which lets a loop over the layers call this safely at each step.
    const QString codice = strati_->field(QStringLiteral("CODICESTRATO")).asString();
    if (!materiali_ || !materiali_->active())
        return false;
    if (!materiali_->locate(QStringLiteral("CODICE"), codice))
        return false;
    return VerificaStratoAria(materiali_->field(QStringLiteral("DESCRIZIONEESTESA")).asString());
}
