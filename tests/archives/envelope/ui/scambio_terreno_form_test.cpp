// The list of the project's floors on the ground: a new floor and its defaults, the
// recalculation on an input or a kind change (against the EN ISO 13370 slab formula), values
// from the structures archive, the answers of the dialog and the deletion of a floor in use.

#include "ui_prova.h"

#include "archives/envelope/structures/scambio_terreno_archivio.h"
#include "archives/envelope/ui/scambio_terreno_form.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "support/righe_prova.h"

#include <QPushButton>
#include <QStackedWidget>
#include <cmath>
#include <numbers>

namespace {

// Drives the dialog of the ground floors against a project whose zone and site data are set to
// known numbers, so the expected transmittances can be worked out by hand. A test builds the
// dialog on that project, or opens it modally, then types into its edits or hands it an archive
// answer, and reads the outcome from the dialog's own TERRENO table. Counts in SQL and the
// project's EDIFICIO cursor check what reached the project itself. The tests rely on the EDIFICIO
// cursor standing on the test room, where SetUp leaves it.
class ScambioTerrenoFormTest : public ArchiviUiProva {
protected:
    // The room id comes first, because the zone is found through the PADRE of the row that is
    // current after VanoDiProva.
    void SetUp() override
    {
        ArchiviUiProva::SetUp();
        ApriPraticaDiProva(QStringLiteral("PraticaTerreno"));
        vano = VanoDiProva();
        db::Table &e = pratica->DBISAMTableEDIFICIO;
        const qint64 zona = e.field(QStringLiteral("PADRE")).asInteger();
        ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), zona));
        e.edit();
        // This is the inside coefficient of the slab: Rsi = 1/5.9 in the thickness worked out
        // below.
        e.field(QStringLiteral("ADDUTTANZAINTDISCENDENTE")).setDouble(5.9);
        e.post();
        // The zone's edit moved the cursor away from the room; it must return, since the deletion
        // test later edits the current EDIFICIO row without locating it.
        ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), vano));
        db::Table &d = pratica->DBISAMTableDATI;
        d.edit();
        d.field(QStringLiteral("CONDUTTANZATERRENO")).setDouble(2);
        d.field(QStringLiteral("VELOCITAVENTO")).setDouble(4);
        d.field(QStringLiteral("COEFFICIENTEVENTO")).setDouble(0.05);
        // The outside coefficient enters as Rse = 1/25 = 0.04 m²K/W. Changing any number of this
        // block changes the expected defaults or U values of the tests.
        d.field(QStringLiteral("ADDUTTANZAEXTSTRUTTURE")).setDouble(25);
        d.post();
    }
    // Enters a value as if typed. The order matters: QLineEdit::setText clears the modified flag,
    // so the flag is raised after the text and before the commit. A missing edit ends just this
    // helper, not the calling test, because ASSERT returns from the function it stands in.
    static void Digita(ui::DbLineEdit *e, const QString &testo)
    {
        ASSERT_NE(e, nullptr);
        e->setText(testo);
        e->setModified(true);
        e->commit();
    }
    // Reads the current row of the dialog's table, so the result depends on where the last
    // operation left that cursor. Ids are read through it too, which is exact for whole numbers up
    // to 2^53.
    static double Valore(TScambioTerrenoForm &f, const char *campo)
    {
        return f.DBISAMTableTERRENO.field(QLatin1String(campo)).asDouble();
    }
    // Tells a result that was never computed from one computed as a number, which a comparison
    // with 0 could not do.
    static bool Nullo(TScambioTerrenoForm &f, const char *campo)
    {
        return f.DBISAMTableTERRENO.field(QLatin1String(campo)).isNull();
    }
    qint64 vano = 0;
};

