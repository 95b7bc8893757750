// The layout rows of the certificates of D.M. 26/06/2009: the shipped tables hold one row per value
// of their kind's sequence, the filling writes each value in its row of a MEMORY copy (never in the
// shipped table), the composite texts, marks, numbers and bounds of the rows, the flowed texts
// and the missing-field list.

#include "certificato_fixture.h"

#include "certificates/documents/indici_attestato_2009.h"
#include "certificates/documents/modello_attestato_2009.h"

namespace {

class Modello2009Test : public CertificatoTest {
protected:
    // The values of the kind's sequence (1-based rows) on rows of one width.
    QStringList Sequenza(int tipo, OpzioniModello2009 o = {}, double larghezza = 200)
    {
        contesto->nTipoStampa = tipo;
        return SequenzaModello2009(*contesto, o, [larghezza](int) { return larghezza; });
    }
    static QString Riga(const QStringList &s, int n) { return s.value(n - 1); }
    static QStringList Righe(const QStringList &s, int da, int a) { return s.mid(da - 1, a - da + 1); }
};

// A text as wide as its characters (1 mm each), to follow the flow by hand.
double UnMillimetroACarattere(const QString &t) { return double(t.size()); }

TEST_F(Modello2009Test, TheShippedTablesHoldOneRowPerValueOfTheirSequence)
{
    const struct {
        int tipo;
        const char *tabella;
        int righe;
    } casi[] = {{kStampa2009AQE, "AQE", 121},
                {kStampa2009AQENonResidenziale, "AQE", 121},
                {kStampa2009ACEResidenziale, "ACERESIDENZIALI", 169},
                {kStampa2009ACENonResidenziale, "ACENONRESIDENZIALI", 174}};
    for (const auto &k : casi) {
        SCOPED_TRACE(k.tipo);
        EXPECT_EQ(NomeModello2009(k.tipo), QLatin1String(k.tabella));
        ModelloAttestato2009 modello(k.tipo);
        EXPECT_EQ(modello.Righe().recordCount(), k.righe);
        EXPECT_EQ(Sequenza(k.tipo).size(), k.righe);
        // every row has a place on a page and a width
        db::Table &t = modello.Righe();
        for (t.first(); !t.eof(); t.next()) {
            EXPECT_GE(t.field(QStringLiteral("PAGINA")).asInteger(), 1);
            EXPECT_GT(t.field(QStringLiteral("DIM")).asDouble(), 0.0);
            EXPECT_LT(t.field(QStringLiteral("RIGA")).asDouble(), 297.0);
        }
    }
    // the row the print colours is where the class goes
    ModelloAttestato2009 ace(kStampa2009ACEResidenziale);
    db::Table &t = ace.Righe();
    t.first();
    for (int i = 1; i < 13; ++i)
        t.next();
    EXPECT_EQ(t.field(QStringLiteral("DESCRIZIO")).asString(), QStringLiteral("Edificio di classe"));
}

TEST_F(Modello2009Test, FillingWritesACopyAndTwoCopiesLiveApart)
{
    Imposta({{"CODICECERTIFICATO", QStringLiteral("ACE-1")}, {"CLASSEENERGETICA", QStringLiteral("C")}});
    contesto->nTipoStampa = kStampa2009ACEResidenziale;
    ModelloAttestato2009 primo(kStampa2009ACEResidenziale), secondo(kStampa2009ACEResidenziale);
    std::vector<CampoMancante2009> mancanti;
    EXPECT_TRUE(CompilaModello2009(*contesto, primo, {}, mancanti));
    EXPECT_TRUE(mancanti.empty());  // the check was not asked
    const QStringList s = primo.Stringhe();
    EXPECT_EQ(s.value(0), QStringLiteral("ACE-1"));
    EXPECT_EQ(s.value(12), QStringLiteral("C"));
    EXPECT_EQ(s.value(13), QStringLiteral("Edificio di classe: "));
    EXPECT_EQ(s.value(162), QStringLiteral("Quovara Certificazione Energetica v. 8.01s"));
    EXPECT_EQ(s.value(163), QStringLiteral("Velmora srl"));
    EXPECT_TRUE(secondo.Stringhe().join(QString()).isEmpty());
    EXPECT_NE(primo.Righe().tableName(), secondo.Righe().tableName());
}

TEST_F(Modello2009Test, PurposeMarksByKind)
{
    const struct {
        int tipo, scopo;
        QStringList righe;  // the purpose rows
    } casi[] = {
        {kStampa2009ACEResidenziale, 0, {"", "", "", ""}},
        {kStampa2009ACEResidenziale, 2, {"", "X", "", ""}},
        {kStampa2009ACEResidenziale, 4, {"", "", "", "X"}},
        {kStampa2009AQE, 2, {"", "X", ""}},
        {kStampa2009AQE, 4, {"", "", ""}},  // older data: no row for "Locazione"
    };
    for (const auto &k : casi) {
        Imposta({{"TIPOCERTIFICATO", k.scopo}, {"CODICECERTIFICATO", QStringLiteral("C1")}});
        const QStringList s = Sequenza(k.tipo);
        const int prima = TipoQualificazione2009(k.tipo) ? 1 : 5;
        EXPECT_EQ(Righe(s, prima, prima + int(k.righe.size()) - 1), k.righe) << k.tipo << " " << k.scopo;
        if (!TipoQualificazione2009(k.tipo))
            EXPECT_EQ(Riga(s, 1), QStringLiteral("C1"));  // the rows after keep their place
    }
}

TEST_F(Modello2009Test, OwnerAddressAndCadastralFormsOfBothLayouts)
{
    const struct {
        ValoriProva valori;
        const char *nome, *indirizzo;
    } proprietari[] = {
        {{{"PROPRIETA_COGN", QStringLiteral("Rossi")}, {"PROPRIETA_NOME", QStringLiteral("Mario")},
          {"PROPRIETAINDIRIZZO", QStringLiteral("Via Po 3")}, {"PROPRIETA_CAP", QStringLiteral("40100")},
          {"PROPRIETA_COMUNE", QStringLiteral("Bologna")}, {"PROPRIETA_PROV", QStringLiteral("BO")}},
         "Rossi Mario", "Via Po 3, 40100, Bologna (BO)"},
        {{{"PROPRIETA_COGN", QStringLiteral("Rossi")}, {"PROPRIETAINDIRIZZO", QStringLiteral("Via Po 3")},
          {"PROPRIETA_COMUNE", QStringLiteral("Bologna")}, {"PROPRIETA_PROV", QStringLiteral("BO")}},
         "Rossi", "Via Po 3, Bologna (BO)"},
        {{{"PROPRIETA_COMUNE", QStringLiteral("Bologna")}, {"PROPRIETA_PROV", QStringLiteral("BO")}}, "", "Bologna (BO)"},
    };
    const ValoriProva vuoti = {{"PROPRIETA_COGN", QString()}, {"PROPRIETA_NOME", QString()}, {"PROPRIETAINDIRIZZO", QString()},
                               {"PROPRIETA_CAP", QString()}, {"PROPRIETA_COMUNE", QString()}, {"PROPRIETA_PROV", QString()}};
    for (const auto &p : proprietari) {
        Imposta(vuoti);
        Imposta(p.valori);
        const QStringList s = Sequenza(kStampa2009ACEResidenziale);
        EXPECT_EQ(Riga(s, 9), QLatin1String(p.nome));
        EXPECT_EQ(Riga(s, 11), QLatin1String(p.indirizzo));
    }
    // cadastral parts present only; a sheet of 0 is printed
    Imposta({{"EDIFICIO_COMUNE", QStringLiteral("A944")}, {"FOGLIO", QStringLiteral("12")},
             {"PARTICELLA", QStringLiteral("345")}, {"RIFERIMENTICATASTALI", QStringLiteral("F. 12 m. 345")},
             {"PROPRIETA", QStringLiteral("Rossi M.")}, {"PROPRIETAINDIRIZZO", QStringLiteral("Via Po 3")}});
    EXPECT_EQ(Riga(Sequenza(kStampa2009ACEResidenziale), 3), QStringLiteral("A944; Foglio 12; Particella 345"));
    Imposta({{"FOGLIO", QStringLiteral("0")}, {"PARTICELLA", QString()}});
    EXPECT_EQ(Riga(Sequenza(kStampa2009AQE), 4), QStringLiteral("A944; Foglio 0"));
    // the old layout prints its single fields
    OpzioniModello2009 vecchio;
    vecchio.nuovoTracciato = false;
    const QStringList s = Sequenza(kStampa2009AQE, vecchio);
    EXPECT_EQ(Riga(s, 4), QStringLiteral("F. 12 m. 345"));
    EXPECT_EQ(Riga(s, 37), QStringLiteral("Rossi M."));
    EXPECT_EQ(Riga(s, 38), QStringLiteral("Via Po 3"));
}

TEST_F(Modello2009Test, NumbersEnergiesBoundsEmissionsAndRecommendations)
{
    // the renewables block of kind 2 is rows 111 to 116
    Imposta({{"FRENERGIAANNUALE_ELE", 1200.0}, {"FRENERGIAANNUALE", 3500.0}, {"TIPOLOGIARINNOVABILI", QString(60, QLatin1Char('a'))
                                                                                                     .replace(24, 24, QString(24, QLatin1Char('b')))
                                                                                                     .replace(48, 12, QString(12, QLatin1Char('c')))}});
    QStringList s = Sequenza(kStampa2009ACEResidenziale);
    EXPECT_EQ(Righe(s, 114, 115), QStringList({"1.200,00/", "3.500,00"}));
    EXPECT_EQ(Riga(s, 111), QString(24, QLatin1Char('a')));
    EXPECT_EQ(Riga(s, 113), QString(24, QLatin1Char('b')));
    EXPECT_EQ(Riga(s, 116), QString(12, QLatin1Char('c')));
    Imposta({{"FRENERGIAANNUALE_ELE", 0.0}});
    s = Sequenza(kStampa2009ACEResidenziale);
    EXPECT_EQ(Righe(s, 114, 115), QStringList({"3.500,00", ""}));

    // class bounds, rows 48 to 56 of kind 2, with a limit of 100
    const QString u = QStringLiteral(" kWh/m²·anno");
    Imposta({{"EPILIM", 100.0}, {"ACSINCLUSO", true}});
    EXPECT_EQ(Righe(Sequenza(kStampa2009ACEResidenziale), 48, 56),
              QStringList({"34,00" + u, "59,00" + u, "87,00" + u, "118,00" + u, "118,00", "146,00" + u, "199,00" + u,
                           "280,00" + u, "280,00" + u}));
    Imposta({{"ACSINCLUSO", false}});
    EXPECT_EQ(Righe(Sequenza(kStampa2009ACEResidenziale), 48, 56),
              QStringList({"25,00" + u, "50,00" + u, "75,00" + u, "100,00" + u, "100,00", "125,00" + u, "175,00" + u,
                           "250,00" + u, "250,00" + u}));

    // emissions, row 15 of the certificate kinds
    EXPECT_TRUE(Riga(Sequenza(kStampa2009ACENonResidenziale), 15).isEmpty());
    Imposta({{"EMCO2", 12.3}});
    EXPECT_EQ(Riga(Sequenza(kStampa2009ACENonResidenziale), 15), QStringLiteral("12,30 kgCO2/m³·anno"));
    EXPECT_EQ(Riga(Sequenza(kStampa2009AQE), 52), QStringLiteral("12,30 kgCO2/m²·anno"));

    // the second row of a recommendation, rows 28 to 42 of kind 2
    Imposta({{"INTERVENTI1", QStringLiteral("Cappotto")}, {"PRESTAZIONEENERGETICA1", 0.0}, {"CLASSE1", QStringLiteral("B")},
             {"TEMPORITORNO1", 8}, {"PRESTAZIONEENERGETICA2", 45.5}, {"CLASSE2", QStringLiteral("B")}});
    s = Sequenza(kStampa2009ACEResidenziale);
    EXPECT_EQ(Righe(s, 28, 33), QStringList({"Cappotto", "B", "8", "", "45,50 kWh/m²·anno/B", ""}));
    // no input data: both rows empty, the rows after them in place
    Imposta({{"DATIINGRESSO", 0}});
    s = Sequenza(kStampa2009ACEResidenziale);
    EXPECT_EQ(Righe(s, 159, 160), QStringList({"", ""}));
    EXPECT_EQ(Riga(s, 163), QStringLiteral("Quovara Certificazione Energetica v. 8.01s"));
    Imposta({{"DATIINGRESSO", 2}});
    EXPECT_EQ(Righe(Sequenza(kStampa2009ACEResidenziale), 159, 160), QStringList({"", "X"}));
}

TEST_F(Modello2009Test, NotesFillTheirRowsAndTheRowsAfterThemStay)
{
    QStringList righe;
    for (int i = 1; i <= 20; ++i)
        righe << QStringLiteral("riga %1").arg(i);
    Imposta({{"NOTE", righe.join(QStringLiteral("\r\n"))}});
    QStringList s = Sequenza(kStampa2009AQE);
    EXPECT_EQ(Righe(s, 94, 104), righe.mid(0, 11));
    Imposta({{"TECNICODENOMINAZIONE", QStringLiteral("Studio Verdi")}, {"NOTE", QStringLiteral("a\r\nb\r\nc")}});
    s = Sequenza(kStampa2009AQE);
    EXPECT_EQ(Riga(s, 105), QStringLiteral("Studio Verdi"));
    s = Sequenza(kStampa2009ACEResidenziale);
    EXPECT_EQ(Righe(s, 69, 85), QStringList({"a", "b", "c"}) + QStringList(14));
    EXPECT_EQ(Riga(s, 133), QStringLiteral("Studio Verdi"));
}

TEST_F(Modello2009Test, FlowedTextsWrapAtBlanksAndHyphenateAtSyllables)
{
    const struct Caso {
        const char *testo;
        int n;
        double larghezza;
        QStringList righe;
    } casi[] = {
        // whole words as long as they fit; the next one opens the next row
        {"casa bella montagna", 3, 10, {"casa bella", "montagna", ""}},
        // a word split at a syllable, with a hyphen at the end of the row (the width test counts
        // a blank before every syllable)
        {"la montagna", 2, 9, {"la mon-", "tagna"}},
        // a first syllable that does not fit closes an empty row; the word overflows the next
        {"precipitevolissimevolmente", 2, 3, {"", "precipitevolissimevolmente"}},
        // lines each in a row, empty ones kept; what does not fit in n rows is dropped
        {"uno\r\n\r\ntre\r\nquattro", 3, 20, {"uno", "", "tre"}},
        {"", 2, 20, {"", ""}},
    };
    for (const Caso &k : casi)
        EXPECT_EQ(DistribuisciTesto2009(QString::fromUtf8(k.testo), k.n, k.larghezza, UnMillimetroACarattere), k.righe)
            << k.testo;
    // the print's font at 9 pt: a capital M is wider than an i, a longer text wider than a shorter
    EXPECT_GT(LarghezzaTestoModello2009(QStringLiteral("MMMM")), LarghezzaTestoModello2009(QStringLiteral("iiii")));
    const double w = LarghezzaTestoModello2009(QStringLiteral("Attestato di qualificazione energetica"));
    EXPECT_GT(w, 40.0);  // 38 characters of about 1.6 mm on average at 9 pt
    EXPECT_LT(w, 75.0);
}

TEST_F(Modello2009Test, MissingFieldsOnlyForTheCertificateKindsOfTheNewLayout)
{
    OpzioniModello2009 o;
    o.controllaCampi = true;
    const struct {
        int tipo;
        bool nuovo, controlla;
    } casi[] = {{kStampa2009ACEResidenziale, true, true},
                {kStampa2009ACENonResidenziale, true, true},
                {kStampa2009ACEResidenziale, false, false},
                {kStampa2009AQE, true, false},
                {kStampa2009AQENonResidenziale, true, false}};
    for (const auto &k : casi) {
        contesto->nTipoStampa = k.tipo;
        o.nuovoTracciato = k.nuovo;
        ModelloAttestato2009 m(k.tipo);
        std::vector<CampoMancante2009> mancanti;
        EXPECT_EQ(CompilaModello2009(*contesto, m, o, mancanti), !k.controlla) << k.tipo << k.nuovo;
        EXPECT_EQ(mancanti.empty(), !k.controlla) << k.tipo << k.nuovo;
    }
    // an empty record lacks every field, in the order of the checks
    const std::vector<CampoMancante2009> m = CampiMancanti2009(*contesto);
    ASSERT_GE(m.size(), 5u);
    EXPECT_EQ(m[0].categoria, QStringLiteral("Dati Generali"));
    EXPECT_EQ(m[0].descrizione, QStringLiteral("la tipologia di certificato"));
    EXPECT_EQ(m[3].categoria, QStringLiteral("Dati Generali | Edificio"));
    EXPECT_EQ(m.back().descrizione, QStringLiteral("la data dell'attestato"));
    // a filled field leaves the list; a sheet of 0 is still missing
    Imposta({{"TIPOCERTIFICATO", 1}, {"FOGLIO", QStringLiteral("0")}, {"PROPRIETA_COGN", QStringLiteral("Rossi")}});
    QStringList descrizioni;
    for (const CampoMancante2009 &c : CampiMancanti2009(*contesto))
        descrizioni << c.descrizione;
    EXPECT_FALSE(descrizioni.contains(QStringLiteral("la tipologia di certificato")));
    EXPECT_TRUE(descrizioni.contains(QStringLiteral("il foglio")));
    EXPECT_FALSE(descrizioni.contains(QStringLiteral("il cognome proprietario")));
}

} // namespace
