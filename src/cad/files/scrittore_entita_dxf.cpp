#include "cad/files/scrittore_dxf_interno.h"

#include "cad/base/file_supporto.h"
#include "cad/base/messaggi.h"
#include "cad/base/testi.h"
#include "cad/draw/curva_polilinea.h"
#include "cad/draw/testo.h"
#include "cad/draw/tratteggio.h"
#include "cad/files/colori_dxf.h"
#include "cad/files/righe_dxf.h"
#include "cad/files/testo_mtext.h"
#include "cad/geometry/sistema_oggetto.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cad {

namespace {

constexpr double kPi = std::numbers::pi;

ErroreFileSupporto mancante(const char *formato, std::int64_t indice)
{
    return ErroreFileSupporto(AssegnaTesto(QString::fromUtf8(formato)).arg(indice));
}

// The continuation records that follow the head with its letter.
int primoVertice(int testa) { return testa + 1; }

// The fill selector as written: a pattern index beyond the loaded patterns (another pattern file
// was loaded since) is no pattern, as it is drawn, rather than a drawing that cannot be saved.
std::int64_t motivoScritto(const ContestoDisegno &ctx, std::int64_t selettore)
{
    return selettore >= std::int64_t(ctx.ListaTratteggi.size()) ? kNessunTratteggio : selettore;
}

}  // namespace

double ScrittoreDXF::gradi(double radianti) const { return radianti * 180 / kPi; }

void ScrittoreDXF::layer(int codice, std::int64_t indice)
{
    if (indice < 0 || indice >= std::int64_t(ctx_.ListaLayer.size()))
        throw mancante("Il layer n. %1 non esiste", indice);
    const QString &nome = ctx_.ListaLayer[indice].Nome;
    if (formato_.Layer == 1)
        u_.intero(codice, indice);
    else
        u_.testo(codice, formato_.Layer == 2 ? NormalizzaNome(nome) : nome);
    // Every record of an entity names its layer: one of the layout's says so there.
    if (codice == 8 && spazioCarta_)
        u_.coppia(67, "1");
}

void ScrittoreDXF::colore(int codice, std::int64_t valore)
{
    if (valore < 0)
        return;
    // Group 62 is a palette index in every reader; the fill colour (63) of the program's own
    // kinds keeps the value.
    if (codice == 62 && formato_.Colori == 0) {
        coloreNativo(valore);
        return;
    }
    // White as a true colour: an index of the palette besides it, as group 62 holds no other.
    if (codice == 62 && formato_.Colori == 4) {
        coloreNativo(kColoreBianco);
        return;
    }
    const std::int64_t numero = ColorePerDXF(valore, formato_.Colori);
    if (numero != kNessunColoreDXF)
        u_.intero(codice, numero);
}

void ScrittoreDXF::coloreNativo(std::int64_t valore)
{
    u_.intero(62, IndiceDXFDaColore(valore));
    u_.intero(420, ColoreVeroDXF(valore & 0xFFFFFF));
}

void ScrittoreDXF::punto(int codice, double e, double n, double q)
{
    u_.reale(codice, e, decimali_);
    u_.reale(codice + 10, n, decimali_);
    u_.reale(codice + 20, q, decimali_);
}

QString ScrittoreDXF::nomeTipoLinea(std::int64_t indice) const
{
    if (indice < 0 || indice >= std::int64_t(ctx_.ListaTipiLinea.size()))
        throw mancante("Il tipo di linea n. %1 non esiste", indice);
    return ctx_.ListaTipiLinea[indice].Nome;
}

QString ScrittoreDXF::nomeTratteggio(std::int64_t indice) const
{
    if (indice < 0 || indice >= std::int64_t(ctx_.ListaTratteggi.size()))
        throw mancante("Il tratteggio n. %1 non esiste", indice);
    return ctx_.ListaTratteggi[indice].Nome;
}

const InfoStile &ScrittoreDXF::stile(std::int64_t indice) const
{
    if (indice < 0 || indice >= std::int64_t(ctx_.ListaStiliTesto.size()))
        throw mancante("Lo stile di testo n. %1 non esiste", indice);
    return ctx_.ListaStiliTesto[indice];
}

void ScrittoreDXF::apertura(const char *parola, std::int64_t gestore, std::int64_t indiceLayer, std::int64_t tipoLinea,
                            std::int64_t valoreColore, bool propria)
{
    u_.coppia(0, parola);
    if (gestore > 0)
        u_.esadecimale(5, gestore);
    gruppiEntita(gestore);
    // The program's own kinds say they are entities: other readers keep what they do not know only
    // so, and drop it otherwise.
    if (propria)
        u_.coppia(100, "AcDbEntity");
    layer(8, indiceLayer);
    if (conTipiLinea() && tipoLinea >= 0)
        u_.testo(6, nomeTipoLinea(tipoLinea));
    colore(62, valoreColore);
}

