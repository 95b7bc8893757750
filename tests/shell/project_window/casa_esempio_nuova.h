#pragma once
// The sample house built on a new document of the window from the sample's pieces, with the
// site's climate emptied as a certifier finds it when no climate station serves the site, and the
// climate page's cells to type it into.

#include "../shell_fixture.h"

#include "calc/routines/climate/dati_climatici_comune.h"
#include "common/months.h"
#include "platform/ui/db_line_edit.h"
#include "project/items/eliminazioni.h"
#include "project/tools/esempio/esempio.h"

#include <utility>
#include <vector>

// The window's change handlers of the tables the sample's pieces write, detached while they
// write as the sample's tool does (several fields in one post), attached again after.
class GestoriFinestraSospesi {
public:
    explicit GestoriFinestraSospesi(std::initializer_list<db::Table *> tabelle)
    {
        for (db::Table *t : tabelle)
            for (const db::FieldDef &d : t->fieldDefs())
                if (db::Table::FieldEvent g = t->onChange(d.name)) {
                    salvati_.push_back({t, d.name, g});
                    t->clearOnChange(d.name);
                }
    }
    ~GestoriFinestraSospesi()
    {
        for (const Salvato &s : salvati_)
            s.tabella->setOnChange(s.campo, s.gestore);
    }

private:
    struct Salvato {
        db::Table *tabella;
        QString campo;
        db::Table::FieldEvent gestore;
    };
    std::vector<Salvato> salvati_;
};

// The values of the climate page a certifier types, field by field.
using ClimaDaDigitare = std::vector<std::pair<QString, double>>;

// What DATI holds of them: the monthly rows (the pressures follow from the humidities), the
// design temperature and the wind.
inline ClimaDaDigitare ClimaDelProgetto(db::Table &d)
{
    ClimaDaDigitare v;
    for (const RigaClimaMensile &r : kRigheClimaMensili)
        if (QLatin1String(r.prefisso) != QLatin1String("PRESSIONE"))
            for (const char *m : MesiAbbreviati)
                v.emplace_back(QLatin1String(r.prefisso) + QLatin1String(m),
                               d.field(QLatin1String(r.prefisso) + QLatin1String(m)).asDouble());
    for (const char *c : {"TEMPERATURA", "VELOCITAVENTO"})
        v.emplace_back(QLatin1String(c), d.field(QLatin1String(c)).asDouble());
    return v;
}

// The sample's house on the new document of `f`: its site, components and building from the
// sample's pieces, in place of the first zone and generator the new document got. The climate
// the pieces write is returned and emptied in DATI, with every value that follows from it; then
// the municipality `comune` is chosen in the window.
inline ClimaDaDigitare CasaDiEsempioNuova(TPraticaForm &f, RecordedMessages &messaggi, const QString &comune)
{
    Pratica &p = f.pratica;
    db::Table &albero = p.DBISAMTableEDIFICIO;
    messaggi.answer(Button::Ok);  // "Eliminare la zona selezionata?"
    EXPECT_TRUE(albero.locate(QStringLiteral("TIPO"), 1));
    EXPECT_TRUE(EliminaZonaOVano(p));
    p.DBISAMTableGENERATORE.first();
    EXPECT_TRUE(EliminaGeneratore(p, p.DBISAMTableGENERATORE.field(QStringLiteral("IDUNICO")).asInteger(), true));
    {
        // the pieces write the site as the archive gives it, the window derives it after
        const GestoriFinestraSospesi sospesi{&p.DBISAMTableDATI, &p.DBISAMTableEDIFICIO, &p.DBISAMTableGENERATORE,
                                             &p.DBISAMTableELEMENTI, &p.DBISAMTableIMPIANTIPERZONA};
        esempio::datiGenerali(p);
        esempio::componenti(p);
        esempio::edificio(p);
    }
    db::Table &d = p.DBISAMTableDATI;
    const ClimaDaDigitare clima = ClimaDelProgetto(d);
    d.edit();
    for (const RigaClimaMensile &r : kRigheClimaMensili)
        for (const char *m : MesiAbbreviati)
            d.field(QLatin1String(r.prefisso) + QLatin1String(m)).clear();
    for (const char *m : MesiAbbreviati)
        d.field(QStringLiteral("TEMPERATUREMESIINTERI_") + QLatin1String(m)).clear();
    for (const char *c : {"TEMPERATURA", "VELOCITAVENTO", "GLASER_TEMPEXT_MM1", "GLASER_TEMPEXT_MM2",
                          "IRRADIAMENTOORIZMM1", "IRRADIAMENTOORIZMM2"})
        d.field(QLatin1String(c)).clear();
    d.post();
    d.edit();
    d.field(QStringLiteral("COMUNE")).setString(comune);
    if (d.editing())
        d.post();
    f.cxDBLookupComboBoxCOMUNEExit();
    return clima;
}

// The cell of the climate page bound to the field.
inline ui::DbLineEdit *CellaClima(TPraticaForm &f, const QString &campo)
{
    for (ui::DbLineEdit *e : f.TabSheetDATICLIMATICI->findChildren<ui::DbLineEdit *>())
        if (e->link().fieldName().compare(campo, Qt::CaseInsensitive) == 0)
            return e;
    return nullptr;
}

// A value typed into the cell of the field, as the certifier types it (two decimals, a comma).
inline void DigitaClima(TPraticaForm &f, const QString &campo, double valore)
{
    ui::DbLineEdit *cella = CellaClima(f, campo);
    ASSERT_NE(cella, nullptr) << campo.toStdString();
    DigitaCampo(cella, QString::number(valore, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    emit cella->editingFinished();
    QCoreApplication::processEvents();
}
