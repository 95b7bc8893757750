/*
 * Checks a certificate's record and building envelope for missing or out-of-range data before the
 * SACE file is written. VerificaDatiSACE calls RilevaDatiMancantiSACE, which passes one
 * RaccoltaSACE through the general, building and plant checks and then through the envelope checks
 * on the work folder's database. Each finding adds one category and one description, tied by the
 * letter the description starts with. The two lists are sorted separately at the end, and only
 * that shared letter keeps their entries paired.
 */
#include "certificates/regional/emilia_romagna/verifica_sace.h"

#include "certificates/documents/controlli_involucro.h"
#include "certificates/documents/record_certificato.h"
#include "certificates/documents/stampa_dati_mancanti_attestato.h"
#include "certificates/regional/emilia_romagna/contesto_sace.h"
#include "common/messages.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <algorithm>

namespace {

// Compared exactly with TIPOIMPIANTO_ACS; xml_sace.cpp holds the same text as kMistoSACE, so the
// two have to change together or the check and the file would disagree on what a combined plant
// is.
const QString kMistoVerifica = QStringLiteral("Impianto termico MISTO per la climatizzazione e la produzione di ACS");

struct CategoriaSACE {
    char lettera;
    const char *titolo;
};
// Each title starts with its own letter, and a new category has to keep that, because the sorted
// titles and descriptions match entry by entry through it.
constexpr CategoriaSACE kCategorieSACE[] = {
    {'A', "A-Dati generali"},
    {'B', "B-Fabbricato"},
    {'C', "C-Impianti"},
    {'D', "D-Elementi con dimensioni minori o uguali a zero"},
    {'E', "E-Ponti termici con trasmittanza lineica negativa"},
    {'F', "F-Materiali con massa volumica uguale a zero"},
    {'G', "G-Materiali con calore specifico uguale a zero"},
    {'H', "H-Componenti finestrati con superficie vetro negativa"},
    {'I', "I-Componenti finestrati con perimetro vetro negativo"},
    {'L', "L-Componenti finestrati con superficie telaio negativa"},
};

// A letter that is not in the table gives an empty title, which would sort before the others and
// shift the pairing.
QString TitoloCategoriaSACE(char lettera)
{
    for (const CategoriaSACE &c : kCategorieSACE)
        if (c.lettera == lettera)
            return QString::fromUtf8(c.titolo);
    return {};
}

class RaccoltaSACE {
public:
    explicit RaccoltaSACE(ContestoSACE &c) : contesto(c) {}

    ContestoSACE &contesto;
    RilievoDatiSACE rilievo;

    // A finding: the description begins with its category's letter and "-".
    void aggiungi(const QString &descrizione)
    {
        // An empty description is looked up as a blank, which no category has, so at(0) is never
        // called on an empty text.
        rilievo.categorie << TitoloCategoriaSACE(descrizione.isEmpty() ? ' ' : descrizione.at(0).toLatin1());
        rilievo.descrizioni << descrizione;
    }
    // Materials and windows: once each.
    void aggiungiUnaVolta(const QString &descrizione)
    {
        // The whole text is compared, so two materials with the same description count as one. The
        // category is added only together with its description, or the two lists would differ in
        // length.
        if (!rilievo.descrizioni.contains(descrizione))
            aggiungi(descrizione);
    }

    QString testo(const char *campo) const { return TestoRecord(contesto.Campo(QLatin1String(campo))); }
    bool vuoto(const char *campo) const { return testo(campo).isEmpty(); }
    bool flag(const char *campo) const { return contesto.Campo(QLatin1String(campo)).asBool(); }
    double numero(const char *campo) const { return contesto.Campo(QLatin1String(campo)).asDouble(); }

