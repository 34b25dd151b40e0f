// Checks the contents of the built-in kanji records as loaded into the table: the
// record list, the rows and examples the program relies on, and the counts and
// limits that hold over all records.

#include "table/encoding.h"
#include "table/kanjitable.h"
#include "table/recordlines.h"
#include "table/utf8text.h"

#include "tests/builtintable.h"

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

// Number of records in the built-in table. The loops run records 1 through this value, and golden
// is indexed by record minus one, so each row lines up with its record.
constexpr int Records = 320;

// Every record as it must read, field by field: Kanji, Kunyomi, Onyomi, English,
// Indonesian and Example of records 1..320. Number and Level follow from the
// record's place (HoldsEveryRecordUnderItsOwnNumber, LevelIsThreeUpTo204AndFourFrom205).
// The rows hold the record list, the rows quoted whole and the examples that the
// program is built on; an intended change of the data changes its row here.
struct GoldenRecord
{
    // Each field holds the expected UTF-8 text. The tests compare it with the cell after decoding
    // from Shift-JIS, not with the stored bytes.
    std::string_view kanji;
    // A "*" here is a whole expected value, just like a word. Most rows use it in at least one
    // field.
    std::string_view kunyomi;
    // Romaji readings. The rows join alternatives with "/", as in "on/in"; record 280 is the only
    // row that uses "; " instead.
    std::string_view onyomi;
    // Compared exactly, case and punctuation included. "cheap/peaceful" in record 2 and "peaceful"
    // in record 4 are different values.
    std::string_view english;
    // Must match the lower-case pattern in IndonesianIsLowerCaseText: words of letters and dots,
    // such as "m.panas", separated by single spaces, or a lone "*".
    std::string_view indonesian;
    // Either "*" or text that may mix kanji, an ideographic space and romaji, as in record 59.
    // Rows with the same kanji may repeat the same example, as 98 and 99 do.
    std::string_view example;
};

