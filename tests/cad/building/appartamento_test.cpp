// An architect's flat of three rooms written by an independent library (genera_fixture.py), in
// metres and in millimetres, R12, R2010 and R2018: opened, its walls traced on the lines of the
// plan and its rooms found, saved by Ctrl+S and in every form the save-as window offers, each
// file read again by that library without repair and with nothing lost that the window did not
// name; three read-write cycles that give the same bytes; the same rooms from every unit, and in
// square metres in the project they are exported into.

#include "cad/building/pianta_vani.h"
#include "cad/building/pratica_planimetria.h"

#include "cad/base/ini_file.h"
#include "cad/building/assegnamento_multiplo.h"
#include "cad/building/scrivi_planimetria.h"
#include "cad/building/sincronizza_planimetria.h"
#include "cad/commands/comandi_file.h"
#include "cad/files/oracolo_ezdxf.h"
#include "cad/files/prova_dxf.h"

#include <QJsonArray>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace {

using namespace cad;

struct Fixture {
    const char *nome;
    const char *versione;  // $ACADVER the file gives and Ctrl+S keeps
    int unitaScelta;       // the unit chosen when the file names none, 0 when it names one
};

const Fixture kFixture[] = {
    {"appartamento_m_r12.dxf", "AC1009", 6},     {"appartamento_m_r2010.dxf", "AC1024", 0},
    {"appartamento_mm_r2010.dxf", "AC1024", 0},  {"appartamento_mm_r2018.dxf", "AC1032", 0},
    {"appartamento_mm_r12.dxf", "AC1009", 4},
};

// The plan open in a drawing of its own, through the file commands as the window opens it.
struct PiantaAperta {
    prova::Disegno d{true};
    QString nome;
    bool riuscito = false;
    ComandiFile file{d.ctx, nome, riuscito};
    std::unique_ptr<prova::PiantaVani> p;

    explicit PiantaAperta(const QString &origine)
    {
        file.PercorsoIni = d.percorso(QStringLiteral("CAD.INI"));
        const QString copia = d.percorso(QFileInfo(origine).fileName());
        QFile::copy(origine, copia);
        QFile(copia).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_TRUE(file.ApriImportaDisegno(copia, true));
        p = std::make_unique<prova::PiantaVani>(d.ctx);
    }

    // The lines of the layer, as pairs of points.
    std::vector<std::array<double, 4>> linee(const char *layer) const
    {
        std::vector<std::array<double, 4>> out;
        const int l = CercaNomeLayer(QLatin1String(layer), d.ctx.ListaLayer);
        for (const auto &r : d.ctx.ListaEntita)
            if (r->testata() && r->Entita == QChar(entita::Linea) && r->Layer == l)
                out.push_back({r->Est1, r->Nord1, r->Est2, r->Nord2});
        return out;
    }

