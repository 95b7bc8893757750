// Every variable of a composition, in the order of replacement: the field variables of the
// project's tables, the province's irradiation and the technician, then the computed texts.

#include "documents/templates/stampa_documenti_form.h"
#include "documents/templates/testi_pratica.h"

#include "common/months.h"
#include "project/document/pratica.h"

namespace {

// Fields of DATI that come before the monthly ones. The position in these lists is the order in
// which the rows are appended, and so the order of replacement; moving a name moves its
// replacement.
constexpr const char *kDatiPrima[] = {
    "COMUNE", "SIGLA", "OGGETTOOPERA", "TITOLOEDILIZIO", "PERMESSONUMERO", "PERMESSODATA", "UBICAZIONE",
    "TEMPERATURA", "TEMPERATURAMAXESTIVA", "GRADIGIORNO", "ZONACLIMA", "GGRISCALDAMENTO", "GGRAFFRESCAMENTO",
    "VELOCITAVENTO", "UMIDITARELATIVA",
};

// Fields of the same DATI table, kept apart because their rows follow the monthly GLASER ones.
constexpr const char *kDatiDopo[] = {"VOLUMELORDO", "SUPERFICIEINVOLUCRO", "NUMEROUNITA"};

constexpr const char *kDatiDgn[] = {
    "OGGETTODIAGNOSI", "NONCONFORMITA", "VITAIMPIANTI", "TASSOSCONTO", "TASSOINFLAZIONE", "AUMENTOENERGIA",
    "DIFFERENZAFT",
};

constexpr const char *kGeneratore[] = {
    "SISTEMAREGOLAZIONE", "TIPOPRODOTTO", "FABBCOMBUSTIBILE", "FABBENERGIARETE", "FABBENERGIALOCALE",
    "FABBCOMBUSTIBILEACQUA", "FABBENERGIARETEACQUA", "FABBENERGIALOCALEACQUA",
};

// Some names, such as VOLUMELORDO and GRADIGIORNO, are also fields of DATI. The prefix separates
// them: "DATI.VOLUMELORDO" and "QUALIFICAZIONE.VOLUMELORDO" are two variables read from two
// tables.
constexpr const char *kQualificazione[] = {
    "UBICAZIONE", "ANNOCOSTRUZIONE", "PROPRIETA", "DESTINAZIONEUSO", "TIPOLOGIA", "TIPOLOGIACOSTRUTTIVA",
    "VOLUMELORDO", "SUPERFICIEDISPERDENTE", "RAPPORTOSV", "SUPERFICIEUTILE", "MANUTENZIONEEDIFICIO",
    "ANNOGENERATORE", "TIPOIMPIANTO", "TIPOTERMINALI", "TIPODISTRIBUZIONE", "TIPOREGOLAZIONE", "TIPOGENERATORE",
    "COMBUSTIBILE", "POTENZANOMINALE", "MANUTENZIONEIMPIANTO", "ZONACLIMATICA", "GRADIGIORNO",
    "TIPOLOGIARINNOVABILI", "NORMETECNICHE", "METODOCALCOLO", "PARAMETRICLIMATICI", "DESCRIZIONEEDIFICIO",
    "FABBISOGNOANNUO", "EPI", "UNITAMISURAEPI", "EPILIM", "RACCOMANDAZIONI", "COMPILATORE",
};

// Like the QUALIFICAZIONE and AUTODICHIARAZIONEG fields, these are read from the caller's own
// table when the form has one, otherwise from the project's.
constexpr const char *kSchedaInformativa[] = {
    "DATIANAGRAFICI", "TITOLOLAVORI", "OGGETTOINTERVENTO", "UBICAZIONE", "COMMA", "RISPARMIOENERGIA",
    "COSTOINTERVENTO", "IMPORTOUTILIZZATO", "COSTOSPESE", "MEMOSOLARE", "MEMOCLIMATIZZATORE",
};

constexpr const char *kAutodichiarazione[] = {
    "NOMINATIVO", "CITTANASCITA", "PROVINCIANASCITA", "DATANASCITA", "CITTARESIDENZA", "PROVINCIARESIDENZA",
    "VIARESIDENZA", "CIVICORESIDENZA", "TELEFONO", "CODICEFISCALE", "PARTITAIVA", "QUALITA", "CITTAEDIFICIO",
    "PROVINCIAEDIFICIO", "VIAEDIFICIO", "CIVICOEDIFICIO", "CATASTOFOGLIO", "CATASTOMAPPALE", "CATASTOTIPO",
    "LUOGO", "DATA", "ENTEDESTINATARIO",
};

// Each entry is the middle part of an irradiation field name, between IRRADIAMENTO and the month,
// so the spelling must match the columns of DATIPROVINCE.
constexpr const char *kOrientamenti[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "ORIZ"};

constexpr const char *kTecnico[] = {"TECNICOTITOLO", "TECNICONOME", "TECNICOALBO", "TECNICONUMERO"};

// The marker that makes AggiungiVariabile look the value up from the name instead of storing it as
// text.
const TestoComposto kValoreCampo{QString::fromLatin1(kAutofill)};

// Taking the array by reference lets the compiler deduce N, so a list can grow without a count to
// update. Prefix and field are simply joined: "DATI." and "COMUNE" give "DATI.COMUNE". The prefix
// must be one that AggiungiVariabile recognises, dot included, or the variable stays empty.
template <size_t N>
void Campi(TStampaDocumentiForm &f, const char *prefisso, const char *const (&campi)[N])
{
    for (const char *campo : campi)
        AggiungiVariabile(f, QLatin1String(prefisso) + QLatin1String(campo), kValoreCampo);
}

} // namespace