// clang-format off
const std::array<GoldenRecord, Records> golden = { {
    { "悪", "warui", "aku", "bad", "buruk", "*" }, // 1
    { "安", "yasui", "an", "cheap/peaceful", "murah", "*" }, // 2
    { "悪", "warui", "aku", "*", "*", "*" }, // 3
    { "安", "yasui", "an", "peaceful", "murah", "*" }, // 4
    { "以", "*", "i", "from", "dari", "*" }, // 5
    { "意", "*", "i", "mind; meaning", "*", "*" }, // 6
    { "意", "*", "i", "will", "kehendak", "*" }, // 7
    { "医", "*", "i", "doctor", "dokter", "*" }, // 8
    { "員", "*", "in", "member", "anggota", "tenin (store clerk)" }, // 9
    { "飲", "nomu", "in", "drink", "minum", "*" }, // 10
    { "院", "*", "in", "institution", "lembaga", "*" }, // 11
    { "烏", "tyou", "tori", "bird", "*", "*" }, // 12
    { "運", "hakobu", "un", "transport", "angkut", "*" }, // 13
    { "映", "haeru", "ei", "reflect; project", "*", "*" }, // 14
    { "映", "utsuru", "ei", "mirror", "cermin", "*" }, // 15
    { "英", "*", "ei", "hero; superb", "pahlawan", "*" }, // 16
    { "駅", "*", "eki", "station", "stasiun", "Toukyoueki (Tokyo station)" }, // 17
    { "屋", "oku", "oku", "house", "rumah", "*" }, // 18
    { "音", "ne", "on/in", "sound", "suara", "*" }, // 19
    { "音", "oto", "on/in", "sound", "suara", "*" }, // 20
    { "夏", "natsu", "ka/ge", "summer", "m.panas", "*" }, // 21
    { "家", "ie", "ka/ke", "house", "rumah", "*" }, // 22
    { "歌", "utau", "ka", "song", "lagu", "*" }, // 23
    { "歌", "uta", "ka", "song", "lagu", "*" }, // 24
    { "花", "hana", "ka", "flower", "bunga", "*" }, // 25
    { "画", "ga", "ga/kaku", "picture", "gambar", "*" }, // 26
    { "会", "au", "kai", "meet; society", "pertemuan", "*" }, // 27
    { "海", "umi", "kai", "sea", "laut", "*" }, // 28
    { "界", "*", "kai", "world; bounds", "dunia", "*" }, // 29
    { "開", "hiraku", "kai", "open", "buka", "*" }, // 30
    { "楽", "tanoshii", "gaku/raku", "glad", "senang", "*" }, // 31
    { "漢", "*", "kan", "Chinese; fellow", "*", "*" }, // 32
    { "館", "*", "kan", "building", "gedung", "*" }, // 33
    { "帰", "kaeru", "ki", "return", "kembali", "*" }, // 34
    { "起", "okiru", "ki", "wake up", "bangun", "*" }, // 35
    { "急", "isogu", "kyuu", "hurry", "bergegas", "*" }, // 36
    { "究", "kiwameru", "kyuu", "detail", "rinci", "*" }, // 37
    { "牛", "ushi", "gyuu", "cow", "sapi", "*" }, // 38
    { "去", "saru", "kyo", "lost", "hilang", "*" }, // 39
    { "京", "kyou", "kyou", "capital", "ibu kota", "*" }, // 40
    { "強", "tsuyoi", "kyou", "strong", "kuat", "*" }, // 41
    { "教", "oshieru", "kyou", "teach", "mengajar", "*" }, // 42
    { "業", "waza", "gyou", "job", "pekerjaan", "*" }, // 43
    { "近", "chikai", "kin", "near", "dekat", "*" }, // 44
    { "銀", "*", "gin", "silver", "perak", "*" }, // 45
    { "空", "akeru", "kuu", "empty", "kosong", "*" }, // 46
    { "空", "sora", "kuu", "sky", "langit", "*" }, // 47
    { "兄", "ani", "kyou", "brother", "abang", "*" }, // 48
    { "計", "hakaru", "kei", "plan; calculate", "rencana", "*" }, // 49
    { "建", "tatsu", "ken/kon", "build", "*", "*" }, // 50
    { "建", "tateru", "ken/kon", "build", "*", "*" }, // 51
    { "犬", "inu", "ken", "dog", "anjing", "*" }, // 52
    { "研", "togu", "ken", "sharpen", "asah", "*" }, // 53
    { "験", "ken", "ken", "test", "*", "*" }, // 54
    { "元", "moto", "gen", "origin", "asal", "*" }, // 55
    { "言", "iu", "gen/gon", "say", "berkata", "*" }, // 56
    { "古", "furui", "ko", "old", "lama", "*" }, // 57
    { "古", "furusu", "ko", "old", "lama", "*" }, // 58
    { "口", "kuchi", "kou", "door; mouth", "pintu", "人口　jinko (population)" }, // 59
    { "工", "kou", "ku", "manufacture; craft", "buatan", "*" }, // 60
    { "広", "hiroi", "kou", "wide", "lebar", "*" }, // 61
    { "考", "kangaeru", "kou", "think", "berpikir", "*" }, // 62
    { "黒", "kuroi", "koku", "black", "hitam", "*" }, // 63
    { "込", "komeru", "komu", "into; be crowded", "*", "*" }, // 64
    { "作", "tsukuru", "saku", "make", "membuat", "sakusha (author)" }, // 65
    { "仕", "tsukaeru", "shi", "work", "bekerja", "shigoto (work)" }, // 66
    { "使", "tsukau", "shi", "use", "memakai", "*" }, // 67
    { "始", "hajimaru", "shi", "start", "mulai", "*" }, // 68
    { "姉", "ane", "shi", "older sister", "kakak", "*" }, // 69
    { "思", "omou", "shi", "think", "berpikir", "*" }, // 70
    { "止", "tomaru", "shi", "stop", "berhenti", "*" }, // 71
    { "死", "shinu", "shi", "die", "mati", "*" }, // 72
    { "私", "watashi", "tsu", "private/I", "saya", "*" }, // 73
    { "私", "watakushi", "shi", "I", "saya", "*" }, // 74
    { "紙", "kami", "shi", "paper", "kertas", "*" }, // 75
    { "試", "kokoromiru", "shi", "try", "*", "*" }, // 76
    { "事", "koto", "ji", "thing", "hal", "*" }, // 77
    { "字", "aza", "ji", "letter", "huruf", "*" }, // 78
    { "持", "motsu", "ji", "hold", "memegang", "*" }, // 79
    { "自", "mizukara", "ji", "self", "diri", "*" }, // 80
    { "室", "muro", "shitsu", "room", "kamar", "*" }, // 81
    { "質", "shitsu", "shitsu", "character", "sifat", "*" }, // 82
    { "写", "utsuru", "sha", "copy", "salinan", "*" }, // 83
    { "社", "yashiro", "sha", "temple", "kuil", "*" }, // 84
    { "者", "mono", "sha", "people", "orang", "*" }, // 85
    { "借", "kariru", "shaku", "borrow", "meminjam", "*" }, // 86
    { "主", "nusi", "shu", "owner", "pemilik", "*" }, // 87
    { "主", "omo", "shu", "owner", "pemilik", "*" }, // 88
    { "手", "te", "shu", "hand", "tangan", "*" }, // 89
    { "秋", "aki", "shuu", "fall", "musim gugur", "*" }, // 90
    { "終", "owaru", "shuu", "end", "akhir", "*" }, // 91
    { "習", "narau", "shuu", "study", "belajar", "*" }, // 92
    { "週", "*", "shuu", "week", "minggu", "*" }, // 93
    { "集", "atsumaru", "shuu", "gather", "berkumpul", "*" }, // 94
    { "住", "sumu", "juu", "live", "tinggal", "*" }, // 95
    { "重", "omoi", "juu", "heavy", "berat", "*" }, // 96
    { "春", "haru", "shun", "spring", "musim semi", "*" }, // 97
    { "少", "sukunai", "shou", "little bit", "sedikit", "少々　shoushou (a little bit)" }, // 98
    { "少", "sukoshi", "shou", "little bit", "sedikit saja", "少々　shoushou (a little bit)" }, // 99
    { "場", "ba", "jou", "place", "tempat", "*" }, // 100
    { "色", "iro", "shoku", "color", "warna", "*" }, // 101
    { "心", "kokoro", "shin", "heart", "hati", "*" }, // 102
    { "新", "atarashii", "shin", "new", "baru", "*" }, // 103
    { "新", "arata", "shin", "new", "baru", "*" }, // 104
    { "真", "ma", "shin", "*", "*", "*" }, // 105
    { "親", "oya", "shin", "parent; relatives", "orang tua", "*" }, // 106
    { "親", "sitasimu", "shin", "parent; relatives", "orang tua", "*" }, // 107
    { "親", "sitasi", "shin", "parent; relatives", "orang tua", "*" }, // 108
    { "図", "hakaru", "zu/to", "map", "peta", "*" }, // 109
    { "世", "yo", "sei/se", "earth", "bumi", "*" }, // 110
    { "正", "tadasu", "sei/shou", "correct", "benar", "*" }, // 111
    { "正", "tadashi", "sei/shou", "correct", "benar", "*" }, // 112
    { "青", "aoi", "sei", "blue", "biru", "*" }, // 113
    { "赤", "akaramu", "seki", "red", "merah", "*" }, // 114
    { "赤", "akai", "seki", "red", "merah", "*" }, // 115
    { "切", "kiru", "setsu", "cut", "potong", "*" }, // 116
    { "早", "hayameru", "sou", "fast", "cepat", "*" }, // 117
    { "早", "hayai", "sou", "fast", "cepat", "*" }, // 118
    { "走", "hashiru", "sou", "run", "lari", "*" }, // 119
    { "送", "okuru", "sou", "send", "kirim", "*" }, // 120
    { "足", "taru", "soku", "leg", "kaki", "*" }, // 121
    { "足", "tasu", "soku", "leg", "kaki", "*" }, // 122
    { "足", "tariru", "soku", "leg", "kaki", "*" }, // 123
    { "足", "ashi", "soku", "leg", "kaki", "*" }, // 124
    { "族", "*", "zoku", "tribe/family", "suku", "kazoku (family)" }, // 125
    { "多", "ooi", "ta", "many", "banyak", "*" }, // 126
    { "体", "karada", "tai", "body", "tubuh", "*" }, // 127
    { "待", "matsu", "tai", "wait", "tunggu", "*" }, // 128
    { "貸", "kasu", "tai", "borrow", "meminjam", "*" }, // 129
    { "代", "kawaru", "tai/dai/yo/siro", "change", "ganti", "*" }, // 130
    { "代", "kaeru", "tai/dai", "change", "ganti", "*" }, // 131
    { "台", "tai", "dai", "base", "dasar", "*" }, // 132
    { "題", "*", "dai", "title; topic", "*", "*" }, // 133
    { "知", "shiru", "chi", "know", "tahu", "*" }, // 134
    { "茶", "*", "cha/sa", "tea", "teh", "*" }, // 135
    { "茶", "*", "cha/sa", "tea", "teh", "*" }, // 136
    { "着", "tukeru", "chaku", "get dress", "berpakaian", "*" }, // 137
    { "着", "kiru", "chaku", "get dress", "berpakaian", "*" }, // 138
    { "昼", "hiru", "chuu", "noon", "siang", "*" }, // 139
    { "注", "sosogu", "chuu", "pour", "tuang", "*" }, // 140
    { "朝", "asa", "chou", "morning", "pagi", "*" }, // 141
    { "町", "machi", "chou", "city", "kota", "*" }, // 142
    { "鳥", "tori", "chou", "bird", "burung", "*" }, // 143
    { "通", "kayou", "tsuu/tsu", "pass by", "lewat", "*" }, // 144
    { "通", "toosu", "tsuu/tsu", "pass by", "lewat", "*" }, // 145
    { "通", "tooru", "tsuu/tsu", "pass by", "lewat", "*" }, // 146
    { "店", "mise", "ten", "shop", "toko", "*" }, // 147
    { "転", "korobu", "ten", "turn", "*", "*" }, // 148
    { "転", "korogaru", "ten", "turn", "*", "*" }, // 149
    { "転", "korogeru", "ten", "turn", "*", "*" }, // 150
    { "転", "korogasu", "ten", "turn", "*", "*" }, // 151
    { "田", "ta", "den", "rice field", "sawah", "*" }, // 152
    { "度", "tabi", "do", "degree; time", "*", "*" }, // 153
    { "冬", "fuyu", "tou", "winter", "musim dingin", "*" }, // 154
    { "答", "kotaeru", "tou", "answer", "jawaban", "*" }, // 155
    { "動", "ugokasu", "dou", "move", "bergerak", "*" }, // 156
    { "動", "ugoku", "dou", "move", "bergerak", "*" }, // 157
    { "同", "onaji", "dou", "looks like", "mirip", "*" }, // 158
    { "堂", "*", "dou", "hall", "*", "*" }, // 159
    { "道", "michi", "dou", "road", "jalan", "*" }, // 160
    { "特", "*", "toku", "special", "*", "*" }, // 161
    { "肉", "*", "niku", "meat", "daging", "gyuuniku (beef)" }, // 162
    { "買", "kau", "bai", "buy", "membeli", "*" }, // 163
    { "売", "uru", "bai", "sell", "menjual", "*" }, // 164
    { "発", "hatsu", "hatsu", "start", "mulai", "*" }, // 165
    { "飯", "meshi", "han", "rice", "nasi", "*" }, // 166
    { "病", "yamai", "byou", "sick", "sakit", "*" }, // 167
    { "病", "yamu", "byou", "sick", "sakit", "*" }, // 168
    { "品", "shina", "hin", "thing", "barang", "*" }, // 169
    { "不", "bu", "fu", "not; un", "*", "*" }, // 170
    { "服", "*", "fuku", "clothes; submit", "*", "*" }, // 171
    { "物", "mono", "butsu/motsu", "thing", "benda", "*" }, // 172
    { "文", "fumi", "bun/mon", "letter", "surat", "*" }, // 173
    { "別", "wakareru", "betsu", "separate", "berpisah", "*" }, // 174
    { "勉", "*", "ben", "effort", "usaha", "benkyou (study)" }, // 175
    { "歩", "ayumu", "ho", "walk", "berjalan", "*" }, // 176
    { "歩", "aruku", "ho", "walk", "berjalan", "*" }, // 177
    { "方", "kata", "hou", "method", "cara", "*" }, // 178
    { "妹", "imoto", "mai", "young sister", "adik", "*" }, // 179
    { "味", "aji", "mi", "taste", "rasa", "*" }, // 180
    { "味", "ajiwau", "mi", "taste", "rasa", "*" }, // 181
    { "明", "akarui", "mei/myou", "bright", "terang", "*" }, // 182
    { "明", "akarumu", "mei/myou", "bright", "terang", "*" }, // 183
    { "明", "akaramu", "mei/myou", "bright", "terang", "*" }, // 184
    { "明", "akiraka", "mei/myou", "bright", "terang", "*" }, // 185
    { "明", "akeru", "mei/myou", "bright", "terang", "*" }, // 186
    { "明", "aku", "mei/myou", "bright", "terang", "*" }, // 187
    { "明", "akuru", "mei/myou", "bright", "terang", "*" }, // 188
    { "明", "akasu", "mei/myou", "bright", "terang", "*" }, // 189
    { "目", "ma", "moku", "eye", "mata", "*" }, // 190
    { "目", "me", "moku", "eye", "mata", "*" }, // 191
    { "問", "toi", "mon", "ask", "bertanya", "*" }, // 192
    { "問", "tou", "mon", "ask", "bertanya", "*" }, // 193
    { "夜", "yoru", "ya", "night", "malam", "*" }, // 194
    { "野", "no", "ya", "field", "ladang", "*" }, // 195
    { "有", "aru", "yuu", "have", "*", "*" }, // 196
    { "夕", "yuu", "seki", "evening", "sore", "*" }, // 197
    { "曜", "*", "you", "day of the week", "hari", "nichi youbi (Sunday)" }, // 198
    { "洋", "*", "you", "ocean", "samudra", "*" }, // 199
    { "用", "mochiiru", "you", "use", "memakai", "*" }, // 200
    { "理", "*", "ri", "reason", "alasan", "*" }, // 201
    { "旅", "tabi", "ryo", "trip", "perjalanan", "*" }, // 202
    { "料", "*", "ryou", "ingredient", "bahan", "ryouri (cooking)" }, // 203
    { "力", "chikara", "ryoku", "power", "kekuasaan", "*" }, // 204
    { "一", "hitotsu", "ichi", "one", "satu", "一年　ichinen (1 year)" }, // 205
    { "五", "itsutsu", "go", "five", "lima", "十五　juugo (15)" }, // 206
    { "四", "yottsu", "shi", "four", "empat", "四季　shiki (4 seasons)" }, // 207
    { "一", "hitotsu", "ichi", "one", "*", "*" }, // 208
    { "右", "migi", "u", "right", "kanan", "*" }, // 209
    { "雨", "ame", "u", "rain", "hujan", "*" }, // 210
    { "円", "marui", "en", "round; circle; yen", "bulat", "百円　hyakuen (100 yen)" }, // 211
    { "下", "orosu", "ka/ge", "down; under; lower", "bawah", "*" }, // 212
    { "下", "oriru", "ka/ge", "down; under; lower", "bawah", "*" }, // 213
    { "下", "sageru", "ka/ge", "down; under; lower", "bawah", "以下　ika (less than)" }, // 214
    { "下", "sagaru", "ka/ge", "down; under; lower", "bawah", "以下　ika (less than)" }, // 215
    { "何", "nan", "ka", "what", "apa", "*" }, // 216
    { "何", "nani", "ka", "what", "apa", "*" }, // 217
    { "火", "hi", "ka", "fire", "api", "*" }, // 218
    { "外", "hazusu", "gai/ge", "outside", "di luar", "*" }, // 219
    { "外", "soto", "gai/ge", "outside", "di luar", "*" }, // 220
    { "外", "hoka", "gai/ge", "outside", "di luar", "*" }, // 221
    { "学", "manabu", "gaku", "study", "belajar", "*" }, // 222
    { "間", "aida", "kan/ken", "between", "antara", "*" }, // 223
    { "間", "aida", "kan/ken", "space", "ruang", "*" }, // 224
    { "気", "ki", "ki/ke", "gas; spirit", "semangat", "*" }, // 225
    { "金", "kane", "kin/kon", "money; gold", "uang", "*" }, // 226
    { "九", "kokonotsu", "kyuu/ku", "nine", "sembilan", "九十　kyuujuu (90)" }, // 227
    { "月", "tsuki", "getsu/gatsu", "moon/month", "bulan", "今月　kongetsu (this month)" }, // 228
    { "見", "miru", "ken", "see", "melihat", "*" }, // 229
    { "見", "mieru", "ken", "see", "melihat", "*" }, // 230
    { "五", "itsutsu", "go", "five", "*", "*" }, // 231
    { "午", "*", "go", "noon", "siang", "gozen (morning)" }, // 232
    { "後", "ushiro", "go/kou", "back", "belakang", "*" }, // 233
    { "後", "okureru", "go/kou", "back", "belakang", "*" }, // 234
    { "語", "kataru", "go", "language; word; tell", "bahasa", "*" }, // 235
    { "校", "*", "kou", "school", "sekolah", "gakkou (school)" }, // 236
    { "行", "iku", "kou/gyou", "go; act; line", "pergi", "*" }, // 237
    { "行", "okonau", "kou/gyou", "go; act; line", "pergi", "*" }, // 238
    { "高", "takai", "kou", "high", "tinggi", "*" }, // 239
    { "国", "kuni", "koku", "country", "negara", "*" }, // 240
    { "今", "ima", "kon", "now", "sekarang", "*" }, // 241
    { "左", "hidari", "sa", "left", "kiri", "*" }, // 242
    { "三", "mittsu", "san", "three", "tiga", "三番　sanban (number 3)" }, // 243
    { "山", "yama", "san", "mountain", "gunung", "*" }, // 244
    { "四", "yotsu", "shi", "four", "*", "*" }, // 245
    { "子", "ko", "shi", "child", "anak", "*" }, // 246
    { "時", "toki", "ji", "time", "waktu", "*" }, // 247
    { "七", "nanatsu", "shichi", "seven", "tujuh", "七百　nanahyaku (700)" }, // 248
    { "車", "kuruma", "sha", "cart", "kereta", "*" }, // 249
    { "車", "kuruma", "sha", "wheel", "roda", "*" }, // 250
    { "十", "too", "juu", "ten", "sepuluh", "十人　juu nin (10 persons)" }, // 251
    { "出", "dasu", "shutsu", "go out; put out", "*", "*" }, // 252
    { "出", "deru", "shutsu", "go out; put out", "*", "*" }, // 253
    { "書", "kaku", "sho", "write", "menulis", "*" }, // 254
    { "女", "onna", "jo", "woman", "wanita", "*" }, // 255
    { "小", "chiisai", "shou", "small", "kecil", "小人　shounin (children)" }, // 256
    { "上", "nobosu", "jou/shou", "up", "atas", "以上　ijou (more than)" }, // 257
    { "上", "noboru", "jou/shou", "up", "atas", "以上　ijou (more than)" }, // 258
    { "上", "ageru", "jou/shou", "up", "atas", "以上　ijou (more than)" }, // 259
    { "上", "agaru", "jou/shou", "up", "atas", "以上　ijou (more than)" }, // 260
    { "食", "kuu", "shoku", "eat", "makan", "*" }, // 261
    { "食", "taberu", "shoku", "eat", "makan", "*" }, // 262
    { "人", "hito", "jin/nin", "person", "orang", "三人　sannin (3 persons)" }, // 263
    { "水", "mizu", "sui", "water", "air", "*" }, // 264
    { "生", "umareru", "sei/shou", "live; birth", "hidup", "*" }, // 265
    { "生", "ou", "sei/shou", "live; birth", "hidup", "*" }, // 266
    { "生", "haeru", "sei/shou", "live; birth", "hidup", "*" }, // 267
    { "生", "hayasu", "sei/shou", "live; birth", "hidup", "*" }, // 268
    { "生", "nama", "sei/shou", "live; birth", "hidup", "*" }, // 269
    { "生", "ikiru", "sei/shou", "live; birth", "hidup", "*" }, // 270
    { "西", "nishi", "sei/sai", "west", "barat", "*" }, // 271
    { "先", "saki", "sen", "previous", "sebelumnya", "*" }, // 272
    { "千", "chi", "sen", "thousand", "ribuan", "２００２年　nisenni nen (year 2002)" }, // 273
    { "川", "kawa", "sen", "river", "sungai", "*" }, // 274
    { "前", "mae", "zen", "before; front", "*", "*" }, // 275
    { "大", "ookii", "dai/tai", "big", "besar", "大学　daigaku (university)" }, // 276
    { "男", "otoko", "dan", "man", "lelaki", "*" }, // 277
    { "中", "naka", "chuu", "inside", "di dalam", "中央　chuuou (center)" }, // 278
    { "長", "nagai", "chou", "long", "panjang", "choutan (length)" }, // 279
    { "天", "ten", "ame; ama", "sky", "langit", "*" }, // 280
    { "電", "*", "den", "electric", "listrik", "denki (electricity)" }, // 281
    { "土", "tsuchi", "do/to", "soil", "tanah", "*" }, // 282
    { "東", "higashi", "tou", "east", "timur", "*" }, // 283
    { "読", "yomu", "doku", "read", "membaca", "*" }, // 284
    { "南", "minami", "nan", "south", "selatan", "*" }, // 285
    { "二", "futatsu", "ni", "two", "dua", "二ヶ月　nikagetsu (2 months)" }, // 286
    { "日", "hi", "nichi/jitsu", "sun", "matahari", "一日　ichinichi (1 day)" }, // 287
    { "入", "iru", "nyuu", "enter; put in", "*", "*" }, // 288
    { "入", "ireru", "nyuu", "enter; put in", "*", "*" }, // 289
    { "入", "hairu", "nyuu", "enter; put in", "*", "*" }, // 290
    { "年", "toshi", "nen", "year", "tahun", "*" }, // 291
    { "白", "shiroi", "haku", "black", "hitam", "*" }, // 292
    { "白", "shiro", "haku", "black", "hitam", "*" }, // 293
    { "八", "ya", "hachi", "eight", "delapan", "八万　hachiman (80 000)" }, // 294
    { "八", "you", "hachi", "eight", "delapan", "八万　hachiman (80 000)" }, // 295
    { "八", "yattsu", "hachi", "eight", "delapan", "八万　hachiman (80 000)" }, // 296
    { "半", "nakaba", "han", "half", "setengah", "*" }, // 297
    { "百", "*", "hyaku", "hundred", "seratus", "百万　hyakuman (one million)" }, // 298
    { "父", "chichi", "fu", "father", "ayah", "*" }, // 299
    { "分", "wakeru", "bun/fun/bu", "divide", "membagi", "gofun (5 minutes)" }, // 300
    { "分", "wakaru", "bun/fun/bu", "understand", "mengerti", "*" }, // 301
    { "聞", "kikoeru", "bun", "listen", "mendengar", "*" }, // 302
    { "聞", "kiku", "bun", "listen", "mendengar", "*" }, // 303
    { "母", "haha", "bo", "mother", "ibu", "*" }, // 304
    { "北", "kita", "hoku", "north", "utara", "*" }, // 305
    { "本", "moto", "hon", "origin/main", "asal", "本土　hondo (mainland)" }, // 306
    { "毎", "*", "mai", "each", "tiap", "mai nichi (every day)" }, // 307
    { "万", "*", "ban/man", "ten thousand", "sepuluh ribu", "五十万　gojuuman (500 000)" }, // 308
    { "名", "na", "mei/myou", "name", "nama", "*" }, // 309
    { "木", "ko", "boku/moku", "tree", "pohon", "*" }, // 310
    { "木", "ki", "boku/moku", "tree", "pohon", "*" }, // 311
    { "友", "tomo", "yuu", "friend", "teman", "*" }, // 312
    { "来", "kitaru", "rai", "come", "datang", "*" }, // 313
    { "来", "kitasu", "rai", "come", "datang", "*" }, // 314
    { "来", "kuru", "rai", "come", "datang", "*" }, // 315
    { "六", "mui", "roku", "six", "enam", "六十　rokujuu (60)" }, // 316
    { "六", "mutsu", "roku", "six", "enam", "六十　rokujuu (60)" }, // 317
    { "話", "hanasi", "wa", "talk", "berbicara", "*" }, // 318
    { "話", "hanasu", "wa", "talk", "berbicara", "*" }, // 319
    { "曰", "ひ", "ka/nichi/jitsu", "day; sun", "*", "*" }, // 320
} };
// clang-format on

