#pragma once
// What every command-line tool of the suite shares: its usage when asked for, and the
// temporary folder it works in.

#include "platform/os/temporary_folder.h"

#include <QDir>

#include <cstdio>
#include <cstring>

namespace os {

// "--help" or "-h" among the arguments: the tool is asked how it is used.
inline bool usageAsked(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    return false;
}

// The usage line (a format naming the program with %s). Asked for: on standard output, and
// the exit code 0; after wrong arguments: on standard error, and 2.
inline int printUsage(bool asked, const char *usage, const char *program)
{
    std::FILE *out = asked ? stdout : stderr;
    std::fprintf(out, usage, program);
    std::fputc('\n', out);
    return asked ? 0 : 2;
}

// The tool's own temporary folder (below TMPDIR, named after the tool and its process), which
// goes on every way out; the folders that killed runs of the tool left there went when it was
// made (temporary_folder.h). False, with the reason printed, when it cannot be made (a full or
// read-only disk).
inline bool temporaryFolderReady(const TemporaryFolder &temp)
{
    if (temp.isValid())
        return true;
    std::fprintf(stderr, "Impossibile creare una cartella temporanea in \"%s\": il disco è pieno o non è scrivibile\n",
                 QDir::toNativeSeparators(temp.root()).toLocal8Bit().constData());
    return false;
}

} // namespace os
