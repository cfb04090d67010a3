/*
 * Checks the rules of the demo mode: reading settings from environment variables, turning seconds
 * into frames and back, building a track from a file name, laying song text over it, and mixing
 * channels to mono. Many tests walk a table of inputs and expected results and stream part of the
 * row into the failure message. The timeline functions take plain numbers and need no player. Song
 * lookups need a running event loop, and the decoding test writes a real file.
 */
#include "DemoSettings.h"
#include "DemoSong.h"
#include "DemoTimeline.h"
#include "DemoTrack.h"
#include "MonoDecode.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <vector>

namespace {

// Starts from an empty environment rather than the machine's own, so a variable set in the shell
// cannot change a result.
QProcessEnvironment environmentOf(std::initializer_list<std::pair<const char*, const char*>> values)
{
    QProcessEnvironment environment;
    for (const auto& [name, value] : values)
        environment.insert(QLatin1String(name), QString::fromUtf8(value));
    return environment;
}

} // namespace

// A text is a number only as a whole: 1s is absent and not read as 1. Hexadecimal, a leading plus
// and digits of other scripts are refused as well.
TEST(DemoSettings, NumbersReadOnlyWhenTheWholeTextIsAFiniteDecimal)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // 1e999 is a decimal but overflows to infinity, so it is refused like inf. The text 0 gives a
    // present 0.0, which differs from absent.
    for (const Case& c : {Case{"12.5", 12.5}, Case{"-2", -2.0}, Case{"0", 0.0}, Case{"1e2", 100.0}, Case{".5", 0.5},
                          Case{"", std::nullopt}, Case{" 1", std::nullopt}, Case{"1 ", std::nullopt}, Case{"1s", std::nullopt},
                          Case{"abc", std::nullopt}, Case{"inf", std::nullopt}, Case{"nan", std::nullopt}, Case{"1e999", std::nullopt},
                          Case{"0x10", std::nullopt}, Case{"1,5", std::nullopt}, Case{"+1", std::nullopt}, Case{"١", std::nullopt}})
        EXPECT_EQ(DemoSettingsRules::number(QString::fromUtf8(c.text)), c.value) << c.text;
}

// The results fit a split at the lower-case x, where pieces that are no number are dropped and
// exactly two must remain: 1280xabcx720 leaves two, 1280x720x3 leaves three and is refused. The
// width must also be positive and not as large as 99999.
TEST(DemoSettings, BackdropSizes)
{
    struct Case {
        const char* text;
        std::optional<QSizeF> size;
    };
    for (const Case& c : {Case{"1280x720", QSizeF(1280, 720)}, Case{"1920x1080", QSizeF(1920, 1080)}, Case{"1280xx720", QSizeF(1280, 720)},
                          Case{"x1280x720x", QSizeF(1280, 720)}, Case{"1280xabcx720", QSizeF(1280, 720)}, Case{"640.5x480", QSizeF(640.5, 480)},
                          Case{"1280", std::nullopt}, Case{"1280x720x3", std::nullopt}, Case{"", std::nullopt}, Case{"x", std::nullopt},
                          Case{"1280X720", std::nullopt}, Case{"0x720", std::nullopt}, Case{"-1280x720", std::nullopt},
                          Case{"99999x720", std::nullopt}})
        EXPECT_EQ(DemoSettingsRules::backdropSize(QString::fromUtf8(c.text)), c.size) << c.text;
}