std::string numberText(int record)
{
    // A Number cell is the record number with one leading space, so record 7 is " 7". That leading
    // space is why EveryFieldHasContentAndNoOuterBlank exempts Number from its check on the first
    // byte.
    return " " + std::to_string(record);
}

// Every helper is static and reads the one shared builtInTable(). The fixture holds no state of
// its own, so the tests do not depend on the order they run in.
class TableContents : public testing::Test
{
protected:
    // The cell as stored (Shift-JIS bytes).
    static const std::string &bytes(KanjiField field, int record)
    {
        // Returns a reference to the stored cell. HoldsEveryRecordUnderItsOwnNumber relies on cell
        // giving an empty string for the record just past the last one.
        return builtInTable().cell(field, record);
    }

    // The cell decoded to UTF-8.
    static std::string text(KanjiField field, int record)
    {
        // Decoding means the golden UTF-8 strings can be compared directly. A byte pair that
        // fromShiftJis cannot read turns into U+FFFD, so such a cell can never equal its expected
        // text.
        return fromShiftJis(builtInTable().cell(field, record));
    }

    // Records 1..320 whose field satisfies the predicate.
    template<typename Predicate>
    static std::vector<int> recordsWhere(KanjiField field, Predicate predicate)
    {
        // Record numbers are appended in ascending order. If no record satisfies the predicate,
        // the vector is empty.
        std::vector<int> found;
        // Uses 1-based record numbers, matching cell(). Record 0 and Records + 1 are never
        // visited.
        for (int record = 1; record <= Records; ++record) {
            // The predicate receives the decoded UTF-8 text, so it can test for characters like
            // '/' without thinking about Shift-JIS trail bytes.
            if (predicate(text(field, record)))
                found.push_back(record);
        }
        // Callers use the size of this vector, as OnyomiIsRomajiWithAlternativesJoinedBySlash does
        // with its 69.
        return found;
    }
};