    // The walls on the inner faces, the partitions on their axes with their doors where the door
    // arcs are, the window between the jambs of the south wall: all taken from the plan's lines.
    void traccia()
    {
        double e0 = 1e30, n0 = 1e30, e1 = -1e30, n1 = -1e30;
        for (const auto &l : linee("FILO_INTERNO")) {
            e0 = std::min({e0, l[0], l[2]}), e1 = std::max({e1, l[0], l[2]});
            n0 = std::min({n0, l[1], l[3]}), n1 = std::max({n1, l[1], l[3]});
        }
        p->senzaCodici = true;
        p->traccia(0, {{e0, n0}, {e1, n0}, {e1, n1}, {e0, n1}, {e0, n0}});
        std::set<double> facce;
        for (const auto &l : linee("TRAMEZZI"))
            if (std::abs(l[0] - l[2]) < 1e-9)
                facce.insert(std::round(l[0] * 1e6) / 1e6);
        ASSERT_EQ(facce.size(), 4u);
        const std::vector<double> x(facce.begin(), facce.end());
        for (std::size_t k = 0; k < 4; k += 2)
            p->traccia(2, {{(x[k] + x[k + 1]) / 2, n0}, {(x[k] + x[k + 1]) / 2, n1}});
        const int porte = CercaNomeLayer(QStringLiteral("PORTE"), d.ctx.ListaLayer);
        for (const auto &r : d.ctx.ListaEntita)
            if (r->testata() && r->Entita == QChar(entita::Arco) && r->Layer == porte) {
                // The hinge on the partition's east face: the door on its axis.
                const double asse = *std::min_element(x.begin(), x.end(), [&](double a, double b) {
                    return std::abs(a - r->Est1) < std::abs(b - r->Est1);
                }) - (x[1] - x[0]) / 2;
                p->traccia(4, {{asse, r->Nord1}, {asse, r->Nord1 + r->Val1}}, 2.1);
            }
        std::vector<double> stipiti;
        for (const auto &l : linee("MURI"))
            if (std::abs(l[0] - l[2]) < 1e-9 && std::abs(std::abs(l[3] - l[1]) - (n0 - std::min(l[1], l[3]))) < 1e-9)
                stipiti.push_back(l[0]);
        ASSERT_EQ(stipiti.size(), 2u);
        p->traccia(5, {{std::min(stipiti[0], stipiti[1]), n0}, {std::max(stipiti[0], stipiti[1]), n0}}, 1.4);
    }

    // The rooms found, by name: their areas.
    std::map<QString, double> vani()
    {
        std::map<QString, double> out;
        for (const VanoRilevato &v : p->vani.RilevaVani(true).Vani)
            out[v.Descrizione] = v.Area;
        return out;
    }

    int teste() const { return int(d.testate().size()); }
};

// The handles of the model space that the independent reader found.
std::multiset<QString> gestori(const QJsonObject &o)
{
    std::multiset<QString> out;
    for (const QJsonValue e : o.value(QStringLiteral("entita")).toArray())
        out.insert(e.toObject().value(QStringLiteral("gestore")).toString());
    return out;
}

std::string testo(const QJsonArray &a)
{
    QStringList t;
    for (const QJsonValue v : a)
        t << v.toString();
    return t.join(QStringLiteral(" | ")).toStdString();
}

// One form of the save-as window.
struct Forma {
    QString nome;
    FormatoDXF formato;
    int decimali = 4;
    bool soloEntita = false;
    int sceltaEntita = TutteLeEntita;
};

// The window's own proposal and the native form, then every value of every code of the window
// from the native form, "Solo entità", fewer decimals and the entities not frozen.
std::vector<Forma> forme(const FormatoDXF &proposta)
{
    std::vector<Forma> out{{QStringLiteral("proposta"), proposta}, {QStringLiteral("nativo"), FormatoNativo()}};
    const auto campi = [](FormatoDXF &f) {
        return std::array<int *, 14>{&f.Layer,     &f.Fonti,          &f.Tipolinea, &f.Punti,    &f.Tratteggi,
                                     &f.Area,      &f.Colori,         &f.PolilineaTipo, &f.PolilineaChiusa,
                                     &f.AcadVer,   &f.Faccia3D,       &f.Blocchi,   &f.Gestori,  &f.Attributi};
    };
    const int voci[14] = {3, 2, 3, 4, 3, 4, 7, 4, 3, kUltimaVersioneDXF + 1, 4, 2, 2, 3};
    for (int c = 0; c < 14; ++c)
        for (int v = 0; v < voci[c]; ++v) {
            Forma f{QStringLiteral("codice%1_%2").arg(c).arg(v), FormatoNativo()};
            *campi(f.formato)[std::size_t(c)] = v;
            out.push_back(f);
        }
    out.push_back({QStringLiteral("solo_entita"), FormatoNativo(), 4, true});
    out.push_back({QStringLiteral("decimali"), FormatoNativo(), 2});
    out.push_back({QStringLiteral("non_congelate"), FormatoNativo(), 4, false, EntitaScongelate});
    return out;
}

class Appartamento : public testing::TestWithParam<Fixture> {};

