/*
 * Builds the regional SACE certificate as an XML document and saves it only when no required code
 * is missing. ScriviXMLSACE takes the namespace from the settings, loads the code lists that go
 * with the date of issue and has DocumentoXMLSACE fill the document section by section. One
 * ScritturaSACE is shared by all sections: it reads the record, looks up codes, and gathers the
 * missing-data lines and the building's emissions. A section that lacks something notes a line and
 * goes on, so that the user sees all the gaps in one error.
 */
#include "certificates/regional/emilia_romagna/xml_sace.h"

#include "calc/routines/results/risultati_mensili.h"
#include "certificates/regional/common/software_registri.h"
#include "certificates/regional/emilia_romagna/contesto_sace.h"
#include "certificates/regional/emilia_romagna/lookup_sace.h"
#include "certificates/regional/emilia_romagna/xml_sace_impianti.h"
#include "certificates/regional/emilia_romagna/xml_sace_scrittura.h"
#include "certificates/regional/emilia_romagna/xml_sace_sezioni.h"
#include "certificates/xml/writing/errore_esportazione.h"
#include "common/number_text.h"
#include "common/physics/geografia.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/archives/comuni.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"

#include <cmath>

namespace {

// Serves both as the stored value of TIPOIMPIANTO_ACS to compare with and as the alternative
// wording when the combined plant is looked up in the region's list.
const QString kMistoSACE = QStringLiteral("Impianto termico MISTO per la climatizzazione e la produzione di ACS");
// A roof or basement of this type faces a heated space, and its transmittances are then left out
// of the file.
const QString kVersoRiscaldato = QStringLiteral("Verso ambiente riscaldato");
const QString kSoftwareHouse = QStringLiteral("Velmora S.r.l.");

// The limits compared with a margin far below the two decimals of the record, so that a value
// equal to its limit is not pushed over it by the binary form of 1.7 or 0.03.
bool NonOltreSACE(double valore, double limite)
{
    // The margin is 1e-9 for limits up to 1 in size and grows in proportion above: 1e-9 for 0.03,
    // 8.5e-8 for 85.
    return valore <= limite + 1e-9 * std::max(1.0, std::abs(limite));
}

// The 2021 reference building's ideal heating need per m² of useful area (code 70 of the
// building, in kWh); the need itself when the area is not positive, 0 when the row is missing.
double RiferimentoInvernaleSACE(ScritturaSACE &s)
{
    db::Table risultati;
    // Without the results table the reference is 0, and QualitaInvernaleSACE then rates any real
    // heating need as "Qualità bassa".
    if (!ApriRisultatiSACE(risultati, schema::prefisso::VERIFICA, s.contesto.fPraticaForm.NomeComponente()))
        return 0;
    Mensili mesi{};
    const double totale = LeggiRigaRisultatiMensili(risultati, QStringLiteral("_2021"), 70, mesi, kRisultatoProgetto,
                                                    true, false, kImpiantoNessuno);
    const double area = s.numero("SUPERFICIEUTILE");
    // A total of 4250 kWh over 100 m² gives 42.5 kWh/m², the unit in which EPI is compared with
    // it.
    return area > 0 ? totale / area : totale;
}

// The municipality's cadastral code: the list's entry named by the code of DATICOMUNI or by the
// municipality's name, else the cadastral sections that name it. False, and a missing line,
// when the record's municipality and province are not in the archive.
bool CodiceCatastaleSACE(ScritturaSACE &s, QString &codice)
{
    Pratica &pratica = s.contesto.fPraticaForm;
    // The project's own municipality database is used when its table has one, otherwise the shared
    // archives folder is opened. The table is a separate object, local to this function.
    db::Table comuni(pratica.DBISAMTableDATICOMUNI.database() ? pratica.DBISAMTableDATICOMUNI.database()
                                                              : db::Database::openFolder(os::sharedArchivesFolder()),
                     QStringLiteral("DATICOMUNI"));
    comuni.open();
    // The reason is joined to the line after a colon, hence its lowered first letter. front()
    // needs a text that is not empty, so CercaComune has to give a reason whenever it fails.
    if (QString motivo; !CercaComune(comuni, s.testo("COMUNE"), s.testo("PROVINCIA"), &motivo)) {
        s.manca(QStringLiteral("- il codice catastale del comune dell'edificio: ") + motivo.front().toLower() + motivo.mid(1));
        return false;
    }
    // Both fields are read from the row on which CercaComune left the table, so the search has to
    // come first.
    const QString nome = comuni.field(QStringLiteral("COMUNE")).asString();
    const QString catastale = comuni.field(QStringLiteral("CODICECATASTALE")).asString();
    // The cadastral code is tried before the name, and the first entry found wins; the name is
    // looked up in capitals.
    for (const QString &chiave : {catastale, nome.toUpper()}) {
        codice = s.cerca(RicercaSACE{QStringLiteral("CodiciCatastali"), QStringLiteral("Descrizione"), chiave, QStringLiteral("ID")});
        if (!codice.isEmpty())
            return true;
    }
    // The section's row is asked for IDCodiceCatastale, the municipality it belongs to, and not
    // for an identifier of the section itself.
    codice = s.cerca(RicercaSACE{QStringLiteral("CodiciCatastaliSezioni"), QStringLiteral("Sezione"), nome.toUpper(),
                                 QStringLiteral("IDCodiceCatastale"), {}, {}, true});
    if (codice.isEmpty())
        s.manca(QStringLiteral("- nell'elenco \"CodiciCatastali\" delle codifiche SACE nessuna voce attiva per il comune "
                               "\"%1\" (codice catastale \"%2\"), né una sezione che lo nomini in \"CodiciCatastaliSezioni\"")
                    .arg(nome, catastale));
    // True even when no code was found: the missing line is already noted, and ScriviXMLSACE does
    // not save while there is one. False is kept for a municipality that is not in the archive.
    return true;
}

// The program in the registry's list of validated software: by its maker, as the list may spell
// it (the company's full name, its short name, or the product's).
QString SoftwareSACE(ScritturaSACE &s, const char *risultato, bool richiesto)
{
    // The column to return is the caller's choice: "NCertificato" for the certificate number, "ID"
    // for the entry's identifier.
    const RicercaSACE ricerca{QStringLiteral("SoftwareDiCalcolo"), QStringLiteral("SoftwareHouse"), kSoftwareHouse,
                              QLatin1String(risultato)};
    const QStringList alternative{ProduttoreSoftwareRegistri(), QStringLiteral("Quovara")};
    // A required code goes through codiceRichiesto with the other names as alternatives. The
    // optional search below returns an empty text without noting a missing line here, so that the
    // caller can still fall back on the installation's setting.
    if (richiesto)
        return s.codiceRichiesto(ricerca, alternative);
    for (const QString &nome : QStringList{kSoftwareHouse} + alternative) {
        RicercaSACE r = ricerca;
        r.valore = nome;
        if (const QString codice = s.cerca(r); !codice.isEmpty())
            return codice;
    }
    return {};
}

// "Qualità alta" is listed by the Region as "Alta": the list's word first, the whole phrase too.
QString ClassePrestazionaleSACE(ScritturaSACE &s, const QString &qualita)
{
    // The last word is taken and capitalised, so "Qualità media" is searched as "Media". The guard
    // keeps parola[0] from being reached on an empty text.
    QString parola = qualita.section(u' ', -1);
    if (!parola.isEmpty())
        parola[0] = parola[0].toUpper();
    return s.codiceRichiesto(RicercaSACE{QStringLiteral("ClassePrestazionale"), QStringLiteral("ClassePrestazionale"),
                                         parola, QStringLiteral("IDClassePrestazionale")},
                             {qualita});
}

// A need of the year per square metre of useful area, as the winter one the file takes (EPH,nd);
// without an area the indices cannot be formed.
void ScriviFabbisognoSACE(ScritturaSACE &s, xml::Element c, const char *nome, const char *campo)
{
    // The record holds these needs as totals for the building: a QC of 3200 over 80 m² is written
    // as 40. The negated test stops a zero or negative area, and one that is not a number, before
    // the division.
    const double area = s.numero("SUPERFICIEUTILE");
    if (!(area > 0)) {
        s.manca(QStringLiteral("- la superficie utile (\"Superficie utile riscaldata (m²)\" nella pagina \"Fabbricato\" della "
                               "finestra SACE) è zero: i fabbisogni per metro quadro non si possono calcolare"));
        return;
    }
    ScritturaSACE::aggiungiNumero(c, QLatin1String(nome), s.numero(campo) / area);
}

void ScriviDataSACE(xml::Element padre, const char *nome, const QDate &data)
{
    // An invalid date, which is how an empty field arrives here, leaves the element out
    // altogether.
    if (data.isValid())
        ScritturaSACE::aggiungi(padre, QLatin1String(nome), FormattaDataSACE(data));
}

// From `IDTipoRilascio` to `IDTipologiaProduzioneACS`, then `IDCodiceCatastale` is written.
void ScriviIntestazioneSACE(ScritturaSACE &s, xml::Element c)
{
    // A reason below 1, so also one not chosen, is written as 3; the others keep their stored
    // value.
    const qint64 motivo = s.intero("MOTIVAZIONEATTESTATO");
    ScritturaSACE::aggiungi(c, QStringLiteral("IDTipoRilascio"), QString::number(motivo < 1 ? 3 : motivo));
    // For reason 1 the kind of work is fixed as new construction, for 2, 5 and 6 it comes from the
    // record, and for the remaining reasons the element is not written.
    if (motivo == 1)
        ScritturaSACE::aggiungi(c, QStringLiteral("IDTipoInterventoEdilizio"),
                                s.codice(QStringLiteral("TipoInterventoEdilizio"),
                                         QStringLiteral("Interventi di nuova costruzione")));
    else if (motivo == 2 || motivo == 5 || motivo == 6)
        s.codiceSePieno(c, QStringLiteral("IDTipoInterventoEdilizio"), QStringLiteral("TipoInterventoEdilizio"),
                        "TIPOINTERVENTOEDILIZIO");
    // The element is skipped only when the municipality itself is unknown, a case for which
    // CodiceCatastaleSACE has already noted its line.
    if (QString codice; CodiceCatastaleSACE(s, codice))
        ScritturaSACE::aggiungi(c, QStringLiteral("IDCodiceCatastale"), codice);
    // The stored plant type alone is not enough: IMPIANTOACS has to be set too, as the text may
    // remain in a record whose hot water plant is switched off.
    if (s.testo("TIPOIMPIANTO_ACS") == kMistoSACE && s.flag("IMPIANTOACS"))
        ScritturaSACE::aggiungi(
            c, QStringLiteral("IDTipologiaProduzioneACS"),
            s.codiceRichiesto(RicercaSACE{QStringLiteral("TipologiaProduzioneACS"), QStringLiteral("Descrizione"),
                                          QStringLiteral("Impianto combinato per climatizzazione invernale e produzione di "
                                                         "ACS (H+W)"),
                                          QStringLiteral("ID")},
                              {kMistoSACE}));
}

void ScriviProgettistiSACE(ScritturaSACE &s, xml::Element c)
{
    // Designers, works director, builder and permit belong only to reasons 1 and 2; for the others
    // the whole block is left out, even if the record has these fields filled.
    const qint64 motivo = s.intero("MOTIVAZIONEATTESTATO");
    if (motivo != 1 && motivo != 2)
        return;
    for (const auto &[nome, campo] :
         {std::pair{"NomeProgettistaArchitettonico", "PROGARCH_NOME"}, {"CognomeProgettistaArchitettonico", "PROGARCH_COGNOME"},
          {"AziendaProgettistaArchitettonico", "PROGARCH_AZIENDA"}, {"NomeProgettistaElettrico", "PROGELE_NOME"},
          {"CognomeProgettistaElettrico", "PROGELE_COGNOME"}, {"AziendaProgettistaElettrico", "PROGELE_AZIENDA"},
          {"NomeProgettistaMeccanico", "PROGMECC_NOME"}, {"CognomeProgettistaMeccanico", "PROGMECC_COGNOME"},
          {"AziendaProgettistaMeccanico", "PROGMECC_AZIENDA"}, {"NomeDirettore", "DIRLAV_NOME"},
          {"CognomeDirettore", "DIRLAV_COGNOME"}, {"Costruttore", "COSTRUTTORE"}})
        s.campoSePieno(c, QLatin1String(nome), campo);
    // The permit's code is the window's value plus 1: "Permesso di costruire", stored as 0, is
    // code 1 and is written like the others; only an empty field has no permit.
    if (!s.contesto.Campo(QStringLiteral("TITOLOABILITATIVO")).isNull() && s.intero("TITOLOABILITATIVO") >= 0)
        ScritturaSACE::aggiungi(c, QStringLiteral("IDTitoloAbilitativo"), QString::number(s.intero("TITOLOABILITATIVO") + 1));
    s.campoSePieno(c, QStringLiteral("NumeroTitoloAbilitativo"), "NUMTITOLOABILITATIVO");
    ScriviDataSACE(c, "DataTitoloAbilitativo", s.data("DATATITOLOABILITATIVO"));
}

void ScriviChiusureSACE(ScritturaSACE &s, xml::Element c)
{
    s.codiceSePieno(c, QStringLiteral("IDCaratteristicheEdilizie"), QStringLiteral("CaratteristicheEdilizie"),
                    "CARATTERISTICHEEDILIZIE");
    s.altroSePieno(c, QStringLiteral("CaratteristicheEdilizie"), QStringLiteral("IDCaratteristicheEdilizie"),
                   "ALTRACARATTERISTICHEEDILIZIE");
    // The five names of a row are spelled out because they cannot be derived from one another: the
    // roof's list is "ChiusureCoperturaOpache", but its free-text element is
    // "AltroChiusureCopertureOpache".
    for (const auto &[codice, lista, campo, altro, campoAltro] :
         {std::tuple{"IDChiusureVerticaliOpache", "ChiusureVerticaliOpache", "TIPOOPACHE_VERT", "AltroChiusureVerticaliOpache",
                     "ALTRATIPOOPACHE_VERT"},
          std::tuple{"IDChiusureCoperturaOpache", "ChiusureCoperturaOpache", "TIPOOPACHE_COPER", "AltroChiusureCopertureOpache",
                     "ALTRATIPOOPACHE_COPER"},
          std::tuple{"IDChiusureBasamento", "ChiusureBasamento", "TIPOBASAMENTO", "AltroChiusureBasamento",
                     "ALTRATIPOBASAMENTO"},
          std::tuple{"IDChiusureTrasparenti", "ChiusureTrasparenti", "TIPOVETRI", "AltroChiusureTrasparenti",
                     "ALTRATIPOVETRI"}}) {
        s.codiceSePieno(c, QLatin1String(codice), QLatin1String(lista), campo);
        s.altroSePieno(c, QLatin1String(altro), QLatin1String(codice), campoAltro);
    }
    s.campoNumero(c, QStringLiteral("TrasmittanzaInvolucro"), "U_MEDIA_OPACHE_VERT");
    s.campoNumero(c, QStringLiteral("TrasmittanzaUInvolucro"), "U_OPACHE_VERT");
    // Only roof and basement have this exception; the transmittances of walls and windows are
    // passed on whatever their type.
    if (s.testo("TIPOOPACHE_COPER") != kVersoRiscaldato) {
        s.campoNumero(c, QStringLiteral("TrasmittanzaCopertura"), "U_MEDIA_OPACHE_COPER");
        s.campoNumero(c, QStringLiteral("TrasmittanzaUCopertura"), "U_OPACHE_COPER");
    }
    if (s.testo("TIPOBASAMENTO") != kVersoRiscaldato) {
        s.campoNumero(c, QStringLiteral("TrasmittanzaBasamento"), "U_MEDIA_BASAMENTO");
        s.campoNumero(c, QStringLiteral("TrasmittanzaUBasamento"), "U_BASAMENTO");
    }
    s.campoNumero(c, QStringLiteral("TrasmittanzaInfissi"), "U_MEDIA_VETRI");
    s.campoNumero(c, QStringLiteral("TrasmittanzaUInfissi"), "U_VETRI");
}

void ScriviCoordinataSACE(ScritturaSACE &s, xml::Element c, const char *nome, const char *gradi, const char *primi,
                      const char *secondi)
{
    // The degrees decide alone: with 0 degrees the coordinate is left out, even if minutes or
    // seconds are given.
    if (s.intero(gradi) > 0)
        ScritturaSACE::aggiungiNumero(
            c, QLatin1String(nome), ConvertiGradiDecimali(int(s.intero(gradi)), int(s.intero(primi)), int(s.intero(secondi))));
}

// From `IDUnitaImmobiliare` to `fCertificatoNew`, the designers and the envelope among them.
void ScriviDatiCertificatoSACE(ScritturaSACE &s, xml::Element c)
{
    // The date of issue governs several choices below. Despite its name, primaDel2016 splits at 15
    // March 2016, so a certificate of 1 February 2016 still counts as an early one.
    const QDate emissione = s.data("DATAEMISSIONE");
    // An empty date of issue counts as an early one, as with the lookup file.
    const bool primaDel2016 = !emissione.isValid() || emissione < QDate(2016, 3, 15);
    s.campoSePieno(c, QStringLiteral("Indirizzo"), "INDIRIZZO");
    s.campoSePieno(c, QStringLiteral("NumeroCivico"), "CIVICO");
    // The list is searched by the code that CodiceDestinazioneUsoSACE gives, not by the text of
    // the record.
    if (s.pieno("DESTINAZIONEUSO"))
        ScritturaSACE::aggiungi(c, QStringLiteral("IDUnitaImmobiliare"),
                                s.codiceRichiesto(RicercaSACE{QStringLiteral("UnitaImmobiliare"),
                                                              QStringLiteral("CodiceUnitaImmobiliare"),
                                                              CodiceDestinazioneUsoSACE(s.testo("DESTINAZIONEUSO")),
                                                              QStringLiteral("ID")}));
    s.campoSePieno(c, QStringLiteral("Piano"), "PIANO");
    s.campoSePieno(c, QStringLiteral("Interno"), "INTERNO");
    s.codiceSePieno(c, QStringLiteral("IDClasseEnergetica"), QStringLiteral("ClasseEnergetica"), "CLASSE");
    ScriviDataSACE(c, "DataRilascio", emissione);
    s.codiceSePieno(c, QStringLiteral("IDTipoMetodologiaCalcolo"), QStringLiteral("TipoMetodologiaCalcolo"), "METODOLOGIACALCOLO");
    // The subtype goes only with a survey-based method. The test looks for "rilievo" anywhere in
    // the text and distinguishes capitals.
    if (s.testo("METODOLOGIACALCOLO").contains(QLatin1String("rilievo")))
        s.codiceSePieno(c, QStringLiteral("IDSottoTipoMetodologiaCalcolo"), QStringLiteral("SottoTipoMetodologiaCalcolo"),
                        "SOTTOMETODOLOGIACALCOLO");
    // from 15 March 2016 the software's own conformity certificate: its date as the installation sets it
    const QDate validazione = primaDel2016 ? QDate(2014, 12, 22) : os::programSettings().DataCertificatoSoftware;
    // Only the installation's date can be invalid here, since the early certificates use a fixed
    // one. The missing line is needed because ScriviDataSACE would drop the element without a
    // word.
    if (!validazione.isValid())
        s.manca(QStringLiteral("- la data del certificato CTI di conformità del software (impostazione "
                               "DataCertificatoSoftware dell'installazione)"));
    ScriviDataSACE(c, "DataValidazioneSoftware", validazione);
    // Early certificates take the number from the region's software list, later ones from the
    // installation's settings.
    ScritturaSACE::aggiungi(c, QStringLiteral("ValidazioneSoftware"),
                            primaDel2016 ? SoftwareSACE(s, "NCertificato", true) : os::programSettings().NumeroCertificatoSoftware);
    // the needs as the winter one, EPH,nd: per square metre of useful area (kWh/m²)
    for (const auto &[nome, campo] : {std::pair{"Eptot", "EPGLNREN"}, {"Eptotlim", "EPGLEDRIF"}, {"FabbisognoEnergiaInvernale", "EPI"}})
        s.campoNumero(c, QLatin1String(nome), campo);
    // These three fields are totals and are divided by the useful area, while the indices written
    // just above already are per square metre and go out as they stand.
    for (const auto &[nome, campo] : {std::pair{"FabbisognoEnergiaEstiva", "QC"}, {"FabbisognoEnergiaIlluminazione", "FABBILLUMINAZIONE"},
                                      {"FabbisognoEnergiaAcs", "QHW"}})
        ScriviFabbisognoSACE(s, c, nome, campo);
    for (const auto &[nome, campo] : {std::pair{"VolumeRiscaldato", "VOLUMELORDO"}, {"SuperficieUtile", "SUPERFICIEUTILE"}})
        s.campoNumero(c, QLatin1String(nome), campo);
    // Here an empty date does not count as an early one or a late one: the element is written only
    // for a known date of issue from 3 August 2016 on.
    if (emissione.isValid() && emissione >= QDate(2016, 8, 3))
        s.campoNumero(c, QStringLiteral("SuperficieUtileClimatizzata"), "SUPERFICIEUTILE");
    s.campoNumero(c, QStringLiteral("SuperficieDisperdente"), "SUPERFICIEDISPERDENTE");
    s.campoNumero(c, QStringLiteral("RapportoSv"), "RAPPORTOSV");
    ScriviProgettistiSACE(s, c);
    s.campoFlag(c, QStringLiteral("fImpiantoTermicoClimatizzazioneInvernale"), "IMPIANTORSC");
    s.campoFlag(c, QStringLiteral("fImpiantoTermicoClimatizzazioneEstiva"), "IMPIANTORFC");
    s.campoFlag(c, QStringLiteral("fImpiantoTermicoProduzioneAcs"), "IMPIANTOACS");
    s.campoFlag(c, QStringLiteral("fImpiantoIlluminazioneArtificiale"), "ILLUMINAZIONEINCLUSO");
    s.campoSePieno(c, QStringLiteral("AnnoCostruzione"), "ANNOCOSTRUZIONE");
    s.codiceSePieno(c, QStringLiteral("IDRifTipoAttestato"), QStringLiteral("RifTipoAttestato"), "RIFTIPOATTESATO");
    s.codiceSePieno(c, QStringLiteral("IDTipoOrigineDati"), QStringLiteral("TipoOrigineDati"), "TIPOORIGINEDATI");
    // The region's list comes first and the installation's identifier is the fallback; only when
    // both are empty is a missing line noted, naming both remedies.
    QString software = SoftwareSACE(s, "ID", false);
    if (software.isEmpty())
        software = os::programSettings().IdentificativoSoftwareSACE.trimmed();
    if (software.isEmpty())
        s.manca(QStringLiteral("- nell'elenco \"SoftwareDiCalcolo\" delle codifiche SACE nessuna voce attiva con \"SoftwareHouse\" "
                               "uguale a \"%1\" o \"%2\" o \"Quovara\", e l'identificativo del software nell'elenco regionale "
                               "non è impostato (impostazione IdentificativoSoftwareSACE dell'installazione)")
                    .arg(kSoftwareHouse, ProduttoreSoftwareRegistri()));
    ScritturaSACE::aggiungi(c, QStringLiteral("IDSoftwareDiCalcolo"), software);
    // EPI is the actual need and the 2021 reference building gives the limit; both are per square
    // metre, so the two can be compared directly.
    ScritturaSACE::aggiungi(c, QStringLiteral("IDClassePrestazionaleInvernale"),
                            ClassePrestazionaleSACE(s, QualitaInvernaleSACE(s.numero("EPI"), RiferimentoInvernaleSACE(s))));
    // Asol,est/Asup,utile as the calculation gives it, 0 included; a record without it (no
    // calculation's July row, no legal check) is named, never written as a figure of its own
    const bool asol = s.pieno("ASOLASUP");
    // The same flag governs three elements, the summer class here and ASolest and RapportoAS
    // further down, so they are either all written or all absent.
    if (!asol)
        s.manca(QStringLiteral("- il rapporto Asol,est/Asup,utile (\"Asol,est/Asup,utile\" nella pagina \"Fabbricato\" "
                               "della finestra SACE): il calcolo non lo ha dato; ricalcolare il progetto e riprendere i dati"));
    else
        ScritturaSACE::aggiungi(c, QStringLiteral("IDClassePrestazionaleEstiva"),
                                ClassePrestazionaleSACE(s, QualitaEstivaSACE(s.numero("ASOLASUP"), s.numero("YIE"))));
    ScriviChiusureSACE(s, c);
    // The three E1 uses count as 1 and everything else as 2, an empty use included.
    const QString destinazione = s.testo("DESTINAZIONEUSO");
    ScritturaSACE::aggiungi(c, QStringLiteral("IDDestinazioneUso"),
                            destinazione == QLatin1String("E1 (1)") || destinazione == QLatin1String("E1 (2)") ||
                                    destinazione == QLatin1String("E1 (3)")
                                ? QStringLiteral("1")
                                : QStringLiteral("2"));
    if (s.intero("NUMEROUNITA") > 0)
        ScritturaSACE::aggiungi(c, QStringLiteral("NumeroUnitaImmobiliari"), QString::number(s.intero("NUMEROUNITA")));
    s.campoSePieno(c, QStringLiteral("Cap"), "CAP");
    s.campoNumero(c, QStringLiteral("SuperficieUtileRaffrescata"), "SUPERFICIEUTILERFC");
    s.campoNumero(c, QStringLiteral("VolumeLordoRaffrescato"), "VOLUMELORDORFC");
    s.campoFlag(c, QStringLiteral("fVentilazioneMeccanica"), "VENTILAZIONEINCLUSO");
    s.campoFlag(c, QStringLiteral("fTrasportoPersoneCose"), "TRASPORTOINCLUSO");
    ScriviCoordinataSACE(s, c, "CoordinateEdificio_Lat", "LATITUDINEGRADI", "LATITUDINEPRIMI", "LATITUDINESECONDI");
    ScriviCoordinataSACE(s, c, "CoordinateEdificio_Long", "LONGITUDINEGRADI", "LONGITUDINEPRIMI", "LONGITUDINESECONDI");
    if (s.numero("EPHNDLIM") > 0)
        s.campoNumero(c, QStringLiteral("EPHndlimite"), "EPHNDLIM");
    if (s.numero("YIE") > 0)
        s.campoNumero(c, QStringLiteral("YIE"), "YIE");
    // The record has the ratio and the file wants the area: 0.0254 over 100 m² of useful area
    // gives 2.54 m².
    if (asol)
        ScritturaSACE::aggiungiNumero(c, QStringLiteral("ASolest"), s.numero("ASOLASUP") * s.numero("SUPERFICIEUTILE"));
    s.campoFlag(c, QStringLiteral("fEnergiaEdificioZero"), "ENERGIAQUASIZERO");
    // A negative export is written as 0, and the element is always present.
    ScritturaSACE::aggiungiNumero(c, QStringLiteral("EnergiaEsportata"), std::max(0.0, s.numero("ENERGIAESPORTATA")));
    // The general energy carrier is the same for every certificate: grid electricity, with a
    // shorter wording as the alternative if the list spells it so.
    ScritturaSACE::aggiungi(c, QStringLiteral("IDVettoreEnergeticoGenerale"),
                            s.codiceRichiesto(RicercaSACE{QStringLiteral("VettoreEnergetico"), QStringLiteral("Descrizione"),
                                                          QStringLiteral("Energia elettrica da rete"), QStringLiteral("ID")},
                                              {QStringLiteral("Energia elettrica")}));
    ScritturaSACE::aggiungi(c, QStringLiteral("fRequisitiSoftwareDiCalcolo"), QStringLiteral("1"));
    ScritturaSACE::aggiungi(c, QStringLiteral("fSoftwareDiCalcoloSemplificato"), QStringLiteral("0"));
    s.codiceSePieno(c, QStringLiteral("IDClasseEnergeticaY"), QStringLiteral("ClasseEnergetica"), "RIFERIMENTINEWCLASSE");
    s.campoSePieno(c, QStringLiteral("MiglioramentoPrestazioneEnergetica"), "NOTE");
    s.campoFlag(c, QStringLiteral("fSopralluogo"), "SOPRALLUOGO");
    ScriviDataSACE(c, "DataSopralluogo", s.data("DATA_SOPRALLUOGO"));
    s.campoFlag(c, QStringLiteral("fEdificioPrivoImpianto"), "RSCASSENTE");
    s.campoFlag(c, QStringLiteral("fEdificioPrivoImpiantoAcs"), "ACSASSENTE");
    // The useful area also stands for the walkable one, but unlike SuperficieUtile above only when
    // it is greater than zero.
    if (s.numero("SUPERFICIEUTILE") > 0)
        s.campoNumero(c, QStringLiteral("SuperficieUtileCalpestabile"), "SUPERFICIEUTILE");
    // the ratio to the 4 decimals of the calculation (and of the national file): with 2 a value
    // of 0.0254 would read 0.03, the limit itself
    if (asol)
        ScritturaSACE::aggiungi(c, QStringLiteral("RapportoAS"),
                                FormattaNumeroPunto(s.numero("SUPERFICIEUTILE") > 0 ? s.numero("ASOLASUP") : 0.0, 4));
    // For the renewable index and for the new-building reference a zero means no value, and the
    // element is left out instead of being written as 0.
    if (s.numero("EPGLREN") > 0)
        s.campoNumero(c, QStringLiteral("Eptotrinn"), "EPGLREN");
    if (s.numero("RIFERIMENTINEWEPGLNREN") > 0)
        s.campoNumero(c, QStringLiteral("EptotNc"), "RIFERIMENTINEWEPGLNREN");
    // the year of the certificate's issue; a certificate without its date is a missing-data line
    // of the check
    if (emissione.isValid())
        ScritturaSACE::aggiungi(c, QStringLiteral("Anno"), QString::number(emissione.year()));
    // Written as the word "true", unlike the two software flags above, which are "1" and "0".
    ScritturaSACE::aggiungi(c, QStringLiteral("fCertificatoNew"), QStringLiteral("true"));
}

} // namespace

