// Checks the contents of the built-in kanji records as loaded into the table: the
// record list, the rows and examples the program relies on, and the counts and
// limits that hold over all records.

#include "encoding.h"
#include "kanjitable.h"
#include "recordlines.h"
#include "utf8text.h"

#include "builtintable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace kanji;

namespace {

constexpr int Records = 320;

// Kanji of records 1..320, one character per record.
constexpr std::string_view recordKanji = "悪安悪安以意意医員飲院烏運映映英駅屋音音"
                                         "夏家歌歌花画会海界開楽漢館帰起急究牛去京"
                                         "強教業近銀空空兄計建建犬研験元言古古口工"
                                         "広考黒込作仕使始姉思止死私私紙試事字持自"
                                         "室質写社者借主主手秋終習週集住重春少少場"
                                         "色心新新真親親親図世正正青赤赤切早早走送"
                                         "足足足足族多体待貸代代台題知茶茶着着昼注"
                                         "朝町鳥通通通店転転転転田度冬答動動同堂道"
                                         "特肉買売発飯病病品不服物文別勉歩歩方妹味"
                                         "味明明明明明明明明目目問問夜野有夕曜洋用"
                                         "理旅料力一五四一右雨円下下下下何何火外外"
                                         "外学間間気金九月見見五午後後語校行行高国"
                                         "今左三山四子時七車車十出出書女小上上上上"
                                         "食食人水生生生生生生西先千川前大男中長天"
                                         "電土東読南二日入入入年白白八八八半百父分"
                                         "分聞聞母北本毎万名木木友来来来六六話話曰";

// Kunyomi and English of records 1..320.
const std::array<std::pair<std::string_view, std::string_view>, 320> kunyomiAndEnglish = { {
    { "warui", "bad" },
    { "yasui", "cheap/peaceful" },
    { "warui", "*" },
    { "yasui", "peaceful" },
    { "*", "from" },
    { "*", "mind; meaning" },
    { "*", "will" },
    { "*", "doctor" },
    { "*", "member" },
    { "nomu", "drink" },
    { "*", "institution" },
    { "tyou", "bird" },
    { "hakobu", "transport" },
    { "haeru", "reflect; project" },
    { "utsuru", "mirror" },
    { "*", "hero; superb" },
    { "*", "station" },
    { "oku", "house" },
    { "ne", "sound" },
    { "oto", "sound" },
    { "natsu", "summer" },
    { "ie", "house" },
    { "utau", "song" },
    { "uta", "song" },
    { "hana", "flower" },
    { "ga", "picture" },
    { "au", "meet; society" },
    { "umi", "sea" },
    { "*", "world; bounds" },
    { "hiraku", "open" },
    { "tanoshii", "glad" },
    { "*", "Chinese; fellow" },
    { "*", "building" },
    { "kaeru", "return" },
    { "okiru", "wake up" },
    { "isogu", "hurry" },
    { "kiwameru", "detail" },
    { "ushi", "cow" },
    { "saru", "lost" },
    { "kyou", "capital" },
    { "tsuyoi", "strong" },
    { "oshieru", "teach" },
    { "waza", "job" },
    { "chikai", "near" },
    { "*", "silver" },
    { "akeru", "empty" },
    { "sora", "sky" },
    { "ani", "brother" },
    { "hakaru", "plan; calculate" },
    { "tatsu", "build" },
    { "tateru", "build" },
    { "inu", "dog" },
    { "togu", "sharpen" },
    { "ken", "test" },
    { "moto", "origin" },
    { "iu", "say" },
    { "furui", "old" },
    { "furusu", "old" },
    { "kuchi", "door; mouth" },
    { "kou", "manufacture; craft" },
    { "hiroi", "wide" },
    { "kangaeru", "think" },
    { "kuroi", "black" },
    { "komeru", "into; be crowded" },
    { "tsukuru", "make" },
    { "tsukaeru", "work" },
    { "tsukau", "use" },
    { "hajimaru", "start" },
    { "ane", "older sister" },
    { "omou", "think" },
    { "tomaru", "stop" },
    { "shinu", "die" },
    { "watashi", "private/I" },
    { "watakushi", "I" },
    { "kami", "paper" },
    { "kokoromiru", "try" },
    { "koto", "thing" },
    { "aza", "letter" },
    { "motsu", "hold" },
    { "mizukara", "self" },
    { "muro", "room" },
    { "shitsu", "character" },
    { "utsuru", "copy" },
    { "yashiro", "temple" },
    { "mono", "people" },
    { "kariru", "borrow" },
    { "nusi", "owner" },
    { "omo", "owner" },
    { "te", "hand" },
    { "aki", "fall" },
    { "owaru", "end" },
    { "narau", "study" },
    { "*", "week" },
    { "atsumaru", "gather" },
    { "sumu", "live" },
    { "omoi", "heavy" },
    { "haru", "spring" },
    { "sukunai", "little bit" },
    { "sukoshi", "little bit" },
    { "ba", "place" },
    { "iro", "color" },
    { "kokoro", "heart" },
    { "atarashii", "new" },
    { "arata", "new" },
    { "ma", "*" },
    { "oya", "parent; relatives" },
    { "sitasimu", "parent; relatives" },
    { "sitasi", "parent; relatives" },
    { "hakaru", "map" },
    { "yo", "earth" },
    { "tadasu", "correct" },
    { "tadashi", "correct" },
    { "aoi", "blue" },
    { "akaramu", "red" },
    { "akai", "red" },
    { "kiru", "cut" },
    { "hayameru", "fast" },
    { "hayai", "fast" },
    { "hashiru", "run" },
    { "okuru", "send" },
    { "taru", "leg" },
    { "tasu", "leg" },
    { "tariru", "leg" },
    { "ashi", "leg" },
    { "*", "tribe/family" },
    { "ooi", "many" },
    { "karada", "body" },
    { "matsu", "wait" },
    { "kasu", "borrow" },
    { "kawaru", "change" },
    { "kaeru", "change" },
    { "tai", "base" },
    { "*", "title; topic" },
    { "shiru", "know" },
    { "*", "tea" },
    { "*", "tea" },
    { "tukeru", "get dress" },
    { "kiru", "get dress" },
    { "hiru", "noon" },
    { "sosogu", "pour" },
    { "asa", "morning" },
    { "machi", "city" },
    { "tori", "bird" },
    { "kayou", "pass by" },
    { "toosu", "pass by" },
    { "tooru", "pass by" },
    { "mise", "shop" },
    { "korobu", "turn" },
    { "korogaru", "turn" },
    { "korogeru", "turn" },
    { "korogasu", "turn" },
    { "ta", "rice field" },
    { "tabi", "degree; time" },
    { "fuyu", "winter" },
    { "kotaeru", "answer" },
    { "ugokasu", "move" },
    { "ugoku", "move" },
    { "onaji", "looks like" },
    { "*", "hall" },
    { "michi", "road" },
    { "*", "special" },
    { "*", "meat" },
    { "kau", "buy" },
    { "uru", "sell" },
    { "hatsu", "start" },
    { "meshi", "rice" },
    { "yamai", "sick" },
    { "yamu", "sick" },
    { "shina", "thing" },
    { "bu", "not; un" },
    { "*", "clothes; submit" },
    { "mono", "thing" },
    { "fumi", "letter" },
    { "wakareru", "separate" },
    { "*", "effort" },
    { "ayumu", "walk" },
    { "aruku", "walk" },
    { "kata", "method" },
    { "imoto", "young sister" },
    { "aji", "taste" },
    { "ajiwau", "taste" },
    { "akarui", "bright" },
    { "akarumu", "bright" },
    { "akaramu", "bright" },
    { "akiraka", "bright" },
    { "akeru", "bright" },
    { "aku", "bright" },
    { "akuru", "bright" },
    { "akasu", "bright" },
    { "ma", "eye" },
    { "me", "eye" },
    { "toi", "ask" },
    { "tou", "ask" },
    { "yoru", "night" },
    { "no", "field" },
    { "aru", "have" },
    { "yuu", "evening" },
    { "*", "day of the week" },
    { "*", "ocean" },
    { "mochiiru", "use" },
    { "*", "reason" },
    { "tabi", "trip" },
    { "*", "ingredient" },
    { "chikara", "power" },
    { "hitotsu", "one" },
    { "itsutsu", "five" },
    { "yottsu", "four" },
    { "hitotsu", "one" },
    { "migi", "right" },
    { "ame", "rain" },
    { "marui", "round; circle; yen" },
    { "orosu", "down; under; lower" },
    { "oriru", "down; under; lower" },
    { "sageru", "down; under; lower" },
    { "sagaru", "down; under; lower" },
    { "nan", "what" },
    { "nani", "what" },
    { "hi", "fire" },
    { "hazusu", "outside" },
    { "soto", "outside" },
    { "hoka", "outside" },
    { "manabu", "study" },
    { "aida", "between" },
    { "aida", "space" },
    { "ki", "gas; spirit" },
    { "kane", "money; gold" },
    { "kokonotsu", "nine" },
    { "tsuki", "moon/month" },
    { "miru", "see" },
    { "mieru", "see" },
    { "itsutsu", "five" },
    { "*", "noon" },
    { "ushiro", "back" },
    { "okureru", "back" },
    { "kataru", "language; word; tell" },
    { "*", "school" },
    { "iku", "go; act; line" },
    { "okonau", "go; act; line" },
    { "takai", "high" },
    { "kuni", "country" },
    { "ima", "now" },
    { "hidari", "left" },
    { "mittsu", "three" },
    { "yama", "mountain" },
    { "yotsu", "four" },
    { "ko", "child" },
    { "toki", "time" },
    { "nanatsu", "seven" },
    { "kuruma", "cart" },
    { "kuruma", "wheel" },
    { "too", "ten" },
    { "dasu", "go out; put out" },
    { "deru", "go out; put out" },
    { "kaku", "write" },
    { "onna", "woman" },
    { "chiisai", "small" },
    { "nobosu", "up" },
    { "noboru", "up" },
    { "ageru", "up" },
    { "agaru", "up" },
    { "kuu", "eat" },
    { "taberu", "eat" },
    { "hito", "person" },
    { "mizu", "water" },
    { "umareru", "live; birth" },
    { "ou", "live; birth" },
    { "haeru", "live; birth" },
    { "hayasu", "live; birth" },
    { "nama", "live; birth" },
    { "ikiru", "live; birth" },
    { "nishi", "west" },
    { "saki", "previous" },
    { "chi", "thousand" },
    { "kawa", "river" },
    { "mae", "before; front" },
    { "ookii", "big" },
    { "otoko", "man" },
    { "naka", "inside" },
    { "nagai", "long" },
    { "ten", "sky" },
    { "*", "electric" },
    { "tsuchi", "soil" },
    { "higashi", "east" },
    { "yomu", "read" },
    { "minami", "south" },
    { "futatsu", "two" },
    { "hi", "sun" },
    { "iru", "enter; put in" },
    { "ireru", "enter; put in" },
    { "hairu", "enter; put in" },
    { "toshi", "year" },
    { "shiroi", "black" },
    { "shiro", "black" },
    { "ya", "eight" },
    { "you", "eight" },
    { "yattsu", "eight" },
    { "nakaba", "half" },
    { "*", "hundred" },
    { "chichi", "father" },
    { "wakeru", "divide" },
    { "wakaru", "understand" },
    { "kikoeru", "listen" },
    { "kiku", "listen" },
    { "haha", "mother" },
    { "kita", "north" },
    { "moto", "origin/main" },
    { "*", "each" },
    { "*", "ten thousand" },
    { "na", "name" },
    { "ko", "tree" },
    { "ki", "tree" },
    { "tomo", "friend" },
    { "kitaru", "come" },
    { "kitasu", "come" },
    { "kuru", "come" },
    { "mui", "six" },
    { "mutsu", "six" },
    { "hanasi", "talk" },
    { "hanasu", "talk" },
    { "ひ", "day; sun" },
} };

const std::vector<std::pair<int, std::string_view>> quotedLines = {
    { 1, " 1,悪,warui,aku,bad,buruk,*,3" },
    { 2, " 2,安,yasui,an,cheap/peaceful,murah,*,3" },
    { 3, " 3,悪,warui,aku,*,*,*,3" },
    { 4, " 4,安,yasui,an,peaceful,murah,*,3" },
    { 5, " 5,以,*,i,from,dari,*,3" },
    { 9, " 9,員,*,in,member,anggota,tenin (store clerk),3" },
    { 11, " 11,院,*,in,institution,lembaga,*,3" },
    { 12, " 12,烏,tyou,tori,bird,*,*,3" },
    { 17, " 17,駅,*,eki,station,stasiun,Toukyoueki (Tokyo station),3" },
    { 21, " 21,夏,natsu,ka/ge,summer,m.panas,*,3" },
    { 33, " 33,館,*,kan,building,gedung,*,3" },
    { 42, " 42,教,oshieru,kyou,teach,mengajar,*,3" },
    { 50, " 50,建,tatsu,ken/kon,build,*,*,3" },
    { 51, " 51,建,tateru,ken/kon,build,*,*,3" },
    { 59, " 59,口,kuchi,kou,door; mouth,pintu,人口　jinko (population),3" },
    { 60, " 60,工,kou,ku,manufacture; craft,buatan,*,3" },
    { 73, " 73,私,watashi,tsu,private/I,saya,*,3" },
    { 74, " 74,私,watakushi,shi,I,saya,*,3" },
    { 105, " 105,真,ma,shin,*,*,*,3" },
    { 130, " 130,代,kawaru,tai/dai/yo/siro,change,ganti,*,3" },
    { 135, " 135,茶,*,cha/sa,tea,teh,*,3" },
    { 136, " 136,茶,*,cha/sa,tea,teh,*,3" },
    { 143, " 143,鳥,tori,chou,bird,burung,*,3" },
    { 152, " 152,田,ta,den,rice field,sawah,*,3" },
    { 166, " 166,飯,meshi,han,rice,nasi,*,3" },
    { 182, " 182,明,akarui,mei/myou,bright,terang,*,3" },
    { 204, " 204,力,chikara,ryoku,power,kekuasaan,*,3" },
    { 205, " 205,一,hitotsu,ichi,one,satu,一年　ichinen (1 year),4" },
    { 208, " 208,一,hitotsu,ichi,one,*,*,4" },
    { 273, " 273,千,chi,sen,thousand,ribuan,２００２年　nisenni nen (year 2002),4" },
    { 277, " 277,男,otoko,dan,man,lelaki,*,4" },
    { 280, " 280,天,ten,ame; ama,sky,langit,*,4" },
    { 286, " 286,二,futatsu,ni,two,dua,二ヶ月　nikagetsu (2 months),4" },
    { 307, " 307,毎,*,mai,each,tiap,mai nichi (every day),4" },
    { 308, " 308,万,*,ban/man,ten thousand,sepuluh ribu,五十万　gojuuman (500 000),4" },
    { 320, " 320,曰,ひ,ka/nichi/jitsu,day; sun,*,*,4" },
};

const std::vector<std::pair<int, std::string_view>> examples = {
    { 9, "tenin (store clerk)" },
    { 17, "Toukyoueki (Tokyo station)" },
    { 59, "人口　jinko (population)" },
    { 65, "sakusha (author)" },
    { 66, "shigoto (work)" },
    { 98, "少々　shoushou (a little bit)" },
    { 99, "少々　shoushou (a little bit)" },
    { 125, "kazoku (family)" },
    { 162, "gyuuniku (beef)" },
    { 175, "benkyou (study)" },
    { 198, "nichi youbi (Sunday)" },
    { 203, "ryouri (cooking)" },
    { 205, "一年　ichinen (1 year)" },
    { 206, "十五　juugo (15)" },
    { 207, "四季　shiki (4 seasons)" },
    { 211, "百円　hyakuen (100 yen)" },
    { 214, "以下　ika (less than)" },
    { 215, "以下　ika (less than)" },
    { 227, "九十　kyuujuu (90)" },
    { 228, "今月　kongetsu (this month)" },
    { 232, "gozen (morning)" },
    { 236, "gakkou (school)" },
    { 243, "三番　sanban (number 3)" },
    { 248, "七百　nanahyaku (700)" },
    { 251, "十人　juu nin (10 persons)" },
    { 256, "小人　shounin (children)" },
    { 257, "以上　ijou (more than)" },
    { 258, "以上　ijou (more than)" },
    { 259, "以上　ijou (more than)" },
    { 260, "以上　ijou (more than)" },
    { 263, "三人　sannin (3 persons)" },
    { 273, "２００２年　nisenni nen (year 2002)" },
    { 276, "大学　daigaku (university)" },
    { 278, "中央　chuuou (center)" },
    { 279, "choutan (length)" },
    { 281, "denki (electricity)" },
    { 286, "二ヶ月　nikagetsu (2 months)" },
    { 287, "一日　ichinichi (1 day)" },
    { 294, "八万　hachiman (80 000)" },
    { 295, "八万　hachiman (80 000)" },
    { 296, "八万　hachiman (80 000)" },
    { 298, "百万　hyakuman (one million)" },
    { 300, "gofun (5 minutes)" },
    { 306, "本土　hondo (mainland)" },
    { 307, "mai nichi (every day)" },
    { 308, "五十万　gojuuman (500 000)" },
    { 316, "六十　rokujuu (60)" },
    { 317, "六十　rokujuu (60)" },
};

const std::vector<int> kunyomiPlaceholders = { 5, 6, 7, 8, 9, 11, 16, 17, 29, 32, 33, 45, 93, 125,
    133, 135, 136, 159, 161, 162, 171, 175, 198, 199, 201, 203, 232, 236, 281, 298, 307, 308 };
const std::vector<int> indonesianPlaceholders
    = { 3, 6, 12, 14, 32, 50, 51, 54, 64, 76, 105, 133, 148, 149, 150, 151, 153, 159, 161, 170, 171,
          196, 208, 231, 245, 252, 253, 275, 288, 289, 290, 320 };

std::string numberText(int record)
{
    return " " + std::to_string(record);
}

class TableContents : public testing::Test
{
protected:
    // The cell as stored (Shift-JIS bytes).
    static const std::string &bytes(KanjiField field, int record)
    {
        return builtInTable().cell(field, record);
    }

