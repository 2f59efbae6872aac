#!/usr/bin/env python3
"""The length checker reads the C++ shapes this tree uses: each case lists the bodies it must find."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import function_length  # noqa: E402

CASES = [
    # (what, source, [(name, first line, last line, kind)])
    ("free function and control blocks inside it",
     "int f(int a) {\n if (a) {\n  return 1;\n }\n for (;;) {}\n return 0;\n}\n",
     [("f", 1, 7, "function")]),
    ("qualified method with trailing qualifiers on two lines",
     "namespace n {\nbool A::B::Get(int x)\n    const noexcept {\n  return x;\n}\n}\n",
     [("A::B::Get", 2, 5, "function")]),
    ("constructor with braced initializers",
     "struct S {\n  S(int a) : _a{a}, _b(a) {\n  }\n  int _a{0}, _b{1};\n};\n",
     [("S", 2, 3, "function")]),
    ("class body and access labels are not functions",
     "class C final : public B {\npublic:\n  void Run() override { Go(); }\nprivate:\n  int x = 0;\n};\n",
     [("Run", 3, 3, "function")]),
    ("lambdas count inside their function and on their own",
     "void g() {\n  auto l = [this](int a) mutable -> bool {\n    return a;\n  };\n  Sort(v, [] { return 1; });\n}\n",
     [("<lambda>", 2, 4, "lambda"), ("<lambda>", 5, 5, "lambda"), ("g", 1, 6, "function")]),
    ("braces in comments, strings, raw strings and characters are ignored",
     "void h() {\n  // {\n  /* } { */\n  const char* s = \"{\";\n  auto r = R\"x({ \"a\": 1 })x\";\n  char c = '{';\n  int n = 1'000;\n}\n",
     [("h", 1, 8, "function")]),
    ("preprocessor lines and continued macros are skipped",
     "#define BODY(x) \\\n  void x() {\n#if 0\n}\n#endif\nvoid k() {}\n",
     [("k", 6, 6, "function")]),
    ("templates, requires clauses and operators",
     "template <class T>\n  requires(Small<T>)\nT Max(T a) {\n  return a;\n}\nbool operator==(const X&) const { return true; }\n"
     "int operator()(int a) const {\n  return a;\n}\n",
     [("Max", 1, 5, "function"), ("operator==", 6, 6, "function"), ("operator()", 7, 9, "function")]),
    ("initializers, enums and else/do blocks are not functions",
     "enum class E { A, B };\nstd::vector<int> v = {1, 2};\nvoid m() {\n  if constexpr (true) {\n  } else {\n  }\n"
     "  do {\n  } while (false);\n  return Vec{1, 2};\n}\n",
     [("m", 3, 10, "function")]),
    ("test macros count as functions",
     "TEST_F(Suite, Name) {\n  EXPECT_EQ(1, 1);\n}\n",
     [("TEST_F", 1, 3, "function")]),
]


class ReadsTheShapesOfThisTree(unittest.TestCase):
    def test_cases(self):
        for what, source, expected in CASES:
            with self.subTest(what):
                self.assertEqual(function_length.functions(source), expected)

    def test_a_long_function_fails_the_check_and_names_its_place(self):
        import tempfile
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src", "strict"))
            body = "void Long() {\n" + "  x();\n" * 10 + "}\n"
            with open(os.path.join(root, "src", "a.cpp"), "w") as f:
                f.write(body)
            with open(os.path.join(root, "src", "strict", "b.cpp"), "w") as f:
                f.write(body)
            args = ["--root", root, "src", "--limit", "12"]
            self.assertEqual(function_length.main(args), 0)
            self.assertEqual(function_length.main(args + ["--limit-for", "src/strict=8"]), 1)


if __name__ == "__main__":
    unittest.main()