// All eight fields, Number and Level included, each paired with a name. The name is used only in
// SCOPED_TRACE so that a failure says which field of which record broke.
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

// Checks the count of records and lines, every Number cell, and the empty cell just past the end.
TEST_F(TableContents, HoldsEveryRecordUnderItsOwnNumber)
{
    // ASSERT rather than EXPECT, so that a table of the wrong size stops here. Otherwise the loops
    // below would read records that do not exist.
    ASSERT_EQ(builtInTable().recordCount(), Records);
    // The UTF-8 record lines must number exactly as many as the table's records, since
    // LinesHaveSevenCommasAndFitTheirLength indexes them with record minus one.
    ASSERT_EQ(builtInRecordLines.size(), size_t { Records });
    // Each Number cell must match its place: record 1 must read " 1" and record 320 must read "
    // 320".
    for (int record = 1; record <= Records; ++record)
        EXPECT_EQ(bytes(KanjiField::Number, record), numberText(record)) << "record " << record;
    // One past the last record must give an empty cell, not an error and not a leftover record.
    EXPECT_EQ(bytes(KanjiField::Number, Records + 1), "");
}

// Levels are not part of golden. They follow only from the record's position.
TEST_F(TableContents, LevelIsThreeUpTo204AndFourFrom205)
{
    // The split falls between records 204 and 205. Record 204 must be "3" and record 205 must be
    // "4"; no other value is accepted.
    for (int record = 1; record <= Records; ++record)
        EXPECT_EQ(bytes(KanjiField::Level, record), record <= 204 ? "3" : "4")
            << "record " << record;
}