    // The cell decoded to UTF-8.
    static std::string text(KanjiField field, int record)
    {
        return fromShiftJis(builtInTable().cell(field, record));
    }

    // Records 1..320 whose field satisfies the predicate.
    template<typename Predicate>
    static std::vector<int> recordsWhere(KanjiField field, Predicate predicate)
    {
        std::vector<int> found;
        for (int record = 1; record <= Records; ++record) {
            if (predicate(text(field, record)))
                found.push_back(record);
        }
        return found;
    }
};

const std::array<std::pair<KanjiField, const char *>, 8> allFields = { {
    { KanjiField::Number, "Number" },
    { KanjiField::Kanji, "Kanji" },
    { KanjiField::Kunyomi, "Kunyomi" },
    { KanjiField::Onyomi, "Onyomi" },
    { KanjiField::English, "English" },
    { KanjiField::Indonesian, "Indonesian" },
    { KanjiField::Example, "Example" },
    { KanjiField::Level, "Level" },
} };

TEST_F(TableContents, HoldsEveryRecordUnderItsOwnNumber)
{
    ASSERT_EQ(builtInTable().recordCount(), Records);
    ASSERT_EQ(builtInRecordLines.size(), size_t { Records });
    for (int record = 1; record <= Records; ++record)
        EXPECT_EQ(bytes(KanjiField::Number, record), numberText(record)) << "record " << record;
    EXPECT_EQ(bytes(KanjiField::Number, Records + 1), "");
}

TEST_F(TableContents, LevelIsThreeUpTo204AndFourFrom205)
{
    for (int record = 1; record <= Records; ++record)
        EXPECT_EQ(bytes(KanjiField::Level, record), record <= 204 ? "3" : "4")
            << "record " << record;
}

TEST_F(TableContents, FollowsTheRecordList)
{
    const std::vector<std::string> kanji = splitCodePoints(recordKanji);
    ASSERT_EQ(kanji.size(), size_t { Records });
    for (int record = 1; record <= Records; ++record) {
        SCOPED_TRACE("record " + std::to_string(record));
        EXPECT_EQ(text(KanjiField::Kanji, record), kanji[record - 1]);
        EXPECT_EQ(text(KanjiField::Kunyomi, record), kunyomiAndEnglish[record - 1].first);
        EXPECT_EQ(text(KanjiField::English, record), kunyomiAndEnglish[record - 1].second);
    }
}

TEST_F(TableContents, QuotedRowsAreStoredWhole)
{
    for (const auto &[record, line] : quotedLines) {
        std::string joined = text(KanjiField::Number, record);
        for (int field = static_cast<int>(KanjiField::Kanji);
             field <= static_cast<int>(KanjiField::Level); ++field)
            joined += "," + text(static_cast<KanjiField>(field), record);
        EXPECT_EQ(joined, line) << "record " << record;
    }
}

TEST_F(TableContents, ExamplesStandInTheirRecordsOnly)
{
    const std::map<int, std::string_view> byRecord(examples.begin(), examples.end());
    ASSERT_EQ(byRecord.size(), size_t { 48 });
    for (int record = 1; record <= Records; ++record) {
        const auto it = byRecord.find(record);
        EXPECT_EQ(text(KanjiField::Example, record), it == byRecord.end() ? "*" : it->second)
            << "record " << record;
    }
    const auto withIdeographicSpace = recordsWhere(
        KanjiField::Example, [](const std::string &s) { return s.find("　") != s.npos; });
    EXPECT_EQ(withIdeographicSpace.size(), size_t { 33 });
}

TEST_F(TableContents, RecordsOfBrightDifferFromRecord182OnlyInNumberAndKunyomi)
{
    const std::array<std::string_view, 7> kunyomi
        = { "akarumu", "akaramu", "akiraka", "akeru", "aku", "akuru", "akasu" };
    for (int record = 183; record <= 189; ++record) {
        SCOPED_TRACE("record " + std::to_string(record));
        for (KanjiField field : { KanjiField::Kanji, KanjiField::Onyomi, KanjiField::English,
                 KanjiField::Indonesian, KanjiField::Example, KanjiField::Level })
            EXPECT_EQ(bytes(field, record), bytes(field, 182))
                << "field " << static_cast<int>(field);
        EXPECT_EQ(bytes(KanjiField::Number, record), numberText(record));
        EXPECT_EQ(text(KanjiField::Kunyomi, record), kunyomi[record - 183]);
    }
}

TEST_F(TableContents, StoresShiftJisCodes)
{
    struct Case
    {
        KanjiField field;
        int record;
        std::string_view bytes;
    };
    const Case cases[] = {
        { KanjiField::Kanji, 1, "\x88\xAB" }, // 悪
        { KanjiField::Kanji, 12, "\x89\x47" }, // 烏, second byte is "G"
        { KanjiField::Kanji, 320, "\x9E\x48" }, // 曰
        { KanjiField::Kunyomi, 320, "\x82\xD0" }, // ひ
        { KanjiField::Example, 59,
            "\x90\x6C\x8C\xFB\x81\x40jinko (population)" }, // 人口, ideographic space
    };
    for (const Case &c : cases)
        EXPECT_EQ(bytes(c.field, c.record), c.bytes)
            << "field " << static_cast<int>(c.field) << ", record " << c.record;
}

TEST_F(TableContents, PlaceholderCountsPerField)
{
    const std::map<KanjiField, int> expected = {
        { KanjiField::Number, 0 },
        { KanjiField::Kanji, 0 },
        { KanjiField::Kunyomi, 32 },
        { KanjiField::Onyomi, 0 },
        { KanjiField::English, 2 },
        { KanjiField::Indonesian, 32 },
        { KanjiField::Example, 272 },
        { KanjiField::Level, 0 },
    };
    for (const auto &[field, name] : allFields) {
        const auto placeholders
            = recordsWhere(field, [](const std::string &s) { return s == "*"; });
        EXPECT_EQ(placeholders.size(), size_t(expected.at(field))) << name;
    }
}

TEST_F(TableContents, PlaceholdersStandInTheListedRecords)
{
    const std::pair<KanjiField, std::vector<int>> cases[] = {
        { KanjiField::Kunyomi, kunyomiPlaceholders },
        { KanjiField::English, { 3, 105 } },
        { KanjiField::Indonesian, indonesianPlaceholders },
    };
    for (const auto &[field, records] : cases) {
        EXPECT_EQ(recordsWhere(field, [](const std::string &s) { return s == "*"; }), records)
            << "field " << static_cast<int>(field);
    }
}

TEST_F(TableContents, EveryFieldHasContentAndNoOuterBlank)
{
    for (int record = 1; record <= Records; ++record) {
        for (const auto &[field, name] : allFields) {
            const std::string &cell = bytes(field, record);
            SCOPED_TRACE(std::string(name) + " of record " + std::to_string(record));
            ASSERT_FALSE(cell.empty());
            EXPECT_NE(cell.back(), ' ');
            if (field != KanjiField::Number) {
                EXPECT_NE(cell.front(), ' ');
            }
        }
    }
}

TEST_F(TableContents, LinesHaveSevenCommasAndFitTheirLength)
{
    size_t shortest = SIZE_MAX;
    size_t longest = 0;
    for (int record = 1; record <= Records; ++record) {
        const std::string_view line = builtInRecordLines[record - 1];
        SCOPED_TRACE("record " + std::to_string(record));
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 7);
        const auto shiftJis = toShiftJis(line);
        ASSERT_TRUE(shiftJis.has_value());
        EXPECT_GE(shiftJis->size(), size_t { 23 });
        EXPECT_LE(shiftJis->size(), size_t { 75 });
        shortest = std::min(shortest, shiftJis->size());
        longest = std::max(longest, shiftJis->size());
    }
    EXPECT_EQ(shortest, size_t { 23 });
    EXPECT_EQ(longest, size_t { 75 });
}

