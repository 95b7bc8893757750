/*
 * Supplies the fixed choices of the SACE record and decides from its current values which
 * dependent fields can be filled in. Plain lists are keyed by field name and hold the text itself;
 * coded lists pair a number with the text to show. PulisciScelteFuoriElencoSACE compares the
 * record with the plain lists and clears what they don't contain, while CalcolaAbilitazioniSACE
 * reads the record without changing it. The two sides are tied by wording: several enabling rules
 * look for words or whole texts from the lists, so rewording an entry can silently change which
 * fields open. The lists are built on first use and then shared by reference.
 */
#include "certificates/regional/emilia_romagna/scelte_sace.h"

#include "platform/db/table.h"

#include <initializer_list>

namespace {

// Decodes the literals as UTF-8, which entries such as "Unità immobiliare" or "Libretto
// d’impianto" need to keep their accents and curly apostrophes. The order given is the order kept,
// and "" becomes an empty entry.
QStringList TestiSACE(std::initializer_list<const char *> testi)
{
    QStringList l;
    for (const char *t : testi)
        l << QString::fromUtf8(t);
    return l;
}

// Compared as a whole text with the list fields to open their free-text companions, so it must
// stay identical to the "Altro" entries below.
const QString kAltroScelteSACE = QStringLiteral("Altro");

// Returned by value, so the cooling list can append its extra entry without the heating list
// gaining it.
QStringList EmissioniSACE()
{
    return TestiSACE({"Altro", "Radiatori su parete esterna isolata", "Radiatori su parete interna", "Ventilconvettori",
                      "Termoconvettori", "Aerotermi ad acqua", "Strisce radianti a fuoco diretto",
                      "Riscaldatori ad infrarossi", "Pannelli annegati a pavimento",
                      "Pannelli annegati a pavimento isolati", "Pannelli annegati a soffitto", "Pannelli a parete",
                      "Bocchette in sistemi ad aria", "Generatore d’aria calda singolo a basamento o pensile",
                      "Generatore d’aria calda singolo pensile a condensazione", "Strisce radianti / Travi fredde",
                      "Espansione diretta / SPLIT", "Anemostati", "Diffusori lineari a soffitto",
                      "Terminali di sistemi a dislocamento", "Armadi autonomi"});
}

// Has no empty entry of its own: the heating list puts one in front, the cooling list starts at
// "Altro".
QStringList RegolazioniSACE()
{
    return TestiSACE({"Altro", "Manuale", "Solo Climatica / centralizzata", "Solo di zona", "Solo per singolo ambiente",
                      "Zona più climatica", "Per singolo ambiente più climatica"});
}

// The map behind VociSceltaSACE. Its keys must match the names in CampiSceltaSACE: a name there
// without a list here would have any non-empty text cleared, and a list here without its name
// there would not be checked.
const QHash<QString, QStringList> &ElenchiSACE()
{
    // The lambda runs once, at the first call; after that the map is constant, so references to
    // its lists stay valid until the program ends.
    static const QHash<QString, QStringList> elenchi = [] {
        QHash<QString, QStringList> e;
        e.insert(QStringLiteral("DESTINAZIONEUSO"),
                 TestiSACE({"", "E1 (1)", "E1 (1.2)", "E1 (2)", "E1 (3)", "E2", "E3", "E4 (1)", "E4 (2)", "E4 (3)", "E5",
                            "E6 (1)", "E6 (2)", "E6 (3)", "E7", "E8"}));
        e.insert(QStringLiteral("RIFTIPOATTESATO"),
                 TestiSACE({"Unità immobiliare", "Intero edificio", "Gruppo di unità immobiliare"}));
        e.insert(QStringLiteral("TIPOINTERVENTOEDILIZIO"),
                 TestiSACE({"Interventi di manutenzione ordinaria", "Interventi di manutenzione straordinaria",
                            "Restauro scientifico", "Interventi di restauro e risanamento conservativo",
                            "Ripristino tipologico", "Interventi di nuova costruzione", "Ristrutturazione edilizia totale",
                            "Demolizione e totale ricostruzione", "Ristrutturazione edilizia parziale"}));
        // The lower-case word "rilievo" occurs in the second text alone, and
        // CalcolaAbilitazioniSACE searches for it to open SOTTOMETODOLOGIACALCOLO.
        e.insert(QStringLiteral("METODOLOGIACALCOLO"),
                 TestiSACE({"Procedura e metodo di calcolo di progetto o di calcolo standardizzato (all. A-3 punto 3.1, 4.1)",
                            "Procedura e metodi di calcolo da rilievo sull'edificio (all. A-3 punto 3.2, 4.2)"}));
        e.insert(QStringLiteral("SOTTOMETODOLOGIACALCOLO"),
                 TestiSACE({"Rilievo in sito, metodo analitico e per analogia costruttiva (all. A-3 punto 4.2.a)",
                            "Metodo semplificato (all. A-3 punto 4.2.b)"}));
        e.insert(QStringLiteral("TIPOORIGINEDATI"),
                 TestiSACE({"Altro", "Attestato di Qualificazione Energetica", "Relazione L.10/1991", "Relazione L.373/1976",
                            "Permesso di costruire", "Denuncia di Inizio Attività", "Licenza di Costruire/Licenza Edilizia",
                            "Licenza in sanatoria/condono", "Planimetria catastale", "Libretto d’impianto", "Rilievo in sito",
                            "SCIA - Segnalazione certificata di inizio attività"}));
        e.insert(QStringLiteral("CARATTERISTICHEEDILIZIE"),
                 TestiSACE({"Altro", "Muratura portante", "Telaio CA + tamponamento", "Struttura in acciaio",
                            "Struttura in legno"}));
        e.insert(QStringLiteral("TIPOOPACHE_VERT"),
                 TestiSACE({"Altro", "Struttura prefabbricata", "Pannelli sandwich", "Muratura in mattoni pieni",
                            "Muratura in mattoni semipieni o tufo", "Muratura in blocchi forati",
                            "Muratura con intercapedine d'aria non ventilata", "Muratura con isolamento termico"}));
        // "Verso ambiente riscaldato", here and in TIPOBASAMENTO, is matched in full by
        // CalcolaAbilitazioniSACE to close the transmittance fields; change the wording in all
        // three places together.
        e.insert(QStringLiteral("TIPOOPACHE_COPER"),
                 TestiSACE({"Altro", "Solaio in laterocemento", "Tetto in legno", "Tetto ventilato", "Struttura prefabbricata",
                            "Verso ambiente riscaldato"}));
        e.insert(QStringLiteral("TIPOBASAMENTO"),
                 TestiSACE({"Altro", "Solaio in laterocemento", "Struttura prefabbricata", "Solaio in cemento",
                            "Verso ambiente riscaldato"}));
        e.insert(QStringLiteral("TIPOVETRI"),
                 TestiSACE({"Altro", "Metallo + vetrosingolo", "Metallo + vetrocamera", "Metallo Taglio Termico+ vetrocamera",
                            "Metallo Taglio Termico+ vetrobassoemissivo", "Legno+ vetrosingolo", "Legno+ vetrocamera",
                            "Legno+ vetrobassoemissivo", "PVC+ vetrosingolo", "PVC+ vetrocamera", "PVC+ vetrobassoemissivo"}));
        e.insert(QStringLiteral("SIS_GENERAZIONE"),
                 TestiSACE({"Altro", "caldaia", "pompa di calore a compressione", "pompa di calore ad assorbimento",
                            "generatore ibrido (PdC + caldaia)", "generatore aria calda",
                            "scambiatore di calore (teleriscaldamento)", "cogeneratore"}));
        e.insert(QStringLiteral("SIS_DISTRIBUZIONE"),
                 TestiSACE({"Altro", "Impianti di riscaldamento autonomi con generatore unifamiliare in edificio condominiale",
                            "Impianti di riscaldamento autonomi in edificio singolo",
                            "Impianti di riscaldamento a zone con distribuzione orizzontale, alimentati da montanti verticali",
                            "Impianti di riscaldamento centralizzati tradizionali a montanti alimentati da distribuzione "
                            "orizzontale"}));
        e.insert(QStringLiteral("SIS_EMISSIONE"), EmissioniSACE());
        // the fetch proposes ducted air systems for the cooling emitters of kind 4
        e.insert(QStringLiteral("SIS_EMISSIONE_RFC"), EmissioniSACE() << QStringLiteral("Sistemi ad aria canalizzata"));
        e.insert(QStringLiteral("SIS_REGOLAZIONE"), QStringList{QString()} + RegolazioniSACE());
        e.insert(QStringLiteral("SIS_REGOLAZIONE_RFC"), RegolazioniSACE());
        // the fetch proposes warm-air generators for hot water too (the generator kinds 7 to 11)
        e.insert(QStringLiteral("SIS_GENERAZIONE_ACS"),
                 TestiSACE({"Altro", "caldaia", "pompa di calore a compressione", "pompa di calore ad assorbimento",
                            "generatore ibrido (PdC + caldaia)", "scambiatore di calore (teleriscaldamento)", "cogeneratore",
                            "scaldacqua autonomo", "generatore aria calda"}));
        // The upper-case "MISTO" is what tells the two kinds apart in CalcolaAbilitazioniSACE,
        // with a case-sensitive search.
        e.insert(QStringLiteral("TIPOIMPIANTO_ACS"),
                 TestiSACE({"Impianto termico per la SOLA produzione di ACS",
                            "Impianto termico MISTO per la climatizzazione e la produzione di ACS"}));
        e.insert(QStringLiteral("SIS_GENERAZIONE_RFC"),
                 TestiSACE({"pompa di calore", "gruppo frigorifero / chiller",
                            "scambiatore di energia frigorifera (teleraffrescamento)"}));
        // Texts are compared character by character, so the double spaces after "Acqua + aria:"
        // count: a stored text with a single space there is outside the list and gets cleared.
        e.insert(QStringLiteral("SIS_DISTRIBUZIONE_RFC"),
                 TestiSACE({"Altro", "Solo aria: unità monoblocco o split", "Solo aria: roof top",
                            "Acqua + aria:  ventilconvettori + trattamento aria", "Acqua + aria:  pannelli + trattamento aria",
                            "Acqua + aria: UTA e canalizzazione aria", "Solo acqua: ventilconvettori",
                            "Solo acqua: pannelli radianti", "Sistemi idronici VRV/VRF"}));
        return e;
    }();
    return elenchi;
}

// The number is given explicitly and is independent of the position, so a list can skip codes or
// start at 0.
QList<VoceCodificataSACE> CodificateSACE(std::initializer_list<std::pair<int, const char *>> voci)
{
    QList<VoceCodificataSACE> l;
    for (const auto &[valore, testo] : voci)
        l << VoceCodificataSACE(valore, QString::fromUtf8(testo));
    return l;
}

} // namespace

