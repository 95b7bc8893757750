#pragma once
// The certificate fixture with what the builders of the plant parts read: fields of the plant
// row, pipes, ducts, generators and result rows of the plant, set by the tests case by case, and
// one plant part written into a document of its own.

#include "certificates/xml/plants/servizio_impianto_xml.h"
#include "dati_calcolo_fixture.h"

#include <functional>

class ImpiantoTest : public DatiCalcoloTest {
protected:
    void SetUp() override
    {
        DatiCalcoloTest::SetUp();
        PosizionaSu(progetto.impianto);
        // the tests link the zones to the plant themselves
        db::Table legami(Lavoro(), QStringLiteral("IMPIANTIPERZONA"));
        legami.open();
        while (!legami.eof())
            legami.remove();
    }

    // The writer's EDIFICIO cursor on the item.
    void PosizionaSu(qint64 id) { ASSERT_TRUE(edificio->locate(QStringLiteral("IDUNICO"), id)) << id; }
    // Sets fields of the item the cursor is on (the plant unless moved).
    void Imposta(ValoriProva valori) { progetto_certificato_prova::Imposta(*edificio, valori); }
    qint64 Aggiungi(const char *tabella, ValoriProva valori) { return AggiungiRigaProva(Lavoro(), QLatin1String(tabella), valori); }

    // The service of the plant (or of the item the cursor is on) as the writer hands it.
    ServizioImpiantoXML Servizio(char servizio, qint64 chiave = kRisultatoImpianto, bool combinato = false,
                                 bool perZona = false, qint64 impianto = 0)
    {
        return {impianto ? impianto : progetto.impianto, *edificio, chiave, perZona, combinato, servizio};
    }

    // A monthly result row of the item for the plant, in calendar order; `mesi` empty puts the
    // total in January.
    static void RigaImpianto(db::Table &t, qint64 voce, int ordine, qint64 impianto, double totale, Mensili mesi = {})
    {
        if (mesi == Mensili{})
            mesi[0] = totale;
        RigaMensileProva(t, voce, ordine, mesi, totale, 0, {{"IDIMPIANTO", impianto}});
    }
    void RigaH(qint64 voce, int ordine, double totale, Mensili mesi = {}, qint64 impianto = 0)
    {
        RigaImpianto(contesto->DBISAMTableVERIFICHEMENSILITEMP, voce, ordine, impianto ? impianto : progetto.impianto,
                     totale, mesi);
    }
    void RigaC(qint64 voce, int ordine, double totale, Mensili mesi = {}, qint64 impianto = 0)
    {
        RigaImpianto(contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP, voce, ordine, impianto ? impianto : progetto.impianto,
                     totale, mesi);
    }

    // A pipe of the plant with the fields given.
    qint64 Tubazione(int tipo, ValoriProva valori, qint64 impianto = 0)
    {
        const qint64 id = Aggiungi("TUBAZIONI", {{"TIPO", tipo}, {"IDIMPIANTO", impianto ? impianto : progetto.impianto}});
        db::Table t(Lavoro(), QStringLiteral("TUBAZIONI"));
        t.open();
        EXPECT_TRUE(t.locate(QStringLiteral("IDUNICO"), id));
        progetto_certificato_prova::Imposta(t, valori);
        return id;
    }

    // The part written by `scrivi` under the root `radice`, in the format.
    xml::Document Parte(FormatoXML formato, const char *radice, const std::function<void(ScritturaXML &, xml::Element)> &scrivi)
    {
        return Scrivi(formato, radice, scrivi);
    }

    // The texts of the children named `nome` of the element at the path.
    static QStringList Testi(const xml::Document &d, const QString &percorso, const QString &nome)
    {
        xml::Element e = d.root();
        for (const QString &n : percorso.split(u'/', Qt::SkipEmptyParts))
            e = e.child(n);
        QStringList testi;
        for (const xml::Element &f : e.children(nome))
            testi << f.text();
        return testi;
    }
    // The text of the element at the path in each `mese` below `percorso`.
    static QStringList InOgniMese(const xml::Document &d, const QString &percorso, const QString &valore)
    {
        xml::Element e = d.root();
        for (const QString &n : percorso.split(u'/', Qt::SkipEmptyParts))
            e = e.child(n);
        QStringList testi;
        for (const xml::Element &m : e.children(QStringLiteral("mese")))
            testi << Testo(m, valore);
        return testi;
    }
    static QStringList Dodici(const char *valore) { return QStringList(12, QLatin1String(valore)); }
};
