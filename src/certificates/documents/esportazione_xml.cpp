/*
 * Sends a certificate to one of three XML writers kept in a process-wide registry, and fills the
 * certificate record from the QUADROSACE summary for the Emilia-Romagna route. The ordinary route
 * reads the region, derives format, complete flag and region text from it, runs the missing-data
 * check and only then calls the writer. The Emilia-Romagna route copies the summary first and goes
 * straight to the format-3 writer. Both end in the same helper, which reports a format that has no
 * writer. Registration therefore has to come before an export is asked for.
 */
#include "certificates/documents/esportazione_xml.h"

#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/verifica_dati_mancanti.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <QFileInfo>

#include <array>
#include <utility>

namespace {

// The array is a function-local static, built on first use, so a registration made while another
// file's statics are being initialised still finds it alive. The enum's value is the index: its
// enumerators must stay 0 to 2, in step with the array's size.
std::array<ScrittoreXMLAPE, 3> &Scrittori()
{
    static std::array<ScrittoreXMLAPE, 3> scrittori;
    return scrittori;
}

// Empty until a check is registered; that empty state is what selects the built-in check.
VerificaDatiMancantiAPE &Verifica()
{
    static VerificaDatiMancantiAPE verifica;
    return verifica;
}

bool Scrivi(ContestoCertificato &c, FormatoXMLAPE formato, const QString &file, bool completo, qint64 zona,
            const QString &regione)
{
    const ScrittoreXMLAPE &scrittore = Scrittori()[size_t(formato)];
    // Calling an empty std::function throws std::bad_function_call, so an unregistered format is
    // turned into a message and false here.
    if (!scrittore) {
        MostraMessaggio(QStringLiteral("Esportazione XML non ancora disponibile in questa versione del programma"));
        return false;
    }
    scrittore(c, c.fPraticaForm, file, completo, zona, regione);
    // True means that the writer was called and came back, not that a file was written: the writer
    // returns nothing to pass on.
    return true;
}

} // namespace

ScrittoreXMLAPE RegistraScrittoreXMLAPE(FormatoXMLAPE formato, ScrittoreXMLAPE scrittore)
{
    // The exchange hands back the old writer, so a caller that replaces one for a while can
    // register it again afterwards.
    return std::exchange(Scrittori()[size_t(formato)], std::move(scrittore));
}

VerificaDatiMancantiAPE RegistraVerificaDatiMancanti(VerificaDatiMancantiAPE verifica)
{
    return std::exchange(Verifica(), std::move(verifica));
}

bool VerificaDatiMancantiAttestato(ContestoCertificato &c, bool completo)
{
    // A registered check replaces the built-in one; the two do not run one after the other.
    return Verifica() ? Verifica()(c, completo) : VerificaDatiMancanti(c, completo);
}

SceltaEsportazioneXML ScegliEsportazioneXML(const QString &regione)
{
    // The comparison is case-sensitive and trims nothing: "Piemonte" or "PIEMONTE " would fall
    // through to the default choice below.
    if (regione == QLatin1String("PIEMONTE"))
        return {FormatoXMLAPE::Versione5, true, regione};
    if (regione == QLatin1String("LIGURIA"))
        return {FormatoXMLAPE::Versione4, true, regione};
    // The member initialisers supply the answer: format 3, minimal file, empty region text.
    return {};
}

QString NomeFileXMLProposto(const QString &documento)
{
    if (documento.isEmpty())
        return {};
    QString nome = QFileInfo(documento).fileName();
    // Only the three characters go, so the dot before them stays. A name of three characters or
    // fewer is emptied and the result is just "XML".
    nome.chop(3);
    return nome + QStringLiteral("XML");
}

bool EsportaXMLAPE(ContestoCertificato &c, const QString &file)
{
    db::Table &dati = c.fPraticaForm.DBISAMTableDATI;
    const SceltaEsportazioneXML scelta = ScegliEsportazioneXML(dati.field(QStringLiteral("REGIONE")).asString());
    // The check gets the same complete flag as the writer, so what it asks for matches the form of
    // the file about to be written.
    if (!VerificaDatiMancantiAttestato(c, scelta.completo))
        return false;
    return Scrivi(c, scelta.formato, file, scelta.completo, c.nIDUnicoZona, scelta.regione);
}

