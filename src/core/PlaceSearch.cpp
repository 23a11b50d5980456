#include "PlaceSearch.h"

#include "data/generated/iata.h"
#include "data/search.h"
#include "data/states.h"
#include "GreatCircle.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace skylore {

namespace {

QString text(std::uint32_t offset)
{
    return QString::fromUtf8(data::kSearchText + offset);
}

double degrees(std::int32_t fixed)
{
    return fixed / 1e5;
}

// Folded for comparison: accents dropped through Unicode's canonical decomposition, then case.
QString folded(const QString& text)
{
    bool plain = true;
    for (QChar c : text)
        plain = plain && c.unicode() < 0x80;
    if (plain)
        return text.toCaseFolded();
    QString out;
    for (QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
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

// A word as it enters the key read with saints: "st" and "saint" are one word, and so are "ste"
// and "sainte".
QStringView saintly(QStringView word)
{
    if (word == u"st" || word == u"saint")
        return u"saint";
    if (word == u"ste" || word == u"sainte")
        return u"sainte";
    return word;
}

// Both keys of a name at once: read for every town when the search is first made, so without
// the word list that words() builds.
void appendKeys(const QString& foldedText, QString& plain, QString& saints)
{
    forEachWord(foldedText, [&](const QString& word) {
        plain += word;
        saints += saintly(word);
    });
}

QString keyOfWords(const QStringList& list, bool saints)
{
    QString key;
    for (const QString& w : list)
        key += saints ? saintly(w) : QStringView(w);
    return key;
}

// One letter wrong, missing, extra, or two neighbours swapped.
bool oneEditApart(QStringView a, QStringView b)
{
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() - a.size() > 1 || a == b)
        return false;
    qsizetype i = 0;
    while (i < a.size() && a[i] == b[i])
        ++i;
    if (a.size() < b.size())
        return a.mid(i) == b.mid(i + 1);
    if (a.mid(i + 1) == b.mid(i + 1))
        return true;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.mid(i + 2) == b.mid(i + 2);
}

} // namespace

struct PlaceSearch::Index {
    // A name by which a town is found: its own, or another from the reviewed list.
    struct Name {
        QString plain;   // searchKey(name, false)
        QString saintly; // searchKey(name, true)
        int place;
        int other; // index of the other name, or -1 for the place's own
        int population;
        int state;
    };
    struct Airport {
        QString code;         // folded
        QStringList words;    // of its decoder name and town
        QStringList suffixes; // the words run together from each word on
        SearchAnswer answer;
    };
    QList<Name> names; // the places in list order of their text, then the other names