TEST(DemoSettings, ReadsTheEnvironment)
{
    DemoSettings none;
    EXPECT_EQ(DemoSettings::read(QProcessEnvironment()), none);

    const DemoSettings all = DemoSettings::read(environmentOf({{"TUNEWISP_DEMO_AUDIO", "/m/Song.flac"}, {"TUNEWISP_DEMO_START", "12.5"},
                                                               {"TUNEWISP_DEMO_DELAY", "2"}, {"TUNEWISP_DEMO_PAUSED", "1"},
                                                               {"TUNEWISP_DEMO_LATENCY", "0.08"}, {"TUNEWISP_DEMO_SONG", "/m/song.txt"},
                                                               {"TUNEWISP_DEMO_ART", "/m/cover.png"}, {"TUNEWISP_DEMO_BACKDROP", "1280x720"},
                                                               {"TUNEWISP_DEMO_BACKDROP_IMAGE", "/m/back.png"}}));
    EXPECT_EQ(all.audio, QStringLiteral("/m/Song.flac"));
    EXPECT_EQ(all.start, 12.5);
    EXPECT_EQ(all.delay, 2);
    EXPECT_TRUE(all.paused);
    EXPECT_EQ(all.latency, 0.08);
    EXPECT_EQ(all.song, QStringLiteral("/m/song.txt"));
    EXPECT_EQ(all.art, QStringLiteral("/m/cover.png"));
    EXPECT_EQ(all.backdrop, QSizeF(1280, 720));
    EXPECT_EQ(all.backdropImage, QStringLiteral("/m/back.png"));

    // Numbers that do not read count as absent; "paused" is the whole text "1".
    const DemoSettings odd = DemoSettings::read(environmentOf({{"TUNEWISP_DEMO_START", "ten"}, {"TUNEWISP_DEMO_DELAY", "2s"},
                                                               {"TUNEWISP_DEMO_PAUSED", "true"}, {"TUNEWISP_DEMO_LATENCY", ""},
                                                               {"TUNEWISP_DEMO_BACKDROP", "1280"}}));
    // Start and delay fall back to zero, while latency and backdrop stay empty, so a caller can
    // tell a missing latency from one of 0.
    EXPECT_EQ(odd.start, 0);
    EXPECT_EQ(odd.delay, 0);
    EXPECT_FALSE(odd.paused);
    EXPECT_EQ(odd.latency, std::nullopt);
    EXPECT_EQ(odd.backdrop, std::nullopt);
    for (const char* paused : {"01", "1 ", "yes", ""})
        EXPECT_FALSE(DemoSettings::read(environmentOf({{"TUNEWISP_DEMO_PAUSED", paused}})).paused) << paused;
}

// The result may be the very end of the file, unlike the frame that playback starts from, which
// stops short of it.
TEST(DemoTimeline, InitialPositionStaysWithinTheFile)
{
    struct Case {
        double start, duration, position;
    };
    for (const Case& c : {Case{0, 200, 0}, Case{12.5, 200, 12.5}, Case{500, 200, 200}, Case{-3, 200, 0}, Case{200, 200, 200}})
        EXPECT_EQ(DemoTimeline::initialPosition(c.start, c.duration), c.position) << c.start;
}

// The start is held between 0 and 0.05 s before the end, then multiplied by the rate: 500 of 200 s
// gives 199.95 * 44100 = 8817795. The bound at 0 has to win, since a file of 0.03 s would
// otherwise start at -0.02 s.
TEST(DemoTimeline, PlayFromClampsToJustBeforeTheEnd)
{
    struct Case {
        double from, duration, rate;
        std::int64_t frame;
    };
    for (const Case& c : {Case{0, 200, 44100, 0}, Case{10, 200, 44100, 441000}, Case{-5, 200, 44100, 0},
                          Case{500, 200, 44100, 8817795}, // 199.95 s
                          Case{200, 200, 48000, 9597600}, Case{1.00001, 200, 10, 10},
                          Case{0.02, 0.03, 44100, 0}}) // shorter than the margin: from the start
        EXPECT_EQ(DemoTimeline::segmentStartFrame(c.from, c.duration, c.rate), c.frame) << c.from << " of " << c.duration;
}

// The position is segmentStart / rate + played - latency, held between 0 and the duration: 441000
// / 44100 + 2 - 0.5 = 11.5. Latency may exceed what has played, and 0.1 - 0.3 then reads 0.
TEST(DemoTimeline, PositionIsTheSegmentPlusWhatPlayedLessTheLatency)
{
    struct Case {
        std::int64_t segmentStart;
        double played, rate, latency, duration, position;
    };
    for (const Case& c : {Case{441000, 2, 44100, 0, 200, 12}, Case{441000, 2, 44100, 0.5, 200, 11.5}, Case{0, 0.1, 44100, 0.3, 200, 0},
                          Case{8817795, 1, 44100, 0, 200, 200}, Case{0, 0, 48000, 0, 200, 0}})
        EXPECT_DOUBLE_EQ(DemoTimeline::position(c.segmentStart, c.played, c.rate, c.latency, c.duration), c.position) << c.played;
}

// Ranges are half-open, so {0, 441} is followed by {441, 882} with no sample sent twice or left
// out.
TEST(DemoTimeline, FeedingSendsNewSamplesAndOnlyTheLatestAfterAJump)
{
    using Range = DemoTimeline::FeedRange;
    struct Case {
        std::int64_t fedUpTo;
        double position, rate;
        std::int64_t count;
        std::optional<Range> range;
    };
    // The end is position * rate, cut to the sample count. More than half a second forward, or a
    // step backward, is a jump, and then at most 1024 samples are sent: 0.6 s is frame 26460, and
    // 26460 - 1024 = 25436.
    for (const Case& c : {
             Case{0, 0.01, 44100, 1000000, Range{0, 441}},            // a small step
             Case{441, 0.02, 44100, 1000000, Range{441, 882}},        // on from there
             Case{882, 0.02, 44100, 1000000, std::nullopt},           // nothing new
             Case{0, 0.5, 44100, 1000000, Range{0, 22050}},           // exactly half a second: no jump
             Case{0, 0.6, 44100, 1000000, Range{25436, 26460}},       // forward jump: the latest 1024
             Case{441000, 1, 44100, 1000000, Range{43076, 44100}},    // backward jump (a loop)
             Case{441000, 0.01, 44100, 1000000, Range{0, 441}},       // back to the start: nothing before 0
             Case{0, 30, 44100, 1000, Range{0, 1000}},                // the copy ends first
             Case{1000, 30, 44100, 1000, std::nullopt},               // all of it went out
             Case{0, 0, 44100, 1000, std::nullopt},
         })
        EXPECT_EQ(DemoTimeline::feedRange(c.fedUpTo, c.position, c.rate, c.count), c.range) << c.fedUpTo << " at " << c.position;
}

