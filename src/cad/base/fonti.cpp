/*
 * Parses stroke fonts from text shape definitions into lists of strokes, one list per character
 * code, and chooses fonts by name. A name is resolved to a path, the font list is searched for
 * that path, and the file is read only when it is not there yet. Parse errors are thrown as
 * ErroreFileSupporto from any depth and caught in CaricaFileFonte, which reports them on the
 * message line.
 */
#include "cad/base/fonti.h"

#include "cad/base/file_supporto.h"
#include "cad/base/messaggi.h"
#include "cad/base/servizi.h"
#include "cad/base/testi.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace cad {

namespace {

// The 16 directions of a vector byte, one step each.
constexpr std::array<std::pair<double, double>, 16> kDirezioni = {{{1, 0},   {1, 0.5},   {1, 1},   {0.5, 1},
                                                                   {0, 1},   {-0.5, 1},  {-1, 1},  {-1, 0.5},
                                                                   {-1, 0},  {-1, -0.5}, {-1, -1}, {-0.5, -1},
                                                                   {0, -1},  {0.5, -1},  {1, -1},  {1, -0.5}}};

ErroreFileSupporto nonNumero(const QString &campo)
{
    return ErroreFileSupporto(AssegnaTesto(QStringLiteral("'%1' non è un numero valido")).arg(campo));
}

// A field of a shape definition: hexadecimal when it begins with "0", else decimal.
struct ValoreCampo {
    int valore = 0;
    bool esadecimale = false;
};

// The leading zero decides the base: "14" is 14, but "014" is hexadecimal and gives 20. The flag
// is kept because a vector is accepted only in hexadecimal. An empty field gives no value.
std::optional<ValoreCampo> leggiValore(const QString &campo)
{
    const QString s = TogliSpazi(campo);
    bool ok = false;
    ValoreCampo v;
    v.esadecimale = s.startsWith(QLatin1Char('0'));
    v.valore = s.toInt(&ok, v.esadecimale ? 16 : 10);
    if (!ok)
        return std::nullopt;
    return v;
}

// Splitting at commas leaves "(3" and "-2)" of the pair "(3,-2)", so the parentheses are removed
// here. A leading zero does not mean hexadecimal in a displacement.
int decimale(QString campo)
{
    campo = TogliSpazi(campo.remove(QLatin1Char('(')).remove(QLatin1Char(')')));
    bool ok = false;
    const int v = campo.toInt(&ok, 10);
    if (!ok)
        throw nonNumero(campo);
    return v;
}

// Reads one font from a line reader into an InfoFonte. It holds references only, so reader, font
// and progress callback must outlive it.
class LettoreFonte {
public:
    LettoreFonte(LettoreRighe &righe, InfoFonte &fonte, const AvanzamentoLettura &avanzamento)
        : righe_(righe), fonte_(fonte), avanzamento_(avanzamento)
    {
    }