void ScrittoreDXF::gruppiEntita(std::int64_t gestore)
{
    const InfoEntita *r = inScrittura_;
    if (!conOggetti() || gestore <= 0 || !r || r->Gestore != gestore || !r->Conservato
        || r->Conservato->GestoreGruppi != gestore)
        return;
    for (const CoppiaDXF &c : r->Conservato->GruppiEstensione)
        u_.testo(c.Codice, c.Valore);
}

void ScrittoreDXF::ScriviAttributiDXF(const InfoEntita &r)
{
    if (r.Attributi && !r.Attributi->isEmpty()) {
        u_.coppia(1001, "ACAD");
        for (const QString &riga : *r.Attributi)
            u_.testo(1000, riga);
    }
    if (r.Conservato)
        scriviDatiEstesi(r.Conservato->DatiEstesi, 0, r.Conservato->DatiEstesi.size(), false);
}

void ScrittoreDXF::ScriviLineaDXF(std::int64_t indiceLayer, std::int64_t valoreColore, std::int64_t gestore,
                                  std::int64_t tipoLinea, double e1, double n1, double q1, double e2, double n2, double q2)
{
    apertura("LINE", gestore, indiceLayer, tipoLinea, valoreColore);
    punto(10, e1, n1, q1);
    punto(11, e2, n2, q2);
}

void ScrittoreDXF::ScriviLineareDXF(const char *parola, const InfoEntita &r, std::int64_t gestore, int valori)
{
    apertura(parola, gestore, r.Layer, r.TipoLinea, r.Colore, true);
    punto(10, r.Est1, r.Nord1, r.Quota1);
    punto(11, r.Est2, r.Nord2, r.Quota2);
    u_.reale(40, r.Val1, decimali_);
    if (valori > 1)
        u_.reale(41, r.Val2, decimali_);
    ScriviAttributiDXF(r);
}

void ScrittoreDXF::ScriviPuntoDXF(const InfoEntita &r, std::int64_t gestore)
{
    apertura("POINT", gestore, r.Layer, -1, r.Colore);
    punto(10, r.Est1, r.Nord1, r.Quota1);
    ScriviAttributiDXF(r);
}

void ScrittoreDXF::ScriviCerchioDXF(const InfoEntita &r, std::int64_t gestore)
{
    apertura("CIRCLE", gestore, r.Layer, r.TipoLinea, r.Colore);
    punto(10, r.Est1, r.Nord1, r.Quota1);
    u_.reale(40, r.Val1, decimali_);
    ScriviAttributiDXF(r);
}

void ScrittoreDXF::ScriviArcoDXF(const InfoEntita &r, std::int64_t gestore)
{
    apertura("ARC", gestore, r.Layer, r.TipoLinea, r.Colore);
    punto(10, r.Est1, r.Nord1, r.Quota1);
    u_.reale(40, r.Val1, decimali_);
    u_.reale(50, gradi(r.Ang1), decimali_);
    u_.reale(51, gradi(r.Ang2), decimali_);
    ScriviAttributiDXF(r);
}

void ScrittoreDXF::ScriviEllisseDXF(const InfoEntita &r, std::int64_t gestore)
{
    apertura("ELLIPSE", gestore, r.Layer, r.TipoLinea, r.Colore);
    punto(10, r.Est1, r.Nord1, r.Quota1);
    punto(11, r.Est2, r.Nord2, r.Quota2);
    // The ratio and the parameters keep ten more decimals: the curve depends on them closely.
    u_.reale(40, r.Val1, decimali_ + 10);
    u_.reale(41, r.Ang1, decimali_ + 10);
    u_.reale(42, r.Ang2, decimali_ + 10);
    ScriviAttributiDXF(r);
}

void ScrittoreDXF::aCapo(const InfoEntita &r, const InfoStile *s, double &est, double &nord) const
{
    const double h = r.Val1, a = r.Ang1;
    if (s && s->Fonte >= 1 && s->Fonte <= int(ctx_.ListaFonti.size())) {
        // The pen movement of the font's line feed, turned by the text angle.
        const InfoFonte &fonte = ctx_.ListaFonti[s->Fonte - 1];
        const double k = fonte.HCar > 0 ? h / fonte.HCar : 0;
        const double w = s->LTesto * r.Val2;
        for (const TrattoFonte &t : ACapoFonte(fonte, r.Interlinea)) {
            const double dx = t.Lunghezza * k * w * std::cos(t.Angolo), dy = t.Lunghezza * k * std::sin(t.Angolo);
            est += dx * std::cos(a) - dy * std::sin(a);
            nord += dx * std::sin(a) + dy * std::cos(a);
        }
    } else {
        const double passo = PassoRigheTesto(h, r.Interlinea);
        est += passo * std::sin(a);
        nord -= passo * std::cos(a);
    }
}