TEST_F(ScambioTerrenoFormTest, ANewFloorHasTheDefaultsAndNoResultsUntilAnInputChanges)
{
    TScambioTerrenoForm f(pratica.get());
    EXPECT_FALSE(f.PanelDESCRIZIONE->isVisibleTo(&f));  // an empty list shows no floor
    f.Appendi();
    // The dialog is never shown in this test, so isVisible would be false in any case; isVisibleTo
    // asks whether the panel would appear once the form did.
    EXPECT_TRUE(f.PanelDESCRIZIONE->isVisibleTo(&f));
    EXPECT_EQ(f.PageControlTERRENO->currentIndex(), 0);
    EXPECT_EQ(f.DBISAMTableTERRENO.field(QStringLiteral("DESCRIZIONE")).asString(),
              QStringLiteral("Nuovo scambio pavimento <-> terreno"));
    // Ground conductivity 2, wind speed 4 and wind coefficient 0.05 are the same numbers SetUp
    // wrote in DATI; the others are set nowhere in this fixture.
    const std::pair<const char *, double> attesi[] = {
        {"TIPO", 1}, {"AREA", 1}, {"PERIMETRO", 1}, {"SPESSOREPARETI", 0.4}, {"RESISTENZAVERSOTERRENO", 0.5},
        {"CONDUTTIVITATERRENO", 2}, {"PONTEPERIMETRALE", 0}, {"SPESSOREISOLAMENTOPERIM", 0.05},
        {"LARGHEZZAISOLAMENTOPERIM", 0.1}, {"RESISTENZAISOLAMENTOPERIM", 20}, {"TRASMITTANZAPARETIINTERCAP", 0.5},
        {"TRASMITTANZAPAVIMENTO", 0.5}, {"VELOCITAVENTO", 4}, {"COEFFICIENTEVENTO", 0.05}, {"ALTEZZAPAVIMENTO", 1},
        {"AREAAPERTURE", 0.1}};
    for (const auto &[campo, valore] : attesi)
        EXPECT_DOUBLE_EQ(Valore(f, campo), valore) << campo;
    // The order number starts as the row's own id, so two new floors never begin with the same
    // position.
    EXPECT_EQ(Valore(f, "ORDINE"), Valore(f, "IDUNICO"));
    for (const char *risultato : {"TRASMITTANZAGLOBALE", "COEFFACCOPPIAMENTO", "DIMENSIONE_CAR_PAVIMENTO"})
        EXPECT_TRUE(Nullo(f, risultato)) << risultato;

    // A slab of 100 m², 40 m exposed: B' = 5 m, dt = w + λ(Rsi + Rf + Rse) with dt kept to
    // two decimals as its field holds it, U = 2λ/(πB' + dt)·ln(πB'/dt + 1).
    Digita(f.Edit(1, QStringLiteral("AREA")), QStringLiteral("100"));
    // B' is the area over half the exposed perimeter: 100 / (40 / 2) = 5 m.
    Digita(f.Edit(1, QStringLiteral("PERIMETRO")), QStringLiteral("40"));
    const double pi = std::numbers::pi;
    // 0.4 + 2 · (0.1695 + 0.5 + 0.04) = 1.819, kept as 1.82. Without the same rounding here the
    // expected U would start from another thickness than the dialog's.
    const double dt = std::round((0.4 + 2 * (1 / 5.9 + 0.5 + 1 / 25.0)) * 100) / 100;
    // With dt = 1.82 this gives 4 / 17.528 · ln(9.631), about 0.517 W/m²K.
    const double u = 2 * 2 / (pi * 5 + dt) * std::log(pi * 5 / dt + 1);
    EXPECT_DOUBLE_EQ(Valore(f, "DIMENSIONE_CAR_PAVIMENTO"), 5);
    EXPECT_NEAR(Valore(f, "TRASMITTANZAGLOBALE"), u, 6e-4);
    // The coefficient is U times the 100 m² of area, about 51.7 W/K, so its tolerance is the one
    // on U scaled by the same 100.
    EXPECT_NEAR(Valore(f, "COEFFACCOPPIAMENTO"), u * 100, 0.06);
    // Each commit must leave the row posted: a row still in edit would keep the results from the
    // other cursors on the table.
    EXPECT_FALSE(f.DBISAMTableTERRENO.editing());
}

TEST_F(ScambioTerrenoFormTest, AKindChangeShowsItsPageAndRecomputesAtOnce)
{
    TScambioTerrenoForm f(pratica.get());
    f.Appendi();
    // The results must be null here, or the checks after the kind change could pass on values
    // computed earlier.
    ASSERT_TRUE(Nullo(f, "TRASMITTANZAGLOBALE"));
    // a basement 2 m deep: its own results, the page of kind 4
    const int quattro = f.cxDBImageComboBoxTIPO->findValue(4);
    // The index comes from findValue, because the combo's lines are looked up by the stored kind
    // and not by their position. Setting it does not emit activated, which Qt keeps for the user's
    // own choice, hence the explicit signal that follows.
    f.cxDBImageComboBoxTIPO->setCurrentIndex(quattro);
    emit f.cxDBImageComboBoxTIPO->activated(quattro);  // as the user's choice
    ASSERT_EQ(f.DBISAMTableTERRENO.field(QStringLiteral("TIPO")).asInteger(), 4);
    // Pages count from 0 and kinds from 1, so kind 4 is on page 3, as kind 1 was on page 0.
    EXPECT_EQ(f.PageControlTERRENO->currentIndex(), 3);
    EXPECT_FALSE(Nullo(f, "TRASMITTANZAGLOBALE"));
    EXPECT_FALSE(Nullo(f, "TRASMITTANZAPARETIINTERRATE"));
    EXPECT_FALSE(Nullo(f, "TRASMITTANZAPAVIMENTOINTERRATO"));
    // Edit looks a field up on the page of one kind: the wall resistance exists for kind 4 and
    // gives a null pointer for kind 1.
    EXPECT_NE(f.Edit(4, QStringLiteral("RESISTENZAPARETI")), nullptr);
    EXPECT_EQ(f.Edit(1, QStringLiteral("RESISTENZAPARETI")), nullptr);
}

