#include "PlaceSearch.h"

#include "data/generated/iata.h"
#include "data/search.h"
#include "data/states.h"
#include "GreatCircle.h"

#include <QHash>
#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace skylore {

namespace {

using Match = SearchAnswer::Match;

QString text(std::uint32_t offset)
{
    return QString::fromUtf8(data::kSearchText + offset);
}

double degrees(std::int32_t fixed)
{
    return fixed / 1e5;
}

// Folded for comparison: accents dropped through Unicode's canonical decomposition, then case.
// In short pieces: Qt's normalization of a whole string moves the rest of the string at every
// character it takes apart, which grows with the square of the length. The marks that
// reordering within a piece would move are dropped anyway.
QString folded(const QString& text)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toCaseFolded();
    constexpr qsizetype kPiece = 64;
    QString out;
    out.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        qsizetype n = std::min(kPiece, text.size() - at);
        if (at + n < text.size() && text[at + n].isLowSurrogate())
            ++n;
        const QStringView piece = QStringView(text).sliced(at, n);
        if (std::all_of(piece.begin(), piece.end(), [](QChar c) { return c.unicode() < 0x80; })) {
            out.append(piece);
        } else {
            for (QChar c : piece.toString().normalized(QString::NormalizationForm_D)) {
                if (c.category() != QChar::Mark_NonSpacing)
                    out.append(c);
            }
        }
        at += n;
    }
    return out.toCaseFolded();
}

// Words: letters and digits, with apostrophes and periods inside a word dropped ("O'Hare" is one
// word, "ohare"); blanks, hyphens, commas and slashes part words.
template <typename Take> void forEachWord(const QString& foldedText, Take take)
{
    QString word;
    for (QChar c : foldedText) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (c != u'\'' && c != u'.' && c != u'\u2019' && c != u'\u02bb' && !word.isEmpty()) {
            take(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        take(word);
}

QStringList words(const QString& foldedText)
{
    QStringList list;
    forEachWord(foldedText, [&](const QString& word) { list.append(word); });
    return list;
}

// A word as it enters the key read in long forms: "St." is "Saint", "Mt" "Mount" and so on.
QStringView longForm(QStringView word)
{
    struct Form {
        QStringView shortForm;
        QStringView longForm;
    };
    static constexpr Form kForms[] = {{u"st", u"saint"},
                                      {u"ste", u"sainte"},
                                      {u"mt", u"mount"},
                                      {u"ft", u"fort"},
                                      {u"pt", u"point"}};
    for (const Form& f : kForms) {
        if (word == f.shortForm)
            return f.longForm;
    }
    return word;
}

// Both keys of a name at once: read for every town when the search is first made, so without
// the word list that words() builds.
void appendKeys(const QString& foldedText, QString& plain, QString& longForms)
{
    forEachWord(foldedText, [&](const QString& word) {
        plain += word;
        longForms += longForm(word);
    });
}

QString keyOfWords(const QStringList& list, bool longForms)
{
    QString key;
    for (const QString& w : list)
        key += longForms ? longForm(w) : QStringView(w);
    return key;
}

QStringList longWords(const QStringList& list)
{
    QStringList out;
    for (const QString& w : list)
        out.append(longForm(w).toString());
    return out;
}

// One letter wrong, missing, extra, or two neighbours swapped: a (a.size() <= b.size()) and b
// compared once, for most names a look at their first letters.
bool oneEditApart(QStringView a, QStringView b)
{
    qsizetype i = 0;
    while (i < a.size() && a[i] == b[i])
        ++i;
    if (a.size() < b.size())
        return a.mid(i) == b.mid(i + 1);
    if (a.mid(i + 1) == b.mid(i + 1))
        return true;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.mid(i + 2) == b.mid(i + 2);
}

// How many letters are wrong, missing, extra, or swapped with their neighbour between a and b,
// when that is from 1 to `most`; otherwise 0.
int editsApart(QStringView a, QStringView b, int most)
{
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() - a.size() > most || a == b)
        return 0;
    if (most == 1)
        return oneEditApart(a, b) ? 1 : 0;
    // Three rows of the edit distance with swaps (restricted Damerau-Levenshtein).
    using Row = QVarLengthArray<int, 64>;
    Row before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        last[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        row[0] = int(i);
        int best = row[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
            best = std::min(best, row[j]);
        }
        if (best > most)
            return 0;
        std::swap(before, last);
        std::swap(last, row);
    }
    const int edits = last[b.size()];
    return edits <= most ? edits : 0;
}

// A name of this many letters may be two letters off ("Cincinatti"); a shorter one, one.
constexpr qsizetype kTwoEditsFrom = 8;

// The kinds of served airport, as the table names them; an airport the Finder does not weigh
// has none and is never among the airports around.
enum class Service { Airline, Commuter, None };

Service serviceOf(std::uint32_t kind)
{
    const QLatin1StringView k(data::kSearchText + kind);
    if (k.isEmpty())
        return Service::None;
    return k == "large or medium hub" || k == "airline airport" ? Service::Airline
                                                                : Service::Commuter;
}

int kindRank(std::uint32_t kind)
{
    const QLatin1StringView k(data::kSearchText + kind);
    return k == "large or medium hub" ? 0 : int(serviceOf(kind)) + 1;
}

// The postal code of a state (0 to 49) or of a region outside the Finder's states (50 on).
QLatin1StringView stateCode(int state)
{
    return QLatin1StringView(state < data::kStateCount
                                 ? data::kStateCodes[state]
                                 : data::kSearchRegions[state - data::kStateCount].usps);
}

QString stateName(int state)
{
    return state < data::kStateCount ? QString::fromLatin1(data::kStateNames[state])
                                     : text(data::kSearchRegions[state - data::kStateCount].name);
}

// A name that a town ending in "City" is called by without it: "New York", "Salt Lake".
QString withoutCity(const QString& key, const QString& foldedName)
{
    static const QString city = QStringLiteral("city");
    return key.endsWith(city) && key.size() > city.size() && foldedName.contains(u' ')
               ? key.chopped(city.size())
               : QString();
}

// "Washington DC" without its state.
QString cityOf(const QString& served)
{
    const qsizetype blank = served.lastIndexOf(u' ');
    return blank < 0 ? served : served.left(blank);
}

} // namespace

