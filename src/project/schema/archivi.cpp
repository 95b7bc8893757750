/*
 * Creates the tables of the shared archives and the two system tables of the archive root.
 * kTabelle ties a table's name to the name of its layout and to a creator function:
 * CreaTabellaArchivio searches it and runs one creator, while TabelleArchivi hands out the same
 * list for callers that go through it whole. Most creators only pass folder, name and layout to
 * createTable, so tables with equal columns can share a layout. CHIAVE and AUTOUPDATE are not in
 * the list and have to be created by calling their own functions.
 */
#include "project/schema/archivi.h"

#include "platform/db/error.h"
#include "project/schema/elementi.h"
#include "project/schema/layouts.h"
#include "project/schema/tabelle_piccole.h"

#include <QDir>

#include <vector>

namespace schema {

// Only joins the two names ("dati" gives "dati/ARCHIVI2015"); the folder is neither checked nor
// created here.
QString PercorsoArchivi(const QString &radiceArchivi)
{
    return QDir(radiceArchivi).filePath(QLatin1String(CartellaArchivi));
}

// `d` is the very folder the table is made in, with nothing added to it, so callers pass the
// result of PercorsoArchivi and not the archive root.
void CreaTabellaMATERIALI(const QString &d) { createTable(d, QStringLiteral("MATERIALI"), layouts::MATERIALI); }
void CreaTabellaSOLAI(const QString &d) { createTable(d, QStringLiteral("SOLAI"), layouts::SOLAI); }
void CreaTabellaMURATURE(const QString &d) { createTable(d, QStringLiteral("MURATURE"), layouts::MURATURE); }

void CreaTabellaORIENTAMENTO(const QString &d)
{
    createTable(d, QStringLiteral("ORIENTAMENTO"), layouts::ORIENTAMENTO);
}

// Both names use one layout, so the template and the table made from it have the same fields.
void CreaTabellaPDCPROSPETTO2728(const QString &d, bool base)
{
    createTable(d, base ? QStringLiteral("PDCPROSPETTO2728_BASE") : QStringLiteral("PDCPROSPETTO2728"),
                layouts::PDCPROSPETTO2728);
}

void CreaTabellaDATICOMUNI(const QString &d) { createTable(d, QStringLiteral("DATICOMUNI"), layouts::DATICOMUNI); }

void CreaTabellaDATIPROVINCE(const QString &d)
{
    createTable(d, QStringLiteral("DATIPROVINCE"), layouts::DATIPROVINCE);
}

void CreaTabellaDATISTAZIONI(const QString &d)
{
    createTable(d, QStringLiteral("DATISTAZIONI"), layouts::DATISTAZIONI);
}

void CreaTabellaCOMBUSTIBILI(const QString &d)
{
    createTable(d, QStringLiteral("COMBUSTIBILI"), layouts::COMBUSTIBILI);
}

// Puts PADRE in front of the fields of the project's GENERATORE layout instead of repeating them,
// so a field added to that layout also appears in newly made archives.
void CreaTabellaGENERATORI(const QString &d)
{
    // Built on the first call and kept for later ones.
    static const std::vector<FieldRow> campi = [] {
        std::vector<FieldRow> v{{"PADRE", db::FieldType::Integer}};
        v.insert(v.end(), layouts::GENERATORE.fields.begin(), layouts::GENERATORE.fields.end());
        return v;
    }();
    // The archive has an index of its own; those of the project layout are not taken over. PADRE
    // first keeps the children of a node together, ORDINE sorts them and IDUNICO tells apart rows
    // of equal ORDINE. The last two come from the GENERATORE layout, which must go on having them.
    static constexpr IndexRow indici[] = {{"", "PADRE;ORDINE;IDUNICO", IndexKind::Primary}};
    createTable(d, QStringLiteral("GENERATORI"), TableLayout{campi, indici});
}

// `r` is the archive root, unlike the `d` of the creators above.
void CreaTabellaCHIAVE(const QString &r) { createTable(r, QStringLiteral("CHIAVE"), layouts::CHIAVE); }

void CreaTabellaAUTOUPDATE(const QString &r)
{
    createTable(r, QStringLiteral("AUTOUPDATE"), layouts::AUTOUPDATE);
}

namespace {

// A table made from a layout of layouts.h under its own name.
#define QV_TABELLA(nome, layout) \
    TabellaArchivio{nome, #layout, [](const QString &d) { createTable(d, QStringLiteral(nome), layouts::layout); }}

// Creators that take just the folder are named directly; those with further flags are wrapped in a
// lambda without captures, which converts to the plain function pointer `crea`. The flag is also
// what separates pairs such as STRUTTUREV (true) and STRUTTUREH (false). In the macro rows the
// layout's name is made from the layout itself, so the two cannot differ; in the rows written out
// it is separate text, to be kept in step by hand with what the creator uses.
const TabellaArchivio kTabelle[] = {
    {"MATERIALI", "MATERIALI", CreaTabellaMATERIALI},
    {"SOLAI", "SOLAI", CreaTabellaSOLAI},
    {"MURATURE", "MURATURE", CreaTabellaMURATURE},
    {"STRUTTUREV", "STRUTTURE", [](const QString &d) { CreaTabellaSTRUTTURE(d, true, true); }},
    {"STRUTTUREH", "STRUTTURE", [](const QString &d) { CreaTabellaSTRUTTURE(d, false, true); }},
    {"STRATISTRUTTUREV", "STRATISTRUTTURE", [](const QString &d) { CreaTabellaSTRATISTRUTTURE(d, true, true); }},
    {"STRATISTRUTTUREH", "STRATISTRUTTURE", [](const QString &d) { CreaTabellaSTRATISTRUTTURE(d, false, true); }},
    {"INFISSI", "INFISSI", [](const QString &d) { CreaTabellaINFISSI(d, true); }},
    {"PONTITERMICI", "PONTITERMICI", [](const QString &d) { CreaTabellaPONTITERMICI(d, true); }},
    QV_TABELLA("SOGGETTI", SOGGETTIARCHIVIO),
    {"ORIENTAMENTO", "ORIENTAMENTO", CreaTabellaORIENTAMENTO},
    {"GENERATORI", "GENERATORI", CreaTabellaGENERATORI},
    {"PDCPOTENZETERMICHE", "PDC", CreaTabellaPDCPOTENZETERMICHE},
    {"PDCPOTENZEAUX", "PDC", CreaTabellaPDCPOTENZEAUX},
    {"PDCCOP", "PDC", CreaTabellaPDCCOP},
    {"PDCPOTENZERESIDUE", "PDC", CreaTabellaPDCPOTENZERESIDUE},
    {"PDCPROSPETTO2728", "PDCPROSPETTO2728", [](const QString &d) { CreaTabellaPDCPROSPETTO2728(d, false); }},
    {"PDCPROSPETTO2728_BASE", "PDCPROSPETTO2728", [](const QString &d) { CreaTabellaPDCPROSPETTO2728(d, true); }},
    {"COGENERATORI", "COGENERATORI", CreaTabellaCOGENERATORI},
    {"COGENCURVE", "COGENCURVE", CreaTabellaCOGENCURVE},
    {"COMBUSTIBILI", "COMBUSTIBILI", CreaTabellaCOMBUSTIBILI},
    {"DATICOMUNI", "DATICOMUNI", CreaTabellaDATICOMUNI},
    {"DATIPROVINCE", "DATIPROVINCE", CreaTabellaDATIPROVINCE},
    {"DATISTAZIONI", "DATISTAZIONI", CreaTabellaDATISTAZIONI},
    QV_TABELLA("REQUISITI", REQUISITI),
    QV_TABELLA("REQUISITI2015", REQUISITI2015),
    QV_TABELLA("PARAMETRIEDIFICIORIF", REQUISITI2015),
    QV_TABELLA("REQUISITIREGIONALI", REQUISITIREGIONALI),
    QV_TABELLA("REQUISITIEPIINVOL", REQUISITIPERZONA),
    QV_TABELLA("REQUISITIEPE", REQUISITIPERZONA),
    QV_TABELLA("RequisitiPdc", REQUISITIPDC),
    QV_TABELLA("EtaGn_EdRef", ETAGN_EDREF),
    QV_TABELLA("Coeff_Ht_Limite", COEFF_HT_LIMITE),
    QV_TABELLA("ZONECLIMATICHE", ZONECLIMATICHE),
    QV_TABELLA("ZONECLIMATICHEFISCALE", ZONECLIMATICHE),
    QV_TABELLA("TRASMITTANZAINTERCAPEDINI", TRASMITTANZAINTERCAPEDINI),
    QV_TABELLA("TRASMITTANZATELAI", TRASMITTANZATELAI),
    QV_TABELLA("APPENDICED1", APPENDICED),
    QV_TABELLA("APPENDICED2", APPENDICED),
    QV_TABELLA("APPENDICED3", APPENDICED),
    QV_TABELLA("PROSPETTIA10A13", PROSPETTIA10A13),
    QV_TABELLA("11300-1-2013-Prospetto20", PROSPETTO20_11300_1),
    QV_TABELLA("11300-2-2013-Prospetto24", PROSPETTO24_11300_2),
    QV_TABELLA("113003AppendiceC", APPENDICEC_11300_3),
    QV_TABELLA("PROSPETTO16CM", PROSPETTO16CM),
    QV_TABELLA("PROSPETTOC2", PROSPETTOC2),
    QV_TABELLA("PROSPETTOC1UG", PROSPETTOC1UG),
    QV_TABELLA("PROSPETTOG5", PROSPETTOG5),
    QV_TABELLA("11300-4-ProspettoG5", PROSPETTOG5_11300_4),
    QV_TABELLA("11300-4-ProspettoL1", PROSPETTOL_11300_4),
    QV_TABELLA("11300-4-ProspettoL2", PROSPETTOL_11300_4),
    QV_TABELLA("11300-4-ProspettoL3", PROSPETTOL_11300_4),
    QV_TABELLA("15193-ProspettoC5", PROSPETTOC5_15193),
    QV_TABELLA("15193-ProspettoC6", PROSPETTOC6_15193),
    QV_TABELLA("15193-ProspettoC8", PROSPETTOC8_15193),
    QV_TABELLA("VALORI-12464", VALORI12464),
    QV_TABELLA("VENTILAZIONEMINIMA", VENTILAZIONEMINIMA),
    QV_TABELLA("PATTERN", PATTERN),
    QV_TABELLA("DESCRIZIONIIMPIANTI", DESCRIZIONIIMPIANTI),
};

#undef QV_TABELLA

} // namespace

// A view of the constant table: nothing is copied, and it stays valid for the whole run.
std::span<const TabellaArchivio> TabelleArchivi() { return kTabelle; }

void CreaTabellaArchivio(const QString &directory, const QString &nome)
{
    // The first match wins, so names must stay distinct even when letter case is ignored. The
    // creator uses its own spelling, not the caller's: "requisitipdc" makes "RequisitiPdc".
    for (const TabellaArchivio &t : kTabelle)
        if (nome.compare(QLatin1String(t.nome), Qt::CaseInsensitive) == 0) {
            t.crea(directory);
            return;
        }
    // Reached only after the whole list has been searched, so an unknown name creates nothing.
    throw db::Error(QStringLiteral("La tabella %1 non è una tabella degli archivi").arg(nome),
                    db::Error::Kind::NotFound);
}

} // namespace schema