    // The year of a plant: not given, or given but out of range.
    void anno(const char *campo, const char *impianto)
    {
        // A zero counts as not given: "0" asks for the year, while "999" or "2101" asks for a
        // value within the range.
        const QString t = testo(campo);
        if (t.isEmpty() || t == QLatin1String("0"))
            aggiungi(QStringLiteral("C-l'anno di installazione dell'impianto ") + QString::fromUtf8(impianto));
        else if (!AnnoValidoSACE(t))
            aggiungi(QStringLiteral("C-per l'anno di installazione dell'impianto ") + QString::fromUtf8(impianto) +
                     QStringLiteral(" un valore compreso tra 1000 e 2100"));
    }
};

void VerificaDatiGeneraliSACE(RaccoltaSACE &r)
{
    if (r.vuoto("RIFTIPOATTESATO"))
        r.aggiungi(QStringLiteral("A-l'oggetto dell'attestato"));
    if (r.contesto.Campo(QStringLiteral("MOTIVAZIONEATTESTATO")).asInteger() == 0)
        r.aggiungi(QStringLiteral("A-la motivazione del rilascio"));
    // the file's year and the registry's code lists go by it
    if (r.contesto.Campo(QStringLiteral("DATAEMISSIONE")).isNull())
        r.aggiungi(QStringLiteral("A-la data di emissione dell'attestato"));
    if (r.vuoto("TIPOORIGINEDATI"))
        r.aggiungi(QStringLiteral("A-la provenienza dei dati"));
    // One finding covers both the flag and the date: an inspection ticked but undated is as
    // incomplete as none.
    if (!r.flag("SOPRALLUOGO") || r.contesto.Campo(QStringLiteral("DATA_SOPRALLUOGO")).isNull())
        r.aggiungi(QStringLiteral("A-i dati del sopralluogo"));
    const QString anno = r.testo("ANNOCOSTRUZIONE").trimmed();
    if (anno.isEmpty() || anno == QLatin1String("0"))
        r.aggiungi(QStringLiteral("A-l'anno di costruzione"));
    else if (!AnnoValidoSACE(anno))
        r.aggiungi(QStringLiteral("A-per l'anno di costruzione un valore compreso tra 1000 e 2100"));
    if (r.vuoto("INDIRIZZO"))
        r.aggiungi(QStringLiteral("A-l'indirizzo di ubicazione"));
    // The empty case comes first, or a missing cap, being shorter than five characters as well,
    // would be reported as a malformed one.
    if (const QString cap = r.testo("CAP"); cap.isEmpty())
        r.aggiungi(QStringLiteral("A-il cap"));
    else if (cap.size() < 5)
        r.aggiungi(QStringLiteral("A-il cap (cinque cifre)"));
    if (r.contesto.righeDatiCatastali.isEmpty())
        r.aggiungi(QStringLiteral("A-i dati catastali"));
    if (r.vuoto("PIANO"))
        r.aggiungi(QStringLiteral("A-il piano"));
}

void VerificaFabbricatoSACE(RaccoltaSACE &r)
{
    if (r.flag("IMPIANTORFC") && r.numero("VOLUMELORDORFC") == 0)
        r.aggiungi(QStringLiteral("B-il volume lordo raffrescato"));
    if (r.contesto.Campo(QStringLiteral("TIPOLOGIAEDILIZIA")).asInteger() == 0)
        r.aggiungi(QStringLiteral("B-la tipologia edilizia"));
    if (r.vuoto("CARATTERISTICHEEDILIZIE"))
        r.aggiungi(QStringLiteral("B-la tipologia delle murature"));
    // A type is asked for only where the transmittance is above zero: U_VETRI at 1.4 with
    // TIPOVETRI empty is a finding, with U_VETRI at 0 it is not.
    for (const auto &[tipo, trasmittanza, chiusure] :
         {std::tuple{"TIPOOPACHE_VERT", "U_OPACHE_VERT", "chiusure verticali opache"},
          std::tuple{"TIPOOPACHE_COPER", "U_OPACHE_COPER", "chiusure di copertura opache"},
          std::tuple{"TIPOBASAMENTO", "U_BASAMENTO", "chiusure di basamento"},
          std::tuple{"TIPOVETRI", "U_VETRI", "chiusure trasparenti"}})
        if (r.vuoto(tipo) && r.numero(trasmittanza) > 0)
            r.aggiungi(QStringLiteral("B-la tipologia delle ") + QLatin1String(chiusure));
}

void VerificaImpiantiSACE(RaccoltaSACE &r)
{
    const char *invernale = "di climatizzazione invernale";
    if (r.flag("IMPIANTORSC")) {
        r.anno("RISCALDAMENTOANNO", invernale);
        for (const auto &[campo, sottosistema] : {std::pair{"SIS_GENERAZIONE", "generatore"}, {"SIS_DISTRIBUZIONE", "distribuzione"},
                                                  {"SIS_EMISSIONE", "emissione"}, {"SIS_REGOLAZIONE", "regolazione"}})
            if (r.vuoto(campo))
                r.aggiungi(QStringLiteral("C-la tipologia di %1 dell'impianto di climatizzazione invernale")
                               .arg(QLatin1String(sottosistema)));
    }
    const bool misto = r.testo("TIPOIMPIANTO_ACS") == kMistoVerifica;
    // A combined plant is not asked for a hot water year and generator of its own; the winter
    // checks above cover it when IMPIANTORSC is set.
    if (r.flag("IMPIANTOACS") && !misto) {
        r.anno("ACSANNO", "per la produzione di ACS");
        if (r.vuoto("SIS_GENERAZIONE_ACS"))
            r.aggiungi(QStringLiteral("C-la tipologia di generatore dell'impianto per la produzione di ACS"));
    }
    // For the combined plant the generator tested is the winter one. The stored text has no "ad",
    // unlike the wording shown in the message, so the two are not interchangeable.
    if (r.flag("IMPIANTOACS") && misto && r.flag("IMPIANTORSC") &&
        r.testo("SIS_GENERAZIONE") == QLatin1String("generatore aria calda"))
        r.aggiungi(QStringLiteral("C-una tipologia di generatore diverso da \"generatore ad aria calda\" per l'impianto combinato"));
    if (r.flag("IMPIANTORFC")) {
        r.anno("RAFFRESCAMENTOANNO", "di climatizzazione estiva");
        for (const auto &[campo, sottosistema] : {std::pair{"SIS_GENERAZIONE_RFC", "generatore"},
                                                  {"SIS_EMISSIONE_RFC", "emissione"}, {"SIS_REGOLAZIONE_RFC", "regolazione"}})
            if (r.vuoto(campo))
                r.aggiungi(QStringLiteral("C-la tipologia di %1 dell'impianto di climatizzazione estiva")
                               .arg(QLatin1String(sottosistema)));
    }
    // Each row ties a service's inclusion flag to its year field; a year is checked only where the
    // flag is set.
    for (const auto &[incluso, campo, impianto] :
         {std::tuple{"VENTILAZIONEINCLUSO", "VENTILAZIONEANNO", "di ventilazione meccanica"},
          std::tuple{"ILLUMINAZIONEINCLUSO", "ILLUMINAZIONEANNO", "di illuminazione"},
          std::tuple{"FOTOVOLTAICOINCLUSO", "FOTOVOLTAICOANNO", "fotovoltaico"},
          std::tuple{"SOLARETERMICOINCLUSO", "SOLARETERMICOANNO", "solare termico"}})
        if (r.flag(incluso))
            r.anno(campo, impianto);
}

void OrdinaSACE(QStringList &lista)
{
    std::stable_sort(lista.begin(), lista.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

} // namespace

bool AnnoValidoSACE(const QString &testo)
{
    bool ok = false;
    // toInt fails on the whole text if it holds anything but a number or overflows; blanks around
    // it are removed first, and both limits, 1000 and 2100, are accepted.
    const int anno = testo.trimmed().toInt(&ok);
    return ok && anno >= 1000 && anno <= 2100;
}

RilievoDatiSACE RilevaDatiMancantiSACE(ContestoSACE &contesto)
{
    RaccoltaSACE r(contesto);
    VerificaDatiGeneraliSACE(r);
    VerificaFabbricatoSACE(r);
    VerificaImpiantiSACE(r);
    const db::DatabasePtr lavoro = db::Database::openFolder(contesto.fPraticaForm.cArchivioPath);
    const CategorieInvolucro categorie{
        TitoloCategoriaSACE('D'), TitoloCategoriaSACE('E'),
        TitoloCategoriaSACE('F'), TitoloCategoriaSACE('G'),
        TitoloCategoriaSACE('H'), TitoloCategoriaSACE('I'),
        TitoloCategoriaSACE('L'),
    };
    // The callbacks ignore their first argument and let aggiungi find the category again from the
    // description, so a description passed here has to start with its category's letter.
    ControllaElementiInvolucro(lavoro, categorie, [&r](const QString &, const QString &d) { r.aggiungi(d); });
    // a material or window once, its category with it
    const auto unaVolta = [&r](const QString &, const QString &d) { r.aggiungiUnaVolta(d); };
    ControllaMaterialiInvolucro(lavoro, categorie, unaVolta);
    ControllaInfissiInvolucro(lavoro, categorie, unaVolta);
    OrdinaSACE(r.rilievo.categorie);
    OrdinaSACE(r.rilievo.descrizioni);
    return r.rilievo;
}

bool VerificaDatiSACE(ContestoSACE &contesto)
{
    const RilievoDatiSACE rilievo = RilevaDatiMancantiSACE(contesto);
    if (rilievo.vuoto())
        return true;
    MostraMessaggio(kRifiutoDatiMancantiXML);
    StampaElencoDatiMancanti(rilievo.categorie, rilievo.descrizioni);
    return false;
}