struct PlaceSearch::Index {
    using Kind = SearchAnswer::Kind;

    // A name by which a town is found: its own, or another from the reviewed list.
    struct Name {
        QString plain;     // searchKey(name, false)
        QString longForms; // searchKey(name, true)
        QString short_;    // the name of a listed "... City" without it, or empty
        int place;
        int other; // index of the other name, or -1 for the place's own
        int population;
        int state;
        bool listed; // by the Finder
        bool twin;   // in twinOf: found by the listed town's name
    };
    struct Airport {
        QString code;                 // folded
        QList<QStringList> nameWords; // of each name, in long forms
        QStringList cities;           // the keys of its town and of the city it serves
        QStringList words;            // of its names and town, in long forms
        QStringList suffixes;         // the words run together from each word on
        int kindRank;
        SearchAnswer answer;
    };
    // What the search found, before it is written out as an answer.
    struct Hit {
        Match match;
        int index; // in names, or in airports
        int edits = 0;
    };

    QList<Name> names; // the places in list order of their text, then the other names
    QList<Airport> airports;
    QHash<QString, int> stateByKey; // "ne", "nebraska", "newhampshire" -> list position
    // A town the Finder does not list that is a listed town of its name and "City" nearby:
    // the ZIP code table's New York NY is the Finder's New York City. Its ZIP codes lead to
    // the listed town; found by name, it is the listed town.
    QHash<int, int> twinOf;
    static constexpr double kTwinMiles = 5;
    void findTwins();

    SearchAnswer townAnswer(int place, int other = -1) const;
    SearchAnswer answer(Kind kind, const Hit& hit) const;
    QList<Hit> townHits(const QStringList& typedWords) const;
    QList<Hit> airportHits(const QStringList& typedWords) const;
    QList<Hit> nearHits(const QStringList& typedWords) const;
    template <typename Look>
    QList<Hit> firstReadingHits(const QStringList& typedWords, Look look) const;
    static Airport airportOf(int airport, const QStringList& publishedNames);
};