// Fixes the order in which the fields are checked and reported as cleared, which the hash of lists
// can't guarantee. Fields with coded lists, such as MOTIVAZIONEATTESTATO, don't belong here
// because they have no entry in that hash.
const QStringList &CampiSceltaSACE()
{
    static const QStringList campi{
        QStringLiteral("DESTINAZIONEUSO"),     QStringLiteral("RIFTIPOATTESATO"),
        QStringLiteral("TIPOINTERVENTOEDILIZIO"), QStringLiteral("METODOLOGIACALCOLO"),
        QStringLiteral("SOTTOMETODOLOGIACALCOLO"), QStringLiteral("TIPOORIGINEDATI"),
        QStringLiteral("CARATTERISTICHEEDILIZIE"), QStringLiteral("TIPOOPACHE_VERT"),
        QStringLiteral("TIPOOPACHE_COPER"),    QStringLiteral("TIPOBASAMENTO"),
        QStringLiteral("TIPOVETRI"),           QStringLiteral("SIS_GENERAZIONE"),
        QStringLiteral("SIS_DISTRIBUZIONE"),   QStringLiteral("SIS_EMISSIONE"),
        QStringLiteral("SIS_REGOLAZIONE"),     QStringLiteral("TIPOIMPIANTO_ACS"),
        QStringLiteral("SIS_GENERAZIONE_ACS"), QStringLiteral("SIS_GENERAZIONE_RFC"),
        QStringLiteral("SIS_DISTRIBUZIONE_RFC"), QStringLiteral("SIS_EMISSIONE_RFC"),
        QStringLiteral("SIS_REGOLAZIONE_RFC"),
    };
    return campi;
}