// Checks the six text fields of each record against its golden row. Number and Level are covered
// by their own tests.
TEST_F(TableContents, MatchesTheGoldenRecordsFieldByField)
{
    // Visits every record, so a row that is missing or out of order in the data shows up at its
    // own number.
    for (int record = 1; record <= Records; ++record) {
        // golden is 0-based, so record 1 reads golden[0] and record 320 reads golden[319].
        const GoldenRecord &expected = golden[record - 1];
        // Pairs each field with its expected string_view. One loop then checks all six fields, and
        // the failure message carries the field's enum value.
        const std::pair<KanjiField, std::string_view> fields[] = {
            { KanjiField::Kanji, expected.kanji },
            { KanjiField::Kunyomi, expected.kunyomi },
            { KanjiField::Onyomi, expected.onyomi },
            { KanjiField::English, expected.english },
            { KanjiField::Indonesian, expected.indonesian },
            { KanjiField::Example, expected.example },
        };
        // There is no early exit, so one broken record reports every field that differs, not just
        // the first.
        for (const auto &[field, value] : fields)
            EXPECT_EQ(text(field, record), value)
                << "field " << static_cast<int>(field) << " of record " << record;
    }
}

// Checks raw stored bytes rather than decoded text, pinning the encoding itself for a few sample
// cells.
TEST_F(TableContents, StoresShiftJisCodes)
{
    // One expected cell: a field, a record number and its exact Shift-JIS bytes.
    struct Case
    {
        // The field whose bytes are checked.
        KanjiField field;
        // A 1-based record number, as cell() expects.
        int record;
        // The expected bytes are written as hex escapes so that they do not depend on the encoding
        // of the source file.
        std::string_view bytes;
    };
    // The cases cover a first and a last record, a kana reading, and a trail byte that falls in
    // the ASCII range (0x47). They also cover an example that mixes two-byte codes, a two-byte
    // space and plain ASCII.
    const Case cases[] = {
        { KanjiField::Kanji, 1, "\x88\xAB" }, // 悪
        { KanjiField::Kanji, 12, "\x89\x47" }, // 烏, second byte is "G"
        { KanjiField::Kanji, 320, "\x9E\x48" }, // 曰
        { KanjiField::Kunyomi, 320, "\x82\xD0" }, // ひ
        { KanjiField::Example, 59,
            "\x90\x6C\x8C\xFB\x81\x40jinko (population)" }, // 人口, ideographic space
    };
    // The comparison is between std::string and std::string_view, byte for byte, with no decoding.
    // A different but equivalent code for the same character still fails.
    for (const Case &c : cases)
        EXPECT_EQ(bytes(c.field, c.record), c.bytes)
            << "field " << static_cast<int>(c.field) << ", record " << c.record;
}

