/*
 * Sets the regional context up for the LIGURIA table, opens the shared municipality archive and
 * shortens a document's path to its project name.
 */
#include "certificates/regional/contesto_liguria.h"

#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/pratica.h"
#include "project/schema/archivi.h"

#include <QFileInfo>

ContestoLiguria::ContestoLiguria(Pratica &pratica, qint64 zona)
    : ContestoRegionale(pratica, zona, QStringLiteral("LIGURIA"))
{
}

void ContestoLiguria::ApriComuni()
{
    db::Table &c = DBISAMTableDATICOMUNI;
    // Closing first means that an unset path or a missing table leaves the cursor closed instead
    // of still showing an archive opened earlier.
    c.close();
    const QString cartella = schema::PercorsoArchivi(os::programSettings().SystemPath2015);
    if (os::programSettings().SystemPath2015.isEmpty() || !db::Database::folderHasTable(cartella, QStringLiteral("DATICOMUNI")))
        return;
    c.setDatabase(db::Database::openFolder(cartella));
    c.setTableName(QStringLiteral("DATICOMUNI"));
    c.open();
}

QString NomeProgettoDocumento(const QString &documento)
{
    const QString nome = QFileInfo(documento).fileName();
    // The ending is compared without regard to case and cut by its four characters: "Casa.qvn"
    // gives "Casa", while "Casa.v2" stays whole.
    return nome.endsWith(QLatin1String(".QVN"), Qt::CaseInsensitive) ? nome.chopped(4) : nome;
}