// Both limits belong to the better class. With a reference of 40, a need of 40 is "Qualità alta",
// 68 is still "Qualità media" (1.7 times 40) and 68.1 is "Qualità bassa".
QString QualitaInvernaleSACE(double ephnd, double riferimento)
{
    if (NonOltreSACE(ephnd, riferimento))
        return QStringLiteral("Qualità alta");
    return NonOltreSACE(ephnd, 1.7 * riferimento) ? QStringLiteral("Qualità media") : QStringLiteral("Qualità bassa");
}

// Two tests, solar area within 0.03 and YIE within 0.14: both passed give "Qualità alta", one
// gives "Qualità media", none "Qualità bassa". So 0.05 with 0.10 is media, and 0.05 with 0.20 is
// bassa.
QString QualitaEstivaSACE(double asolSuAsup, double yie)
{
    const bool inerzia = NonOltreSACE(yie, 0.14);
    if (NonOltreSACE(asolSuAsup, 0.03))
        return inerzia ? QStringLiteral("Qualità alta") : QStringLiteral("Qualità media");
    return inerzia ? QStringLiteral("Qualità media") : QStringLiteral("Qualità bassa");
}

// Missing codes do not stop the construction: the document is returned in any case, and a caller
// that passes no list for mancanti cannot tell that it is incomplete.
xml::Document DocumentoXMLSACE(ContestoSACE &contesto, const xml::Document &lookup, const QString &spazioNomi,
                               QStringList *mancanti)
{
    ScritturaSACE s(contesto, lookup);
    xml::Document documento = xml::Document::create(QStringLiteral("Cert2016"));
    documento.root().setAttribute(QStringLiteral("xmlns"), spazioNomi);
    xml::Element c = documento.root().appendChild(QStringLiteral("Certificato"));
    ScriviIntestazioneSACE(s, c);
    ScriviDatiCertificatoSACE(s, c);
    ScriviDatiCatastaliSACE(s, c);
    ScriviProprietariSACE(s, c);
    ScriviInterventoTotaleSACE(s, c);
    ScriviSistemiImpiantoSACE(s, c);
    // The writer is new for each document, so its emissions total holds only what the sections
    // above have put into it; this line has to stay after them. The area test avoids a division by
    // zero.
    if (s.emissioniEdificio > 0 && s.numero("SUPERFICIEUTILE") > 0)
        ScritturaSACE::aggiungiNumero(c, QStringLiteral("IndiceEmissioneCO2"), s.emissioniEdificio / s.numero("SUPERFICIEUTILE"));
    ScriviInterventiMigliorativiSACE(s, c);
    // Works on the whole certificate element, so it has to follow all the sections that add to it.
    RinominaSistemiSACE(c);
    // Runs before the caller has looked at the missing lines, so it takes place even when
    // ScriviXMLSACE then refuses to save.
    SalvaEmissioniSACE(s);
    if (mancanti)
        *mancanti = s.mancanti;
    return documento;
}