// Every cell of every record must be non-empty and must not end in a space. Every field except
// Number must also not start with one.
TEST_F(TableContents, EveryFieldHasContentAndNoOuterBlank)
{
    // Loops over all 320 records times eight fields, which is 2,560 cells.
    for (int record = 1; record <= Records; ++record) {
        // Names come from allFields, so the trace below reads like "Kanji of record 12".
        for (const auto &[field, name] : allFields) {
            // Raw Shift-JIS bytes. A trailing 0x20 here is always a real space, because 0x20 falls
            // below the trail-byte range 0x40..0xFC.
            const std::string &cell = bytes(field, record);
            // SCOPED_TRACE adds the field and record to every failure in this scope, including the
            // ASSERT below.
            SCOPED_TRACE(std::string(name) + " of record " + std::to_string(record));
            // ASSERT stops this test before back() and front() are called, because calling either
            // on an empty string is undefined.
            ASSERT_FALSE(cell.empty());
            // Every field, Number included, must end without a blank. " 12" passes; "12 " would
            // fail.
            EXPECT_NE(cell.back(), ' ');
            // Number is skipped here because numberText gives it a leading space by design.
            if (field != KanjiField::Number) {
                // A leading blank in any other field fails, such as " bad" in English.
                EXPECT_NE(cell.front(), ' ');
            }
        }
    }
}