TEST_F(ScambioTerrenoFormTest, AnArchiveAnswerGivesAResistanceOrItsInverse)
{
    TScambioTerrenoForm f(pratica.get());
    f.Appendi();
    db::Table &t = f.DBISAMTableTERRENO;
    ASSERT_TRUE(ArchivioOrizzontaleTerreno(QStringLiteral("TRASMITTANZAPAVIMENTO"), false));
    // An answer is a number with a decimal comma, a plus sign and the structure's code. The number
    // is a resistance, so this transmittance field receives 1 / 2.5 = 0.4, while the code goes to
    // CODICESOLAIO.
    ASSERT_TRUE(ApplicaRispostaArchivioTerreno(t, QStringLiteral("TRASMITTANZAPAVIMENTO"), QStringLiteral("2,5+SOL.005"), true));
    EXPECT_DOUBLE_EQ(Valore(f, "TRASMITTANZAPAVIMENTO"), 0.4);
    EXPECT_EQ(t.field(QStringLiteral("CODICESOLAIO")).asString(), QStringLiteral("SOL.005"));
    EXPECT_FALSE(Nullo(f, "TRASMITTANZAGLOBALE"));  // the written value recomputes the floor
    // A resistance field takes 1.25 as it is, and the code of a wall goes to CODICEPARETE; the
    // floor's code stays, as the loop at the end confirms.
    ASSERT_TRUE(ApplicaRispostaArchivioTerreno(t, QStringLiteral("RESISTENZAPARETI"), QStringLiteral("1,25+STR.010"), false));
    EXPECT_DOUBLE_EQ(Valore(f, "RESISTENZAPARETI"), 1.25);
    EXPECT_EQ(t.field(QStringLiteral("CODICEPARETE")).asString(), QStringLiteral("STR.010"));
    // which archive: the vertical one for walls and a vertical edge insulation
    EXPECT_FALSE(ArchivioOrizzontaleTerreno(QStringLiteral("RESISTENZAISOLAMENTOPERIM"), true));
    // The same field goes to either archive, so the second argument decides for the edge
    // insulation; the walls above the crawl space stay with the vertical archive even when it is
    // false.
    EXPECT_TRUE(ArchivioOrizzontaleTerreno(QStringLiteral("RESISTENZAISOLAMENTOPERIM"), false));
    EXPECT_FALSE(ArchivioOrizzontaleTerreno(QStringLiteral("TRASMITTANZAPARETIINTERCAP"), false));
    // answers that change nothing
    const std::pair<const char *, const char *> rifiutate[] = {
        {"TRASMITTANZAPAVIMENTO", ""}, {"TRASMITTANZAPAVIMENTO", "abc+SOL.001"}, {"TRASMITTANZAPAVIMENTO", "0+SOL.001"},
        {"RESISTENZAVERSOTERRENO", "+SOL.001"}};
    // In turn: an empty answer, text that is no number, a zero, which has no inverse, and a code
    // without its number. A refusal is whole: neither the earlier 0.4 nor the code SOL.005 may
    // change, even though three of the answers carry a code of their own.
    for (const auto &[campo, risposta] : rifiutate) {
        EXPECT_FALSE(ApplicaRispostaArchivioTerreno(t, QLatin1String(campo), QString::fromUtf8(risposta), true)) << risposta;
        EXPECT_DOUBLE_EQ(Valore(f, "TRASMITTANZAPAVIMENTO"), 0.4);
        EXPECT_EQ(t.field(QStringLiteral("CODICESOLAIO")).asString(), QStringLiteral("SOL.005"));
    }
}

