#include "JapaneseReader.h"

#include "MecabLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

using Kind = Morpheme::Kind;

// IPA dictionary features: part of speech, three subdivisions, conjugation type and form,
// base form, reading, pronunciation. Unknown words carry only the first seven.
enum Feature { partOfSpeech, subdivision, conjugationType = 4, baseForm = 6, reading, pronunciation, featureCount };

bool startsWithAny(const QString& text, std::initializer_list<const char16_t*> prefixes)
{
    for (const char16_t* prefix : prefixes) {
        if (text.startsWith(QStringView(prefix)))
            return true;
    }
    return false;
}

// f must hold at least featureCount entries; morphemeOf pads it before calling.
Kind kindOf(const QString& surface, const QStringList& f)
{
    const QString& pos = f[partOfSpeech];
    const QString& sub = f[subdivision];
    if (pos == u"助詞") {
        // Both subdivision and surface must match: で as a conjunctive particle is an ending, but
        // as a case particle (格助詞) it stays a particle.
        const bool verbEnding = sub == u"接続助詞" && (surface == u"て" || surface == u"で" || surface == u"ば" || surface == u"ちゃ" || surface == u"じゃ");
        return verbEnding ? Kind::ending : Kind::particle;
    }
    // The conjugation type separates だ and です from other auxiliaries such as た and ます, which are
    // endings.
    if (pos == u"助動詞")
        return startsWithAny(f[conjugationType], {u"特殊・ダ", u"特殊・デス"}) ? Kind::copula : Kind::ending;
    if (pos == u"動詞" || pos == u"形容詞") {
        // Verb suffixes such as れる and せる attach to the verb before them.
        if (sub == u"接尾")
            return Kind::ending;
        // The spoken contractions of て + いる/おく/しまう/いく belong to the verb before them.
        if (sub == u"非自立" && startsWithAny(f[baseForm], {u"てる", u"でる", u"とく", u"どく", u"ちゃう", u"じゃう", u"てく", u"でく"}))
            return Kind::ending;
        return Kind::verb;
    }
    if (pos == u"名詞" && sub == u"接尾")
        return Kind::suffix;
    if (pos == u"接頭詞")
        return Kind::prefix;
    return Kind::word;
}

Morpheme morphemeOf(const mecab_node_t* node)
{
    const QString surface = QString::fromUtf8(node->surface, node->length);
    QStringList f = QString::fromUtf8(node->feature).split(u',');
    const bool known = f.size() >= featureCount && f[reading] != u"*";
    while (f.size() < featureCount)
        f.append(QString());
    return {surface, known ? f[reading] : QString(), known ? f[pronunciation] : QString(), kindOf(surface, f)};
}

// The IPA dictionary counts people as イチニン and ニニン; songs mean ひとり and ふたり.
bool isOneOrTwoPeople(const Morpheme& numeral, const Morpheme& counter)
{
    return (numeral.surface == u"一" || numeral.surface == u"二") && counter.surface == u"人" && counter.kind == Kind::suffix;
}

// The joined surface is 一人 or 二人, no longer a bare numeral, so a following 人 cannot be joined to
// it again.
Morpheme people(const Morpheme& numeral)
{
    const QString reading = numeral.surface == u"一" ? QStringLiteral("ヒトリ") : QStringLiteral("フタリ");
    return {numeral.surface + u'人', reading, reading, Kind::word};
}

} // namespace

QString JapaneseReader::standardDictionary() { return QStringLiteral("/var/lib/mecab/dic/ipadic-utf8"); }

JapaneseReader::JapaneseReader(const QString& dictionaryFolder)
{
    // MeCab reports a missing folder only as "no such file or directory: …/dicrc": check first so
    // the reason names what is missing.
    if (!QFileInfo(QDir(dictionaryFolder).filePath(QStringLiteral("sys.dic"))).isFile()) {
        error_ = QStringLiteral("no MeCab dictionary in %1").arg(dictionaryFolder);
        return;
    }
    QString libraryError;
    mecab_ = MecabLibrary::get(&libraryError);
    if (!mecab_) {
        error_ = QStringLiteral("cannot load MeCab: %1").arg(libraryError);
        return;
    }
    // An empty resource file: nothing but the named dictionary is read.
    QByteArray dictionary = QFile::encodeName(dictionaryFolder);
    QByteArray program("tunewisp"), dictionaryFlag("-d"), resourceFlag("-r"), noResource("/dev/null");
    std::array<char*, 5> argv{program.data(), dictionaryFlag.data(), dictionary.data(), resourceFlag.data(), noResource.data()};
    model_ = mecab_->modelNew(int(argv.size()), argv.data());
    if (model_) {
        tagger_ = mecab_->modelNewTagger(model_);
        lattice_ = mecab_->modelNewLattice(model_);
    }
    if (!tagger_ || !lattice_) {
        // Given no tagger, MeCab answers the last error it kept for the process.
        error_ = QStringLiteral("MeCab cannot load %1: %2").arg(dictionaryFolder, QString::fromUtf8(mecab_->lastError(nullptr)));
        release();
    }
}

JapaneseReader::~JapaneseReader()
{
    release();
}

void JapaneseReader::release()
{
    if (lattice_)
        mecab_->latticeDestroy(lattice_);
    if (tagger_)
        mecab_->destroy(tagger_);
    if (model_)
        mecab_->modelDestroy(model_);
    lattice_ = nullptr;
    tagger_ = nullptr;
    model_ = nullptr;
}

QList<Morpheme> JapaneseReader::morphemes(QStringView text)
{
    QList<Morpheme> result;
    if (!tagger_ || text.isEmpty())
        return result;
    const QByteArray bytes = text.toUtf8();
    mecab_->latticeSetSentence(lattice_, bytes.constData(), size_t(bytes.size()));
    if (!mecab_->parseLattice(tagger_, lattice_))
        return result;
    for (const mecab_node_t* node = mecab_->latticeBosNode(lattice_); node; node = node->next) {
        if (node->stat != MECAB_NOR_NODE && node->stat != MECAB_UNK_NODE)
            continue;
        const Morpheme m = morphemeOf(node);
        if (!result.isEmpty() && isOneOrTwoPeople(result.back(), m))
            result.back() = people(result.back());
        else
            result.append(m);
    }
    return result;
}
