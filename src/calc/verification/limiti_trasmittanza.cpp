/*
 * Finds the transmittance limit of an element kind by choosing first the table, then the column.
 * The 2015 regime without tax deduction goes to REQUISITI2015; the other cases read REQUISITI,
 * where date and deduction flag pick the column, and Piemonte's own limit may then lower the
 * result. A gap in either of these tables comes back as -1 through one helper, which also writes
 * where to fill it. That text is not cleared on success, so callers must judge by the returned
 * number.
 */
#include "calc/verification/limiti_trasmittanza.h"

#include "calc/routines/base/determina_regime_legislativo.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "calc/verification/controlli_legge.h"

#include "platform/db/table.h"

namespace {

// Piemonte's element limit, -1 when the regional table has none.
double LimiteRegionale(int codice, const QDate &data)
{
    // Roofs and floors share row 2, windows and glass row 3, and every other code, walls included,
    // takes row 1.
    const int riga = (codice == LimiteCoperture || codice == LimitePavimenti) ? 2
                     : (codice == LimiteInfissi || codice == LimiteVetri)     ? 3
                                                                               : 1;
    // The last day of the older table is 30 September 2009: a roof dated that day looks up table
    // 102, row 2, and one dated 1 October table 104, row 2.
    const int tabella = data > QDate(2009, 9, 30) ? 104 : 102;
    db::Table regionali;
    ApriTabellaArchivio(regionali, QStringLiteral("REQUISITIREGIONALI"));
    // A missing regional row is not reported through mancante: the -1 just makes the caller keep
    // the national limit.
    if (!regionali.locate(QStringLiteral("REGIONE;TABELLA;SCAGLIONE"), {QStringLiteral("PIEMONTE"), tabella, riga}))
        return -1.0;
    return regionali.field(QStringLiteral("VALORE1")).asDouble();
}

// -1, with the table, row and column the archives lack and the window where it is filled.
double Mancante(QString *mancante, const QString &tabella, int riga, const QString &zona, const QString &colonna,
                const QString &finestra)
{
    // The text is optional but the -1 is not, so a caller can return this call directly. A roof in
    // zone E without its 2010 value reads "REQUISITI, TABELLA 3 zona E, colonna U2010 in Strumenti
    // > ...".
    if (mancante)
        *mancante = QStringLiteral("%1, TABELLA %2 zona %3%4 %5")
                        .arg(tabella)
                        .arg(riga)
                        .arg(zona.isEmpty() ? QStringLiteral("non indicata") : zona,
                             colonna.isEmpty() ? QString() : QStringLiteral(", colonna ") + colonna, finestra);
    return -1.0;
}

// The main window's item that edits the row of REQUISITI of that element kind: the national
// periods, or the tax-deduction limits.
QString FinestraRequisiti(int codice, bool fiscali)
{
    const char *voce = nullptr;
    if (fiscali)
        voce = codice == LimitePareti      ? "Trasmittanza termica delle strutture opache verticali"
               : codice == LimiteCoperture ? "Trasmittanza termica delle strutture opache di copertura"
               : codice == LimiteInfissi   ? "Trasmittanza termica degli infissi"
               : codice == LimitePavimenti ? "Trasmittanza termica delle strutture opache di pavimento"
                                           : nullptr;
    else
        voce = codice == LimitePareti      ? "2. Trasmittanza termica delle strutture opache verticali"
               : codice == LimiteCoperture ? "3.1. Trasmittanza termica delle strutture opache di copertura"
               : codice == LimitePavimenti ? "3.2. Trasmittanza termica delle strutture opache di pavimento"
               : codice == LimiteInfissi   ? "4a. Trasmittanza termica delle chiusure trasparenti"
               : codice == LimiteVetri     ? "4b. Trasmittanza termica centrale dei vetri"
                                           : nullptr;
    // The tax-deduction list has no entry for glass, so glass there, like an unknown code in
    // either list, ends up here with no window to name.
    if (!voce)
        return QStringLiteral("negli archivi ARCHIVI2015 (nessuna finestra)");
    return QStringLiteral("in Strumenti > Tabelle di sistema > %1 > %2")
        .arg(fiscali ? QStringLiteral("Requisiti per riqualificazione energetica (detrazioni fiscali D.M. 26/01/2010)")
                     : QStringLiteral("Requisiti energetici degli edifici (Allegato C, D.Lgs. 311/06)"),
             QLatin1String(voce));
}

} // namespace

