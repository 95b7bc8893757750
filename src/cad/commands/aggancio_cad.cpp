/*
 * Turns the settings of an outside CAD program into a running link. The upper routines convert
 * between the [AGGANCIO] keys, the "§" records and CampiApplicazione; ParametriUltimoCAD gathers
 * one program's settings into ParametriAggancio, and CollegaProgrammaEsterno carries the link out.
 * That method checks the prototype and the names and asks its question before it touches a file,
 * then writes the DXF, prepares a script or an argument list, and starts the program last. The
 * last used program is kept under two keys: a non-empty "UltimoCAD2" (user programs) wins over
 * "UltimoCAD" (fixed ones).
 */
#include "cad/commands/aggancio_cad.h"

#include "cad/base/cartella_temporanea.h"
#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/base/windows1252.h"
#include "cad/files/formato_dxf.h"
#include "cad/files/scrittore_dxf.h"
#include "platform/os/output_file.h"
#include "platform/os/program_start.h"
#include "platform/ui/hourglass.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace cad {

namespace {

const QString kSezioneAggancio = QStringLiteral("AGGANCIO");
// Has two uses: it parts the fields of a user record and also opens the markers "§N" and "§n"
// inside the parameters, which are therefore kept as the last field.
const QChar kSeparatore = QChar(0x00A7);  // "§"
// Splits into the name, the folder with the opening quote, the file with the closing quote, preset
// 8, no prototype and empty parameters. Folder and file joined give one quoted path, the form
// ProgrammaDaTesto expects.
const QString kRecordPredefinito = QStringLiteral("AutoCAD 2000§\"C:\\Programmi\\Acad2000\\§acad.exe\"§8§0§");
const QString kScript = QStringLiteral("AGGANCIO.SCR");
// Stand-ins for the two file names while the parameters are split, so that no character of a
// name can change how the line is split.
const QChar kSegnaD = QChar(0xE000);
// Both signs lie in Unicode's private use area, so they do not meet the ordinary characters of a
// parameter line.
const QChar kSegnaN = QChar(0xE001);

// The key of one fixed program: "DirApp" and 3 give "DirApp3".
QString chiave(const char *nome, int n) { return QLatin1String(nome) + QString::number(n); }

QString q(const QString &testo) { return QLatin1Char('"') + testo + QLatin1Char('"'); }

// Counts from 1. A field beyond the end comes back empty, so a short record can still be read.
QString campo(const QStringList &campi, int numero) { return campi.value(numero - 1); }

// The text rebuilt around the first marker: before it, the name in double quotes, and up to a
// second marker; what follows the second is dropped.
QString sostituisciMarcatore(const QString &testo, const QString &marcatore, QChar segno)
{
    const int primo = testo.indexOf(marcatore);
    if (primo < 0)
        return testo;
    // With the marker "§N", the text "/a §N /b §N /c" becomes "/a ", the sign in quotes, and " /b
    // ": the second marker and "/c" are gone. With a single marker the whole tail stays.
    const int inizio = primo + int(marcatore.size());
    const int secondo = testo.indexOf(marcatore, inizio);
    const QString dopo = secondo < 0 ? testo.mid(inizio) : testo.mid(inizio, secondo - inizio);
    return testo.left(primo) + q(QString(segno)) + dopo;
}

// A name that a script line can carry: no control character (it would end the line or the
// command) and every character in the code page the script is written in.
bool nomeScriptValido(const QString &nome)
{
    // An empty name passes, which lets the caller hand in an empty text for a prototype that is
    // not used.
    for (const QChar c : nome)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    bool completo = true;
    aWindows1252(nome, &completo);
    return completo;
}

}  // namespace

// The position in this list is the kind, and it is also the number at the end of the stored keys
// and the case in the script routines. Moving an entry would attach existing settings to another
// program.
QStringList DidascalieApplicazioni()
{
    return {QStringLiteral("AutoCAD 12"),       QStringLiteral("AutoCAD 13"),        QStringLiteral("AutoCAD 14"),
            QStringLiteral("AutoCAD 2000"),     QStringLiteral("AutoCAD LT2"),       QStringLiteral("AutoCAD LT3 ('95)"),
            QStringLiteral("AutoCAD LT'97"),    QStringLiteral("AutoCAD LT'98"),     QStringLiteral("AutoCAD LT2000"),
            QStringLiteral("Corel Visual CADD"), QStringLiteral("MicroStation 5"),   QStringLiteral("Altro1"),
            QStringLiteral("Altro2")};
}