void PlaceSearch::Index::findTwins()
{
    QMultiHash<QString, int> cities; // "newyork" -> New York City NY
    for (const Name& n : std::as_const(names)) {
        if (n.other < 0 && !n.short_.isEmpty())
            cities.insert(n.short_, n.place);
    }
    for (Name& n : names) {
        if (n.listed || n.other >= 0)
            continue;
        int city = -1;
        for (auto it = cities.constFind(n.plain); it != cities.cend() && it.key() == n.plain;
             ++it) {
            if (data::kSearchPlaces[*it].state == n.state)
                city = *it;
        }
        if (city < 0)
            continue;
        const data::SearchPlace& a = data::kSearchPlaces[n.place];
        const data::SearchPlace& b = data::kSearchPlaces[city];
        if (a.latitude == data::kNoCoordinate || b.latitude == data::kNoCoordinate ||
            greatCircleMiles(degrees(a.latitude), degrees(a.longitude), degrees(b.latitude),
                             degrees(b.longitude)) > kTwinMiles)
            continue;
        n.twin = true;
        twinOf.insert(n.place, city);
    }
}

// An airport with the words it is found by, and as it is listed: "SEA Seattle-Tacoma
// International Airport, Seattle WA", or with the city it serves "IAD Washington Dulles
// International Airport, Washington DC; in Dulles VA".
PlaceSearch::Index::Airport PlaceSearch::Index::airportOf(int airport,
                                                          const QStringList& publishedNames)
{
    const data::SearchAirport& port = data::kSearchAirports[airport];
    const QString name = text(port.name);
    const QString town = text(port.town);
    const QString served = text(port.served);
    Airport a;
    a.code = QString::fromLatin1(port.code).toCaseFolded();
    a.nameWords.append(longWords(words(folded(name))));
    for (const QString& n : publishedNames) {
        if (n != name)
            a.nameWords.append(longWords(words(folded(n))));
    }
    for (const QString& city : {town, cityOf(served)}) {
        if (!city.isEmpty())
            a.cities.append(searchKey(city, true));
    }
    a.words = longWords(words(folded(name + u' ' + town + u' ' + served)));
    for (const QString& n : publishedNames) {
        if (n != name)
            a.words += longWords(words(folded(n)));
    }
    for (qsizetype w = 0; w < a.words.size(); ++w)
        a.suffixes.append(a.words.mid(w).join(QString()));
    a.kindRank = kindRank(port.kind);

    SearchAnswer& answer = a.answer;
    answer.kind = SearchAnswer::Kind::Airport;
    answer.airport = airport;
    answer.decodeRow = port.decodeRow;
    answer.text = QLatin1String(port.code) + u' ' + name;
    const QString place = (town + u' ' + QLatin1String(port.usps)).trimmed();
    if (!served.isEmpty())
        answer.text += QStringLiteral(", %1; in %2").arg(served, place);
    else if (!place.isEmpty())
        answer.text += QStringLiteral(", ") + place;
    return a;
}

// A place as it is listed: "Bellevue NE", or by another name "Barrow (Utqiagvik AK)".
SearchAnswer PlaceSearch::Index::townAnswer(int place, int other) const
{
    const data::SearchPlace& p = data::kSearchPlaces[place];
    SearchAnswer a;
    a.text = text(p.name) + u' ' + stateCode(p.state);
    if (other >= 0)
        a.text = QStringLiteral("%1 (%2)").arg(text(data::kSearchOtherNames[other].name), a.text);
    a.place = place;
    a.position = p.state < data::kStateCount ? p.state : -1;
    a.finderIndex = p.finderIndex;
    if (p.state >= data::kStateCount)
        a.region = stateName(p.state);
    return a;
}

SearchAnswer PlaceSearch::Index::answer(Kind kind, const Hit& hit) const
{
    SearchAnswer a;
    if (kind == Kind::Airport) {
        a = airports[hit.index].answer;
    } else {
        const Name& n = names[hit.index];
        a = townAnswer(n.place, n.other);
    }
    a.match = hit.match;
    return a;
}

