#!/usr/bin/env python3
"""Writes the seed inputs of every fuzz harness into fuzz/corpus/<harness>/.

Texts, archives and record stores come from tests/fixtures/ as they are (the
store's three files packed into one input); the flash images are what the
built zebqjConfig makes of the configuration fixtures; bus frames and
controller messages are built here from their layouts, including the body
that ends in a 4-byte module record of an unknown command. Run from the
repository with the bin folder of a build:

    python3 fuzz/make-seeds.py build/dev/bin

Seeds are named seed-*; what scripts/fuzz.sh adds lives beside them. The
dictionaries fuzz/<harness>.dict of the two text readers are written too.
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


def write_dictionary(harness, tokens):
    """libFuzzer's dictionary of the words a text parser acts on."""
    lines = ['"%s"' % token.decode().replace("\\", "\\\\").replace('"', '\\"') for token in sorted(set(tokens))]
    (ROOT / "fuzz" / (harness + ".dict")).write_text("\n".join(lines) + "\n")


def words(paths, pattern):
    return [word for path in paths for word in re.findall(pattern, path.read_bytes(), re.MULTILINE)]


def main():
    if len(sys.argv) != 2:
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
    write_dictionary("jr4-text", words(jr4, rb"^\[[A-Z0-9_]+\]"))
    write_dictionary("config-text", words(confs, rb"^[\[{][A-Z_]+[\]}]|^[A-Z][A-Z0-9_]+(?=,)"))


if __name__ == "__main__":
    main()