namespace {

// The fields of a text that its MTEXT shows: when none changed, the MTEXT read goes back (when
// it was a whole one, with its subclass, as every reader wants it).
bool testoInvariato(const InfoEntita &r)
{
    if (!r.Conservato || !r.Conservato->Letto)
        return false;
    const std::vector<CoppiaDXF> &coppie = r.Conservato->Coppie;
    if (std::none_of(coppie.begin(), coppie.end(),
                     [](const CoppiaDXF &c) { return c.Codice == 100 && c.Valore == QLatin1String("AcDbMText"); }))
        return false;
    const InfoEntita &l = *r.Conservato->Letto;
    return r.Testo == l.Testo && r.Est1 == l.Est1 && r.Nord1 == l.Nord1 && r.Quota1 == l.Quota1 && r.Val1 == l.Val1
           && r.Val2 == l.Val2 && r.Ang1 == l.Ang1 && r.Layer == l.Layer && r.Colore == l.Colore
           && r.TipoLinea == l.TipoLinea && r.Attributi == l.Attributi;
}

// The placing pairs of a justified TEXT as its file gave them, while the record is as read.
const std::vector<CoppiaDXF> *posizioneLetta(const InfoEntita &r)
{
    if (!r.Conservato || !r.Conservato->TestoLetto || r.Conservato->PosizioneLetta.empty())
        return nullptr;
    const InfoEntita &l = *r.Conservato->TestoLetto;
    const bool uguale = r.Testo == l.Testo && r.Est1 == l.Est1 && r.Nord1 == l.Nord1 && r.Quota1 == l.Quota1
                        && r.Val1 == l.Val1 && r.Val2 == l.Val2 && r.Ang1 == l.Ang1 && r.TipoLinea == l.TipoLinea
                        && r.Allineamento == l.Allineamento;
    return uguale ? &r.Conservato->PosizioneLetta : nullptr;
}

// The fields of a block reference that its own pairs give.
bool inserimentoInvariato(const InfoEntita &r, const InfoEntita &l)
{
    return r.Testo == l.Testo && r.Est1 == l.Est1 && r.Nord1 == l.Nord1 && r.Quota1 == l.Quota1 && r.Est2 == l.Est2
           && r.Nord2 == l.Nord2 && r.Quota2 == l.Quota2 && r.Ang1 == l.Ang1 && r.Layer == l.Layer
           && r.Colore == l.Colore && r.Attributi == l.Attributi && r.Estrusione == l.Estrusione;
}

// Where the records that follow an entity's own record start in its kept pairs.
std::size_t sottoRecord(const std::vector<CoppiaDXF> &coppie)
{
    std::size_t i = 1;
    while (i < coppie.size() && coppie[i].Codice != 0)
        ++i;
    return i;
}

}  // namespace

void ScrittoreDXF::ScriviTestoDXF(const InfoEntita &r, std::int64_t gestore)
{
    // The MTEXT read, its extended data within it.
    if (conMText() && testoInvariato(r)) {
        coppieConservate(r.Conservato->Coppie, 0, &r, gestore);
        return;
    }
    const QStringList righe = r.Testo.split(QLatin1Char('\n'));
    const bool piuRighe = righe.size() > 1;
    if (piuRighe && conMText()) {
        scriviMTextDXF(r, gestore);
        return;
    }
    const InfoStile *s = formato_.Fonti == 1 || piuRighe ? &stile(r.TipoLinea) : nullptr;
    // Each line where the text's justification lays it, along from the start of its row.
    const std::vector<double> scostamenti =
        ScostamentiRighe(ctx_, int(r.TipoLinea), r.Testo, r.Val1, r.Val2, r.Allineamento);
    double est = r.Est1, nord = r.Nord1;
    bool prima = true;
    std::size_t numero = 0;
    // A file of fewer decimals than the drawing's takes them for these too.
    const bool decimali = decimali_ >= ctx_.Impostazioni.DecimaliCoordinate;
    const std::vector<CoppiaDXF> *letta = piuRighe || !decimali ? nullptr : posizioneLetta(r);
    for (const QString &riga : righe) {
        const double lungo = numero < scostamenti.size() ? scostamenti[numero] : 0;
        ++numero;
        // An empty line writes nothing and keeps its row.
        if (!riga.isEmpty()) {
            const double e = est + lungo * std::cos(r.Ang1), n = nord + lungo * std::sin(r.Ang1);
            u_.coppia(0, "TEXT");
            if (gestore > 0)
                u_.esadecimale(5, prima ? gestore : gestoreInventato());
            if (prima)
                gruppiEntita(gestore);
            layer(8, r.Layer);
            colore(62, r.Colore);
            realeLetto(10, e, letta);
            realeLetto(20, n, letta);
            realeLetto(30, r.Quota1, letta);
            realeLetto(40, r.Val1, letta);
            if (formato_.Fonti == 1)
                u_.testo(7, s->Nome);
            realeLetto(50, gradi(r.Ang1), letta);
            realeLetto(41, r.Val2, letta);
            u_.testo(1, riga);
            giustificazione(r, riga, e, n, letta);
            if (prima)
                scriviEstesiLetti(r);
            prima = false;
        }
        if (!piuRighe)
            break;
        // Where the next line is drawn: an MTEXT's as far apart as its spacing puts them.
        aCapo(r, s, est, nord);
    }
}

