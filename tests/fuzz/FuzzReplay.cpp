// A fuzz target without libFuzzer, for the ordinary build and CI: every input of the corpus,
// then a bounded number of random mutations of them from a fixed seed, so that a failure
// replays with the same arguments.
//
//     replay_TARGET CORPUS_FOLDER [--mutations N] [--seed S]
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Pieces that mean something to the trip file or the command line, to splice in.
using namespace std::string_view_literals;
constexpr std::string_view kTokens[] = {
    ","sv,          "\""sv,        "\r"sv,          "\n"sv,    "\r\n"sv,  "\0"sv,
    "stop"sv,       "airport"sv,   "date"sv,        "name"sv,  "SEA"sv,   "Seattle WA"sv,
    "2027-11-07"sv, "--trip"sv,    "--trip-file"sv, "--pdf"sv, "--svg"sv, "--save"sv,
    "--date"sv,     "-platform"sv, "--help"sv,      "-"sv,     "="sv,     "\xEF\xBB\xBF"sv};

void run(const QByteArray& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()),
                           std::size_t(input.size()));
}

QByteArray token(std::mt19937_64& random)
{
    const std::string_view text = kTokens[random() % std::size(kTokens)];
    return QByteArray(text.data(), qsizetype(text.size()));
}

// One to four changes: a byte changed, bytes put in or taken out, a piece doubled, a token
// put in, or the end of another input put on.
QByteArray mutated(QByteArray input, const std::vector<QByteArray>& corpus, std::mt19937_64& random)
{
    const int changes = 1 + int(random() % 4);
    for (int c = 0; c < changes; ++c) {
        const qsizetype at =
            input.isEmpty() ? 0 : qsizetype(random() % std::size_t(input.size() + 1));
        const qsizetype length = qsizetype(random() % 8) + 1;
        switch (random() % 6) {
        case 0:
            if (at < input.size())
                input[at] = char(random());
            break;
        case 1:
            input.insert(at, QByteArray(length, char(random())));
            break;
        case 2:
            input.remove(at, length);
            break;
        case 3:
            input.insert(at, input.mid(at, length * 4));
            break;
        case 4:
            input.insert(at, token(random));
            break;
        default: {
            const QByteArray& other = corpus[random() % corpus.size()];
            input = input.left(at) + other.mid(qsizetype(random() % std::size_t(other.size() + 1)));
        }
        }
    }
    return input;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: replay CORPUS_FOLDER [--mutations N] [--seed S]\n", stderr);
        return 2;
    }
    long mutations = 0;
    unsigned long long seed = 1;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--mutations")
            mutations = std::strtol(argv[i + 1], nullptr, 10);
        else if (option == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    std::vector<QByteArray> corpus;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            corpus.push_back(file.readAll());
    }
    if (corpus.empty()) {
        std::fprintf(stderr, "no inputs in %s\n", argv[1]);
        return 2;
    }
    for (const QByteArray& input : corpus)
        run(input);
    std::mt19937_64 random(seed);
    for (long i = 0; i < mutations; ++i)
        run(mutated(corpus[random() % corpus.size()], corpus, random));
    std::printf("%zu inputs and %ld mutations (seed %llu): no failure\n", corpus.size(), mutations,
                seed);
    return 0;
}