TEST_F(ScambioTerrenoFormTest, TheAnswersOfTheDialog)
{
    // The action is arranged before the dialog opens, since opening it modally does not return
    // until it is closed. Each action must therefore end by closing the dialog, and the helper
    // passes on the answer the caller of the dialog would get.
    const auto apri = [this](const std::function<void(TScambioTerrenoForm &)> &azione) {
        QuandoModale<TScambioTerrenoForm>(azione);
        return ApriScambioTerreno(pratica.get());
    };
    // an empty list: "Ok" answers 0, "Annulla" -1
    EXPECT_EQ(apri([](TScambioTerrenoForm &f) { f.ButtonOK->click(); }), 0);
    qint64 primo = 0;
    // "Annulla" after editing: -1, the edits stay in TERRENO
    EXPECT_EQ(apri([&primo](TScambioTerrenoForm &f) {
                  f.Appendi();
                  // The id is kept outside the lambda because the dialog and its table are gone
                  // when the next step compares it.
                  primo = f.DBISAMTableTERRENO.field(QStringLiteral("IDUNICO")).asInteger();
                  Digita(f.Edit(1, QStringLiteral("AREA")), QStringLiteral("80"));
                  f.ButtonANNULLA->click();
              }),
              -1);
    // The count runs after the dialog closed, so -1 is an answer and not a rollback; the positive
    // U shows that the floor had been recomputed as well.
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM TERRENO WHERE AREA = 80 AND TRASMITTANZAGLOBALE > 0"), 1);
    // "Ok" answers the current floor; the clearing item 0 whatever floor is current
    qint64 secondo = 0;
    // Two floors exist now, and the answer must be the appended one, which is current, not the
    // first in the list.
    const qint64 risposta = apri([&secondo](TScambioTerrenoForm &f) {
        f.Appendi();
        secondo = f.DBISAMTableTERRENO.field(QStringLiteral("IDUNICO")).asInteger();
        f.ButtonOK->click();
    });
    EXPECT_EQ(risposta, secondo);
    EXPECT_NE(secondo, primo);
    // The answer 0 stands for no floor, although two are in the list, and remains distinct from
    // the -1 of a cancelled dialog.
    EXPECT_EQ(apri([](TScambioTerrenoForm &f) { f.AnnullaValore1->trigger(); }), 0);
    // closing the window otherwise
    EXPECT_EQ(apri([](TScambioTerrenoForm &f) { f.reject(); }), -1);
}

TEST_F(ScambioTerrenoFormTest, DuplicatingMovingAndDeletingAFloorInUse)
{
    TScambioTerrenoForm f(pratica.get());
    f.Appendi();
    Digita(f.Edit(1, QStringLiteral("AREA")), QStringLiteral("55"));
    const qint64 originale = Valore(f, "IDUNICO");
    f.Duplica();
    // Duplica leaves the cursor on the new row, so the id, the description and the area read here
    // are the copy's.
    const qint64 copia = Valore(f, "IDUNICO");
    EXPECT_NE(copia, originale);
    EXPECT_EQ(f.DBISAMTableTERRENO.field(QStringLiteral("DESCRIZIONE")).asString(),
              QStringLiteral("Copia di Nuovo scambio pavimento <-> terreno"));
    EXPECT_DOUBLE_EQ(Valore(f, "AREA"), 55);
    // The copy stands after the original; true moves the current floor up, and first() then proves
    // the new order on the table itself.
    f.Sposta(true);  // the copy goes first
    f.DBISAMTableTERRENO.first();
    EXPECT_EQ(Valore(f, "IDUNICO"), copia);

    // the room uses the original: the question says so, OK deletes and frees the room
    db::Table &e = pratica->DBISAMTableEDIFICIO;
    e.edit();
    e.field(QStringLiteral("IDUNICOTERRENO")).setInteger(originale);
    e.post();
    // The cursor is on the copy after the move, and Elimina works on the current floor, so the
    // original has to be located first.
    ASSERT_TRUE(f.DBISAMTableTERRENO.locate(QStringLiteral("IDUNICO"), originale));
    // The reply is queued before the call because Elimina asks its question while it runs.
    messaggi.answer(Button::Cancel);
    f.Elimina();
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM TERRENO"), 2);
    messaggi.answer(Button::Ok);
    f.Elimina();
    ASSERT_EQ(messaggi.texts().size(), 2);
    // The texts pile up over both calls: index 0 is the cancelled question, index 1 the confirmed
    // one. Its second part counts the rooms using the floor, here one.
    EXPECT_TRUE(messaggi.texts().at(1).startsWith(QStringLiteral("Eliminare lo scambio termico con il terreno selezionato?")));
    EXPECT_TRUE(messaggi.texts().at(1).contains(QStringLiteral("assegnato a 1 ")));
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM TERRENO"), 1);
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM EDIFICIO WHERE IDUNICOTERRENO <> 0"), 0);
    // The SQL count above reads the stored rows; this line reads the project's open cursor, which
    // must not go on showing the deleted floor's id.
    EXPECT_EQ(e.field(QStringLiteral("IDUNICOTERRENO")).asInteger(), 0);  // the project's cursor sees it
    // a floor nobody uses: the plain question
    messaggi.clear();
    messaggi.answer(Button::Ok);
    // The floor left is the copy, which no room was given. The whole list of texts is compared, so
    // an added sentence about rooms would fail here.
    f.Elimina();
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Eliminare lo scambio termico con il terreno selezionato?")});
    // With the last floor gone the detail is hidden again, as it was for the empty list at the
    // start.
    EXPECT_FALSE(f.PanelDESCRIZIONE->isVisibleTo(&f));
}

} // namespace