void ScrittoreDXF::realeLetto(int codice, double valore, const std::vector<CoppiaDXF> *letta)
{
    if (letta)
        for (const CoppiaDXF &c : *letta)
            if (c.Codice == codice) {
                u_.testo(codice, c.Valore);
                return;
            }
    u_.reale(codice, valore, decimali_);
}

void ScrittoreDXF::giustificazione(const InfoEntita &r, const QString &riga, double est, double nord,
                                   const std::vector<CoppiaDXF> *letta)
{
    // The justification read goes back with its alignment point, found again from the left end
    // of the baseline the record keeps.
    const int orizzontale = r.Allineamento & 0xF, verticale = r.Allineamento >> 4;
    if (r.Allineamento == 0 || orizzontale > 5 || verticale > 3)
        return;
    const double larghezza = LarghezzaRigaTesto(ctx_, int(r.TipoLinea), riga, r.Val1, r.Val2);
    const double c = std::cos(r.Ang1), s = std::sin(r.Ang1);
    double lungo = -larghezza, traverso = 0;
    if (orizzontale != 3 && orizzontale != 5)
        ScostamentoAllineamento(orizzontale, verticale, larghezza, r.Val1, lungo, traverso);
    if (orizzontale != 0)
        u_.intero(72, orizzontale);
    realeLetto(11, est - lungo * c + traverso * s, letta);
    realeLetto(21, nord - lungo * s - traverso * c, letta);
    realeLetto(31, r.Quota1, letta);
    if (verticale != 0)
        u_.intero(73, verticale);
}

void ScrittoreDXF::scriviMTextDXF(const InfoEntita &r, std::int64_t gestore)
{
    const InfoStile &s = stile(r.TipoLinea);
    const double h = r.Val1, a = r.Ang1;
    // Attached at the top of its box, one height above the first baseline; the lines as far
    // apart as they are drawn and as the single-line texts of the same text would be, exactly.
    double est = 0, nord = 0;
    aCapo(r, &s, est, nord);
    const double passo = std::hypot(est, nord);
    // A text justified centred or right is attached at the middle or the right end of the top
    // of its box, its lines laid so.
    const int orizzontale = r.Allineamento & 0xF;
    const int colonna = orizzontale == 1 || orizzontale == 4 ? 1 : orizzontale == 2 ? 2 : 0;
    const double lungo =
        colonna * LarghezzaRigaTesto(ctx_, int(r.TipoLinea), r.Testo.section(QLatin1Char('\n'), 0, 0), h, r.Val2) / 2;
    // Readers want its subclasses, whatever the file's version.
    u_.coppia(0, "MTEXT");
    if (gestore > 0)
        u_.esadecimale(5, gestore);
    gruppiEntita(gestore);
    u_.coppia(100, "AcDbEntity");
    layer(8, r.Layer);
    colore(62, r.Colore);
    u_.coppia(100, "AcDbMText");
    punto(10, r.Est1 + lungo * std::cos(a) - h * std::sin(a), r.Nord1 + lungo * std::sin(a) + h * std::cos(a), r.Quota1);
    u_.reale(40, h, decimali_);
    u_.coppia(41, "0");
    u_.intero(71, 1 + colonna);
    u_.coppia(72, "1");
    const QStringList pezzi = PezziMText(r.Testo);
    for (qsizetype i = 0; i + 1 < pezzi.size(); ++i)
        u_.testo(3, pezzi[i]);
    u_.testo(1, pezzi.back());
    if (formato_.Fonti == 1)
        u_.testo(7, s.Nome);
    u_.reale(50, gradi(a), decimali_);
    u_.coppia(73, "2");
    // A text of no height has no spacing to give: the factor not a number becomes 1.
    u_.reale(44, FattoreInterlinea(passo / InterlineaTesto(h)), decimali_ + 4);
    scriviEstesiLetti(r);
}

