// The caption cells of the measurement windows and the layer picker of the inside point.

#include "cad/building/ui/finestra_sel_layer.h"
#include "cad/building/ui/immagini_misura.h"
#include "cad/building/ui/pannelli_misura.h"

#include "cad/properties/ui/modale.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace cad;

// All the caption cells share a height of 20 and a version that ignores writes. A named cell puts
// one blank before its text, and a cell without a name holds just that blank.
TEST(PannelliMisura, VersioneFissaEValoriIniziali)
{
    TLabelPanelVel etichetta(nullptr, QStringLiteral("Altezza"));
    TLabelPanelVel senzaNome;
    TLabelPanelHelpVel aiuto(nullptr, QStringLiteral("LabelPanelHelpVel1"));
    TInfoPanelVel info;
    // The list type is spelled out because the four pointers have different types and need a
    // common base.
    for (QLabel *l : std::initializer_list<QLabel *>{&etichetta, &senzaNome, &aiuto, &info}) {
        // The write has to report success even though the value does not change. setProperty
        // returns true only for a declared property, so loading a stored form does not fail on it.
        EXPECT_TRUE(l->setProperty("Versione", QStringLiteral("1.07")));  // as a stored form writes it
        EXPECT_EQ(l->property("Versione").toString(), QStringLiteral("1.08a"));
        EXPECT_EQ(l->height(), 20);
    }
    EXPECT_EQ(etichetta.text(), QStringLiteral(" Altezza"));
    EXPECT_EQ(senzaNome.text(), QStringLiteral(" "));
    EXPECT_TRUE(etichetta.alignment() & Qt::AlignLeft);
    EXPECT_FALSE(etichetta.font().bold());
    // An empty badge: bold, centred, apricot.
    EXPECT_TRUE(info.text().isEmpty());
    EXPECT_TRUE(info.font().bold());
    EXPECT_TRUE(info.alignment() & Qt::AlignHCenter);
    // The channels are compared one by one, which leaves out alpha and the way the colour was
    // specified.
    const QColor c = info.palette().color(QPalette::Window);
    EXPECT_EQ(std::tuple(c.red(), c.green(), c.blue()), std::tuple(240, 202, 166));
}

TEST(PannelliMisura, CellaConAiuto)
{
    TLabelPanelHelpVel aiuto(nullptr, QStringLiteral("LabelPanelHelpVel1"));
    EXPECT_EQ(aiuto.width(), 121);
    // The component has two texts: its own, which stays a blank, and CaptionLabel, which
    // PanelRight displays. Clearing the second must not touch the first.
    aiuto.setCaptionLabel(QString());
    EXPECT_EQ(aiuto.text(), QStringLiteral(" "));  // the component's own caption stays a blank
    EXPECT_TRUE(aiuto.CaptionLabel().isEmpty());
    // Setting by property name has to go through the same setter, so the visible panel is updated
    // too.
    aiuto.setProperty("CaptionLabel", QStringLiteral("Seleziona il layer"));
    EXPECT_EQ(aiuto.PanelRight->text(), QStringLiteral("Seleziona il layer"));
    aiuto.setChiave(QStringLiteral("K1"));
    EXPECT_EQ(aiuto.property("Chiave").toString(), QStringLiteral("K1"));
    EXPECT_EQ(aiuto.SpeedButton1->parentWidget(), aiuto.PanelLeft);
    EXPECT_EQ(aiuto.SpeedButton1->cursor().shape(), Qt::WhatsThisCursor);
    EXPECT_FALSE(aiuto.SpeedButton1->icon().isNull());  // the question mark

    aiuto.SpeedButton1->click();  // no handler, no action: nothing happens
    QAction azione;
    int eseguita = 0;
    QObject::connect(&azione, &QAction::triggered, [&] { ++eseguita; });
    aiuto.setAzione(&azione);
    aiuto.SpeedButton1->click();
    EXPECT_EQ(eseguita, 1);
    QObject *mittente = nullptr;
    // Once a handler is set it takes the place of the action, which is why the count stays at 1.
    // The handler receives the whole component as sender, not the small button inside it.
    aiuto.OnButtonClick = [&](QObject *s) { mittente = s; };
    aiuto.SpeedButton1->click();  // the handler alone
    EXPECT_EQ(mittente, &aiuto);
    EXPECT_EQ(eseguita, 1);
}

