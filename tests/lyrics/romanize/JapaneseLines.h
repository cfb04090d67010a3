#pragma once

// Japanese lines of our own writing with their Hepburn readings written by hand: particles as
// spoken (は "wa", へ "e", を "o"), long vowels with macrons, small tsu, ん before a vowel, words
// as a reader would split them. The reading test checks them; the benchmark sings them.

enum class WordBoundaries { same, differ };

struct JapaneseLine {
    const char16_t* japanese;
    const char* hepburn;
    // differ: the reading is right, but the dictionary draws a word boundary elsewhere.
    WordBoundaries words = WordBoundaries::same;
};

inline constexpr JapaneseLine japaneseLines[] = {
    {u"君の名は", "kimi no na wa"},
    {u"今日はいい天気ですね", "kyō wa ii tenki desu ne"},
    {u"東京へ行こう", "tōkyō e ikō"},
    {u"手紙を書いた", "tegami o kaita"},
    {u"ずっと一緒にいたい", "zutto issho ni itai"},
    {u"本当に好きだった", "hontō ni suki datta", WordBoundaries::differ}, // the dictionary has 本当に as one adverb
    {u"雪が降っている", "yuki ga futte iru"},
    {u"学校で会いましょう", "gakkō de aimashō"},
    {u"先生はどこですか", "sensei wa doko desu ka"},
    {u"原因を知りたい", "gen'in o shiritai"},
    {u"三時に駅で待ってる", "sanji ni eki de matteru"},
    {u"コーヒーを飲もう", "kōhī o nomō"},
    {u"思い出の歌を歌う", "omoide no uta o utau"},
    {u"空を見上げて", "sora o miagete"},
    {u"僕らはまだ夢の途中", "bokura wa mada yume no tochū"},
    {u"大きな声で叫んだ", "ōkina koe de sakenda"},
    {u"愛してる", "aishiteru"},
    {u"君に会いたくて", "kimi ni aitakute"},
    {u"夜空に光る星", "yozora ni hikaru hoshi"},
    {u"もう一度だけ", "mō ichido dake", WordBoundaries::differ}, // the dictionary has もう一度 as one adverb
    {u"明日へ向かって走り出す", "ashita e mukatte hashiridasu"},
    {u"さよならは言わないで", "sayonara wa iwanaide"},
    {u"涙がこぼれそう", "namida ga koboresō"},
    {u"心の中で", "kokoro no naka de"},
    {u"恋人たちのクリスマス", "koibitotachi no kurisumasu"},
    {u"ありがとう", "arigatō"},
    {u"一人じゃない", "hitori ja nai"},
    {u"世界中の誰よりきっと", "sekaijū no dare yori kitto"},
    {u"新しい朝が来た", "atarashii asa ga kita"},
    {u"風に吹かれて", "kaze ni fukarete"},
    {u"振り向かないで", "furimukanaide"},
    {u"夏の終わり", "natsu no owari"},
    {u"きっと大丈夫", "kitto daijōbu"},
    {u"通り雨が降る", "tōriame ga furu"},
    {u"会いに行くよ", "ai ni iku yo"},
    {u"信じているから", "shinjite iru kara"},
    {u"手をつないで歩こう", "te o tsunaide arukō"},
    {u"笑顔を見せて", "egao o misete"},
    {u"真っ白な雪", "masshiro na yuki"},
    {u"一緒に帰ろう", "issho ni kaerō"},
    {u"永遠に続く道", "eien ni tsuzuku michi"},
    {u"優しい嘘", "yasashii uso"},
    {u"Oh baby 君だけを見てる", "Oh baby kimi dake o miteru"},
    {u"「好きだよ」と言った", "\"suki da yo\" to itta"},
    {u"遠い空の向こうへ", "tōi sora no mukō e"},
    {u"ラーメンを食べに行こう！", "rāmen o tabe ni ikō!"},
    {u"金曜日の夜、踊ろう", "kin'yōbi no yoru, odorō"},
    {u"パーティーは終わらない", "pātī wa owaranai"},
    {u"女王様のように", "joōsama no yō ni"},
    {u"思う気持ちは同じ", "omou kimochi wa onaji"},
    {u"お母さんに電話した", "okāsan ni denwa shita"},
    {u"映画館で泣いた", "eigakan de naita"},
    {u"全員で歌おう", "zen'in de utaō"},
    {u"本屋に寄って", "hon'ya ni yotte"},
    {u"抹茶が好き", "matcha ga suki"},
    {u"不思議な雰囲気", "fushigi na fun'iki"},
    {u"ヴァイオリンを弾く", "vaiorin o hiku"},
    {u"ティーカップとフォーク", "tīkappu to fōku", WordBoundaries::differ}, // the dictionary splits ティーカップ in two
    {u"ぼくはここにいるよ", "boku wa koko ni iru yo"},
    {u"ねえ、聞こえる？", "nē, kikoeru?"},
};
