// The export window's checks and messages, and the values of the multiple assignment: proposed
// from the rows, written into the rows of their kind, "~" leaving a field as it is.

#include <gtest/gtest.h>

#include "cad/building/assegnamento_multiplo.h"
#include "cad/building/controlli_esportazione.h"
#include "cad/building/elementi.h"

namespace {

using namespace cad;

// These tests build plan rows in memory and hand them to the export checks and to the multiple
// assignment, with no window or database involved. The checks are compared by their result or by
// the exact text of the message, and an empty message means that nothing is missing. The
// assignment is tested in both directions: values proposed from the rows, then a list of texts
// written back into them. A room row gets parent 0 and an empty structure even though the helper
// has a default one, so rooms can sit in the same list as walls, doors and windows.
RigaPlanimetria riga(int tipo, const QString &descrizione, const QString &struttura = QStringLiteral("ARC.STR.501"),
                     double altezza = 2.7)
{
    RigaPlanimetria r;
    r.TIPO = tipo;
    r.PADRE = tipo == tipo_riga::Vano ? 0 : 1;
    r.DESCRIZIONE = descrizione;
    r.STRUTTURA = tipo == tipo_riga::Vano ? QString() : struttura;
    r.ALTEZZA = altezza;
    return r;
}

// The boundaries come in the opposite order to the slabs: upper then lower slab, but lower then
// upper boundary. Only the upper boundary has a default.
RigaPlanimetria stanza(const QString &sup, const QString &inf, int confineInf, int confineSup = confine::Esterno)
{
    RigaPlanimetria r = riga(tipo_riga::Vano, QStringLiteral("Camera"));
    r.SOLAIOSUP = sup;
    r.SOLAIOINF = inf;
    r.CONFINEINF = confineInf;
    r.CONFINESUP = confineSup;
    return r;
}

TEST(ControlliEsportazione, SolaiDiOgniVano)
{
    const QString s = QStringLiteral("ARC.SOL.501");
    struct Caso {
        RigaPlanimetria vano;
        bool passa;
    };
    // The ground exempts the lower slab only: the third case has an upper boundary on the ground
    // and still fails for want of a ceiling slab.
    const Caso casi[] = {
        {stanza(s, s, confine::Esterno), true},
        {stanza(s, {}, confine::SuTerreno), true},            // on the ground: no floor needed
        {stanza({}, s, confine::Esterno, confine::SuTerreno), false},  // no ceiling blocks always
        {stanza({}, s, confine::Esterno, confine::InternoZona), false},
        {stanza(s, {}, confine::Esterno), false},
        {stanza({}, {}, kConfineVanoUnito, kConfineVanoUnito), true},  // the combined row is not listed
    };
    // Each room is checked in a list of its own, so one failing case cannot hide behind another.
    for (const Caso &c : casi)
        EXPECT_EQ(SolaiAssegnati({c.vano}), c.passa) << c.vano.SOLAIOSUP.toStdString() << '/' << c.vano.CONFINEINF;
    EXPECT_EQ(QString::fromUtf8(kMessaggioSolaiMancanti),
              QStringLiteral("Attenzione, per continuare è necessario che tutti i solai abbiano una struttura associata"));
}

TEST(ControlliEsportazione, StruttureEAltezzeMancanti)
{
    // Lacks a structure but keeps the default height of 2.7, so it must appear in the structure
    // message and stay out of the height message.
    RigaPlanimetria senza = riga(tipo_riga::MuroEsterno, QStringLiteral("Muro esterno, Sud (7)"), QString());
    RigaPlanimetria porta = riga(tipo_riga::Porta, QStringLiteral("Porta interna (9)"), QStringLiteral("ARC.STR.504"), 0);
    // The window height of 1.5 is valid and a parapet structure is given without a parapet height,
    // so only the parapet height is reported.
    RigaPlanimetria parapetto = riga(tipo_riga::Finestra, QStringLiteral("Finestra esterna, Sud (11)"), QStringLiteral("ARC.INF.501"), 1.5);
    parapetto.STRUTTURAPARA = QStringLiteral("ARC.STR.502");
    // Height 0 together with parapet and shutter box structures gives all three height complaints
    // on a single line of the message.
    RigaPlanimetria tutte = riga(tipo_riga::Finestra, QStringLiteral("Finestra esterna, Est (12)"), QStringLiteral("ARC.INF.501"), 0);
    tutte.STRUTTURAPARA = QStringLiteral("ARC.STR.502");
    tutte.STRUTTURACASSO = QStringLiteral("ARC.STR.503");
    const RigaPlanimetria buona = riga(tipo_riga::MuroEsterno, QStringLiteral("Muro esterno, Nord (8)"));

    RigaPlanimetria portaSenza = riga(tipo_riga::Porta, QStringLiteral("Porta interna (34)"), QString());
    // The bulleted elements follow the order of the rows, door 34 before wall 7, while the summary
    // of kinds puts external walls before doors. The room has no structure either, yet it is not
    // listed.
    EXPECT_EQ(MessaggioStruttureMancanti({stanza({}, {}, -1), buona, portaSenza, senza}),
              QStringLiteral("Attenzione, per effettuare l'esportazione è necessario che tutti gli elementi abbiano una "
                             "struttura associata\n\n- Porta interna (34)\n- Muro esterno, Sud (7)\n\n"
                             "Elementi senza struttura: muri esterni, porte.\n"
                             "Segue la scelta della struttura per ciascuno di essi."));
    // The kinds come back in the order of the summary, not in that of the rows, where the door
    // precedes the wall.
    EXPECT_EQ(TipiSenzaStruttura({buona, portaSenza, senza}), (std::vector<int>{tipo_riga::MuroEsterno, tipo_riga::Porta}));
    // The same door appears twice, to show that one choice fills every row of that kind that lacks
    // a structure.
    std::vector<RigaPlanimetria> righe{buona, portaSenza, senza, portaSenza};
    // The chosen entry is a code, a tab and a description; only the code before the tab ends up in
    // the row.
    EXPECT_TRUE(AssegnaStrutturaMancante(righe, tipo_riga::Porta, QStringLiteral("STR.003\tPorta interna")));
    EXPECT_EQ(righe[1].STRUTTURA, QStringLiteral("STR.003"));
    EXPECT_EQ(righe[3].STRUTTURA, QStringLiteral("STR.003"));
    // Both walls stay as they were, the one without a structure included, because the kind asked
    // for is the door.
    EXPECT_TRUE(righe[2].STRUTTURA.isEmpty());
    EXPECT_EQ(righe[0].STRUTTURA, buona.STRUTTURA);
    EXPECT_TRUE(MessaggioStruttureMancanti({stanza({}, {}, -1), buona}).isEmpty());
    EXPECT_EQ(MessaggioAltezzeMancanti({buona, senza, porta, parapetto, tutte}),
              QStringLiteral("Attenzione, per effettuare l'esportazione è necessario che tutti gli elementi abbiano un "
                             "altezza maggiore di zero\n\n- Porta interna (9)\n"
                             "- Finestra esterna, Sud (11) (altezza sottofinestra)\n"
                             "- Finestra esterna, Est (12) (altezza finestra, altezza sottofinestra, altezza cassonetto)\n"));
    EXPECT_TRUE(MessaggioAltezzeMancanti({buona, stanza({}, {}, -1)}).isEmpty());
    EXPECT_EQ(MessaggioVaniSuTerreno(QStringLiteral("Q8")),
              QStringLiteral("In presenza di vani con confine inferiore \"Su terreno\", è necessario definire lo scambio "
                             "terreno-pavimento in Q8, tramite l'apposito strumento \"Scambi termini terreno-pavimenti\" "
                             "accessibile dal dettaglio dei vani"));
}

TEST(AssegnamentoMultiplo, ValoriPropostiEScritti)
{
    RigaPlanimetria esterno = riga(tipo_riga::MuroEsterno, QStringLiteral("e1"), QString());
    RigaPlanimetria esterno2 = riga(tipo_riga::MuroEsterno, QStringLiteral("e2"), QStringLiteral("ARC.STR.501"));
    // This window comes first but has no structure. Its 0.7 must not be proposed: the expected
    // parapet height is the 0.00 of the next window.
    RigaPlanimetria finestraSenza = riga(tipo_riga::Finestra, QStringLiteral("f0"), QString());
    finestraSenza.ALTEZZAPARA = 0.7;
    RigaPlanimetria finestra = riga(tipo_riga::Finestra, QStringLiteral("f1"), QStringLiteral("PRA.INF.002"));
    finestra.STRUTTURAPARA = QStringLiteral("ARC.STR.502");
    finestra.ALTEZZAPARA = 0;
    finestra.STRUTTURAPT = QStringLiteral("ARC.PTR.501");
    RigaPlanimetria muroConPonte = riga(tipo_riga::MuroEsterno, QStringLiteral("e3"));
    muroConPonte.STRUTTURAPT = QStringLiteral("ARC.PTR.900");
    std::vector<RigaPlanimetria> righe = {esterno, esterno2, finestraSenza, finestra, muroConPonte};

    // The first value of each kind; the heights of the first window with a structure, 0 included.
    EXPECT_EQ(ValoriPropostiElementi(righe),
              (QStringList{QStringLiteral("ARC.STR.501"), {}, {}, {}, QStringLiteral("PRA.INF.002"),
                           QStringLiteral("ARC.STR.502"), {}, QStringLiteral("0.00"), QStringLiteral("0.00"),
                           QStringLiteral("ARC.PTR.501")}));

    // Starting from "~" everywhere, only the positions set below are written: 0 is the external
    // wall structure, 7 the parapet height, 9 the thermal bridge of windows.
    QStringList valori(kValoriElementi, QStringLiteral("~"));
    valori[0] = QStringLiteral("ARC.STR.777");
    // A leading space, a plus sign, an unclosed parenthesis and a decimal comma are all tolerated:
    // the text is read as 1.10.
    valori[7] = QStringLiteral(" +(1,10");
    valori[9] = QStringLiteral("ARC.PTR.502");
    EXPECT_TRUE(ApplicaValoriElementi(righe, valori));
    EXPECT_EQ(righe[0].STRUTTURA, QStringLiteral("ARC.STR.777"));
    // A structure already present is overwritten too; the assignment does not just fill the gaps.
    EXPECT_EQ(righe[1].STRUTTURA, QStringLiteral("ARC.STR.777"));
    // The height reaches both windows, including the one without a structure that was passed over
    // when proposing values.
    EXPECT_DOUBLE_EQ(righe[2].ALTEZZAPARA, 1.1);
    EXPECT_DOUBLE_EQ(righe[3].ALTEZZAPARA, 1.1);
    EXPECT_EQ(righe[3].STRUTTURA, QStringLiteral("PRA.INF.002"));  // "~": unchanged
    EXPECT_EQ(righe[3].STRUTTURAPT, QStringLiteral("ARC.PTR.502"));
    EXPECT_EQ(righe[4].STRUTTURAPT, QStringLiteral("ARC.PTR.900"));  // walls keep their bridges
    // With "~" in every position nothing is written, and the result is false.
    EXPECT_FALSE(ApplicaValoriElementi(righe, QStringList(kValoriElementi, QStringLiteral("~"))));

    // Rooms: every room of the list, parts included, never the combined row.
    std::vector<RigaPlanimetria> vani = {stanza({}, {}, -1), stanza({}, {}, -1), stanza({}, {}, kConfineVanoUnito, kConfineVanoUnito)};
    // Marks the second room as a part; it must still receive the values.
    vani[1].ENTITAFITTIZIA = true;
    // Only the first room gets 3.05. The second keeps 2.7 until the assignment, so finding 3.05
    // there later proves that it was written.
    vani[0].ALTEZZA = 3.05;
    const QStringList proposti = ValoriPropostiVano(vani[0]);
    // Boundaries travel as the decimal text of their code. The second position is the upper slab
    // and the last the lower boundary, where "-3" written below becomes the ground.
    EXPECT_EQ(proposti, (QStringList{QStringLiteral("3.05"), {}, QStringLiteral("-1"), {}, QStringLiteral("-1")}));
    EXPECT_TRUE(ApplicaValoriVani(vani, {QStringLiteral("3.05"), QStringLiteral("ARC.SOL.501"), QStringLiteral("~"),
                                         QStringLiteral("~"), QStringLiteral("-3")}));
    for (int k : {0, 1}) {
        EXPECT_DOUBLE_EQ(vani[std::size_t(k)].ALTEZZA, 3.05);
        EXPECT_EQ(vani[std::size_t(k)].SOLAIOSUP, QStringLiteral("ARC.SOL.501"));
        EXPECT_EQ(vani[std::size_t(k)].CONFINEINF, confine::SuTerreno);
    }
    // The combined row was in the same list and was given the same slab code, but it keeps its
    // empty slab and its own boundary.
    EXPECT_TRUE(vani[2].SOLAIOSUP.isEmpty());
    EXPECT_EQ(vani[2].CONFINEINF, kConfineVanoUnito);

    struct Numero {
        const char *testo;
        double valore;
    };
    // Parentheses are dropped and do not mean a negative number, so "(4)" gives 4, while a minus
    // sign is kept. Empty or unreadable text gives 0, not an error.
    for (const Numero &n : {Numero{"", 0}, Numero{"  2.5", 2.5}, Numero{"+3", 3}, Numero{"(4)", 4}, Numero{"-0.75", -0.75},
                            Numero{"1,25", 1.25}, Numero{"abc", 0}})
        EXPECT_DOUBLE_EQ(NumeroTollerante(QLatin1String(n.testo)), n.valore) << n.testo;
}

}  // namespace