// An unknown name gives an empty list instead of failing; the match is exact and case-sensitive.
const QStringList &VociSceltaSACE(const QString &campo)
{
    // Static because the function returns a reference, which must outlive the call.
    static const QStringList nessuna;
    const auto it = ElenchiSACE().constFind(campo);
    return it == ElenchiSACE().constEnd() ? nessuna : *it;
}

// Finds the coded list by field name; a name without one gets an empty list. The result is a
// reference to a static list, so callers can keep it.
const QList<VoceCodificataSACE> &VociCodificateSACE(const QString &campo)
{
    // Codes 1, 2 and 5 are tested as numbers in CalcolaAbilitazioniSACE; renumbering these entries
    // would change which fields it opens.
    static const QList<VoceCodificataSACE> motivazioni = CodificateSACE(
        {{1, "Nuova costruzione"}, {2, "Riqualificazione Energetica"}, {3, "Locazione"},
         {4, "Passaggio di proprietà o compravendita"}, {5, "Ristrutturazione importante"}, {6, "Altro"}});
    // Position and code differ here: "Attività libera" is the second entry but has code 2, since 1
    // is not used. 0 is a real choice, so a test for codes above 0 would miss "Permesso di
    // costruire".
    static const QList<VoceCodificataSACE> titoli = CodificateSACE(
        {{0, "Permesso di costruire"}, {2, "Attività libera"}, {3, "S.C.I.A"}, {4, "C.I.L.A."}, {5, "C.I.L."},
         {6, "Altro titolo"}});
    static const QList<VoceCodificataSACE> tipologie = CodificateSACE(
        {{1, "Edificio a torre"}, {2, "Edificio a schiera"}, {3, "Edificio isolato (villetta monofamiliare)"},
         {4, "Edificio isolato (villetta plurifamiliare)"}, {5, "Edificio industriale"}, {6, "Edificio artigianale"},
         {7, "Edificio commerciale"}, {8, "Altro"}});
    static const QList<VoceCodificataSACE> professionali = CodificateSACE(
        {{1, "Agr."}, {2, "Agr.Dott."}, {3, "Arch."}, {4, "Arch.Junior"}, {5, "Dott."}, {6, "Dott.Agr."},
         {7, "Dott.Amb."}, {8, "Dott.Arch."}, {9, "Dott.Arch.Junior"}, {10, "Dott.For."}, {11, "Dott.Ing."},
         {12, "Dott.Ing.Junior"}, {13, "Dott.Prof."}, {14, "Dott.ssa"}, {15, "Geom."}, {16, "Ing."},
         {17, "Ing.Junior"}, {18, "Per.Agr."}, {19, "Per.Ed."}, {20, "Per.Ind."}, {21, "Prof."}, {22, "Prof.ssa"},
         {23, "Sig."}, {24, "Sig.ra"}});
    static const QList<VoceCodificataSACE> nessuna;
    if (campo == QLatin1String("MOTIVAZIONEATTESTATO"))
        return motivazioni;
    if (campo == QLatin1String("TITOLOABILITATIVO"))
        return titoli;
    if (campo == QLatin1String("TIPOLOGIAEDILIZIA"))
        return tipologie;
    // Matches by suffix, so several fields share the list of professional titles.
    // TITOLOABILITATIVO doesn't end this way and has its own test above.
    if (campo.endsWith(QLatin1String("_TITOLO")))
        return professionali;
    return nessuna;
}

