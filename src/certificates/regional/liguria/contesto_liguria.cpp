/*
 * Ties the shared regional context to the LIGURIA record and takes a project's name from its path:
 * "/lavori/Casa.qvn" gives "Casa", other extensions stay.
 */
#include "certificates/regional/liguria/contesto_liguria.h"

#include <QFileInfo>

ContestoLiguria::ContestoLiguria(Pratica &pratica, qint64 zona)
    : ContestoRegionale(pratica, zona, QStringLiteral("LIGURIA"))
{
}

void ContestoLiguria::ApriComuni() { ApriComuniArchivio(DBISAMTableDATICOMUNI); }

QString NomeProgettoDocumento(const QString &documento)
{
    const QString nome = QFileInfo(documento).fileName();
    return nome.endsWith(QLatin1String(".QVN"), Qt::CaseInsensitive) ? nome.chopped(4) : nome;
}
