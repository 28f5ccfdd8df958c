#!/usr/bin/env python3
"""Lists the file-local names that two or more C++ sources of the tree share.

The build compiles sources in batches (one translation unit for several
files) and must never put two files that define the same file-local name
(anonymous namespace, file-scope static, a class of a .cpp) in one batch.
This writes cmake/unity-local-names.txt, one line per source that defines a
shared name: "<path> <name> <name> ...". Sources with a file-scope
"using namespace" get the name "(using)" so that no two share a batch.
Run it after adding file-local names:  python3 scripts/unity-names.py
"""
import collections
import os
import re
import subprocess
import sys

ROOTS = ("editor", "platform", "emulators", "plugins", "tests")
OUT = "cmake/unity-local-names.txt"
KEYWORDS = {
    "if", "for", "while", "return", "sizeof", "operator", "switch", "const", "int", "char",
    "void", "auto", "static", "constexpr", "inline", "unsigned", "bool", "double", "float",
    "long", "short", "std", "template", "typename", "decltype", "noexcept", "override",
    "final", "explicit", "virtual", "friend", "public", "private", "protected", "case",
    "default", "TEST", "TEST_F", "TEST_P", "TYPED_TEST", "INSTANTIATE_TEST_SUITE_P",
}
TOKEN = re.compile(r'[A-Za-z_]\w*|::|[{}();=\[\],<>:]|\S')


def strip(src):
    src = re.sub(r'//[^\n]*|/\*.*?\*/', ' ', src, flags=re.S)
    src = re.sub(r'R"(\w*)\(.*?\)\1"', '""', src, flags=re.S)
    src = re.sub(r'"(\\.|[^"\\\n])*"|\'(\\.|[^\'\\\n])*\'', '""', src)
    return re.sub(r'^\s*#[^\n]*(\\\n[^\n]*)*', ' ', src, flags=re.M)


def declared_name(stmt):
    """The name a namespace-scope declaration introduces, if any."""
    if not stmt:
        return []
    if stmt[0] in ("class", "struct", "union", "enum"):
        rest = [t for t in stmt[1:] if t not in ("class", "struct", "final")]
        return [rest[0]] if rest and re.match(r'[A-Za-z_]', rest[0]) else []
    if stmt[0] == "using" and len(stmt) > 2 and stmt[2] == "=":
        return [stmt[1]]
    if stmt[0] in ("using", "namespace", "template", "extern", "static_assert"):
        return []
    depth = 0
    for i, tok in enumerate(stmt):
        if tok == "<":
            depth += 1
        elif tok == ">":
            depth -= 1
        elif depth == 0 and tok in ("(", "=", "[", "{", ";") and i > 0:
            name = stmt[i - 1]
            if i > 1 and stmt[i - 2] == "::":
                return []
            return [name] if re.match(r'[A-Za-z_]', name) and name not in KEYWORDS else []
    name = stmt[-1]
    return [name] if re.match(r'[A-Za-z_]', name) and name not in KEYWORDS else []


def local_names(path):
    tokens = TOKEN.findall(strip(open(path, errors="replace").read()))
    names = set()
    # Scope stack entries: "anon", "named", "global" or "other".
    stack = ["global"]
    stmt = []
    i = 0
    while i < len(tokens):
        tok = tokens[i]
        scope = stack[-1]
        if tok == "namespace" and scope in ("global", "anon", "named"):
            j = i + 1
            while j < len(tokens) and tokens[j] not in ("{", ";", "="):
                j += 1
            if j < len(tokens) and tokens[j] == "{":
                stack.append("anon" if j == i + 1 else "named")
                i = j + 1
                stmt = []
                continue
        if tok == "using" and i + 1 < len(tokens) and tokens[i + 1] == "namespace" and scope == "global":
            names.add("(using)")
        if tok == "{":
            if scope in ("global", "anon", "named"):
                local = scope == "anon" or (scope == "global" and stmt[:1] == ["static"])
                found = declared_name([t for t in stmt if t != "static"]) if stmt else []
                if stmt and stmt[0] in ("class", "struct", "enum", "union") and scope != "named":
                    local = True
                if stmt and stmt[0] == "enum" and scope == "anon":
                    j, body = i + 1, []
                    while j < len(tokens) and tokens[j] != "}":
                        if re.match(r'[A-Za-z_]', tokens[j]) and tokens[j - 1] in ("{", ","):
                            body.append(tokens[j])
                        j += 1
                    names.update(body)
                if local:
                    names.update(found)
            stack.append("other")
            stmt = []
        elif tok == "}":
            if len(stack) > 1:
                stack.pop()
            stmt = []
        elif tok == ";":
            if scope == "anon" or (scope == "global" and stmt[:1] == ["static"]):
                names.update(declared_name([t for t in stmt if t != "static"]))
            stmt = []
        elif scope in ("global", "anon", "named"):
            stmt.append(tok)
        i += 1
    return names


def main():
    files = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard", "--", *ROOTS],
                           capture_output=True, text=True, check=True).stdout.split()
    files = sorted(f for f in files if f.endswith(".cpp"))
    by_name = collections.defaultdict(list)
    per_file = {}
    for f in files:
        per_file[f] = local_names(f)
        for n in per_file[f]:
            by_name[n].append(f)
    shared = {n for n, fs in by_name.items() if len(fs) > 1}
    lines = []
    for f in files:
        mine = sorted(per_file[f] & shared)
        if mine:
            lines.append(f + " " + " ".join(mine))
    text = ("# Written by scripts/unity-names.py: file-local names that several sources\n"
            "# define; the build never compiles two sources sharing one in one batch.\n"
            + "\n".join(lines) + "\n")
    if "--check" in sys.argv:
        if open(OUT).read() != text:
            sys.exit(OUT + " is out of date: run python3 scripts/unity-names.py")
        return
    open(OUT, "w").write(text)


if __name__ == "__main__":
    main()
