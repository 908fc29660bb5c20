#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets: small, valid files of each
kind the readers meet, from which the fuzzer mutates. Run from anywhere;
the JPEG seeds need cjpeg (Debian libjpeg-turbo-progs)."""
import os
import struct
import subprocess
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def put(target, name, data):
    os.makedirs(os.path.join(ROOT, target), exist_ok=True)
    with open(os.path.join(ROOT, target, name), "wb") as f:
        f.write(data)


def dib(width, height, bits, rows, palette=b"", compression=0, masks=b""):
    """A BITMAPINFOHEADER dib: header, masks, palette, then the pixel bytes."""
    pixels = b"".join(rows)
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression,
                         len(pixels), 2835, 2835, len(palette) // 4, 0)
    return header + masks + palette, pixels


def bmp(width, height, bits, rows, **kw):
    info, pixels = dib(width, height, bits, rows, **kw)
    offset = 14 + len(info)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + pixels


def pad(row):
    return row + b"\0" * (-len(row) % 4)


def bmps():
    gray = b"".join(bytes((v, v, v, 0)) for v in (0, 255))
    put("bmp", "1bit.bmp", bmp(3, 2, 1, [pad(b"\xa0"), pad(b"\x40")], palette=gray))
    pal16 = b"".join(bytes((i * 16, 255 - i * 16, i * 8, 0)) for i in range(16))
    put("bmp", "4bit.bmp", bmp(3, 2, 4, [pad(b"\x12\x30"), pad(b"\xf0\x10")], palette=pal16))
    pal256 = b"".join(bytes((i, i, 255 - i, 0)) for i in range(256))
    put("bmp", "8bit.bmp", bmp(3, 2, 8, [pad(b"\x01\x80\xff"), pad(b"\x00\x10\x20")],
                               palette=pal256))
    put("bmp", "8bit-topdown.bmp", bmp(2, -2, 8, [pad(b"\x01\x02"), pad(b"\x03\x04")],
                                       palette=pal256))
    masks = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
    put("bmp", "16bit-bitfields.bmp",
        bmp(2, 2, 16, [pad(b"\x00\xf8\xe0\x07"), pad(b"\x1f\x00\xff\xff")],
            compression=3, masks=masks))
    put("bmp", "24bit.bmp", bmp(3, 2, 24, [pad(b"\x00\x00\xff" * 3), pad(b"\xff\x00\x00" * 3)]))
    put("bmp", "32bit.bmp", bmp(2, 2, 32, [b"\x10\x20\x30\x00" * 2, b"\xff\xff\xff\x00" * 2]))
    rle8 = b"\x03\x01\x00\x00" + b"\x00\x03\x02\x03\x04\x00" + b"\x00\x01"
    put("bmp", "rle8.bmp", bmp(3, 2, 8, [rle8], palette=pal256, compression=1))
    rle4 = b"\x03\x12\x00\x00\x03\x34\x00\x01"
    put("bmp", "rle4.bmp", bmp(3, 2, 4, [rle4], palette=pal16, compression=2))
    core = struct.pack("<IHHHH", 12, 2, 1, 1, 24) + pad(b"\x00\xff\x00" * 2)
    put("bmp", "os2-core.bmp", b"BM" + struct.pack("<IHHI", 14 + len(core), 0, 0, 26) + core)


def icos():
    def ico(width, height, bits, xor_rows, and_rows, palette=b""):
        info, pixels = dib(width, height * 2, bits, xor_rows + and_rows, palette=palette)
        image = info + pixels
        entry = struct.pack("<BBBBHHII", width, height, len(palette) // 4 % 256, 0, 1, bits,
                            len(image), 6 + 16)
        return struct.pack("<HHH", 0, 1, 1) + entry + image

    and_rows = [pad(b"\x40"), pad(b"\x00")]
    put("ico", "32bit.ico", ico(2, 2, 32, [b"\x00\x00\xff\xff" * 2, b"\xff\x00\x00\x80" * 2],
                                and_rows))
    put("ico", "24bit.ico", ico(2, 2, 24, [pad(b"\x00\xff\x00" * 2), pad(b"\x10\x20\x30" * 2)],
                                and_rows))
    pal = b"".join(bytes((i * 16, i * 16, i * 16, 0)) for i in range(16))
    put("ico", "4bit.ico", ico(2, 2, 4, [pad(b"\x1f"), pad(b"\xf1")], and_rows, palette=pal))


def jpegs():
    ppm = b"P6\n8 8\n255\n" + b"".join(bytes((x * 30, y * 30, (x + y) * 15))
                                       for y in range(8) for x in range(8))
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "in.ppm")
        with open(source, "wb") as f:
            f.write(ppm)
        for name, flags in (("baseline.jpg", []), ("progressive.jpg", ["-progressive"]),
                            ("gray.jpg", ["-grayscale"]), ("restart.jpg", ["-restart", "1"]),
                            ("q5.jpg", ["-quality", "5"])):
            data = subprocess.run(["cjpeg", *flags, source], check=True,
                                  capture_output=True).stdout
            put("jpeg", name, data)


def texts():
    # The first byte picks the file: 0 list, 1 card, 2 memo, 3 picture settings.
    put("text", "list.txt", b"\0Tandl\xe6ge\r\n/k/Tandl\xe6ge\r\n1\r\n0\r\nBo\r\n/k/Bo\r\n0\r\n1\r\n")
    put("text", "list-utf8-lf.txt", b"\0\xef\xbb\xbfAnne\n/k/Anne\n0\n0\n")
    card = b"".join(b"v%d\r\n" % i for i in range(6)) + b"".join(
        b"h%d\r\n" % i for i in range(6, 16)) + b"".join(b"%d\r\n" % i for i in range(-1, 10))
    put("text", "card.txt", b"\1" + card)
    put("text", "card-short.txt", b"\1Navn\rMobil\r")
    put("text", "memo-utf16.txt", b"\2\xff\xfea\0\r\0\n\0b\0")
    put("text", "memo-be.txt", b"\2\xfe\xff\0a\0\r")
    put("text", "billedopt.txt", b"\3" + b"0\r\n19\r\n")


def vcards():
    """Cards shaped as address books write them: versions 2.1, 3.0 and 4.0,
    quoted-printable with soft breaks, base64 photos, folded lines, groups."""
    png = bytes.fromhex("89504e470d0a1a0a0000000d49484452000000010000000108020000009077"
                        "53de0000000c4944415408d763f8ffff3f0005fe02fea7d6a48c0000000049454e44ae426082")
    import base64
    b64 = base64.b64encode(png)
    put("vcard", "apple-40.vcf",
        b"BEGIN:VCARD\r\nVERSION:4.0\r\nFN:S\xc3\xb8ren \xc3\x98rsted\r\n"
        b"N:\xc3\x98rsted;S\xc3\xb8ren;;;\r\n"
        b"item1.TEL;VALUE=uri;TYPE=\"cell,voice\":tel:+45-2233-4455\r\n"
        b"item1.X-ABLABEL:_$!<Mobile>!$_\r\nitem2.EMAIL;TYPE=work:s@firma.dk\r\n"
        b"item2.X-ABLABEL:Kontor\r\nADR;TYPE=work:;;Vesterbrogade 1;K\xc3\xb8benhavn V;;1620;Danmark\r\n"
        b"BDAY:--0612\r\nCATEGORIES:Favorit,Venner\r\nPHOTO:data:image/png;base64," + b64 +
        b"\r\nEND:VCARD\r\n")
    put("vcard", "google-30.vcf",
        b"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Jensen\r\nN:Jensen;Anna;;;\r\n"
        b"TEL;TYPE=CELL:+45 20 30 40 50\r\nEMAIL;TYPE=INTERNET;TYPE=HOME:anna@example.dk\r\n"
        b"ADR;TYPE=HOME:;;Gr\xc3\xb8nnegade 7\\n2. sal;Aarhus C;;8000;Danmark\r\n"
        b"NOTE:En note\\, med komma\\; og semikolon\\nanden linje\r\n"
        b"ORG:Firma A/S;Salg\r\nPHOTO;ENCODING=b;TYPE=PNG:" + b64 + b"\r\n"
        b"URL:https://example.dk\r\nEND:VCARD\r\n"
        b"BEGIN:VCARD\r\nVERSION:3.0\r\nN:Hansen;Peter;;Dr.;\r\n"
        b"NOTE:En lang linje der er foldet over\r\n  to linjer\r\nEND:VCARD\r\n")
    put("vcard", "nokia-21.vcf",
        b"BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:S=F8rensen;Bj=F8rn\r\n"
        b"FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Bj=C3=B8rn S=C3=B8rensen\r\n"
        b"TEL;CELL;PREF:+45 20 30 40 50\r\n"
        b"ADR;HOME;ENCODING=QUOTED-PRINTABLE:;;Gr=C3=B8nnegade 7=0D=0A2. sal;=\r\n"
        b"=C3=85rhus C;;8000;Danmark\r\nPHOTO;ENCODING=BASE64;TYPE=PNG:\r\n " + b64[:40] +
        b"\r\n " + b64[40:] + b"\r\n\r\nEND:VCARD\r\n")
    put("vcard", "outlook-utf16.vcf", b"\xff\xfe" + (
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:\u00c6be \u00d8\r\nTEL;TYPE=WORK:1\r\n"
        "X-ZUNKONTAKTER-IKONER:1,2,3,4,5,6,7,8,9,10,11\r\n"
        "X-ZUNKONTAKTER-OVERSKRIFTER:a;b;c;d;e;f;g;h;i;j\r\n"
        "X-ZUNKONTAKTER-BILLEDOPT:0;19\r\nEND:VCARD\r\n").encode("utf-16-le"))
    put("vcard", "damaged.vcf", b"BEGIN:VCARD\nVERSION:3.0\nFN:Halv\nTEL:3\nPHOTO;VALUE=uri:"
        b"https://example.dk/a.jpg\nBEGIN:VCARD\nFN:Indeni\n")


if __name__ == "__main__":
    bmps()
    icos()
    jpegs()
    texts()
    vcards()