int TipoApplicazioneDaCodice(const QString &codice)
{
    // Later releases share the kind of the 2000 one and so get the same script. The comparison
    // minds the letter case, unlike CodiceAutoCAD: "acad2000" gives kind 100 and is linked through
    // its parameters.
    static const std::vector<std::pair<QString, int>> kCodici = {
        {QStringLiteral("ACAD12"), 0},   {QStringLiteral("ACAD13"), 1},   {QStringLiteral("ACAD14"), 2},
        {QStringLiteral("ACAD2000"), 3}, {QStringLiteral("ACAD2002"), 3}, {QStringLiteral("ACAD2004"), 3},
        {QStringLiteral("ACAD2005"), 3}, {QStringLiteral("ACLT2"), 4},    {QStringLiteral("ACLT95"), 5},
        {QStringLiteral("ACLT97"), 6},   {QStringLiteral("ACLT98"), 7},   {QStringLiteral("ACLT2000"), 8},
        {QStringLiteral("ACLT2002"), 8}, {QStringLiteral("ACLT2004"), 8}, {QStringLiteral("ACLT2005"), 8}};
    for (const auto &[c, tipo] : kCodici)
        if (c == codice)
            return tipo;
    return kTipoApplicazioneAltro;
}

bool CodiceAutoCAD(const QString &codice)
{
    // A search inside the code, not a look in the table: "MIOACAD" counts as family although its
    // kind is 100. SalvaApplicazioneUtente uses the answer to decide about the quick link.
    const QString c = codice.toUpper();
    return c.contains(QLatin1String("ACAD")) || c.contains(QLatin1String("ACLT"));
}

QString ParteCartella(const QString &programma)
{
    // The later of the two separators counts, so mixed paths work. With neither, both searches
    // give -1 and the folder is empty; "C:\Acad\acad.exe" gives "C:\Acad\" with its separator.
    const int ultimo = std::max(programma.lastIndexOf(QLatin1Char('/')), programma.lastIndexOf(QLatin1Char('\\')));
    return programma.left(ultimo + 1);
}

// Cut by the folder's length, so folder and file joined always give back the text.
QString ParteFile(const QString &programma) { return programma.mid(ParteCartella(programma).size()); }

QString CartellaSenzaVirgolette(const QString &cartella)
{
    const int v = cartella.indexOf(QLatin1Char('"'));
    return v < 0 ? cartella : cartella.mid(v + 1);
}

QString FileSenzaVirgolette(const QString &file)
{
    // The closing quote stays with the file, and arguments may follow it: acad.exe" /x becomes
    // acad.exe.
    const int v = file.indexOf(QLatin1Char('"'));
    return v < 0 ? file : file.left(v);
}

CampiApplicazione RecordDaTesto(const QString &testo)
{
    // Nothing here can fail: missing fields are empty, a preset that is not a number becomes 0,
    // and the prototype is used only for exactly "1".
    const QStringList campi = testo.split(kSeparatore);
    CampiApplicazione c;
    c.Nome = campo(campi, 1);
    c.Cartella = campo(campi, 2);
    c.File = campo(campi, 3);
    c.Preset = campo(campi, 4).trimmed().toInt();
    c.UsaPrototipo = campo(campi, 5) == QLatin1String("1");
    // The parameters are the rest of the record: their "§N" and "§n" markers hold the separator.
    c.Parametri = campi.mid(5).join(kSeparatore);
    return c;
}

QString TestoRecord(const CampiApplicazione &c)
{
    // The order must match RecordDaTesto. The name, folder and file must hold no "§", as one there
    // would move the later fields along; the parameters may, being last.
    return QStringList{c.Nome, c.Cartella, c.File, QString::number(c.Preset),
                       c.UsaPrototipo ? QStringLiteral("1") : QStringLiteral("0"), c.Parametri}
        .join(kSeparatore);
}

QString MarcatoriDaPercentuali(const QString &parametri)
{
    QString t = parametri;
    // Each sign is replaced in place, so the length does not change: "%N %n" becomes "§N §n". An
    // eleventh "%" stays as typed.
    for (int i = 0, da = 0; i < 10; ++i) {
        const int p = t.indexOf(QLatin1Char('%'), da);
        if (p < 0)
            break;
        t[p] = kSeparatore;
        da = p + 1;
    }
    return t;
}

