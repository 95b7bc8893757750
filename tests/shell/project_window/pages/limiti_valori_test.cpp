// What physics allows of the values a certifier types into the project window, and what the
// window's calculation says of a document's values that are none: typed just outside a bound a
// value is refused with its field's caption and the interval, just inside it is taken; a yes/no
// or a number field holding a text stops "Calcola" naming the field.

#include "../../shell_fixture.h"
#include "../../controlli_digitati.h"

#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "platform/ui/db_line_edit.h"

#include <QLabel>

#include <cmath>

namespace {

class LimitiValoriTest : public EsempioConComuniTest {
protected:
    db::Table &Generatore() { return finestra->pratica.DBISAMTableGENERATORE; }
    void ScegliGeneratore()
    {
        db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
        ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 11));
        finestra->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
        QCoreApplication::processEvents();
    }
    ui::DbLineEdit *Campo(const char *campo)
    {
        for (ui::DbLineEdit *e : finestra->PageControlGENERATORE->findChildren<ui::DbLineEdit *>())
            if (e->link().fieldName().compare(QLatin1String(campo), Qt::CaseInsensitive) == 0) {
                // its tab in front, as the user reaches it
                for (QWidget *w = e->parentWidget(); w; w = w->parentWidget())
                    if (w->parentWidget() && w->parentWidget()->parentWidget() == finestra->PageControlGENERATORE)
                        finestra->PageControlGENERATORE->setCurrentWidget(w);
                QCoreApplication::processEvents();
                return e;
            }
        ADD_FAILURE() << campo;
        return nullptr;
    }
};

// The sample's boiler burns methane: its efficiency is at most PCS/PCI = 37,78 / 34,02 (UNI EN 437,
// G20), 111,05 %; the distribution's at most 100 %.
TEST_F(LimitiValoriTest, AValueTypedBeyondItsBoundIsRefusedWithItsRangeAndOneWithinIsTaken)
{
    ScegliGeneratore();
    const double metano = 37.78 / 34.02;
    struct Caso {
        const char *campo, *didascalia;
        double fuori, dentro;  // as typed, in per cent
    };
    const Caso casi[] = {
        {"ETAGN", "Rendimento di generazione", std::ceil(metano * 10000) / 100, std::floor(metano * 10000) / 100},
        {"ACSETAGN", "Rendimento di generazione A.C.S.", 111.06, 111},
        {"RENDIMENTODISTRIB", "Rendimento di distribuzione", 100.01, 100},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.campo);
        ui::DbLineEdit *e = Campo(c.campo);
        ASSERT_NE(e, nullptr);
        // the boiler's declared efficiency is offered; the others as its kind and options say
        if (QLatin1String(c.campo) == QLatin1String("ETAGN"))
            ASSERT_TRUE(e->isEnabled() && !e->isReadOnly());
        if (!e->isEnabled() || e->isReadOnly())
            continue;
        const double prima = Generatore().field(QLatin1String(c.campo)).asDouble();
        messaggi.clear();
        DigitaETab(e, NumeroDigitato(c.fuori));
        const QString detto = messaggi.texts().join(u'|');
        EXPECT_TRUE(detto.contains(QStringLiteral("Il valore di \"%1\" deve essere").arg(QLatin1String(c.didascalia))))
            << detto.toStdString();
        EXPECT_TRUE(detto.contains(QStringLiteral("non è ammesso"))) << detto.toStdString();
        EXPECT_DOUBLE_EQ(Generatore().field(QLatin1String(c.campo)).asDouble(), prima);
        messaggi.clear();
        DigitaETab(e, NumeroDigitato(c.dentro));
        EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(u'|').toStdString();
        EXPECT_NEAR(Generatore().field(QLatin1String(c.campo)).asDouble(), c.dentro / 100, 1e-9);
    }
}

