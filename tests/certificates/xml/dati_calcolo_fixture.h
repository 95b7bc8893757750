#pragma once
// The certificate fixture with the data of its last calculation, and what the tests of the
// calculation data section read back: a section written by one builder into a document of its
// own, the text at a path below an element, the names of the children.

#include "certificates/documents/certificato_fixture.h"

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/xml/document.h"
#include "support/calcolo_certificato_prova.h"

#include <functional>

class DatiCalcoloTest : public CertificatoTest {
protected:
    void SetUp() override
    {
        CertificatoTest::SetUp();
        progetto = RiempiProgettoCertificatoProva(*pratica, contesto.get());
        calcolo = RiempiCalcoloCertificatoProva(*pratica, *contesto, progetto);
        edificio = std::make_unique<db::Table>(Lavoro(), QStringLiteral("EDIFICIO"));
        edificio->open();
    }
    void TearDown() override
    {
        edificio.reset();
        CertificatoTest::TearDown();
    }

    // The element `radice` written by `scrivi` in the format, for a national file or, with
    // `fileEmiliaRomagna`, for the Emilia-Romagna registry's; `scrittura` keeps what it listed.
    xml::Document Scrivi(FormatoXML formato, const char *radice,
                         const std::function<void(ScritturaXML &, xml::Element)> &scrivi)
    {
        scrittura = std::make_unique<ScritturaXML>(formato);
        scrittura->impostaFileEmiliaRomagna(fileEmiliaRomagna);
        xml::Document d = xml::Document::create(QLatin1String(radice));
        scrivi(*scrittura, d.root());
        return d;
    }

    // The text of the element at the path ("a/b/c") below `e`; "<assente>" when there is none.
    static QString Testo(xml::Element e, const QString &percorso)
    {
        for (const QString &nome : percorso.split(u'/'))
            e = e.child(nome);
        return e ? e.text() : QStringLiteral("<assente>");
    }
    static QString Testo(const xml::Document &d, const QString &percorso) { return Testo(d.root(), percorso); }
    // "name=text" of each child of the element at the path below `e`.
    static QStringList Valori(xml::Element e, const QString &percorso = {})
    {
        for (const QString &nome : percorso.split(u'/', Qt::SkipEmptyParts))
            e = e.child(nome);
        QStringList valori;
        for (const xml::Element &f : e.children())
            valori << f.name() + u'=' + f.text();
        return valori;
    }
    static QStringList Figli(xml::Element e)
    {
        QStringList nomi;
        for (const xml::Element &f : e.children())
            nomi << f.name();
        return nomi;
    }

    // The garage and the stairwell made items of another kind: no space is next to the heated volume.
    void TogliAmbientiConfinanti()
    {
        for (const qint64 id : {progetto.autorimessa, calcolo.vanoScala}) {
            edificio->locate(QStringLiteral("IDUNICO"), id);
            edificio->edit();
            edificio->field(QStringLiteral("TIPO")).setInteger(7);
            edificio->post();
        }
    }

    // A monthly row of the certificate's heating and hot-water table for the item, in calendar order.
    void RigaH(qint64 voce, int ordine, double totale, const Mensili &mesi = {})
    {
        RigaMensileProva(contesto->DBISAMTableVERIFICHEMENSILITEMP, voce, ordine, mesi, totale);
    }
    void RigaC(qint64 voce, int ordine, double totale, const Mensili &mesi = {})
    {
        RigaMensileProva(contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP, voce, ordine, mesi, totale);
    }

    // The generators' own rows in the plant: the boiler burns 6050 kWh for 5500 of heat and 2320
    // for 2090 of hot water, the heat pump draws 3650 for its 3320 (input and output, rows 27 and
    // -1, 28 and -2), the building's 9700 for 8820 and 2320 for 2090.
    void RigheGeneratori()
    {
        using namespace calcolo_certificato_prova;
        const auto generatore = [&](qint64 id, int ordine, double annuo, const std::array<double, 12> &quote) {
            RigaMensileProva(contesto->DBISAMTableVERIFICHEMENSILITEMP, -10 * id, ordine, Ripartisci(annuo, quote),
                             annuo, 9, {{"IDIMPIANTO", progetto.impianto}});
        };
        generatore(progetto.caldaia, 27, 6050, kInverno);
        generatore(progetto.caldaia, -1, 5500, kInverno);
        generatore(progetto.pompaDiCalore, 27, 3650, kInverno);
        generatore(progetto.pompaDiCalore, -1, 3320, kInverno);
        generatore(progetto.caldaia, 28, 2320, kAnno);
        generatore(progetto.caldaia, -2, 2090, kAnno);
    }

    ProgettoCertificatoProva progetto;
    CalcoloCertificatoProva calcolo;
    std::unique_ptr<db::Table> edificio;  // the writer's own cursor on EDIFICIO
    std::unique_ptr<ScritturaXML> scrittura;
    bool fileEmiliaRomagna = false;
};