CampiApplicazione LeggiApplicazioneFissa(const IniFile &ini, int n, const QString &cartellaProgramma)
{
    CampiApplicazione c;
    c.Cartella = ini.readString(kSezioneAggancio, chiave("DirApp", n), cartellaProgramma);
    c.File = ini.readString(kSezioneAggancio, chiave("ExeApp", n));
    c.Preset = ini.readInteger(kSezioneAggancio, chiave("Formato", n), 0);
    // One field, two keys: up to 8 the text is the prototype's name, from 9 on the program's
    // parameters, and UsaPrototipo stays false. SalvaApplicazioneFissa and ParametriUltimoCAD must
    // divide at the same number.
    if (n <= 8) {
        c.UsaPrototipo = ini.readBool(kSezioneAggancio, chiave("UsaPrototipo", n), false);
        c.Parametri = ini.readString(kSezioneAggancio, chiave("NomeProt", n));
    } else {
        c.Parametri = ini.readString(kSezioneAggancio, chiave("Param", n));
    }
    // Just these two have a name of their own, with the caption as its default; for the others
    // Nome stays empty.
    if (n == 11 || n == 12)
        c.Nome = ini.readString(kSezioneAggancio, chiave("NomeApp", n), DidascalieApplicazioni().value(n));
    return c;
}

void SalvaApplicazioneFissa(IniFile &ini, int n, const CampiApplicazione &c)
{
    // The index is stored as the current choice even when the program is not confirmed;
    // "UltimoCAD" is left to ConfermaApplicazioneFissa.
    ini.writeInteger(kSezioneAggancio, QStringLiteral("TipoApp"), n);
    ini.writeString(kSezioneAggancio, chiave("DirApp", n), c.Cartella);
    ini.writeString(kSezioneAggancio, chiave("ExeApp", n), c.File);
    ini.writeInteger(kSezioneAggancio, chiave("Formato", n), c.Preset);
    if (n <= 8) {
        ini.writeBool(kSezioneAggancio, chiave("UsaPrototipo", n), c.UsaPrototipo);
        // Trimmed because it is a file name; the parameters below are kept as typed.
        ini.writeString(kSezioneAggancio, chiave("NomeProt", n), c.Parametri.trimmed());
    } else {
        ini.writeString(kSezioneAggancio, chiave("Param", n), c.Parametri);
    }
    if (n == 11 || n == 12)
        ini.writeString(kSezioneAggancio, chiave("NomeApp", n), c.Nome);
}

void ConfermaApplicazioneFissa(IniFile &ini, int n, const CampiApplicazione &c)
{
    SalvaApplicazioneFissa(ini, n, c);
    // Programs 11 and 12 leave both keys as they were, so the quick link still leads to the
    // program used before.
    if (n <= 10) {
        ini.writeInteger(kSezioneAggancio, QStringLiteral("UltimoCAD"), n);
        // A user program left as the last used would take the quick link away from this one.
        ini.writeString(kSezioneAggancio, QStringLiteral("UltimoCAD2"), QString());
    }
}

std::vector<VoceApplicazioneUtente> ElencaApplicazioniUtente(IniFile &ini)
{
    std::vector<VoceApplicazioneUtente> voci;
    // The leading "_" tells a user record from the section's other keys, such as "TipoApp"; it is
    // taken off to give the code.
    for (const QString &k : ini.sortedKeys(kSezioneAggancio))
        if (k.startsWith(QLatin1Char('_')))
            voci.push_back({k.mid(1).left(100), RecordDaTesto(ini.readString(kSezioneAggancio, k)).Nome});
    // The default is written to the settings, not just listed, so that LeggiApplicazioneUtente
    // finds it when the entry is chosen.
    if (voci.empty()) {
        ini.writeString(kSezioneAggancio, QStringLiteral("_ACAD2000"), kRecordPredefinito);
        voci.push_back({QStringLiteral("ACAD2000"), RecordDaTesto(kRecordPredefinito).Nome});
    }
    return voci;
}

CampiApplicazione LeggiApplicazioneUtente(const IniFile &ini, const QString &codice)
{
    // Trimmed in the same way as on saving and deleting, so spaces around a code lead to the same
    // key.
    return RecordDaTesto(ini.readString(kSezioneAggancio, QLatin1Char('_') + codice.trimmed()));
}