    // A place as it is listed: "Bellevue NE", or by another name "Utqiagvik (Barrow AK)".
    static SearchAnswer answer(int place, int other = -1)
    {
        const data::SearchPlace& p = data::kSearchPlaces[place];
        SearchAnswer a;
        a.text = text(p.name) + u' ' + QLatin1String(data::kStateCodes[p.state]);
        if (other >= 0)
            a.text =
                QStringLiteral("%1 (%2)").arg(text(data::kSearchOtherNames[other].name), a.text);
        a.place = place;
        a.position = p.state;
        a.finderIndex = p.finderIndex;
        return a;
    }
    static SearchAnswer answer(const Name& n) { return answer(n.place, n.other); }
    QList<Airport> airports;
    QHash<QString, int> stateByKey; // "ne", "nebraska", "newhampshire" -> list position
};

PlaceSearch::PlaceSearch()
{
    auto* index = new Index;
    for (int p = 0; p < data::kStateCount; ++p) {
        index->stateByKey.insert(QString::fromLatin1(data::kStateCodes[p]).toCaseFolded(), p);
        index->stateByKey.insert(searchKey(QString::fromLatin1(data::kStateNames[p]), false), p);
    }
    index->names.reserve(data::kSearchPlaceCount + data::kSearchOtherNameCount);
    auto addName = [&](std::uint32_t name, int place, int other) {
        const data::SearchPlace& p = data::kSearchPlaces[place];
        Index::Name n{{}, {}, place, other, p.population, p.state};
        appendKeys(folded(text(name)), n.plain, n.saintly);
        index->names.append(std::move(n));
    };
    for (int i = 0; i < data::kSearchPlaceCount; ++i)
        addName(data::kSearchPlaces[i].name, i, -1);
    for (int i = 0; i < data::kSearchOtherNameCount; ++i)
        addName(data::kSearchOtherNames[i].name, data::kSearchOtherNames[i].place, i);

    for (int i = 0; i < data::kSearchAirportCount; ++i) {
        const data::SearchAirport& port = data::kSearchAirports[i];
        const QString name = QString::fromLatin1(data::kDecode[port.decodeRow].name);
        const QString town = text(port.town);
        Index::Airport a;
        a.code = QString::fromLatin1(port.code).toCaseFolded();
        a.words = words(folded(name + u' ' + town));
        for (qsizetype w = 0; w < a.words.size(); ++w)
            a.suffixes.append(a.words.mid(w).join(QString()));
        a.answer.kind = SearchAnswer::Kind::Airport;
        a.answer.decodeRow = port.decodeRow;
        a.answer.text = QLatin1String(port.code) + u' ' + name;
        if (!town.isEmpty())
            a.answer.text += QStringLiteral(", ") + town;
        if (port.usps[0] != '\0')
            a.answer.text += (town.isEmpty() ? QStringLiteral(", ") : QStringLiteral(" ")) +
                             QLatin1String(port.usps);
        index->airports.append(std::move(a));
    }
    index_.reset(index);
}

PlaceSearch::~PlaceSearch() = default;

QString PlaceSearch::searchKey(const QString& text, bool saints)
{
    return keyOfWords(words(folded(text)), saints);
}

namespace {

struct Typed {
    QString plain;
    QString saintly;
    int state = -1; // a state named after the town, or -1
};

// "Bellevue NE", "Bellevue, NE", "Bellevue Nebraska": the town with its state, or the whole
// text as a town's name. A state's name alone ("Washington") is a town's name.
QList<Typed> readings(const QStringList& w, const QHash<QString, int>& stateByKey)
{
    QList<Typed> list;
    for (qsizetype k = std::min<qsizetype>(3, w.size() - 1); k >= 1; --k) {
        const auto state = stateByKey.constFind(w.mid(w.size() - k).join(QString()));
        if (state != stateByKey.cend()) {
            const QStringList name = w.first(w.size() - k);
            list.append({keyOfWords(name, false), keyOfWords(name, true), *state});
            break;
        }
    }
    list.append({keyOfWords(w, false), keyOfWords(w, true), -1});
    return list;
}

} // namespace

SearchResult PlaceSearch::find(const QString& typed, qsizetype limit) const
{
    SearchResult result;
    const QString trimmed = typed.trimmed();
    static const QRegularExpression zip(QStringLiteral("^(\\d{5})(-\\d{4})?$"));
    if (const QRegularExpressionMatch m = zip.match(trimmed); m.hasMatch()) {
        const std::uint32_t code = m.captured(1).toUInt();
        const auto* end = data::kSearchZipCodes + data::kSearchZipCount;
        const auto* at = std::lower_bound(data::kSearchZipCodes, end, code);
        if (at != end && *at == code) {
            SearchAnswer a = Index::answer(data::kSearchZipPlaces[at - data::kSearchZipCodes]);
            a.kind = SearchAnswer::Kind::ZipCode;
            a.text = m.captured(1) + u' ' + a.text;
            result.answers.append(a);
        }
        result.total = result.answers.size();
        return result;
    }

    const QStringList w = words(folded(trimmed));
    if (w.isEmpty())
        return result;
    const QList<Typed> forms = readings(w, index_->stateByKey);

    // Towns: the typed text begins the name; exact names first, then the more populous.
    QList<const Index::Name*> towns;
    QList<bool> exact;
    for (const Typed& form : forms) {
        if (form.plain.isEmpty())
            continue;
        for (const Index::Name& n : index_->names) {
            if (form.state >= 0 && n.state != form.state)
                continue;
            if (n.plain.startsWith(form.plain) || n.saintly.startsWith(form.saintly)) {
                towns.append(&n);
                exact.append(n.plain == form.plain || n.saintly == form.saintly);
            }
        }
        // A state that was named narrows the towns; where none of its towns match, the text
        // may be a town's whole name ("Lake Kansas").
        if (!towns.isEmpty())
            break;
    }
    QList<qsizetype> order(towns.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (exact[a] != exact[b])
            return bool(exact[a]);
        return towns[a]->population > towns[b]->population;
    });

