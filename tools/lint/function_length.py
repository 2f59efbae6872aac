#!/usr/bin/env python3
"""Lists C++ functions, methods and lambdas longer than a limit; exits 1 when there is one.

    function_length.py [--root DIR] [--limit N] [--limit-for PATH=N ...] [--all] FOLDER...

A function's length runs from the first line of its declaration (a lambda's from its capture list) to
its closing brace. Nested lambdas count inside their function and again on their own. The reading is
token-based, not a compiler's: comments, strings, character literals and preprocessor lines are dropped,
then every brace is classified from what stands before it. `--limit-for` sets a stricter (or looser)
limit below a folder or for one file; the longest matching path wins.
"""
import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".cpp", ".cc", ".h", ".hpp", ".inl")
# A parenthesised group after one of these opens a statement block, not a function body.
CONTROL = {"if", "for", "while", "switch", "catch", "requires", "sizeof", "decltype", "alignof", "noexcept"}
QUALIFIERS = {"const", "volatile", "noexcept", "override", "final", "mutable", "constexpr", "consteval", "&", "&&"}
SCOPES = {"namespace", "class", "struct", "union", "enum"}
IDENT = re.compile(r"[A-Za-z_]\w*")


def strip_source(text):
    """The text with comments, literals and preprocessor lines blanked, newlines kept."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            out.append(c)
            i += 1
            continue
        if line_start and c == "#":
            # A directive, with its continuation lines.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append("\n")
                    i += 2
                    continue
                i += 1
            continue
        line_start = c == "\n"
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^()\\ ]{0,16})\(', text[i:i + 24])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            close = ")" + raw.group(1) + '"'
            end = text.find(close, i + raw.end())
            end = n if end < 0 else end + len(close)
            out.append(' ""' + "\n" * text.count("\n", i, end))
            i = end
            continue
        if c == '"' or (c == "'" and not _is_digit_separator(text, i)):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(' "" ')
            i = j + 1
            continue
        out.append(c)
        i += 1
    return "".join(out)


def _is_digit_separator(text, i):
    """Whether the quote at i sits inside a number (1'000'000)."""
    j = i - 1
    while j >= 0 and (text[j].isalnum() or text[j] in "_'."):
        j -= 1
    word = text[j + 1:i]
    return bool(word) and word[0].isdigit() and i + 1 < len(text) and text[i + 1].isalnum()


TOKEN = re.compile(r"\s*(->|::|&&|\|\||<<=|>>=|[=!<>+\-*/%&|^]=|[A-Za-z_]\w*|\d[\w.']*|\S)")


class Tok(str):
    """A token that knows its line."""
    line = 0


def tokenize(text):
    tokens = []
    line = 1
    pos = 0
    for m in TOKEN.finditer(text):
        line += text.count("\n", pos, m.start(1))
        pos = m.start(1)
        tok = Tok(m.group(1))
        tok.line = line
        tokens.append(tok)
    return tokens


class Group:
    """A balanced (), [] or {} group seen as one element of a declaration."""

    def __init__(self, opener, start, line, kind=None):
        self.opener = opener
        self.start = start  # index of the opening token
        self.line = line
        self.kind = kind  # braces: "function", "lambda", "scope", "block" or "init"
        self.elements = []  # what came before it at its own level, for braces


def _strip_tail(head):
    """The declaration without trailing qualifiers, noexcept(...) and a trailing return type."""
    for k in range(len(head) - 1, -1, -1):
        if head[k] == "->":
            head = head[:k]
            break
        if isinstance(head[k], Group) or head[k] in (";", ":"):
            break
    while head:
        last = head[-1]
        if isinstance(last, str) and last in QUALIFIERS:
            head = head[:-1]
        elif isinstance(last, Group) and last.opener == "(" and len(head) > 1 and head[-2] == "noexcept":
            head = head[:-2]
        else:
            break
    return head


def classify(head):
    """What a brace opens, from the elements of its declaration."""
    if not head:
        return "block"
    words = [e for e in head if isinstance(e, str)]
    if words and words[0] in SCOPES or (len(words) > 1 and words[0] in ("template", "typedef") and
                                         any(w in SCOPES for w in words)):
        if not any(isinstance(e, Group) and e.opener == "(" for e in head):
            return "scope"
    tail = _strip_tail(head)
    if tail and _is_capture(tail, len(tail) - 1):
        return "lambda"
    if tail and isinstance(tail[-1], Group) and tail[-1].opener == "(":
        if len(tail) > 1 and _is_capture(tail, len(tail) - 2):
            return "lambda"
        before = tail[-2] if len(tail) > 1 else None
        if len(tail) > 2 and tail[-3] == "operator":
            return "function"
        if before is None or (isinstance(before, str) and (before in CONTROL or before in ("=", "return", ",", "constexpr"))):
            return "block"
        return "function"
    # A constructor whose initializer list ends with a braced member: ") : a(1), b{2} {".
    if isinstance(head[-1], Group) and any(head[k] == ":" and isinstance(head[k - 1], Group) and head[k - 1].opener == "("
                                           for k in range(1, len(head))):
        return "function"
    if isinstance(head[-1], str) and (IDENT.fullmatch(head[-1]) or head[-1] in (">", "=", "return", ",", "(")):
        return "scope" if head[-1] in ("else", "do", "try") else "init"
    return "block"


def functions(text):
    """(name, first line, last line, kind) of every function body and lambda in the text."""
    tokens = tokenize(strip_source(text))
    found = []
    stack = [Group(None, -1, 0, "scope")]  # the file
    for index, tok in enumerate(tokens):
        line = tok.line
        top = stack[-1]
        if tok in "([{" and len(tok) == 1:
            group = Group(tok, index, line)
            if tok == "{":
                head = _declaration(top.elements)
                group.kind = classify(head)
                group.head = head
            stack.append(group)
            continue
        if tok in ")]}" and len(tok) == 1 and len(stack) > 1:
            group = stack.pop()
            if group.opener == "{" and group.kind in ("function", "lambda"):
                first = _first_line(group.head, group.kind, group.line)
                found.append((_name_of(group.head, group.kind), first, line, group.kind))
            stack[-1].elements.append(group)
            if group.opener == "{" and group.kind in ("function", "lambda", "scope", "block"):
                stack[-1].elements.append(";")  # a finished body ends the declaration before it
            continue
        top.elements.append(tok)
    return found


def _declaration(elements):
    """The elements since the last statement end at this level: the declaration a brace belongs to."""
    k = len(elements)
    while k > 0:
        e = elements[k - 1]
        if isinstance(e, str) and e in (";", "{", "}"):
            break
        if isinstance(e, str) and e == ":" and k >= 2 and elements[k - 2] in ("public", "private", "protected"):
            break
        k -= 1
    head = elements[k:]
    return head


def _is_capture(head, k):
    """Whether head[k] is a lambda's capture list: a [] group that does not subscript what precedes it."""
    e = head[k]
    if not (isinstance(e, Group) and e.opener == "["):
        return False
    if k == 0:
        return True
    before = head[k - 1]
    if isinstance(before, Group):
        return before.opener == "{" and before.kind != "init"
    return not IDENT.fullmatch(before) or before in ("return", "co_return", "co_yield", "throw")