void SalvaApplicazioneUtente(IniFile &ini, const QString &codice, const CampiApplicazione &c, bool rendiCorrente)
{
    const QString k = codice.trimmed();
    ini.writeString(kSezioneAggancio, QLatin1Char('_') + k, TestoRecord(c));
    if (!rendiCorrente)
        return;
    ini.writeString(kSezioneAggancio, QStringLiteral("TipoApp2"), k);
    // A code outside the family becomes the current choice but does not take over the quick link.
    if (CodiceAutoCAD(k))
        ini.writeString(kSezioneAggancio, QStringLiteral("UltimoCAD2"), k);
}

void EliminaApplicazioneUtente(IniFile &ini, const QString &codice)
{
    ini.deleteKey(kSezioneAggancio, QLatin1Char('_') + codice.trimmed());
}

QString ControllaCodiceApplicazione(const QString &codice)
{
    // Spaces alone count as no code, since the code is trimmed before it becomes a key.
    const QString c = codice.trimmed();
    if (c.isEmpty())
        return AssegnaTesto(QStringLiteral("Codice non specificato"));
    // In an INI line the first "=" ends the key, so a code with one would be read back as a
    // shorter key.
    if (c.contains(QLatin1Char('=')))
        return AssegnaTesto(QStringLiteral("Codice con carattere \"=\" non ammesso"));
    return {};
}

QString VoceUltimoCAD(const IniFile &ini, const QStringList &elencoFisso)
{
    const QString codice = ini.readString(kSezioneAggancio, QStringLiteral("UltimoCAD2")).trimmed();
    // When the code has no record, the text "AutoCAD 12§" stands in and gives the name "AutoCAD
    // 12".
    if (!codice.isEmpty())
        return RecordDaTesto(ini.readString(kSezioneAggancio, QLatin1Char('_') + codice, QStringLiteral("AutoCAD 12§"))).Nome;
    // A negative index becomes 0. With the captions as the list, the default 2 gives "AutoCAD 14",
    // while 50 lies past the end and gives "Collega a".
    const int n = std::max(0, ini.readInteger(kSezioneAggancio, QStringLiteral("UltimoCAD"), 2));
    // With the fixed list empty (the user list shown) the fixed programs' captions stand in.
    const QStringList elenco = elencoFisso.isEmpty() ? DidascalieApplicazioni() : elencoFisso;
    return n < elenco.size() ? elenco[n] : AssegnaTesto(QStringLiteral("Collega a"));
}

QStringList RigheScriptAggancio(int tipo, const QString &n, const QString &d, const QString &p, bool usaPrototipo)
{
    QStringList r;
    // The two sequences differ in quoting: this one writes the names bare, the next one in double
    // quotes.
    const auto semplice = [&] {
        r << QStringLiteral("_new ") + n;
        if (usaPrototipo)
            r << QStringLiteral("_open ") + p;
        r << QStringLiteral("_dxfin ") + d << QStringLiteral("_zoom e") << QStringLiteral("_saveas ") + n;
    };
    // The save command is passed in because it changes with the kind. It must end with a space,
    // since the quoted name is joined straight to it.
    const auto virgolettato = [&](const QString &salva) {
        r << QStringLiteral("_new ") + q(n);
        if (usaPrototipo)
            r << QStringLiteral("_open ") + q(p);
        r << QStringLiteral("_dxfin ") + q(d) << QStringLiteral("_zoom e") << salva + q(n);
    };
    switch (tipo) {
    case 0:
        semplice();
        break;
    case 1:
        virgolettato(QStringLiteral("_saveas "));
        break;
    case 2:
        // With a prototype the script starts at the import: AvvioConScript already hands the
        // prototype to the program as an argument, so the drawing is open by then.
        if (!usaPrototipo)
            r << QStringLiteral("_NEW ") + q(n);
        r << QStringLiteral("_DXFIN ") + q(d) << QStringLiteral("_ZOOM _E") << QStringLiteral("_SAVEAS R14 ") + q(n);
        break;
    case 3:
    case 8:
        // Here the prototype takes the place of the new drawing, where the shared sequences open
        // it after "_new". Without one, Casa gives: _new "Casa", _dxfin "Casa.dxf", _zoom e,
        // _saveas 2000 "Casa".
        r << (usaPrototipo ? QStringLiteral("_open ") + q(p) : QStringLiteral("_new ") + q(n));
        r << QStringLiteral("_dxfin ") + q(d) << QStringLiteral("_zoom e") << QStringLiteral("_saveas 2000 ") + q(n);
        break;
    case 4:
        // FILEDIA 0 makes AutoCAD take file names from the command line instead of opening a
        // dialog; the setting is put back to 1 at the end.
        r << QStringLiteral("filedia 0");
        semplice();
        r << QStringLiteral("filedia 1");
        break;
    case 5:
        r << q(n);
        virgolettato(QStringLiteral("_saveas "));
        break;
    case 6:
    case 7:
        virgolettato(QStringLiteral("_saveas R14 "));
        break;
    // Other kinds get no lines; CollegaProgrammaEsterno asks TipoConScript first and does not come
    // here with them.
    default:
        break;
    }
    return r;
}