// The pictures are drawn, and each method has its own.
TEST(PannelliMisura, ImmaginiDisegnate)
{
    // Counts the pixels that are not fully transparent. It tells a drawn picture from an empty one
    // without fixing its exact shape.
    const auto pieni = [](const QImage &im) {
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                n += qAlpha(im.pixel(x, y)) > 0;
        return n;
    };
    const QImage glifo = GlifoPuntoInterrogativo().toImage();
    EXPECT_GT(pieni(glifo), 10);
    EXPECT_LT(pieni(glifo), glifo.width() * glifo.height() / 2);  // a sign, not a filled square
    std::vector<QImage> metodi;
    for (int m = 0; m < 4; ++m) {
        metodi.push_back(IconaMetodoMisura(m).pixmap(16, 16).toImage());
        EXPECT_GT(pieni(metodi.back()), 10) << m;
        // Every icon is compared with the ones before it, 0 + 1 + 2 + 3 = 6 pairs in all, so no
        // two methods can share a picture.
        for (int altro = 0; altro < m; ++altro)
            EXPECT_NE(metodi[std::size_t(altro)], metodi.back()) << altro << " " << m;
    }
    // The methods are 0 to 3; the next index gives a null icon instead of repeating one.
    EXPECT_TRUE(IconaMetodoMisura(4).isNull());
}

// Modal windows do not wait for a user here: the hook records the title and lets risposta play the
// user's part, and its return value becomes the modal result. Each test must set risposta before a
// window opens, as calling an empty std::function throws.
struct SceltaLayer : ::testing::Test {
    std::vector<DatiLayer> layer{{QStringLiteral("0")}, {QStringLiteral("MURI_ESTERNI")}, {QStringLiteral("VANI")}};
    std::function<int(QDialog &)> risposta;
    std::vector<QString> finestre;
    void SetUp() override
    {
        EseguiFinestraProva = [this](QDialog &d) {
            finestre.push_back(d.windowTitle());
            return risposta(d);
        };
    }
    // The hook is global and captures the fixture, so it must not outlive it.
    void TearDown() override { EseguiFinestraProva = nullptr; }
};

TEST_F(SceltaLayer, SceltaEAnnullo)
{
    TFinSelLayer f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Seleziona layer"));
    // Runs while Seleziona is waiting for its result, the moment when the caption and the layer
    // list are already filled and the first layer is preselected.
    risposta = [&](QDialog &) {
        EXPECT_EQ(f.LabelPanelHelpVel1->CaptionLabel(), QStringLiteral("Selezionare il layer dei muri:"));
        EXPECT_EQ(f.CBLayer->count(), 3);
        EXPECT_EQ(f.CBLayer->currentIndex(), 0);
        f.CBLayer->setCurrentIndex(1);
        return kModaleOk;
    };
    // The result is the position in the layer vector, here 1 for MURI_ESTERNI. Cancelling and
    // closing by the title bar both give -1, which can never be a layer.
    EXPECT_EQ(f.Seleziona(QStringLiteral("Selezionare il layer dei muri:"), layer), 1);
    risposta = [](QDialog &) { return kModaleAnnulla; };
    EXPECT_EQ(f.Seleziona(QStringLiteral("Selezionare il layer dei muri:"), layer), -1);
    risposta = [](QDialog &) { return 0; };  // closed by its title bar
    EXPECT_EQ(f.Seleziona(QStringLiteral("x"), layer), -1);
}

TEST_F(SceltaLayer, IlPulsanteDAiutoMostraLeCondizioni)
{
    TFinSelLayer f;
    QString testo;
    risposta = [&](QDialog &d) {
        // The hook serves every modal window, so the cast makes sure the text is read from the
        // information window only.
        if (auto *info = dynamic_cast<TFinInfoSel *>(&d))
            testo = info->Memo->toPlainText();
        return kModaleOk;
    };
    f.LabelPanelHelpVel1->SpeedButton1->click();
    // Exactly one title proves that the help button opens the information window by itself,
    // without running the layer window.
    ASSERT_EQ(finestre, std::vector<QString>{QStringLiteral("Info: Selezione punto interno")});
    const QStringList righe = testo.split(QLatin1Char('\n'));
    // Asserted first because the lines at 10 and 11 are read by index. The text ends with a line
    // that holds a single blank.
    ASSERT_EQ(righe.size(), 12);
    EXPECT_EQ(righe[10], QStringLiteral("layer selezionato tramite la finestra \"Seleziona layer\"."));
    EXPECT_EQ(righe[11], QStringLiteral(" "));
}

}  // namespace