void ScriviXMLSACE(ContestoSACE &contesto, const QString &file)
{
    // Checked before anything is loaded or built: without the namespace the root element could not
    // be written as the region expects.
    const QString spazioNomi = os::programSettings().NamespaceXMLSACE.trimmed();
    if (spazioNomi.isEmpty())
        throw ErroreEsportazioneXML(QStringLiteral(
            "manca lo spazio dei nomi del file SACE della Regione Emilia-Romagna (impostazione NamespaceXMLSACE "
            "dell'installazione)"));
    // A null field becomes an invalid date, the form in which the lookup choice and the sections
    // recognise a missing date of issue.
    const db::Field data = contesto.Campo(QStringLiteral("DATAEMISSIONE"));
    const QDate emissione = data.isNull() ? QDate() : data.asDate();
    const xml::Document lookup = CaricaLookupSACE(os::programSettings().SystemPath2015, emissione);
    QStringList mancanti;
    const xml::Document documento = DocumentoXMLSACE(contesto, lookup, spazioNomi, &mancanti);
    // Nothing has been written to the file up to here, so an incomplete certificate leaves
    // whatever is at that path untouched. The message names the code file for the same date with
    // which the lookup was loaded.
    if (!mancanti.isEmpty())
        throw ErroreEsportazioneXML(QStringLiteral("le codifiche della Regione (%1) o il quadro SACE non danno tutti i codici "
                                                   "che il file richiede:\n%2\nAggiornare il file delle codifiche con quello "
                                                   "della Regione Emilia-Romagna o correggere la scelta nella finestra SACE.")
                                        .arg(NomeFileLookupSACE(emissione), mancanti.join(u'\n')));
    documento.save(file, xml::Layout::Tabbed);
}
