/*
 * Builds the certificate XML as a tree in memory and saves it only when the writers have listed
 * nothing as missing. EsportaDocumentoAPE chooses between a new document and the Emilia-Romagna
 * file, which it loads and extends; both paths end in Concludi, which saves and composes the
 * outcome. One ScritturaXML per export collects missing values and warnings while the section
 * writers run, so it must be configured before them and read after them. The window's writers
 * differ only in the format they pass, and all go through EsportaEMostra, which turns outcomes and
 * known exceptions into messages.
 */
#include "certificates/xml/certificate/esporta_xml_ape.h"

#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/esportazione_xml.h"
#include "certificates/xml/certificate/corpo_attestato.h"
#include "certificates/xml/calculation_data/dati_calcolo.h"
#include "certificates/xml/writing/errore_esportazione.h"
#include "common/messages.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/xml/document.h"
#include "platform/xml/xml_error.h"
#include "project/document/pratica.h"
#include "project/items/zone.h"

namespace {

// The writer as the window runs it: the outcome told, every failure as its message.
void EsportaEMostra(FormatoXML formato, ContestoCertificato &c, Pratica &pratica, const QString &file, bool completo,
                    qint64 zona, const QString &regione)
{
    // The three handlers only store their text, so the failure message is worded once, after the
    // try block. Exceptions of other types pass on to the caller.
    QString errore;
    try {
        // An outcome that is false is not an exception: it means values are missing, and its
        // message already lists them. Both cases return inside the try, so the last line is
        // reached only after a caught exception.
        const EsitoXMLAPE esito = EsportaDocumentoAPE(formato, c, pratica, file, completo, zona, regione);
        if (esito)
            MostraMessaggio(esito.messaggio);
        else
            MostraMessaggioErrore(esito.messaggio);
        return;
    } catch (const ErroreEsportazioneXML &e) {
        errore = e.messaggio();
    } catch (const xml::Error &e) {
        errore = e.message();
    } catch (const db::Error &e) {
        errore = e.message();
    }
    MostraMessaggioErrore(QStringLiteral("Il file XML non è stato generato: %1").arg(errore));
}

} // namespace

namespace {

// Saves the document when nothing is missing; the outcome with its message and warnings.
EsitoXMLAPE Concludi(const ScritturaXML &scrittura, const xml::Document &documento, const QString &file)
{
    // `scritto` starts false, and the missing values are copied before the check, so a caller gets
    // the list even when no file is written.
    EsitoXMLAPE esito;
    esito.mancanti = scrittura.mancanti();
    if (!scrittura.completa()) {
        esito.messaggio = scrittura.messaggioMancanti();
        return esito;
    }
    // The flag is set after the save returns: if saving throws, no outcome claims that the file
    // was written.
    documento.save(file, xml::Layout::Tabbed);
    esito.scritto = true;
    esito.messaggio = QStringLiteral("Operazione completata, file XML generato");
    esito.avvisi = scrittura.avvisi();
    // Each warning becomes a line starting with "- " under the success text; warnings do not
    // prevent the save.
    for (const QString &avviso : esito.avvisi)
        esito.messaggio += QStringLiteral("\n- ") + avviso;
    return esito;
}

// The Emilia-Romagna registry's file: loaded as it is, the calculation data appended as the
// root's last child with the complete flag, and saved through a temporary file, so that a
// failure leaves it as it was.
EsitoXMLAPE AggiungiDatiCalcoloEmiliaRomagna(ContestoCertificato &c, Pratica &pratica, const QString &file,
                                             bool completo, qint64 zona)
{
    // The format is fixed here because the caller has already refused others. The Emilia-Romagna
    // flag must be set before ScriviDatiCalcolo, which receives this object.
    ScritturaXML scrittura(FormatoXML::v3);
    scrittura.impostaFileEmiliaRomagna(true);
    xml::Document documento = xml::Document::load(file);
    // A document without a root has nowhere to append `datiCalcolo`.
    if (!documento.root())
        throw ErroreEsportazioneXML(QStringLiteral("il file XML della regione non ha un elemento radice"));
    // Without the complete flag nothing is appended and the loaded document goes on to Concludi
    // unchanged. When the calculation data lack a value, Concludi returns before saving, so the
    // additions exist only in memory.
    if (completo)
        ScriviDatiCalcolo(scrittura, c, pratica, documento.root().appendChild(QStringLiteral("datiCalcolo")), zona);
    return Concludi(scrittura, documento, file);
}

} // namespace