// An absent target means the command does not move the position, which is not the same as a target
// of 0. Going back is position - 10 held within the file, so 300 of 200 s gives 200.
TEST(DemoTimeline, NextGoesBackToTheStartAndPreviousTenSecondsBack)
{
    using PlayerCommand::Command;
    struct Case {
        Command command;
        double position;
        double duration;
        std::optional<double> target;
    };
    for (const Case& c : {Case{Command::playPause, 30, 200, std::nullopt}, Case{Command::next, 30, 200, 0},
                          Case{Command::previous, 4, 200, 0}, Case{Command::previous, 64, 200, 54},
                          Case{Command::previous, 300, 200, 200}}) {
        EXPECT_EQ(DemoTimeline::commandTarget(c.command, c.position, c.duration), c.target) << c.position;
    }
}

// Only the last suffix comes off, so b.c.ogg becomes b.c. The folder plays no part, so files of
// one name in two folders share an id.
TEST(DemoTrack, IdAndNameComeFromTheFileName)
{
    struct Case {
        const char* path;
        const char* id;
        const char* name;
    };
    for (const Case& c : {Case{"/music/Song Title.m4a", "demo:Song Title", "Song Title"}, Case{"demo/song.flac", "demo:song", "song"},
                          Case{"/a/b.c.ogg", "demo:b.c", "b.c"}, Case{"/a/plain", "demo:plain", "plain"}}) {
        const TrackInfo track = demoTrack(QString::fromUtf8(c.path), 42.5);
        EXPECT_EQ(track.id, QString::fromUtf8(c.id));
        EXPECT_EQ(track.name, QString::fromUtf8(c.name));
        EXPECT_EQ(track.duration, 42.5);
        EXPECT_TRUE(track.artist.isEmpty() && track.album.isEmpty() && track.artworkURL.isEmpty());
    }
}

// The scan does not need the metadata heading, only a key indented by two spaces or more. One
// outer pair of quotes comes off and inner ones stay. The carriage return of a Windows line end
// must not hide the closing quote.
TEST(DemoSong, MetadataScan)
{
    struct Case {
        const char* text;
        std::optional<QString> title;
    };
    for (const Case& c : {
             Case{"metadata:\n  title: \"Paper Lanterns\"\n", QStringLiteral("Paper Lanterns")},
             Case{"metadata:\n  title: 'Single'\n", QStringLiteral("Single")},
             Case{"metadata:\n  title:   Bare words  \n", QStringLiteral("Bare words")},
             Case{"metadata:\n    title: \"Deeper\"\n", QStringLiteral("Deeper")},
             Case{"metadata:\n  title: \"\"\n", std::nullopt},                       // an empty value is none
             Case{"metadata:\n  title:\n  title: \"Later\"\n", std::nullopt},        // only the first counts
             Case{"title: \"Not indented\"\n", std::nullopt},
             Case{" title: \"One space\"\n", std::nullopt},
             Case{"\ttitle: \"Tab\"\n", std::nullopt},
             Case{"  titles: \"Other key\"\n", std::nullopt},
             Case{"  subtitle: \"x\"\n  title: \"After\"\n", QStringLiteral("After")},
             Case{"  title: \"A \"quoted\" word\"\n", QStringLiteral("A \"quoted\" word")},
             Case{"  title: \"Windows\"\r\n", QStringLiteral("Windows")},
             Case{"", std::nullopt},
         })
        EXPECT_EQ(DemoSong::meta(QString::fromUtf8(c.text), QStringLiteral("title")), c.title) << c.text;
}

