// The climate page of a new project of a site no climate station serves: the whole-month means
// the certifier types stay as typed whatever the climate zone and the box "Media ricalcolata ...",
// the partial months of the season follow the current zone, and a zone or a municipality the
// calculation cannot work with is refused where it is typed, changing nothing.

#include "../shell_fixture.h"

#include "common/months.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_line_edit.h"

#include <QMap>

namespace {

// The whole-month means typed (°C): those of the months at the ends of a season given by hand.
constexpr double kMar = 9.00, kApr = 12.30, kOtt = 14.40, kNov = 9.40;
const double kMedieDigitate[12] = {3.10, 4.60, kMar, kApr, 16.20, 20.80, 23.50, 23.10, 19.50, kOtt, kNov, 4.80};

// The partial months of the heating season, worked out by hand from the whole-month means: the
// mean over the heated days lies on the line between the middles of two months.
// Zone E: October heated from the 15th (17 of 31 days), April up to the 15th (15 of 30).
// Zone F: October from the 5th (27 of 31), April up to the 22nd (22 of 30).
// The mean of the heated days of October lies 8 (E) or 3 (F) days past its middle towards
// November's; that of April 23 (E) or 27 (F) days past March's middle.
struct MesiParziali {
    const char *zona;
    double ottobre, aprile;
};
const MesiParziali kE{"E", kOtt + (kNov - kOtt) * 8.0 / 30.0, kMar + (kApr - kMar) * 23.0 / 30.0};  // 13.07, 11.53
const MesiParziali kF{"F", kOtt + (kNov - kOtt) * 3.0 / 30.0, kMar + (kApr - kMar) * 27.0 / 30.0};  // 13.90, 11.97

class MesiParzialiZonaTest : public NuovoDocumentoTest {
protected:
    void SetUp() override
    {
        NuovoDocumentoTest::SetUp();
        db::Table &d = Dati();
        d.edit();
        d.field(QStringLiteral("COMUNE")).setString(QStringLiteral("PERUGIA"));
        if (d.editing())
            d.post();
        f->cxDBLookupComboBoxCOMUNEExit();
        ASSERT_EQ(d.field(QStringLiteral("ZONACLIMA")).asString(), QStringLiteral("E"));
        f->MostraPagina(f->TabSheetDATICLIMATICI);
        f->Consentimodificadeivalori1Click();
        for (int m = 0; m < 12; ++m)
            Digita(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(MesiAbbreviati[size_t(m)]),
                   QString::number(kMedieDigitate[m], 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    }

    db::Table &Dati() { return f->pratica.DBISAMTableDATI; }
    double T(const QString &campo) { return Dati().field(campo).asDouble(); }

    ui::DbLineEdit *Cella(const QString &campo)
    {
        for (ui::DbLineEdit *e : f->TabSheetDATICLIMATICI->findChildren<ui::DbLineEdit *>())
            if (e->link().fieldName().compare(campo, Qt::CaseInsensitive) == 0)
                return e;
        return nullptr;
    }
    void Digita(const QString &campo, const QString &testo)
    {
        ui::DbLineEdit *cella = Cella(campo);
        ASSERT_NE(cella, nullptr) << campo.toStdString();
        DigitaCampo(cella, testo);
        emit cella->editingFinished();
        QCoreApplication::processEvents();
    }
    // The box "Media ricalcolata ..." clicked into the state asked for.
    void Spunta(bool spuntata)
    {
        for (ui::DbCheckBox *c : f->TabSheetDATICLIMATICI->findChildren<ui::DbCheckBox *>())
            if (c->link().fieldName() == QLatin1String("T_MEZZIMESI_CALCOLATE")) {
                if (c->isChecked() != spuntata)
                    c->click();
                QCoreApplication::processEvents();
                ASSERT_EQ(Dati().field(QStringLiteral("T_MEZZIMESI_CALCOLATE")).asBool(), spuntata);
                return;
            }
        FAIL() << "no box";
    }

    // The typed means are still those typed, in the row of the months and in the whole-month row.
    void MediePerIntero(const char *quando)
    {
        for (int m = 0; m < 12; ++m) {
            const QString mese = QLatin1String(MesiAbbreviati[size_t(m)]);
            EXPECT_NEAR(T(QStringLiteral("TEMPERATUREMESIINTERI_") + mese), kMedieDigitate[m], 1e-9) << quando << ' ' << m;
            const bool parziale = Dati().field(QStringLiteral("T_MEZZIMESI_CALCOLATE")).asBool()
                && (mese == QLatin1String("OTT") || mese == QLatin1String("APR"));
            if (!parziale)
                EXPECT_NEAR(T(QStringLiteral("GLASER_TEMPEXT_") + mese), kMedieDigitate[m], 1e-9) << quando << ' ' << m;
        }
        EXPECT_NEAR(T(QStringLiteral("GLASER_TEMPEXT_MM1")), kOtt, 1e-9) << quando;
        EXPECT_NEAR(T(QStringLiteral("GLASER_TEMPEXT_MM2")), kApr, 1e-9) << quando;
    }
    void Parziali(const MesiParziali &atteso, const char *quando)
    {
        EXPECT_EQ(Dati().field(QStringLiteral("ZONACLIMA")).asString(), QLatin1String(atteso.zona)) << quando;
        EXPECT_NEAR(T(QStringLiteral("GLASER_TEMPEXT_OTT")), atteso.ottobre, 0.005) << quando;
        EXPECT_NEAR(T(QStringLiteral("GLASER_TEMPEXT_APR")), atteso.aprile, 0.005) << quando;
    }

    QMap<QString, QVariant> Riga()
    {
        QMap<QString, QVariant> r;
        for (const db::FieldDef &d : Dati().fieldDefs())
            r.insert(d.name, Dati().field(d.name).value());
        return r;
    }
};

TEST_F(MesiParzialiZonaTest, TheTypedMeansStayWhileZoneAndBoxChangeAndThePartialMonthsFollowTheZone)
{
    Spunta(false);
    MediePerIntero("typed");
    Spunta(true);
    Parziali(kE, "box ticked");
    MediePerIntero("box ticked");

    Digita(QStringLiteral("ZONACLIMA"), QStringLiteral("F"));
    Parziali(kF, "zone F");
    MediePerIntero("zone F");
    Digita(QStringLiteral("ZONACLIMA"), QStringLiteral("e"));  // any letter case
    Parziali(kE, "zone E again");
    MediePerIntero("zone E again");

    // zone D heats October not at all: its mean is the whole month's again, April partial as in E
    Digita(QStringLiteral("ZONACLIMA"), QStringLiteral("D"));
    EXPECT_NEAR(T(QStringLiteral("GLASER_TEMPEXT_OTT")), kOtt, 1e-9);
    EXPECT_NEAR(T(QStringLiteral("GLASER_TEMPEXT_APR")), kE.aprile, 0.005);
    EXPECT_NEAR(T(QStringLiteral("TEMPERATUREMESIINTERI_OTT")), kOtt, 1e-9);
    Digita(QStringLiteral("ZONACLIMA"), QStringLiteral("F"));
    Parziali(kF, "zone F from D");

    // cleared with zone F's partial months shown: the means come back as typed
    Spunta(false);
    MediePerIntero("box cleared");
    // the box follows the municipality's zone (E) again when the climate is derived anew
    Spunta(true);
    Parziali(kE, "ticked again");
    MediePerIntero("ticked again");
    Spunta(false);
    MediePerIntero("cleared again");
}

TEST_F(MesiParzialiZonaTest, AZoneOrAMunicipalityTheArchiveDoesNotKnowIsRefusedAndChangesNothing)
{
    Spunta(true);
    const QMap<QString, QVariant> prima = Riga();
    struct Caso {
        const char *campo, *testo, *messaggio;
    };
    const Caso casi[] = {
        {"ZONACLIMA", "1", "Zona climatica non valida: \"1\""},
        {"ZONACLIMA", "G", "Zona climatica non valida: \"G\""},
        {"ZONACLIMA", "EF", "Zona climatica non valida"},
        {"ZONACLIMA", "", "Zona climatica non valida"},
        {"COMUNE", "12,0", "12,0"},
        {"COMUNE", "PARIGI", "PARIGI"},
        {"COMUNE", "", "Indicare un comune dell'archivio"},
    };
    for (const Caso &c : casi) {
        messaggi.clear();
        Digita(QLatin1String(c.campo), QLatin1String(c.testo));
        const QString detto = messaggi.texts().join(QLatin1Char('|'));
        EXPECT_TRUE(detto.contains(QLatin1String(c.messaggio))) << c.campo << " '" << c.testo << "': " << detto.toStdString();
        EXPECT_TRUE(detto.contains(QStringLiteral("non è stat"))) << detto.toStdString();
        EXPECT_EQ(Riga(), prima) << c.campo << " '" << c.testo << "'";
        EXPECT_EQ(Cella(QLatin1String(c.campo))->text(), Dati().field(QLatin1String(c.campo)).asString()) << c.testo;
    }
    Parziali(kE, "after the refusals");
    MediePerIntero("after the refusals");

    // a municipality of the archive is taken, as the archive spells it, with its province
    messaggi.answer(Button::Yes);  // the monthly climate typed is kept for the new site
    Digita(QStringLiteral("COMUNE"), QStringLiteral("  assisi "));
    EXPECT_EQ(Dati().field(QStringLiteral("COMUNE")).asString(), QStringLiteral("ASSISI"));
    EXPECT_EQ(Dati().field(QStringLiteral("SIGLA")).asString(), QStringLiteral("PG"));
    MediePerIntero("new municipality");
}

} // namespace
