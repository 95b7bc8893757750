#pragma once
// What a regional window works on, without any window: the open project, the zone of the sheet
// (IDUNICO of a thermal zone, -1 for the whole building) and the project's one record of the
// region's table. The window owns one and posts into its record; the gatherings, the checks and
// the registry files take it, and the tests make their own.

#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QString>

class Pratica;
class QWidget;

class ContestoRegionale {
public:
    ContestoRegionale(Pratica &pratica, qint64 zona, const QString &nomeTabella);
    virtual ~ContestoRegionale();
    ContestoRegionale(const ContestoRegionale &) = delete;
    ContestoRegionale &operator=(const ContestoRegionale &) = delete;

    Pratica &fPraticaForm;
    qint64 nIDUnicoZona;    // -1 for the whole building
    QString cNomeProgetto;  // the document's file name without ".QVN" (empty for a new document)
    // The window that shows the sheet: parent of questions, notices and save dialogs; none when
    // the context runs without a window (the tests).
    QWidget *finestra = nullptr;

    db::TableOwner Proprietario;
    db::Table Record{&Proprietario};

    // The region's table in the work folder on its one record, appended when the table has none.
    void ApriRecord();
    // Posts a pending edit, flushes and closes every table of the context.
    void ChiudiTabelle();

    db::Field Campo(const QString &nome) { return Record.field(nome); }
    const QString &NomeTabella() const { return nomeTabella_; }

private:
    QString nomeTabella_;
};

// The municipality archive DATICOMUNI of the shared archives (below SystemPath2015) on the
// cursor; it stays closed when they lack it.
void ApriComuniArchivio(db::Table &comuni);
