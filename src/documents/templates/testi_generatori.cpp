// "GENERATORE.CALCOLI": each generator with its result table (and, under the 311 and 59
// regimes, its fuel and electricity needs), then the building's distribution efficiency, its
// result table, the final checks and the legal references.

#include "documents/templates/testi_campo.h"
#include "documents/templates/testi_pratica.h"

#include "calc/routines/base/determina_regime_legislativo.h"
#include "project/document/pratica.h"

namespace {

// Composes one long text from the generators' records followed by the building's part.
// TestoGeneratoreCalcoli settles the legislative regime first, because it decides whether each
// block gets its energy needs, then walks the GENERATORE table and passes the current record down
// to the helpers, which read it without moving it. Result tables appear only by name between
// dollar signs. This note on monthly details follows each generator's table and the building's
// one.
const QString kDettagli =
    QStringLiteral("<ITALIC>Per i dettagli mensili si rimanda alla lettura della scheda allegata.</ITALIC>");

// The unit of the generator's own fuel in the energy-carrier archive; empty when not listed.
QString UnitaCombustibile(Pratica &p, const QString &combustibile)
{
    // This is the project's own table and not a fresh one, so the scan further down moves its
    // cursor.
    db::Table &archivio = p.DBISAMTableCOMBUSTIBILI;
    // A closed archive or a generator without fuel gives an empty unit, and the needs are then
    // printed without one.
    if (!archivio.active() || combustibile.isEmpty())
        return {};
    // The name is looked up as written before the row-by-row scan that ignores case.
    const std::optional<QVariant> unita =
        archivio.lookup(QStringLiteral("DESCRIZIONE"), combustibile, QStringLiteral("UNITAMISURA"));
    // A row that is found ends the search even if its unit is empty.
    if (unita)
        return unita->toString();
    // another spelling of the same name
    for (archivio.first(); !archivio.eof(); archivio.next())
        if (archivio.field(QStringLiteral("DESCRIZIONE")).asString().compare(combustibile, Qt::CaseInsensitive) == 0)
            return archivio.field(QStringLiteral("UNITAMISURA")).asString();
    return {};
}

// Serves both heating and hot water: the suffix is added to the field names, so FABBCOMBUSTIBILE
// is read with an empty suffix and FABBCOMBUSTIBILEACQUA with "ACQUA". A field used through n15
// must exist in both forms.
TestoComposto Fabbisogni(Pratica &p, db::Table &g, const QString &suffisso)
{
    const QString tipo = g.field(QStringLiteral("TIPOGENERATORE")).asString();
    // Photovoltaic and solar thermal generators burn nothing, so their fuel line is left out while
    // the two electricity lines remain. The type is compared with its exact spelling.
    const bool combustibile = tipo != QLatin1String("FOTOVOLTAICO") && tipo != QLatin1String("SOLARE TERMICO");
    const auto n15 = [&](const char *campo) { return Numero15(g.field(QLatin1String(campo) + suffisso)); };
    TestoComposto t;
    if (combustibile)
        t << " Fabbisogno di combustibile: " << n15("FABBCOMBUSTIBILE") << " "
          << Dato(UnitaCombustibile(p, g.field(QStringLiteral("COMBUSTIBILE")).asString())) << kAcapo;
    t << " Fabbisogno di energia elettrica da rete: " << n15("FABBENERGIARETE") << " kWh " << kAcapo
      << " Fabbisogno di energia da produzione locale: " << n15("FABBENERGIALOCALE") << " kWh " << kAcapo;
    return t;
}

// Expects g to stand on the generator to print and leaves it there, since the caller is looping
// over the same table.
TestoComposto BloccoGeneratore(Pratica &p, db::Table &g, bool conFabbisogni)
{
    TestoComposto b("<UNDERLINE><BOLD>GENERATORE: ");
    b.dato(g.field(QStringLiteral("DESCRIZIONE")).asString())
        << "</BOLD></UNDERLINE>" << kAcapo << kAcapo << "Tipologia: "
        << Dato(g.field(QStringLiteral("TIPOGENERATORE")).asString()) << kAcapo;
    b << RigheGeneratore(p, g);
    // The generator's IDUNICO makes the table name its own: generator 7 asks for
    // $TABELLA.CALCOLIGENERATORE.7$.
    b << kAcapo << "$TABELLA.CALCOLIGENERATORE." << QString::number(g.field(QStringLiteral("IDUNICO")).asInteger())
      << "$" << kAcapo << kDettagli << kAcapo;
    // The same record is printed twice, first with the heating fields and then with those for hot
    // water.
    if (conFabbisogni)
        b << "<ITALIC>" << kAcapo << "Fabbisogni per climatizzazione invernale</ITALIC>" << kAcapo
          << Fabbisogni(p, g, QString()) << kAcapo << "<ITALIC>Fabbisogni per produzione di acqua calda sanitaria</ITALIC>"
          << kAcapo << Fabbisogni(p, g, QStringLiteral("ACQUA"));
    return b;
}

// Takes the distribution method and efficiency from the first row of EDIFICIO, then adds the
// closing tables.
TestoComposto ParteEdificio(db::Table &edificio)
{
    TestoComposto t;
    t << kAcapo << "<UNDERLINE><BOLD>DATI DEL SISTEMA EDIFICIO-IMPIANTO</UNDERLINE></BOLD>" << kAcapo;
    edificio.first();
    // With method 1 the efficiency changes from month to month, so a phrase replaces the single
    // percentage printed by the other branch.
    if (!edificio.eof() && edificio.field(QStringLiteral("METODO_ETAD")).asInteger() == 1)
        t << kAcapo << "<UNDERLINE>Rendimento di distribuzione (UNI/TS 11300-2 Appendice A)</UNDERLINE>" << kAcapo
          << "Rendimento impianto: Calcolato mensilmente";
    else
        t << kAcapo << "<UNDERLINE>Rendimento di distribuzione (UNI/TS 11300-2 Prospetti 21)</UNDERLINE>" << kAcapo
          << "Rendimento impianto: " << Numero15(edificio.field(QStringLiteral("RENDIMENTODISTRIB"))) << " %";
    t << kAcapo << kAcapo << "$TABELLA.CALCOLIEDIFICIO$" << kAcapo << kDettagli << kAcapo << kAcapo
      << "$TABELLA.VERIFICHEFINALI$" << kAcapo << "$TABELLA.NORMERIFERIMENTO$";
    return t;
}

} // namespace

TestoComposto TestoGeneratoreCalcoli(Pratica &p)
{
    QString regione;
    db::Table &dati = p.DBISAMTableDATI;
    const int regime = DeterminaRegimeLegislativo(dati, regione, dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate());
    // Worked out once, as the regime belongs to the project and holds for all its generators.
    const bool conFabbisogni = regime == 311 || regime == 59;

    const db::DatabasePtr lavoro = db::Database::openFolder(p.cArchivioPath);
    db::Table generatori(lavoro, QStringLiteral("GENERATORE"));
    generatori.open();
    std::vector<TestoComposto> blocchi;
    for (generatori.first(); !generatori.eof(); generatori.next())
        blocchi.push_back(BloccoGeneratore(p, generatori, conFabbisogni));
    db::Table edificio(lavoro, QStringLiteral("EDIFICIO"));
    edificio.open();
    // The line breaks go only between generators; the building's part opens with its own, and it
    // is added even when there is no generator.
    return TestoComposto::Unisci(blocchi, kAcapo) << ParteEdificio(edificio);
}