AvvioAggancio ProgrammaDaTesto(const QString &testo)
{
    const QString t = testo.trimmed();
    AvvioAggancio a;
    // A quoted path followed by /t x gives the path as the program and "/t", "x" as arguments.
    // Without a closing quote the rest is all program.
    if (t.startsWith(QLatin1Char('"'))) {
        const int chiusa = t.indexOf(QLatin1Char('"'), 1);
        a.Programma = chiusa < 0 ? t.mid(1) : t.mid(1, chiusa - 1);
        if (chiusa >= 0)
            a.Argomenti = QProcess::splitCommand(t.mid(chiusa + 1));
    } else {
        // Without quotes the text is not split, so a path with spaces works but arguments cannot
        // be given.
        a.Programma = t;
    }
    return a;
}

AvvioAggancio AvvioConScript(int tipo, const QString &programma, const QString &n, const QString &p, bool usaPrototipo,
                             const QString &script)
{
    AvvioAggancio a = ProgrammaDaTesto(programma);
    // Arguments found after the quoted path are already in the list and stay in front. Kinds 0, 1,
    // 4 and 5 take the drawing and the script by position, the others the script after "/b".
    switch (tipo) {
    case 0:
    case 1:
    case 4:
    case 5:
        a.Argomenti << n << script;
        break;
    case 2:
        if (usaPrototipo)
            a.Argomenti << p;
        a.Argomenti << QStringLiteral("/b") << script << QStringLiteral("/nologo");
        break;
    default:
        a.Argomenti << QStringLiteral("/b") << script << QStringLiteral("/nologo");
        break;
    }
    return a;
}

AvvioAggancio AvvioConParametri(const QString &programma, const QString &parametri, const QString &d, const QString &n)
{
    AvvioAggancio a = ProgrammaDaTesto(programma);
    // The search minds the letter case, so "§N" and "§n" are told apart. What is dropped after a
    // second "§N" includes any "§n" there, as this step runs first.
    QString t = sostituisciMarcatore(parametri, QStringLiteral("§N"), kSegnaD);
    t = sostituisciMarcatore(t, QStringLiteral("§n"), kSegnaN);
    // Split first, names put in afterwards: "/f §N" gives two arguments, and a DXF named "C:/Mie
    // case/Casa.dxf" fills the second one whole despite its space.
    for (QString arg : QProcess::splitCommand(t)) {
        arg.replace(kSegnaD, d);
        arg.replace(kSegnaN, n);
        a.Argomenti << arg;
    }
    return a;
}

QString AggancioCAD::cartellaTemporanea() const
{
    if (CartellaTemporanea.isEmpty())
        return CartellaTemporaneaPrivata();
    // The caller appends the script's name directly, and absolutePath() gives no closing slash, so
    // one is added.
    return QDir(CartellaTemporanea).absolutePath() + QLatin1Char('/');
}

