// Another copy of the program holding a document open: takes its lock, says "pronto" (or
// "occupato" when another holds it) and keeps it until its standard input closes. Given a work
// root, it first claims a work folder there, as the program does for the document it opens.
//   project_tieni_documento <documento .QVN> [radice delle cartelle di lavoro]

#include "platform/os/work_folders.h"
#include "project/document/blocco_documento.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3)
        return 2;
    if (argc == 3 && os::createNumberedFolder(QString::fromLocal8Bit(argv[2])).isEmpty())
        return 2;
    BloccoDocumento blocco(QString::fromLocal8Bit(argv[1]));
    const bool preso = blocco.Prendi();
    std::printf("%s\n", preso ? "pronto" : "occupato");
    std::fflush(stdout);
    std::string riga;
    while (std::getline(std::cin, riga)) {
    }
    return preso ? 0 : 1;
}