const QStringList &TipiProprietarioSACE()
{
    static const QStringList tipi{QStringLiteral("PF"), QStringLiteral("PG")};
    return tipi;
}

// The empty entry comes first, so the position is the REN number plus one: "REN 3 Impianto
// climatizzazione - Inverno" is at index 4.
const QStringList &CategorieRaccomandazioneSACE()
{
    static const QStringList categorie =
        TestiSACE({"", "REN 0 Nessuna raccomandazione", "REN 1 Fabbricato - Involucro opaco",
                   "REN 2 Fabbricato - Involucro trasparente", "REN 3 Impianto climatizzazione - Inverno",
                   "REN 4 Impianto climatizzazione - Estate", "REN 5 Altri impianti", "REN 6 Fonti rinnovabili"});
    return categorie;
}

const QStringList &ClassiRaccomandazioneSACE()
{
    static const QStringList classi = TestiSACE({"A4", "A3", "A2", "A1", "B", "C", "D", "E", "F", "G"});
    return classi;
}

// Returns the names of the cleared fields, in the order of CampiSceltaSACE. The record is left in
// editing when something was cleared; posting is up to the caller. For example, "Sistemi ad aria
// canalizzata" is cleared from SIS_EMISSIONE but kept in SIS_EMISSIONE_RFC, whose list contains
// it.
QStringList PulisciScelteFuoriElencoSACE(db::Table &record)
{
    QStringList pulite;
    for (const QString &campo : CampiSceltaSACE()) {
        const db::Field f = record.field(campo);
        const QString testo = f.asString();
        // The comparison is case-sensitive: in SIS_GENERAZIONE "caldaia" stays and "Caldaia" is
        // cleared.
        if (testo.isEmpty() || VociSceltaSACE(campo).contains(testo))
            continue;  // an empty text has nothing to clear
        // Editing starts at the first field to clear, so a record whose texts are all in their
        // lists is not touched, and an edit already begun by the caller is continued.
        if (!record.editing())
            record.edit();
        f.clear();
        pulite << campo;
    }
    return pulite;
}

