#pragma once
// What the Linux system says about itself: distribution, kernel, processor, memory and the
// machine's identifier, read from the files of /etc and /proc. Each reader of a file's text is
// separate from the read of the file, so that the parsing runs on any text. A value the
// system does not give comes back empty (or nullopt).

#include <QString>
#include <optional>

namespace os {

// The value of a key of an os-release text (`PRETTY_NAME`, `NAME`, `VERSION_ID`), without its
// quotes and escapes; empty when missing.
QString osReleaseValue(const QString &osReleaseText, const QString &key);
// The distribution's name as it presents itself: PRETTY_NAME, else NAME and VERSION, from
// /etc/os-release (or /usr/lib/os-release); empty when neither can be read.
QString linuxDistribution();
// The running kernel's release ("6.1.0-18-amd64"); empty when unknown.
QString linuxKernel();

// The first "model name" of a /proc/cpuinfo text (blanks collapsed); empty when missing.
QString cpuModelName(const QString &cpuinfoText);
QString linuxCpuName();

// A value of a /proc/meminfo text ("MemTotal", "MemAvailable"), in bytes; nullopt when missing.
std::optional<quint64> meminfoBytes(const QString &meminfoText, const QString &key);
std::optional<quint64> linuxTotalMemory();
std::optional<quint64> linuxAvailableMemory();

// The machine's identifier of /etc/machine-id; empty when unreadable.
QString linuxMachineId();

} // namespace os