// Each record line has eight fields joined by commas, and its Shift-JIS length must lie within the
// limits that the data actually reaches at both ends.
TEST_F(TableContents, LinesHaveSevenCommasAndFitTheirLength)
{
    // Starts at the largest value so that the first line's length always replaces it.
    size_t shortest = SIZE_MAX;
    // Starts at zero so that the first line's length always replaces it.
    size_t longest = 0;
    for (int record = 1; record <= Records; ++record) {
        // The line is UTF-8 text, in which a kanji takes 3 bytes; in Shift-JIS the same kanji
        // takes 2.
        const std::string_view line = builtInRecordLines[record - 1];
        // Every failure in this iteration names its record.
        SCOPED_TRACE("record " + std::to_string(record));
        // Exactly seven commas separate eight fields, so no field may itself contain a comma.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 7);
        // The limits below are measured in Shift-JIS bytes, not UTF-8, because that is the form
        // the table stores.
        const auto shiftJis = toShiftJis(line);
        // ASSERT stops before the optional is dereferenced. It fails if the line holds a character
        // that Shift-JIS cannot write.
        ASSERT_TRUE(shiftJis.has_value());
        // The lower limit is 23 bytes.
        EXPECT_GE(shiftJis->size(), size_t { 23 });
        // The upper limit is 75 bytes.
        EXPECT_LE(shiftJis->size(), size_t { 75 });
        // Tracks the shortest line so the test can confirm the lower limit is reached.
        shortest = std::min(shortest, shiftJis->size());
        // Tracks the longest line so the test can confirm the upper limit is reached.
        longest = std::max(longest, shiftJis->size());
    }
    // The shortest line is exactly 23 bytes. Removing it, or lengthening it, would fail this test.
    EXPECT_EQ(shortest, size_t { 23 });
    // The longest line is exactly 75 bytes, so the upper limit is met by a real record and not
    // just allowed.
    EXPECT_EQ(longest, size_t { 75 });
}

// Every Onyomi except record 280 must be lower-case romaji, with alternatives joined by "/". The
// count of records that list several readings is fixed at 69.
TEST_F(TableContents, OnyomiIsRomajiWithAlternativesJoinedBySlash)
{
    // Matches "aku" or "tai/dai/yo/siro". It rejects "*", upper case, spaces, and a leading,
    // trailing or doubled slash.
    const std::regex reading("[a-z]+(/[a-z]+)*");
    // Runs over all records except the one skipped just below.
    for (int record = 1; record <= Records; ++record) {
        // Record 280 is the only exception to the slash rule; the next check pins its exact value.
        if (record == 280)
            continue; // the one record that joins its readings with "; "
        // regex_match must cover the whole string, so "on/in" passes while "ame; ama" would not.
        EXPECT_TRUE(std::regex_match(text(KanjiField::Onyomi, record), reading))
            << "record " << record << ": " << text(KanjiField::Onyomi, record);
    }
    // The one exception is checked exactly, so any change to it fails here.
    EXPECT_EQ(text(KanjiField::Onyomi, 280), "ame; ama");
    // Collects every record whose Onyomi contains '/', such as record 19 "on/in".
    const auto several = recordsWhere(
        KanjiField::Onyomi, [](const std::string &s) { return s.find('/') != s.npos; });
    // Exactly 69 records list more than one reading. Adding or removing a slash anywhere changes
    // this count.
    EXPECT_EQ(several.size(), size_t { 69 });
}

