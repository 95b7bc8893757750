// The municipality typed into the field of "Dati dell'opera" as people write it: each form takes
// the row of the archive it names (the field then shows the archive's spelling and the province),
// a former name says what became of it, and a form that fits several municipalities or none is
// refused with the candidates or the nearest names.

#include "../shell_fixture.h"
#include "support/forme_nomi_comuni.h"

#include "platform/db/table.h"
#include "platform/ui/db_line_edit.h"

#include <QCoreApplication>

namespace {

class NomiComuniFinestraTest : public NuovoDocumentoTest {
protected:
    ui::DbLineEdit *Campo(const char *nome)
    {
        QWidget *pagina = f->findChild<QWidget *>(QStringLiteral("TabSheetDATIOPERA"));
        if (!pagina)
            return nullptr;
        for (ui::DbLineEdit *e : pagina->findChildren<ui::DbLineEdit *>())
            if (e->link().fieldName().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                return e;
        return nullptr;
    }
};

TEST_F(NomiComuniFinestraTest, EachFormOfTheNameTakesItsMunicipalityOrSaysWhichOnesItMayBe)
{
    ui::DbLineEdit *comune = Campo("COMUNE");
    ui::DbLineEdit *provincia = Campo("SIGLA");
    ASSERT_NE(comune, nullptr);
    ASSERT_NE(provincia, nullptr);
    db::Table &dati = f->pratica.DBISAMTableDATI;
    for (const FormaNomeComune &c : kFormeNomiComuni) {
        SCOPED_TRACE(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(c.scritto), QLatin1String(c.sigla)).toStdString());
        // the province first, as the page asks, then the name
        DigitaCampo(provincia, QLatin1String(c.sigla));
        QCoreApplication::processEvents();
        messaggi.clear();
        DigitaCampo(comune, QString::fromUtf8(c.scritto));
        QCoreApplication::processEvents();
        if (c.comune) {
            EXPECT_EQ(dati.field(QStringLiteral("COMUNE")).asString(), QString::fromUtf8(c.comune));
            EXPECT_EQ(dati.field(QStringLiteral("SIGLA")).asString(), QLatin1String(c.provincia));
            EXPECT_EQ(comune->text(), QString::fromUtf8(c.comune));
            EXPECT_TRUE(messaggi.texts(RecordedMessage::Kind::Error).isEmpty()) << messaggi.texts().join(u'\n').toStdString();
            const QStringList note = messaggi.texts(RecordedMessage::Kind::Information);
            if (c.messaggio) {
                ASSERT_EQ(note.size(), 1);
                EXPECT_TRUE(note[0].startsWith(QString::fromUtf8(c.messaggio))) << note[0].toStdString();
            } else {
                EXPECT_TRUE(note.isEmpty()) << note.join(u'\n').toStdString();
            }
        } else {
            // refused: the name stays as typed, and the box says why
            EXPECT_EQ(dati.field(QStringLiteral("COMUNE")).asString(), QString::fromUtf8(c.scritto));
            const QStringList errori = messaggi.texts(RecordedMessage::Kind::Error);
            ASSERT_EQ(errori.size(), 1) << messaggi.texts().join(u'\n').toStdString();
            EXPECT_TRUE(errori[0].startsWith(QString::fromUtf8(c.messaggio))) << errori[0].toStdString();
            if (c.candidato)
                EXPECT_TRUE(errori[0].contains(QString::fromUtf8(c.candidato))) << errori[0].toStdString();
        }
    }
}

} // namespace
