// What the writer gives back as the file it came from had it: kept entities, the attributes of
// block references, header variables and the tables the program does not use.
#include "cad/files/scrittore_dxf_interno.h"

#include "cad/files/gruppi_estensione.h"
#include "cad/files/perdite_formato.h"
#include "cad/files/righe_dxf.h"

namespace cad {

namespace {

// A handle, or a reference to one (owner, reactors, dictionaries, style and layer handles...):
// meaningless in a file without handles.
bool riferimento(int codice)
{
    return codice == 5 || codice == 105 || (codice >= 330 && codice <= 369) || (codice >= 390 && codice <= 399)
           || codice == 480 || codice == 481 || codice == 1005;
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
            formaR12 = !conSottoclassi() && TipoPrimaDiR13(c.Valore);
            u_.testo(0, c.Valore);
            // The entity's handle is the record's, also where the file gave none.
            if (propria && gestore > 0 && !conGestore(coppie, i))
                u_.esadecimale(5, gestore);
            continue;
        }
        const bool soloR13 = formaR12 && (c.Codice == 100 || (c.Codice >= 330 && c.Codice <= 369) || dopoR12(c.Codice));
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
    for (const std::vector<CoppiaDXF> &coppie : record) {
        if (coppie.empty())
            continue;
        const char *sottoclasse = coppie.front().Valore.compare(QLatin1String("DIMSTYLE"), Qt::CaseInsensitive) == 0
                                      ? "AcDbDimStyleTableRecord"
                                      : "AcDbRegAppTableRecord";
        scriviRecordConservato(coppie, sottoclasse, QString());
    }
}

void ScrittoreDXF::scriviRecordConservato(const std::vector<CoppiaDXF> &coppie, const char *sottoclasse,
                                          const QString &nome, std::int64_t gestore, bool riferimenti)
{
    // From R13 on a record has its handle, its table as owner and its subclasses; before, none of
    // them. The references to other objects of the file read point nowhere here and go.
    const bool sottoclassi = conSottoclassi();
    QString letto;
    bool marcato = false;  // the file gave the subclass markers
    for (const CoppiaDXF &c : coppie) {
        if (c.Codice == 2 && letto.isEmpty())
            letto = c.Valore;
        marcato = marcato || c.Codice == 100;
    }
    const QByteArray parola = coppie.front().Valore.toLatin1();
    const bool conRiferimenti = riferimenti && conOggetti();
    recordTabella(parola.constData(), marcato ? nullptr : sottoclasse, nome.isEmpty() ? letto : nome, gestore,
                  conRiferimenti ? GruppiDiEstensione(coppie) : std::vector<CoppiaDXF>());
    // The shapes and texts of a complex line type came with R13.
    const bool tipoLinea = parola.compare("LTYPE", Qt::CaseInsensitive) == 0;
    const auto complesso = [](int codice) { return codice == 9 || (codice >= 44 && codice <= 46) || codice == 50 || (codice >= 74 && codice <= 75); };
    bool inGruppo = false, conNome = false;
    for (std::size_t i = 1; i < coppie.size(); ++i) {
        const CoppiaDXF &c = coppie[i];
        if (c.Codice == 102) {
            inGruppo = c.Valore.startsWith(QLatin1Char('{'));
            continue;
        }
        // A shape or a text of a line type names its style, which goes with the handle read.
        if (tipoLinea && sottoclassi && c.Codice == 340) {
            if (const std::int64_t g = ConvertiGestoreDXF(c.Valore.toLatin1()); stileScritto(g))
                u_.esadecimale(340, g);
            continue;
        }
        // The record's own handle and owner are those recordTabella wrote.
        const bool proprio = c.Codice == 5 || c.Codice == 105 || c.Codice == 330;
        const bool senzaRiferimento = riferimento(c.Codice) && (proprio || !conRiferimenti);
        if (inGruppo || senzaRiferimento || (c.Codice == 100 && !sottoclassi)
            || (tipoLinea && !sottoclassi && complesso(c.Codice)) || (riferimenti && dopoR12(c.Codice)))
            continue;
        if (c.Codice == 2 && !conNome && !nome.isEmpty()) {
            u_.testo(2, nome);
            conNome = true;
            continue;
        }
        u_.testo(c.Codice, c.Valore);
    }
}

namespace {

// The records of a section kept as read.
void sezioneConservata(UscitaDXF &u, const char *nome, const std::vector<std::vector<CoppiaDXF>> &record)
{
    if (record.empty())
        return;
    u.coppia(0, "SECTION");
    u.coppia(2, nome);
    for (const std::vector<CoppiaDXF> &coppie : record)
        for (const CoppiaDXF &c : coppie)
            u.testo(c.Codice, c.Valore);
    u.coppia(0, "ENDSEC");
}

}  // namespace

void ScrittoreDXF::ScriviClassiDXF()
{
    if (conSottoclassi())
        sezioneConservata(u_, "CLASSES", ctx_.Conservati.Classi);
}

void ScrittoreDXF::ScriviOggettiDXF()
{
    // The objects name one another, the tables, the block records and the entities by their
    // handles.
    if (conOggetti())
        sezioneConservata(u_, "OBJECTS", ctx_.Conservati.Oggetti);
}

void ScrittoreDXF::scriviDatiEstesi(const std::vector<CoppiaDXF> &coppie, std::size_t da, std::size_t a, bool soloAltre)
{
    bool acad = false;
    for (std::size_t i = da; i < a && i < coppie.size(); ++i) {
        const CoppiaDXF &c = coppie[i];
        if (c.Codice == 1001)
            acad = c.Valore.trimmed().compare(QLatin1String("ACAD"), Qt::CaseInsensitive) == 0;
        if ((soloAltre && acad) || (c.Codice == 1005 && formato_.Gestori != 1))
            continue;
        u_.testo(c.Codice, c.Valore);
    }
}

void ScrittoreDXF::scriviEstesiLetti(const InfoEntita &r)
{
    const DatiConservati *k = r.Conservato.get();
    if (!k || !k->Letto) {
        ScriviAttributiDXF(r);
        return;
    }
    // The extended data close the entity's own record: from its first "1001" to the next record.
    const std::vector<CoppiaDXF> &c = k->Coppie;
    std::size_t da = 1;
    while (da < c.size() && c[da].Codice != 0 && c[da].Codice != 1001)
        ++da;
    std::size_t a = da;
    while (a < c.size() && c[a].Codice != 0)
        ++a;
    const bool letti = r.Attributi == k->Letto->Attributi;
    if (!letti)
        ScriviAttributiDXF(r);
    scriviDatiEstesi(c, da, a, !letti);
}

}  // namespace cad