TEST_F(TableContents, LongestValuesPerField)
{
    struct Case
    {
        KanjiField field;
        int recordAtMax;
        size_t maxBytes;
    };
    const Case cases[] = {
        { KanjiField::Kunyomi, 76, 10 }, // kokoromiru
        { KanjiField::Onyomi, 130, 15 }, // tai/dai/yo/siro
        { KanjiField::English, 235, 20 }, // language; word; tell
        { KanjiField::Indonesian, 308, 12 }, // sepuluh ribu
        { KanjiField::Example, 273, 35 },
    };
    for (const Case &c : cases) {
        size_t longest = 0;
        for (int record = 1; record <= Records; ++record)
            longest = std::max(longest, bytes(c.field, record).size());
        EXPECT_EQ(longest, c.maxBytes) << "field " << static_cast<int>(c.field);
        EXPECT_EQ(bytes(c.field, c.recordAtMax).size(), c.maxBytes)
            << "field " << static_cast<int>(c.field);
    }
}

TEST_F(TableContents, OnyomiIsRomajiWithAlternativesJoinedBySlash)
{
    const std::regex reading("[a-z]+(/[a-z]+)*");
    for (int record = 1; record <= Records; ++record) {
        if (record == 280)
            continue; // the one record that joins its readings with "; "
        EXPECT_TRUE(std::regex_match(text(KanjiField::Onyomi, record), reading))
            << "record " << record << ": " << text(KanjiField::Onyomi, record);
    }
    EXPECT_EQ(text(KanjiField::Onyomi, 280), "ame; ama");
    const auto several = recordsWhere(
        KanjiField::Onyomi, [](const std::string &s) { return s.find('/') != s.npos; });
    EXPECT_EQ(several.size(), size_t { 69 });
}

