/*
 * Holds the keyboard game's rules. Start clamps the speed and limit, seeds the generator and
 * respawns all letters. Tick moves the letters and counts those that reach the ground, Key matches
 * a typed character against visible letters, and CountDown ends timed rounds. Every count goes
 * through Counted, which replaces the status text with Summary.
 */
#include "activities/english/KeyboardRound.h"

#include "platform/Random.h"

#include <algorithm>

namespace ludora {
namespace {

struct Band {
    int low, high;
};
// Where a letter's top edge is drawn from: at a round's start and on respawn.
constexpr Band kStartBands[KeyboardRound::kLetters] = {
    {-250, -81}, {-250, -81}, {-250, -81}, {-250, -81},  {-250, -81}, {-250, -81},
    {-250, -81}, {-250, -81}, {-250, -81}, {-310, -151}, {-300, -221}};
// The same bands as at start, except that letter 9's lowest top is -121 instead of -151.
constexpr Band kRespawnBands[KeyboardRound::kLetters] = {
    {-250, -81}, {-250, -81}, {-250, -81}, {-250, -81},  {-250, -81}, {-250, -81},
    {-250, -81}, {-250, -81}, {-250, -81}, {-310, -121}, {-300, -221}};
constexpr int kSpeedMin = 1;

} // namespace

const std::array<KeyboardRound::Speed, 3>& KeyboardRound::Speeds() {
    static const std::array<Speed, 3> speeds = {{
        {QStringLiteral("慢"), 50, 2, QStringLiteral("转换字母下落速度为：[较慢]，重新记录数据。")},
        {QStringLiteral("中"), 38, 3, QStringLiteral("转换字母下落速度为：[一般]，重新记录数据。")},
        {QStringLiteral("快"), 30, 5, QStringLiteral("转换字母下落速度为：[稍快]，重新记录数据。")},
    }};
    return speeds;
}

const std::array<KeyboardRound::Limit, 4>& KeyboardRound::Limits() {
    static const std::array<Limit, 4> limits = {{
        {QStringLiteral("无时间限制"), 0},
        {QStringLiteral("１分钟练习"), 60},
        {QStringLiteral("３分钟练习"), 180},
        {QStringLiteral("５分钟练习"), 300},
    }};
    return limits;
}

const QString& KeyboardRound::Characters() {
    static const QString characters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    return characters;
}

KeyboardRound::KeyboardRound(Random& random, int width, int ground)
    : random_(random), width_(width), ground_(ground) {}

int KeyboardRound::Between(int low, int high) {
    // draw excludes its upper end here, so high + 1 makes both ends reachable: Between(-250, -81)
    // gives -250..-81.
    return random_.draw(low, high + 1);
}

void KeyboardRound::Respawn(int i, bool roundStart) {
    const Band band = roundStart ? kStartBands[i] : kRespawnBands[i];
    FallingLetter& letter = letters_[i];
    letter.top = Between(band.low, band.high);
    letter.caption = Characters().at(random_.draw(Characters().size()));
    // Keeps the 80-pixel letter inside the width; a width of 81 or less puts every letter at left
    // 0.
    letter.left = Between(0, std::max(0, width_ - kLetterSize - 1));
    // speedMax is exclusive: slow gives 1 pixel per tick, medium 1..2 and fast 1..4.
    letter.speed = random_.draw(kSpeedMin, Speeds()[speedIndex_].speedMax);
}

void KeyboardRound::Start(int speedIndex, int limitIndex) {
    speedIndex_ = std::clamp(speedIndex, 0, int(Speeds().size()) - 1);
    limitIndex_ = std::clamp(limitIndex, 0, int(Limits().size()) - 1);
    secondsLeft_ = Limits()[limitIndex_].seconds;
    // The "no limit" entry has 0 seconds, so the round is untimed and CountDown never ends it.
    timed_ = secondsLeft_ > 0;
    ended_ = false;
    total_ = right_ = wrong_ = 0;
    state_ = Speeds()[speedIndex_].notice;
    random_.Randomize();
    for (int i = 0; i < kLetters; ++i)
        Respawn(i, true);
}

void KeyboardRound::Counted(bool right) {
    ++total_;
    ++(right ? right_ : wrong_);
    state_ = Summary();
}

bool KeyboardRound::Tick() {
    if (ended_)
        return false;
    bool grounded = false;
    // Checked before moving, so however many letters reached the ground this tick, they add one
    // wrong stroke.
    for (const FallingLetter& letter : letters_)
        grounded = grounded || letter.top >= ground_;
    if (grounded)
        Counted(false);
    for (int i = 0; i < kLetters; ++i) {
        if (letters_[i].top >= ground_)
            Respawn(i, false);
    }
    for (FallingLetter& letter : letters_)
        letter.top += letter.speed;
    return grounded;
}

KeyboardRound::KeyOutcome KeyboardRound::Key(QChar key) {
    const bool latin = (key >= u'0' && key <= u'9') || (key >= u'A' && key <= u'Z') ||
                       (key >= u'a' && key <= u'z');
    if (!latin || ended_)
        return {};
    const QString typed(key.toUpper());
    for (int i = 0; i < kLetters; ++i) {
        FallingLetter& letter = letters_[i];
        // Only the first matching letter in index order is hit, and only once its top is below
        // -50.
        if (letter.top > kHittableBelow && letter.caption == typed) {
            const KeyOutcome outcome{KeyResult::Hit, i, letter.left, letter.top};
            letter.caption.clear();
            Counted(true);
            Respawn(i, false);
            return outcome;
        }
    }
    // A valid key with no hittable match counts as wrong.
    Counted(false);
    return {KeyResult::Miss, -1, 0, 0};
}

bool KeyboardRound::CountDown() {
    if (!timed_ || ended_)
        return false;
    // Decrements before testing: with 60 seconds, the 61st call takes the count to -1 and ends the
    // round.
    if (--secondsLeft_ >= 0)
        return false;
    ended_ = true;
    for (FallingLetter& letter : letters_)
        letter.caption.clear();
    return true;
}

QString KeyboardRound::Summary() const {
    // Whole percent rounded down (7 right of 9 gives 77); 0 when nothing is counted yet.
    const int rate = total_ > 0 ? right_ * 100 / total_ : 0;
    return QStringLiteral("共输入：[%1]个字母，有[%2]个不正确，正确率：【%3%】")
        .arg(total_)
        .arg(wrong_)
        .arg(rate);
}

} // namespace ludora