void ScrittoreDXF::ScriviInserimentoDXF(const InfoEntita &r, std::int64_t gestore)
{
    // A reference as read goes back as the file gave it, its extrusion, its extended data and
    // its attributes with it.
    const DatiConservati *k = r.Conservato.get();
    if (k && k->Letto && formato_.Colori == 0 && inserimentoInvariato(r, *k->Letto)) {
        coppieConservate(k->Coppie, 0, &r, gestore);
        return;
    }
    // The attribute records read after it follow it again.
    const std::size_t primoAttributo = k && k->Letto ? sottoRecord(k->Coppie) : 0;
    const bool attributi = k && primoAttributo < k->Coppie.size();
    u_.coppia(0, "INSERT");
    if (gestore > 0)
        u_.esadecimale(5, gestore);
    gruppiEntita(gestore);
    layer(8, r.Layer);
    if (attributi)
        u_.coppia(66, "1");
    // By layer and by block are written too: a reference without colour takes the current one.
    if (formato_.Colori != 3) {
        if (r.Colore == -1)
            u_.coppia(62, "256");
        else if (r.Colore == -2)
            u_.coppia(62, "0");
        else
            colore(62, r.Colore);
    }
    u_.testo(2, r.Testo);
    // In a tilted plane the insertion point is given in that plane's own system.
    const bool inclinato = !r.Estrusione.Standard();
    const Vettore3D ins = inclinato ? AssiDaNormale(r.Estrusione).NelPiano({r.Est1, r.Nord1, r.Quota1})
                                    : Vettore3D{r.Est1, r.Nord1, r.Quota1};
    punto(10, ins.x, ins.y, ins.z);
    u_.reale(41, r.Est2, decimali_);
    u_.reale(42, r.Nord2, decimali_);
    u_.reale(43, r.Quota2, decimali_);
    u_.reale(50, gradi(r.Ang1), decimali_);
    // The normal to the full precision of a direction, whatever the drawing's decimals.
    if (inclinato)
        for (const auto &[codice, v] : {std::pair{210, r.Estrusione.x}, {220, r.Estrusione.y}, {230, r.Estrusione.z}})
            u_.reale(codice, v, 12);
    scriviEstesiLetti(r);
    if (attributi)
        coppieConservate(k->Coppie, primoAttributo, nullptr, -1);
}

void ScrittoreDXF::confineBlocco(const char *tipo, const char *sottoclasse, const QString &nome, std::int64_t indiceLayer)
{
    // From R13 on the BLOCK and its ENDBLK have their handles, their block record as owner and
    // their subclasses.
    u_.coppia(0, tipo);
    const std::int64_t record = recordBlocco(nome);
    if (record > 0) {
        u_.esadecimale(5, gestoreTabella(ChiaveGestoreTabella(QLatin1String(tipo), nome)));
        u_.esadecimale(330, record);
        u_.coppia(100, "AcDbEntity");
    }
    if (indiceLayer >= 0)
        layer(8, indiceLayer);
    else
        u_.coppia(8, "0");
    if (record > 0)
        u_.coppia(100, sottoclasse);
}

void ScrittoreDXF::inizioBlocco(const QString &nome, std::int64_t indiceLayer)
{
    confineBlocco("BLOCK", "AcDbBlockBegin", nome, indiceLayer);
}

void ScrittoreDXF::fineBlocco(const QString &nome, std::int64_t indiceLayer)
{
    confineBlocco("ENDBLK", "AcDbBlockEnd", nome, indiceLayer);
}

void ScrittoreDXF::ScriviBloccoDXF(const InfoEntita &r)
{
    inizioBlocco(r.Testo, r.Layer);
    u_.testo(2, r.Testo);
    // The flags read (anonymous, with attributes), else none.
    QString flag = QStringLiteral("0");
    if (r.Conservato)
        for (const CoppiaDXF &c : r.Conservato->Coppie)
            if (c.Codice == 70)
                flag = c.Valore;
    u_.testo(70, flag);
    punto(10, r.Est1, r.Nord1, r.Quota1);
    u_.testo(3, r.Testo);
    u_.coppia(1, "");
    u_.testo(999, r.Descrizione);
}