    // The first line that is not a comment is the header and is passed over; the very next line
    // must begin with the height. A comment between the two is not skipped and fails as a number.
    void leggi()
    {
        QString riga;
        if (!righe_.leggiNonCommento(riga) || righe_.fine())
            throw ErroreFileSupporto(AssegnaTesto(QStringLiteral("intestazione della fonte incompleta")));
        const QString altezza = TogliSpazi(Campo(TogliSpazi(righe_.leggi()), 1));
        bool ok = false;
        const int hcar = altezza.toInt(&ok, 10);
        // The range is checked before the value is narrowed to eight bits.
        if (!ok || hcar < 0 || hcar > 255)
            throw nonNumero(altezza);
        fonte_.HCar = std::uint8_t(hcar);
        bool ancora = righe_.leggiNonCommento(riga);
        while (ancora) {
            if (avanzamento_)
                avanzamento_(righe_.posizione(), righe_.dimensione());
            // mid(1) drops the leading "*" of the character header: "*65" and "*041" both give
            // code 65.
            const auto codice = leggiValore(Campo(riga, 1).mid(1));
            // A code that is not a character ends the font; what was read stays.
            if (!codice || codice->valore < 1 || codice->valore > 255)
                return;
            glifo_ = &fonte_.Caratteri[codice->valore];
            // A code defined twice keeps the later definition instead of joining the strokes of
            // both.
            glifo_->clear();
            ancora = leggiCarattere(riga);
        }
    }

private:
    // Reads the definition of one character; true when `riga` then holds the next header.
    bool leggiCarattere(QString &riga)
    {
        if (righe_.fine())
            return false;
        const QString prima = TogliSpazi(righe_.leggi());
        // An empty line right after the header leaves the character without strokes, and the next
        // line that is not a comment is taken as a header.
        if (prima.isEmpty())
            return righe_.leggiNonCommento(riga);
        impostaCampi(prima);
        for (;;) {
            QString campo;
            // These cases end the line, not the character: reading goes on until a line begins
            // with "*" or the file ends. Only a field written exactly "0" counts here; "000" is
            // passed over below and the rest of its line is still read.
            if (!prossimoCampo(campo) || campo.isEmpty() || campo.startsWith(QLatin1Char(';'))
                || campo == QLatin1String("0")) {
                if (!righe_.leggiNonCommento(riga))
                    return false;
                if (riga.startsWith(QLatin1Char('*')))
                    return true;
                impostaCampi(riga);
                continue;
            }
            const ValoreCampo comando = valore(campo);
            if (comando.valore == 0)
                continue;
            if (comando.valore >= 10 && comando.valore <= 13)
                return saltaCarattere(riga);
            esegui(comando);
        }
    }

    // Arcs are not drawn: the character stays empty and the reading goes on at the next one.
    bool saltaCarattere(QString &riga)
    {
        // Strokes read before the arc are dropped too, but pen and scale changes made by then stay
        // in force.
        glifo_->clear();
        while (!righe_.fine()) {
            riga = TogliSpazi(righe_.leggi());
            if (riga.startsWith(QLatin1Char('*')))
                return true;
        }
        return false;
    }

    void esegui(const ValoreCampo &comando)
    {
        switch (comando.valore) {
        case 1: penna_ = 1; return;
        case 2: penna_ = 0; return;
        // The scale is cumulative: "3,2" halves the current one and "4,2" doubles it again.
        case 3: {
            const int n = valore(argomento()).valore;
            if (n == 0)
                throw ErroreFileSupporto(AssegnaTesto(QStringLiteral("divisione per zero")));
            scala_ /= n;
            return;
        }
        case 4: scala_ *= valore(argomento()).valore; return;
        case 5:
        case 6: return;
        // The argument is read and dropped; left in place, it would be run as the next command.
        case 7: argomento(); return;
        case 8: {
            const auto [dx, dy] = spostamento();
            tratto(dx, dy);
            return;
        }
        // The pair (0,0) closes the list and draws nothing: "9,(1,2),(3,0),(0,0)" gives two
        // strokes. Without it the fields run out, and decimale throws on the empty one, so the
        // loop ends.
        case 9:
            for (auto d = spostamento(); d != std::pair{0, 0}; d = spostamento())
                tratto(d.first, d.second);
            return;
        case 14: saltaComando(); return;
        default: break;
        }
        // Whatever is not a command must be a vector, with at least 1 in its upper four bits.
        if (!comando.esadecimale || comando.valore < 16 || comando.valore > 0xFF)
            throw ErroreFileSupporto(AssegnaTesto(QStringLiteral("vettore non valido: %1")).arg(comando.valore));
        // The upper four bits are the length, the lower four the direction: "024" moves by (0,2).
        // On slanted directions the stroke is longer than that number: "021" moves by (2,1), about
        // 2.24.
        const int lunghezza = comando.valore >> 4;
        const auto [sx, sy] = kDirezioni[comando.valore & 0x0F];
        tratto(lunghezza * sx, lunghezza * sy);
    }