TEST_P(Appartamento, EveryFormTheSaveWindowOffersAndCtrlSAreReadWithoutRepairAndLoseOnlyWhatTheyName)
{
    const Fixture &fx = GetParam();
    const QString origine = prova::dati(QLatin1String(fx.nome));
    PiantaAperta pianta(origine);
    if (fx.unitaScelta)
        ASSERT_TRUE(pianta.file.ImpostaUnitaDisegno(fx.unitaScelta));
    const int aperte = pianta.teste();
    pianta.traccia();
    ASSERT_EQ(pianta.vani().size(), 3u);
    const int aggiunte = pianta.teste() - aperte;

    // Ctrl+S over the file read, then every form of the window into files of their own.
    ASSERT_TRUE(pianta.file.ComandoSalva());
    QStringList file{origine, pianta.nome};
    std::vector<QStringList> domande(1);
    IniFile ini(pianta.file.PercorsoIni);
    SalvataggioConNome proposta(pianta.d.ctx, ini, pianta.nome);
    proposta.Mostra();
    const std::vector<Forma> tutte = forme(proposta.Formato);
    for (const Forma &f : tutte) {
        QStringList chieste;
        pianta.file.FinestraSalva = [&](SalvataggioConNome &s) {
            s.NomeF = pianta.d.percorso(f.nome + QStringLiteral(".dxf"));
            s.Formato = f.formato;
            s.NumDecimali = f.decimali;
            s.SoloEntita = f.soloEntita;
            s.SceltaEntita = f.sceltaEntita;
            return s.Salva([&](const QString &domanda) {
                chieste << domanda;
                return true;
            });
        };
        pianta.file.EsportaDisegnoDxf();
        file << pianta.d.percorso(f.nome + QStringLiteral(".dxf"));
        domande.push_back(chieste);
    }

    const QJsonArray letti = prova::oracoli(file);
    ASSERT_EQ(letti.size(), file.size());
    const QJsonObject fixture = letti[0].toObject(), salvato = letti[1].toObject();
    EXPECT_EQ(salvato.value(QStringLiteral("versione")).toString(), QLatin1String(fx.versione));
    const std::multiset<QString> originali = gestori(fixture), conservati = gestori(salvato);
    EXPECT_TRUE(std::includes(conservati.begin(), conservati.end(), originali.begin(), originali.end()));
    EXPECT_EQ(conservati.size(), originali.size() + std::size_t(aggiunte));
    for (int k = 1; k < file.size(); ++k) {
        const QJsonObject o = letti[k].toObject();
        SCOPED_TRACE(file[k].toStdString());
        EXPECT_TRUE(o.value(QStringLiteral("errori")).toArray().isEmpty()) << testo(o.value(QStringLiteral("errori")).toArray());
        EXPECT_TRUE(o.value(QStringLiteral("correzioni")).toArray().isEmpty())
            << testo(o.value(QStringLiteral("correzioni")).toArray()).substr(0, 3000);
        // A form that loses nothing asked nothing beyond the overwrite, and keeps every entity
        // with its handle.
        const QStringList perdite = domande[std::size_t(k - 1)].filter(QStringLiteral("non conserva"));
        if (perdite.isEmpty() && tutte[std::size_t(std::max(k - 2, 0))].sceltaEntita == TutteLeEntita)
            EXPECT_EQ(gestori(o), conservati);
    }
}

TEST_P(Appartamento, ThreeReadWriteCyclesGiveTheSameBytesAndKeepTheHandles)
{
    const Fixture &fx = GetParam();
    QTemporaryDir cartella;
    QString file = cartella.filePath(QStringLiteral("pianta.dxf"));
    QFile::copy(prova::dati(QLatin1String(fx.nome)), file);
    QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    std::vector<QByteArray> cicli;
    for (int ciclo = 0; ciclo < 3; ++ciclo) {
        PiantaAperta pianta(file);
        if (ciclo == 0) {
            if (fx.unitaScelta)
                pianta.file.ImpostaUnitaDisegno(fx.unitaScelta);
            pianta.traccia();
            pianta.vani();
        }
        ASSERT_TRUE(pianta.file.ComandoSalva());
        QFile letto(pianta.nome);
        ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
        cicli.push_back(letto.readAll());
        QFile copia(file);
        ASSERT_TRUE(copia.open(QIODevice::WriteOnly | QIODevice::Truncate));
        copia.write(cicli.back());
    }
    EXPECT_EQ(cicli[1], cicli[0]);
    EXPECT_EQ(cicli[2], cicli[1]);
}

