/*
 * Turns the number of a requirement table into a description of what the window shows: table,
 * range, title, columns and whether rows can be edited. ConfigurazioneRequisiti picks the case and
 * one of four builders fills in the common parts, so most cases add just a number and texts.
 * ModificaRequisiti gives the editor's fields by the same numbers, and these have to match the
 * column names the builders use. No table is opened here.
 */
#include "archives/envelope/limits/tabelle_requisiti.h"

namespace {

const QString kRequisiti = QStringLiteral("REQUISITI");
const QString kRegionali = QStringLiteral("REQUISITIREGIONALI");

// The grid as designed: the national limits of the three periods, the tax deduction hidden.
std::vector<ColonnaRequisiti> ColonneNazionali()
{
    // The order counts: table 5 replaces the captions at positions 1 to 3, with ZONA at 0.
    return {{QStringLiteral("ZONA"), QStringLiteral("Zona climatica"), 150},
            {QStringLiteral("U2006"), QStringLiteral("Dal 01.01.2006 al 31.12.2007"), 200},
            {QStringLiteral("U2008"), QStringLiteral("Dal 01.01.2008"), 160},
            {QStringLiteral("U2010"), QStringLiteral("Dal 01.01.2010"), 160},
            {QStringLiteral("FISCALE2010"), QStringLiteral("DM 26/01/2010"), 130, false}};
}

// The two value columns keep their field names but change meaning by table: degree-day limits for
// 101 and 103, levels 1 and 2 for 102 and 104, which is why their captions are passed in.
std::vector<ColonnaRequisiti> ColonneRegionali(int larghezza, const char *valore1, const char *valore2)
{
    return {{QStringLiteral("DESCRIZIONE"), QStringLiteral("Descrizione"), larghezza},
            {QStringLiteral("VALORE1"), QString::fromUtf8(valore1), 130},
            {QStringLiteral("VALORE2"), QString::fromUtf8(valore2), 130}};
}

std::vector<ColonnaRequisiti> ColonnePerZona()
{
    return {{QStringLiteral("ZONA"), QStringLiteral("Zona climatica"), 150},
            {QStringLiteral("E1"), QStringLiteral("Edifici classe E.1"), 130},
            {QStringLiteral("ALTRI"), QStringLiteral("Altre classi"), 130}};
}

// The range holds the table's number within REQUISITI, so that number has to be the leading field
// of TabellaZonaIndex. The window caption stays empty and so keeps the designed one.
TabellaRequisiti Nazionale(int tabella, const char *titolo, int aiuto)
{
    TabellaRequisiti t;
    t.tabella = kRequisiti;
    t.indice = QStringLiteral("TabellaZonaIndex");
    t.intervallo = {tabella};
    t.titolo = QString::fromUtf8(titolo);
    t.colonne = ColonneNazionali();
    t.contestoAiuto = aiuto;
    return t;
}

// Reuses the rows of a national table and shows another column of them: number 20 reads table 2,
// as number 2 does, but with FISCALE2010 in place of the three periods.
TabellaRequisiti Fiscale(int tabella, const char *riga)
{
    // The empty title and help context 0 are fillers; the title is set below, and 0 leaves the
    // form's own help.
    TabellaRequisiti t = Nazionale(tabella, "", 0);
    t.caption = QStringLiteral("Interventi di riqualificazione energetica");
    t.titolo = QStringLiteral("Requisiti per ammissione a detrazioni fiscali (55%)\n") + QString::fromUtf8(riga);
    // Sets the flag of every column, which both hides the three periods and turns on FISCALE2010,
    // hidden by default.
    for (ColonnaRequisiti &c : t.colonne)
        c.visibile = c.campo == QLatin1String("ZONA") || c.campo == QLatin1String("FISCALE2010");
    // For these numbers ModificaRequisiti would return the three national periods, which are
    // hidden here.
    t.modificabile = false;
    return t;
}

// The index name stays empty for the primary one, whose leading fields must then be the region and
// the table number, in the order of the range.
TabellaRequisiti Regionale(int tabella, const char *caption, const char *titolo, std::vector<ColonnaRequisiti> colonne)
{
    TabellaRequisiti t;
    t.tabella = kRegionali;
    t.intervallo = {QStringLiteral("PIEMONTE"), tabella};
    t.caption = QString::fromUtf8(caption);
    t.titolo = QString::fromUtf8(titolo);
    // The list arrives by value, so the one built for the call is moved and not copied.
    t.colonne = std::move(colonne);
    return t;
}

// No range is set, so every row shows, unlike the national and regional tables, where several
// numbers share one table and the range tells them apart.
TabellaRequisiti PerZona(const char *tabella, const char *caption, const char *titolo)
{
    TabellaRequisiti t;
    t.tabella = QLatin1String(tabella);
    t.caption = QString::fromUtf8(caption);
    t.titolo = QString::fromUtf8(titolo);
    t.colonne = ColonnePerZona();
    return t;
}

constexpr char kFabbisognoResidenziale[] =
    "DGR n.46 del 4 agosto 2009, Allegato 3, Punto A\n\nValori limite di fabbisogno annuo (Livello 1) espresso in kWh/m²";
constexpr char kFabbisognoNonResidenziale[] =
    "DGR n.46 del 4 agosto 2009, Allegato 3, Punto A\n\nValori limite di fabbisogno annuo (Livello 1) espresso in kWh/m³";

} // namespace

QString CaptionRequisiti() { return QStringLiteral(" Requisiti prestazionali (Allegato C, D.Lgs. 311/2006)"); }
QString CaptionModificaRequisiti() { return QStringLiteral("Modifica valori limite"); }

