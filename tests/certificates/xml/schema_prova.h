#pragma once
// A schema of a test's own for sections of the complete file: in the public schema's namespace,
// including it for its types, with the global declarations the test gives.

#include "file_prova.h"
#include "support/convalida_xml.h"

#include <QFile>
#include <QRegularExpression>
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

// The text of the `volta`-th local declaration (the first by default) of the element `nome` in the
// schema, from its opening tag to its closing one.
inline QString DefinizioneElemento(const QString &schema, const QString &nome, int volta = 1)
{
    const QString apertura = QStringLiteral("<xs:element name=\"%1\"").arg(nome);
    qsizetype inizio = -1;
    for (int n = 0; n < volta; ++n)
        if ((inizio = schema.indexOf(apertura, inizio + 1)) < 0)
            return {};
    static const QRegularExpression tag(QStringLiteral(R"(<xs:element\b[^>]*?(/?)>|</xs:element>)"));
    int livello = 0;
    for (auto it = tag.globalMatch(schema, inizio); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("</")))
            --livello;
        else if (m.captured(1).isEmpty())
            ++livello;
        if (livello == 0)
            return schema.mid(inizio, m.capturedEnd() - inizio);
    }
    return {};
}

// Valid against the schema but for the known deviations: each a text that one or more of
// xmllint's validity errors hold, and no other error.
inline void ConformeConDeviazioni(const QString &file, const QString &schema, const QStringList &deviazioni = {})
{
    const convalida::Esito e = convalida::ConformeSchema(file, schema);
    EXPECT_TRUE(e.schemaCompilato()) << e.messaggi.toStdString();
    QStringList errori = e.messaggi.split(u'\n').filter(QStringLiteral("Schemas validity error"));
    for (const QString &d : deviazioni) {
        EXPECT_FALSE(errori.filter(d).isEmpty()) << "deviazione attesa: " << d.toStdString();
        errori.removeIf([&](const QString &r) { return r.contains(d); });
    }
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    EXPECT_EQ(e.valido, deviazioni.isEmpty()) << e.messaggi.toStdString();
}
