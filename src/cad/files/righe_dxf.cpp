/*
 * Splits a DXF held whole in memory into lines and turns those lines into group codes, handles,
 * numbers and text. Loading from a path fills the buffer first and then picks the encoding,
 * because that choice is itself read from the header. Reading moves one shared position forward,
 * and the lines handed out are views into the buffer, so they must not outlive it. The pair
 * routines build on that position and count on it standing at a code line when they start. Number
 * conversions work on raw bytes and come in two kinds, one returning an empty optional and one
 * throwing on bad input.
 */
#include "cad/files/righe_dxf.h"

#include "cad/base/file_supporto.h"
#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/base/windows1252.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace cad {

namespace {

bool cifra(char c) { return c >= '0' && c <= '9'; }

// Touches a to z alone, so bytes of 0x80 and above pass unchanged and the locale plays no part.
char maiuscola(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool ascii(QByteArrayView v)
{
    for (const char c : v)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The value line two lines after the first line equal to the name, within the header.
QByteArrayView variabileHeader(const QByteArray &dati, QByteArrayView nome)
{
    RigheDXF righe = RigheDXF::DaTesto(QByteArray::fromRawData(dati.constData(), dati.size()));
    while (!righe.fine()) {
        const QByteArrayView riga = righe.leggi();
        if (EParola(riga, nome)) {
            righe.leggi();
            return Taglia(righe.leggi());
        }
        // The header stands first; a file without one has nothing to say here.
        if (EParola(riga, {"ENDSEC", "ENTITIES", "TABLES", "BLOCKS"}))
            break;
    }
    return {};
}

// "\U+XXXX" escapes, which files carry for characters outside their code page.
QString conCaratteri(const QString &testo)
{
    QString r;
    r.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        // The full form takes 7 characters, so the bound keeps both the tests here and the slice
        // of 4 digits inside the text.
        const bool escape = testo[i] == QLatin1Char('\\') && i + 7 <= testo.size()
                         && (testo[i + 1] == QLatin1Char('U') || testo[i + 1] == QLatin1Char('u'))
                         && testo[i + 2] == QLatin1Char('+');
        if (escape) {
            const QStringView cifre = QStringView(testo).sliced(i + 3, 4);
            // The test below 128 comes first because isxdigit is defined only for unsigned char
            // values and EOF. A sequence with a bad digit stays in the text as written.
            bool ok = std::all_of(cifre.begin(), cifre.end(),
                                  [](QChar c) { return c.unicode() < 128 && std::isxdigit(c.unicode()); });
            const uint codice = ok ? cifre.toUInt(&ok, 16) : 0;
            if (ok) {
                // Each escape yields one UTF-16 unit, so "\U+00E8" becomes "è", and two
                // consecutive escapes can form a surrogate pair.
                r += QChar(char16_t(codice));
                // Six here plus the loop's own increment step over the 7 characters.
                i += 6;
                continue;
            }
        }
        r += testo[i];
    }
    return r;
}

[[noreturn]] void numeroNonValido(QByteArrayView testo, const char *formato)
{
    const QByteArrayView t = Taglia(testo);
    // The cut to 200 bytes comes before decoding, so a huge line is not converted whole just to
    // show its first 40 characters. With no reader at hand, the bytes are decoded as Windows-1252
    // whatever the file's encoding.
    const QString valore = daWindows1252(t.first(std::min<qsizetype>(t.size(), 200)));
    throw ErroreFileSupporto(AssegnaTesto(QString::fromUtf8(formato)).arg(ValoreLeggibile(valore)));
}

}  // namespace

RigheDXF::RigheDXF(const QString &percorso)
{
    QFile file(percorso);
    if (!file.exists())
        throw ErroreFileSupporto(AssegnaTesto(QStringLiteral("Il file \"%1\" non esiste")).arg(percorso));
    if (!file.open(QIODevice::ReadOnly))
        throw ErroreFileSupporto(AssegnaTesto(QStringLiteral("Impossibile leggere il file \"%1\"")).arg(percorso));
    dati_ = file.readAll();
    // readAll returns whatever it got and reports no failure itself, so a read broken off midway
    // shows only in the error state.
    if (file.error() != QFileDevice::NoError)
        throw ErroreFileSupporto(AssegnaTesto(QStringLiteral("Errore di lettura del file \"%1\"")).arg(percorso));
    if (dati_.startsWith("AutoCAD Binary DXF"))
        throw ErroreFileSupporto(
            AssegnaTesto(QStringLiteral("Il file \"%1\" è un DXF binario: il programma legge solo i DXF di testo. "
                                        "Salvarlo come DXF di testo (ASCII) e riaprirlo"))
                .arg(percorso));
    scegliCodifica();
}

QByteArrayView RigheDXF::variabile(QByteArrayView nome) const { return variabileHeader(dati_, nome); }

// Does not call scegliCodifica: the text is decoded as Windows-1252 and a byte order mark is not
// skipped. This also keeps scegliCodifica, which comes here through variabileHeader, from calling
// itself.
RigheDXF RigheDXF::DaTesto(const QByteArray &testo)
{
    RigheDXF righe;
    righe.dati_ = testo;
    return righe;
}

void RigheDXF::scegliCodifica()
{
    // A byte order mark settles the encoding before the header is consulted, and reading starts
    // after it so that the first code line is a clean number.
    if (dati_.startsWith("\xEF\xBB\xBF")) {
        prossima_ = 3;
        codifica_ = Utf8;
        return;
    }
    const QByteArrayView versione = variabileHeader(dati_, "$ACADVER");
    if (versione.size() >= 6 && EParola(versione.first(2), "AC")) {
        int numero = 0;
        const auto [fine, errore] = std::from_chars(versione.data() + 2, versione.data() + versione.size(), numero);
        // "AC1021" gives 1021 and selects UTF-8; "AC1015" gives 1015 and goes on to the code page.
        if (errore == std::errc() && numero >= 1021) {
            codifica_ = Utf8;
            return;
        }
    }
    const QByteArray pagina = variabileHeader(dati_, "$DWGCODEPAGE").toByteArray().toUpper();
    if (pagina.isEmpty() || pagina == "ANSI_1252")
        return;
    // Rewrites the header's name into one the decoder may know: "ANSI_1251" becomes "windows-1251"
    // and "DOS850" becomes "IBM850". If no converter is found, the encoding stays Windows-1252.
    QByteArray nome = pagina;
    if (pagina.startsWith("ANSI_"))
        nome = "windows-" + pagina.mid(5);
    else if (pagina.startsWith("DOS"))
        nome = "IBM" + pagina.mid(3);
    QStringDecoder decodifica(nome.constData());
    if (!decodifica.isValid() && pagina.startsWith("ANSI_"))
        decodifica = QStringDecoder(("cp" + pagina.mid(5)).constData());
    if (decodifica.isValid()) {
        decodifica_ = std::move(decodifica);
        codifica_ = CodePage;
    }
}

QByteArrayView RigheDXF::leggi()
{
    const qsizetype inizio = prossima_;
    const qsizetype n = dati_.size();
    const char *dati = dati_.constData();
    qsizetype i = inizio;
    while (i < n && dati[i] != '\n' && dati[i] != '\r')
        ++i;
    ultima_ = QByteArrayView(dati + inizio, i - inizio);
    // CR followed by LF is consumed as one line end; a lone CR or LF also ends a line. At the end
    // of the data the result is empty, just like a blank line, so callers tell them apart with
    // fine().
    if (i < n && dati[i] == '\r')
        ++i;
    if (i < n && dati[i] == '\n')
        ++i;
    prossima_ = i;
    return ultima_;
}

QByteArrayView RigheDXF::prossima() const
{
    const char *dati = dati_.constData();
    qsizetype i = prossima_;
    while (i < dati_.size() && dati[i] != '\n' && dati[i] != '\r')
        ++i;
    return QByteArrayView(dati + prossima_, i - prossima_);
}

bool RigheDXF::vuoto() const
{
    const QByteArrayView tutto(dati_);
    // The mark has to be cut off by hand, since Taglia drops only bytes up to 32. The whole buffer
    // is examined, wherever reading has got to.
    return Taglia(tutto.startsWith("\xEF\xBB\xBF") ? tutto.sliced(3) : tutto).isEmpty();
}

QString RigheDXF::testo(QByteArrayView valore) const
{
    QString s;
    if (ascii(valore)) {
        s = QString::fromLatin1(valore);
    } else {
        switch (codifica_) {
        case Utf8: s = QString::fromUtf8(valore); break;
        case CodePage:
            // The decoder keeps state between calls; without the reset, a value ending in half a
            // multibyte character would spoil the next one.
            decodifica_.resetState();
            s = decodifica_.decode(valore);
            break;
        default: s = daWindows1252(valore); break;
        }
    }
    // The byte test is a cheap filter. In some double-byte code pages a backslash byte can be the
    // second half of a character, so the decoded text is checked too.
    if (valore.contains('\\') && s.contains(QLatin1String("\\U+"), Qt::CaseInsensitive))
        s = conCaratteri(s);
    return s;
}

QByteArrayView Taglia(QByteArrayView riga)
{
    qsizetype inizio = 0, fine = riga.size();
    // Without the unsigned cast, accented bytes would be negative where char is signed and would
    // be trimmed as blanks.
    while (inizio < fine && static_cast<unsigned char>(riga[inizio]) <= 32)
        ++inizio;
    while (fine > inizio && static_cast<unsigned char>(riga[fine - 1]) <= 32)
        --fine;
    return riga.sliced(inizio, fine - inizio);
}

bool EParola(QByteArrayView riga, QByteArrayView parola)
{
    // Only the line is raised to upper case, so a keyword given with lower case letters never
    // matches.
    const QByteArrayView t = Taglia(riga);
    if (t.size() != parola.size())
        return false;
    for (qsizetype i = 0; i < t.size(); ++i)
        if (maiuscola(t[i]) != parola[i])
            return false;
    return true;
}

bool EParola(QByteArrayView riga, std::initializer_list<QByteArrayView> parole)
{
    for (const QByteArrayView p : parole)
        if (EParola(riga, p))
            return true;
    return false;
}

int CodiceDXF(QByteArrayView riga)
{
    const QByteArrayView t = Taglia(riga);
    // Nine digits at most keep the sum within an int. Signs are refused, so "-5" also gives -1.
    if (t.isEmpty() || t.size() > 9)
        return -1;
    int codice = 0;
    for (const char c : t) {
        if (!cifra(c))
            return -1;
        codice = codice * 10 + (c - '0');
    }
    return codice;
}

void LeggiCoppiaDXF(RigheDXF &righe, QByteArrayView &codice, QByteArrayView &valore)
{
    codice = Taglia(righe.leggi());
    // Left untrimmed because leading blanks may belong to a text.
    valore = righe.leggi();
}

void SaltaEntitaDXF(RigheDXF &righe)
{
    while (!righe.fine()) {
        // Returns with the "0" already consumed, so the next line read is the keyword of the
        // following record.
        if (CodiceDXF(righe.leggi()) == 0)
            return;
        righe.leggi();
    }
}

void CercaCoppiaDXF(RigheDXF &righe, std::initializer_list<int> codici, bool provaCorrente, QByteArrayView &valore,
                    QByteArrayView &codice, std::initializer_list<QByteArrayView> valori)
{
    // Captures by reference, so each call tests the pair just read. If the file ends without a
    // match, codice and valore hold the last pair, and the caller has to check them.
    const auto trovata = [&] {
        const int c = CodiceDXF(codice);
        for (const int cercato : codici)
            if (c == cercato)
                return true;
        return EParola(valore, valori);
    };
    if (provaCorrente && trovata())
        return;
    while (!righe.fine()) {
        LeggiCoppiaDXF(righe, codice, valore);
        if (trovata())
            return;
    }
}

std::int64_t ConvertiGestoreDXF(QByteArrayView testo)
{
    const QByteArrayView t = Taglia(testo);
    if (t.isEmpty())
        return 0;
    std::uint64_t valore = 0;
    for (const char c : t) {
        int d;
        if (cifra(c))
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return 0;
        valore = valore * 16 + std::uint64_t(d);
        // Checked after every digit, so the 64-bit value cannot overflow, while leading zeros do
        // no harm. "FFFFFFFF" passes and becomes -1.
        if (valore > 0xFFFFFFFFull)
            return 0;
    }
    return std::int32_t(std::uint32_t(valore));
}

std::optional<double> ConvertiRealeDXF(QByteArrayView testo)
{
    // Sign, digits, an optional point with digits, an optional exponent: nothing else.
    QByteArrayView t = Taglia(testo);
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
    int cifre = 0;
    while (i < n && cifra(t[i]))
        ++i, ++cifre;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && cifra(t[i]))
            ++i, ++cifre;
    }
    // Counts digits on both sides of the point: "5." and ".5" pass, "." and "-" do not.
    if (cifre == 0)
        return std::nullopt;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        int esponente = 0;
        while (i < n && cifra(t[i]))
            ++i, ++esponente;
        if (esponente == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    // from_chars does not accept a leading plus sign.
    if (t.startsWith('+'))
        t = t.sliced(1);
    double valore = 0;
    const auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), valore);
    // A well-formed number can still be out of range, such as "1e999", and gives none.
    if (errore != std::errc() || fine != t.data() + t.size() || !std::isfinite(valore))
        return std::nullopt;
    return valore;
}

