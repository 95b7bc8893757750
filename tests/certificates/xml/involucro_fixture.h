#pragma once
// The certificate fixture with its envelope made complete (involucro_certificato_prova.h), and
// what the tests of the envelope builders use: rows changed or added by their key, one element
// or room written into a document of its own.

#include "certificates/xml/envelope/involucro_xml.h"
#include "certificates/xml/envelope/locali.h"
#include "certificates/xml/envelope/superfici_locale.h"
#include "dati_calcolo_fixture.h"
#include "support/involucro_certificato_prova.h"

class InvolucroTest : public DatiCalcoloTest {
protected:
    void SetUp() override
    {
        DatiCalcoloTest::SetUp();
        involucro = RiempiInvolucroCertificatoProva(*pratica, progetto, calcolo);
    }

    // Sets the fields of the row of the table whose `campo` is `valore`.
    void ImpostaRiga(const char *tabella, const char *campo, const QVariant &valore, ValoriProva valori)
    {
        db::Table t(Lavoro(), QLatin1String(tabella));
        t.open();
        ASSERT_TRUE(t.locate(QLatin1String(campo), valore)) << tabella << " " << valore.toString().toStdString();
        progetto_certificato_prova::Imposta(t, valori);
    }
    void ImpostaElemento(qint64 id, ValoriProva valori) { ImpostaRiga("ELEMENTI", "IDUNICO", id, valori); }
    void ImpostaNodo(qint64 id, ValoriProva valori) { ImpostaRiga("EDIFICIO", "IDUNICO", id, valori); }
    qint64 Aggiungi(const char *tabella, ValoriProva valori) { return AggiungiRigaProva(Lavoro(), QLatin1String(tabella), valori); }

    // The key of the element of the room at that position.
    qint64 Elemento(qint64 vano, int ordine)
    {
        db::Table t(Lavoro(), QStringLiteral("ELEMENTI"));
        t.open();
        return t.locate(QStringLiteral("IDVANO;ORDINE"), {vano, ordine}) ? t.field(QStringLiteral("IDUNICO")).asInteger()
                                                                         : 0;
    }

    // The row of that key of the table (both have their key index "CodIndex") written by
    // `scrivi` with a context of the builders, as the root `radice`.
    xml::Document ScriviRiga(FormatoXML formato, const char *radice, const char *tabella, qint64 id,
                             const std::function<void(ScritturaXML &, InvolucroXML &, xml::Element, db::Table &)> &scrivi)
    {
        return Scrivi(formato, radice, [&](ScritturaXML &s, xml::Element e) {
            InvolucroXML contesto(*pratica);
            db::Table riga(Lavoro(), QLatin1String(tabella));
            riga.setIndexName(QStringLiteral("CodIndex"));
            riga.open();
            ASSERT_TRUE(riga.findKey({id})) << tabella << " " << id;
            scrivi(s, contesto, e, riga);
        });
    }

    using Costruttore = void (*)(ScritturaXML &, InvolucroXML &, xml::Element, db::Table &, OpzioniSuperficie);
    // The element of that key written by the builder.
    xml::Document Superficie(Costruttore costruttore, const char *radice, qint64 id, OpzioniSuperficie opzioni,
                             FormatoXML formato = FormatoXML::v3)
    {
        return ScriviRiga(formato, radice, "ELEMENTI", id,
                          [&](ScritturaXML &s, InvolucroXML &c, xml::Element e, db::Table &t) {
                              costruttore(s, c, e, t, opzioni);
                          });
    }
    xml::Document Opaca(qint64 id, OpzioniSuperficie opzioni, FormatoXML formato = FormatoXML::v3)
    {
        return Superficie(&ScriviSuperficieOpaca, "superficieOpaca", id, opzioni, formato);
    }
    xml::Document Vetrata(qint64 id, OpzioniSuperficie opzioni, FormatoXML formato = FormatoXML::v3)
    {
        return Superficie(&ScriviSuperficieVetrata, "superficieVetrata", id, opzioni, formato);
    }

    // The room of that key, of the group whose first zone is `gruppo`.
    xml::Document Locale(qint64 vano, qint64 gruppo, FormatoXML formato = FormatoXML::v3)
    {
        return ScriviRiga(formato, "locale", "EDIFICIO", vano,
                          [&](ScritturaXML &s, InvolucroXML &c, xml::Element e, db::Table &t) {
                              ScriviLocale(s, c, e, t, gruppo);
                          });
    }

    // The twelve values below the path.
    static QStringList Mesi(const xml::Document &d, const QString &percorso)
    {
        QStringList valori;
        xml::Element e = d.root();
        for (const QString &nome : percorso.split(u'/'))
            e = e.child(nome);
        for (const xml::Element &v : e.children(QStringLiteral("valore")))
            valori << v.text();
        return valori;
    }

    InvolucroCertificatoProva involucro;
};