// Names the fields that CalcolaAbilitazioniSACE reads, whose change can therefore alter its
// result. When a rule there starts reading another field, add it here too, or users of this list
// won't know to recalculate.
const QStringList &CampiAbilitazioniSACE()
{
    static const QStringList campi{
        QStringLiteral("METODOLOGIACALCOLO"), QStringLiteral("TIPOOPACHE_COPER"), QStringLiteral("TIPOBASAMENTO"),
        QStringLiteral("IMPIANTORSC"), QStringLiteral("IMPIANTOACS"), QStringLiteral("IMPIANTORFC"),
        QStringLiteral("VENTILAZIONEINCLUSO"), QStringLiteral("ILLUMINAZIONEINCLUSO"), QStringLiteral("TRASPORTOINCLUSO"),
        QStringLiteral("FOTOVOLTAICOINCLUSO"), QStringLiteral("SOLARETERMICOINCLUSO"), QStringLiteral("TIPOIMPIANTO_ACS"),
        QStringLiteral("TIPOORIGINEDATI"), QStringLiteral("MOTIVAZIONEATTESTATO"), QStringLiteral("CARATTERISTICHEEDILIZIE"),
        QStringLiteral("TIPOOPACHE_VERT"), QStringLiteral("TIPOVETRI"), QStringLiteral("SIS_GENERAZIONE"),
        QStringLiteral("SIS_DISTRIBUZIONE"), QStringLiteral("SIS_EMISSIONE"), QStringLiteral("SIS_REGOLAZIONE"),
        QStringLiteral("SIS_GENERAZIONE_ACS"), QStringLiteral("SIS_GENERAZIONE_RFC"), QStringLiteral("SIS_DISTRIBUZIONE_RFC"),
        QStringLiteral("SIS_EMISSIONE_RFC"), QStringLiteral("SIS_REGOLAZIONE_RFC"),
    };
    return campi;
}

