// A long random run of the exact range entry points, outside CTest: reads a table that
// make_hostile_reference.py wrote (--cases N --seed S) and prints every case that fails and the
// worst error of each kind and range type.
//
//     /usr/bin/python3 tests/engine/make_hostile_reference.py --cases 20000 --seed 7 > long.inc
//     build/tests/engine/exact_sweep long.inc
#include "HostileCheck.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The fields of one line "{'N', 0x1p+0L, ..., "answer", "tolerance"},", quotes and braces gone.
std::vector<std::string> Fields(const std::string &line) {
    std::vector<std::string> fields;
    std::string field;
    for (const char ch : line) {
        if (ch == ',') {
            fields.push_back(field);
            field.clear();
        } else if (ch != '{' && ch != '}' && ch != '"' && ch != '\'' && ch != ' ') {
            field += ch;
        }
    }
    return fields;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: exact_sweep TABLE\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::string line;
    std::map<std::pair<char, int>, std::pair<double, std::string>> worst;
    int cases = 0;
    int failures = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != '{')
            continue;
        const std::vector<std::string> f = Fields(line);
        if (f.size() < 9)
            continue;
        const THostileCase c{f[0][0],
                             std::strtold(f[1].c_str(), nullptr),
                             std::strtold(f[2].c_str(), nullptr),
                             std::atoi(f[3].c_str()),
                             std::atoi(f[4].c_str()),
                             std::strtold(f[5].c_str(), nullptr),
                             std::strtold(f[6].c_str(), nullptr),
                             f[7].c_str(),
                             f[8].c_str()};
        const THostileVerdict verdict = CheckHostileCase(c);
        ++cases;
        auto &slot = worst[{c.kind, c.range}];
        if (verdict.error >= slot.first)
            slot = {verdict.error, line};
        if (!verdict.ok) {
            ++failures;
            std::cout << "FAIL " << verdict.message << "\n";
        }
    }
    for (const auto &[key, value] : worst)
        std::printf("worst %c range %2d: %.3g  %s\n", key.first, key.second, value.first,
                    value.second.c_str());
    std::printf("%d cases, %d failures\n", cases, failures);
    return failures == 0 ? 0 : 1;
}