EsitoXMLAPE EsportaDocumentoAPE(FormatoXML formato, ContestoCertificato &c, Pratica &pratica, const QString &file,
                                bool completo, qint64 zona, const QString &regione)
{
    // This region is handled first because its file must already exist; the rest of the function
    // creates a new document and would replace it.
    if (regione == QLatin1String("EMILIA ROMAGNA")) {
        // ScriviXMLAPEv4 and ScriviXMLAPEv5 therefore end in an error message for this region,
        // since EsportaEMostra catches this exception.
        if (formato != FormatoXML::v3)
            throw ErroreEsportazioneXML(QStringLiteral("il file dell'Emilia-Romagna si completa solo nel formato 3"));
        return AggiungiDatiCalcoloEmiliaRomagna(c, pratica, file, completo, zona);
    }

    ScritturaXML scrittura(formato);
    scrittura.impostaFileRidotto(!completo);
    // The record's use category wins; the category read from the project's archive only fills in
    // for an empty one.
    QString destinazione = c.Campo(QStringLiteral("DESTINAZIONEUSO")).asString();
    if (destinazione.isEmpty())
        destinazione = LeggiCategoriaZona(pratica.cArchivioPath, -1);

    xml::Document documento = xml::Document::create(completo ? QStringLiteral("documento") : QStringLiteral("ape2015"));
    documento.setStylesheet(completo ? QStringLiteral("APEx2015_[completo]_(v2).xsl") : QStringLiteral("APEx2015_(v8).xsl"));
    // the namespace is that of the complete format; the reduced one has none
    if (completo && regione == QLatin1String("PIEMONTE"))
        documento.root().setAttribute(QStringLiteral("xmlns"), os::programSettings().NamespaceXMLPiemonte);
    // In the complete file `ape2015` is a child of `documento`, and `datiCalcolo` later becomes
    // its sibling. In the reduced file `ape2015` is the root itself, so the body is written
    // directly into it.
    xml::Element ape = completo ? documento.root().appendChild(QStringLiteral("ape2015")) : documento.root();
    ScriviCorpoAttestato(scrittura, c, pratica, ape, regione, destinazione);
    if (completo)
        ScriviDatiCalcolo(scrittura, c, pratica, documento.root().appendChild(QStringLiteral("datiCalcolo")), zona);
    return Concludi(scrittura, documento, file);
}

FormatoXML FormatoQuattro(ContestoCertificato &c)
{
    // The choice depends on the region stored in the record, not on the region argument passed to
    // the writer, and the comparison is exact.
    return c.Campo(QStringLiteral("EDIFICIO_REGIONE")).asString() == QLatin1String("LIGURIA") ? FormatoXML::v4RL
                                                                                              : FormatoXML::v4;
}

void ScriviXMLAPE(ContestoCertificato &c, Pratica &pratica, const QString &file, bool completo, qint64 zona,
                  const QString &regione)
{
    EsportaEMostra(FormatoXML::v3, c, pratica, file, completo, zona, regione);
}

void ScriviXMLAPEv4(ContestoCertificato &c, Pratica &pratica, const QString &file, bool completo, qint64 zona,
                    const QString &regione)
{
    EsportaEMostra(FormatoQuattro(c), c, pratica, file, completo, zona, regione);
}

void ScriviXMLAPEv5(ContestoCertificato &c, Pratica &pratica, const QString &file, bool completo, qint64 zona,
                    const QString &regione)
{
    EsportaEMostra(FormatoXML::v5, c, pratica, file, completo, zona, regione);
}

// The registered functions must keep the same parameter list, because the export window calls them
// through one pointer type. Registering is what links a FormatoXMLAPE value to its writer.
void UsaScrittoriXMLAPE()
{
    RegistraScrittoreXMLAPE(FormatoXMLAPE::Versione3, &ScriviXMLAPE);
    RegistraScrittoreXMLAPE(FormatoXMLAPE::Versione4, &ScriviXMLAPEv4);
    RegistraScrittoreXMLAPE(FormatoXMLAPE::Versione5, &ScriviXMLAPEv5);
}
