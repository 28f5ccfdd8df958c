#!/usr/bin/env python3
"""Writes the seed inputs of every fuzz harness into fuzz/corpus/<harness>/.

Texts, archives and record stores come from tests/fixtures/ as they are (the
store's three files packed into one input); the flash images are what the
built zebqjConfig makes of the configuration fixtures; bus frames and
controller messages are built here from their layouts, including the body
that ends in a 4-byte module record of an unknown command. Run from the
repository with the bin folder of a build:

    python3 fuzz/make-seeds.py build/dev/bin [build/fuzz/bin]

Seeds are named seed-*; what scripts/fuzz.sh adds lives beside them. The
QJ archives and the panel texts are what the code makes: with the bin folder
of a fuzz build as second argument, its qj-archive and panel-text programs
write them (-seeds=<folder>). The
dictionaries fuzz/<harness>.dict of the three text readers are written too.
"""
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
FIXTURES = ROOT / "tests" / "fixtures"
CORPUS = ROOT / "fuzz" / "corpus"

BASE_SIZE = 5652


def write(harness, name, data):
    folder = CORPUS / harness
    folder.mkdir(parents=True, exist_ok=True)
    (folder / ("seed-" + name)).write_bytes(data)


def copy_fixtures(harness, paths):
    for path in paths:
        write(harness, path.name, path.read_bytes())


def compact(text):
    """The text without its comment and empty lines."""
    lines = text.split(b"\n")
    return b"\n".join(line for line in lines if line.strip() and not line.startswith(b"#")) + b"\n"


def sections(text):
    """Each section of the text on its own: its header line up to the next."""
    chunks = []
    for line in compact(text).split(b"\n"):
        if line.startswith(b"[") or not chunks:
            chunks.append(b"")
        chunks[-1] += line + b"\n"
    return chunks


def store_input(stem):
    parts = [(FIXTURES / "store" / (stem + ext)).read_bytes() for ext in (".dir", ".ndx", ".dat")]
    return struct.pack("<HH", len(parts[0]), len(parts[1])) + b"".join(parts)


