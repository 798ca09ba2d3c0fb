// The fuzz targets without libFuzzer, for any compiler:
//
//   fuzz_replay CORPUS                 every file of CORPUS/<target>/ through its target
//   fuzz_replay CORPUS SECONDS [SEED]  then, for about SECONDS, inputs made by changing corpus
//                                      files at random (SEED, or ZEVIRA_FUZZ_SEED, or the clock)
//
// The seed is printed first, so a random run that found something can be repeated. Before it
// dies, a run that crashes or breaks a promise names the corpus file, or writes the random input
// to fuzz-<target>-<seed>.bin in the working folder, ready to join the corpus.

#include "FuzzTargets.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>

namespace {

using TBytes = std::vector<std::uint8_t>;

// What runs now, for the last words of a run that dies: kept in plain buffers, because a signal
// handler may only write what is already there.
char Running[1024] = "";
const TBytes *RunningInput = nullptr;
char RunningFile[1024] = "";

void Note(char (&Buffer)[1024], const std::string &Text) {
    std::strncpy(Buffer, Text.c_str(), sizeof Buffer - 1);
}

void LastWords(int Signal) {
    const char intro[] = "\nfuzz_replay: the last input was ";
    (void)!write(STDERR_FILENO, intro, sizeof intro - 1);
    (void)!write(STDERR_FILENO, Running, std::strlen(Running));
    (void)!write(STDERR_FILENO, "\n", 1);
    if (RunningInput && RunningFile[0] != '\0') {
        const int file = ::creat(RunningFile, 0644);
        if (file >= 0) {
            (void)!write(file, RunningInput->data(), RunningInput->size());
            ::close(file);
        }
    }
    std::signal(Signal, SIG_DFL);
    std::raise(Signal);
}

TBytes Read(const QString &FileName) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return TBytes(bytes.begin(), bytes.end());
}

// One change of the kinds libFuzzer makes most: a byte changed, bytes put in or taken out, a piece
// of another corpus file spliced in, the text cut short.
void Mutate(TBytes &Input, const std::vector<TBytes> &Corpus, std::mt19937_64 &Random) {
    const auto below = [&Random](std::size_t n) { return n == 0 ? 0 : std::size_t(Random() % n); };
    static const char interesting[] = "0123456789-+.,:;/eE$^&LGms \t\n[]=\\\"%x";
    switch (Random() % 6) {
    case 0:
        if (!Input.empty())
            Input[below(Input.size())] = std::uint8_t(Random());
        break;
    case 1:
        Input.insert(Input.begin() + std::ptrdiff_t(below(Input.size() + 1)),
                     std::uint8_t(interesting[below(sizeof interesting - 1)]));
        break;
    case 2:
        if (!Input.empty())
            Input.erase(Input.begin() + std::ptrdiff_t(below(Input.size())));
        break;
    case 3: {
        const TBytes &other = Corpus[below(Corpus.size())];
        const std::size_t from = below(other.size() + 1);
        const std::size_t length = below(other.size() - from + 1);
        Input.insert(Input.begin() + std::ptrdiff_t(below(Input.size() + 1)),
                     other.begin() + std::ptrdiff_t(from),
                     other.begin() + std::ptrdiff_t(from + length));
        break;
    }
    case 4:
        Input.resize(below(Input.size() + 1));
        break;
    default: {
        // A run of one character, for the readers' length limits.
        const std::size_t count = 1 + below(300);
        Input.insert(Input.begin() + std::ptrdiff_t(below(Input.size() + 1)), count,
                     std::uint8_t(interesting[below(sizeof interesting - 1)]));
        break;
    }
    }
    if (Input.size() > 4096)
        Input.resize(4096);
}

} // namespace

int main(int argc, char **argv) {
    PrepareFuzzing(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_replay CORPUS [SECONDS [SEED]]\n");
        return 2;
    }
    for (const int signal : {SIGABRT, SIGSEGV, SIGFPE, SIGILL, SIGBUS})
        std::signal(signal, LastWords);

    const QDir corpusDir(QString::fromLocal8Bit(argv[1]));
    const double seconds = argc > 2 ? std::atof(argv[2]) : 0;
    std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10)
                         : qEnvironmentVariableIsSet("ZEVIRA_FUZZ_SEED")
                             ? qgetenv("ZEVIRA_FUZZ_SEED").toULongLong()
                             : std::random_device()();
    if (seconds > 0)
        std::printf("seed %llu (repeat with: fuzz_replay CORPUS %g %llu)\n",
                    static_cast<unsigned long long>(seed), seconds,
                    static_cast<unsigned long long>(seed));

    const auto &targets = FuzzTargets();
    std::vector<std::vector<TBytes>> corpora(targets.size());
    std::size_t replayed = 0;
    for (std::size_t t = 0; t < targets.size(); ++t) {
        const QDir dir(corpusDir.filePath(QString::fromLatin1(targets[t].name)));
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        if (files.isEmpty()) {
            std::fprintf(stderr, "no corpus for %s in %s\n", targets[t].name,
                         qPrintable(dir.path()));
            return 1;
        }
        for (const QString &name : files) {
            corpora[t].push_back(Read(dir.filePath(name)));
            Note(Running, targets[t].name + std::string("/") + name.toStdString());
            const TBytes &input = corpora[t].back();
            targets[t].run(input.data(), input.size());
            ++replayed;
        }
    }
    std::printf("replayed %zu corpus files through %zu targets\n", replayed, targets.size());
    if (seconds <= 0)
        return 0;

    // The time is shared out evenly, so that a slow target does not starve the others.
    std::mt19937_64 random(seed);
    const qint64 share = qint64(seconds * 1000 / double(targets.size()));
    for (std::size_t t = 0; t < targets.size(); ++t) {
        const std::vector<TBytes> &corpus = corpora[t];
        Note(Running,
             targets[t].name + std::string(" (random input, seed ") + std::to_string(seed) + ")");
        Note(RunningFile,
             "fuzz-" + std::string(targets[t].name) + "-" + std::to_string(seed) + ".bin");
        QElapsedTimer clock;
        clock.start();
        std::size_t runs = 0;
        while (clock.elapsed() < share) {
            TBytes input = corpus[std::size_t(random() % corpus.size())];
            for (int changes = 1 + int(random() % 4); changes > 0; --changes)
                Mutate(input, corpus, random);
            RunningInput = &input;
            targets[t].run(input.data(), input.size());
            RunningInput = nullptr;
            ++runs;
        }
        std::printf("%s: %zu random inputs\n", targets[t].name, runs);
    }
    return 0;
}