// The on readings of the commonest words stand in their kanji's records: 図書館
// (to), 世界 (se), 関西 (sai), 土地 (to); rarely met ones make room for them.
TEST_F(TableContents, OnyomiHoldsTheReadingsOfCommonWords)
{
    const std::pair<int, std::string_view> readings[]
        = { { 27, "kai" }, { 40, "kyou" }, { 109, "zu/to" }, { 110, "sei/se" }, { 261, "shoku" },
              { 262, "shoku" }, { 271, "sei/sai" }, { 282, "do/to" } };
    for (const auto &[record, onyomi] : readings)
        EXPECT_EQ(text(KanjiField::Onyomi, record), onyomi) << "record " << record;
}

// Records of one kanji hold one Onyomi, but for the quoted rows of 私 and 代.
TEST_F(TableContents, RecordsOfOneKanjiAgreeOnOnyomi)
{
    std::map<std::string, std::set<std::string>> onyomiOfKanji;
    for (int record = 1; record <= Records; ++record) {
        if (record != 73 && record != 130)
            onyomiOfKanji[text(KanjiField::Kanji, record)].insert(text(KanjiField::Onyomi, record));
    }
    for (const auto &[kanji, onyomi] : onyomiOfKanji)
        EXPECT_EQ(onyomi.size(), size_t { 1 }) << kanji;
}