// The loss coefficients a certifier declares (a district-heating substation's Kss, an electric
// boiler's loss factor) are not below zero, the solar loop's efficiency is a fraction of the
// collectors' heat: each refused just outside, taken just inside, on the generator of that kind.
TEST_F(LimitiValoriTest, DeclaredLossesAndTheSolarLoopEfficiencyAreHeldToTheirBounds)
{
    ScegliGeneratore();
    struct Caso {
        const char *tipo, *scelta, *campo, *didascalia;
        double fuori, dentro;
    };
    const Caso casi[] = {
        {"Teleriscaldamento", "TR_KSS_NOTO", "TR_KSS", "Coefficiente Kss", -0.01, 0},
        {"Caldaia elettrica", "GELE_FATTORE_PERDITA_NOTO", "GELE_FATTORE_PERDITA", "Fattore di perdita", -0.01, 0},
        {"Solare termico", nullptr, "ST_ETALOOP", "Rendimento del circuito", 1.01, 1},
        {"Solare termico", nullptr, "ST_ETALOOP", "Rendimento del circuito", 0, 0.01},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.campo);
        db::Table &g = Generatore();
        // the kind's own handlers post the row as they redraw the page
        const auto imposta = [&g](const char *campo, const QVariant &v) {
            if (!g.editing())
                g.edit();
            g.field(QLatin1String(campo)).setValue(v);
            if (g.editing())
                g.post();
        };
        imposta("TIPOGENERATORE", QString::fromUtf8(c.tipo));
        if (c.scelta)
            imposta(c.scelta, true);
        imposta("METODO_SOLARE", 2);
        imposta("ST_ETALOOP_CALCOLATO", false);
        imposta("ST_SUPERFICIE", 4.0);
        QCoreApplication::processEvents();
        ui::DbLineEdit *e = Campo(c.campo);
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->isEnabled() && !e->isReadOnly());
        const double prima = g.field(QLatin1String(c.campo)).asDouble();
        messaggi.clear();
        DigitaETab(e, NumeroDigitato(c.fuori));
        const QString detto = messaggi.texts().join(u'|');
        EXPECT_TRUE(detto.contains(QStringLiteral("Il valore di \"%1\" deve essere").arg(QLatin1String(c.didascalia))))
            << detto.toStdString();
        EXPECT_DOUBLE_EQ(g.field(QLatin1String(c.campo)).asDouble(), prima);
        messaggi.clear();
        DigitaETab(e, NumeroDigitato(c.dentro));
        EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(u'|').toStdString();
        EXPECT_NEAR(g.field(QLatin1String(c.campo)).asDouble(), c.dentro, 1e-9);
    }
}

// A document edited outside the program: "Calcola" refuses it naming the field, its item and its
// page, and gives no result.
TEST_F(LimitiValoriTest, CalculateRefusesATextInAYesNoOrNumberFieldNamingIt)
{
    struct Caso {
        const char *sql, *nomina;
    };
    const Caso casi[] = {
        {"UPDATE GENERATORE SET SERVIZIO_ACS = 'abc'",
         "generatore \"Caldaia murale a condensazione\", \"Servizio A.C.S.\" (pagina del generatore): \"abc\" non è né sì né no"},
        {"UPDATE DATI SET GLASER_TEMPEXT_GEN = 'abc'",
         "dati del progetto, \"Temperature (gen)\" (pagina \"Dati climatici\"): \"abc\" non è un numero"},
    };
    const db::DatabasePtr d = db::Database::openFolder(finestra->pratica.cArchivioPath);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.sql);
        d->exec(QStringLiteral("UPDATE GENERATORE SET SERVIZIO_ACS = 1"));
        d->exec(QStringLiteral("UPDATE DATI SET GLASER_TEMPEXT_GEN = 6.1"));
        d->exec(QString::fromUtf8(c.sql));
        messaggi.clear();
        EXPECT_FALSE(finestra->cxBtnVerificaClick());
        EXPECT_TRUE(messaggi.texts().join(u'|').contains(QString::fromUtf8(c.nomina))) << messaggi.texts().join(u'|').toStdString();
    }
}

// The climate page of a site no station serves (the shipped archives hold none): a month typed as
// a text outside the program is named on the page, never "Tutti i valori necessari sono
// presenti", and nothing is worked out from it (the text stays for the calculation to refuse).
TEST_F(LimitiValoriTest, TheClimatePageNamesAMonthThatIsNoNumber)
{
    const db::DatabasePtr d = db::Database::openFolder(finestra->pratica.cArchivioPath);
    d->exec(QStringLiteral("UPDATE DATI SET GLASER_TEMPEXT_GEN = 'abc'"));
    finestra->MostraPagina(finestra->TabSheetDATICLIMATICI);
    QCoreApplication::processEvents();
    QLabel *avviso = finestra->findChild<QLabel *>(QStringLiteral("LabelCLIMAMANCANTE"));
    ASSERT_NE(avviso, nullptr);
    EXPECT_FALSE(avviso->isHidden()) << avviso->text().toStdString();
    EXPECT_FALSE(avviso->text().contains(QStringLiteral("Tutti i valori necessari sono presenti"))) << avviso->text().toStdString();
    EXPECT_TRUE(avviso->text().contains(QStringLiteral("Temperature (gen): \"abc\" non è un numero"))) << avviso->text().toStdString();
    db::Statement s(d->handle(), QStringLiteral("SELECT GLASER_TEMPEXT_GEN FROM DATI"));
    ASSERT_TRUE(s.step());
    EXPECT_EQ(s.column(0).toString(), QStringLiteral("abc"));
}

} // namespace
