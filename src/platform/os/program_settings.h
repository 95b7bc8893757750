#pragma once
// The main program's settings in place of its registry keys: the folders and the word-processor
// kind of the machine part, the recent documents of the user part. Read once at start-up and
// kept process-wide, as every subsystem reads them.

#include <QDate>
#include <QString>
#include <QStringList>

namespace os {

inline constexpr char kProgramKey[] = "\\SOFTWARE\\Velmora\\QuovaraCertificazione";
inline constexpr char kMakerKey[] = "\\SOFTWARE\\Velmora";
inline constexpr char kEditorKey[] = "\\SOFTWARE\\Velmora\\Pennalo";
inline constexpr char kRecentKey[] = "\\SOFTWARE\\Velmora\\QuovaraCertificazione\\MRU";
inline constexpr char kRecentValue[] = "MAIN";
inline constexpr int kRecentMax = 5;
// The target namespace of the Piemonte registry's complete APE 2015 schemas.
inline constexpr char kNamespaceXMLPiemonte[] = "http://www.csi.it/sicee/siceeweb/xml/xmlapecompleto2015/data";
// The maker's technical support, which the registry files that name the software's maker carry.
inline constexpr char kEmailAssistenza[] = "assistenza@velmora.it";

struct ProgramSettings {
    QString BinPath;          // program folder
    QString TempPath;         // root of the numbered work folders and of temporary files
    QString TestiPath;        // document templates and base texts
    QString DataPath;         // documents folder
    QString SystemPath;       // root of the pre-2015 archives
    QString SystemPath2015;   // system tables; the shared archives in its "ARCHIVI2015"
    QString StampePath;       // print output folder
    QString PlanimetriePath;  // start folder of floor-plan backgrounds
    int TipoWP = 0;           // word-processor kind
    QString CommonPath;       // common folder of the maker's programs
    QString EditorBinPath;    // folder of the sibling editor Pennalo
    bool productKeyFound = false;  // the machine part held the program's key
    // Installation values of the national certificate XML: the number of the software's
    // conformity certificate (none by default: the export asks for it) and the namespace of the
    // Piemonte registry's complete format.
    QString NumeroCertificatoSoftware;
    QDate DataCertificatoSoftware;  // of that certificate; none by default
    QString NamespaceXMLPiemonte = QString::fromLatin1(kNamespaceXMLPiemonte);
    // The maker's web address, named in the producer information of the PDF prints.
    QString SitoProduttore;
    QString EmailAssistenza = QString::fromLatin1(kEmailAssistenza);
    // The page of the tutorial videos that the Help menu opens; none by default.
    QString PaginaFilmati;
    // Installation values of the Emilia-Romagna registry file (SACE): the namespace of its root
    // and the program's identifier in the registry's software list (written when the lookup
    // file does not carry it). None by default: the registry assigns them.
    QString NamespaceXMLSACE;
    QString IdentificativoSoftwareSACE;
};

// The settings as stored; a value that is missing (or the whole key) takes its default.
// A `TipoWP` that is not a decimal integer reads as 0.
ProgramSettings readProgramSettings();
// The defaults on this system, per user: the program folder is that of the running
// executable, the documents below the user's documents folder, work and print folders and
// the data below the user's data folder (or below $QV_DATA, when set, for the data).
ProgramSettings defaultProgramSettings();
// Writes the nine values of the program's key; false (nothing written) when the machine
// part cannot be written.
bool writeProgramSettings(const ProgramSettings &settings);

// Whether the machine settings may be written (in place of the administrator rights).
bool canWriteMachineSettings();

// The process-wide settings: empty until set at start-up (or by a test).
const ProgramSettings &programSettings();
// The folder of the shared archives: "ARCHIVI2015" below SystemPath2015.
QString sharedArchivesFolder();
void setProgramSettings(const ProgramSettings &settings);

// Recent documents, newest first. Reading makes sure that the key and its value exist.
QStringList readRecentDocuments();
bool writeRecentDocuments(const QStringList &documents);  // empty entries are kept
// The list with `document` at the top (moved there when listed), at most kRecentMax long.
QStringList withRecentDocument(QStringList documents, const QString &document);
QStringList withoutRecentDocument(QStringList documents, const QString &document);

} // namespace os
