/*
 * Builds the XML tree from data already gathered, reading no table itself. CreaDocumentoUNI10200
 * goes through zones, generators, totals and carriers in that order, and the helpers append their
 * elements to the parent they are handed, so the order of calls is the order in the file. Measured
 * values get their text from FormattaValoreUNI10200. An empty optional leaves its elements out,
 * except for a generator's efficiency, which falls back to a fixed text.
 */
#include "analysis/exports/uni10200_file.h"

#include "common/months.h"
#include "common/number_text.h"
#include "platform/xml/element.h"

namespace {

void Valore(xml::Element padre, const QString &nome, const QString &testo) { padre.appendChild(nome).setText(testo); }

// The value must already be in the unit of the file: no conversion from MJ is asked for here.
void Quantita(xml::Element padre, const QString &nome, double valore)
{
    Valore(padre, nome, FormattaValoreUNI10200(false, valore));
}

void Flag(xml::Element padre, const QString &nome, bool valore)
{
    Valore(padre, nome, valore ? QStringLiteral("1") : QStringLiteral("0"));
}

// The year under the name, then the twelve months under the name and "GEN" .. "DIC".
void Gruppo(xml::Element padre, const QString &nome, const GruppoUNI10200 &g)
{
    // Year and months are siblings under the same parent: "qhld" is followed by "qhldGEN" and so
    // on, which relies on `mesi` starting in January like MesiAbbreviati.
    Quantita(padre, nome, g.anno);
    for (size_t m = 0; m < 12; ++m)
        Quantita(padre, nome + QLatin1String(MesiAbbreviati[m]), g.mesi[m]);
}

// A missing result writes nothing, so it stays distinct from a result of zero, written as "0.00".
void Gruppo(xml::Element padre, const QString &nome, const std::optional<GruppoUNI10200> &g)
{
    if (g)
        Gruppo(padre, nome, *g);
}

// An efficiency without input energy to divide by: "1" in the year and in every month.
void EfficienzaUnitaria(xml::Element padre, const QString &nome)
{
    Valore(padre, nome, QStringLiteral("1"));
    for (const char *mese : MesiAbbreviati)
        Valore(padre, nome + QLatin1String(mese), QStringLiteral("1"));
}

void Zona(xml::Element edificio, const ZonaUNI10200 &z)
{
    xml::Element ui = edificio.appendChild(QStringLiteral("ui"));
    Valore(ui, QStringLiteral("id"), QString::number(z.id));
    Valore(ui, QStringLiteral("descrizione"), z.descrizione);
    Gruppo(ui, QStringLiteral("qhndinv"), z.qhndinv);
    Gruppo(ui, QStringLiteral("qhdout"), z.qhdout);
    Gruppo(ui, QStringLiteral("qhgnout"), z.qhgnout);
    // `qwdout` is a plain group and would be written as zeros for a zone without hot water if this
    // did not stop here.
    if (!z.acs)
        return;
    Gruppo(ui, QStringLiteral("qwnd"), z.qwnd);
    Gruppo(ui, QStringLiteral("qwdout"), z.qwdout);
    Gruppo(ui, QStringLiteral("qwgnout"), z.qwgnout);
}

void Generatore(xml::Element generatori, const GeneratoreUNI10200 &g)
{
    xml::Element e = generatori.appendChild(QStringLiteral("generatore"));
    Valore(e, QStringLiteral("id"), QString::number(g.id));
    Valore(e, QStringLiteral("tipo"), g.tipo);
    Valore(e, QStringLiteral("descrizione"), g.descrizione);
    Valore(e, QStringLiteral("vettore"), g.vettore);
    Flag(e, QStringLiteral("rsc"), g.rsc);
    Flag(e, QStringLiteral("acs"), g.acs);
    Gruppo(e, QStringLiteral("qhgnout"), g.qhgnout);
    Gruppo(e, QStringLiteral("qwgnout"), g.qwgnout);
    // The surplus is a single figure without months. Returning here also keeps the solar plant
    // from getting the unit efficiency below, since its `efficienza` is empty.
    if (g.solare) {
        if (g.qecc)
            Quantita(e, QStringLiteral("qecc"), *g.qecc);
        return;
    }
    const QString nome = g.pompaDiCalore ? QStringLiteral("cop") : QStringLiteral("etagn");
    if (g.efficienza)
        Gruppo(e, nome, *g.efficienza);
    else
        EfficienzaUnitaria(e, nome);
}

} // namespace

QString FormattaValoreUNI10200(bool converti, double valore)
{
    // One kWh is 3.6 MJ: with `converti`, 9 becomes 2.5 and is written "2.50".
    return FormattaNumeroPunto(converti ? valore / 3.6 : valore, 2);
}

xml::Document CreaDocumentoUNI10200(const DatiUNI10200 &dati)
{
    xml::Document documento = xml::Document::create(QStringLiteral("UNI10200"));
    xml::Element radice = documento.root();
    if (!dati.zone.empty()) {
        xml::Element edificio = radice.appendChild(QStringLiteral("edificio"));
        for (const ZonaUNI10200 &z : dati.zone)
            Zona(edificio, z);
    }
    // The plant, its totals and the carriers' parent element are created even when there is
    // nothing to list in them.
    xml::Element impianto = radice.appendChild(QStringLiteral("impianto"));
    if (!dati.generatori.empty()) {
        xml::Element generatori = impianto.appendChild(QStringLiteral("generatori"));
        for (const GeneratoreUNI10200 &g : dati.generatori)
            Generatore(generatori, g);
    }
    xml::Element totali = impianto.appendChild(QStringLiteral("totali"));
    const TotaliUNI10200 &t = dati.totali;
    Gruppo(totali, QStringLiteral("qhndinv"), t.qhndinv);
    Gruppo(totali, QStringLiteral("qwnd"), t.qwnd);
    Gruppo(totali, QStringLiteral("qhgnout"), t.qhgnout);
    Gruppo(totali, QStringLiteral("qwgnout"), t.qwgnout);
    Gruppo(totali, QStringLiteral("qhld"), t.qhld);
    xml::Element vettori = radice.appendChild(QStringLiteral("vettori"));
    // The carrier's id is its position in `dati.vettori`, counted from 1, not a key of a table:
    // another order gives other ids.
    int contatore = 0;
    for (const VettoreUNI10200 &v : dati.vettori) {
        xml::Element e = vettori.appendChild(QStringLiteral("dativettore"));
        Valore(e, QStringLiteral("id"), QString::number(++contatore));
        Valore(e, QStringLiteral("descrizione"), v.descrizione);
        Valore(e, QStringLiteral("unita"), v.unita);
        Quantita(e, QStringLiteral("costounitario"), v.costoUnitario);
        Gruppo(e, QStringLiteral("rscconsumo"), v.rscconsumo);
        Gruppo(e, QStringLiteral("acsconsumo"), v.acsconsumo);
    }
    return documento;
}