std::optional<int> ConvertiInteroDXF(QByteArrayView testo)
{
    const QByteArrayView t = Taglia(testo);
    // Plain decimal numbers directly; hexadecimal forms and the limits through the number parser.
    if (!t.isEmpty() && t.size() <= 9) {
        qsizetype i = t[0] == '-' || t[0] == '+' ? 1 : 0;
        int valore = 0;
        // A lone sign has no digits and is not taken here. Up to 9 characters, the sum fits an
        // int.
        bool valido = i < t.size();
        for (; i < t.size() && valido; ++i) {
            valido = cifra(t[i]);
            valore = valore * 10 + (t[i] - '0');
        }
        if (valido)
            return t[0] == '-' ? -valore : valore;
    }
    if (t.size() > 40)
        return std::nullopt;
    return ConvertiIntero(QString::fromLatin1(t));
}

double RealeDXF(QByteArrayView testo)
{
    if (const auto valore = ConvertiRealeDXF(testo))
        return *valore;
    numeroNonValido(testo, "'%1' non è un numero valido");
}

int InteroDXF(QByteArrayView testo)
{
    if (const auto valore = ConvertiInteroDXF(testo))
        return *valore;
    numeroNonValido(testo, "'%1' non è un numero intero valido");
}

QString ValoreLeggibile(const QString &valore)
{
    constexpr qsizetype kMassimo = 40;
    // The mark is added after the cut, so 41 characters come out as 40 plus the three dots.
    return valore.size() <= kMassimo ? valore : valore.left(kMassimo) + QStringLiteral("...");
}

}  // namespace cad
