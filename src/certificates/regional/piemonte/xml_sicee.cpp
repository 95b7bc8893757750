/*
 * Turns the summary record into the registry's XML file. A constant table gives, for each value
 * element, the record field and the rule that makes its text; DocumentoSICEE walks it in order and
 * appends one child per row. The conversions share one list of missing fields, filled while the
 * document is built and examined only afterwards by EsportaFileSICEE, which saves or refuses.
 * ScriviXMLSICEE wraps this for the window, with the check of the settings before it and the
 * messages after it.
 */
#include "certificates/regional/piemonte/xml_sicee.h"

#include "certificates/regional/common/regime_registri.h"
#include "certificates/regional/piemonte/contesto_sicee.h"
#include "certificates/regional/piemonte/etichette_sicee.h"
#include "certificates/regional/common/impostazioni_registri.h"
#include "certificates/regional/piemonte/xml_sicee_codici.h"
#include "certificates/regional/piemonte/xml_sicee_valori.h"
#include "common/messages.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/xml/xml_error.h"
#include "project/document/pratica.h"

namespace {
// in a namespace of its own: the short names of the table meet no other file's in a unity batch
namespace elementi_sicee {

// The rule picks the conversion in ValoreElementoSICEE and thereby which other members of a row
// count: the two text rules use misura, Intero adds obbligo, Numero also cifre and seVuoto, Data
// reads obbligo alone, Codice calls codice, and Flag needs nothing more. A new rule needs its own
// case there, or its elements come out empty.
enum class RegolaSICEE { Testo, TestoObbligatorio, Intero, Numero, Flag, Data, Codice };

using CodiceSICEE = QString (*)(const QString &testo, QStringList &mancanti);

// These two adapt conversions that take no list to the common signature. The list is ignored, so
// an efficiency class left empty never stops the export.
QString ClasseEfficienzaSICEE(const QString &testo, QStringList &) { return CodiceClasseEfficienzaSICEE(testo); }
QString ClasseEfficienzaAcsSICEE(const QString &testo, QStringList &) { return CodiceClasseEfficienzaAcsSICEE(testo); }

// One value element: its name, the record's field and how the field becomes its text.
struct ElementoSICEE {
    // Plain C strings keep the row a literal type, which lets the whole table be constexpr.
    const char *elemento;
    // The field is looked up by this name at each export, so the spelling has to be exactly that
    // of the record.
    const char *campo;
    RegolaSICEE regola;
    // Not read for Flag, Data and Codice. The rows are filled by position, so a Codice row writes
    // 0 here just to reach the members after it.
    int misura = 0;  // width of a text, decimals of a number
    // Passed on only by Intero, Numero and Data. A text is made required by the rule
    // TestoObbligatorio, and a Codice row leaves the decision to its function: changing Si to No
    // in such a row changes nothing in the output.
    ObbligoSICEE obbligo = ObbligoSICEE::Facoltativo;
    // Must be set in each Codice row, because it is called without a test for null; the other
    // rules never look at it.
    CodiceSICEE codice = nullptr;
    // The default suits nearly all numbers. BOSCOEQUIVALENTE asks for 17, enough to tell any two
    // doubles apart, and QUOTA_RINNOV for 6.
    int cifre = 14;                // significant digits of a number
    const char *seVuoto = "";      // a number without a value
};

using enum RegolaSICEE;
// Short names that keep the rows of the table on one line; they stand for the obligation handed to
// the field conversions.
constexpr ObbligoSICEE Si = ObbligoSICEE::Obbligatorio;
constexpr ObbligoSICEE NonZero = ObbligoSICEE::NonZero;
constexpr ObbligoSICEE No = ObbligoSICEE::Facoltativo;

// The value elements, children of the root after `aziendaCertificata`, in the order of the
// registry's import schema.
constexpr ElementoSICEE kElementiSICEE[] = {
    {"indirizzoAce", "INDIRIZZO", Testo, 160},
    {"civicoAce", "CIVICO", Testo, 10},
    {"capAce", "CAP", Testo, 5},
    {"sezione", "SEZIONE", Testo, 5},
    {"foglio", "FOGLIO", Testo, 5},
    {"particella", "PARTICELLA", Testo, 9},
    {"subalterno", "SUB", Testo, 4},
    {"piano", "PIANO", Intero, 3},
    {"pianiTotali", "TOTPIANI", Testo, 3},
    {"numeroAppartamenti", "TOTUNITA", Testo, 3},
    {"scala", "SCALA", Testo, 10},
    {"interno", "INTERNO", Testo, 10},
    {"noteAce", "NOTE", Testo, 2000},
    {"nomeCoCertificatore", "COCERT_NOME", Testo, 200},
    {"cognomeCoCertificatore", "COCERT_COGNOME", Testo, 30},
    {"matricolaCoCertificatore", "COCERT_MATRICOLA", Testo, 6},
    {"destinazioneUso", "DESTINAZIONEUSO", Codice, 0, Si, CodiceDestinazioneUsoSICEE},
    {"edificioPubblico", "EDIFICIOPUBBLICO", Flag},
    {"annoCostruzione", "ANNOCOSTRUZIONE", Intero, 4, Si},
    {"annoUltimaRistrutturazione", "ANNORISTRUTTURAZIONE", Intero, 4},
    {"tipologiaEdificio", "TIPOEDIFICIO", TestoObbligatorio, 200},
    {"volumeLordoRiscaldato", "VOLUMELORDO", Numero, 4, NonZero},
    {"superficieDisperdenteTot", "SUPERFICIEDISPERDENTE", Numero, 4, Si},
    {"fattoreForma", "RAPPORTOSV", Numero, 4, Si},
    {"trasmittanzaSupOpache", "U_MEDIA_OPACHE", Numero, 4, Si},
    {"trasmittanzaSupTrasparenti", "U_MEDIA_VETRI", Numero, 4, NonZero},
    {"zonaClimatica", "ZONACLIMATICA", TestoObbligatorio, 1},
    {"gradiGiorno", "GRADIGIORNO", Intero, 6, Si},
    {"superficieUtile", "SUPERFICIEUTILE", Numero, 4, NonZero},
    {"fabbisognoEnergiaUtileIdeale", "QH", Numero, 4, Si},
    {"limNormativoRegionale", "QH_LIM", Numero, 4, Si},
    {"fabbisognoEnergiaUtileAcs", "QHW", Numero, 4, Si},
    {"fabbisognoEnergiaUtileAcsFontiRinno", "QACS_RINNOVABILI", Numero, 4, Si},
    {"indicePrestazioneEnergAcsEpacs", "EPACS", Numero, 4, Si},
    {"rendimentoGenerazione", "ETAGN", Numero, 4},
    {"rendimentoRegolazione", "ETARG", Numero, 4},
    {"rendimentoEmissione", "ETAE", Numero, 4},
    {"rendimentoDistribuzione", "ETAD", Numero, 4},
    {"rendimentoMedioGlobaleImpiantoTermicoEtag", "ETAG", Numero, 4, Si},
    {"indicePrestazioneEnergRiscaldamentoEpi", "EPI", Numero, 4, Si},
    {"indicePrestazioneEnergGlobaleEplordo", "EPI_LORDO", Numero, 4, Si},
    {"fabbisognoEnergiaUtileIdealeTorino", "QH_TO", Numero, 4, Si},
    {"limiteNormativaRegionaleTorino", "QH_LIM_TO", Numero, 4, Si},
    {"indicePrestazioneEnergRiscaldamentoEpiTorino", "EPI_TO", Numero, 4, Si},
    {"fabbisognoEnergiaUtileAcsTorino", "QHW_TO", Numero, 4, Si},
    {"fabbisognoEnergiaUtileAcsFontiRinnoTorino", "QACS_RINNOVABILI_TO", Numero, 4, Si},
    {"indicePrestazioneEnergAcsEpacsTorino", "EPACS_TO", Numero, 4, Si},
    {"indicePrestazioneEnergGlobaleEplordoTorino", "EPI_LORDO_TO", Numero, 4, Si},
    {"codiceClasseEnergica", "CLASSEENERGETICA", Codice, 0, Si, CodiceClasseEnergeticaSICEE},
    {"motivazioneRilascio", "MOTIVAZIONE", Codice, 0, Si, CodiceMotivazioneSICEE},
    {"metodologiaCalcoloAdottata", "METODOCALCOLO", TestoObbligatorio, 100},
    {"softwareUtilizzato", "SOFTWARE", TestoObbligatorio, 100},
    {"denominazioneProduttore", "PRODUTTORE", TestoObbligatorio, 100},
    {"rispondenzaUNITS11300", "RISPONDENZAUNI11300", TestoObbligatorio, 1000},
    {"classeEnergGlobaleNazionaleEdificio", "CLASSENAZIONALE", Codice, 0, Si, CodiceClasseNazionaleSICEE},
    {"indicePrestazioneEnergRaggiungibile", "EPGL_RAGGIUNGIBILE", Numero, 4, Si},
    {"indicePrestazioneEnergRiscaldamentoNazionaleEpiNaz", "EPI_NAZIONALE", Numero, 4, Si},
    {"limiteNormativoNazionaleRiscaldamento", "EPI_LIM_NAZIOANLE", Numero, 4, Si},
    {"qualitaTermicaEstivaEdificio", "QUALITAINVOLUCRO", Codice, 0, Si, CodiceQualitaEstivaSICEE},
    {"limiteNormativoRegionaleImpiantoTermico", "ETAG_LIM_NAZIOANLE", Numero, 4, NonZero},
    {"coefficientePrestazionePompaCalore", "COPPOMPA", Numero, 4},
    {"limiteNormativoPrestazionePompa", "COPPOMPA_LIM", Numero, 4},
    {"altreInformazioniEnergetiche", "ALTREINFO", Testo, 2000},
    {"dataSopralluogo", "DATASOPRALLUOGO", Data},
    {"noteSopralluogo", "NOTESOPRALLUOGO", Testo, 2000},
    {"datiRedazioneSopralluogo", "DATIREDAZIONE", Codice, 0, Si, CodiceOrigineDatiSICEE},
    {"dataRichiestaTitoloAbilitativoCostrRistr", "DATAAPPLICAZIONE", Data},
    {"rispettoObblighiNormativi", "RISPETTOOBBLIGHI", Flag},
    {"motivoNonConformita", "PERCHENO", Testo, 2000},
    {"noteNormativa", "ULTERIORINOTE", Testo, 2000},
    {"bollinoImpianto", "CONBOLLINO", Flag},
    {"numeroBollinoImpianto", "NUMEROBOLLINO", Testo, 20},
    {"codiceImpianto", "CODICEIMPIANTO", TestoObbligatorio, 50},
    {"annoInstallazioneGeneratoreRiscaldamento", "ANNOINSTALLAZIONE_GEN", Intero, 4},
    {"potenzaNominaleComplessivaRiscaldamento", "POTENZANOMINALE", Numero, 4, Si},
    {"classeEfficienzaEnergeticaRiscaldamento", "CLASSE_GEN", Codice, 0, No, ClasseEfficienzaSICEE},
    {"fonteEnergeticaUtilizzataRiscaldamento", "COMBUSTIBILE", Codice, 0, Si, CodiceFonteEnergeticaSICEE},
    {"unitaImmobiliariServite", "UNITASERVITE", Testo, 20},
    {"contabilizzazioneRipartizione", "CONTABILIZZAZIONE", Flag},
    {"tipoImpianto", "TIPOIMPIANTO", Codice, 0, Si, CodiceTipoImpiantoSICEE},
    {"tipoTerminaliErogazione", "TIPOEROGAZIONE", Testo, 100},
    {"tipoDistribuzione", "TIPODISTRIBUZIONE", Testo, 100},
    {"tipoRegolazione", "TIPOREGOLAZIONE", Testo, 100},
    {"annoInstallazioneGeneratoreAcs", "ANNOINSTALLAZIONE_ACS", Intero, 4},
    {"potenzaNominaleComplessivaAcs", "PN_ACS", Numero, 4},
    {"indicePrestazioneEnergGlobaleLimiteTorino", "EPI_LORDO_LIM_TO", Numero, 4},
    {"classeEfficienzaEnergeticaAcs", "CLASSE_ACS", Codice, 0, No, ClasseEfficienzaAcsSICEE},
    {"fonteEnergeticaUtilizzataAcs", "COMBUSTIBILE_ACS", Codice, 0, Si, CodiceFonteEnergeticaAcsSICEE},
    {"emissioniGasSerra", "GASSERRA", Numero, 4, Si},
    {"superficieBoscoEquivalente", "BOSCOEQUIVALENTE", Numero, 5, Si, nullptr, 17},
    {"annualeTermicoFossile", "TERMICO_FOSSILE", Numero, 4},
    {"annualeElettricoFossile", "ELETTRICO_FOSSILE", Numero, 4},
    {"annualeTermicoFontiRinnovabili", "TERMICO_RINNOV", Numero, 4},
    {"annualeElettricoFontiRinnovabili", "ELETTRICO_RINNOV", Numero, 4},
    {"medioComplessivoTermico", "TERMICO_3ANNI", Numero, 4},
    {"medioComplessivoElettrico", "ELETTRICO_3ANNI", Numero, 4},
    {"tecnologieUsoFontiRinnovabili", "TECONOLOGIE_RINNOV", Testo, 500},
    {"annoInstallazione", "ANNO_RINNOV", Intero, 4},
    {"energiaTermicaProdotta", "PROD_TERMICO_RINNOV", Numero, 4},
    {"energiaElettricaProdotta", "PROD_ELETTRICO_RINNOV", Numero, 4},
    {"autoconsumoTermico", "AUTOCONSUMO_TERMICO_RINNOV", Numero, 4},
    {"autoconsumoElettrico", "AUTOCONSUMO_ELETTRICO_RINNOV", Numero, 4},
    // a share not given is none
    {"quotaEnergiaCopertaFontiRinnovabili", "QUOTA_RINNOV", Numero, 2, No, nullptr, 6, "0.00"},
};

// The row for VOLUMELORDO ends as NumeroSICEE with 4 decimals, NonZero, 14 digits and an empty
// text for no value; the row for DESTINAZIONEUSO holding "E1 (1)" ends in
// CodiceDestinazioneUsoSICEE and gives "2". Missing required fields are added to mancanti by the
// conversion called, while a text is returned in either case.
QString ValoreElementoSICEE(ContestoSICEE &contesto, const ElementoSICEE &e, QStringList &mancanti)
{
    const db::Field campo = contesto.Campo(QLatin1String(e.campo));
    switch (e.regola) {
    case Testo: return TestoSICEE(campo, e.misura);
    case TestoObbligatorio: return TestoObbligatorioSICEE(campo, e.misura, mancanti);
    case Intero: return InteroSICEE(campo, e.misura, e.obbligo, mancanti);
    case Numero: return NumeroSICEE(campo, e.misura, e.obbligo, mancanti, e.cifre, QLatin1String(e.seVuoto));
    case Flag: return FlagSICEE(campo);
    case Data: return DataSICEE(campo, e.obbligo, mancanti);
    case Codice: return e.codice(campo.asString(), mancanti);
    }
    // Reached only by a value outside the enumeration. The switch has no default label, so a
    // compiler can warn about an enumerator without a case.
    return {};
}

// The child is added even when the text is empty, so the sequence of elements is the same for
// every record. The parent is a handle taken by value: the child still lands in the caller's
// document.
void AggiungiFiglioSICEE(xml::Element padre, const char *nome, const QString &testo)
{
    padre.appendChild(QLatin1String(nome)).setText(testo);
}

} // namespace elementi_sicee
} // namespace