PlaceSearch::PlaceSearch()
{
    auto* index = new Index;
    for (int p = 0; p < data::kStateCount + data::kSearchRegionCount; ++p) {
        index->stateByKey.insert(QString(stateCode(p)).toCaseFolded(), p);
        const QStringList name = words(folded(stateName(p)));
        index->stateByKey.insert(keyOfWords(name, false), p);
        // "U.S. Virgin Islands" is also "Virgin Islands".
        if (name.size() > 1 && name.first() == u"us")
            index->stateByKey.insert(keyOfWords(name.mid(1), false), p);
    }

    index->names.reserve(data::kSearchPlaceCount + data::kSearchOtherNameCount);
    auto addName = [&](std::uint32_t name, int place, int other) {
        const data::SearchPlace& p = data::kSearchPlaces[place];
        Index::Name n{{}, {}, {}, place, other, p.population, p.state, p.finderIndex >= 0, false};
        const QString foldedName = folded(text(name));
        appendKeys(foldedName, n.plain, n.longForms);
        if (n.listed)
            n.short_ = withoutCity(n.plain, foldedName);
        index->names.append(std::move(n));
    };
    for (int i = 0; i < data::kSearchPlaceCount; ++i)
        addName(data::kSearchPlaces[i].name, i, -1);
    for (int i = 0; i < data::kSearchOtherNameCount; ++i)
        addName(data::kSearchOtherNames[i].name, data::kSearchOtherNames[i].place, i);
    index->findTwins();

    // Published names by airport: the decoder's own and the renamed ones.
    QMultiHash<int, QString> published;
    for (int i = 0; i < data::kSearchAirportCount; ++i)
        published.insert(
            i, QString::fromLatin1(data::kDecode[data::kSearchAirports[i].decodeRow].name));
    for (int i = 0; i < data::kSearchAirportNameCount; ++i)
        published.insert(data::kSearchAirportNames[i].airport,
                         text(data::kSearchAirportNames[i].name));
    for (int i = 0; i < data::kSearchAirportCount; ++i)
        index->airports.append(Index::airportOf(i, published.values(i)));
    index_.reset(index);
}

PlaceSearch::~PlaceSearch() = default;

QString PlaceSearch::searchKey(const QString& text, bool longForms)
{
    return keyOfWords(words(folded(text)), longForms);
}

namespace {

// The words of what was typed, or none where it is too long to name anything.
QStringList typedWords(const QString& typed)
{
    if (typed.size() > PlaceSearch::kMaxTyped)
        return {};
    return words(folded(typed));
}

struct Reading {
    QString plain;
    QStringList longKeys; // "Pt" as "point", and as "port" where it is typed
    int state = -1;       // a state named after the town, or -1

    bool begins(const QString& plainKey, const QString& longKey) const
    {
        return plainKey.startsWith(plain) ||
               std::any_of(longKeys.cbegin(), longKeys.cend(),
                           [&](const QString& k) { return longKey.startsWith(k); });
    }
    bool isWhole(const QString& plainKey, const QString& longKey) const
    {
        return plainKey == plain || longKeys.contains(longKey);
    }
};

// The keys of typed words in long forms: "Pt" is a point in "Pt Pleasant" and a port in
// "Pt Arthur", so both are tried.
QStringList longKeysOfTyped(const QStringList& w)
{
    QStringList keys{keyOfWords(w, true)};
    if (w.contains(u"pt"_s)) {
        QString port;
        for (const QString& word : w)
            port += word == u"pt" ? u"port"_s : longForm(word).toString();
        keys.append(port);
    }
    return keys;
}

// "Bellevue NE", "Bellevue, NE", "Bellevue Nebraska": the town with its state, or the whole
// text as a town's name. A state's name alone ("Washington") is a town's name, and where no
// town bears it, the state's towns.
QList<Reading> readings(const QStringList& w, const QHash<QString, int>& stateByKey)
{
    QList<Reading> list;
    for (qsizetype k = std::min<qsizetype>(3, w.size() - 1); k >= 1; --k) {
        const auto state = stateByKey.constFind(w.mid(w.size() - k).join(QString()));
        if (state != stateByKey.cend()) {
            const QStringList name = w.first(w.size() - k);
            list.append({keyOfWords(name, false), longKeysOfTyped(name), *state});
            break;
        }
    }
    list.append({keyOfWords(w, false), longKeysOfTyped(w), -1});
    if (const auto state = stateByKey.constFind(w.join(QString())); state != stateByKey.cend())
        list.append({{}, {}, *state});
    return list;
}

} // namespace