void ScrittoreDXF::ScriviPolilineaDXF(const ListaRecord &lista, int testa)
{
    const InfoEntita &h = *lista[testa];
    const bool poligonale = h.Entita == QChar(entita::Polilinea);  // else an area's or a face's outline
    const int ultimo = UltimoRecordEntita(lista, testa);
    const int primo = primoVertice(testa);
    const bool conVertici = ultimo >= primo;
    const InfoEntita *f = conVertici ? lista[primo].get() : nullptr;
    const InfoEntita *x = conVertici ? lista[ultimo].get() : nullptr;
    const std::int64_t tipo = poligonale ? h.TipoLinea : std::int64_t(std::llround(h.Val2));
    const bool conGestori = formato_.Gestori == 1;

    // From R13 on the polyline names its block record as owner and is the owner of its vertices
    // and of its SEQEND.
    const bool proprietari = conGestori && proprietario_ > 0;
    u_.coppia(0, "POLYLINE");
    if (conGestori)
        u_.esadecimale(5, h.Gestore);
    gruppiEntita(conGestori ? h.Gestore : -1);
    if (proprietari)
        u_.esadecimale(330, proprietario_);
    layer(8, h.Layer);
    if (conTipiLinea() && tipo >= 0)
        u_.testo(6, nomeTipoLinea(tipo));
    colore(62, h.Colore);
    u_.coppia(66, "1");

    bool quoteDiverse = false;
    for (int i = primo + 1; i <= ultimo; ++i)
        quoteDiverse = quoteDiverse || std::fabs(lista[i]->Quota1 - f->Quota1) > kTolleranzaGeometrica;
    const bool tre = formato_.PolilineaTipo == 0 || (formato_.PolilineaTipo != 1 && quoteDiverse);
    bool chiusa = false;
    if (!poligonale)
        chiusa = formato_.PolilineaChiusa != 0;
    else if (formato_.PolilineaChiusa == 1)
        chiusa = std::llround(h.Val1) == 1;
    else if (formato_.PolilineaChiusa == 2 && conVertici)
        chiusa = std::fabs(f->Est1 - x->Est1) < kTolleranzaGeometrica && std::fabs(f->Nord1 - x->Nord1) < kTolleranzaGeometrica
              && std::fabs(f->Quota1 - x->Quota1) < kTolleranzaGeometrica;
    const bool curva = poligonale && std::llround(h.Val2) == 1;

    u_.coppia(10, "0");
    u_.coppia(20, "0");
    if (tre || !f)
        u_.coppia(30, "0");
    else
        u_.reale(30, f->Quota1, decimali_);
    u_.intero(70, (chiusa ? 1 : 0) + (curva ? 4 : 0) + (tre ? 8 : 0));
    u_.coppia(75, curva ? "5" : "0");
    ScriviAttributiDXF(h);

    const auto vertice = [&](std::int64_t gestore, std::int64_t indiceLayer, std::int64_t tipoVertice,
                             std::int64_t valoreColore, const char *flag, double e, double n, double q) {
        u_.coppia(0, "VERTEX");
        if (conGestori)
            u_.esadecimale(5, gestore);
        if (proprietari)
            u_.esadecimale(330, h.Gestore);
        layer(8, indiceLayer);
        if (conTipiLinea() && tipoVertice >= 0)
            u_.testo(6, nomeTipoLinea(tipoVertice));
        colore(62, valoreColore);
        u_.coppia(70, flag);
        punto(10, e, n, q);
    };
    if (curva) {
        const auto punti = CalcolaPuntiCurvaPolilinea(lista, testa, ctx_.Impostazioni.PolyArrotond, ctx_.Impostazioni.PolyPrecis);
        for (const PuntoCurva &p : punti)
            vertice(nuovoGestore(), h.Layer, tipo, h.Colore, tre ? "40" : "8", p.Est, p.Nord, p.Quota);
    }
    const char *flagVertice = curva ? (tre ? "48" : "16") : (tre ? "32" : "0");
    for (int i = primo; i < ultimo; ++i) {
        const InfoEntita &v = *lista[i];
        if (poligonale)
            vertice(v.Gestore, v.Layer, v.TipoLinea, v.Colore, flagVertice, v.Est1, v.Nord1, v.Quota1);
        else
            vertice(v.Gestore, h.Layer, tipo, h.Colore, flagVertice, v.Est1, v.Nord1, v.Quota1);
        if (v.Val1 != 0 && poligonale)
            u_.reale(42, v.Val1, 10);
        ScriviAttributiDXF(v);
    }
    if (x && poligonale && !chiusa) {
        vertice(x->Gestore, x->Layer, x->TipoLinea, x->Colore, tre ? "32" : "0", x->Est1, x->Nord1, x->Quota1);
        ScriviAttributiDXF(*x);
    } else if (x && !poligonale) {
        // The last side's ends: its start, and its end unless the flag closes the outline.
        vertice(nuovoGestore(), h.Layer, tipo, h.Colore, tre ? "32" : "0", x->Est1, x->Nord1, x->Quota1);
        if (!chiusa)
            vertice(nuovoGestore(), h.Layer, tipo, h.Colore, tre ? "32" : "0", x->Est2, x->Nord2, x->Quota2);
    }
    u_.coppia(0, "SEQEND");
    // The vertex that repeats the first one of a closed polyline is not written: its handle goes
    // on the SEQEND, where the reader finds it again; an open polyline gives back the one it was
    // read with. So a file read and written back keeps its handles.
    if (conGestori) {
        std::int64_t fine = 0;
        if (x && poligonale && chiusa)
            fine = x->Gestore;
        else if (poligonale && h.Conservato && !h.Conservato->Gestori.empty())
            fine = h.Conservato->Gestori.front();
        u_.esadecimale(5, fine > 0 ? fine : nuovoGestore());
        if (proprietari)
            u_.esadecimale(330, h.Gestore);
    }
    // The end of a layout's polyline lies in the layout as its vertices do: readers leave one
    // elsewhere without owner.
    if (spazioCarta_)
        u_.coppia(67, "1");
}