// The list is appended to and not cleared here, so the caller passes an empty one. The document is
// always built to the end, missing fields or not, and it is up to the caller not to save it when
// the list has entries.
xml::Document DocumentoSICEE(ContestoSICEE &contesto, QStringList &mancanti)
{
    xml::Document documento = xml::Document::create(QStringLiteral("certificato"));
    xml::Element radice = documento.root();
    // The xsi prefix is used here before the next line declares it; the order of attributes has no
    // meaning in XML.
    radice.setAttribute(QStringLiteral("xsi:noNamespaceSchemaLocation"), QStringLiteral("siceeimport-2.0.1.xsd"));
    radice.setAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    // The same version number is part of the schema's file name above, so the two have to change
    // together.
    radice.setAttribute(QStringLiteral("versione"), QStringLiteral("2.0.1"));

    // This block comes before the loop because children are written in the order in which they are
    // appended. For the same reason PRODUTTORE and SOFTWARE head the list of missing fields. Both
    // fields are read again by the table, there with a width of 100 where 160 is used here.
    xml::Element azienda = radice.appendChild(QStringLiteral("aziendaCertificata"));
    elementi_sicee::AggiungiFiglioSICEE(azienda, "ragioneSociale",
                        TestoObbligatorioSICEE(contesto.Campo(QStringLiteral("PRODUTTORE")), 160, mancanti));
    elementi_sicee::AggiungiFiglioSICEE(azienda, "software",
                        TestoObbligatorioSICEE(contesto.Campo(QStringLiteral("SOFTWARE")), 160, mancanti));
    // Taken from the program settings and not from the record; it is written as it is, without the
    // check for a required value.
    elementi_sicee::AggiungiFiglioSICEE(azienda, "email", os::programSettings().EmailAssistenza);

    for (const elementi_sicee::ElementoSICEE &e : elementi_sicee::kElementiSICEE)
        elementi_sicee::AggiungiFiglioSICEE(radice, e.elemento, elementi_sicee::ValoreElementoSICEE(contesto, e, mancanti));
    return documento;
}

