# Writes the background fixtures of the drawing window tests: sfondo_mm.dxf (a plan in
# millimetres with walls, a door block, an undefined block and furniture on its own layer) and
# due_pagine.tif (a two-page grey TIFF).  Run from this folder.
import struct

def sfondo():
    L = []
    def p(*kv):
        for k, v in zip(kv[0::2], kv[1::2]):
            L.extend([str(k), str(v)])
    p(0, 'SECTION', 2, 'TABLES', 0, 'TABLE', 2, 'LAYER', 70, 3)
    for n, c in (('MURI', 7), ('ARREDI', 6), ('TESTI', 3)):
        p(0, 'LAYER', 2, n, 62, c, 6, 'CONTINUOUS', 70, 0)
    p(0, 'ENDTAB', 0, 'ENDSEC')
    p(0, 'SECTION', 2, 'BLOCKS', 0, 'BLOCK', 8, 'MURI', 2, 'PORTA', 10, 0, 20, 0, 0, 'LINE', 8, 'MURI', 10, 0, 20, 0,
      11, 800, 21, 0, 0, 'ENDBLK', 8, 'MURI', 0, 'ENDSEC')
    p(0, 'SECTION', 2, 'ENTITIES')
    p(0, 'LINE', 8, 'MURI', 10, 1000, 20, 1000, 11, 3000, 21, 1000)
    p(0, 'LWPOLYLINE', 8, 'MURI', 90, 3, 70, 0, 10, 2000, 20, 2000, 10, 9000, 20, 2000, 10, 9000, 20, 9000)
    p(0, 'LWPOLYLINE', 8, 'MURI', 90, 2, 70, 0, 10, -5000, 20, 2200, 10, 15000, 20, 2200)
    p(0, 'CIRCLE', 8, 'MURI', 10, 4000, 20, 4000, 40, 500)
    p(0, 'ARC', 8, 'MURI', 10, 4000, 20, 1000, 40, 1000, 50, 0, 51, 90)
    p(0, 'TEXT', 8, 'TESTI', 10, 1000, 20, 3000, 40, 250, 1, 'STUDIO')
    p(0, 'INSERT', 8, 'MURI', 2, 'PORTA', 10, 3000, 20, 3000, 41, 1, 42, 1, 43, 1)
    p(0, 'INSERT', 8, 'MURI', 2, 'MANCA', 10, 3500, 20, 3000, 41, 1, 42, 1, 43, 1)
    p(0, 'LINE', 8, 'ARREDI', 10, 1200, 20, 1200, 11, 1800, 21, 1800)
    p(0, 'ENDSEC', 0, 'EOF')
    open('sfondo_mm.dxf', 'w').write('\n'.join(L) + '\n')

def due_pagine():
    import struct
    pages = [(4, 2, 0x40), (6, 3, 0xC0)]
    out = bytearray(b'II*\x00' + struct.pack('<I', 0))
    ifd_offsets = []
    data_offsets = []
    for w, h, v in pages:
        data_offsets.append(len(out)); out += bytes([v]) * (w * h)
        if len(out) % 2: out += b'\x00'
    prev_link = 4
    for (w, h, v), off in zip(pages, data_offsets):
        ifd = len(out)
        struct.pack_into('<I', out, prev_link, ifd)
        tags = [(256, 3, 1, w), (257, 3, 1, h), (258, 3, 1, 8), (259, 3, 1, 1), (262, 3, 1, 1),
                (273, 4, 1, off), (277, 3, 1, 1), (278, 3, 1, h), (279, 4, 1, w * h)]
        out += struct.pack('<H', len(tags))
        for t, typ, n, val in tags:
            out += struct.pack('<HHI', t, typ, n) + (struct.pack('<HH', val, 0) if typ == 3 else struct.pack('<I', val))
        prev_link = len(out); out += struct.pack('<I', 0)
    open('due_pagine.tif', 'wb').write(out)

sfondo()
due_pagine()
