// The room highlight (first in the list, out of the drawing files), the pick of doors and
// windows under the cursor, and the element list of a room.

#include "pianta_vani.h"

#include <gtest/gtest.h>

#include "cad/base/cartella_temporanea.h"
#include "cad/building/evidenzia_vano.h"
#include "cad/files/scrittore_dxf.h"

#include <QFile>
#include <QFileInfo>

namespace {

using namespace cad;
using prova::PiantaVani;

TEST(EvidenziaVano, TratteggioInTestaFuoriDaiFile)
{
    PiantaVani p;
    p.traccia(0, {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}});
    p.vani.RilevaVani(true);
    const QByteArray senza = TestoFileDXF(p.ctx, TutteLeEntita, 4, true, FormatoNativo());
    const std::size_t record = p.ctx.ListaEntita.size();
    int vano = p.teste(tipo_elemento::Vano).at(0);
    const int testaVano = vano;
    EvidenziaVano(p.ctx, vano);
    const ListaRecord &l = p.ctx.ListaEntita;
    // The head, a border per side walked and the closing one.
    EXPECT_EQ(vano, testaVano + 6);
    EXPECT_EQ(l.size(), record + 6);
    EXPECT_EQ(p.dati(vano).Tipo, tipo_elemento::Vano);
    const InfoEntita &t = *l[0];
    EXPECT_TRUE(t.testata());
    EXPECT_EQ(t.Entita, QChar(entita::Tratteggio));
    EXPECT_EQ(t.Layer, CercaNomeLayer(QStringLiteral("VANO"), p.ctx.ListaLayer));
    EXPECT_EQ(t.Colore, 0x0000FF);
    EXPECT_EQ(t.TipoLinea, -2);
    EXPECT_EQ(t.Val1, 1);
    EXPECT_EQ(t.Gestore, 0);
    EXPECT_EQ(UltimoRecordEntita(l, 0), 5);
    // Each border runs from a vertex back to the one before it.
    const InfoEntita &v1 = *l[std::size_t(vano + 1)], &v2 = *l[std::size_t(vano + 2)];
    EXPECT_EQ(std::make_pair(l[1]->Est1, l[1]->Nord1), std::make_pair(v2.Est1, v2.Nord1));
    EXPECT_EQ(std::make_pair(l[1]->Est2, l[1]->Nord2), std::make_pair(v1.Est1, v1.Nord1));
    EXPECT_EQ(l[1]->Layer, 0);
    EXPECT_EQ(l[1]->Colore, -1);

    // The drawing files leave it out: the same text as without it (were it written, it would show).
    EXPECT_EQ(TestoFileDXF(p.ctx, TutteLeEntita, 4, true, FormatoNativo()), senza);
    const auto temporaneo = p.ctx.RecordTemporaneo;
    p.ctx.RecordTemporaneo = nullptr;
    EXPECT_NE(TestoFileDXF(p.ctx, TutteLeEntita, 4, true, FormatoNativo()), senza);
    p.ctx.RecordTemporaneo = temporaneo;

    // A new detection keeps it; its removal takes it all and every selection mark.
    p.vani.RilevaVani(true);
    ASSERT_TRUE(EvidenziazioneVano(p.ctx, *l[0]));
    l[std::size_t(vano)]->Selezionato = 1;
    p.ctx.ContatoreSelezione = 1;
    RimuoviEvidenziaVano(p.ctx);
    EXPECT_EQ(l.size(), record);
    EXPECT_FALSE(EvidenziazioneVano(p.ctx, *l[0]));
    for (const auto &r : l)
        EXPECT_EQ(r->Selezionato, 0);
    EXPECT_EQ(p.ctx.ContatoreSelezione, 0);
    // With no highlight at the head nothing else goes.
    RimuoviEvidenziaVano(p.ctx);
    EXPECT_EQ(l.size(), record);
}

