#pragma once
// A schema of a test's own for sections of the complete file: in the public schema's namespace,
// including it for its types, with the global declarations the test gives.

#include "file_prova.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

// The schema's path in the folder; `pubblico` names the public schema below schemas/.
inline QString SchemaConPubblico(const QTemporaryDir &cartella, const char *pubblico, const QString &dichiarazioni)
{
    const QString file = cartella.filePath(QStringLiteral("sezioni.xsd"));
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="http://www.csi.it/sicee/siceeweb/xml/xmlapecompleto2015/data"
	targetNamespace="http://www.csi.it/sicee/siceeweb/xml/xmlapecompleto2015/data" elementFormDefault="qualified">
	<xs:include schemaLocation="%1"/>
%2
</xs:schema>
)")
                .arg(QUrl::fromLocalFile(DatiProvaXML(QStringLiteral("schemas/") + QLatin1String(pubblico))).toString(),
                     dichiarazioni)
                .toUtf8());
    return file;
}