    // Command 14 skips the next command with its arguments.
    void saltaComando()
    {
        // The skipped command is read but not run, so pen and scale stay as they were. Its
        // arguments must still be consumed, those of arcs included, as an arc after 14 does not
        // drop the character.
        const int comando = valore(argomento()).valore;
        int argomenti = 0;
        switch (comando) {
        case 3:
        case 4:
        case 7: argomenti = 1; break;
        case 8:
        case 10: argomenti = 2; break;
        case 12: argomenti = 3; break;
        case 11: argomenti = 5; break;
        case 9:
            while (spostamento() != std::pair{0, 0}) {
            }
            return;
        default: break;
        }
        for (int i = 0; i < argomenti; ++i)
            argomento();
    }

    // A displacement "(dx,dy)" of commands 8 and 9, decimal.
    std::pair<int, int> spostamento()
    {
        const int dx = decimale(argomento());
        return {dx, decimale(argomento())};
    }

    // Strokes are stored as length and angle, with the angle brought from atan2's range into 0 to
    // 2π: (0,-2) at scale 1 gives length 2 and 3π/2. A null displacement is stored as well, with
    // length 0.
    void tratto(double dx, double dy)
    {
        const double ex = dx * scala_;
        const double ey = dy * scala_;
        const double lunghezza = std::hypot(ex, ey);
        double angolo = lunghezza == 0 ? 0 : std::atan2(ey, ex);
        if (angolo < 0)
            angolo += 2 * std::numbers::pi;
        glifo_->push_back({penna_, lunghezza, angolo});
    }

    ValoreCampo valore(const QString &campo)
    {
        const auto v = leggiValore(campo);
        if (!v)
            throw nonNumero(TogliSpazi(campo));
        return *v;
    }

    // A definition goes on over the following lines while it ends with ",".
    void impostaCampi(QString riga)
    {
        // The lines are joined before splitting, so a command may have its arguments on the next
        // line, but only after a trailing comma.
        while (riga.endsWith(QLatin1Char(',')) && !righe_.fine())
            riga += TogliSpazi(righe_.leggi());
        campi_ = riga.split(QLatin1Char(','));
        indice_ = 0;
    }

    bool prossimoCampo(QString &campo)
    {
        if (indice_ >= campi_.size())
            return false;
        campo = TogliSpazi(campi_[indice_++]);
        return true;
    }

    // Past the last field the answer is empty, which valore and decimale turn into an error;
    // callers that drop the argument do not notice.
    QString argomento()
    {
        QString campo;
        prossimoCampo(campo);
        return campo;
    }

    LettoreRighe &righe_;
    InfoFonte &fonte_;
    const AvanzamentoLettura &avanzamento_;
    // Points into fonte_.Caratteri and is set by leggi before each character is read.
    std::vector<TrattoFonte> *glifo_ = nullptr;
    QStringList campi_;
    qsizetype indice_ = 0;
    // The pen and the scale carry over from one character to the next.
    std::uint8_t penna_ = 0;
    double scala_ = 1;
};

}  // namespace

void CaricaFileFonte(const QString &file, std::vector<InfoFonte> &lista, RigaMessaggi &messaggi,
                     const AvanzamentoLettura &avanzamento)
{
    if (!IniziaCaricamento(messaggi, file, "Caricamento fonte: %1 ..."))
        return;
    try {
        LettoreRighe righe(file);
        InfoFonte fonte;
        fonte.Nome = file;
        LettoreFonte(righe, fonte, avanzamento).leggi();
        // The font joins the list only once it has been read through, so an error halfway leaves
        // the list as it was.
        lista.push_back(std::move(fonte));
        messaggi.AccodaMessaggio(AssegnaTesto(QStringLiteral("OK")));
    } catch (const ErroreFileSupporto &errore) {
        MessaggioErroreLettura(messaggi, errore.testo());
    }
}

int CercaFonte(const QString &percorso, const std::vector<InfoFonte> &lista)
{
    for (int i = 0; i < int(lista.size()); ++i)
        if (StessoNome(lista[i].Nome, percorso))
            return i;
    return -1;
}