// The names that a look at each finds, for the first reading of the typed words that finds
// any: a state that was named narrows the towns, and where none of its towns match, the text
// may be a town's whole name ("Lake Kansas").
template <typename Look>
QList<PlaceSearch::Index::Hit> PlaceSearch::Index::firstReadingHits(const QStringList& w,
                                                                    Look look) const
{
    QList<Hit> hits;
    if (w.isEmpty())
        return hits;
    for (const Reading& form : readings(w, stateByKey)) {
        for (qsizetype i = 0; i < names.size(); ++i) {
            const Name& n = names[i];
            if (n.twin || (form.state >= 0 && n.state != form.state))
                continue;
            if (const std::optional<Hit> hit = look(form, n))
                hits.append({hit->match, int(i), hit->edits});
        }
        if (!hits.isEmpty())
            break;
    }
    return hits;
}

// Towns: the typed text begins the name; listed towns before the others, whole names before
// longer ones, then the more populous.
QList<PlaceSearch::Index::Hit> PlaceSearch::Index::townHits(const QStringList& w) const
{
    QList<Hit> hits =
        firstReadingHits(w, [](const Reading& form, const Name& n) -> std::optional<Hit> {
            if ((form.plain.isEmpty() && form.state < 0) || !form.begins(n.plain, n.longForms))
                return std::nullopt;
            const bool whole = form.isWhole(n.plain, n.longForms) ||
                               (!n.short_.isEmpty() && n.short_ == form.plain);
            const bool listed = n.listed || n.state >= data::kStateCount;
            return Hit{listed ? (whole ? Match::ListedName : Match::ListedStart)
                              : (whole ? Match::UnlistedName : Match::UnlistedStart),
                       -1};
        });
    std::stable_sort(hits.begin(), hits.end(), [&](const Hit& a, const Hit& b) {
        if (a.match != b.match)
            return a.match < b.match;
        return names[a.index].population > names[b.index].population;
    });
    return hits;
}

namespace {

// Whether the typed key is whole words of the name run together ("Love Field", "La Guardia"
// for "LaGuardia"), compared in place.
bool isWholeWords(const QStringList& nameWords, QStringView key)
{
    for (qsizetype start = 0; start < nameWords.size(); ++start) {
        qsizetype at = 0;
        for (qsizetype i = start; i < nameWords.size() && at < key.size(); ++i) {
            if (!key.sliced(at).startsWith(nameWords[i]))
                break;
            at += nameWords[i].size();
        }
        if (at == key.size())
            return true;
    }
    return false;
}

// Whether the typed words begin words of the airport's names and town, one after another, or
// the typed key begins its words run together ("Sea-Tac", "O'Har").
bool beginsWords(const QStringList& airportWords, const QStringList& suffixes,
                 const QStringList& typed, const QString& key)
{
    if (std::any_of(suffixes.cbegin(), suffixes.cend(),
                    [&](const QString& s) { return s.startsWith(key); }))
        return true;
    for (qsizetype start = 0; start + typed.size() <= airportWords.size(); ++start) {
        bool found = true;
        for (qsizetype i = 0; found && i < typed.size(); ++i)
            found = airportWords[start + i].startsWith(typed[i]);
        if (found)
            return true;
    }
    return false;
}

} // namespace