ParametriAggancio AggancioCAD::ParametriUltimoCAD() const
{
    const IniFile ini(PercorsoIni);
    ParametriAggancio p;
    p.Verifica = true;
    const QString codice = ini.readString(kSezioneAggancio, QStringLiteral("UltimoCAD2")).trimmed();
    if (!codice.isEmpty()) {
        const CampiApplicazione c = LeggiApplicazioneUtente(ini, codice);
        p.Programma = c.Programma();
        p.Preset = c.Preset;
        p.UsaPrototipo = c.UsaPrototipo;
        p.Parametri = c.Parametri;
        // A code missing from the table gives kind 100, which sends the link through the
        // parameters instead of a script.
        p.Tipo = TipoApplicazioneDaCodice(codice);
        return p;
    }
    // With nothing stored, the defaults describe one coherent program: kind 2, the R14 folder,
    // ACAD.EXE and preset 3.
    const int n = ini.readInteger(kSezioneAggancio, QStringLiteral("UltimoCAD"), 2);
    p.Tipo = n;
    p.Programma = ini.readString(kSezioneAggancio, chiave("DirApp", n), QStringLiteral("C:\\Programmi\\AutoCAD R14\\"))
                  + ini.readString(kSezioneAggancio, chiave("ExeApp", n), QStringLiteral("ACAD.EXE"));
    p.Preset = ini.readInteger(kSezioneAggancio, chiave("Formato", n), 3);
    p.UsaPrototipo = ini.readBool(kSezioneAggancio, chiave("UsaPrototipo", n), false);
    p.Parametri = ini.readString(kSezioneAggancio, n <= 8 ? chiave("NomeProt", n) : chiave("Param", n));
    return p;
}

bool AggancioCAD::CollegaUltimoCAD()
{
    ParametriAggancio p;
    {
        // The inner block ends the hourglass before the link starts, since that may open questions
        // and messages.
        ui::Hourglass attesa;
        p = ParametriUltimoCAD();
    }
    return CollegaProgrammaEsterno(p);
}

