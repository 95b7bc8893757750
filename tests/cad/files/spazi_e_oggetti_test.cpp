// Drawings of other programs written by ezdxf (genera_fixture.py): a plan with two layouts, a
// survey picture with its definition, multi-line texts with extended data, ellipses, door blocks
// placed mirrored and tilted, line types as another program describes them. Each is saved in the
// program's own form, as R12 and as entities only, and read by the independent reader: every
// entity in its space, the objects kept, what the R12 form cannot hold written in its own forms
// or listed, and a drawing saved, opened and saved again gives the same bytes.
#include "oracolo_ezdxf.h"
#include "prova_dxf.h"

#include "cad/draw/blocchi.h"
#include "cad/draw/libreria_blocchi.h"
#include "cad/files/perdite_formato.h"

#include <QFile>
#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using prova::dati;

QByteArray contenuto(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QJsonArray arr(const QJsonObject &o, const char *chiave) { return o[QLatin1String(chiave)].toArray(); }
QJsonObject obj(const QJsonObject &o, const char *chiave) { return o[QLatin1String(chiave)].toObject(); }
QString str(const QJsonObject &o, const char *chiave) { return o[QLatin1String(chiave)].toString(); }

// The forms a drawing is saved in.
enum Forma { Propria, R12, SoloEntita };

QString salva(prova::Disegno &d, const QString &nome, Forma forma)
{
    cad::FormatoDXF f = cad::FormatoNativo();
    f.AcadVer = forma == R12 ? 2 : d.ctx.Conservati.VersioneLetta;
    const QString file = d.percorso(nome);
    QString errore;
    EXPECT_TRUE(cad::ScriviFileDXF(d.ctx, file, cad::TutteLeEntita, 4, forma == SoloEntita, f, errore))
        << errore.toStdString();
    return file;
}

// The fixture opened into the drawing, and what the independent reader finds in it and in each
// form it is saved in, in that order.
QJsonArray lettiDopo(prova::Disegno &d, const char *fixture, std::initializer_list<Forma> forme)
{
    d.leggi(dati(QString::fromLatin1(fixture)));
    QStringList file{dati(QString::fromLatin1(fixture))};
    for (const Forma f : forme)
        file << salva(d, QStringLiteral("forma_%1.dxf").arg(int(f)), f);
    const QJsonArray o = prova::oracoli(file);
    EXPECT_EQ(o.size(), file.size()) << fixture;
    return o;
}

// The independent reader's errors and fixes of a file written, none of which its source has.
// ezdxf 0.18 takes the SEQEND of an R12 polyline inside a block for one without owner and
// drops it (its own R12 files of such a block get the same fix): the only fix the R12 forms may
// bring.
void senzaRiparazioni(const QJsonObject &o, Forma forma, const std::string &dove)
{
    ASSERT_FALSE(o.isEmpty()) << dove;
    for (const QJsonValue v : arr(o, "errori"))
        ADD_FAILURE() << dove << " errore: " << v.toString().toStdString();
    for (const QJsonValue v : arr(o, "correzioni")) {
        const QString c = v.toString();
        const bool seqendDiBlocco = c.contains(QLatin1String("SEQEND")) && c.contains(QLatin1String("invalid owner handle #None"));
        if (forma == Propria || !seqendDiBlocco)
            ADD_FAILURE() << dove << " correzione: " << c.toStdString();
    }
}

// Each layout's entities by type and handle; the model's light polylines are written as
// polylines of the same handle.
QMap<QString, QStringList> perLayout(const QJsonObject &o)
{
    QMap<QString, QStringList> r;
    const QJsonObject layout = obj(o, "layout");
    for (auto l = layout.begin(); l != layout.end(); ++l)
        for (const QJsonValue v : l.value().toArray()) {
            const QJsonObject e = v.toObject();
            QString tipo = str(e, "tipo");
            if (l.key() == QLatin1String("Model") && tipo == QLatin1String("LWPOLYLINE"))
                tipo = QStringLiteral("POLYLINE");
            r[l.key()] << tipo + QLatin1Char(' ') + str(e, "gestore");
        }
    return r;
}

QStringList tipi(const QJsonArray &entita)
{
    QStringList t;
    for (const QJsonValue v : entita)
        t << str(v.toObject(), "tipo");
    return t;
}

QJsonObject primaDi(const QJsonArray &entita, const char *tipo)
{
    for (const QJsonValue v : entita)
        if (str(v.toObject(), "tipo") == QLatin1String(tipo))
            return v.toObject();
    ADD_FAILURE() << "manca " << tipo;
    return {};
}

double coordinata(const QJsonObject &e, int punto, int asse)
{
    return arr(e, "punti")[punto].toArray()[asse].toDouble();
}

TEST(SpaziEOggetti, EveryFixtureSavedInEachFormIsReadByTheOtherReaderAndTheOwnFormKeepsItsSpacesAndObjects)
{
    for (const char *nome : {"layout_due.dxf", "layout_mm.dxf", "immagine.dxf", "mtext_dati_estesi.dxf", "ellissi.dxf",
                             "blocco_inclinato.dxf", "tipi_linea_letti.dxf", "tipi_linea_complessi.dxf"}) {
        const std::string n = nome;
        prova::Disegno d(true);
        d.leggi(dati(QString::fromLatin1(nome)));
        const QString propria = salva(d, QStringLiteral("propria.dxf"), Propria);
        const QString r12 = salva(d, QStringLiteral("r12.dxf"), R12);
        const QString entita = salva(d, QStringLiteral("entita.dxf"), SoloEntita);

        // The program's own file opened and saved again: the same bytes.
        prova::Disegno riletta(true);
        riletta.leggi(propria);
        EXPECT_EQ(contenuto(salva(riletta, QStringLiteral("ancora.dxf"), Propria)), contenuto(propria)) << n;

        const QJsonArray o = prova::oracoli({dati(QString::fromLatin1(nome)), propria, r12, entita});
        ASSERT_EQ(o.size(), 4) << n;
        const QJsonObject sorgente = o[0].toObject();
        senzaRiparazioni(sorgente, Propria, n + " (sorgente)");
        senzaRiparazioni(o[1].toObject(), Propria, n + " propria");
        senzaRiparazioni(o[2].toObject(), R12, n + " R12");
        senzaRiparazioni(o[3].toObject(), SoloEntita, n + " solo entità");
        EXPECT_EQ(str(o[2].toObject(), "versione"), QStringLiteral("AC1009")) << n;
        EXPECT_EQ(str(o[3].toObject(), "versione"), QStringLiteral("AC1009")) << n;
        // Every entity in its space, with its handle; every object of the file.
        EXPECT_EQ(perLayout(o[1].toObject()), perLayout(sorgente)) << n;
        EXPECT_EQ(arr(o[1].toObject(), "oggetti"), arr(sorgente, "oggetti")) << n;
    }
}

TEST(SpaziEOggetti, TheR12FormsKeepTheFirstLayoutInTheirOwnKindsAndListWhatTheyLeaveOut)
{
    prova::Disegno d(true);
    const QJsonArray o = lettiDopo(d, "layout_due.dxf", {R12, SoloEntita});
    ASSERT_EQ(o.size(), 3);
    // The plan's extents are its own: the sheets stand elsewhere on their paper.
    EXPECT_NEAR(d.ctx.Vista.EstensioneDisegno.MaxEst, 8, 1e-9);
    EXPECT_NEAR(d.ctx.Vista.EstensioneDisegno.MaxNord, 6, 1e-9);
    // A layout's block is used by its layout.
    EXPECT_TRUE(cad::BloccoUtilizzato(d.ctx, QStringLiteral("*Paper_Space0")));

    cad::FormatoDXF f = cad::FormatoNativo();
    f.AcadVer = 2;
    for (const bool soloEntita : {false, true}) {
        const QStringList perdite = cad::PerditeFormato(d.ctx, f, 4, soloEntita);
        for (const char *riga : {"i testi su più righe (scritti come un testo per riga)", "le ellissi (scritte come polilinee)",
                                 "le finestre dei layout (VIEWPORT), che la versione non prevede",
                                 "i layout Tavola 2 e le loro entità (la versione conserva un layout solo)"})
            EXPECT_TRUE(perdite.contains(QString::fromUtf8(riga))) << riga << " / " << perdite.join(" | ").toStdString();
    }
    EXPECT_TRUE(cad::PerditeFormato(d.ctx, cad::FormatoNativo(), 4, false).isEmpty());

    const QJsonObject sorgente = obj(o[0].toObject(), "layout");
    for (int i = 1; i < 3; ++i) {
        const QJsonObject layout = obj(o[i].toObject(), "layout");
        // The model's light polyline is a polyline, as in every form.
        EXPECT_EQ(tipi(layout[QStringLiteral("Model")].toArray()), (QStringList{"LINE", "CIRCLE", "TEXT", "POLYLINE", "INSERT"}));
        EXPECT_EQ(tipi(sorgente[QStringLiteral("Model")].toArray()), (QStringList{"LINE", "CIRCLE", "TEXT", "LWPOLYLINE", "INSERT"}));
        EXPECT_FALSE(layout.contains(QStringLiteral("Tavola 2")));
        // The light polyline and the ellipse as polylines, the two lines of the text as two
        // texts, the window left out.
        const QJsonArray tavola = layout[QStringLiteral("Layout1")].toArray();
        EXPECT_EQ(tipi(tavola), (QStringList{"TEXT", "POLYLINE", "INSERT", "LINE", "CIRCLE", "ARC", "POLYLINE", "TEXT", "TEXT"}));
        ASSERT_EQ(tavola.size(), 9);
        EXPECT_EQ(obj(tavola[2].toObject(), "attributi"), (QJsonObject{{QStringLiteral("TITOLO"), QStringLiteral("Piano terra")}}));
        // The ellipse of centre (60, 20) and semi-axes 8 and 4: its vertices lie on it.
        const QJsonArray vertici = arr(tavola[6].toObject(), "punti");
        EXPECT_GT(vertici.size(), 16);
        for (const QJsonValue v : vertici) {
            const double x = (v.toArray()[0].toDouble() - 60) / 8, y = (v.toArray()[1].toDouble() - 20) / 4;
            EXPECT_NEAR(x * x + y * y, 1, 1e-3);
        }
        EXPECT_TRUE(tavola[6].toObject()[QStringLiteral("chiusa")].toBool());
        // The multi-line text stood with its top left corner at (300, 200), 3 high: its first
        // line's baseline one height below, the second below it.
        const QJsonObject prima = tavola[7].toObject(), seconda = tavola[8].toObject();
        EXPECT_EQ(str(prima, "testo"), QStringLiteral("Note"));
        EXPECT_EQ(str(seconda, "testo"), QStringLiteral("seconda riga"));
        EXPECT_NEAR(coordinata(prima, 0, 0), 300, 1e-3);
        EXPECT_NEAR(coordinata(prima, 0, 1), 197, 1e-3);
        EXPECT_LT(coordinata(seconda, 0, 1), coordinata(prima, 0, 1) - 3);
    }
    // Read again, the R12 layout is the layout's, not the plan's.
    prova::Disegno r12(true);
    r12.leggi(d.percorso(QStringLiteral("forma_1.dxf")));
    EXPECT_NEAR(r12.ctx.Vista.EstensioneDisegno.MaxEst, 8, 1e-3);
    int carta = 0;
    for (const auto *r : r12.testate())
        carta += r->Conservato && r->Conservato->SpazioCarta ? 1 : 0;
    EXPECT_EQ(carta, 9);
}

TEST(SpaziEOggetti, AnImageKeepsItsDefinitionAndTheR12FormsSayTheyHaveNoRoomForIt)
{
    prova::Disegno d(true);
    d.leggi(dati(QStringLiteral("immagine.dxf")));
    const QJsonObject o = prova::oracolo(salva(d, QStringLiteral("propria.dxf"), Propria));
    const QJsonObject immagine = primaDi(arr(o, "entita"), "IMAGE");
    EXPECT_EQ(str(immagine, "file_immagine"), QStringLiteral("rilievo.png"));
    bool definita = false;
    for (const QJsonValue v : arr(o, "oggetti"))
        definita = definita || v.toArray() == QJsonArray{QStringLiteral("IMAGEDEF"), str(immagine, "definizione")};
    EXPECT_TRUE(definita) << str(immagine, "definizione").toStdString();

    cad::FormatoDXF f = cad::FormatoNativo();
    f.AcadVer = 2;
    EXPECT_TRUE(cad::PerditeFormato(d.ctx, f, 4, false).contains(QStringLiteral("le entità IMAGE, che la versione non prevede")));
    // Without handles the objects cannot name one another: they are not written, and the save
    // says so.
    f.AcadVer = 5;
    f.Gestori = 0;
    const QStringList perdite = cad::PerditeFormato(d.ctx, f, 4, false);
    EXPECT_TRUE(std::any_of(perdite.begin(), perdite.end(), [](const QString &p) {
        return p.startsWith(QStringLiteral("gli oggetti del file (")) && p.contains(QStringLiteral("IMAGEDEF"));
    })) << perdite.join(" | ").toStdString();
    const QString file = d.percorso(QStringLiteral("senza_gestori.dxf"));
    QString errore;
    ASSERT_TRUE(cad::ScriviFileDXF(d.ctx, file, cad::TutteLeEntita, 4, false, f, errore)) << errore.toStdString();
    EXPECT_FALSE(contenuto(file).contains("OBJECTS"));
    EXPECT_TRUE(arr(prova::oracolo(file), "errori").isEmpty());
}

TEST(SpaziEOggetti, ExtendedDataGoBackOnceThroughSavesAndChanges)
{
    const QJsonObject sorgente = prova::oracolo(dati(QStringLiteral("mtext_dati_estesi.dxf")));
    const QJsonObject colonne = primaDi(arr(sorgente, "entita"), "MTEXT");
    // Opened and saved three times in a row.
    QString file = dati(QStringLiteral("mtext_dati_estesi.dxf"));
    std::vector<std::unique_ptr<prova::Disegno>> volte;
    for (int volta = 0; volta < 3; ++volta) {
        volte.push_back(std::make_unique<prova::Disegno>(true));
        volte.back()->leggi(file);
        file = salva(*volte.back(), QStringLiteral("salvata.dxf"), Propria);
    }
    const QJsonObject o = prova::oracolo(file);
    EXPECT_EQ(arr(o, "entita"), arr(sorgente, "entita"));
    const QJsonObject letto = primaDi(arr(o, "entita"), "MTEXT");
    EXPECT_EQ(obj(letto, "estesi"), obj(colonne, "estesi"));
    EXPECT_DOUBLE_EQ(letto[QStringLiteral("altezza_definita")].toDouble(), 2.5);

    // A text changed keeps the other application's data, once.
    prova::Disegno d(true);
    d.leggi(file);
    for (auto &r : d.ctx.ListaEntita)
        if (r->testata() && r->Testo.startsWith(QLatin1String("Soggiorno")))
            r->Testo = QStringLiteral("Soggiorno\npranzo");
    const QJsonObject cambiato = prova::oracolo(salva(d, QStringLiteral("cambiato.dxf"), Propria));
    const QJsonArray testi = arr(cambiato, "entita");
    ASSERT_EQ(testi.size(), 2);
    EXPECT_EQ(str(testi[1].toObject(), "testo"), QStringLiteral("Soggiorno\npranzo"));
    EXPECT_EQ(obj(testi[1].toObject(), "estesi"), (QJsonObject{{QStringLiteral("QUOVARA_PROVA"), 3}}));
}

TEST(SpaziEOggetti, EllipsesInTheR12FormsArePolylinesOnTheirCurves)
{
    prova::Disegno d(true);
    d.leggi(dati(QStringLiteral("ellissi.dxf")));
    const QJsonArray o = prova::oracoli({salva(d, QStringLiteral("r12.dxf"), R12), salva(d, QStringLiteral("e.dxf"), SoloEntita)});
    ASSERT_EQ(o.size(), 2);
    for (const QJsonValue v : o) {
        const QJsonObject f = v.toObject();
        const QJsonArray modello = arr(f, "entita");
        EXPECT_EQ(tipi(modello), (QStringList{"POLYLINE", "POLYLINE", "INSERT"}));
        EXPECT_EQ(obj(f, "blocchi")[QStringLiteral("Lavabo")].toArray(), QJsonArray{QStringLiteral("POLYLINE")});
        ASSERT_EQ(modello.size(), 3);
        // Centre, major axis and ratio of each; the arc from parameter 0.3 to 2.5.
        struct Curva {
            double ce, cn, me, mn, rapporto;
        } curve[] = {{0, 0, 2, 1, 0.5}, {5, 0, 0, 1.5, 0.4}};
        for (int k = 0; k < 2; ++k) {
            const Curva &c = curve[k];
            const QJsonArray vertici = arr(modello[k].toObject(), "punti");
            ASSERT_GT(vertici.size(), 8);
            const double a = std::hypot(c.me, c.mn), b = a * c.rapporto;
            for (const QJsonValue p : vertici) {
                const double x = p.toArray()[0].toDouble() - c.ce, y = p.toArray()[1].toDouble() - c.cn;
                const double u = (x * c.me + y * c.mn) / a, w = (-x * c.mn + y * c.me) / a;
                EXPECT_NEAR(u * u / (a * a) + w * w / (b * b), 1, 1e-3) << k;
            }
            EXPECT_EQ(modello[k].toObject()[QStringLiteral("chiusa")].toBool(), k == 0);
        }
        const QJsonArray arco = arr(modello[1].toObject(), "punti");
        const auto sulParametro = [](const QJsonValue &p, double t) {
            // Major axis (0, 1.5), minor 0.6 along (-1.5, 0) normalised: (-0.6, 0).
            EXPECT_NEAR(p.toArray()[0].toDouble(), 5 - 0.6 * std::sin(t), 1e-4);
            EXPECT_NEAR(p.toArray()[1].toDouble(), 1.5 * std::cos(t), 1e-4);
        };
        sulParametro(arco.first(), 0.3);
        sulParametro(arco.last(), 2.5);
    }
}

TEST(SpaziEOggetti, ReferencesInTheirOwnPlanesKeepTheirExtrusionInEveryForm)
{
    prova::Disegno d(true);
    const QJsonArray o = lettiDopo(d, "blocco_inclinato.dxf", {Propria, R12, SoloEntita});
    ASSERT_EQ(o.size(), 4);
    const QJsonArray sorgente = arr(o[0].toObject(), "entita");
    ASSERT_EQ(sorgente.size(), 2);
    for (int i = 1; i < 4; ++i) {
        const QJsonArray scritte = arr(o[i].toObject(), "entita");
        ASSERT_EQ(scritte.size(), 2) << i;
        for (int k = 0; k < 2; ++k)
            for (const char *campo : {"punti", "estrusione", "rotazione", "scale", "blocco"})
                EXPECT_EQ(scritte[k].toObject()[QLatin1String(campo)], sorgente[k].toObject()[QLatin1String(campo)])
                    << i << " " << k << " " << campo;
    }
}

TEST(SpaziEOggetti, LineTypesGoBackAsTheirFileDescribesThem)
{
    prova::Disegno d(true);
    const QJsonArray o = lettiDopo(d, "tipi_linea_letti.dxf", {Propria, R12});
    ASSERT_EQ(o.size(), 3);
    // The pattern's elements (its group 49) of a line type.
    const auto elementi = [](const QJsonArray &tipo) {
        QJsonArray e;
        for (const QJsonValue t : tipo[1].toArray())
            if (t.toArray()[0].toInt() == 49)
                e << t;
        return e;
    };
    const QJsonObject sorgente = obj(o[0].toObject(), "tipi_linea");
    for (int i = 1; i < 3; ++i) {
        const QJsonObject scritti = obj(o[i].toObject(), "tipi_linea");
        // The program's names are in upper case; the descriptions and the elements as read.
        for (const auto &[letto, scritto] : {std::pair{"Tratto_Punto", "TRATTO_PUNTO"}, {"Fine", "FINE"}}) {
            const QJsonArray a = sorgente[QLatin1String(letto)].toArray(), b = scritti[QLatin1String(scritto)].toArray();
            EXPECT_EQ(b[0], a[0]) << i << " " << letto;
            EXPECT_EQ(elementi(b), elementi(a)) << i << " " << letto;
        }
    }
    EXPECT_EQ(sorgente[QStringLiteral("Tratto_Punto")].toArray()[0].toString(),
              QStringLiteral("Tratto punto __ . __ . __ . __ . __ . __ "));
    // The numbers as the file wrote them.
    EXPECT_TRUE(contenuto(d.percorso(QStringLiteral("forma_0.dxf"))).contains("\r\n49\r\n-0.0635\r\n"));
}

// Line types that draw a text or a shape of a shape file along the line: the program's form keeps
// every element and the style each names, the R12 form keeps the dashes and says what it drops.
TEST(SpaziEOggetti, ComplexLineTypesKeepTheirShapesTextsAndStylesAndTheR12FormSaysItDropsThem)
{
    prova::Disegno d(true);
    const QJsonArray o = lettiDopo(d, "tipi_linea_complessi.dxf", {Propria, R12});
    ASSERT_EQ(o.size(), 3);
    const QJsonObject sorgente = o[0].toObject(), propria = o[1].toObject(), r12 = o[2].toObject();
    // The pattern's pairs but the style's handle; the style that handle names in the file.
    const auto senzaStile = [](const QJsonArray &tipo) {
        QJsonArray e;
        for (const QJsonValue t : tipo[1].toArray())
            if (t.toArray()[0].toInt() != 340)
                e << t;
        return e;
    };
    const auto stili = [](const QJsonObject &file, const QJsonArray &tipo) {
        QStringList s;
        for (const QJsonValue t : tipo[1].toArray())
            if (t.toArray()[0].toInt() == 340) {
                const QJsonArray stile = obj(file, "stili")[t.toArray()[1].toString()].toArray();
                s << stile[0].toString().toUpper() + QLatin1Char('|') + QString::number(stile[2].toInt());
            }
        return s;
    };
    struct Caso {
        const char *nome;
        QStringList stile;  // the style's name and flags
        QJsonArray tratti;  // the R12 form's pairs
    } casi[] = {
        {"GAS", {"STANDARD|0"}, QJsonArray{QJsonArray{72, 65}, QJsonArray{73, 3}, QJsonArray{40, 1.0},
                                           QJsonArray{49, 0.5}, QJsonArray{49, -0.2}, QJsonArray{49, -0.25}}},
        {"CASSETTE", {"|1"}, QJsonArray{QJsonArray{72, 65}, QJsonArray{73, 4}, QJsonArray{40, 1.45}, QJsonArray{49, 0.25},
                                        QJsonArray{49, -0.1}, QJsonArray{49, -0.1}, QJsonArray{49, 1.0}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const QJsonArray letto = obj(sorgente, "tipi_linea")[QLatin1String(c.nome)].toArray();
        const QJsonArray scritto = obj(propria, "tipi_linea")[QLatin1String(c.nome)].toArray();
        ASSERT_EQ(scritto.size(), 2);
        EXPECT_EQ(scritto[0], letto[0]);
        EXPECT_EQ(senzaStile(scritto), senzaStile(letto));
        EXPECT_EQ(stili(sorgente, letto), c.stile);
        EXPECT_EQ(stili(propria, scritto), c.stile);
        // The shape file's style with its file.
        if (c.stile.front().endsWith(QLatin1String("|1")))
            for (const QJsonValue s : obj(propria, "stili"))
                if (s.toArray()[2].toInt() == 1)
                    EXPECT_EQ(s.toArray()[1].toString(), QStringLiteral("ltypeshp.shx"));
        const QJsonArray r = obj(r12, "tipi_linea")[QLatin1String(c.nome)].toArray();
        EXPECT_EQ(r[0], letto[0]);
        EXPECT_EQ(r[1].toArray(), c.tratti);
    }
    cad::FormatoDXF f = cad::FormatoNativo();
    const QString perdita =
        QStringLiteral("le forme e i testi dei tipi di linea GAS, CASSETTE, che la versione non prevede (restano i tratti)");
    EXPECT_FALSE(cad::PerditeFormato(d.ctx, f, 4, false).contains(perdita));
    f.AcadVer = 2;
    EXPECT_TRUE(cad::PerditeFormato(d.ctx, f, 4, false).contains(perdita)) << cad::PerditeFormato(d.ctx, f, 4, false).join(" | ").toStdString();
}

TEST(SpaziEOggetti, AChangeOfUnitScalesThePlanAndWhatTheSheetsShowOfItNotTheSheets)
{
    prova::Disegno d(true);
    const QJsonArray o = lettiDopo(d, "layout_mm.dxf", {Propria});
    ASSERT_EQ(o.size(), 2);
    // The sheet's dimension is no part of the plan, in metres now.
    const cad::Estensione &e = d.ctx.Vista.EstensioneDisegno;
    EXPECT_NEAR(e.MaxEst, 8, 1e-9);
    EXPECT_NEAR(e.MinNord, -1, 1e-9);
    const QJsonArray prima = obj(o[0].toObject(), "layout")[QStringLiteral("Layout1")].toArray();
    const QJsonArray dopo = obj(o[1].toObject(), "layout")[QStringLiteral("Layout1")].toArray();
    ASSERT_EQ(tipi(dopo), tipi(prima));
    // The title block, a block of the drawing a thousand times smaller, is placed a thousand
    // times larger; the line and the dimension stay; the window shows the same 8 m.
    const QJsonObject cartiglio = primaDi(dopo, "INSERT");
    EXPECT_EQ(cartiglio[QStringLiteral("punti")], primaDi(prima, "INSERT")[QStringLiteral("punti")]);
    EXPECT_EQ(cartiglio[QStringLiteral("scale")], (QJsonArray{1000.0, 1000.0, 1000.0}));
    EXPECT_EQ(primaDi(dopo, "LINE")[QStringLiteral("punti")], primaDi(prima, "LINE")[QStringLiteral("punti")]);
    const QJsonObject finestra = primaDi(dopo, "VIEWPORT");
    EXPECT_EQ(arr(finestra, "punti")[0], arr(primaDi(prima, "VIEWPORT"), "punti")[0]);
    EXPECT_DOUBLE_EQ(finestra[QStringLiteral("altezza_vista")].toDouble(), 8);
    EXPECT_DOUBLE_EQ(coordinata(finestra, 1, 0), 4);
    EXPECT_DOUBLE_EQ(coordinata(finestra, 1, 1), 3);
    const QJsonObject linea = primaDi(obj(o[1].toObject(), "layout")[QStringLiteral("Model")].toArray(), "LINE");
    EXPECT_DOUBLE_EQ(coordinata(linea, 1, 0), 8);
}

TEST(SpaziEOggetti, AnImportTakesTheModelAloneAndSaysHowManyLayoutEntitiesItLeft)
{
    prova::Disegno d(true);
    d.leggi(dati(QStringLiteral("layout_due.dxf")), cad::LetturaImporta);
    QStringList tipiLetti;
    for (const auto *r : d.testate()) {
        tipiLetti << QString(r->Entita);
        EXPECT_FALSE(r->Conservato && r->Conservato->SpazioCarta);
    }
    // The line, the circle, the text, the light polyline and the chair.
    EXPECT_EQ(tipiLetti, (QStringList{"L", "C", "T", "O", "K"}));
    for (const auto &r : d.ctx.ListaBlocchi)
        EXPECT_FALSE(r->testata() && r->Entita == QChar(cad::entita::Blocco) && cad::BloccoDiLayout(r->Testo))
            << r->Testo.toStdString();
    int lasciate = 0;
    const QJsonObject layout = obj(prova::oracolo(dati(QStringLiteral("layout_due.dxf"))), "layout");
    for (auto l = layout.begin(); l != layout.end(); ++l)
        if (l.key() != QLatin1String("Model"))
            lasciate += int(l.value().toArray().size());
    EXPECT_TRUE(d.ctx.Messaggi.righe().contains(QStringLiteral("Entità dei layout del file non importate: %1").arg(lasciate)))
        << d.ctx.Messaggi.righe().join(" | ").toStdString();
}

}  // namespace
