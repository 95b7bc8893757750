#pragma once
// Exit codes of the batch tools that calculate a project (the calculation, the certificate and
// its XML), as the README lists them. Every refusal also says why on standard error, in Italian.

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

enum UscitaStrumento : int {
    kUscitaEseguito = 0,
    kUscitaErrore = 1,     // the document or the archives could not be read, or the file not written
    kUscitaUso = 2,        // wrong arguments
    kUscitaRifiutato = 3,  // the calculation refused the project (no municipality, zone or monthly climate, ...)
    kUscitaBloccante = 4,  // calculated with blocking errors: no figures, no file
};

// "--help" or "-h" among the arguments: the tool is asked how it is used.
inline bool ChiestoUso(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    return false;
}

// The usage line (a format naming the program with %s): asked for, on standard output and a
// good end; after wrong arguments, on standard error with kUscitaUso.
inline int MostraUso(bool chiesto, const char *uso, const char *programma)
{
    std::fprintf(chiesto ? stdout : stderr, uso, programma);
    std::fputc('\n', chiesto ? stdout : stderr);
    return chiesto ? kUscitaEseguito : kUscitaUso;
}

// The tool's own temporary folder (below TMPDIR), which it removes on every way out: false,
// with the reason printed, when it cannot be made (a full or read-only disk).
inline bool CartellaTemporaneaPronta(const QTemporaryDir &temp)
{
    if (temp.isValid())
        return true;
    std::fprintf(stderr, "Impossibile creare una cartella temporanea in \"%s\": il disco è pieno o non è scrivibile\n",
                 QDir::toNativeSeparators(QDir::tempPath()).toLocal8Bit().constData());
    return false;
}