// True means the program was started. False covers a refusal, a cancel or a failure, and may come
// after the DXF or the script has been written.
bool AggancioCAD::CollegaProgrammaEsterno(const ParametriAggancio &par)
{
    const IniFile ini(PercorsoIni);
    // 1. The prototype, also looked for in the program folder when given without a folder.
    QString p = par.Parametri.trimmed();
    if (par.UsaPrototipo && !QFileInfo::exists(p)) {
        const QString nelProgramma = ctx_.Cartelle.BinPath + p;
        // Only a bare name is looked for in the program folder; an empty one, or one with a folder
        // that does not exist, ends the link here.
        if (p.contains(QLatin1Char('/')) || p.contains(QLatin1Char('\\')) || p.isEmpty() || !QFileInfo::exists(nelProgramma)) {
            MostraInformazione(AssegnaTesto(QStringLiteral("Attenzione: il prototipo specificato non esiste")));
            return false;
        }
        p = nelProgramma;
    }
    // 2. The DXF file: the drawing's own, or "ANONIMO.DXF" in the drawings folder.
    const QString d = nome_.trimmed().isEmpty() ? ctx_.Cartelle.DisegniPath + QStringLiteral("ANONIMO.DXF") : nome_;
    const QFileInfo infoD(d);
    // completeBaseName() drops just the last extension: "Casa.v2.dxf" gives "Casa.v2", and the DWG
    // is looked for under that name.
    const QString n = infoD.path() + QLatin1Char('/') + infoD.completeBaseName();
    // The DWG of that name, whatever the letter case of its extension.
    QString dwg = n + QStringLiteral(".DWG");
    // QDir compares name filters without regard to case unless told otherwise, so "Casa.dwg" is
    // found too. With no match the ".DWG" name stays, and the existence test below fails on it.
    for (const QString &f : QDir(infoD.path()).entryList({infoD.completeBaseName() + QStringLiteral(".dwg")}, QDir::Files))
        dwg = infoD.path() + QLatin1Char('/') + f;

    // A script line ends at a control character: a name holding one would add commands of its own.
    if (TipoConScript(par.Tipo))
        for (const QString &nome : {n, d, par.UsaPrototipo ? p : QString()})
            if (!nomeScriptValido(nome)) {
                MostraErrore(AssegnaTesto(QStringLiteral("Il nome del file %1 contiene caratteri non ammessi in uno script. "
                                                         "Impossibile collegarsi con l'applicazione desiderata"))
                                 .arg(QDir::toNativeSeparators(nome)));
                return false;
            }

    // 3. One question for both files.
    bool chiestoDxf = false, chiestoDwg = false;
    // Yes is the starting value so that the DXF is written when nothing had to be asked.
    Risposta risposta = Risposta::Si;
    if (par.Verifica) {
        QString domanda;
        // "ANONIMO", in any letter case, is the name given to unsaved drawings and is overwritten
        // without a question.
        if (infoD.exists() && infoD.completeBaseName().toUpper() != QLatin1String("ANONIMO")) {
            domanda += AssegnaTesto(QStringLiteral("Il DXF esiste già! Sovrascriverlo?")) + QLatin1Char('\n');
            chiestoDxf = true;
        }
        if (QFileInfo::exists(dwg)) {
            domanda += AssegnaTesto(QStringLiteral("Il DWG esiste già! Sovrascriverlo?"));
            chiestoDwg = true;
        }
        if (!domanda.isEmpty()) {
            // One answer serves both files. No keeps the DWG, and keeps the DXF if it was asked
            // about; if only the DWG existed, the DXF is still written. Cancel leaves before
            // anything has changed.
            risposta = DomandaSiNoAnnulla(domanda);
            if (risposta == Risposta::Annulla)
                return false;
        }
    }
    // 4. The DWG goes only on the user's Yes: without a question nothing allows throwing it away.
    if (chiestoDwg && risposta == Risposta::Si)
        QFile::remove(dwg);
    // 5. The drawing written with the preset's options.
    if (!(chiestoDxf && risposta == Risposta::No)) {
        // The callback is optional, and calling an empty std::function would throw. It runs just
        // before the drawing is written, and not at all when the existing DXF is kept.
        if (AnnullaComando)
            AnnullaComando();
        FormatoDXF formato = LeggiPresetCompatibilita(ini, par.Preset).Formato;
        // Goes over the preset's value for this link alone; the stored preset is not changed.
        if (par.Tipo == 2 && par.UsaPrototipo)
            formato.AcadVer = 1;
        const int decimali = ini.readInteger(QStringLiteral("COORDINATE"), QStringLiteral("Precisione"), 4);
        QString errore;
        bool scritto = false;
        {
            // Ends with its block, so the hourglass is gone before an error message appears.
            ui::Hourglass attesa;
            scritto = ScriviFileDXF(ctx_, d, 0, decimali, false, formato, errore);
        }
        if (!scritto) {
            MostraErrore(AssegnaTesto(QStringLiteral("Errore durante il salvataggio del file. Impossibile collegarsi con "
                                                     "l'applicazione desiderata\n(")) + errore + QLatin1Char(')'));
            return false;
        }
    }
    // 6 and 7. The script and the program's arguments.
    AvvioAggancio avvio;
    if (TipoConScript(par.Tipo)) {
        const QString cartella = cartellaTemporanea();
        const QString script = cartella + kScript;
        bool scritto = false;
        QString errore;
        // An empty folder means there is nowhere to write: scritto stays false and the message
        // below carries no reason.
        if (!cartella.isEmpty()) {
            QByteArray testo;
            // Every line, the last included, needs its line end, or the final save would wait for
            // Enter. The names were checked against this code page above.
            for (const QString &riga : RigheScriptAggancio(par.Tipo, n, d, p, par.UsaPrototipo))
                testo += aWindows1252(riga) + "\r\n";
            errore = os::writeWholeFileError(script, testo);
            scritto = errore.isEmpty();
        }
        // 8. Without its script the program would start on nothing.
        if (!scritto || !QFileInfo::exists(script)) {
            MostraInformazione(AssegnaTesto(QStringLiteral("Impossibile effettuare il collegamento"))
                               + (errore.isEmpty() ? QString() : QLatin1Char('\n') + errore));
            return false;
        }
        avvio = AvvioConScript(par.Tipo, par.Programma, n, p, par.UsaPrototipo, script);
    } else {
        avvio = AvvioConParametri(par.Programma, par.Parametri, d, n);
    }
    // 9. The start, without waiting; the reasons of a failure as the platform's start codes give them.
    const QFileInfo programma(avvio.Programma);
    QString motivo;
    // The tests run from folder to file to start, so the message names the first thing that is
    // wrong. The start is the last link of the chain and is tried only when the others have
    // passed.
    if (avvio.Programma.trimmed().isEmpty() || !programma.absoluteDir().exists())
        motivo = AssegnaTesto(QStringLiteral("Percorso non trovato"));
    else if (!programma.exists())
        motivo = AssegnaTesto(QStringLiteral("File non trovato"));
    else if (!programma.isFile() || !programma.isExecutable())
        motivo = AssegnaTesto(QStringLiteral("Formato dell'eseguibile non corretto"));
    else if (!os::startProgram(programma.absoluteFilePath(), avvio.Argomenti))
        motivo = AssegnaTesto(QStringLiteral("Errore imprevisto"));
    // An empty reason means that the start succeeded.
    if (!motivo.isEmpty()) {
        MostraErrore(motivo);
        return false;
    }
    return true;
}

}  // namespace cad