TEST_F(TableContents, IndonesianIsLowerCaseText)
{
    const std::regex meaning("\\*|[a-z.]+( [a-z.]+)*");
    for (int record = 1; record <= Records; ++record) {
        EXPECT_TRUE(std::regex_match(text(KanjiField::Indonesian, record), meaning))
            << "record " << record << ": " << text(KanjiField::Indonesian, record);
    }
    for (int record : { 63, 292, 293 })
        EXPECT_EQ(text(KanjiField::Indonesian, record), "hitam") << "record " << record;
}

TEST_F(TableContents, EnglishSeparatorsAndCapitals)
{
    const auto contains = [](std::string_view part) {
        return [part](const std::string &s) { return s.find(part) != s.npos; };
    };
    EXPECT_EQ(recordsWhere(KanjiField::English, contains("; ")).size(), size_t { 40 });
    EXPECT_EQ(recordsWhere(KanjiField::English, contains("/")).size(), size_t { 5 });
    const auto capitals = recordsWhere(KanjiField::English, [](const std::string &s) {
        return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    });
    EXPECT_EQ(capitals, (std::vector<int> { 32, 73, 74 })); // Chinese; fellow, private/I, I
}

TEST_F(TableContents, KanjiAndTheirRecords)
{
    std::map<std::string, std::vector<int>> recordsOfKanji;
    std::set<std::string> levelThree;
    std::set<std::string> levelFour;
    for (int record = 1; record <= Records; ++record) {
        const std::string kanji = bytes(KanjiField::Kanji, record);
        EXPECT_EQ(kanji.size(), size_t { 2 }) << "record " << record;
        EXPECT_EQ(splitCodePoints(text(KanjiField::Kanji, record)).size(), size_t { 1 })
            << "record " << record;
        recordsOfKanji[kanji].push_back(record);
        (record <= 204 ? levelThree : levelFour).insert(kanji);
    }
    EXPECT_EQ(recordsOfKanji.size(), size_t { 242 });
    EXPECT_EQ(levelThree.size(), size_t { 162 });
    EXPECT_EQ(levelFour.size(), size_t { 80 });

    size_t kanjiWithSeveral = 0;
    size_t recordsOfThose = 0;
    size_t most = 0;
    std::set<std::string> apart;
    for (const auto &[kanji, records] : recordsOfKanji) {
        most = std::max(most, records.size());
        if (records.size() > 1) {
            ++kanjiWithSeveral;
            recordsOfThose += records.size();
        }
        if (records.back() - records.front() + 1 != int(records.size()))
            apart.insert(fromShiftJis(kanji));
    }
    EXPECT_EQ(kanjiWithSeveral, size_t { 54 });
    EXPECT_EQ(recordsOfThose, size_t { 132 });
    EXPECT_EQ(most, size_t { 8 });
    EXPECT_EQ(recordsOfKanji.at(bytes(KanjiField::Kanji, 182)).size(), size_t { 8 });
    EXPECT_EQ(apart, (std::set<std::string> { "悪", "安", "一", "五", "四" }));
}

} // namespace