void ScrittoreDXF::ScriviTratteggioDXF(const ListaRecord &lista, int testa)
{
    const InfoEntita &h = *lista[testa];
    aperturaMotivo("TRATTEGGIO", h);
    // No pattern (-1) is what a hatch without code 6 reads back as.
    const std::int64_t motivo = motivoScritto(ctx_, h.TipoLinea);
    if (motivo >= 0)
        u_.testo(6, nomeTratteggio(motivo));
    else if (motivo < -1)
        u_.coppia(6, "-2");
    indiceMotivo(h);
    colore(62, h.Colore);
    scriviMotivo(h);
    ScriviAttributiDXF(h);
    scriviBordi(lista, testa);
}

void ScrittoreDXF::aperturaMotivo(const char *parola, const InfoEntita &h)
{
    u_.coppia(0, parola);
    if (formato_.Gestori == 1)
        u_.esadecimale(5, h.Gestore);
    gruppiEntita(formato_.Gestori == 1 ? h.Gestore : -1);
    u_.coppia(100, "AcDbEntity");
    layer(8, h.Layer);
}

void ScrittoreDXF::indiceMotivo(const InfoEntita &h)
{
    // A pattern beyond the pattern file loaded has no name here: its number goes, for the file
    // that has it.
    if (h.TipoLinea >= std::int64_t(ctx_.ListaTratteggi.size()))
        u_.intero(71, h.TipoLinea);
}

void ScrittoreDXF::scriviMotivo(const InfoEntita &h)
{
    u_.reale(40, h.Val1, decimali_);
    u_.reale(50, h.Ang1, decimali_);
    u_.reale(41, h.Est1, decimali_);
    u_.reale(42, h.Nord1, decimali_);
}

void ScrittoreDXF::scriviBordi(const ListaRecord &lista, int testa)
{
    for (int i = primoVertice(testa); i <= UltimoRecordEntita(lista, testa); ++i) {
        const InfoEntita &lato = *lista[i];
        u_.coppia(0, "BORDO");
        if (formato_.Gestori == 1)
            u_.esadecimale(5, lato.Gestore);
        u_.coppia(100, "AcDbEntity");
        punto(10, lato.Est1, lato.Nord1, lato.Quota1);
        punto(11, lato.Est2, lato.Nord2, lato.Quota2);
        ScriviAttributiDXF(lato);
    }
    // No SEQEND: the sides end at the next entity, and a SEQEND after an entity other readers do
    // not know belongs to nothing for them.
}

void ScrittoreDXF::ScriviAreaDXF(const ListaRecord &lista, int testa)
{
    const InfoEntita &h = *lista[testa];
    aperturaMotivo("AREA", h);
    const std::int64_t contorno = std::llround(h.Val2);
    if (conTipiLinea() && contorno >= 0)
        u_.testo(6, nomeTipoLinea(contorno));
    const std::int64_t motivo = motivoScritto(ctx_, h.TipoLinea);
    if (motivo >= 0)
        u_.testo(7, nomeTratteggio(motivo));
    else if (motivo == -2)
        u_.coppia(7, "-2");
    indiceMotivo(h);
    colore(62, h.Colore);
    colore(63, std::int64_t(std::trunc(h.Ang2)));
    scriviMotivo(h);
    ScriviAttributiDXF(h);
    scriviBordi(lista, testa);
}