// Records of one kanji hold one Onyomi, but for the quoted rows of 私 and 代.
TEST_F(TableContents, RecordsOfOneKanjiAgreeOnOnyomi)
{
    // Maps each decoded kanji to the set of Onyomi strings seen for it. Duplicates fall together,
    // so a kanji is consistent when its set has one entry.
    std::map<std::string, std::set<std::string>> onyomiOfKanji;
    // Visits every record, including those whose kanji appears only once.
    for (int record = 1; record <= Records; ++record) {
        // Record 73 gives 私 "tsu" while record 74 gives "shi". Record 130 gives 代
        // "tai/dai/yo/siro" while record 131 gives "tai/dai". Both are excluded so the remaining
        // records agree.
        if (record != 73 && record != 130)
            onyomiOfKanji[text(KanjiField::Kanji, record)].insert(text(KanjiField::Onyomi, record));
    }
    // The failure message names the kanji whose records disagree.
    for (const auto &[kanji, onyomi] : onyomiOfKanji)
        EXPECT_EQ(onyomi.size(), size_t { 1 }) << kanji;
}

// Every Indonesian cell is either "*" or lower-case words. Records 63, 292 and 293 must all read
// "hitam".
TEST_F(TableContents, IndonesianIsLowerCaseText)
{
    // Accepts "*" alone, or words of a..z and dots separated by single spaces, such as "musim
    // gugur" or "m.panas". It rejects capitals, digits, a leading space and a double space.
    const std::regex meaning("\\*|[a-z.]+( [a-z.]+)*");
    // The whole string is checked for every record.
    for (int record = 1; record <= Records; ++record) {
        EXPECT_TRUE(std::regex_match(text(KanjiField::Indonesian, record), meaning))
            << "record " << record << ": " << text(KanjiField::Indonesian, record);
    }
    // Three records, one of them far from the other two, must carry the same Indonesian word.
    for (int record : { 63, 292, 293 })
        EXPECT_EQ(text(KanjiField::Indonesian, record), "hitam") << "record " << record;
}

// Checks kanji counts: how many distinct kanji there are in total and per level, how many kanji
// have several records, the most records for one kanji, and which kanji have records that are not
// next to each other.
TEST_F(TableContents, KanjiAndTheirRecords)
{
    // Keyed by the raw Shift-JIS bytes. Records are appended in ascending order, so each vector is
    // already sorted.
    std::map<std::string, std::vector<int>> recordsOfKanji;
    // Distinct kanji among records 1..204.
    std::set<std::string> levelThree;
    // Distinct kanji among records 205..320.
    std::set<std::string> levelFour;
    // Visits every record once, filling the three collections above.
    for (int record = 1; record <= Records; ++record) {
        // Copied, not bound by reference, because the string is stored as a map key.
        const std::string kanji = bytes(KanjiField::Kanji, record);
        // Each kanji is stored as exactly one two-byte code.
        EXPECT_EQ(kanji.size(), size_t { 2 }) << "record " << record;
        // Decoded, the kanji is exactly one code point, so no two-byte code here reads as two
        // characters.
        EXPECT_EQ(splitCodePoints(text(KanjiField::Kanji, record)).size(), size_t { 1 })
            << "record " << record;
        // Grouping by bytes is exact because each kanji has exactly one stored code.
        recordsOfKanji[kanji].push_back(record);
        (record <= 204 ? levelThree : levelFour).insert(kanji);
    }
    // There are 242 distinct kanji in total.
    EXPECT_EQ(recordsOfKanji.size(), size_t { 242 });
    // There are 162 distinct kanji at level 3.
    EXPECT_EQ(levelThree.size(), size_t { 162 });
    // 162 + 80 = 242, so no kanji has records at both levels. A kanji shared by both levels would
    // lower the total below this sum and fail one of these checks.
    EXPECT_EQ(levelFour.size(), size_t { 80 });

    // Counts the kanji that have more than one record.
    size_t kanjiWithSeveral = 0;
    // Counts all the records that belong to those kanji.
    size_t recordsOfThose = 0;
    // The largest number of records held by a single kanji.
    size_t most = 0;
    // Holds decoded kanji whose records are not one unbroken run.
    std::set<std::string> apart;
    // The map iterates in byte order of the keys. That order does not matter here, because only
    // totals and a set are collected.
    for (const auto &[kanji, records] : recordsOfKanji) {
        // Updated for every kanji, including those with one record.
        most = std::max(most, records.size());
        // Single-record kanji are left out of both tallies.
        if (records.size() > 1) {
            // One more kanji with several records.
            ++kanjiWithSeveral;
            // Adds that kanji's record count to the total.
            recordsOfThose += records.size();
        }
        // Because records are sorted, the span from first to last equals the count only if the run
        // has no gaps. For 悪 at records 1 and 3, the span is 3 but the count is 2, so it lands in
        // apart.
        if (records.back() - records.front() + 1 != int(records.size()))
            apart.insert(fromShiftJis(kanji));
    }
    // 242 - 54 = 188 kanji have a single record. Adding the 132 records below gives 188 + 132 =
    // 320, every record.
    EXPECT_EQ(kanjiWithSeveral, size_t { 54 });
    // There are 132 records belonging to kanji that have more than one record.
    EXPECT_EQ(recordsOfThose, size_t { 132 });
    // No kanji has more than eight records.
    EXPECT_EQ(most, size_t { 8 });
    // The kanji of record 182 is the one with eight records, covering records 182..189.
    EXPECT_EQ(recordsOfKanji.at(bytes(KanjiField::Kanji, 182)).size(), size_t { 8 });
    // These five are the only kanji whose records have gaps: 悪 1/3, 安 2/4, 一 205/208, 五 206/231
    // and 四 207/245.
    EXPECT_EQ(apart, (std::set<std::string> { "悪", "安", "一", "五", "四" }));
}

} // namespace