// Works out the whole set of flags from the record's present values, with no memory of earlier
// results, so it can be called again after each change. A field absent from `abilitati` is one
// these rules say nothing about.
AbilitazioniSACE CalcolaAbilitazioniSACE(db::Table &record)
{
    const auto testo = [&](const char *campo) { return record.field(QLatin1String(campo)).asString(); };
    const auto vero = [&](const char *campo) { return record.field(QLatin1String(campo)).asBool(); };
    const auto altro = [&](const char *campo) { return testo(campo) == kAltroScelteSACE; };
    AbilitazioniSACE a;
    const auto imposta = [&](std::initializer_list<const char *> campi, bool abilitato) {
        for (const char *c : campi)
            a.abilitati.insert(QLatin1String(c), abilitato);
    };
    // Worked cases: 1 and 2 open both the type of building work and the page; 5 opens the type of
    // work but not the page; 3, 4 and 6 open neither.
    const qint64 motivazione = record.field(QStringLiteral("MOTIVAZIONEATTESTATO")).asInteger();
    imposta({"TIPOINTERVENTOEDILIZIO"}, motivazione == 1 || motivazione == 2 || motivazione == 5);
    a.paginaSoggetti = motivazione == 1 || motivazione == 2;
    imposta({"SOTTOMETODOLOGIACALCOLO"}, testo("METODOLOGIACALCOLO").contains(QLatin1String("rilievo")));
    const QString versoRiscaldato = QStringLiteral("Verso ambiente riscaldato");
    // The test is for inequality, so an empty type leaves the transmittance fields open; just the
    // text for a heated space beyond closes them.
    imposta({"U_OPACHE_COPER", "U_MEDIA_OPACHE_COPER"}, testo("TIPOOPACHE_COPER") != versoRiscaldato);
    imposta({"U_BASAMENTO", "U_MEDIA_BASAMENTO"}, testo("TIPOBASAMENTO") != versoRiscaldato);

    const bool acs = vero("IMPIANTOACS");
    // True also while the plant type is still empty, because the test is for the absence of
    // "MISTO". With hot water present and the mixed type chosen, the separate hot-water fields
    // close.
    const bool acsSolo = acs && !testo("TIPOIMPIANTO_ACS").contains(QLatin1String("MISTO"));
    // Depends on the presence of hot water alone: tied to `acsSolo`, the field would close as soon
    // as the mixed type was picked and the choice could not be changed back.
    imposta({"TIPOIMPIANTO_ACS"}, acs);
    imposta({"ACSANNO", "ACS_CATASTOIMPIANTI", "POTENZA_RISCALDAMENTO_ACS", "ACSETAG", "SIS_GENERAZIONE_ACS"}, acsSolo);
    const bool rfc = vero("IMPIANTORFC");
    imposta({"RAFFRESCAMENTOANNO", "RFC_CATASTOIMPIANTI", "POTENZA_RFC", "RFCETAG", "SIS_GENERAZIONE_RFC",
             "SIS_DISTRIBUZIONE_RFC", "SIS_EMISSIONE_RFC", "SIS_REGOLAZIONE_RFC"},
            rfc);
    imposta({"VENTILAZIONEANNO", "VEN_CATASTOIMPIANTI", "POTENZA_VEN", "VENETAG"}, vero("VENTILAZIONEINCLUSO"));
    imposta({"ILLUMINAZIONEANNO", "ILL_CATASTOIMPIANTI", "POTENZA_ILL", "ILLETAG"}, vero("ILLUMINAZIONEINCLUSO"));
    imposta({"TRASPORTOANNO", "TRA_CATASTOIMPIANTI", "POTENZA_TRA", "TRAETAG"}, vero("TRASPORTOINCLUSO"));
    imposta({"FOTOVOLTAICOANNO", "POTENZA_FV", "FV_CATASTOIMPIANTI"}, vero("FOTOVOLTAICOINCLUSO"));
    imposta({"SOLARETERMICOANNO", "SOL_CATASTOIMPIANTI", "SOLARETERMICO_SUP"}, vero("SOLARETERMICOINCLUSO"));

    // Each pair holds the free-text field first and then the list field whose "Altro" opens it.
    const std::pair<const char *, const char *> altri[] = {
        {"ALTRAORIGINEDATI", "TIPOORIGINEDATI"},           {"ALTRACARATTERISTICHEEDILIZIE", "CARATTERISTICHEEDILIZIE"},
        {"ALTRATIPOOPACHE_VERT", "TIPOOPACHE_VERT"},       {"ALTRATIPOOPACHE_COPER", "TIPOOPACHE_COPER"},
        {"ALTRATIPOBASAMENTO", "TIPOBASAMENTO"},           {"ALTRATIPOVETRI", "TIPOVETRI"},
    };
    for (const auto &[libero, elenco] : altri)
        imposta({libero}, altro(elenco));
    // Each part gives two free-text fields: "EMISSIONE" leads to ALTRASIS_EMISSIONE, which needs
    // heating, and ALTRASIS_EMISSIONE_RFC, which needs cooling. Both also need "Altro" in their
    // own list field, so a leftover "Altro" opens nothing once the service is off.
    const bool rsc = vero("IMPIANTORSC");
    for (const char *s : {"GENERAZIONE", "DISTRIBUZIONE", "EMISSIONE", "REGOLAZIONE"}) {
        // Held in a named array because the pointer handed to `altro` is valid only while the
        // array lives.
        const QByteArray sis = QByteArray("SIS_") + s;
        a.abilitati.insert(QLatin1String("ALTRA") + QLatin1String(sis), rsc && altro(sis.constData()));
        const QByteArray sisRfc = sis + "_RFC";
        a.abilitati.insert(QLatin1String("ALTRA") + QLatin1String(sisRfc), rfc && altro(sisRfc.constData()));
    }
    // Kept out of the loop because hot water has a list for generation alone, and because it
    // follows `acsSolo`: with a mixed plant it stays closed even if the list still says "Altro".
    imposta({"ALTRASIS_GENERAZIONE_ACS"}, acsSolo && altro("SIS_GENERAZIONE_ACS"));
    return a;
}