def flash_input(zebqj_config, conf):
    """The base file and the pool file up to its last byte other than 0xFF."""
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(conf, folder)
        subprocess.run([str(zebqj_config), "program", conf.name], cwd=folder, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        base = (pathlib.Path(folder) / "flashFileEncodeBase.dat").read_bytes()
        pool = (pathlib.Path(folder) / "flashFileEncodePool.dat").read_bytes()
    assert len(base) == BASE_SIZE
    return base + pool.rstrip(b"\xff")


def bus_frame(body, length=None, magic=0xCAFEBEEF):
    header = struct.pack(">HI", len(body) if length is None else length, magic) + bytes(48)
    return header + body


def key(function, state, kind=1):
    return bytes([9, kind]) + struct.pack("<HH", 50, function) + bytes([state]) + struct.pack("<H", function)


def module(command, rest):
    return bytes([4 + len(rest), 5]) + struct.pack(">H", command) + rest


def bus_seeds():
    identity = bytes([1, 3]) + b"1.07A"
    write("bus-frame", "keys", bus_frame(key(3, 1) + key(3, 0) + key(7, 1, 20)))
    write("bus-frame", "modules", bus_frame(
        module(1, identity) + module(2, identity) + module(3, identity) + module(10, bytes([8, 0x34, 0x12])) +
        module(13, bytes([9]))))
    write("bus-frame", "two-frames", bus_frame(key(4, 1)) + bus_frame(module(13, bytes([2]))))
    write("bus-frame", "unknown-type", bus_frame(key(5, 1) + bytes([4, 99, 0, 0]) + key(6, 1)))
    write("bus-frame", "bad-magic", bus_frame(key(5, 1), magic=0xCAFEBEEE))
    write("bus-frame", "too-long-then-key", bus_frame(bytes(2001)) + bus_frame(key(8, 1)))
    write("bus-frame", "empty-frame", bus_frame(b""))
    # A 2000-byte body whose last record is a 4-byte module record of an
    # unknown command.
    body = b"".join(bytes([255, 5, 5, 5]) + bytes(251) for _ in range(7))
    body += bytes([211, 5, 5, 5]) + bytes(207) + bytes([4, 5, 5, 5])
    assert len(body) == 2000
    write("bus-frame", "unknown-module-command-at-the-end", bus_frame(body))


def tov3(interface, command, data):
    return struct.pack(">BBBBH", interface, command, 0, 0, len(data)) + data


def reprogram(sub_command, rest=b""):
    header = struct.pack(">HHIIII", 4, 32, 0x11223344, sub_command, 0, 0x55667788) + bytes(12)
    return tov3(131, 100, header + rest)


def tov3_seeds():
    loma = 18
    chunk = struct.pack(">HH", 9, 2) + struct.pack(">H", 5) + struct.pack(">H", 0x0FFF) * 15
    write("tov3-message", "status", tov3(loma, 23, chunk) + tov3(loma, 95, struct.pack(">HHI", 5, 9, 3)))
    lock_response = struct.pack(">H", 9) + struct.pack("<H", 2) + struct.pack(">II", 1, 3) + bytes(64)
    lock_status = bytes(4) + struct.pack(">HHII", 9, 0, 6, 4) + bytes(2)
    write("tov3-message", "locks", tov3(loma, 49, lock_response) + tov3(loma, 98, lock_status))
    shuffle = struct.pack("<HHI", 9, 0, 0x3) + bytes(range(16))
    write("tov3-message", "shuffle", tov3(loma, 56, shuffle) + tov3(3, 253, b""))
    write("tov3-message", "identity-and-locate", reprogram(6, b"PANEL-7        ZEB-QJ32".ljust(32, b"\0")) +
          reprogram(8) + reprogram(51) + reprogram(52))
    start = reprogram(53, bytes([1, 0, 0, 0]) + struct.pack(">II", 0, 10))
    data = reprogram(55, struct.pack(">HHI", 0, 10, 0) + b"[CONFIG_DA")
    write("tov3-message", "file-start-and-data", start + data)
    write("tov3-message", "too-long-then-status", tov3(loma, 95, bytes(2000)) +
          tov3(loma, 95, struct.pack(">HHI", 5, 9, 1)))


def selected(harness, name, selector, data):
    """An input whose first byte chooses what the harness reads."""
    write(harness, name, bytes(selector) + data)


DATATEK = (b"; exported by the other system\r\nTITLE, not a device\r\n"
           b"CONFIGURATION FILE    DESTINATIONS FIRST\r\n12,0012/0003,5;D41\r\nXYZ,ABC,7;S8\r\n,,,,\r\n"
           b"=====  SOURCES\r\n7,3\r\nCAMR-1-2,4;S9\r\nGONZ,1\r\nMANYLEVS,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\r\n")


def name_service_frame(body, frame_type=2):
    return struct.pack(">BBIH", frame_type, sum(body) & 0xFF, 0x72A49FB2, len(body)) + body


def device_record(name, last=0):
    record = bytearray(154)
    record[74:78] = struct.pack(">I", 7)
    record[79] = 1
    record[80] = 1
    record[82:82 + 6] = b"KOR-32"
    record[102:102 + 9] = b"127.0.0.1"
    record[122:126] = struct.pack(">I", 5000)
    record[126:126 + len(name)] = name
    record[150:154] = struct.pack(">I", last)
    return bytes(record)


def status_record(transfer, operation, percent, text):
    return struct.pack(">iii", transfer, operation, percent) + text.ljust(100, b"\0")


def installation_seeds():
    write("vrc-document", "fresh.vrc", (FIXTURES / "store" / "fresh.vrc").read_bytes())
    for path in sorted((FIXTURES / "model").glob("catalogue-*.bin")):
        write("vrc-document", "version7-" + path.name, (FIXTURES / "store" / "fresh.vrc").read_bytes()[:-4] +
              path.read_bytes())
    data = ROOT / "data"
    selected("install-texts", "varc.ini", [0], (FIXTURES / "store" / "varc-defaults.ini").read_bytes())
    selected("install-texts", "devDescList.txt", [1], (FIXTURES / "store" / "desclist-quote-in-model.txt").read_bytes())
    selected("install-texts", "varc.lock", [2], b"10.1.1.2\r\nPC-7\r\n2026\r\n3\r\n12\r\n14\r\n30\r\n")
    selected("install-texts", "VarcFunctionDef.txt", [3], compact((data / "VarcFunctionDef.txt").read_bytes()))
    selected("install-texts", "QJ32FunctionDef.txt", [4], compact((data / "QJ32FunctionDef.txt").read_bytes()))
    selected("install-texts", "QJ32ColorFactoryDef.txt", [5], compact((data / "QJ32ColorFactoryDef.txt").read_bytes()))
    selected("imports", "other-vendor", [0, 0], DATATEK)
    selected("imports", "list-a", [1, 0], b"SOURCES:\r\n; comment line\r\nCAM,1,2,3\r\n-1,X,1\r\nA,LTOP,2\r\nVTR 2,5,6\r\n")
    selected("imports", "list-b", [2, 1], b"NAMES:\r\nCAM1 1A5,010,0ff,4A5,0FF\r\nBARE\r\nVTR2 001\r\n")
    selected("imports", "edited-list", [3, 0], b"   # comment\r\n\r\n0001,A,1,A,1,d\r\n0003,LONG,1,LN,1,dd\r\n")
    write("hardware-profile", "chassis_profile.txt", (FIXTURES / "model" / "jr4" / "chassis_profile.txt").read_bytes())


def network_seeds():
    records = name_service_frame(device_record(b"P1")) + name_service_frame(device_record(b"P2", 1))
    selected("nms-link", "records", [0], records + name_service_frame(b"", 254))
    selected("nms-link", "bad-sum", [0], b"\x02\x00" + records[2:])
    selected("nms-link", "discovery-reply", [1], device_record(b"P3")[:146])
    write("transfer-reply", "statuses", status_record(-1, 0, 0, b"connected") + status_record(1, 2, 50, b"copying") +
          status_record(1, 2, 100, b"done") + status_record(7, 1, 100, b"unknown job"))


# The words of the NFS server's configuration language that its reader acts
# on, and the names of the files its harness writes.
NFS_CONFIG_WORDS = [b"%include", b"EXPORT", b"CLIENT", b"FSAL", b"NFS_CORE_PARAM", b"Path", b"Pseudo", b"Access_Type",
                    b"Clients", b"None", b"RO", b"RW", b"{", b"}", b"=", b";", b",", b"\"", b"#", b"\n",
                    b"included.conf", b"nfs.conf", b"nested/", b"nested/included.conf"]

# More than the reader reads in all, so that the last includes are refused.
FILES_READ_LIMIT = 64


def nfs_config_seeds():
    """Inputs that include the harness's other files: "included.conf" once
    (its include of itself is a loop) or over and over until the limit of
    files read, "nested/included.conf" (the same text a folder deeper) until
    the depth limit, and the first file (a loop)."""
    write("nfs-server-config", "nests-included.conf",
          b"EXPORT { Path = /srv/nested; Pseudo = /nested; }\n%include included.conf\n")
    write("nfs-server-config", "nests-to-the-depth-limit.conf",
          b"EXPORT { Path = /srv/deep; Pseudo = /deep; }\n%include nested/included.conf\n")
    write("nfs-server-config", "includes-until-the-files-read-limit.conf",
          b"EXPORT { Path = /srv/often; }\n" + b"%include included.conf\n" * FILES_READ_LIMIT)
    write("nfs-server-config", "nests-included-inside-an-export.conf",
          b"EXPORT {\n\tPath = /srv/inner;\n\t%include \"included.conf\"\n\tCLIENT { Clients = 10.1.1.2; "
          b"Access_Type = RO; }\n}\n")
    write("nfs-server-config", "includes-the-first-file.conf",
          b"%include nfs.conf\nEXPORT { Path = /srv/loop; Access_Type = RW; }\n")


def code_made_seeds(fuzz_bin):
    for harness in ("qj-archive", "panel-text"):
        folder = CORPUS / harness
        folder.mkdir(parents=True, exist_ok=True)
        subprocess.run([str(fuzz_bin / ("fuzz-" + harness)), "-seeds=" + str(folder)], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for stem, model in (("zeb1-P1", 7), ("zeb32-P32-stored", 30), ("zeb36-P36", 13), ("zeb48-P48-stored", 29)):
        selected("panel-text", stem, [model], (FIXTURES / "zeb" / (stem + ".txt")).read_bytes())


def escaped(token):
    """A dictionary word as libFuzzer reads it: "\\", '"' and control bytes escaped."""
    return "".join("\\x%02X" % byte if byte < 0x20 else "\\" + chr(byte) if chr(byte) in '\\"' else chr(byte)
                   for byte in token)


def write_dictionary(harness, tokens):
    """libFuzzer's dictionary of the words a text parser acts on."""
    lines = ['"%s"' % escaped(token) for token in sorted(set(tokens))]
    (ROOT / "fuzz" / (harness + ".dict")).write_text("\n".join(lines) + "\n")


def words(paths, pattern):
    return [word for path in paths for word in re.findall(pattern, path.read_bytes(), re.MULTILINE)]


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    zebqj_config = pathlib.Path(sys.argv[1]).resolve() / "zebqjConfig"
    jr4 = sorted((FIXTURES / "model" / "jr4").glob("*.txt"))
    confs = sorted((FIXTURES / "configtool").glob("*.conf")) + sorted((FIXTURES / "firmware").glob("*.conf"))
    copy_fixtures("conf-parse", [FIXTURES / "model" / "jr4" / "chassis_profile.txt",
                                 FIXTURES / "configtool" / "minimal.conf"])
    # Whole texts without their comments, and the sections one by one: a
    # small input runs many times faster than the commented whole.
    for path in jr4:
        write("jr4-text", path.stem, compact(path.read_bytes()))
    for number, section in enumerate(sections((FIXTURES / "model" / "jr4" / "full_model.txt").read_bytes())):
        write("jr4-text", "full-section-%02d" % number, section)
    copy_fixtures("device-list", sorted((FIXTURES / "model").glob("catalogue-*.bin")))
    copy_fixtures("nfs-server-config", sorted((FIXTURES / "nfs").glob("*.conf")))
    nfs_config_seeds()
    copy_fixtures("config-text", confs)
    fields = struct.pack("<ii", 0, 7) + b"\x06CAM  7" + b"\x02C7" + struct.pack("<iii", 1, -1, 12)
    fields += struct.pack("<i", -1) * 15 + struct.pack("<i", 1) + b"\x00"
    write("srcdest-qj", "entry", struct.pack("<HHH", 0xFFFF, 1, 13) + b"CSrcDestDevQJ" + fields)
    for stem in sorted({path.stem for path in (FIXTURES / "store").glob("*.dir")}):
        write("record-store", stem, store_input(stem))
    for conf in confs:
        if conf.stem != "minimal":
            write("flash-load", conf.stem, flash_input(zebqj_config, conf))
    bus_seeds()
    tov3_seeds()
    installation_seeds()
    network_seeds()
    if len(sys.argv) == 3:
        code_made_seeds(pathlib.Path(sys.argv[2]).resolve())
    write_dictionary("jr4-text", words(jr4, rb"^\[[A-Z0-9_]+\]"))
    write_dictionary("config-text", words(confs, rb"^[\[{][A-Z_]+[\]}]|^[A-Z][A-Z0-9_]+(?=,)"))
    write_dictionary("nfs-server-config", NFS_CONFIG_WORDS)


if __name__ == "__main__":
    main()
