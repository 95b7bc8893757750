// The computed variables of the general data: the province's name, the intervention, the
// public building and the subjects of each role.

#include "documents/templates/stampa_documenti_form.h"
#include "documents/templates/testi_campo.h"
#include "documents/templates/testi_pratica.h"

#include "calc/routines/base/controlla_edificio_pubblico.h"
#include "calc/routines/base/determina_regime_legislativo.h"
#include "project/document/pratica.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

struct Intervento {
    const char *titolo192, *riferimento192, *titolo, *riferimento;  // a null titolo: the 192 one
};

constexpr Intervento kInterventi[8] = {
    {"OPERE RELATIVE A EDIFICI DI NUOVA COSTRUZIONE", "(D.Lgs. 192/2005 - art. 3, comma 1)", nullptr,
     "(D.Lgs. 192/2005 - art. 3, comma 1, lettera a - così come modificato dal D.Lgs. 311/2006)"},
    {"OPERE RELATIVE A RISTRUTTURAZIONE INTEGRALE DEGLI ELEMENTI EDILIZI COSTITUENTI L'INVOLUCRO DI EDIFICIO "
     "ESISTENTE AVENTE SUPERFICIE UTILE SUPERIORE A 1000 m²",
     "(D.Lgs. 192/2005 - art. 3, comma 2, lett. a, n. 1)", nullptr,
     "(D.Lgs. 192/2005 - art. 3, comma 2, lett. a, n. 1 - così come modificato dal D.Lgs. 311/2006)"},
    {"OPERE RELATIVE A DEMOLIZIONE E RICOSTRUZIONE IN MANUTENZIONE STRAORDINARIA DI EDIFICIO ESISTENTE CON "
     "SUPERFICIE UTILE SUPERIORE A 1000 m²",
     "(D.Lgs. 192/2005 - art. 3, comma 2, lett. a, n. 2)", nullptr,
     "(D.Lgs. 192/2005 - art. 3, comma 2, lett. a, n. 2 - così come modificato dal D.Lgs. 311/2006)"},
    {"OPERE RELATIVE A AMPLIAMENTO DELL'EDIFICIO DI ENTITÁ VOLUMETRICAMENTE SUPERIORE AL 20% DELL'INTERO "
     "EDIFICIO ESISTENTE",
     "(D.Lgs. 192/2005 - art. 3, comma 2, lett. b)",
     "OPERE RELATIVE AD AMPLIAMENTO DELL'EDIFICIO DI ENTITÁ VOLUMETRICAMENTE SUPERIORE AL 20% DELL'INTERO "
     "EDIFICIO ESISTENTE",
     "(D.Lgs. 192/2005 - art. 3, comma 2, lett. b - così come modificato dal D.Lgs. 311/2006)"},
    {"OPERE RELATIVE A RISTRUTTURAZIONE TOTALE/PARZIALE O MANUTENZIONE STRAORDINARIA DELL'INVOLUCRO EDILIZIO DI "
     "EDIFICIO ESISTENTE CON SUPERFICIE UTILE FINO A 1000 m²",
     "(D.Lgs. 192/2005 - art. 3, comma 2, lett c, n. 1)",
     "OPERE RELATIVE A RISTRUTTURAZIONI TOTALI O PARZIALI, MANUTENZIONE STRAORDINARIA DELL'INVOLUCRO EDILIZIO DI "
     "EDIFICIO ESISTENTE CON SUPERFICIE UTILE FINO A 1000 m² ED AMPLIAMENTI VOLUMETRICI INFERIORI AL 20% "
     "DELL'INTERO EDIFICIO ESISTENTE",
     "(D.Lgs. 192/2005 - art. 3, comma 2, lett c, n. 1 - così come modificato dal D.Lgs. 311/2006)"},
    {"OPERE RELATIVE A NUOVA INSTALLAZIONE O RISTRUTTURAZIONE DI IMPIANTO TERMICO IN EDIFICIO ESISTENTE",
     "(D.Lgs. 192/2005 - art. 3, comma 2, lett. c, n. 2)", nullptr,
     "(D.Lgs. 192/2005 - art. 3, comma 2, lett. c, n. 2 - così come modificato dal D.Lgs. 311/2006)"},
    {"OPERE RELATIVE A NUOVA INSTALLAZIONE O RISTRUTTURAZIONE DI IMPIANTO TERMICO IN EDIFICIO ESISTENTE "
     "(Potenza < 100 kW)",
     "(D.Lgs. 192/2005 - art. 3, comma 2, lett c, n. 2)",
     "OPERE RELATIVE A NUOVA INSTALLAZIONE O RISTRUTTURAZIONE DI IMPIANTO TERMICO IN EDIFICIO ESISTENTE",
     "(D.Lgs. 192/2005 - art. 3, comma 2, lett c, n. 2 - così come modificato dal D.Lgs. 311/2006)"},
    {"OPERE RELATIVE A SOSTITUZIONE DEL GENERATORE DI CALORE", "(D.Lgs. 192/2005 - art.3 comma 2, lett c, n. 3)",
     nullptr, "(D.Lgs. 192/2005 - art. 3 comma 2, lett c, n. 3 - così come modificato dal D.Lgs. 311/2006)"},
};

