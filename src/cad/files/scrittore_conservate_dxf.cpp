// What the writer gives back as the file it came from had it: kept entities, the attributes of
// block references, header variables and the tables the program does not use.
#include "cad/files/scrittore_dxf_interno.h"

namespace cad {

namespace {

// A handle, or a reference to one (owner, reactors, dictionaries, style and layer handles...):
// meaningless in a file without handles.
bool riferimento(int codice)
{
    return codice == 5 || codice == 105 || (codice >= 330 && codice <= 369) || (codice >= 390 && codice <= 399)
           || codice == 480 || codice == 481 || codice == 1005;
}

// The kinds that files of the versions before R13 know: there they have no subclasses, and a
// reader of such a file takes what follows a subclass marker for no part of them.
bool tipoR12(const QString &parola)
{
    static const char *const kTipi[] = {"LINE",  "POINT",  "CIRCLE",   "ARC",    "TRACE",  "SOLID",     "TEXT",
                                        "SHAPE", "INSERT", "ATTDEF",   "ATTRIB", "SEQEND", "POLYLINE",  "VERTEX",
                                        "3DLINE", "3DFACE", "DIMENSION", "VIEWPORT"};
    for (const char *t : kTipi)
        if (parola.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The record that starts at `i` (its keyword) holds a handle of its own.
bool conGestore(const std::vector<CoppiaDXF> &coppie, std::size_t i)
{
    for (std::size_t k = i + 1; k < coppie.size() && coppie[k].Codice != 0; ++k)
        if (coppie[k].Codice == 5)
            return true;
    return false;
}

}  // namespace

void ScrittoreDXF::coppieConservate(const std::vector<CoppiaDXF> &coppie, std::size_t da, const InfoEntita *testa,
                                    std::int64_t gestore)
{
    const bool conGestori = formato_.Gestori == 1;
    bool propria = testa != nullptr;  // still in the entity's own record
    bool layerScritto = false;
    bool inGruppo = false;  // a "102" group of references, left out without handles
    bool formaR12 = false;  // a kind of the old versions in a file of their form: no subclasses
    for (std::size_t i = da; i < coppie.size(); ++i) {
        const CoppiaDXF &c = coppie[i];
        if (c.Codice == 0) {
            propria = propria && i == da;
            formaR12 = !conSottoclassi() && tipoR12(c.Valore);
            u_.testo(0, c.Valore);
            // The entity's handle is the record's, also where the file gave none.
            if (propria && gestore > 0 && !conGestore(coppie, i))
                u_.esadecimale(5, gestore);
            continue;
        }
        const bool soloR13 = formaR12 && (c.Codice == 100 || (c.Codice >= 330 && c.Codice <= 369));
        if ((!conGestori || formaR12) && c.Codice == 102) {
            inGruppo = c.Valore.startsWith(QLatin1Char('{'));
            continue;
        }
        if (soloR13 || ((!conGestori || formaR12) && inGruppo) || (!conGestori && riferimento(c.Codice)))
            continue;
        if (propria && c.Codice == 5) {
            if (gestore > 0)
                u_.esadecimale(5, gestore);
            continue;
        }
        if (propria && c.Codice == 8 && !layerScritto) {
            layer(8, testa->Layer);
            layerScritto = true;
            continue;
        }
        u_.testo(c.Codice, c.Valore);
    }
}

void ScrittoreDXF::ScriviConservataDXF(const InfoEntita &r, std::int64_t gestore)
{
    if (r.Conservato)
        coppieConservate(r.Conservato->Coppie, 0, &r, gestore);
}

void ScrittoreDXF::ScriviVariabiliConservate()
{
    for (const ConservatiDisegno::Variabile &v : ctx_.Conservati.VariabiliHeader) {
        u_.testo(9, v.Nome);
        for (const CoppiaDXF &c : v.Coppie)
            u_.testo(c.Codice, c.Valore);
    }
}

void ScrittoreDXF::ScriviRecordConservati(const std::vector<std::vector<CoppiaDXF>> &record)
{
    // From R13 on a record has its handle, its table as owner and its subclasses; before, none of
    // them. The references to other objects of the file read point nowhere here and go.
    const bool sottoclassi = conSottoclassi();
    for (const std::vector<CoppiaDXF> &coppie : record) {
        if (coppie.empty())
            continue;
        QString nome;
        bool marcato = false;  // the file gave the subclass markers
        for (const CoppiaDXF &c : coppie) {
            if (c.Codice == 2 && nome.isEmpty())
                nome = c.Valore;
            marcato = marcato || c.Codice == 100;
        }
        const QByteArray parola = coppie.front().Valore.toLatin1();
        const char *sottoclasse = parola.compare("DIMSTYLE", Qt::CaseInsensitive) == 0 ? "AcDbDimStyleTableRecord"
                                                                                        : "AcDbRegAppTableRecord";
        recordTabella(parola.constData(), marcato ? nullptr : sottoclasse, nome);
        bool inGruppo = false;
        for (std::size_t i = 1; i < coppie.size(); ++i) {
            const CoppiaDXF &c = coppie[i];
            if (c.Codice == 102) {
                inGruppo = c.Valore.startsWith(QLatin1Char('{'));
                continue;
            }
            if (inGruppo || riferimento(c.Codice) || (c.Codice == 100 && !sottoclassi))
                continue;
            u_.testo(c.Codice, c.Valore);
        }
    }
}

}  // namespace cad
