/*
 * Checks what accepting the snap settings does to the drawing and to CAD.INI, how snap commands
 * and saved codes convert into each other, and how the cursor files are exchanged. The settings
 * tests pass an edited copy of ctx.Osnap to ApplicaImpostazioniOsnap, then look at the context,
 * the ini keys and the undo history, and read the marker back. The cursor tests use short text
 * files in place of real cursors and queue the answer to the question before the call.
 */
#include "disegno_layer.h"

#include "cad/base/modi_osnap.h"
#include "cad/properties/impostazioni_osnap.h"

#include <QDir>

using namespace cad;

namespace {

struct Osnap : ::testing::Test, prova::DisegnoLayer {};

TEST_F(Osnap, OkKeepsOnlyTheWindowsFiveModesAndWritesTheMarker)
{
    using namespace osnap;
    ctx.Osnap.Modi = Nodi | Centro | Testo | TratteggioArea | Fine;
    // v starts as a copy of ctx.Osnap, so the edits below stay out of the context until the call
    // applies them.
    ModiOsnap v = ctx.Osnap;
    v.Modi = Nodi | Centro | Testo | TratteggioArea | Medio | Vicino;  // what the five boxes left on, plus the rest
    v.DimensioneRicerca = 2;
    v.QuotaReale = false;
    v.ConPointer = false;
    v.ColorPointer = 0x123456;
    v.DimPointer = 31;
    v.CoordPointer = false;
    v.DescrPointer = true;
    // The recorded step must carry this 7: the group is the counter as it stands, so a caller that
    // wants a separate undo step raises it first.
    ctx.ContatoreUndo = 7;
    ApplicaImpostazioniOsnap(ctx, &storia, v);
    // Fine goes because v lacks it. Nodi, Centro, Testo and TratteggioArea go although both v and
    // the context have them, which leaves two of the six modes in v.
    EXPECT_EQ(ctx.Osnap.Modi, Medio | Vicino);
    EXPECT_EQ(ctx.Osnap.DimensioneRicerca, 2);
    EXPECT_FALSE(ctx.Osnap.QuotaReale);
    EXPECT_EQ(ini("OSNAP", "ConPointer"), QStringLiteral("0"));
    // Colours are stored as decimal text: 0x123456 is written as 1193046.
    EXPECT_EQ(ini("OSNAP", "ColorPointer"), QString::number(0x123456));
    EXPECT_EQ(ini("OSNAP", "DimPointer"), QStringLiteral("31"));
    EXPECT_EQ(ini("OSNAP", "CoordPointer"), QStringLiteral("0"));
    EXPECT_EQ(ini("OSNAP", "DescrPointer"), QStringLiteral("1"));
    ASSERT_FALSE(storia.Passi.empty());
    EXPECT_EQ(storia.Passi.back().Codice, kCodiceUndoOsnap);
    EXPECT_EQ(storia.Passi.back().Gruppo, 7);

    // A fresh object, so 31 and true can only have come from the file.
    ModiOsnap letto;
    LeggiMarcatoreOsnap(cadIni(), letto);
    EXPECT_EQ(letto.DimPointer, 31);
    EXPECT_TRUE(letto.DescrPointer);
}

TEST_F(Osnap, MissingMarkerKeysGiveTheDefaults)
{
    scrivi(QStringLiteral("CAD.INI"), "[OSNAP]\r\nConPointer=1\r\n");
    ModiOsnap o;
    // A stale value: the missing key has to replace it with the default 23, not leave the field
    // alone.
    o.DimPointer = 5;
    LeggiMarcatoreOsnap(cadIni(), o);
    EXPECT_EQ(o.DimPointer, 23);
    EXPECT_EQ(o.ColorPointer, 65280);
    EXPECT_TRUE(o.CoordPointer);
    EXPECT_FALSE(o.DescrPointer);
}

TEST(CodiceSnap, PresetCommandsGiveTheirSavedCode)
{
    // Commands 451 + code set the modes that the code saved at close gives back.
    for (const auto [comando, codice] : {std::pair{461, 10}, {462, 11}, {451, 0}})
        EXPECT_EQ(CodiceSnapSalvato(ModiDaCodiceSnap(comando - 451)), codice) << comando;
}

struct SetCursori : ::testing::Test, prova::DisegnoLayer {
    QString sorgenti, destinazione;
    // The base class is built first, so cartella can be used here. Both paths end in a slash
    // because file names are simply appended to them.
    SetCursori()
    {
        QDir(cartella.path()).mkpath(QStringLiteral("supporto"));
        QDir(cartella.path()).mkpath(QStringLiteral("utente"));
        sorgenti = cartella.filePath(QStringLiteral("supporto/"));
        destinazione = cartella.filePath(QStringLiteral("utente/"));
    }
    void sorgente(const QString &nome, const QByteArray &testo) { scrivi(QStringLiteral("supporto/") + nome, testo); }
    // The placeholder text tells a missing file from an empty one.
    QByteArray copia(const QString &nome) const
    {
        QFile f(destinazione + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nessuno>");
    }
};

TEST_F(SetCursori, YesCopiesTheStandardSetNoTheBlackOneCancelNothing)
{
    // The content names its source: CROCE_W.CUR holds "CROCEw", so a copy shows which set it came
    // from.
    for (const char *base : {"CROCE", "CROCE1", "CROCE2", "LISTA", "CROCEA", "CROCE1A"}) {  // no CROCE2A sources
        sorgente(QLatin1String(base) + QStringLiteral("_S.CUR"), QByteArray(base) + "s");
        sorgente(QLatin1String(base) + QStringLiteral("_W.CUR"), QByteArray(base) + "w");
    }
    scrivi(QStringLiteral("utente/CROCE2A.CUR"), "vecchio");
    struct Caso {
        Risposta risposta;
        EsitoSetCursori esito;
        QByteArray croce;
    };
    // The three cases share one destination folder and their order matters: after Annulla the
    // files must still hold the "w" content that No left there.
    for (const Caso &c : {Caso{Risposta::Si, EsitoSetCursori::Standard, "CROCEs"},
                          Caso{Risposta::No, EsitoSetCursori::SfondoNero, "CROCEw"},
                          Caso{Risposta::Annulla, EsitoSetCursori::Saltato, "CROCEw"}}) {
        risposte.accoda(c.risposta);
        EXPECT_EQ(ScambiaSetCursori(sorgenti, destinazione), c.esito);
        EXPECT_EQ(copia(QStringLiteral("CROCE.CUR")), c.croce);
        EXPECT_EQ(copia(QStringLiteral("CROCE1A.CUR")), c.croce.startsWith("CROCEs") ? "CROCE1As" : "CROCE1Aw");
        EXPECT_EQ(copia(QStringLiteral("CROCE2A.CUR")), "vecchio");  // its source is missing
    }
    // Annulla was asked as well, hence three questions for two exchanges.
    ASSERT_EQ(risposte.mostrati.size(), 3u);
    EXPECT_EQ(risposte.mostrati[0].testo, DomandaSetCursori());
    EXPECT_TRUE(QFile::exists(sorgenti + QStringLiteral("CROCE_S.CUR")));  // the sources stay
}

TEST_F(SetCursori, WithoutBothSetsOnlyTheMessage)
{
    // One of the two sets is not enough: with no _W file there is nothing to choose between, so a
    // message takes the place of the question.
    sorgente(QStringLiteral("CROCE_S.CUR"), "s");
    EXPECT_EQ(ScambiaSetCursori(sorgenti, destinazione), EsitoSetCursori::Mancanti);
    ASSERT_EQ(testiMostrati().size(), 1);
    EXPECT_EQ(testiMostrati()[0],
              QStringLiteral("Non esistono altri tipi di cursore!\nReinstallare il programma per disporre dei cursori alternativi"));
    EXPECT_EQ(copia(QStringLiteral("CROCE.CUR")), "<nessuno>");
}

}  // namespace