struct Ruoli {
    const char *variabile;
    const char *figure[7];  // unused places are null
    bool conFigura;
};

// "Drettore" is so spelt in the role list of the subjects, which stores it.
const Ruoli kRuoli[] = {
    {"SOGGETTI.COMMITTENTE", {"Committente"}, false},
    {"SOGGETTI.PROGETTISTA",
     {"Progettista Isolamento", "Progettista Impianti", "Progettista Sistemi Ricambi Aria",
      "Progettista Sistemi Illuminazione", "Progettista Isolamento Termico",
      "Progettista Impianto Climatizzazione Estiva", "Progettista Impianto Climatizzazione Invernale"},
     true},
    {"SOGGETTI.DIRETTORE",
     {"Direttore dei Lavori", "Direttore Lavori Sistemi Ricambi Aria", "Direttore Lavori Illuminazione",
      "Direttore Lavori Isolamento Termico", "Direttore Lavori Climatizzazione Estivo",
      "Drettore Lavori Climatizzazione Invernale"},
     true},
    {"SOGGETTI.TECNICOAPE", {"Tecnico Incaricato Redazione APE"}, true},
    {"SOGGETTI.IMPRESA", {"Impresa"}, false},
};

TestoComposto Soggetti(db::Table &soggetti, const Ruoli &r)
{
    std::vector<TestoComposto> voci;
    for (soggetti.first(); !soggetti.eof(); soggetti.next()) {
        const QString figura = soggetti.field(QStringLiteral("FIGURA")).asString();
        if (std::none_of(std::begin(r.figure), std::end(r.figure),
                         [&](const char *f) { return f && figura == QString::fromUtf8(f); }))
            continue;
        TestoComposto voce;
        if (r.conFigura)
            voce.dato(figura) << ": ";
        voce.dato(soggetti.field(QStringLiteral("NOMINATIVO")).asString());
        const QString nome = soggetti.field(QStringLiteral("NOME")).asString();
        if (!nome.isEmpty())
            voce << " " << Dato(nome);
        voci.push_back(voce);
    }
    return TestoComposto::Unisci(voci, QStringLiteral("; "));
}

} // namespace

QString TestoTipoIntervento(int codice, int regime)
{
    if (codice < 1 || codice > 8)
        return {};
    const Intervento &i = kInterventi[codice - 1];
    if (regime == 192)
        return QString::fromUtf8(i.titolo192) + kAcapo + QString::fromUtf8(i.riferimento192);
    return QString::fromUtf8(i.titolo ? i.titolo : i.titolo192) + kAcapo + QString::fromUtf8(i.riferimento);
}

void AggiungiTestiDati(TStampaDocumentiForm &f)
{
    Pratica &p = *f.fPraticaForm;
    db::Table &dati = p.DBISAMTableDATI;

    TestoComposto provincia;
    {
        db::Table &province = TabellaProvince(f);
        if (province.findKey({dati.field(QStringLiteral("SIGLA")).asString()}))
            provincia = Dato(TestoCampo(province.field(QStringLiteral("PROVINCIA"))));
    }
    AggiungiVariabile(f, QStringLiteral("DATI.PROVINCIA.ESTESA"), provincia);

    QString intervento;
    const QString codice = dati.field(QStringLiteral("TIPOINTERVENTO")).asString();
    if (!codice.isEmpty()) {
        QString regione;
        const int regime = DeterminaRegimeLegislativo(dati, regione, dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate());
        intervento = TestoTipoIntervento(codice.trimmed().toInt(), regime);
    }
    AggiungiVariabile(f, QStringLiteral("DATI.TIPOINTERVENTO.DESCRIZIONEESTESA"), intervento);

    AggiungiVariabile(f, QStringLiteral("DATI.EDIFICIO.PUBBLICO"),
                      (ControllaEdificioPubblico(dati) ? QStringLiteral("L'edificio rientra")
                                                      : QStringLiteral("L'edificio non rientra"))
                          + QStringLiteral(" tra quelli di proprietà pubblica o adibiti ad uso pubblico ai fini "
                                           "dell'articolo 5, comma 15, del D.P.R. del 26 agosto 1993, n. 412 "
                                           "(utilizzo delle fonti rinnovabili di energia) e dell'allegato I, comma "
                                           "14 del D. Lgs. 192/2005 e s.m.i."));

    db::Table &soggetti = p.DBISAMTableSOGGETTI;
    const db::Bookmark posto = soggetti.bookmark();
    soggetti.disableControls();
    for (const Ruoli &r : kRuoli)
        AggiungiVariabile(f, QLatin1String(r.variabile), soggetti.active() ? Soggetti(soggetti, r) : TestoComposto());
    if (posto)
        soggetti.gotoBookmark(posto);
    soggetti.enableControls();
}