// Airports: the code, whole words of a name, or words that begin its words; the busier kinds
// first, then in decoder order.
QList<PlaceSearch::Index::Hit> PlaceSearch::Index::airportHits(const QStringList& w) const
{
    QList<Hit> hits;
    if (w.isEmpty())
        return hits;
    const QString code = keyOfWords(w, false);
    const QStringList typed = longWords(w);
    const QString key = keyOfWords(w, true);
    for (qsizetype i = 0; i < airports.size(); ++i) {
        const Airport& a = airports[i];
        if (a.code == code)
            hits.append({Match::Code, int(i)});
        else if (key.size() < 3)
            continue;
        else if (a.cities.contains(key) ||
                 std::any_of(a.nameWords.cbegin(), a.nameWords.cend(),
                             [&](const QStringList& name) { return isWholeWords(name, key); }))
            hits.append({Match::AirportName, int(i)});
        else if (beginsWords(a.words, a.suffixes, typed, key))
            hits.append({Match::AirportWords, int(i)});
    }
    std::stable_sort(hits.begin(), hits.end(), [&](const Hit& a, const Hit& b) {
        if (a.match != b.match)
            return a.match < b.match;
        return airports[a.index].kindRank < airports[b.index].kindRank;
    });
    return hits;
}

// The towns a letter or two away: the nearer first, then the listed, then the more populous.
QList<PlaceSearch::Index::Hit> PlaceSearch::Index::nearHits(const QStringList& w) const
{
    QList<Hit> hits =
        firstReadingHits(w, [](const Reading& form, const Name& n) -> std::optional<Hit> {
            const int most = form.plain.size() >= kTwoEditsFrom ? 2 : 1;
            int edits = form.plain.isEmpty() ? 0 : editsApart(n.plain, form.plain, most);
            for (const QString& key : form.longKeys) {
                const int e = editsApart(n.longForms, key, most);
                edits = edits && e ? std::min(edits, e) : edits + e;
            }
            if (edits == 0)
                return std::nullopt;
            return Hit{Match::Near, -1, edits};
        });
    std::stable_sort(hits.begin(), hits.end(), [&](const Hit& a, const Hit& b) {
        if (a.edits != b.edits)
            return a.edits < b.edits;
        const Name& x = names[a.index];
        const Name& y = names[b.index];
        if (x.listed != y.listed)
            return x.listed;
        return x.population > y.population;
    });
    return hits;
}

std::optional<SearchAnswer> PlaceSearch::findZipCode(const QString& typed) const
{
    static const QRegularExpression zip(QStringLiteral("^(\\d{5})(-\\d{4})?$"));
    const QString trimmed = typed.size() > kMaxTyped ? QString() : typed.trimmed();
    const QRegularExpressionMatch m = zip.match(trimmed);
    if (!m.hasMatch())
        return std::nullopt;
    const std::uint32_t code = m.captured(1).toUInt();
    const auto* end = data::kSearchZipCodes + data::kSearchZipCount;
    const auto* at = std::lower_bound(data::kSearchZipCodes, end, code);
    if (at == end || *at != code)
        return std::nullopt;
    const int place = data::kSearchZipPlaces[at - data::kSearchZipCodes];
    SearchAnswer a = index_->townAnswer(place);
    if (const int twin = index_->twinOf.value(place, -1); twin >= 0) {
        const SearchAnswer listed = index_->townAnswer(twin);
        a = listed;
        a.text = QStringLiteral("%1 (%2)").arg(text(data::kSearchPlaces[place].name), listed.text);
    }
    a.kind = SearchAnswer::Kind::ZipCode;
    a.match = Match::Code;
    a.text = m.captured(1) + u' ' + a.text;
    return a;
}

QList<SearchAnswer> PlaceSearch::findTowns(const QString& typed) const
{
    QList<SearchAnswer> answers;
    for (const Index::Hit& hit : index_->townHits(typedWords(typed)))
        answers.append(index_->answer(SearchAnswer::Kind::Town, hit));
    return answers;
}

QList<SearchAnswer> PlaceSearch::findAirports(const QString& typed) const
{
    QList<SearchAnswer> answers;
    for (const Index::Hit& hit : index_->airportHits(typedWords(typed)))
        answers.append(index_->answer(SearchAnswer::Kind::Airport, hit));
    return answers;
}

QList<SearchAnswer> PlaceSearch::didYouMean(const QString& typed) const
{
    QList<SearchAnswer> answers;
    for (const Index::Hit& hit : index_->nearHits(typedWords(typed)))
        answers.append(index_->answer(SearchAnswer::Kind::Town, hit));
    return answers;
}

