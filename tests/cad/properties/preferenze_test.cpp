/*
 * Checks the path of the preferences from the settings in memory to the window's values, on to
 * CAD.INI and back. LeggiValoriPreferenze fills a ValoriPreferenze from the context and the ini
 * file, a test edits it as a user would, and ApplicaPreferenze writes it out. The other tests
 * cover the helpers: the coordinate format, the checks of typed fields and the lookup of colours
 * in the lists.
 */
#include "disegno_layer.h"

#include "cad/base/impostazioni_cad.h"
#include "cad/properties/preferenze.h"

using namespace cad;

namespace {

struct Preferenze : ::testing::Test, prova::DisegnoLayer {
    Preferenze() { ctx.CaricaImpostazioniCAD(); }  // the settings of a start without CAD.INI
    // Reads the context and the file anew at each call, so calling it after ok() shows what the
    // next opening of the window would.
    ValoriPreferenze valori() const { return LeggiValoriPreferenze(ctx, cadIni()); }
    void ok(const ValoriPreferenze &v) { ApplicaPreferenze(ctx, v); }
};

TEST_F(Preferenze, PrecisionTwoGivesTheDefaultFormatAndTheSample)
{
    ctx.Impostazioni.DecimaliCoordinate = 2;
    ctx.Impostazioni.FormatoCoordinate = FormatoCoordinatePredefinito(2);
    EXPECT_EQ(ctx.Impostazioni.FormatoCoordinate, QStringLiteral("%.2f , %.2f"));
    // The stored format is taken apart into the texts around its two numbers: "%.2f , %.2f" gives
    // nothing, " , " and nothing. The number of decimals is kept separately in Precisione.
    const ValoriPreferenze v = valori();
    EXPECT_EQ(v.Str1, QString());
    EXPECT_EQ(v.Str2, QStringLiteral(" , "));
    EXPECT_EQ(v.Str3, QString());
    EXPECT_EQ(EsempioCoordinate(v.Str1, v.Str2, v.Str3, v.Precisione), QStringLiteral("33.33 , 33.33"));
    EXPECT_EQ(EsempioCoordinate(QStringLiteral("E="), QStringLiteral(" N="), QStringLiteral(" m"), 0),
              QStringLiteral("E=33 N=33 m"));
}

// The format is the user's own text, so ApplicaFormatoCoordinate replaces the two number fields
// itself and leaves any other % sequence as plain text. Given to a real printf, "%s" or "%n" would
// read or write through arguments that do not exist.
TEST(FormatoCoordinate, TypedTextNeverReachesAPrintf)
{
    struct Caso {
        const char *formato, *atteso;
    };
    // In the third case "%%" becomes "%", 1.23456 becomes 1, 2.5 rounds up to 3, and the third
    // field stays as typed because there are only two numbers. "%.f" has no digit after the point
    // and is not taken as a field.
    for (const Caso &c : {Caso{"%.3f , %.1f", "1.235 , 2.5"}, Caso{"%s %n %.2f", "%s %n 1.23"},
                          Caso{"100%% %.0f|%.0f|%.0f", "100% 1|3|%.0f"}, Caso{"%.f", "%.f"}})
        EXPECT_EQ(ApplicaFormatoCoordinate(QString::fromLatin1(c.formato), 1.23456, 2.5), QLatin1String(c.atteso))
            << c.formato;
}

TEST_F(Preferenze, OkWritesEveryKeyOfTheWindow)
{
    ValoriPreferenze v = valori();
    v.Precisione = 3;
    v.Str1 = QStringLiteral("E ");
    // Must be on for the two lines after it to count: with autosave off, interval and progressive
    // flag are not written.
    v.AutoSave = true;
    v.Minuti = 12;
    v.Progressivo = true;
    v.Fattore = QStringLiteral("1.5");
    v.ColoreSfondo = 0xFFFFFF;
    v.ColorePuntoControllo = 0x00FF00;
    // The array counts from 0, the keys from 1: Prototipi[1] is stored as Prototipo2.
    v.Prototipi[1] = QStringLiteral("/p/due.dxf");
    ok(v);
    struct Chiave {
        const char *sezione, *chiave, *valore;
    };
    // Rows for fields not edited above hold the defaults, so a changed default shows up here too.
    // Colours are decimal: 0xFFFFFF is 16777215 and 0x00FF00 is 65280. The format is put together
    // from "E ", " , " and three decimals.
    for (const Chiave &k : {Chiave{"STRUMENTI", "Scroll", "1"}, {"SFONDO", "Colore", "16777215"},
                            {"PUNTO_CONTROLLO", "Colore", "65280"}, {"CURSOREACAD", "Attivare", "0"},
                            {"COORDINATE", "Precisione", "3"}, {"COORDINATE", "Formato", "E %.3f , %.3f"},
                            {"COORDINATE", "Tipo", "0"}, {"AUTOSAVE", "Abilitato", "1"}, {"AUTOSAVE", "Intervallo", "12"},
                            {"AUTOSAVE", "Progressivo", "1"}, {"ZOOM", "Incremento", "1.5"}, {"TRATTEGGIO", "Limite", "1000"},
                            {"TIPOLINEA", "Limite", "50000"}, {"PROTOTIPI", "Prototipo1", ""},
                            {"PROTOTIPI", "Prototipo2", "/p/due.dxf"}, {"PROTOTIPI", "Prototipo3", ""}, {"PROTOTIPI", "Cad", ""},
                            {"PROTOTIPI", "ChiedereProtCad", "1"}, {"QUOTA", "Default", "0"}, {"ANGOLI", "Precisione", "3"},
                            {"CERCHIO", "Precisione", "100"}, {"PUNTOTESTI", "Disegnare", "1"}, {"VARIE", "Rigenera", "1"},
                            {"INTERNAZIONALE", "Lingua", "0"}, {"ARROTONDAPOLY", "PolyPrecis", "4"},
                            {"ARROTONDAPOLY", "PolyArrotond", "0.5000"}})
        EXPECT_EQ(ini(k.sezione, k.chiave), QString::fromUtf8(k.valore)) << k.sezione << ' ' << k.chiave;
    // What the start-up loader reads back.
    const ImpostazioniCAD letto = LeggiImpostazioniCAD(cadIni(), ctx.Cartelle.TipiPath);
    // Goes through LeggiImpostazioniCAD and not the raw keys, to prove that the text written by Ok
    // is read back as the same numbers.
    EXPECT_EQ(letto.FormatoCoordinate, QStringLiteral("E %.3f , %.3f"));
    EXPECT_DOUBLE_EQ(letto.IncrementoZoom, 1.5);
    EXPECT_EQ(letto.AutosaveIntervallo, 12);
    EXPECT_EQ(letto.ColoreSfondo, 0xFFFFFF);
}

TEST_F(Preferenze, AutosaveOffKeepsIntervalAndProgressiveFlag)
{
    scrivi(QStringLiteral("CAD.INI"), "[AUTOSAVE]\r\nAbilitato=1\r\nIntervallo=17\r\nProgressivo=1\r\n");
    // The fixture loaded the settings before this file was written, so they have to be loaded
    // again.
    ctx.CaricaImpostazioniCAD();
    ValoriPreferenze v = valori();
    v.AutoSave = false;
    v.Minuti = 3;
    v.Progressivo = false;
    ok(v);
    // Only the switch is written. The 3 and the false given above are dropped, so switching
    // autosave on again finds 17 minutes and the progressive flag as they were.
    EXPECT_EQ(ini("AUTOSAVE", "Abilitato"), QStringLiteral("0"));
    EXPECT_EQ(ini("AUTOSAVE", "Intervallo"), QStringLiteral("17"));
    EXPECT_EQ(ini("AUTOSAVE", "Progressivo"), QStringLiteral("1"));
}

TEST(ControlliPreferenze, FieldsAcceptedAndRefused)
{
    const QString zoom1 = QStringLiteral("Il fattore di zoom deve essere maggiore di uno");
    const QString cerchi = QStringLiteral("La precisione deve essere compresa tra 1 e 100");
    const QString arrot = QStringLiteral("L'arrotondamento deve essere compreso tra 0 e 1");
    const QString intero = QStringLiteral("Il valore deve essere intero e maggiore di zero");
    struct Caso {
        // The checks share one signature, so a single table can drive them all.
        EsitoCampo (*controllo)(const QString &);
        const char *testo;
        QString messaggio;  // empty: accepted
    };
    // The pairs probe the limits: rounding takes 0.99 but neither 0 nor 1, the zoom factor must
    // exceed 1, circle precision takes 0.5 and 100 but not 0 or 101, a limit must be a whole
    // number above zero, and the elevation may be negative. Text that is not a number has its own
    // message, except for the limits.
    for (const Caso &c : {Caso{ControllaPrecisioneCerchi, "0.5", {}}, {ControllaPrecisioneCerchi, "100", {}},
                          {ControllaPrecisioneCerchi, "0", cerchi}, {ControllaPrecisioneCerchi, "101", cerchi},
                          {ControllaPrecisioneCerchi, "x", QStringLiteral("La precisione non è corretta")},
                          {ControllaArrotondamento, "0.99", {}}, {ControllaArrotondamento, "1", arrot},
                          {ControllaArrotondamento, "0", arrot},
                          {ControllaArrotondamento, "mezzo", QStringLiteral("L'arrotondamento non è corretto")},
                          {ControllaFattoreZoom, "1.5", {}}, {ControllaFattoreZoom, "1", zoom1},
                          {ControllaFattoreZoom, "due", QStringLiteral("Il fattore di zoom non è corretto")},
                          {ControllaLimite, "10", {}}, {ControllaLimite, "0", intero}, {ControllaLimite, "2.5", intero},
                          {ControllaQuota, "-3.25", {}}, {ControllaQuota, "alto", QStringLiteral("La quota non è corretta")}}) {
        const EsitoCampo e = c.controllo(QString::fromLatin1(c.testo));
        EXPECT_EQ(e.Messaggio, c.messaggio) << c.testo;
        // A value is present exactly when there is no message, so a caller may test either one.
        EXPECT_EQ(e.Valore.has_value(), c.messaggio.isEmpty()) << c.testo;
    }
}

TEST_F(Preferenze, RoundingWrittenAsTypedAndRealsKeptWithPrecisionZero)
{
    ValoriPreferenze v = valori();
    v.ArrotondPolilinee = QStringLiteral("0.99");
    // No decimals for coordinates. The other real fields must not be cut to match: 1.5 shown as 2
    // would be stored as 2 by the next Ok.
    v.Precisione = 0;
    v.Fattore = QStringLiteral("1.5");
    v.PrecisCerchi = QStringLiteral("0.5");
    v.Quota = QStringLiteral("2.25");
    ok(v);
    EXPECT_EQ(ini("ARROTONDAPOLY", "PolyArrotond"), QStringLiteral("0.99"));
    EXPECT_EQ(ini("COORDINATE", "Formato"), QStringLiteral("%.0f , %.0f"));
    // The next opening shows the reals as stored, so the following Ok keeps them.
    const ValoriPreferenze dopo = valori();
    EXPECT_EQ(dopo.Fattore, QStringLiteral("1.5"));
    EXPECT_EQ(dopo.PrecisCerchi, QStringLiteral("0.5"));
    EXPECT_EQ(dopo.Quota, QStringLiteral("2.25"));
    // Second round, with nothing edited: opening the window and pressing Ok must leave the stored
    // numbers as they are.
    ok(dopo);
    EXPECT_EQ(ini("ZOOM", "Incremento"), QStringLiteral("1.5"));
    EXPECT_EQ(ini("CERCHIO", "Precisione"), QStringLiteral("0.5"));
    // With decimals the window shows fixed notation.
    EXPECT_EQ(TestoRealePreferenze(1.5, 3), QStringLiteral("1.500"));
}

TEST(ColoriPreferenze, ColoursOutsideTheListsShowAsBlackAndBlue)
{
    EXPECT_EQ(IndiceColoreSfondo(0xC0C0C0), 1);
    // A colour missing from the list gives the index of a fallback, not an error: 0 for the
    // background, the entry "Blu" for the control points. The result can thus be used as an index
    // directly, as the last check does.
    EXPECT_EQ(IndiceColoreSfondo(0x123456), 0);
    EXPECT_EQ(IndiceColorePuntoControllo(0x00FFFF), 4);
    // The std::string makes this a comparison of the text and not of pointers.
    EXPECT_EQ(ColoriPuntoControlloPreferenze()[std::size_t(IndiceColorePuntoControllo(0x123456))].Nome, std::string("Blu"));
}

}  // namespace