// Values in the song text win over the track's, and id and duration stay those of the file.
TEST(DemoSong, LaysItsMetadataAndCoverOverTheTrack)
{
    const QString text = QStringLiteral("metadata:\n  title: \"Paper Lanterns\"\n  artist: \"The Wisps\"\n  album: \"\"\n"
                                        "lines:\n  - start_ms: 1500\n    text: Hello there\n");
    const TrackInfo track = demoTrack(QStringLiteral("/m/song.flac"), 40);

    const DemoSong song(text, QStringLiteral("/covers/cover art.png"));
    const TrackInfo applied = song.applied(track);
    EXPECT_EQ(applied.id, track.id);
    EXPECT_EQ(applied.duration, 40);
    EXPECT_EQ(applied.name, QStringLiteral("Paper Lanterns"));
    EXPECT_EQ(applied.artist, QStringLiteral("The Wisps"));
    EXPECT_EQ(applied.album, QString()) << "an empty album keeps the track's";
    EXPECT_EQ(applied.artworkURL, QStringLiteral("file:///covers/cover%20art.png"));

    const DemoSong untitled(QStringLiteral("metadata:\n  title: \"\"\n"), std::nullopt);
    EXPECT_EQ(untitled.applied(track), track) << "no title: the file's name stays";
    // Text without lines still counts as synced with an empty list, not as a lookup that is
    // pending.
    EXPECT_EQ(untitled.state(), LyricsState::synced({}, false));
}

// The callback may run only once control is back in the event loop. The requested track is not
// matched against the song, so other.flac gets the same lines.
TEST(DemoSong, AnswersEveryLookupWithItsLinesButNotInsideTheCall)
{
    DemoSong song(QStringLiteral("lines:\n  - start_ms: 1500\n    text: Hello there\n"), std::nullopt);
    std::optional<LyricsState> answer;
    song.load(demoTrack(QStringLiteral("/m/other.flac"), 40), {}, [&](LyricsState state) { answer = std::move(state); });
    EXPECT_FALSE(answer) << "answered inside load()";
    // The wait runs the event loop for up to 5 s. A failure must end the test here, because the
    // optional is dereferenced next.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    EXPECT_EQ(*answer, song.state());
    EXPECT_EQ(answer->lines.size(), 1);

    // A cancelled request stays unanswered; one asked after it is answered, so its turn has come.
    CancelToken cancelled;
    bool late = false;
    bool next = false;
    song.load(demoTrack(QStringLiteral("/m/other.flac"), 40), cancelled, [&](LyricsState) { late = true; });
    song.load(demoTrack(QStringLiteral("/m/other.flac"), 40), {}, [&](LyricsState) { next = true; });
    // Cancelling comes after the request, so the token has to be looked at when the answer is due
    // and not only inside load().
    cancelled.cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return next; }, 5000));
    EXPECT_FALSE(late) << "a cancelled request is answered";
}

// Each output sample is the mean of one frame. An incomplete last frame is dropped, so {1, 0, 1}
// in 2 channels gives just 0.5, and 0 channels gives nothing instead of a division by zero.
TEST(MonoDecode, AveragesTheChannels)
{
    struct Case {
        std::vector<float> interleaved;
        int channels;
        std::vector<float> mono;
    };
    for (const Case& c : {Case{{1.0f, 0.0f}, 2, {0.5f}}, Case{{1.0f, 0.0f, -1.0f, -1.0f}, 2, {0.5f, -1.0f}},
                          Case{{0.25f, 0.5f}, 1, {0.25f, 0.5f}}, Case{{0.3f, 0.3f, 0.3f}, 3, {0.3f}},
                          Case{{1.0f, 0.0f, 1.0f}, 2, {0.5f}}, Case{{}, 2, {}}, Case{{1.0f}, 0, {}}}) {
        const std::vector<float> mono = averageChannels(c.interleaved, c.channels);
        ASSERT_EQ(mono.size(), c.mono.size()) << c.channels;
        for (std::size_t i = 0; i < mono.size(); ++i)
            EXPECT_FLOAT_EQ(mono[i], c.mono[i]);
    }
}

// Float storage brings these values back exactly, so the means need no tolerance: (0.5 - 0.5) / 2
// = 0.
TEST(MonoDecode, DecodesAStereoFileToItsMean)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stereo.wav"));
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    const std::vector<float> frames{1.0f, 0.0f, 1.0f, 0.0f, 0.5f, -0.5f};
    // The count is in frames, not samples: six floats in two channels are 3.
    ASSERT_EQ(sf_writef_float(file, frames.data(), 3), 3);
    // Closing completes the header and writes out buffered data, so it must come before the file
    // is read.
    sf_close(file);

    const MonoAudio mono = decodeMono(path);
    EXPECT_EQ(mono.rate, 8000);
    EXPECT_EQ(mono.samples, (std::vector<float>{0.5f, 0.5f, 0.0f}));
    EXPECT_TRUE(decodeMono(dir.filePath(QStringLiteral("missing.wav"))).samples.empty());
}