TEST(EvidenziaVano, UnTratteggioDellUtenteNonEUnEvidenziazione)
{
    PiantaVani p;
    p.layer(tipo_elemento::Vano);
    CreaTestataTratteggio(p.ctx, p.layer(tipo_elemento::Vano), -1, -2, 1, 0, 0, 0, 0, 0, QLatin1Char(' '), 0, 0);
    CreaBordoTratteggio(p.ctx, QLatin1Char(' '), 0, 0, 0, 0, 0, 1, 0, 0, 0);
    ASSERT_NE(p.ctx.ListaEntita[0]->Gestore, 0);
    RimuoviEvidenziaVano(p.ctx);
    EXPECT_EQ(p.ctx.ListaEntita.size(), 2u);
}

TEST(CercaAperturaSottoCursore, PortaFinestraESenzaAttributi)
{
    PiantaVani p;
    p.traccia(4, {{1, 0}, {1.9, 0}});
    const int porta = 0;
    // A window whose first side carries no lines, its second side does.
    const int finestra = p.traccia({{3, 0, 5}, {4, 0, 5}, {5, 0, 5}});
    p.ctx.ListaEntita[std::size_t(finestra + 2)]->Attributi.reset();

    int indice = -1;
    EXPECT_EQ(CercaAperturaSottoCursore(p.ctx, indice, 1.5, 0.02), tipo_elemento::Porta);
    EXPECT_EQ(indice, porta);
    EXPECT_EQ(p.ctx.ListaEntita[0]->Selezionato, 1);
    indice = -1;
    EXPECT_EQ(CercaAperturaSottoCursore(p.ctx, indice, 1.5, 0.2), -1);  // 4 pixels are 4 cm
    EXPECT_EQ(indice, -1);
    EXPECT_EQ(CercaAperturaSottoCursore(p.ctx, indice, 4.5, 0), -1);
    EXPECT_EQ(CercaAperturaSottoCursore(p.ctx, indice, 3.5, 0), -1);

    // A frozen door is passed over; one on another layer too.
    p.ctx.ListaEntita[0]->Congelato = 1;
    EXPECT_EQ(CercaAperturaSottoCursore(p.ctx, indice, 1.5, 0), -1);
    p.ctx.ListaEntita[0]->Congelato = 0;
    p.ctx.ListaEntita[0]->Layer = 0;
    EXPECT_EQ(CercaAperturaSottoCursore(p.ctx, indice, 1.5, 0), -1);
}

TEST(ElencaElementiVano, RigheDelVanoEFileVuoto)
{
    PiantaVani p;
    p.traccia(0, {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}});
    p.traccia(4, {{0, 1}, {0, 1.9}});
    p.vani.RilevaVani(true);
    const int id = p.dati(p.teste(tipo_elemento::Vano).at(0)).ID;
    QStringList righe = ElencaElementiVano(p.ctx, id);
    // Four walls and the door, which takes the west wall's sector ("Sud" with the east axis as north).
    ASSERT_EQ(righe.size(), 5);
    QStringList settori;
    for (int k = 0; k < 4; ++k) {
        const QString inizio = QString::number(id + 1 + k) + QStringLiteral("  MURO ESTERNO ");
        ASSERT_TRUE(righe[k].startsWith(inizio)) << righe[k].toStdString();
        settori << righe[k].mid(inizio.size());
    }
    settori.sort();
    EXPECT_EQ(settori, QStringList({QStringLiteral("Est"), QStringLiteral("Nord"), QStringLiteral("Ovest"), QStringLiteral("Sud")}));
    const int primo = id + 1;
    EXPECT_EQ(righe.filter(QStringLiteral("  PORTA ")), QStringList(QString::number(primo + 4) + QStringLiteral("  PORTA Sud")));

    QString errore;
    const QString file = ScriviElencoElementiVano(p.ctx, id, errore);
    ASSERT_FALSE(file.isEmpty()) << errore.toStdString();
    // In the user's own temporary folder, not the program's.
    EXPECT_EQ(file, CartellaTemporaneaPrivata() + QStringLiteral("a.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), righe);
    f.close();

    // A room with no elements: an empty file, the last one replaced.
    EXPECT_TRUE(ElencaElementiVano(p.ctx, 999).isEmpty());
    ASSERT_EQ(ScriviElencoElementiVano(p.ctx, 999, errore), file);
    EXPECT_EQ(QFileInfo(file).size(), 0);
}

}  // namespace
