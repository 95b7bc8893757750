#pragma once
// A small materials archive below temporary shared archives, as the tree editors see it:
//   1 Intonaci            (category)
//   ├─ 3 MAT.001 Intonaco di calce
//   └─ 4 Malte            (sub-category)
//      ├─ 5 MAT.002 Malta di cemento
//      └─ 6 Speciali      (sub-sub-category)
//         └─ 7 MAT.010 Malta isolante
//   2 Isolanti            (category)
//   └─ 8 MAT.003 Polistirene
// Every record's ORDINE is its own key.

#include "support/archivi_prova.h"
#include "support/righe_prova.h"

#include "common/recorded_messages.h"
#include "project/schema/archivi.h"

#include <QVariant>

class AlberoProva : public ArchiviProva {
protected:
    void SetUp() override
    {
        ArchiviProva::SetUp();
        cartella = schema::PercorsoArchivi(radice.path());
        schema::CreaTabellaMATERIALI(cartella);
        struct Riga {
            int padre, tipo;
            const char *codice, *descrizione;
        };
        const Riga righe[] = {
            {0, 0, "", "Intonaci"},         {0, 0, "", "Isolanti"},        {1, 1, "MAT.001", "Intonaco di calce"},
            {1, 0, "", "Malte"},            {4, 1, "MAT.002", "Malta di cemento"}, {4, 0, "", "Speciali"},
            {6, 1, "MAT.010", "Malta isolante"}, {2, 1, "MAT.003", "Polistirene"},
        };
        db::Table t(archivi, QStringLiteral("MATERIALI"));
        t.open();
        qint64 id = 0;
        for (const Riga &r : righe) {
            ++id;
            AggiungiRigaProva(t, {{"PADRE", r.padre},
                                  {"ORDINE", id},
                                  {"TIPO", r.tipo},
                                  {"CODICE", *r.codice ? QVariant(QString::fromLatin1(r.codice)) : QVariant()},
                                  {"DESCRIZIONEBREVE", QString::fromUtf8(r.descrizione)},
                                  {"DESCRIZIONEESTESA", QString::fromUtf8(r.descrizione) + QStringLiteral(" estesa")},
                                  {"MASSAVOLUMICA", 1000 + id},
                                  {"CALORESPECIFICO", 900},
                                  {"SELEZIONATO", r.tipo ? 0 : -1}});
        }
        materiali.setDatabase(archivi);
        materiali.setTableName(QStringLiteral("MATERIALI"));
        materiali.open();
    }

    // The current record's field.
    QVariant Campo(const char *campo) { return materiali.field(QLatin1String(campo)).value(); }
    // A field of the record with that key, read on a cursor of its own.
    QVariant CampoDi(qint64 id, const char *campo)
    {
        db::Table t(archivi, QStringLiteral("MATERIALI"));
        t.open();
        return t.lookup(QStringLiteral("IDUNICO"), id, QLatin1String(campo)).value_or(QVariant());
    }
    bool Esiste(qint64 id) { return CampoDi(id, "IDUNICO").isValid(); }
    void Vai(qint64 id) { ASSERT_TRUE(materiali.locate(QStringLiteral("IDUNICO"), id)) << id; }
    int Righe() { return int(archivi->rowCount(QStringLiteral("MATERIALI"))); }

    QString cartella;
    db::Table materiali;
    RecordedMessages messaggi;
};