void ScrittoreDXF::ScriviFaccia3DDXF(const ListaRecord &lista, int testa, std::int64_t gestore)
{
    const InfoEntita &h = *lista[testa];
    const int primo = primoVertice(testa);
    const int lati = UltimoRecordEntita(lista, testa) - testa;
    if (lati < 1)
        return;
    const std::int64_t contorno = std::llround(h.Val2);
    apertura("3DFACE", gestore, h.Layer, contorno, h.Colore);
    // The corners are the starts of the edges; a triangle repeats its third corner.
    for (int k = 0; k < 4; ++k) {
        const InfoEntita &lato = *lista[primo + std::min(k, std::min(lati, 4) - 1)];
        punto(10 + k, lato.Est1, lato.Nord1, lato.Quota1);
    }
    if (formato_.Faccia3D == 0) {
        const std::int64_t motivo = motivoScritto(ctx_, h.TipoLinea);
        if (motivo >= 0)
            u_.testo(7, nomeTratteggio(motivo));
        else
            u_.intero(7, motivo < -1 ? -2 : -1);
        indiceMotivo(h);
        colore(63, std::int64_t(std::trunc(h.Ang2)));
        scriviMotivo(h);
    }
    ScriviAttributiDXF(h);
}

void ScrittoreDXF::scriviCroce(const InfoEntita &r)
{
    const double p = ctx_.Impostazioni.ScalaPunto;
    const double s = p > 0 ? p / 10 : std::fabs(p);
    if (formato_.Punti == 1) {
        ScriviLineaDXF(r.Layer, r.Colore, nuovoGestore(), -1, r.Est1, r.Nord1 - s, r.Quota1, r.Est1, r.Nord1 + s, r.Quota1);
        ScriviLineaDXF(r.Layer, r.Colore, nuovoGestore(), -1, r.Est1 - s, r.Nord1, r.Quota1, r.Est1 + s, r.Nord1, r.Quota1);
    } else {
        const double d = s * std::cos(kPi / 4);
        ScriviLineaDXF(r.Layer, r.Colore, nuovoGestore(), -1, r.Est1 - d, r.Nord1 - d, r.Quota1, r.Est1 + d, r.Nord1 + d,
                       r.Quota1);
        ScriviLineaDXF(r.Layer, r.Colore, nuovoGestore(), -1, r.Est1 - d, r.Nord1 + d, r.Quota1, r.Est1 + d, r.Nord1 - d,
                       r.Quota1);
    }
}

void ScrittoreDXF::scriviPolilineaComeLinee(const ListaRecord &lista, int testa)
{
    const InfoEntita &h = *lista[testa];
    const int ultimo = UltimoRecordEntita(lista, testa);
    if (std::llround(h.Val2) != 0) {
        const auto punti = CalcolaPuntiCurvaPolilinea(lista, testa, ctx_.Impostazioni.PolyArrotond, ctx_.Impostazioni.PolyPrecis);
        for (std::size_t i = 1; i < punti.size(); ++i)
            ScriviLineaDXF(h.Layer, h.Colore, nuovoGestore(), h.TipoLinea, punti[i - 1].Est, punti[i - 1].Nord,
                           punti[i - 1].Quota, punti[i].Est, punti[i].Nord, punti[i].Quota);
        return;
    }
    // Each side straight, from one vertex to the next, with the first one's values.
    for (int i = primoVertice(testa); i < ultimo; ++i) {
        const InfoEntita &a = *lista[i], &b = *lista[i + 1];
        ScriviLineaDXF(a.Layer, a.Colore, nuovoGestore(), a.TipoLinea, a.Est1, a.Nord1, a.Quota1, b.Est1, b.Nord1, b.Quota1);
    }
}

void ScrittoreDXF::scriviLineeMotivo(const ListaRecord &lista, int testa)
{
    const InfoEntita &h = *lista[testa];
    CalcolaTratteggio(ctx_, testa, h.Entita, lista, [&](const PezzoTratteggio &q) {
        ScriviLineaDXF(h.Layer, h.Colore, nuovoGestore(), -1, q.Est1, q.Nord1, 0, q.Est2, q.Nord2, 0);
    });
}

void ScrittoreDXF::scriviLatiComeLinee(const ListaRecord &lista, int testa)
{
    const InfoEntita &h = *lista[testa];
    const std::int64_t tipo = std::llround(h.Val2);
    for (int i = primoVertice(testa); i <= UltimoRecordEntita(lista, testa); ++i) {
        const InfoEntita &lato = *lista[i];
        ScriviLineaDXF(h.Layer, h.Colore, gestore(lato), tipo, lato.Est1, lato.Nord1, lato.Quota1, lato.Est2, lato.Nord2,
                       lato.Quota2);
    }
}

}  // namespace cad
