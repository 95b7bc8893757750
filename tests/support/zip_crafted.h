#pragma once
// ZIP archives written byte by byte, as a hostile program might: declared sizes that lie,
// entries stored as links, data that inflates a thousand times.

#include <QByteArray>
#include <vector>
#include <zlib.h>

namespace crafted {

struct Entry {
    QByteArray name;
    QByteArray data;           // stored as it is, unless `deflated` is given
    QByteArray deflated;       // raw deflate data of `inflatedSize` bytes with `crc`, stored as such
    qint64 inflatedSize = -1;  // of `deflated`
    quint32 crc = 0;           // of `deflated`
    qint64 declaredSize = -1;  // the size the headers state; -1: the true one
    quint32 unixMode = 0;      // 0: no UNIX attributes
};

inline void put16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}
inline void put32(QByteArray &out, quint32 v)
{
    put16(out, quint16(v & 0xffff));
    put16(out, quint16(v >> 16));
}

// Raw deflate data of `size` zeros, built from one repeated block so that gigabytes cost
// milliseconds; `crc` receives their CRC-32.
inline QByteArray deflatedZeros(qint64 size, quint32 &crc)
{
    constexpr qint64 kBlock = 1 << 20;
    const QByteArray zeros(int(kBlock), '\0');
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    auto deflateOnce = [&z](const QByteArray &in, int flush) {
        QByteArray out(int(deflateBound(&z, uLong(in.size())) + 64), '\0');
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
        z.avail_in = uInt(in.size());
        z.next_out = reinterpret_cast<Bytef *>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, flush);
        out.truncate(out.size() - int(z.avail_out));
        return out;
    };
    // After a full flush the compressor starts afresh: every later block gives the same bytes.
    QByteArray data = deflateOnce(zeros, Z_FULL_FLUSH);
    const QByteArray block = deflateOnce(zeros, Z_FULL_FLUSH);
    for (qint64 done = kBlock; done < size; done += kBlock)
        data += block;
    data += deflateOnce(QByteArray(), Z_FINISH);
    deflateEnd(&z);

    const uLong blockCrc = crc32(0, reinterpret_cast<const Bytef *>(zeros.constData()), uInt(kBlock));
    uLong all = 0;
    for (qint64 done = 0; done < size; done += kBlock)
        all = crc32_combine(all, blockCrc, kBlock);
    crc = quint32(all);
    return data;
}

inline QByteArray zip(const std::vector<Entry> &entries)
{
    QByteArray out, directory;
    for (const Entry &e : entries) {
        const bool deflated = !e.deflated.isEmpty();
        const QByteArray &payload = deflated ? e.deflated : e.data;
        const quint32 crc = deflated ? e.crc : quint32(crc32(0, reinterpret_cast<const Bytef *>(e.data.constData()), uInt(e.data.size())));
        const qint64 trueSize = deflated ? e.inflatedSize : e.data.size();
        const quint32 size = quint32(e.declaredSize >= 0 ? e.declaredSize : trueSize);
        auto common = [&](QByteArray &h) {
            put16(h, 20);                 // version needed
            put16(h, 0x0800);             // UTF-8 names
            put16(h, deflated ? 8 : 0);   // method
            put16(h, 0);                  // time
            put16(h, 0x21);               // date: 1 Jan 1980
            put32(h, crc);
            put32(h, quint32(payload.size()));
            put32(h, size);
            put16(h, quint16(e.name.size()));
            put16(h, 0);  // extra
        };
        const quint32 offset = quint32(out.size());
        put32(out, 0x04034b50);
        common(out);
        out += e.name;
        out += payload;

        put32(directory, 0x02014b50);
        put16(directory, e.unixMode ? (3 << 8) | 20 : 20);  // made by: UNIX or DOS
        common(directory);
        put16(directory, 0);  // comment
        put16(directory, 0);  // disk
        put16(directory, 0);  // internal attributes
        put32(directory, e.unixMode << 16);
        put32(directory, offset);
        directory += e.name;
    }
    const quint32 start = quint32(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(entries.size()));
    put16(out, quint16(entries.size()));
    put32(out, quint32(directory.size()));
    put32(out, start);
    put16(out, 0);
    return out;
}

} // namespace crafted
