/*
 * Maps the texts of the summary record to the registry's code strings. Each public function
 * supplies its list of entries, a fallback and the name to report, and CodiceDaElencoSICEE does
 * the matching for all of them. The helpers between the two settle what an empty text gives and
 * whether it is reported. No state is kept between calls apart from the caller's list of missing
 * fields.
 */
#include "certificates/regional/piemonte/xml_sicee_codici.h"

#include "certificates/regional/piemonte/xml_sicee_valori.h"

#include <initializer_list>

namespace {

// Under Maiuscolo only the record's text is converted, not the entry, so entries of such lists
// must themselves be written in upper case.
struct VoceCodiceSICEE {
    const char *testo;
    const char *codice;
    bool contiene = false;  // the word anywhere in the text; otherwise the whole text
};

// Under ComeRegistrato "e1 (1)" does not match "E1 (1)" and takes the fallback; under Maiuscolo
// "a+" matches "A+".
enum class ConfrontoSICEE { ComeRegistrato, Maiuscolo };

// The code of the first entry matching the text; the fallback for any other text. An empty
// text (blanks only included) gives `seVuoto` and reports `nome`, when one is given.
QString CodiceDaElencoSICEE(const QString &testo, ConfrontoSICEE confronto, std::initializer_list<VoceCodiceSICEE> voci,
                            const char *altrimenti, QStringList *mancanti, const char *nome, const char *seVuoto)
{
    // Trimming serves this test alone: the comparison below uses the text with its outer blanks.
    // The name is reported only when the caller gives both a list and a name, which the efficiency
    // classes do not.
    if (testo.trimmed().isEmpty()) {
        if (mancanti && nome)
            AggiungiMancanteSICEE(*mancanti, QString::fromUtf8(nome));
        return QString::fromUtf8(seVuoto);
    }
    // Unicode upper case, the same on every machine ("Elettricità" gives "ELETTRICITÀ")
    const QString t = confronto == ConfrontoSICEE::Maiuscolo ? testo.toUpper() : testo;
    for (const VoceCodiceSICEE &v : voci) {
        const QString parola = QString::fromUtf8(v.testo);
        if (v.contiene ? t.contains(parola) : t == parola)
            return QString::fromUtf8(v.codice);
    }
    // A text that matches nothing is not reported as missing, so the export goes on with the
    // fallback code.
    return QString::fromUtf8(altrimenti);
}

// For lists where an empty text gives the fallback as well. That code does not reach a file,
// because the name reported with it makes EsportaFileSICEE refuse to save.
QString CodiceSempliceSICEE(const QString &testo, ConfrontoSICEE confronto, std::initializer_list<VoceCodiceSICEE> voci,
                            const char *altrimenti, QStringList &mancanti, const char *nome)
{
    return CodiceDaElencoSICEE(testo, confronto, voci, altrimenti, &mancanti, nome, altrimenti);
}

// At namespace scope the array behind the list lasts as long as the program, so it can be passed
// on at any time. Entries are compared whole, hence "A+" and "A" cannot be confused.
constexpr std::initializer_list<VoceCodiceSICEE> kClassiSICEE = {
    {"A+", "1"}, {"A", "2"}, {"B", "3"}, {"C", "4"}, {"D", "5"}, {"E", "6"}, {"F", "7"}, {"G", "8"}};

// GASOLIO before GAS, so that diesel oil is no gas.
QString CodiceCombustibileSICEE(const QString &testo, const char *altrimenti, QStringList &mancanti, const char *nome)
{
    // Words are searched anywhere in the text: "Gas metano" stops at GAS with "3", and "Gasolio"
    // stops one entry earlier with "2". ELETTRIC is a stem that covers both "Elettricità" and
    // "Energia elettrica".
    return CodiceSempliceSICEE(testo, ConfrontoSICEE::Maiuscolo,
                               {{"OLIO COMBUSTIBILE", "1", true},
                                {"GASOLIO", "2", true},
                                {"GAS", "3", true},
                                {"METANO", "3", true},
                                {"GPL", "4", true},
                                {"BIOMASSA SOLIDA", "5", true},
                                {"BIOMASSA LIQUIDA", "6", true},
                                {"ELETTRIC", "7", true},
                                {"TELERISCALDAMENTO", "8", true},
                                {"SOLARE", "9", true}},
                               altrimenti, mancanti, nome);
}

QString CodiceEfficienzaGeneratoreSICEE(const QString &testo)
{
    // The code is the number of stars plus one, so "3 Stelle" gives "4". Case counts: "3 stelle"
    // gives "1", as does an empty text, and neither is reported.
    return CodiceDaElencoSICEE(testo, ConfrontoSICEE::ComeRegistrato,
                               {{"1 Stella", "2"}, {"2 Stelle", "3"}, {"3 Stelle", "4"}, {"4 Stelle", "5"}}, "1", nullptr,
                               nullptr, "1");
}

} // namespace

