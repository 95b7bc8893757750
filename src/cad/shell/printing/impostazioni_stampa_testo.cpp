/*
 * Carries the text print settings between an INI file and ImpostazioniStampaTesto, and turns the
 * stored words and numbers into fonts, colours and the printed date and page texts. The body font
 * is built from label texts by FonteCorpo, the header and footer fonts from a FonteMemo by
 * FonteDaMemo; both set their styles through ApplicaStile. Colours pass between names, hexadecimal
 * text and platform numbers through one pair of conversions. Reader and writer spell section and
 * key names separately, so a key renamed in one must be renamed in the other.
 */
#include "cad/shell/printing/impostazioni_stampa_testo.h"

#include "platform/report/report_system.h"

namespace cad {

namespace {

// The name is compared and converted as Latin-1, so it must stay within that character set.
struct ColoreNominato {
    const char *nome;
    int r, g, b;
};
// Searched by colour and by name. Each name and each colour occurs once, which lets a name turned
// into a colour come back as the same name.
constexpr ColoreNominato kColoriTesto[] = {
    {"Nero", 0, 0, 0},         {"Blu", 0, 0, 255},        {"Verde", 0, 255, 0},      {"Rosso", 255, 0, 0},
    {"Azzurro", 0, 255, 255}, {"Magenta", 255, 0, 255}, {"Giallo", 255, 255, 0}, {"Bianco", 255, 255, 255},
};

// The order must match the flags in flagStile, because both are indexed with the same number. No
// word may contain another, since ApplicaStile looks for them as substrings.
const char *const kParoleStile[] = {"Grassetto", "Corsivo", "Sottolineato", "Barrato"};

// Gives a writable pointer into f, valid as long as f lives. The index is 0 to 3 and is not
// checked.
bool *flagStile(report::Font &f, int i)
{
    bool *flag[] = {&f.bold, &f.italic, &f.underline, &f.strikeOut};
    return flag[i];
}

// Builds both spellings of the styles. Bold and italic give "Grassetto+Corsivo" without dopoOgni
// and "Grassetto+Corsivo+" with it; no style at all gives "Normale" or an empty text.
QString paroleStile(const report::Font &f, bool dopoOgni)
{
    // flagStile needs a font it may change, so the const one is copied first.
    report::Font copia = f;
    QStringList parole;
    for (int i = 0; i < 4; ++i)
        if (*flagStile(copia, i))
            parole << QString::fromLatin1(kParoleStile[i]);
    if (dopoOgni)
        return parole.isEmpty() ? QString() : parole.join(QLatin1Char('+')) + QLatin1Char('+');
    return parole.isEmpty() ? QStringLiteral("Normale") : parole.join(QLatin1Char('+'));
}

// Position keys: 0 to 2, or the window's own choice.
int posizione(const IniFile &ini, const char *sezione, int predefinita, int fuoriIntervallo)
{
    const int v = ini.readInteger(QString::fromLatin1(sezione), QStringLiteral("Posizione"), predefinita);
    // A missing key and a bad value are separate cases: with predefinita 0 and fuoriIntervallo -1,
    // a missing key gives 0 but a stored 7 gives -1.
    return v >= 0 && v <= 2 ? v : fuoriIntervallo;
}

// The font keys sit in the header's or footer's own section, beside its other keys. Name and size
// fall back on the defaults of FonteMemo, the colour on 0, which is black.
FonteMemo leggiMemo(const IniFile &ini, const QString &sezione)
{
    FonteMemo m;
    m.Nome = ini.readString(sezione, QStringLiteral("NomeFonte"), m.Nome);
    m.Dimensione = ini.readInteger(sezione, QStringLiteral("DimensioneFonte"), m.Dimensione);
    m.Stile = ini.readString(sezione, QStringLiteral("StileFonte"));
    m.Colore = ini.readInteger(sezione, QStringLiteral("ColoreFonte"), 0);
    return m;
}

void scriviMemo(IniFile &ini, const QString &sezione, const FonteMemo &m)
{
    ini.writeString(sezione, QStringLiteral("NomeFonte"), m.Nome);
    ini.writeInteger(sezione, QStringLiteral("DimensioneFonte"), m.Dimensione);
    ini.writeString(sezione, QStringLiteral("StileFonte"), m.Stile);
    ini.writeInteger(sezione, QStringLiteral("ColoreFonte"), m.Colore);
}

// Two is a minimum width: 7 becomes "07", while a longer number keeps all its digits.
QString dueCifre(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

}  // namespace

// Where the default passed is a field of s, it is still the struct's initial value, so a changed
// initialiser also changes what a missing key gives. Where it is written out here, both places
// must be kept equal. Apart from the three positions, values are taken without a range check.
ImpostazioniStampaTesto LeggiImpostazioniStampaTesto(const IniFile &ini)
{
    ImpostazioniStampaTesto s;
    const QString ft = QStringLiteral("FONTETESTO"), mg = QStringLiteral("MARGINI"), gr = QStringLiteral("GRIGLIA"),
                  in = QStringLiteral("INTESTAZIONE"), bmp = QStringLiteral("BMP"), co = QStringLiteral("CORNICE"),
                  dt = QStringLiteral("DATA/ORA"), pp = QStringLiteral("PIEDIPAGINA"), np = QStringLiteral("NUMEROPAGINA");
    s.NomeFonte = ini.readString(ft, QStringLiteral("Nome"), s.NomeFonte);
    // Kept as text: a size that is not a number gets through here and is refused only in
    // FonteCorpo.
    s.Dimensione = ini.readString(ft, QStringLiteral("Dimensione"), s.Dimensione);
    s.Effetti = ini.readString(ft, QStringLiteral("Stile"), s.Effetti);
    s.Colore = ini.readString(ft, QStringLiteral("Colore"), s.Colore);
    s.MargSup = ini.readInteger(mg, QStringLiteral("Superiore"), s.MargSup);
    s.MargInf = ini.readInteger(mg, QStringLiteral("Inferiore"), s.MargInf);
    s.MargDx = ini.readInteger(mg, QStringLiteral("Destro"), s.MargDx);
    s.MargSx = ini.readInteger(mg, QStringLiteral("Sinistro"), s.MargSx);
    s.GrigliaVerticale = ini.readBool(gr, QStringLiteral("Verticale"), false);
    s.GrigliaOrizzontale = ini.readBool(gr, QStringLiteral("Orizzontale"), false);
    s.LineeEsterne = ini.readBool(gr, QStringLiteral("LineeEsterne"), false);
    s.DistGriglia = ini.readString(gr, QStringLiteral("Distanza"), s.DistGriglia);

    s.StampaIntestazione = ini.readBool(in, QStringLiteral("Abilita"), true);
    // The count decides what is read: 2 reads Riga0 and Riga1 and ignores a Riga2, while zero or
    // less leaves the header without lines. A missing line still adds an entry, so later lines
    // keep their place.
    const int righe = ini.readInteger(in, QStringLiteral("NumRighe"), 0);
    for (int i = 0; i < righe; ++i)
        s.StringaIntestazione << ini.readString(in, QStringLiteral("Riga%1").arg(i));
    s.AllineamentoInt = ini.readInteger(in, QStringLiteral("Allineamento"), 0);
    s.PrimaOTutte = ini.readInteger(in, QStringLiteral("PrimaOTutte"), 0);
    s.FonteIntestazione = leggiMemo(ini, in);
    s.InserireBmp = ini.readBool(bmp, QStringLiteral("Abilita"), false);
    s.NomeFile = ini.readString(bmp, QStringLiteral("NomeFile"));
    s.PosizioneBmp = posizione(ini, "BMP", 0, 0);
    s.BmpLarghezza = ini.readString(bmp, QStringLiteral("Larghezza"), s.BmpLarghezza);
    s.BmpAltezza = ini.readString(bmp, QStringLiteral("Altezza"), s.BmpAltezza);
    s.Cornice = ini.readInteger(co, QStringLiteral("Tipo"), 0);
    s.CorniceArrotondata = ini.readBool(co, QStringLiteral("Arrotondata"), false);
    s.OmbraCornice = ini.readBool(co, QStringLiteral("Ombra"), false);
    s.InserireDataOra = ini.readBool(dt, QStringLiteral("Abilita"), true);
    s.FormatoDataOra = ini.readString(dt, QStringLiteral("Formato"), s.FormatoDataOra);
    s.PosizioneDataOra = posizione(ini, "DATA/ORA", 2, 2);
    s.DimDataOra = ini.readInteger(dt, QStringLiteral("Dimensione"), 10);

    s.StampaPieDiPagina = ini.readBool(pp, QStringLiteral("Abilita"), true);
    s.StringaPieDiPagina = ini.readString(pp, QStringLiteral("Testo"));
    s.FontePieDiPagina = leggiMemo(ini, pp);
    s.AllineamentoPie = ini.readInteger(pp, QStringLiteral("Allineamento"), 0);
    s.InserirePagina = ini.readBool(np, QStringLiteral("Abilita"), false);
    s.FormatoPagina = ini.readString(np, QStringLiteral("Formato"), s.FormatoPagina);
    // The only position whose fallback for a bad value differs from its default for a missing key.
    s.PosizionePagina = posizione(ini, "NUMEROPAGINA", 0, -1);
    s.InizioPagina = ini.readInteger(np, QStringLiteral("Inizio"), 1);
    s.Separatore = ini.readInteger(QStringLiteral("SEPARATORE"), QStringLiteral("Tipo"), 0);
    s.TutteONoPrima = ini.readInteger(QStringLiteral("TUTTEONOPRIMA"), QStringLiteral("Tipo"), 0);
    return s;
}

void ScriviImpostazioniStampaTesto(IniFile &ini, const ImpostazioniStampaTesto &s)
{
    const QString ft = QStringLiteral("FONTETESTO"), mg = QStringLiteral("MARGINI"), gr = QStringLiteral("GRIGLIA"),
                  in = QStringLiteral("INTESTAZIONE"), bmp = QStringLiteral("BMP"), co = QStringLiteral("CORNICE"),
                  dt = QStringLiteral("DATA/ORA"), pp = QStringLiteral("PIEDIPAGINA"), np = QStringLiteral("NUMEROPAGINA");
    // Anything but 0 or 1 becomes 2, so a page number position of -1 is read back as 2 the next
    // time.
    const auto pos = [](int p) { return p == 0 ? 0 : p == 1 ? 1 : 2; };
    ini.writeString(ft, QStringLiteral("Nome"), s.NomeFonte);
    ini.writeString(ft, QStringLiteral("Dimensione"), s.Dimensione);
    ini.writeString(ft, QStringLiteral("Stile"), s.Effetti);
    ini.writeString(ft, QStringLiteral("Colore"), s.Colore);
    ini.writeInteger(mg, QStringLiteral("Superiore"), s.MargSup);
    ini.writeInteger(mg, QStringLiteral("Inferiore"), s.MargInf);
    ini.writeInteger(mg, QStringLiteral("Destro"), s.MargDx);
    ini.writeInteger(mg, QStringLiteral("Sinistro"), s.MargSx);
    ini.writeBool(gr, QStringLiteral("Verticale"), s.GrigliaVerticale);
    ini.writeBool(gr, QStringLiteral("Orizzontale"), s.GrigliaOrizzontale);
    ini.writeBool(gr, QStringLiteral("LineeEsterne"), s.LineeEsterne);
    ini.writeString(gr, QStringLiteral("Distanza"), s.DistGriglia.trimmed());

    ini.writeBool(in, QStringLiteral("Abilita"), s.StampaIntestazione);
    // Lines of an earlier, longer header would otherwise stay behind the new count.
    for (const QString &k : ini.keys(in))
        if (k.startsWith(QStringLiteral("Riga"), Qt::CaseInsensitive))
            ini.deleteKey(in, k);
    // The new lines must be written after the deletion above, which would otherwise remove them
    // too. NumRighe does not begin with "Riga" and is spared; a new key of this section that did
    // would be deleted at each save.
    ini.writeInteger(in, QStringLiteral("NumRighe"), int(s.StringaIntestazione.size()));
    for (int i = 0; i < s.StringaIntestazione.size(); ++i)
        ini.writeString(in, QStringLiteral("Riga%1").arg(i), s.StringaIntestazione[i]);
    ini.writeInteger(in, QStringLiteral("Allineamento"), s.AllineamentoInt);
    ini.writeInteger(in, QStringLiteral("PrimaOTutte"), s.PrimaOTutte);
    scriviMemo(ini, in, s.FonteIntestazione);
    ini.writeBool(bmp, QStringLiteral("Abilita"), s.InserireBmp);
    ini.writeString(bmp, QStringLiteral("NomeFile"), s.NomeFile.trimmed());
    ini.writeInteger(bmp, QStringLiteral("Posizione"), pos(s.PosizioneBmp));
    ini.writeString(bmp, QStringLiteral("Larghezza"), s.BmpLarghezza);
    ini.writeString(bmp, QStringLiteral("Altezza"), s.BmpAltezza);
    ini.writeInteger(co, QStringLiteral("Tipo"), s.Cornice);
    ini.writeBool(co, QStringLiteral("Arrotondata"), s.CorniceArrotondata);
    ini.writeBool(co, QStringLiteral("Ombra"), s.OmbraCornice);
    ini.writeBool(dt, QStringLiteral("Abilita"), s.InserireDataOra);
    ini.writeString(dt, QStringLiteral("Formato"), s.FormatoDataOra.trimmed());
    ini.writeInteger(dt, QStringLiteral("Posizione"), pos(s.PosizioneDataOra));
    ini.writeInteger(dt, QStringLiteral("Dimensione"), s.DimDataOra);

    ini.writeBool(pp, QStringLiteral("Abilita"), s.StampaPieDiPagina);
    ini.writeString(pp, QStringLiteral("Testo"), s.StringaPieDiPagina);
    scriviMemo(ini, pp, s.FontePieDiPagina);
    ini.writeInteger(pp, QStringLiteral("Allineamento"), s.AllineamentoPie);
    ini.writeBool(np, QStringLiteral("Abilita"), s.InserirePagina);
    ini.writeString(np, QStringLiteral("Formato"), s.FormatoPagina);
    ini.writeInteger(np, QStringLiteral("Posizione"), pos(s.PosizionePagina));
    ini.writeInteger(np, QStringLiteral("Inizio"), s.InizioPagina);
    ini.writeInteger(QStringLiteral("SEPARATORE"), QStringLiteral("Tipo"), s.Separatore);
    ini.writeInteger(QStringLiteral("TUTTEONOPRIMA"), QStringLiteral("Tipo"), s.TutteONoPrima);
}

// The match is exact and ignores transparency; a shade one step off a named colour is given as its
// number.
QString NomeColoreTesto(const QColor &colore)
{
    for (const ColoreNominato &c : kColoriTesto)
        if (colore.red() == c.r && colore.green() == c.g && colore.blue() == c.b)
            return QString::fromLatin1(c.nome);
    // Red is the low byte and so comes last: red 255, green 128, blue 0 gives "000080FF".
    return QStringLiteral("%1").arg(NumeroColore(colore), 8, 16, QLatin1Char('0')).toUpper();
}

// Reads back what NomeColoreTesto writes, with names in either case and blanks around them
// allowed. "000080FF" gives red 255, green 128, blue 0; an empty text gives black.
QColor ColoreDaNomeTesto(const QString &testo)
{
    const QString t = testo.trimmed();
    for (const ColoreNominato &c : kColoriTesto)
        if (t.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0)
            return QColor(c.r, c.g, c.b);
    bool ok = false;
    // Parsed as unsigned so that eight digits with the top bit set are accepted too;
    // ColoreDaNumero then ignores the highest byte.
    const uint numero = t.toUInt(&ok, 16);
    return ok ? ColoreDaNumero(int(numero)) : QColor(Qt::black);
}

// Each mask keeps one byte, so a negative number also gives components from 0 to 255.
QColor ColoreDaNumero(int numero) { return QColor(numero & 0xFF, (numero >> 8) & 0xFF, (numero >> 16) & 0xFF); }

// The inverse of ColoreDaNumero for opaque colours; transparency is lost. The result lies between
// 0 and 0xFFFFFF.
int NumeroColore(const QColor &colore) { return colore.red() | (colore.green() << 8) | (colore.blue() << 16); }

// Assigns all four flags, so it also clears styles: "Normale" or an empty text leaves a plain
// font. Searching for substrings makes the order of the words and a trailing "+" irrelevant, so
// both spellings of paroleStile can be read.
void ApplicaStile(report::Font &fonte, const QString &parole)
{
    for (int i = 0; i < 4; ++i)
        *flagStile(fonte, i) = parole.contains(QLatin1String(kParoleStile[i]), Qt::CaseInsensitive);
}

QString EffettiFonte(const report::Font &fonte) { return paroleStile(fonte, false); }

QString StileFonteMemo(const report::Font &fonte) { return paroleStile(fonte, true); }

report::Font FonteDaMemo(const FonteMemo &m)
{
    report::Font f;
    f.name = m.Nome.trimmed();
    f.size = m.Dimensione;
    f.color = ColoreDaNumero(m.Colore);
    ApplicaStile(f, m.Stile);
    return f;
}

FonteMemo MemoDaFonte(const report::Font &f)
{
    // The values follow the member order of FonteMemo; swapping Nome and Stile there would still
    // compile but mix them up. Adding 0.5 before the cut rounds the size: 9.5 becomes 10, 10.4
    // stays 10.
    return {f.name, int(f.size + 0.5), StileFonteMemo(f), NumeroColore(f.color)};
}

report::Font FonteCorpo(const ImpostazioniStampaTesto &s)
{
    report::Font f;
    f.name = s.NomeFonte.trimmed();
    bool ok = false;
    // Only a whole number passes; "10.5" and an empty text both lead to the error. Colour and
    // style have fallbacks and never fail.
    f.size = s.Dimensione.trimmed().toInt(&ok);
    if (!ok)
        throw report::Error(QStringLiteral("'%1' non è una dimensione valida del carattere").arg(s.Dimensione.trimmed()));
    f.color = ColoreDaNomeTesto(s.Colore);
    ApplicaStile(f, s.Effetti);
    return f;
}

// quando must hold a valid date: QDate gives month 0 for an invalid one, and the month names are
// indexed with the month minus one.
QString FormattaDataOra(const QString &formato, const QDateTime &quando)
{
    // Sunday comes first because dayOfWeek runs from 1 for Monday to 7 for Sunday, and 7 % 7 is 0.
    // The accented names need the UTF-8 conversion below.
    static const char *const giorni[] = {"Domenica", "Lunedì",  "Martedì", "Mercoledì",
                                         "Giovedì",  "Venerdì", "Sabato"};
    static const char *const mesi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                       "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    const QDate d = quando.date();
    const QTime t = quando.time();
    // One pass: a replacement is never read again as a code.
    QString esito;
    for (int i = 0; i < formato.size(); ++i) {
        // The null character stands for "no code here", either because this is not a "%" or
        // because it is the last character. It matches no case and falls to the default.
        const QChar c = i + 1 < formato.size() && formato[i] == QLatin1Char('%') ? formato[i + 1] : QChar();
        QString sostituto;
        bool codice = true;
        switch (c.unicode()) {
        case 'g': sostituto = dueCifre(d.day()); break;
        case 'G': sostituto = QString::fromUtf8(giorni[d.dayOfWeek() % 7]); break;
        case 'm': sostituto = dueCifre(d.month()); break;
        case 'M': sostituto = QString::fromUtf8(mesi[d.month() - 1]); break;
        // Century and year are the two halves of the number: 2024 gives "20" and "24", so "%s%a"
        // prints the full year.
        case 's': sostituto = dueCifre(d.year() / 100); break;
        case 'a': sostituto = dueCifre(d.year() - 100 * (d.year() / 100)); break;
        case 'o': sostituto = dueCifre(t.hour()); break;
        case 'n': sostituto = dueCifre(t.minute()); break;
        case 'c': sostituto = dueCifre(t.second()); break;
        default: codice = false;
        }
        if (codice) {
            esito += sostituto;
            // Steps over the code letter as well as the "%". With an unknown code only the "%" is
            // copied and the next character is examined afresh, so on the 5th "%%g" gives "%05".
            ++i;
        } else {
            esito += formato[i];
        }
    }
    return esito;
}

QString FormattaPagina(const QString &formato, int numero)
{
    QString f = formato;
    // replace changes the string in place, hence the copy. "Pagina %p" with 3 gives "Pagina 3";
    // the match is case-sensitive, so "%P" stays as it is.
    return f.replace(QStringLiteral("%p"), QString::number(numero));
}

}  // namespace cad