// Appends the rows in a fixed sequence, field variables first and computed texts after them. The
// project must already be set in fPraticaForm, since the field lookups and the computed texts both
// work from it.
void CompilaVariabiliPratica(TStampaDocumentiForm &f)
{
    Pratica &p = *f.fPraticaForm;
    Campi(f, "DATI.", kDatiPrima);
    // The two GLASER variables of a month are added side by side, temperature then humidity,
    // before passing to the next month.
    for (const char *mese : MesiAbbreviati) {
        AggiungiVariabile(f, QStringLiteral("DATI.GLASER_TEMPEXT_") + QLatin1String(mese), kValoreCampo);
        AggiungiVariabile(f, QStringLiteral("DATI.GLASER_UMIDITAEXT_") + QLatin1String(mese), kValoreCampo);
    }
    Campi(f, "DATI.", kDatiDopo);
    Campi(f, "DATI_DGN.", kDatiDgn);
    Campi(f, "GENERATORE.", kGeneratore);
    Campi(f, "QUALIFICAZIONE.", kQualificazione);
    Campi(f, "SCHEDAINFORMATIVA.", kSchedaInformativa);
    Campi(f, "AUTODICHIARAZIONEG.", kAutodichiarazione);
    // Orientation is the outer loop, so all the months of N come before those of NE. The sigla
    // read from DATI is the key for the province's row; when DATI is not open the key is empty.
    for (const char *orientamento : kOrientamenti)
        for (const char *mese : MesiAbbreviati) {
            // the province of the project, read again for each name
            const QString sigla = p.DBISAMTableDATI.active()
                                      ? p.DBISAMTableDATI.field(QStringLiteral("SIGLA")).asString()
                                      : QString();
            // For NE the name is "SYS.DATIPROVINCE.IRRADIAMENTONE" followed by the month; what
            // comes after the second dot is the column read.
            AggiungiVariabile(f,
                              QStringLiteral("SYS.DATIPROVINCE.IRRADIAMENTO") + QLatin1String(orientamento)
                                  + QLatin1String(mese),
                              kValoreCampo, sigla);
        }
    Campi(f, "SYS.CHIAVE.", kTecnico);

    // From here the texts are composed by their own functions. The zone and generator calculations
    // are single variables, added between the groups to keep their place in the order.
    AggiungiTestiDati(f);
    AggiungiTestiEdificio(f);
    AggiungiVariabile(f, QStringLiteral("ZONE.CALCOLI"), TestoZoneCalcoli(p));
    AggiungiTestiImpianti(f);
    AggiungiTestiTecnicoDiagnosi(f);
    AggiungiSpecificheImpianti(f);
    AggiungiVariabile(f, QStringLiteral("GENERATORE.CALCOLI"), TestoGeneratoreCalcoli(p));
    AggiungiTestiDiagnosi(f);
    // Closes the tables opened through TabellaCampi for the field variables; it comes last so that
    // they remain available to every step above.
    f.ChiudiTabelleCampi();
}
