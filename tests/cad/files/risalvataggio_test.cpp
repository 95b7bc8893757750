// The program's own save opened and saved again gives the same bytes: justified texts keep the
// width factor, rotation and points their file gave, the header its values, a file without
// handles its version. And the smaller forms keep to what they can hold: an R12 file only the
// codes of R12, a file of the entities alone no reference without its block.
#include "banco_salvataggio.h"

#include "cad/files/oracolo_ezdxf.h"
#include "cad/files/formato_dxf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <functional>

namespace {

using prova::BancoSalvataggio;
using prova::contenuto;
using prova::differenza;
using prova::senzaRiparazioni;

// The TEXT entities of the independent reader's answer by their contents.
QHash<QString, QJsonObject> testi(const QJsonObject &o)
{
    QHash<QString, QJsonObject> t;
    for (const QJsonValue v : o[QStringLiteral("entita")].toArray())
        if (v.toObject()[QStringLiteral("tipo")].toString() == QLatin1String("TEXT"))
            t.insert(v.toObject()[QStringLiteral("testo")].toString(), v.toObject());
    return t;
}

// A point of the answer (insertion or alignment point) as text, for exact comparisons.
std::string p(const QJsonObject &testo, const char *chiave)
{
    const QJsonValue v = testo[QLatin1String(chiave)];
    const QJsonArray a = v.isArray() && !v.toArray().isEmpty() && v.toArray()[0].isArray() ? v.toArray()[0].toArray()
                                                                                           : v.toArray();
    return QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
}

// The save-as window, with the choices the user makes in it.
void salvaConNome(BancoSalvataggio &b, const QString &file, const std::function<void(cad::SalvataggioConNome &)> &scelte)
{
    b.file.FinestraSalva = [&](cad::SalvataggioConNome &f) {
        f.NomeF = file;
        scelte(f);
        return f.Salva([](const QString &) { return true; });
    };
    b.file.ComandoSalvaConNome();
}

TEST(Risalvataggio, JustifiedTextsKeepTheirPlaceAndTheSecondSaveIsTheFirst)
{
    BancoSalvataggio b;
    const QString sorgente = b.copia(QStringLiteral("testi_giustificati.dxf"), QStringLiteral("sorgente.dxf"));
    const QJsonObject originale = prova::oracolo(sorgente);
    const QString file = b.copia(QStringLiteral("testi_giustificati.dxf"), QStringLiteral("cartiglio.dxf"));
    ASSERT_TRUE(b.apri(file));
    ASSERT_TRUE(b.salva());
    const QByteArray prima = contenuto(file);
    const QJsonObject o = prova::oracolo(file);
    senzaRiparazioni(o);
    // Each text where its file had it: its points, its height; the fitted one its width factor
    // 6.925 and its turn of 0.4946 degrees between the same two points.
    const auto letti = testi(originale), scritti = testi(o);
    ASSERT_EQ(letti.size(), 5);
    for (auto t = letti.begin(); t != letti.end(); ++t) {
        SCOPED_TRACE(t.key().toStdString());
        ASSERT_TRUE(scritti.contains(t.key()));
        const QJsonObject &s = scritti[t.key()];
        EXPECT_EQ(p(s, "punti"), p(*t, "punti"));
        EXPECT_EQ(p(s, "punto_allineamento"), p(*t, "punto_allineamento"));
        EXPECT_EQ(s[QStringLiteral("altezza")].toDouble(), (*t)[QStringLiteral("altezza")].toDouble());
        EXPECT_EQ(QJsonDocument(s[QStringLiteral("allineamento")].toArray()).toJson(),
                  QJsonDocument((*t)[QStringLiteral("allineamento")].toArray()).toJson());
    }
    EXPECT_TRUE(prima.contains("\r\n41\r\n6.925\r\n")) << "the fitted text's width factor";
    // A header that said the drawing has no unit says it again.
    EXPECT_EQ(o[QStringLiteral("header")].toObject()[QStringLiteral("$INSUNITS")].toInt(-1), 0);

    // Opened and saved again, twice: the same bytes.
    ASSERT_TRUE(b.apri(file));
    ASSERT_TRUE(b.salva());
    EXPECT_EQ(differenza(contenuto(file), prima), "");
    ASSERT_TRUE(b.apri(file));
    ASSERT_TRUE(b.salva());
    EXPECT_EQ(differenza(contenuto(file), prima), "");

    // A text the user moves goes where it is moved, its second point with it.
    for (const auto &r : b.ctx.ListaEntita)
        if (r->testata() && r->Testo == QLatin1String("PIANTA PIANO TERRA"))
            r->Est1 += 1, r->Est2 += 1;
    ASSERT_TRUE(b.salva());
    const QJsonObject spostato = testi(prova::oracolo(file))[QStringLiteral("PIANTA PIANO TERRA")];
    const QJsonObject fermo = letti[QStringLiteral("PIANTA PIANO TERRA")];
    EXPECT_NEAR(spostato[QStringLiteral("punti")].toArray()[0].toArray()[0].toDouble(),
                fermo[QStringLiteral("punti")].toArray()[0].toArray()[0].toDouble() + 1, 1e-4);
    EXPECT_NEAR(spostato[QStringLiteral("punto_allineamento")].toArray()[0].toDouble(),
                fermo[QStringLiteral("punto_allineamento")].toArray()[0].toDouble() + 1, 1e-3);
    EXPECT_NEAR(spostato[QStringLiteral("punto_allineamento")].toArray()[1].toDouble(),
                fermo[QStringLiteral("punto_allineamento")].toArray()[1].toDouble(), 1e-3);
}

// A save without handles writes no objects: it says the version chosen, and the same choices
// made again on the file it wrote give the same file; its Ctrl+S saves likewise.
TEST(Risalvataggio, ASaveWithoutHandlesKeepsItsVersionAndSavesAgainTheSame)
{
    struct Caso {
        int versione;
        const char *acadver;  // nullptr: none
    };
    for (const Caso c : {Caso{0, nullptr}, Caso{5, "AC1015"}}) {
        SCOPED_TRACE(c.versione);
        BancoSalvataggio b;
        ASSERT_TRUE(b.apri(b.copia(QStringLiteral("gruppi_viste.dxf"))));
        const auto senzaGestori = [&c](cad::SalvataggioConNome &f) {
            f.Formato = cad::FormatoNativo();
            f.Formato.Gestori = 0;
            f.Formato.AcadVer = c.versione;
        };
        const QString esportato = b.percorso(QStringLiteral("senza_gestori.dxf"));
        salvaConNome(b, esportato, senzaGestori);
        const QByteArray prima = contenuto(esportato);
        ASSERT_FALSE(prima.isEmpty());
        EXPECT_FALSE(prima.contains("\r\nOBJECTS\r\n"));
        EXPECT_EQ(prima.contains("\r\nCLASSES\r\n"), c.acadver != nullptr);
        const QJsonObject o = prova::oracolo(esportato);
        ASSERT_FALSE(o.isEmpty());
        EXPECT_TRUE(o[QStringLiteral("correzioni")].toArray().isEmpty())
            << QJsonDocument(o[QStringLiteral("correzioni")].toArray()).toJson().toStdString();
        EXPECT_EQ(prima.contains("$ACADVER"), c.acadver != nullptr);
        if (c.acadver)
            EXPECT_EQ(o[QStringLiteral("versione")].toString(), QLatin1String(c.acadver));

        // The file opened and written with the same choices: the same bytes.
        BancoSalvataggio d;
        ASSERT_TRUE(d.apri(esportato));
        const QString ancora = d.percorso(QStringLiteral("ancora.dxf"));
        salvaConNome(d, ancora, senzaGestori);
        EXPECT_EQ(differenza(contenuto(ancora), prima), "");

        // Ctrl+S on it keeps its version, and its next Ctrl+S is the same file.
        ASSERT_TRUE(d.apri(esportato));
        ASSERT_TRUE(d.salva());
        const QByteArray salvato = contenuto(esportato);
        EXPECT_EQ(salvato.contains("$ACADVER"), c.acadver != nullptr);
        EXPECT_EQ(salvato.contains("\r\nCLASSES\r\n"), c.acadver != nullptr);
        ASSERT_TRUE(d.apri(esportato));
        ASSERT_TRUE(d.salva());
        EXPECT_EQ(differenza(contenuto(esportato), salvato), "");
    }
}

// An R12 file holds only what R12 knows: the reference kept as read loses its line weight.
TEST(Risalvataggio, AnR12FileCarriesNoLineWeightOfAReferenceKeptAsRead)
{
    BancoSalvataggio b;
    ASSERT_TRUE(b.apri(b.copia(QStringLiteral("testi_giustificati.dxf"))));
    ASSERT_TRUE(contenuto(prova::dati(QStringLiteral("testi_giustificati.dxf"))).contains("\n370\n35\n"));
    const QString r12 = b.percorso(QStringLiteral("r12.dxf"));
    salvaConNome(b, r12, [](cad::SalvataggioConNome &f) {
        f.Formato = cad::FormatoNativo();
        f.Formato.AcadVer = 2;
    });
    // The reference's own pairs: from its keyword to the next record.
    const QByteArray testo = contenuto(r12);
    const qsizetype inizio = testo.indexOf("\r\nINSERT\r\n");
    ASSERT_GE(inizio, 0);
    const QByteArray riferimento = testo.mid(inizio, testo.indexOf("\r\n  0\r\n", inizio + 1) - inizio);
    EXPECT_TRUE(riferimento.contains("TIMBRO")) << riferimento.toStdString();
    EXPECT_FALSE(riferimento.contains("\r\n370\r\n")) << "a line weight in an R12 file";
    const QJsonObject o = prova::oracolo(r12);
    senzaRiparazioni(o);
    EXPECT_EQ(o[QStringLiteral("versione")].toString(), QStringLiteral("AC1009"));
    bool timbro = false;
    for (const QJsonValue v : o[QStringLiteral("entita")].toArray())
        timbro = timbro || v.toObject()[QStringLiteral("blocco")].toString() == QLatin1String("TIMBRO");
    EXPECT_TRUE(timbro);

    // The named views and coordinate systems in the R12 form: without handles, dictionaries or
    // the codes that came with R13, where an R12 reader finds them.
    BancoSalvataggio v;
    ASSERT_TRUE(v.apri(v.copia(QStringLiteral("gruppi_viste.dxf"))));
    const QString viste = v.percorso(QStringLiteral("viste_r12.dxf"));
    salvaConNome(v, viste, [](cad::SalvataggioConNome &f) {
        f.Formato = cad::FormatoNativo();
        f.Formato.AcadVer = 2;
    });
    const QJsonObject w = prova::oracolo(viste);
    senzaRiparazioni(w);
    const QJsonObject riquadri = w[QStringLiteral("riquadri_viste")].toObject();
    EXPECT_EQ(riquadri.keys(), (QStringList{QStringLiteral("PIANO_TERRA"), QStringLiteral("SEZIONE_A")}));
    EXPECT_EQ(QJsonDocument(riquadri[QStringLiteral("SEZIONE_A")].toArray()).toJson(QJsonDocument::Compact),
              QByteArray("[[2,1.5,0],4,6]"));
    EXPECT_TRUE(w[QStringLiteral("ucs")].toObject().contains(QStringLiteral("INCLINATO")));
    const QByteArray tabelle = contenuto(viste);
    EXPECT_FALSE(tabelle.contains("ACAD_XDICTIONARY"));
    EXPECT_FALSE(tabelle.contains("AcDbViewTableRecord"));
}

// A file of the entities alone: a layout's reference goes with its block, or not at all when
// the blocks are not written.
TEST(Risalvataggio, AFileOfTheEntitiesAloneHasNoReferenceWithoutItsBlock)
{
    for (const int blocchi : {1, 0}) {
        SCOPED_TRACE(blocchi);
        BancoSalvataggio b;
        ASSERT_TRUE(b.apri(b.copia(QStringLiteral("layout_due.dxf"))));
        const QString file = b.percorso(QStringLiteral("entita.dxf"));
        salvaConNome(b, file, [blocchi](cad::SalvataggioConNome &f) {
            f.Formato = cad::FormatoNativo();
            f.Formato.Blocchi = blocchi;
            f.SoloEntita = true;
        });
        // The independent reader mends no reference and no block (it mends an R12 block's
        // polyline end, its own R12 files' as well).
        const QJsonObject o = prova::oracolo(file);
        ASSERT_FALSE(o.isEmpty());
        for (const char *chiave : {"errori", "correzioni"})
            for (const QJsonValue v : o[QLatin1String(chiave)].toArray())
                EXPECT_FALSE(v.toString().contains(QLatin1String("INSERT")) || v.toString().contains(QLatin1String("lock")))
                    << v.toString().toStdString();
        const QJsonObject definiti = o[QStringLiteral("blocchi")].toObject();
        int riferimenti = 0;
        for (const QJsonValue layout : o[QStringLiteral("layout")].toObject())
            for (const QJsonValue v : layout.toArray())
                if (v.toObject()[QStringLiteral("tipo")].toString() == QLatin1String("INSERT")) {
                    ++riferimenti;
                    EXPECT_TRUE(definiti.contains(v.toObject()[QStringLiteral("blocco")].toString()))
                        << v.toObject()[QStringLiteral("blocco")].toString().toStdString();
                }
        // The chair of the plan and the title block of the first sheet; none without blocks.
        EXPECT_EQ(riferimenti, blocchi == 1 ? 2 : 0);
        EXPECT_EQ(contenuto(file).contains("\r\nINSERT\r\n"), blocchi == 1);
    }
}

}  // namespace


