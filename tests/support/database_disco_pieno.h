#pragma once
// A database disk that fills up when told, below one folder: SQLite's file system of the test program
// (installed as its default for the databases opened afterwards) passes everything to the
// system's, except that while a folder is "full" every write into a file below it fails as a
// full disk does (SQLITE_FULL, the system's ENOSPC). For the programs whose tests cannot mount
// a small file system.

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cerrno>
#include <cstring>
#include <sqlite3.h>

namespace prova {

class DatabaseDiscoPieno {
public:
    // Once per program, before the databases to fill are opened.
    static void Installa()
    {
        static const bool fatto = [] {
            Base() = sqlite3_vfs_find(nullptr);
            static sqlite3_vfs vfs;
            std::memcpy(&vfs, Base(), sizeof vfs);
            vfs.zName = "qv_disco_pieno";
            vfs.szOsFile = int(sizeof(File)) + Base()->szOsFile;
            vfs.xOpen = Apri;
            return sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
        }();
        (void)fatto;
    }
    // The files below `cartella` have no room from now on; an empty folder gives it back.
    static void Riempi(const QString &cartella)
    {
        Pieno() = cartella.isEmpty() ? QByteArray() : QDir::cleanPath(cartella).toUtf8() + '/';
    }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file *vero;
        const char *nome;
    };

    static sqlite3_vfs *&Base()
    {
        static sqlite3_vfs *b = nullptr;
        return b;
    }
    static QByteArray &Pieno()
    {
        static QByteArray cartella;
        return cartella;
    }
    static sqlite3_file *Vero(sqlite3_file *f) { return reinterpret_cast<File *>(f)->vero; }

    static int Scrivi(sqlite3_file *f, const void *dati, int n, sqlite3_int64 dove)
    {
        const char *nome = reinterpret_cast<File *>(f)->nome;
        if (!Pieno().isEmpty() && nome && std::strncmp(nome, Pieno().constData(), size_t(Pieno().size())) == 0) {
            errno = ENOSPC;
            return SQLITE_FULL;
        }
        return Vero(f)->pMethods->xWrite(Vero(f), dati, n, dove);
    }
    static int Chiudi(sqlite3_file *f) { return Vero(f)->pMethods->xClose(Vero(f)); }
    static int Leggi(sqlite3_file *f, void *dati, int n, sqlite3_int64 dove)
    {
        return Vero(f)->pMethods->xRead(Vero(f), dati, n, dove);
    }
    static int Tronca(sqlite3_file *f, sqlite3_int64 n) { return Vero(f)->pMethods->xTruncate(Vero(f), n); }
    static int Sincronizza(sqlite3_file *f, int flags) { return Vero(f)->pMethods->xSync(Vero(f), flags); }
    static int Dimensione(sqlite3_file *f, sqlite3_int64 *n) { return Vero(f)->pMethods->xFileSize(Vero(f), n); }
    static int Blocca(sqlite3_file *f, int l) { return Vero(f)->pMethods->xLock(Vero(f), l); }
    static int Sblocca(sqlite3_file *f, int l) { return Vero(f)->pMethods->xUnlock(Vero(f), l); }
    static int Riservato(sqlite3_file *f, int *r) { return Vero(f)->pMethods->xCheckReservedLock(Vero(f), r); }
    static int Controllo(sqlite3_file *f, int op, void *arg) { return Vero(f)->pMethods->xFileControl(Vero(f), op, arg); }
    static int Settore(sqlite3_file *f) { return Vero(f)->pMethods->xSectorSize(Vero(f)); }
    static int Caratteristiche(sqlite3_file *f) { return Vero(f)->pMethods->xDeviceCharacteristics(Vero(f)); }
    static int MappaShm(sqlite3_file *f, int i, int n, int e, void volatile **p)
    {
        return Vero(f)->pMethods->xShmMap(Vero(f), i, n, e, p);
    }
    static int BloccaShm(sqlite3_file *f, int o, int n, int fl) { return Vero(f)->pMethods->xShmLock(Vero(f), o, n, fl); }
    static void BarrieraShm(sqlite3_file *f) { Vero(f)->pMethods->xShmBarrier(Vero(f)); }
    static int LasciaShm(sqlite3_file *f, int d) { return Vero(f)->pMethods->xShmUnmap(Vero(f), d); }
    static int Prendi(sqlite3_file *f, sqlite3_int64 o, int n, void **p) { return Vero(f)->pMethods->xFetch(Vero(f), o, n, p); }
    static int Rendi(sqlite3_file *f, sqlite3_int64 o, void *p) { return Vero(f)->pMethods->xUnfetch(Vero(f), o, p); }

    static int Apri(sqlite3_vfs *, const char *nome, sqlite3_file *f, int flags, int *uscita)
    {
        File *p = reinterpret_cast<File *>(f);
        p->base.pMethods = nullptr;
        p->vero = reinterpret_cast<sqlite3_file *>(p + 1);
        p->nome = nome;  // SQLite keeps the name for as long as the file is open
        const int rc = Base()->xOpen(Base(), nome, p->vero, flags, uscita);
        if (!p->vero->pMethods)
            return rc;  // nothing opened, nothing to close
        // the calls go on to the file's own methods; only the version they have is told
        static const struct Metodi {
            sqlite3_io_methods m[4];
            Metodi()
            {
                for (int v = 0; v < 4; ++v) {
                    m[v] = {};
                    m[v].iVersion = v;
                    m[v].xClose = Chiudi;
                    m[v].xRead = Leggi;
                    m[v].xWrite = Scrivi;
                    m[v].xTruncate = Tronca;
                    m[v].xSync = Sincronizza;
                    m[v].xFileSize = Dimensione;
                    m[v].xLock = Blocca;
                    m[v].xUnlock = Sblocca;
                    m[v].xCheckReservedLock = Riservato;
                    m[v].xFileControl = Controllo;
                    m[v].xSectorSize = Settore;
                    m[v].xDeviceCharacteristics = Caratteristiche;
                    if (v >= 2) {
                        m[v].xShmMap = MappaShm;
                        m[v].xShmLock = BloccaShm;
                        m[v].xShmBarrier = BarrieraShm;
                        m[v].xShmUnmap = LasciaShm;
                    }
                    if (v >= 3) {
                        m[v].xFetch = Prendi;
                        m[v].xUnfetch = Rendi;
                    }
                }
            }
        } metodi;
        const int versione = p->vero->pMethods->iVersion;
        p->base.pMethods = &metodi.m[versione < 0 ? 0 : versione > 3 ? 3 : versione];
        return rc;
    }
};

} // namespace prova
