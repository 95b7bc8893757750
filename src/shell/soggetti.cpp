/*
 * Inserts a new subject into the SOGGETTI table, at the end or in the current one's place, and
 * builds the text that shows a subject in a list. An insertion first frees the place by moving
 * later rows on, and only then appends the new row.
 */
#include "shell/soggetti.h"

#include "project/pratica.h"

void NuovoSoggetto(Pratica &pratica, bool appendi)
{
    db::Table &s = pratica.DBISAMTableSOGGETTI;
    const QString kOrdine = QStringLiteral("ORDINE");
    qint64 posizione = 1;
    if (appendi) {
        s.last();
        posizione = s.isEmpty() ? 1 : s.field(kOrdine).asInteger() + 1;
    } else if (!s.isEmpty()) {
        posizione = s.field(kOrdine).asInteger();
        // From the last one back, so that no two rows ever share a place.
        s.last();
        // The walk relies on the rows standing in ORDINE order. With places 1, 2, 3 and the
        // current row at 2, 3 becomes 4, 2 becomes 3, the row at 1 ends the loop and the new
        // subject takes 2.
        while (s.field(kOrdine).asInteger() >= posizione) {
            s.edit();
            s.field(kOrdine).setInteger(s.field(kOrdine).asInteger() + 1);
            s.post();
            // When the first row has moved too, there is no earlier one to stop the loop.
            if (!s.prior())
                break;
        }
    }
    s.append();
    s.field(QStringLiteral("PADRE")).setInteger(0);
    s.field(kOrdine).setInteger(posizione);
    s.field(QStringLiteral("TIPO")).setInteger(8);
    s.field(QStringLiteral("FIGURA")).setString(QStringLiteral("Committente"));
    s.field(QStringLiteral("NOMINATIVO")).setString(QStringLiteral("Nuovo Soggetto"));
    s.post();
    // The place after the last one was provisional: once the row is posted, its own key replaces
    // it, which takes a second edit.
    if (appendi) {
        s.edit();
        s.field(kOrdine).setInteger(s.field(QStringLiteral("IDUNICO")).asInteger());
        s.post();
    }
}

QString TestoSoggetto(const QString &nominativo, const QString &nome, const QString &figura)
{
    if (nominativo.contains(QLatin1Char('(')))
        return nominativo;
    return nominativo + (nome.isEmpty() ? QString() : QStringLiteral(" ") + nome) + QStringLiteral(" (") + figura
           + QLatin1Char(')');
}
