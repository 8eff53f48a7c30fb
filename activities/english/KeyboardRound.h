#pragma once
// The keyboard letter game without its window: eleven falling characters,
// the counting of strokes and of characters that reach the ground, speeds,
// time limits and the summary line. The window mirrors it into its labels.
#include <QString>

#include <array>

namespace ludora {

class Random;

struct FallingLetter {
    QString caption;
    int left = 0;
    int top = 0;
    int speed = 1; // pixels per tick
};

class KeyboardRound {
public:
    static constexpr int kLetters = 11;
    static constexpr int kLetterSize = 80;
    // Only a letter that has come this far into view can be hit.
    static constexpr int kHittableBelow = -50;

    struct Speed {
        QString caption;
        int interval; // ms per tick
        int speedMax; // exclusive
        QString notice;
    };
    static const std::array<Speed, 3>& Speeds();
    struct Limit {
        QString text;
        int seconds; // 0: no limit
    };
    static const std::array<Limit, 4>& Limits();

    // The 36 characters that fall: the capitals, then the digits.
    static const QString& Characters();

    KeyboardRound(Random& random, int width, int ground);

    // A new round: counters zeroed, every letter respawned from its
    // round-start band, the countdown set from the limit. The generator is
    // seeded here once: seeding before every draw on a coarse clock gives the
    // same character eleven times.
    void Start(int speedIndex, int limitIndex);

    // One falling tick. True when at least one letter reached the ground (one
    // wrong stroke however many did); those are respawned before all move.
    bool Tick();

    enum class KeyResult { Ignored, Hit, Miss };
    struct KeyOutcome {
        KeyResult result = KeyResult::Ignored;
        int index = -1; // the letter knocked out
        int left = 0;   // where it was when it was hit
        int top = 0;
    };
    // A typed character. Ignored for anything but 0-9, A-Z, a-z, and after a
    // timed round has ended: a key typed then must not change the result.
    KeyOutcome Key(QChar key);

    // One second of the countdown; true when this second ended the round.
    bool CountDown();

    QString Summary() const;

    const std::array<FallingLetter, kLetters>& Letters() const { return letters_; }
    // Tests and the window's resize place letters directly.
    FallingLetter& LetterAt(int i) { return letters_[i]; }
    void SetWidth(int width) { width_ = width; }
    void SetGround(int ground) { ground_ = ground; }
    int Ground() const { return ground_; }

    int Total() const { return total_; }
    int Right() const { return right_; }
    int Wrong() const { return wrong_; }
    int SecondsLeft() const { return secondsLeft_; }
    bool Timed() const { return timed_; }
    bool Ended() const { return ended_; }
    int SpeedIndex() const { return speedIndex_; }
    int LimitIndex() const { return limitIndex_; }
    // The status line as it stands: the speed notice until something is counted.
    const QString& State() const { return state_; }

private:
    int Between(int low, int high); // both ends included
    void Respawn(int i, bool roundStart);
    void Counted(bool right);

    Random& random_;
    int width_;
    int ground_;
    std::array<FallingLetter, kLetters> letters_;
    int speedIndex_ = 1;
    int limitIndex_ = 2;
    int total_ = 0;
    int right_ = 0;
    int wrong_ = 0;
    int secondsLeft_ = 0;
    bool timed_ = false;
    bool ended_ = false;
    QString state_;
};

} // namespace ludora