QString CodiceDestinazioneUsoSICEE(const QString &testo, QStringList &mancanti)
{
    // The whole text has to match, number in brackets included: "E4 (2)" gives "9", while "E4"
    // alone takes "18".
    return CodiceSempliceSICEE(testo, ConfrontoSICEE::ComeRegistrato,
                               {{"E1 (1)", "2"},
                                {"E1 (2)", "3"},
                                {"E1 (3)", "4"},
                                {"E2", "5"},
                                {"E3", "6"},
                                {"E4 (1)", "8"},
                                {"E4 (2)", "9"},
                                {"E4 (3)", "10"},
                                {"E5", "11"},
                                {"E6 (1)", "13"},
                                {"E6 (2)", "14"},
                                {"E6 (3)", "15"},
                                {"E7", "16"},
                                {"E8", "17"},
                                {"E1 (A)", "19"}},
                               "18", mancanti, "DESTINAZIONEUSO");
}

QString CodiceClasseEnergeticaSICEE(const QString &testo, QStringList &mancanti)
{
    return CodiceSempliceSICEE(testo, ConfrontoSICEE::Maiuscolo, kClassiSICEE, "9", mancanti, "CLASSEENERGETICA");
}

QString CodiceMotivazioneSICEE(const QString &testo, QStringList &mancanti)
{
    // The first three reasons must be the whole text, the others need only contain the word:
    // "Passaggio di proprietà" gives "4", but "Nuova costruzione residenziale" falls to "8".
    // AMPLIAMENT is cut short to take singular and plural.
    return CodiceSempliceSICEE(testo, ConfrontoSICEE::Maiuscolo,
                               {{"NUOVA COSTRUZIONE", "1"},
                                {"RISTRUTTURAZIONE EDILIZIA", "2"},
                                {"RIQUALIFICAZIONE ENERGETICA", "3"},
                                {"PASSAGGIO", "4", true},
                                {"LOCAZIONE", "5", true},
                                {"AMPLIAMENT", "6", true},
                                {"MODIFICA DELLE PRESTAZIONI ENERGETICHE", "7", true},
                                {"SITUAZIONE", "9", true}},
                               "8", mancanti, "MOTIVAZIONE");
}

QString CodiceClasseNazionaleSICEE(const QString &testo, QStringList &mancanti)
{
    // the national list has no code of its own for G: it shares the fallback
    return CodiceSempliceSICEE(testo, ConfrontoSICEE::Maiuscolo,
                               {{"A+", "1"}, {"A", "2"}, {"B", "3"}, {"C", "4"}, {"D", "5"}, {"E", "6"}, {"F", "7"}}, "8",
                               mancanti, "CLASSENAZIONALE");
}

QString CodiceQualitaEstivaSICEE(const QString &testo, QStringList &mancanti)
{
    // Whole comparison is essential here: a search inside the text would find "I" in "II", "III"
    // and "IV" and always answer "1".
    return CodiceSempliceSICEE(testo, ConfrontoSICEE::Maiuscolo, {{"I", "1"}, {"II", "2"}, {"III", "3"}, {"IV", "4"}}, "5",
                               mancanti, "QUALITAINVOLUCRO");
}

QString CodiceOrigineDatiSICEE(const QString &testo, QStringList &mancanti)
{
    return CodiceSempliceSICEE(testo, ConfrontoSICEE::Maiuscolo,
                               {{"DOCUMENTAZIONE PROGETTUALE", "1"}, {"RILIEVO SU EDIFICIO", "2"}}, "3", mancanti,
                               "DATIREDAZIONE");
}

// Heating and hot water share one list; without a parameter for missing fields neither can report
// anything.
QString CodiceClasseEfficienzaSICEE(const QString &testo) { return CodiceEfficienzaGeneratoreSICEE(testo); }

QString CodiceClasseEfficienzaAcsSICEE(const QString &testo) { return CodiceEfficienzaGeneratoreSICEE(testo); }

QString CodiceFonteEnergeticaSICEE(const QString &testo, QStringList &mancanti)
{
    // An unrecognised heating fuel takes "1", which is also the code of OLIO COMBUSTIBILE.
    return CodiceCombustibileSICEE(testo, "1", mancanti, "COMBUSTIBILE");
}

QString CodiceTipoImpiantoSICEE(const QString &testo, QStringList &mancanti)
{
    // Calls the general routine directly because an empty text must give an empty code here, not
    // the fallback "3" that CodiceSempliceSICEE would return.
    return CodiceDaElencoSICEE(testo, ConfrontoSICEE::Maiuscolo, {{"AUTONOMO", "1"}, {"CENTRALIZZATO", "2"}}, "3",
                               &mancanti, "TIPOIMPIANTO", "");
}

QString CodiceFonteEnergeticaAcsSICEE(const QString &testo, QStringList &mancanti)
{
    // No entry of the fuel list has "10", so an unrecognised fuel stays distinct from the known
    // ones. The reported name differs from the field's own, COMBUSTIBILE_ACS, and from the
    // COMBUSTIBILE reported for heating.
    return CodiceCombustibileSICEE(testo, "10", mancanti, "COMBUSTIBILE PER ACS");
}