// Reads the first row of QUADROSACE in the project's archive folder and edits the first row of the
// qualification table. Fields with the same meaning are copied, while descriptive texts are turned
// into codes by exact comparison with fixed sentences. The edits between edit() and the closing
// post() go in together.
void ImportaQuadroSACE(ContestoCertificato &c)
{
    db::Table sace(db::Database::openFolder(c.fPraticaForm.cArchivioPath), QStringLiteral("QUADROSACE"));
    sace.open();
    sace.first();
    const auto s = [&](const char *campo) { return sace.field(QLatin1String(campo)); };
    db::Table &q = c.DBISAMTableQUALIFICAZIONE;
    q.first();
    q.edit();
    const auto d = [&](const char *campo) { return q.field(QLatin1String(campo)); };
    const auto copia = [&](const char *origine, const char *destinazione) { d(destinazione).setValue(s(origine).value()); };

    copia("TIPOLOGIAEDILIZIA", "XML_TIPOLOGIAEDILIZIA");
    const QString caratteristiche = s("CARATTERISTICHEEDILIZIE").asString();
    // 6 is the code kept when the text matches none of the four below, an empty text included.
    int costruttiva = 6;
    for (const auto &[testo, codice] : {std::pair{"Muratura portante", 1}, std::pair{"Struttura in acciaio", 2},
                                        std::pair{"Struttura in legno", 3}, std::pair{"Telaio CA + tamponamento", 4}})
        if (caratteristiche == QLatin1String(testo))
            costruttiva = codice;
    d("XML_TIPOLOGIACOSTRUTTIVA").setInteger(costruttiva);
    // the calculation method is the summary's own choice of method
    d("XML_PROCEDURACALCOLO").setInteger(
        s("METODOLOGIACALCOLO").asString()
                == QStringLiteral("Procedura e metodi di calcolo da rilievo sull'edificio (all. A-3 punto 3.2, 4.2)")
            ? 1
            : 0);
    // the building's municipality and province, of which the calculation data give the ISTAT code
    copia("COMUNE", "EDIFICIO_COMUNE");
    copia("PROVINCIA", "EDIFICIO_PROV");
    copia("INDIRIZZO", "UBICAZIONE");
    copia("CIVICO", "CIVICO");
    const QString riferimento = s("RIFTIPOATTESATO").asString();
    // Whatever is neither of the two named texts, an empty one included, becomes "3".
    d("OGGETTOAPE").setString(riferimento == QStringLiteral("Gruppo di unità immobiliare") ? QStringLiteral("5")
                              : riferimento == QStringLiteral("Unità immobiliare")        ? QStringLiteral("4")
                                                                                          : QStringLiteral("3"));
    copia("NUMEROUNITA", "NUMAPPARTAMENTI");
    // Maps the summary's reason, counted from 1, to the certificate's code: reason 3 reads
    // kMotivi[2], which is 8.
    static constexpr int kMotivi[] = {6, 10, 8, 7, 9, 11};
    const qint64 motivo = s("MOTIVAZIONEATTESTATO").asInteger();
    // The range test guards the array index. A reason outside 1 to 6 leaves TIPOCERTIFICATO as it
    // was, and only reason 6 touches ALTRAMOTIVAZIONE.
    if (motivo >= 1 && motivo <= 6) {
        d("TIPOCERTIFICATO").setInteger(kMotivi[motivo - 1]);
        if (motivo == 6)
            d("ALTRAMOTIVAZIONE").setString(QStringLiteral("APE rilasciato per motivazioni diverse da quelle presenti"));
    }
    // These fields bear the same name in both tables; those whose names differ are paired one by
    // one below.
    for (const char *campo :
         {"LATITUDINEGRADI", "LATITUDINEPRIMI", "LATITUDINESECONDI", "LONGITUDINEGRADI", "LONGITUDINEPRIMI",
          "LONGITUDINESECONDI", "EPHNDLIM", "EPGLEDRIF", "EPGLNREN", "EPGLREN", "ENERGIAQUASIZERO", "RFCETAG",
          "VENTILAZIONEINCLUSO", "ILLUMINAZIONEINCLUSO", "VOLUMELORDO", "SUPERFICIEUTILE", "RAPPORTOSV",
          "SUPERFICIEDISPERDENTE", "ASOLASUP", "YIE"})
        copia(campo, campo);
    copia("EPI", "EPIINV");
    copia("CLASSE", "CLASSEENERGETICA");
    for (const auto &[origine, destinazione] : {std::pair{"CO2RSC", "CO2H"}, std::pair{"CO2RFC", "CO2C"},
                                                std::pair{"CO2ACS", "CO2W"}, std::pair{"CO2VEN", "CO2V"},
                                                std::pair{"CO2ILL", "CO2L"}, std::pair{"CO2TRA", "CO2T"}})
        copia(origine, destinazione);
    copia("FOTOVOLTAICO_CONSUMATA", "CONSUMOFOTOVOLTAICO");
    copia("FOTOVOLTAICO_EXPORTED", "FRENERGIAANNUALE_ELE");
    copia("RSCETAG", "ETAG");
    copia("IMPIANTOACS", "ACSINCLUSO");
    copia("POTENZA_RISCALDAMENTO_ACS", "ACSPOTENZANOMINALE");
    const QString distribuzione = s("SIS_DISTRIBUZIONE").asString();
    // "1" remains for a distribution text that matches none of the four sentences. They are
    // compared character by character, so a change of wording or punctuation on either side ends
    // in this default.
    QString codice = QStringLiteral("1");
    for (const auto &[testo, sigla] : {
             std::pair{"Impianti di riscaldamento autonomi con generatore unifamiliare in edificio condominiale", "16"},
             std::pair{"Impianti di riscaldamento autonomi in edificio singolo", "17"},
             std::pair{"Impianti di riscaldamento a zone con distribuzione orizzontale, alimentati da montanti verticali", "18"},
             std::pair{"Impianti di riscaldamento centralizzati tradizionali a montanti alimentati da distribuzione orizzontale", "19"}})
        if (distribuzione == QLatin1String(testo))
            codice = QLatin1String(sigla);
    d("SIS_DISTRIBUZIONE_SACE").setString(codice);
    q.post();
}

bool EsportaXMLEmiliaRomagna(ContestoCertificato &c)
{
    // The record must be posted before the writer receives the context, so the copy comes first.
    // The -1 takes the place of the zone key that the ordinary route passes.
    ImportaQuadroSACE(c);
    return Scrivi(c, FormatoXMLAPE::Versione3, c.cFileName, true, -1, QStringLiteral("EMILIA ROMAGNA"));
}
