// The kind of works on the general data page: the kinds follow the regime of the application
// date, and the works options follow the kind.

#include "../shell_fixture.h"

#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"

#include <QDate>

namespace {

// Drives the general data page through its record, not its widgets: a test writes a field with
// Imposta, then reads what the window made of it from the combo's item data, the stored kind and
// the enabled state of the option boxes. Writing the date does not stand for leaving its edit, so
// the tests call AggiornaTipiIntervento(true) after it; the options need no such call after a new
// kind.
class TipoInterventoTest : public EsempioApertoTest {
protected:
    void Imposta(const char *campo, const QVariant &valore)
    {
        db::Table &dati = finestra->pratica.DBISAMTableDATI;
        if (!dati.editing())
            dati.edit();
        dati.field(QLatin1String(campo)).setValue(valore);
        dati.post();
    }
    QStringList Valori()
    {
        QStringList v;
        for (int i = 0; i < finestra->cxDBImageComboBoxTIPOINTERVENTO->count(); ++i)
            v.append(finestra->cxDBImageComboBoxTIPOINTERVENTO->itemData(i).toString());
        return v;
    }
    // Read from the record and not from the combo, so a kind replaced by the window must also have
    // been stored.
    QString Tipo() { return finestra->pratica.DBISAMTableDATI.field(QStringLiteral("TIPOINTERVENTO")).asString(); }
};

TEST_F(TipoInterventoTest, TheKindsFollowTheApplicationDate)
{
    // "14" is only in the second list: with the 2014 date it has no entry, and the first kind,
    // "1", takes its place. The 2016 date then drops "1" for "11" in the same way.
    Imposta("TIPOINTERVENTO", QStringLiteral("14"));
    Imposta("DATAAPPLICAZIONE", QDate(2014, 5, 1));
    finestra->AggiornaTipiIntervento(true);  // as leaving the date does
    EXPECT_EQ(Valori(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(Tipo(), QStringLiteral("1"));
    EXPECT_EQ(finestra->cxDBImageComboBoxTIPOINTERVENTO->currentText(), QStringLiteral("Edifici di nuova costruzione"));
    EXPECT_FALSE(finestra->GroupBoxOPZIONIINTERVENTO->isEnabled());

    Imposta("DATAAPPLICAZIONE", QDate(2016, 5, 1));
    finestra->AggiornaTipiIntervento(true);
    EXPECT_EQ(Valori(), (QStringList{"11", "12", "13", "14", "15", "16", "17", "18"}));
    EXPECT_EQ(Tipo(), QStringLiteral("11"));
}

TEST_F(TipoInterventoTest, TheOptionsFollowTheKind)
{
    Imposta("DATAAPPLICAZIONE", QDate(2016, 5, 1));
    // Puts the list 11 to 18 in place first, as the kinds below belong to it.
    finestra->AggiornaTipiIntervento(true);
    const struct {
        const char *tipo;
        bool gruppo, isolamento, impianti;
    } casi[] = {{"11", false, false, false}, {"15", true, false, true}, {"16", true, true, false}, {"17", true, false, true}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tipo);
        Imposta("TIPOINTERVENTO", QLatin1String(c.tipo));  // as the combo writes it
        EXPECT_EQ(finestra->GroupBoxOPZIONIINTERVENTO->isEnabled(), c.gruppo);
        EXPECT_EQ(finestra->cxDBCheckBoxISOLAMENTOINTERNO->isEnabled(), c.isolamento);
        for (ui::DbCheckBox *b : {finestra->cxDBCheckBoxINTERVENTO_SU_RSC, finestra->cxDBCheckBoxINTERVENTO_SU_ACS,
                                  finestra->cxDBCheckBoxINTERVENTO_SU_RFC})
            EXPECT_EQ(b->isEnabled(), c.impianti);
    }
}

} // namespace
