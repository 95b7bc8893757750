/*
 * Fills the four recommendation slots of the sheet from the project's RACCOMANDAZIONI table, where
 * child rows are the measures and the row their PADRE points to names the system. The slots are
 * blanked first, then filled in table order, with the parent looked up through the same table
 * object.
 */
#include "certificates/regional/piemonte/raccomandazioni_sicee.h"

#include "certificates/regional/piemonte/contesto_sicee.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <cmath>

QString DescrizioneSistemaRaccomandazione(db::Table &raccomandazioni, qint64 chiave)
{
    const db::Bookmark posizione = raccomandazioni.bookmark();
    const bool filtrata = raccomandazioni.filtered();
    // The caller's filter shows only rows with a parent, which would hide a top-level row from the
    // search. The filter and then the position are put back, because the caller is in the middle
    // of its loop over this table.
    raccomandazioni.setFiltered(false);
    QString descrizione;
    if (raccomandazioni.locate(QStringLiteral("IDUNICO"), chiave))
        descrizione = raccomandazioni.field(QStringLiteral("DESCRIZIONEBREVE")).asString().toUpper();
    raccomandazioni.setFiltered(filtrata);
    if (posizione)
        raccomandazioni.gotoBookmark(posizione);
    return descrizione;
}

void CopiaRaccomandazioniSICEE(ContestoSICEE &contesto)
{
    db::Table interventi(db::Database::openFolder(contesto.fPraticaForm.cArchivioPath), QStringLiteral("RACCOMANDAZIONI"));
    interventi.setFilter(QStringLiteral("PADRE>0"));
    interventi.setFiltered(true);
    interventi.open();
    // Leaves before the slots are blanked, so a project without measures keeps what the sheet
    // already holds.
    if (interventi.isEmpty())
        return;
    interventi.first();

    db::Table &record = contesto.DBISAMTableQUADROSICEE;
    const auto slot = [&](const char *campo, int i) { return contesto.Campo(QLatin1String(campo) + QString::number(i)); };
    record.edit();
    for (int i = 1; i <= 4; ++i) {
        slot("SISTEMA", i).setString(QString());
        slot("INTERVENTO", i).setString(QString());
        slot("TEMPORITORNO", i).setInteger(0);
    }
    record.post();

    for (int i = 1; i <= 4 && !interventi.eof(); ++i) {
        const double ritorno = interventi.field(QStringLiteral("TEMPORITORNO")).asDouble();
        if (ritorno > 0) {
            const QString sistema =
                DescrizioneSistemaRaccomandazione(interventi, interventi.field(QStringLiteral("PADRE")).asInteger());
            record.edit();
            slot("SISTEMA", i).setString(sistema);
            slot("INTERVENTO", i).setString(interventi.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
            // Whole years, cut and not rounded: 7.9 gives 7, and 0.4 passes the test above but is
            // written as 0.
            slot("TEMPORITORNO", i).setInteger(qint64(std::trunc(ritorno)));
            record.post();
        }
        interventi.next();
    }
}