int CaricaFonteVettoriale(const QString &nome, const QString &cartellaTipi, std::vector<InfoFonte> &lista,
                          RigaMessaggi &messaggi)
{
    // The file of that name in any letter case: a drawing written on Windows names "txt.FNT".
    const QString percorso = CercaFileSupporto(nome, {cartellaTipi});
    // A failed load is not remembered: the next request for the same name reads the file and
    // reports the error again.
    if (CercaFonte(percorso, lista) < 0 && QFile::exists(percorso))
        CaricaFileFonte(percorso, lista, messaggi);
    const int indice = CercaFonte(percorso, lista);
    // Positions are answered from 1, so index 0 gives 1, and -1 stands for a font that could not
    // be loaded.
    return indice < 0 ? -1 : indice + 1;
}

// Font files are tried before font names: "arial" matches the file "Arial.ttf" first. The index
// comes from whichever list matched, so it serves for both only if they run in parallel.
std::optional<int> CercaFonteWindows(const QString &nome, const ElencoFontiWindows &elenco)
{
    const QString file = Maiuscolo(nome) + QStringLiteral(".TTF");
    for (int i = 0; i < elenco.FileFontiWindows.size(); ++i)
        if (Maiuscolo(TogliSpazi(QFileInfo(elenco.FileFontiWindows[i]).fileName())) == file)
            return i;
    for (int i = 0; i < elenco.FontiWindows.size(); ++i)
        if (elenco.FontiWindows[i].compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}

// Answers 1 for a stroke font, with numero from 1 up, 2 for a Windows font, with numero as the
// negated index, and 0 for none, leaving nome alone. A Windows font at index 0 also gives numero
// 0, so the result has to be checked, not numero alone.
int ScegliFontePredefinita(bool strokeFirst, QString &nome, int &numero, const QString &cartellaTipi,
                           std::vector<InfoFonte> &lista, const ElencoFontiWindows &elenco, RigaMessaggi &messaggi)
{
    if (strokeFirst) {
        for (const char *candidato : {"MONOTXT.FNT", "TXT.FNT", "SIMPLEX.FNT"}) {
            const int posizione = CaricaFonteVettoriale(QLatin1String(candidato), cartellaTipi, lista, messaggi);
            if (posizione > 0) {
                nome = QLatin1String(candidato);
                numero = posizione;
                return 1;
            }
        }
    }
    for (const char *candidato : {"COURIER", "ARIAL", "VERDANA", "MS SERIF"}) {
        if (const auto indice = CercaFonteWindows(QLatin1String(candidato), elenco)) {
            nome = QLatin1String(candidato);
            numero = -*indice;
            return 2;
        }
    }
    numero = 0;
    return 0;
}

bool ImportaFontiShp(const QStringList &fileScelti, const QString &cartellaTipi)
{
    if (fileScelti.isEmpty())
        return false;
    bool riuscito = true;
    for (const QString &file : fileScelti) {
        const QString destinazione = cartellaTipi + QFileInfo(file).completeBaseName() + QStringLiteral(".FNT");
        // The copy stands before "&&" so that it still runs for the remaining files after one has
        // failed.
        riuscito = CopiaFileConConferma(file, destinazione, true) && riuscito;
    }
    return riuscito;
}

// A height of 3 with factor 1 gives a line distance of 5.
double InterlineaTesto(double altezza, double fattore) { return altezza * 5.0 / 3.0 * fattore; }

// Brings a factor into 0.25 to 4, so 0.1 becomes 0.25 and 9 becomes 4; zero and negative values
// give 1.
double FattoreInterlinea(double fattore)
{
    // Not a number is not above 0 either.
    return fattore > 0 ? std::clamp(fattore, 0.25, 4.0) : 1.0;
}

// The font's own character 10 serves only when no positive spacing is asked for and it has a
// stroke of some length. Otherwise the line feed is one stroke with pen 0 pointing straight down:
// HCar 9 with spacing 1 gives length 15.
std::vector<TrattoFonte> ACapoFonte(const InfoFonte &fonte, double interlinea)
{
    const std::vector<TrattoFonte> &glifo = fonte.Caratteri[10];
    if (!(interlinea > 0) && std::any_of(glifo.begin(), glifo.end(), [](const TrattoFonte &t) { return t.Lunghezza > 0; }))
        return glifo;
    return {TrattoFonte{0, InterlineaTesto(fonte.HCar, interlinea > 0 ? interlinea : 1), 1.5 * std::numbers::pi}};
}

}  // namespace cad