def _first_line(head, kind, default):
    if kind == "lambda":
        for k in range(len(head) - 1, -1, -1):
            if _is_capture(head, k):
                return head[k].line
        return default
    return head[0].line if head else default


def _name_of(head, kind):
    if kind == "lambda":
        return "<lambda>"
    for k, e in enumerate(head):
        if not (isinstance(e, Group) and e.opener == "(") or k == 0 or head[k - 1] in CONTROL or head[k - 1] == "operator":
            continue
        # Back from the parameter list over a qualified name: a::B::~B, X::operator==.
        j = k - 1
        if isinstance(head[j], str) and not IDENT.fullmatch(head[j]) and j > 0 and head[j - 1] == "operator":
            j -= 1
        if isinstance(head[j], Group) and head[j].opener == "(" and j > 0 and head[j - 1] == "operator":
            j -= 1
        while j > 0 and isinstance(head[j - 1], str) and head[j - 1] in ("::", "~"):
            j -= 2 if head[j - 1] == "::" and j > 1 and isinstance(head[j - 2], str) else 1
        parts = [p if isinstance(p, str) else "()" for p in head[max(j, 0):k]]
        if parts and (IDENT.fullmatch(parts[-1]) or "operator" in parts):
            return "".join(parts)
    return "<function>"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folders", nargs="+")
    parser.add_argument("--root", default=".")
    parser.add_argument("--limit", type=int, default=80)
    parser.add_argument("--limit-for", action="append", default=[], metavar="PATH=N")
    parser.add_argument("--all", action="store_true", help="list every function over the limit, longest first")
    args = parser.parse_args(argv)
    overrides = []
    for item in args.limit_for:
        path, _, number = item.partition("=")
        if not number.isdigit():
            parser.error(f"--limit-for {item}: expected PATH=N")
        overrides.append((path.rstrip("/"), int(number)))

    def limit_of(relative):
        best = (-1, args.limit)
        for path, number in overrides:
            if relative == path or relative.startswith(path + "/"):
                best = max(best, (len(path), number))
        return best[1]

    long_ones = []
    for folder in args.folders:
        base = os.path.join(args.root, folder)
        if not os.path.isdir(base):
            print(f"{folder}: no such folder", file=sys.stderr)
            return 2
        for dirpath, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(dirpath, name)
                relative = os.path.relpath(path, args.root)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                limit = limit_of(relative)
                for fname, first, last, _ in functions(text):
                    length = last - first + 1
                    if length > limit:
                        long_ones.append((length, relative, first, fname, limit))
    long_ones.sort(key=lambda x: (-x[0], x[1], x[2]))
    for length, relative, first, fname, limit in long_ones:
        print(f"{relative}:{first}: {fname} is {length} lines (at most {limit})")
    if long_ones:
        print(f"{len(long_ones)} function(s) too long; split them into named steps", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
