#!/usr/bin/env bash
# The clang pass of the test run refuses what only g++ accepts (a lambda
# capturing a structured binding) and passes clean code; without clang it
# has nothing to say.
set -euo pipefail
script=$1
command -v clang++ >/dev/null || { echo "clang not installed: skipped"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/so_gcc.cpp" <<'CPP'
#include <utility>
int soma()
{
    const std::pair<int, int> pares[] = {{1, 2}};
    int total = 0;
    for (const auto& [a, b] : pares)
        total += [a, b] { return a + b; }();
    return total;
}
CPP
cat >"$work/limpo.cpp" <<'CPP'
#include <utility>
int soma()
{
    const std::pair<int, int> pares[] = {{1, 2}};
    int total = 0;
    for (const auto& par : pares)
        total += [a = par.first, b = par.second] { return a + b; }();
    return total;
}
CPP
banco() {
  printf '[{"directory": "%s", "command": "/usr/bin/c++ -std=c++20 -Wall -fno-gnu-unique -o x.o -c %s", "file": "%s"}]\n' \
    "$work" "$work/$1" "$work/$1" >"$work/compile_commands.json"
}

banco so_gcc.cpp
if python3 "$script" "$work" 2 2>"$work/saida"; then
  echo "FAIL: a structured binding captured by a lambda passed the clang check"; exit 1
fi
grep -q "so_gcc.cpp" "$work/saida" || { echo "FAIL: the refusal does not name the file"; cat "$work/saida"; exit 1; }

banco limpo.cpp
python3 "$script" "$work" 2 || { echo "FAIL: clean code refused"; exit 1; }
echo "ok"