    // Airports: the code, or words that begin the words of its name ("Sea-Tac", "O'Hare").
    const QString whole = forms.last().plain;
    QList<const SearchAnswer*> byCode, byName;
    for (const Index::Airport& a : index_->airports) {
        if (a.code == whole) {
            byCode.append(&a.answer);
            continue;
        }
        if (whole.size() < 3)
            continue;
        bool found = std::any_of(a.suffixes.cbegin(), a.suffixes.cend(),
                                 [&](const QString& s) { return s.startsWith(whole); });
        for (qsizetype start = 0; !found && start + w.size() <= a.words.size(); ++start) {
            found = true;
            for (qsizetype i = 0; found && i < w.size(); ++i)
                found = a.words[start + i].startsWith(w[i]);
        }
        if (found)
            byName.append(&a.answer);
    }

    result.total = byCode.size() + towns.size() + byName.size();
    auto add = [&](const SearchAnswer& a) {
        if (result.answers.size() < limit)
            result.answers.append(a);
    };
    for (const SearchAnswer* a : byCode)
        add(*a);
    for (qsizetype i : order) {
        if (result.answers.size() < limit)
            result.answers.append(index_->answer(*towns[i]));
    }
    for (const SearchAnswer* a : byName)
        add(*a);
    if (result.total > 0)
        return result;

    // Nothing begins so: the towns one letter away, the more populous first.
    QList<const Index::Name*> near;
    for (const Typed& form : forms) {
        for (const Index::Name& n : index_->names) {
            if (form.state >= 0 && n.state != form.state)
                continue;
            if (oneEditApart(n.plain, form.plain) || oneEditApart(n.saintly, form.saintly))
                near.append(&n);
        }
        if (!near.isEmpty())
            break;
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto* a, const auto* b) { return a->population > b->population; });
    for (const Index::Name* n : near) {
        if (result.answers.size() < limit)
            result.answers.append(index_->answer(*n));
    }
    result.total = near.size();
    result.suggestions = !near.isEmpty();
    return result;
}

bool PlaceSearch::isPlaced(int place) const
{
    return place >= 0 && place < data::kSearchPlaceCount &&
           data::kSearchPlaces[place].latitude != data::kNoCoordinate;
}

QList<NearbyAirport> PlaceSearch::airportsAround(int place) const
{
    QList<NearbyAirport> around;
    if (!isPlaced(place))
        return around;
    const double lat = degrees(data::kSearchPlaces[place].latitude);
    const double lon = degrees(data::kSearchPlaces[place].longitude);
    for (int i = 0; i < data::kSearchAirportCount; ++i) {
        const data::SearchAirport& a = data::kSearchAirports[i];
        if (a.latitude == data::kNoAirportCoordinate || data::kSearchText[a.kind] == '\0')
            continue;
        const int miles = roundedMiles(greatCircleMiles(a.latitude, a.longitude, lat, lon));
        if (miles > kAroundMiles)
            continue;
        around.append({QString::fromLatin1(a.code),
                       QString::fromLatin1(data::kDecode[a.decodeRow].name), miles,
                       QString::fromLatin1(compassPoint(a.latitude, a.longitude, lat, lon)),
                       text(a.kind)});
    }
    std::stable_sort(
        around.begin(), around.end(),
        [](const NearbyAirport& a, const NearbyAirport& b) { return a.miles < b.miles; });
    if (around.size() > kAroundCount)
        around.resize(kAroundCount);
    return around;
}

} // namespace skylore