std::optional<TabellaRequisiti> ConfigurazioneRequisiti(int numero)
{
    switch (numero) {
    case 2:
        return Nazionale(2, "Allegato C, Punto 2, Tabella 2.1\nValori limite della trasmittanza termica U delle strutture "
                            "verticali opache espressa in W/m²K", 163);
    case 3:
        return Nazionale(3, "Allegato C, Punto 3, Tabella 3.1\nValori limite della trasmittanza termica U delle strutture "
                            "opache orizzontali o inclinate di copertura espressa in W/m²K", 164);
    case 4:
        return Nazionale(4, "Tabella 4a. Valori limite della trasmittanza termica U delle chiusure trasparenti comprensive "
                            "degli infissi espressa in W/m²K", 166);
    case 5: {
        TabellaRequisiti t = Nazionale(5, "Tabella 4b. Valori limite della trasmittanza centrale termica U dei vetri "
                                          "espressa in W/m²K - (*D.Lgs. 56/2010)", 167);
        // Table 5 has its own periods, so the captions change while the fields U2006, U2008 and
        // U2010 stay the same.
        t.colonne[1].caption = QStringLiteral("Dal 01.01.2006 al 31.06.2008");
        t.colonne[2].caption = QStringLiteral("Dal 01.07.2008");
        t.colonne[3].caption = QStringLiteral("Dal 01.07.2010*");
        return t;
    }
    case 6:
        return Nazionale(6, "Allegato C, Punto 3, Tabella 3.2\nValori limite della trasmittanza termica U delle strutture "
                            "opache orizzontali di pavimento espressa in W/m²K", 165);
    // The tax numbers are ten times the national ones, and the builder gets the national number.
    // There is no 50, so that number ends in the default.
    case 20:
        return Fiscale(2, "Valori limite della trasmittanza termica U delle strutture verticali opache espressa in W/m²K");
    case 30:
        return Fiscale(3, "Valori limite della trasmittanza termica U delle strutture opache orizzontali o inclinate di "
                          "copertura espressa in W/m²K");
    case 40:
        return Fiscale(4, "Valori limite della trasmittanza termica U degli infissi espressa in W/m²K");
    case 60:
        return Fiscale(6, "Valori limite della trasmittanza termica U delle strutture opache orizzontali di pavimento "
                          "espressa in W/m²K");
    case 101:
        return Regionale(101, " Regione Piemonte - Requisiti prestazionali edifici residenziali", kFabbisognoResidenziale,
                         ColonneRegionali(204, "Fino a 3000 GG", "Oltre 5000 GG"));
    case 102:
        return Regionale(102, " Regione Piemonte - Requisiti prestazionali",
                         "DCR n.98-1247 del 11/01/2007, Allegato 3, Punto B\n\nValori limite della trasmittanza termica U "
                         "dei singoli elementi, in W/m²K",
                         ColonneRegionali(220, "Livello 1", "Livello 2"));
    case 103:
        return Regionale(103, " Regione Piemonte - Requisiti prestazionali edifici non residenziali",
                         kFabbisognoNonResidenziale, ColonneRegionali(204, "Fino a 3000 GG", "Oltre 5000 GG"));
    case 104:
        return Regionale(104, " Regione Piemonte - Requisiti prestazionali",
                         "DGR n.46 del 4 agosto 2009, Allegato 3, Punto B\n\nValori limite della trasmittanza termica U "
                         "dei singoli elementi, in W/m²K",
                         ColonneRegionali(220, "Livello 1", "Livello 2"));
    case 500:
        return PerZona("REQUISITIEPIINVOL", " Requisiti prestazionali invernali dell'involucro (EPi, invol)",
                       "DPR n.59/2009 del 02/04/2009, Allegato 1\nValori per la determinazione di EPi in assenza di "
                       "impianti termici.");
    case 900:
        return PerZona("REQUISITIEPE", " Requisiti prestazionali estivi (EPe, invol)",
                       "DPR n.59/2009 del 02/04/2009, Art. 4, comma 3\nValori limite di prestazione energetica per il "
                       "raffrescamento estivo dell'involucro edilizio, in kWh/m³");
    default:
        return std::nullopt;
    }
}

// Answers for any number: one that is not caught below, such as 20 or an unknown one, gets the
// three national periods. Fields and labels pair up by position, so both lists need the same
// length and order.
CampiModificaRequisiti ModificaRequisiti(int numero)
{
    if (numero >= 101 && numero <= 104) {
        // 101 and 103 hold energy needs by degree-days, 102 and 104 transmittances by level.
        const bool fabbisogno = numero == 101 || numero == 103;
        return {{QStringLiteral("VALORE1"), QStringLiteral("VALORE2")},
                fabbisogno ? QStringList{QStringLiteral(" Fino a 3000 GG: "), QStringLiteral(" Oltre 5000 GG: ")}
                           : QStringList{QStringLiteral(" Trasmittanza Livello 1: "),
                                         QStringLiteral(" Trasmittanza Livello 2: ")}};
    }
    if (numero == 500 || numero == 900)
        return {{QStringLiteral("E1"), QStringLiteral("ALTRI")},
                {QStringLiteral(" Edifici classe E.1: "), QStringLiteral(" Edifici altre classi: ")}};
    const QStringList campi{QStringLiteral("U2006"), QStringLiteral("U2008"), QStringLiteral("U2010")};
    if (numero == 5)
        return {campi,
                {QStringLiteral(" Dal 01.01.2006 al 31.06.2008:"), QStringLiteral(" Dal 01.07.2008:"),
                 QStringLiteral(" Dal 01.01.2011:")}};
    return {campi,
            {QStringLiteral(" Dal 01.01.2006 al 31.12.2007:"), QStringLiteral(" Dal 01.01.2008:"),
             QStringLiteral(" Dal 01.01.2010:")}};
}