SearchResult PlaceSearch::find(const QString& typed, qsizetype limit) const
{
    SearchResult result;
    static const QRegularExpression digits(QStringLiteral("^[\\d-]+$"));
    if (typed.size() <= kMaxTyped && digits.match(typed.trimmed()).hasMatch()) {
        if (std::optional<SearchAnswer> zip = findZipCode(typed))
            result.answers.append(*zip);
        result.total = result.answers.size();
        return result;
    }

    // The towns and the airports in one order, each written out only when it is listed.
    const QStringList w = typedWords(typed);
    struct Found {
        SearchAnswer::Kind kind;
        Index::Hit hit;
    };
    QList<Found> found;
    for (const Index::Hit& hit : index_->townHits(w))
        found.append({SearchAnswer::Kind::Town, hit});
    for (const Index::Hit& hit : index_->airportHits(w))
        found.append({SearchAnswer::Kind::Airport, hit});
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.hit.match < b.hit.match; });
    if (found.isEmpty()) {
        for (const Index::Hit& hit : index_->nearHits(w))
            found.append({SearchAnswer::Kind::Town, hit});
        result.suggestions = !found.isEmpty();
    }
    result.total = found.size();
    for (qsizetype i = 0; i < found.size() && i < limit; ++i)
        result.answers.append(index_->answer(found[i].kind, found[i].hit));
    return result;
}

namespace {

struct Point {
    double latitude;
    double longitude;
};

std::optional<Point> airportPoint(int airport)
{
    if (airport < 0 || airport >= data::kSearchAirportCount)
        return std::nullopt;
    const data::SearchAirport& a = data::kSearchAirports[airport];
    if (a.latitude == data::kNoAirportCoordinate)
        return std::nullopt;
    return Point{a.latitude, a.longitude};
}

std::optional<Point> placePoint(int place)
{
    if (place < 0 || place >= data::kSearchPlaceCount ||
        data::kSearchPlaces[place].latitude == data::kNoCoordinate)
        return std::nullopt;
    return Point{degrees(data::kSearchPlaces[place].latitude),
                 degrees(data::kSearchPlaces[place].longitude)};
}

std::optional<Point> pointOf(const SearchAnswer& answer)
{
    return answer.kind == SearchAnswer::Kind::Airport ? airportPoint(answer.airport)
                                                      : placePoint(answer.place);
}

} // namespace

bool PlaceSearch::isPlaced(const SearchAnswer& answer) const
{
    return pointOf(answer).has_value();
}

QList<NearbyAirport> PlaceSearch::airportsAround(const SearchAnswer& answer) const
{
    QList<NearbyAirport> around;
    const std::optional<Point> from = pointOf(answer);
    if (!from)
        return around;
    QList<bool> airline;
    for (int i = 0; i < data::kSearchAirportCount; ++i) {
        const data::SearchAirport& a = data::kSearchAirports[i];
        const Service service = serviceOf(a.kind);
        if (a.latitude == data::kNoAirportCoordinate || service == Service::None ||
            (answer.kind == SearchAnswer::Kind::Airport && i == answer.airport))
            continue;
        // The miles as the Finder measures them, from the airport; the direction as the
        // traveller looks, from the place.
        const int miles = roundedMiles(
            greatCircleMiles(a.latitude, a.longitude, from->latitude, from->longitude));
        if (miles > kAroundMiles)
            continue;
        around.append({QString::fromLatin1(a.code), text(a.name), miles,
                       QString::fromLatin1(
                           compassPoint(from->latitude, from->longitude, a.latitude, a.longitude)),
                       text(a.kind)});
        airline.append(service == Service::Airline);
    }
    QList<qsizetype> order(around.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (airline[a] != airline[b])
            return bool(airline[a]);
        return around[a].miles < around[b].miles;
    });
    QList<NearbyAirport> sorted;
    for (qsizetype i = 0; i < order.size() && i < kAroundCount; ++i)
        sorted.append(around[order[i]]);
    return sorted;
}

} // namespace skylore