// There are three ways out: refused for the territory, refused for missing fields, or saved. The
// first two leave scritto false and the reason in messaggio; mancanti has entries only in the
// second.
EsitoSICEE EsportaFileSICEE(ContestoSICEE &contesto, const QString &file)
{
    EsitoSICEE esito;
    // An empty text means that the registry accepts the project's territory. The test comes before
    // the record is read, so a project from elsewhere gets this reason and not a list of missing
    // fields.
    if (esito.messaggio = RifiutoTerritorioRegistro(RegistroRegionale::Piemonte, contesto.fPraticaForm); !esito.messaggio.isEmpty())
        return esito;
    // The whole record is converted before the list is examined, which lets one report name all
    // the missing fields and not just the first.
    const xml::Document documento = DocumentoSICEE(contesto, esito.mancanti);
    if (!esito.mancanti.isEmpty()) {
        esito.messaggio = RapportoCampiMancantiSICEE(esito.mancanti);
        return esito;
    }
    documento.save(file, xml::Layout::Tabbed);
    // Set only after save has returned: when save throws, no result claims that the file was
    // written.
    esito.scritto = true;
    esito.messaggio = QStringLiteral("Esportazione completata, il file ") + file + QStringLiteral(" è stato creato.");
    return esito;
}

bool ScriviXMLSICEE(ContestoSICEE &contesto, const QString &file)
{
    // With incomplete settings for this registry the record is not read and no file is touched.
    if (!ImpostazioniRegistroComplete(RegistroRegionale::Piemonte))
        return false;
    // Declared outside the try block so that both handlers can fill it and share the single
    // message at the end.
    QString errore;
    try {
        const EsitoSICEE esito = EsportaFileSICEE(contesto, file);
        // The result converts to true only when the file was written, so a refusal takes the error
        // box although nothing was thrown.
        if (esito)
            MostraMessaggio(esito.messaggio);
        else
            MostraMessaggioErrore(esito.messaggio);
        return esito.scritto;
    } catch (const xml::Error &e) {
        errore = e.message();
    } catch (const db::Error &e) {
        errore = e.message();
    }
    // Only the two handlers lead here, since the try block always returns; other exception types
    // go on to the caller.
    MostraMessaggioErrore(QStringLiteral("Impossibile creare il file XML per SICEE: %1").arg(errore));
    return false;
}