INSTANTIATE_TEST_SUITE_P(Fixture, Appartamento, testing::ValuesIn(kFixture),
                         [](const testing::TestParamInfo<Fixture> &i) {
                             return QString::fromLatin1(i.param.nome).chopped(4).toStdString();
                         });

// The rooms of the flat in square metres, whatever the unit of the plan.
TEST(AppartamentoUnita, TheMillimetrePlanGivesTheRoomsOfTheMetrePlanAndExportsThemInSquareMetres)
{
    const std::map<QString, double> attese{{QStringLiteral("CAMERA"), 3.7 * 5.4},
                                           {QStringLiteral("CUCINA"), 3.0 * 5.4},
                                           {QStringLiteral("BAGNO"), 2.7 * 5.4}};
    for (const Fixture &fx : kFixture) {
        SCOPED_TRACE(fx.nome);
        PiantaAperta pianta(prova::dati(QLatin1String(fx.nome)));
        if (fx.unitaScelta)
            pianta.file.ImpostaUnitaDisegno(fx.unitaScelta);
        pianta.traccia();
        const std::map<QString, double> vani = pianta.vani();
        ASSERT_EQ(vani.size(), attese.size());
        for (const auto &[nome, area] : attese)
            EXPECT_NEAR(vani.at(nome), area, 1e-6) << nome.toStdString();
        if (QString::fromLatin1(fx.nome) != QLatin1String("appartamento_mm_r2018.dxf"))
            continue;

        // Into a project: its rooms with their areas in square metres.
        prova::PraticaPlanimetria pratica;
        pianta.d.ctx.Cartelle.SystemPath2015.clear();
        const EsitoSincronizzazione esito =
            SincronizzaPratica(pianta.d.ctx, pianta.p->vani, pratica.lavoro, pratica.fileDisegno());
        ASSERT_TRUE(esito.Riuscita) << esito.Errore.toStdString();
        std::vector<RigaPlanimetria> righe = pratica.righe();
        ApplicaValoriVani(righe, {QStringLiteral("~"), QStringLiteral("ARC.SOL.501"), QStringLiteral("~"),
                                  QStringLiteral("ARC.SOL.501"), QStringLiteral("~")});
        ApplicaValoriElementi(righe, {QStringLiteral("ARC.STR.501"), QStringLiteral("~"), QStringLiteral("ARC.STR.501"),
                                      QStringLiteral("ARC.STR.504"), QStringLiteral("ARC.INF.501"), QStringLiteral("~"),
                                      QStringLiteral("~"), QStringLiteral("~"), QStringLiteral("~"), QStringLiteral("~")});
        for (const RigaPlanimetria &r : righe)
            AggiornaRigaPlanimetria(*pratica.db, r);
        const EsitoScritturaPlanimetria scritta =
            ScriviPlanimetriaInPratica(pratica.lavoro, pratica.archivi, pratica.tavola, pratica.zona);
        ASSERT_TRUE(scritta.Riuscita) << scritta.Errore.toStdString();
        std::map<QString, double> progetto;
        for (const auto &v : pratica.leggi(QStringLiteral("EDIFICIO"), QStringLiteral("ID_TAVOLA"), pratica.tavola))
            progetto[v.at(QStringLiteral("DESCRIZIONEBREVE")).toString()] = v.at(QStringLiteral("SUPERFICIENETTA")).toDouble();
        ASSERT_EQ(progetto.size(), attese.size());
        for (const auto &[nome, area] : attese)
            EXPECT_NEAR(progetto.at(nome), area, 0.005) << nome.toStdString();
    }
}

}  // namespace