double LeggiTrasmittanzaLimite(db::Table &dati, int codice, QString *mancante)
{
    const QDate data = dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate();
    const QString zona = dati.field(QStringLiteral("ZONACLIMA")).asString();
    const bool fiscali = dati.field(QStringLiteral("USALIMITIFISCALI")).asBool();
    QString variante;
    const int regime = DeterminaRegimeLegislativo(dati, variante, data);

    // Glass has no table in this regime: it maps to 0, which LeggiTrasmittanzaLimite2015 answers
    // with 0.0, "no limit", as distinct from the -1 of a gap.
    if (regime == 2015 && !fiscali) {
        const int tabella = codice == LimitePareti      ? 1
                            : codice == LimiteCoperture ? 2
                            : codice == LimitePavimenti ? 3
                            : codice == LimiteInfissi   ? 4
                                                        : 0;
        return LeggiTrasmittanzaLimite2015(tabella, zona, ControllaEdificioPubblico(dati), data, mancante);
    }

    double regionale = -1.0;
    if (regime != 2015 && regime != 192 && variante.toUpper() == QLatin1String("PIEMONTE"))
        regionale = LimiteRegionale(codice, data);

    db::Table requisiti;
    ApriTabellaArchivio(requisiti, QStringLiteral("REQUISITI"));
    const QString tabella = QStringLiteral("REQUISITI");
    // The element code is itself the TABELLA key, so the values of CodiceLimite must stay equal to
    // those stored in the archive.
    if (!requisiti.locate(QStringLiteral("TABELLA;ZONA"), {codice, zona}))
        return Mancante(mancante, tabella, codice, zona, {}, FinestraRequisiti(codice, fiscali || regime == 2015));
    // an empty value is a limit the archive lacks, not "no limit"
    const auto campo = [&](const char *nome) {
        const db::Field f = requisiti.field(QLatin1String(nome));
        if (f.isNull())
            return Mancante(mancante, tabella, codice, zona, QLatin1String(nome),
                            FinestraRequisiti(codice, QLatin1String(nome) == QLatin1String("FISCALE2010")));
        return f.asDouble();
    };
    // Only tax-deduction projects of the 2015 regime get this far, and for them the column no
    // longer depends on the date.
    if (regime == 2015)
        return campo("FISCALE2010");

    double valore;
    if (codice == LimiteVetri) {
        // Glass changes column on 1 July, the other kinds on 1 January. On 1 March 2010 without
        // deduction, glass still reads U2008 while a wall reads U2010; with the deduction both
        // read FISCALE2010.
        if (data >= QDate(2010, 1, 1) && fiscali)
            valore = campo("FISCALE2010");
        else if (data >= QDate(2010, 7, 1))
            valore = campo("U2010");
        else if (data >= QDate(2008, 7, 1))
            valore = campo("U2008");
        else
            valore = campo("U2006");
    } else if (data < QDate(2010, 1, 1)) {
        // Before 2010 the deduction flag does not affect the column.
        valore = data < QDate(2008, 1, 1) ? campo("U2006") : campo("U2008");
    } else {
        valore = fiscali ? campo("FISCALE2010") : campo("U2010");
    }
    // the regional rule can only make the limit stricter
    if (regionale > -1.0 && !fiscali && regionale < valore)
        return regionale;
    // With a regional 0.30, a national 0.34 gives 0.30 and a national 0.28 stays 0.28. A national
    // gap stays -1 even when the regional limit is known, since no regional value above -1 is
    // below it.
    return valore;
}

double LeggiTrasmittanzaLimite2015(int tabella, const QString &zona, bool pubblico, const QDate &data,
                                   QString *mancante)
{
    if (tabella < 1 || tabella > 4)
        return 0.0;
    db::Table requisiti;
    ApriTabellaArchivio(requisiti, QStringLiteral("REQUISITI2015"));
    // The column depends on both the public-building flag and the date, so two projects of the
    // same day can read different values.
    const QString colonna = RequisitiDal2021InVigore(pubblico, data) ? QStringLiteral("U2021") : QStringLiteral("U2015");
    const QString finestra = QStringLiteral("negli archivi ARCHIVI2015 (Strumenti > Tabelle di sistema > Trasmittanza "
                                            "massima per riqualificazione energetica li mostra in sola lettura)");
    if (!requisiti.locate(QStringLiteral("TABELLA;ZONA"), {tabella, zona}))
        return Mancante(mancante, QStringLiteral("REQUISITI2015"), tabella, zona, {}, finestra);
    const db::Field f = requisiti.field(colonna);
    if (f.isNull())
        return Mancante(mancante, QStringLiteral("REQUISITI2015"), tabella, zona, colonna, finestra);
    return f.asDouble();
}
