#pragma once
// The main program's folders on disk: deleting work folders, the clean-up of those that
// earlier runs left below TempPath, the rights on the settings and the running copies.

#include <QString>

// Deletes the folder with everything in it, but only a folder below TempPath, of more than
// 3 characters and other than the program folder (BinPath, in any case); links are deleted,
// never followed. What cannot be deleted stays; nothing is reported. True when it is gone.
bool CancellaCartella(const QString &cartella);

// Cleans the work root (`radice`, or TempPath when empty; nothing when it has 3 characters or
// fewer). With `soloVuote` (at start-up) only the folders that hold nothing, or nothing but
// the old engine's lock file "DBISAM.LCK", are deleted, after cleaning inside each the same
// way. Without, every folder and file of the root goes, and "Operazione completata" is shown.
// Call it only when this is the one running copy of the program (ContaProcessiAttivi).
void PulisciCartelleTemporanee(bool soloVuote, const QString &radice = {});

// Removes below `radice` (TempPath when empty) the work folders of copies of the program that
// ended without closing them (killed, or the computer stopped), whatever other copies run: a
// folder whose owner file names a process that ended (os::removeOrphanNumberedFolders). Their
// unsaved changes are lost: nothing can open them again. The number removed.
int RimuoviCartelleOrfane(const QString &radice = {});

// Whether the machine settings may be written (in place of the administrator rights).
bool VerificaDirittiAmministratore();

// Running processes of the executable ("Quovara8.exe" names the program here too).
int ContaProcessiAttivi(const QString &eseguibile);
