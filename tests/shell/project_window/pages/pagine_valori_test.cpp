// What the item pages show of the sample house: each kind of element with its own values, the
// sums of the rooms on the zone and building pages, captions with the unit of their field, and
// the check of the numbers typed into the fields and the cells.

#include "../../shell_fixture.h"

#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <cmath>

namespace {

class PagineValoriTest : public EsempioApertoTest {
protected:
    db::Table &Albero() { return finestra->pratica.DBISAMTableEDIFICIO; }
    db::Table &Elementi() { return finestra->pratica.DBISAMTableELEMENTI; }
    void Scegli(const QString &descrizione)
    {
        ASSERT_TRUE(Albero().locate(QStringLiteral("DESCRIZIONEBREVE"), descrizione)) << descrizione.toStdString();
        finestra->cxDBTreeListSTRUCT->focusKey(Albero().field(QStringLiteral("IDUNICO")).asInteger());
        QCoreApplication::processEvents();
    }
    // The edit of the shown page bound to the field (the page's first one).
    ui::DbLineEdit *Campo(const char *campo, QWidget *dentro = nullptr)
    {
        QWidget *pagina = dentro ? dentro : finestra->findChild<QWidget *>(finestra->PaginaAttiva());
        for (ui::DbLineEdit *e : pagina->findChildren<ui::DbLineEdit *>())
            if (e->link().fieldName() == QLatin1String(campo))
                return e;
        ADD_FAILURE() << campo;
        return nullptr;
    }
    // The caption beside a control of a row of the tabs.
    static QString Didascalia(QWidget *controllo)
    {
        for (QLabel *l : controllo->parentWidget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            if (!l->text().isEmpty())
                return l->text();
        return {};
    }
    // The rows of the current room by kind: the first of each.
    int Riga(int tipo)
    {
        db::Table &e = Elementi();
        for (int r = 0; r < e.recordCount(); ++r)
            if (e.valueAt(r, e.fieldIndex(QStringLiteral("TIPO"))).toInt() == tipo)
                return r;
        return -1;
    }
    QString Cella(int riga, const QString &titolo)
    {
        const QAbstractItemModel *m = finestra->cxGridELEMENTI->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == titolo)
                return m->data(m->index(riga, c)).toString();
        ADD_FAILURE() << titolo.toStdString();
        return {};
    }
    // A value of the project's own tables, read apart from the window.
    QVariant Valore(const char *tabella, const char *chiave, const QVariant &valore, const char *campo)
    {
        db::Table t(db::Database::openFolder(finestra->pratica.cArchivioPath), QLatin1String(tabella));
        t.open();
        if (!t.locate(QLatin1String(chiave), valore))
            return {};
        return t.field(QLatin1String(campo)).value();
    }
    static QString Numero(double v, int decimali) { return QLocale(QLocale::Italian).toString(v, 'f', decimali); }
};

TEST_F(PagineValoriTest, EachKindOfElementShowsItsOwnValuesInTheGridAndInItsDetail)
{
    Scegli(QStringLiteral("Soggiorno e cucina"));
    db::Table &e = Elementi();
    const auto campo = [&e](int riga, const char *nome) { return e.valueAt(riga, e.fieldIndex(QLatin1String(nome))); };
    const struct {
        int tipo;
        const char *tabella, *campoU;  // where the kind keeps its transmittance
        const char *unita;             // of its measure
    } casi[] = {{3, "STRUTTUREV", "TRASMITTANZA", " m"}, {5, "INFISSI", "CONDUTTIVITATERMICA", " m"},
                {4, "STRUTTUREH", "TRASMITTANZA", " m²"}};
    for (const auto &c : casi) {
        const int r = Riga(c.tipo);
        ASSERT_GE(r, 0) << c.tipo;
        const double u = Valore(c.tabella, "CODICE", campo(r, "CODICESTRUTTURA"), c.campoU).toDouble();
        EXPECT_GT(u, 0) << c.tipo;
        EXPECT_EQ(Cella(r, QStringLiteral("U [W/m²K]")), Numero(u, 3)) << c.tipo;
        EXPECT_TRUE(Cella(r, QStringLiteral("ψ [W/mK]")).isEmpty()) << c.tipo;
        EXPECT_EQ(Cella(r, QStringLiteral("Dimensione")), Numero(campo(r, "DIMENSIONE").toDouble(), 2) + QString::fromUtf8(c.unita));
    }
    // A thermal bridge: its own ψ and length, no U of the walls it joins, no height.
    const int ponte = Riga(6);
    ASSERT_GE(ponte, 0);
    const double psi = campo(ponte, "TRASMITTANZALINEICA").toDouble();
    EXPECT_NE(psi, 0);  // its losses were calculated when the never calculated sample opened
    EXPECT_EQ(Cella(ponte, QStringLiteral("ψ [W/mK]")), Numero(psi, 3));
    EXPECT_TRUE(Cella(ponte, QStringLiteral("U [W/m²K]")).isEmpty());
    EXPECT_EQ(Cella(ponte, QStringLiteral("Dimensione")), Numero(campo(ponte, "LUNGHEZZAPONTE").toDouble(), 2) + QStringLiteral(" m"));
    EXPECT_TRUE(Cella(ponte, QStringLiteral("Altezza [m]")).isEmpty());
    EXPECT_FALSE(finestra->cxGridELEMENTI->model()->flags(finestra->cxGridELEMENTI->model()->index(ponte, 3))
                 & Qt::ItemIsEditable);  // its length is its own field, on its page

    // The detail binds what the grid shows.
    for (const int tipo : {3, 5}) {
        e.setRecNo(Riga(tipo) + 1);
        ui::DbComboBox *orientamento = tipo == 3 ? finestra->ComboOrientamentoParete : finestra->ComboOrientamentoFinestra;
        EXPECT_FALSE(orientamento->currentText().isEmpty()) << tipo;
        EXPECT_EQ(orientamento->currentText(), Cella(Riga(tipo), QStringLiteral("Orientamento"))) << tipo;
        QLabel *u = tipo == 3 ? finestra->LabelTrasmittanzaParete : finestra->LabelTrasmittanzaFinestra;
        EXPECT_EQ(u->text(), Cella(Riga(tipo), QStringLiteral("U [W/m²K]")) + QStringLiteral(" W/m²K")) << tipo;
    }
    e.setRecNo(ponte + 1);
    ui::DbLineEdit *psiDettaglio = Campo("TRASMITTANZALINEICA", finestra->PageControlELEMENTI->currentWidget());
    ASSERT_NE(psiDettaglio, nullptr);
    EXPECT_EQ(psiDettaglio->text(), Numero(psi, 3));
    EXPECT_TRUE(psiDettaglio->isReadOnly());
}

TEST_F(PagineValoriTest, AWallOfACompositeShowsItsAreaInSquareMetresAndNoHeight)
{
    // The plan export and the composite editor keep a composite's wall as its whole area with
    // height 1: the grid shows square metres, not a length 1 m high; a plain wall stays a
    // length with its height.
    Scegli(QStringLiteral("Soggiorno e cucina"));
    db::Table &e = Elementi();
    const int r = Riga(3);
    ASSERT_GE(r, 0);
    const double altezza = e.valueAt(r, e.fieldIndex(QStringLiteral("ALTEZZA"))).toDouble();
    ASSERT_NE(altezza, 1);
    EXPECT_TRUE(Cella(r, QStringLiteral("Dimensione")).endsWith(QStringLiteral(" m")));
    EXPECT_EQ(Cella(r, QStringLiteral("Altezza [m]")), Numero(altezza, 2));
    e.setRecNo(r + 1);
    e.edit();
    e.field(QStringLiteral("IDPARETE")).setInteger(5);
    e.field(QStringLiteral("ALTEZZA")).setDouble(1);
    e.field(QStringLiteral("DIMENSIONE")).setDouble(13.2);
    e.post();
    QCoreApplication::processEvents();
    EXPECT_EQ(Cella(r, QStringLiteral("Dimensione")), Numero(13.2, 2) + QStringLiteral(" m²"));
    EXPECT_TRUE(Cella(r, QStringLiteral("Altezza [m]")).isEmpty());
}

TEST_F(PagineValoriTest, TheZoneAndTheBuildingShowTheSumsOfTheirRoomsAndFollowTheirEdits)
{
    // Sums made by hand from the rooms of the zone.
    const auto somme = [this] {
        db::Table vani(db::Database::openFolder(finestra->pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
        vani.setFilter(QStringLiteral("TIPO = 2"));
        vani.setFiltered(true);
        vani.open();
        double area = 0, volume = 0;
        for (vani.first(); !vani.eof(); vani.next()) {
            area += vani.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
            volume += vani.field(QStringLiteral("SUPERFICIENETTA")).asDouble() * vani.field(QStringLiteral("ALTEZZAMEDIA")).asDouble();
        }
        return std::pair{area, volume};
    };
    const auto verifica = [this](const char *voce, double area, double volume) {
        Scegli(QString::fromUtf8(voce));
        EXPECT_EQ(Campo("SUPERFICIENETTA")->text(), Numero(area, 2)) << voce;
        EXPECT_NEAR(Campo("VOLUMENETTO")->link().value().toDouble(), volume, 0.02) << voce;  // rooms rounded to 0,01
        EXPECT_FALSE(Campo("VOLUMENETTO")->text().isEmpty()) << voce;
        ui::DbLineEdit *lorda = Campo("SUPERFICIELORDA");
        ASSERT_NE(lorda, nullptr);
        // The gross area adds the footprint of the walls.
        EXPECT_GT(lorda->link().value().toDouble(), area) << voce;
        EXPECT_TRUE(Campo("SUPERFICIENETTA")->isReadOnly()) << voce;  // calculated, not typed
    };
    auto [area, volume] = somme();
    ASSERT_GT(area, 50);
    EXPECT_FALSE(finestra->pratica.lPraticaModificata);  // the sums made at opening are no change
    verifica("Abitazione", area, volume);
    verifica("Casa unifamiliare", area, volume);

    // With the losses in real time, a room's edit reaches its zone and the building at once.
    db::Table &dati = finestra->pratica.DBISAMTableDATI;
    dati.edit();
    dati.field(QStringLiteral("CALCOLIREALTIME")).setBool(true);
    dati.post();
    Scegli(QStringLiteral("Bagno"));
    ui::DbLineEdit *superficie = Campo("SUPERFICIENETTA");
    superficie->setText(Numero(superficie->link().value().toDouble() + 10, 2));
    superficie->setModified(true);
    ASSERT_TRUE(superficie->commit());
    QCoreApplication::processEvents();
    std::tie(area, volume) = somme();
    verifica("Abitazione", area, volume);
    verifica("Casa unifamiliare", area, volume);
}

TEST_F(PagineValoriTest, CaptionsSayWhatTheirFieldsHold)
{
    Scegli(QStringLiteral("Abitazione"));
    QWidget *ventilazione = finestra->PageControlZONA->findChild<QWidget *>(QStringLiteral("TabSheetZONAVENTILAZIONE"));
    ASSERT_NE(ventilazione, nullptr);
    // The natural flow is the calculation's, in m³/s: the air changes are what is typed.
    ui::DbLineEdit *portata = Campo("VENTILAZIONENATURALE", ventilazione);
    ui::DbLineEdit *ricambi = Campo("TASSORICAMBIOARIA", ventilazione);
    ASSERT_TRUE(portata && ricambi);
    EXPECT_TRUE(Didascalia(portata).contains(QStringLiteral("[m³/s]")));
    EXPECT_TRUE(portata->isReadOnly());
    EXPECT_TRUE(Didascalia(ricambi).contains(QStringLiteral("[vol/h]")));
    EXPECT_FALSE(ricambi->isReadOnly());
    // Residential: n × V / 3600 of the zone's rooms, worked out apart.
    const double n = Albero().field(QStringLiteral("TASSORICAMBIOARIA")).asDouble();
    const double v = Albero().field(QStringLiteral("VOLUMENETTO")).asDouble();
    EXPECT_NEAR(portata->link().value().toDouble(), n * v / 3600, 5e-5);

    // Fractions shown in per cent beside a "[%]", per cent kept as such.
    struct Caso {
        const char *voce, *campo;
        bool frazione;
        double scritto, memorizzato;
    };
    const Caso casi[] = {
        {"Caldaia murale a condensazione", "ETAGN", true, 95, 0.95},
        {"Caldaia murale a condensazione", "RENDIMENTOUTILE100", false, 97.5, 97.5},
        {"Abitazione", "ETAWER", true, 98, 0.98},
    };
    for (const Caso &c : casi) {
        Scegli(QString::fromUtf8(c.voce));
        ui::DbLineEdit *e = Campo(c.campo);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(Didascalia(e).contains(QStringLiteral("[%]"))) << c.campo;
        const QVariant prima = e->link().value();
        if (!prima.isNull())
            EXPECT_EQ(e->text(), Numero(prima.toDouble() * (c.frazione ? 100 : 1), 2)) << c.campo;
        e->setText(QLocale(QLocale::Italian).toString(c.scritto));
        e->setModified(true);
        ASSERT_TRUE(e->commit()) << c.campo;
        EXPECT_NEAR(e->link().value().toDouble(), c.memorizzato, 1e-9) << c.campo;
        EXPECT_EQ(e->text(), Numero(c.scritto, 2)) << c.campo;
    }
    // The sample's boiler: its declared 0,97 reads 97,00 beside the "%".
    Scegli(QStringLiteral("Caldaia murale a condensazione"));
    finestra->pratica.DBISAMTableGENERATORE.edit();
    finestra->pratica.DBISAMTableGENERATORE.field(QStringLiteral("ETAGN")).setDouble(0.97);
    finestra->pratica.DBISAMTableGENERATORE.post();
    EXPECT_EQ(Campo("ETAGN")->text(), QStringLiteral("97,00"));
}

TEST_F(PagineValoriTest, ANumberFieldRefusesWhatIsNoNumberAndWhatCannotBeNegative)
{
    struct Caso {
        const char *voce, *campo, *scritto, *messaggio;  // no message: the value is taken
    };
    const Caso casi[] = {
        {"Soggiorno e cucina", "ALTEZZAMEDIA", "abc", "Valore non valido per \"Altezza media\"."},
        {"Soggiorno e cucina", "ALTEZZAMEDIA", "2,7x", "Valore non valido per \"Altezza media\"."},
        {"Soggiorno e cucina", "SUPERFICIENETTA", "-50", "Il valore di \"Superficie utile netta\" non può essere negativo."},
        {"Caldaia murale a condensazione", "POTENZANOMINALE", "-24",
         "Il valore di \"Potenza nominale\" non può essere negativo."},
        {"Abitazione", "VENTILAZIONE_QVE_EXT", "-1", "Il valore di \"Portata di estrazione\" non può essere negativo."},
        {"Abitazione", "TEMPERATURAINTERNA", "-5", nullptr},  // a temperature may be below zero
        {"Soggiorno e cucina", "SUPERFICIENETTA", "1.234,5", nullptr},
    };
    for (const Caso &c : casi) {
        Scegli(QString::fromUtf8(c.voce));
        ui::DbLineEdit *e = nullptr;
        for (ui::DbLineEdit *x : finestra->findChildren<ui::DbLineEdit *>())
            if (!e && x->link().fieldName() == QLatin1String(c.campo) && x->isVisibleTo(finestra)
                && x->link().canModify())
                e = x;
        ASSERT_NE(e, nullptr) << c.campo;
        const QVariant prima = e->link().value();
        const QString testoPrima = e->text();
        messaggi.clear();
        e->setText(QString::fromUtf8(c.scritto));
        e->setModified(true);
        const bool preso = e->commit();
        if (c.messaggio) {
            EXPECT_FALSE(preso) << c.scritto;
            EXPECT_EQ(messaggi.texts(), QStringList{QString::fromUtf8(c.messaggio)}) << c.scritto;
            EXPECT_EQ(e->link().value(), prima) << c.scritto;
            EXPECT_EQ(e->text(), testoPrima) << c.scritto;  // the field shows its value again
        } else {
            EXPECT_TRUE(preso) << c.scritto;
            EXPECT_TRUE(messaggi.texts().isEmpty()) << c.scritto;
            QString atteso = QString::fromUtf8(c.scritto);
            atteso.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
            EXPECT_DOUBLE_EQ(e->link().value().toDouble(), atteso.toDouble()) << c.scritto;
        }
    }

    // The cells of the elements grid follow the same rule, naming their column.
    Scegli(QStringLiteral("Soggiorno e cucina"));
    QAbstractItemModel *m = finestra->cxGridELEMENTI->model();
    const int parete = Riga(3);
    const QVariant prima = Elementi().valueAt(parete, Elementi().fieldIndex(QStringLiteral("DIMENSIONE")));
    for (const auto &[scritto, messaggio] :
         {std::pair{"-3", "Il valore di \"Dimensione\" non può essere negativo."},
          std::pair{"tre", "Valore non valido per \"Dimensione\"."}}) {
        messaggi.clear();
        EXPECT_FALSE(m->setData(m->index(parete, 3), QString::fromUtf8(scritto), Qt::EditRole));
        EXPECT_EQ(messaggi.texts(), QStringList{QString::fromUtf8(messaggio)});
        EXPECT_EQ(Elementi().valueAt(parete, Elementi().fieldIndex(QStringLiteral("DIMENSIONE"))), prima);
    }
}

} // namespace

namespace {

// A room's net volume follows its area as typed, with the losses in real time or not, the room
// being the sample's own or a copy made by "Duplica": area × mean height, without "Calcola".
TEST_F(PagineValoriTest, ADuplicatedRoomsVolumeFollowsItsAreaAsTheOriginalsDoes)
{
    const auto digita = [this](double area) {
        ui::DbLineEdit *superficie = Campo("SUPERFICIENETTA");
        superficie->setText(Numero(area, 2));
        superficie->setModified(true);
        ASSERT_TRUE(superficie->commit());
        QCoreApplication::processEvents();
    };
    const auto vai = [this](qint64 chiave) {
        ASSERT_TRUE(Albero().locate(QStringLiteral("IDUNICO"), chiave));
        finestra->cxDBTreeListSTRUCT->focusKey(chiave);
        QCoreApplication::processEvents();
    };
    const auto volume = [this] { return Campo("VOLUMENETTO")->link().value().toDouble(); };
    Scegli(QStringLiteral("Bagno"));
    const double altezza = Albero().field(QStringLiteral("ALTEZZAMEDIA")).asDouble();
    ASSERT_GT(altezza, 0);
    const qint64 originale = Albero().field(QStringLiteral("IDUNICO")).asInteger();
    double area = 9;
    for (const bool tempoReale : {false, true}) {
        SCOPED_TRACE(tempoReale);
        db::Table &dati = finestra->pratica.DBISAMTableDATI;
        dati.edit();
        dati.field(QStringLiteral("CALCOLIREALTIME")).setBool(tempoReale);
        dati.post();
        vai(originale);
        digita(area += 1);
        EXPECT_NEAR(volume(), area * altezza, 0.005) << "the sample's room";
        finestra->activateWindow();
        finestra->cxDBTreeListSTRUCT->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(finestra->cxDBTreeListSTRUCT->hasFocus()) << "the room of the tree is duplicated";
        finestra->Trafficator(4);
        QCoreApplication::processEvents();
        qint64 copia = -1;
        {
            db::Table vani(db::Database::openFolder(finestra->pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
            vani.open();
            for (vani.first(); !vani.eof(); vani.next())
                if (vani.field(QStringLiteral("TIPO")).asInteger() == 2 && vani.field(QStringLiteral("IDUNICO")).asInteger() > copia)
                    copia = vani.field(QStringLiteral("IDUNICO")).asInteger();
        }
        ASSERT_GT(copia, originale);
        vai(copia);
        EXPECT_NEAR(volume(), area * altezza, 0.005) << "the copy as made";
        digita(area + 2.5);
        EXPECT_NEAR(volume(), (area + 2.5) * altezza, 0.005) << "the copy";
        EXPECT_NEAR(Albero().field(QStringLiteral("VOLUMENETTO")).asDouble(), (area + 2.5) * altezza, 0.005);
    }
}

} // namespace
