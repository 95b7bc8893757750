#pragma once
// What Linux tells of the machine, for the system reports of the two programs: the distribution,
// the kernel, the processor, the memory, the disks and the screens. A figure the system does not
// give stays empty or -1; the reports say so.

#include <QString>
#include <QStringList>
#include <vector>

namespace os {

// PRETTY_NAME of /etc/os-release (else NAME and VERSION); empty when unknown.
QString linuxDistribution();
QString kernelVersion();
QString computerName();

struct CpuInfo {
    QString architecture;  // as the build knows it: "x86_64", "arm64" ...
    QString model;         // "model name" of /proc/cpuinfo; empty when absent
    QString family, modelNumber, stepping;  // empty when absent
    int logicalProcessors = 0;
    long pageSize = 0;     // bytes
};
CpuInfo cpuInfo();

// Bytes of /proc/meminfo; -1 for a line that is missing.
struct MemoryInfo {
    qint64 total = -1, available = -1, free = -1;
    qint64 swapTotal = -1, swapFree = -1;
    qint64 commitLimit = -1, committed = -1;
};
MemoryInfo memoryInfo();
// Parses the text of /proc/meminfo (lines "Name:   value kB").
MemoryInfo parseMemoryInfo(const QString &text);

// This process: bytes of its address space and of its resident part; -1 when unknown.
struct ProcessMemory {
    qint64 virtualBytes = -1, residentBytes = -1;
    // The C allocator's figures: held from the system, in use, free, free in small blocks,
    // releasable at the top; -1 when the allocator gives none.
    qint64 heapHeld = -1, heapUsed = -1, heapFree = -1, heapFreeSmall = -1, heapReleasable = -1;
};
ProcessMemory processMemory();

// Mounted local file systems with a size, in mount order.
struct DiskInfo {
    QString mountPoint;
    QString device;
    qint64 freeBytes = 0, totalBytes = 0;
};
std::vector<DiskInfo> diskInfo();

// Needs a running GUI application; empty without one.
struct ScreenInfo {
    int width = 0, height = 0;
    int dotsPerInch = 0;
};
std::vector<ScreenInfo> screenInfo();

struct PointingInfo {
    bool mouse = false;
    int buttons = 0;
    bool touch = false;
};
PointingInfo pointingInfo();

} // namespace os
