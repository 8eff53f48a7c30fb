/*
 * Parses melody text into a MelodyFile of pieces, each with voices whose notes are laid out on a
 * beat timeline. MelodyParser reads line by line: "!piece" finishes the current piece and starts
 * another, other "!" lines set that piece's settings, "<voice>: ..." lines append notes to a
 * declared voice and check bar lengths, and "words:"/"say:" lines collect sung text. FinishPiece
 * matches the collected words to the sung voice's pitched notes, checks the voices and loop
 * lengths, and stores the piece. Every error goes to the shared SourceErrors list, and any error
 * from one parse discards the whole result.
 */
#include "tools/content/Melody.h"
#include "tools/content/ContentTable.h"
#include "tools/content/Pinyin.h"

#include <QRegularExpression>

#include <cmath>

namespace ludora::content {
namespace {

// Beat sums are floating point, so three notes of "1/3" must still count as a full 1-beat length
// when compared.
constexpr double kBarTolerance = 1e-6;

std::optional<double> ParseBeats(const QString& text) {
    bool ok = false;
    double value = 0;
    if (const qsizetype slash = text.indexOf(u'/'); slash > 0) {
        bool okDen = false;
        const double num = text.left(slash).toDouble(&ok);
        const double den = text.mid(slash + 1).toDouble(&okDen);
        ok = ok && okDen && den > 0;
        value = ok ? num / den : 0;
    } else {
        value = text.toDouble(&ok);
    }
    if (!ok || !(value > 0) || value > 64)
        return std::nullopt;
    return value;
}

class MelodyParser {
public:
    MelodyParser(const QString& file, SourceErrors& errors) : errors_(errors) { out_.file = file; }

    // Lines outside any piece are errors and are not kept. Every other non-blank, non-comment
    // line, the "!piece" line included, is appended trimmed to its piece's text.
    std::optional<MelodyFile> Parse(const QString& text) {
        const qsizetype before = errors_.size();
        for (const SourceLine& line : SplitLines(text)) {
            const QString trimmed = line.text.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
                continue;
            if (trimmed.startsWith(QStringLiteral("!piece"))) {
                FinishPiece();
                StartPiece(line.number, trimmed);
            } else if (!piece_) {
                Error(line.number, QStringLiteral("everything belongs to a \"!piece\""));
                continue;
            } else if (trimmed.startsWith(u'!')) {
                Directive(line.number, trimmed);
            } else {
                Notes(line.number, trimmed);
            }
            if (piece_)
                piece_->text += trimmed + u'\n';
        }
        FinishPiece();
        // "no !piece" is reported only when nothing else went wrong, so a file full of other
        // errors does not also get this one.
        if (out_.pieces.isEmpty() && errors_.size() == before)
            Error(0, QStringLiteral("no \"!piece\""));
        if (errors_.size() > before)
            return std::nullopt;
        return out_;
    }

private:
    void Error(int line, const QString& message) { errors_.append({out_.file, line, message}); }

    // The piece is created even when its output is refused, so the lines that follow still attach
    // to it and get checked; its output then stays empty.
    void StartPiece(int line, const QString& text) {
        const QStringList words = Words(text);
        piece_.emplace();
        piece_->line = line;
        if (words.size() != 2 || !IsSafeRelativePath(words[1]) || !words[1].contains(u'/'))
            Error(line, QStringLiteral("\"!piece\" needs <folder>/<name>, e.g. bguse/bg"));
        else
            piece_->output = words[1];
        // Only pieces already finished are compared, because the current piece is not yet in
        // out_.pieces.
        for (const Piece& p : out_.pieces)
            if (p.output == piece_->output)
                Error(line, QStringLiteral("\"%1\" appears twice").arg(p.output));
    }

    // Directives act as they are read: "!beats" only governs bar checks of note lines after it,
    // and a voice must be declared before its note lines.
    void Directive(int line, const QString& text) {
        const QStringList words = Words(text);
        const QString& name = words[0];
        // The range is inclusive and needs exactly one argument; on a bad value the piece keeps
        // the value it already had.
        auto number = [&](double low, double high, double& target) {
            bool ok = false;
            const double v = words.value(1).toDouble(&ok);
            if (words.size() != 2 || !ok || !(v >= low && v <= high))
                Error(line, QStringLiteral("\"%1\" needs a number from %2 to %3")
                                .arg(name)
                                .arg(low)
                                .arg(high));
            else
                target = v;
        };
        if (name == u"!tempo") {
            number(20, 400, piece_->tempo);
        } else if (name == u"!beats") {
            number(1, 32, piece_->beatsPerBar);
        } else if (name == u"!reverb") {
            number(0, 1, piece_->reverb);
        } else if (name == u"!level") {
            number(-60, -1, piece_->levelDb);
        } else if (name == u"!loop") {
            if (words.size() != 1)
                Error(line, QStringLiteral("\"!loop\" takes nothing"));
            piece_->loop = true;
        } else if (name == u"!voice") {
            Voice(line, words);
        } else if (name == u"!sing") {
            if (words.size() != 3 || (words[2] != u"cmn" && words[2] != u"en"))
                Error(line, QStringLiteral("\"!sing\" needs <voice> and cmn or en"));
            else if (piece_->singing)
                Error(line, QStringLiteral("\"!sing\" twice in one piece"));
            else
                piece_->singing = Singing{words[1], words[2], {}};
        } else {
            Error(line, QStringLiteral("unknown directive \"%1\"").arg(name));
        }
    }

    // Every problem on a "!voice" line is reported, not just the first. Options may repeat, a
    // later one overriding, e.g. "gain=1.5 pan=-0.5".
    void Voice(int line, const QStringList& words) {
        if (words.size() < 3) {
            Error(line, QStringLiteral("\"!voice\" needs <name> <instrument> [gain=] [pan=]"));
            return;
        }
        MelodyVoice voice;
        voice.line = line;
        voice.name = words[1];
        voice.instrument = words[2];
        if (!InstrumentNames().contains(voice.instrument))
            Error(line, QStringLiteral("unknown instrument \"%1\" (known: %2)")
                            .arg(voice.instrument, InstrumentNames().join(u' ')));
        for (qsizetype i = 0; i < voice.name.size(); ++i)
            if (!(voice.name[i].isLetterOrNumber() || voice.name[i] == u'_'))
                Error(line,
                      QStringLiteral("voice name \"%1\": letters, digits, '_'").arg(voice.name));
        for (const QString& option : words.mid(3)) {
            const QStringList kv = option.split(u'=');
            bool ok = false;
            const double v = kv.value(1).toDouble(&ok);
            if (kv.size() == 2 && ok && kv[0] == u"gain" && v >= 0 && v <= 2)
                voice.gain = v;
            else if (kv.size() == 2 && ok && kv[0] == u"pan" && v >= -1 && v <= 1)
                voice.pan = v;
            else
                Error(line,
                      QStringLiteral("bad voice option \"%1\" (gain=0..2, pan=-1..1)").arg(option));
        }
        if (Find(voice.name))
            Error(line, QStringLiteral("voice \"%1\" defined twice").arg(voice.name));
        else
            piece_->voices.append(voice);
    }

    // The pointer points into piece_->voices, so it stays usable only while no voice is added to
    // that list.
    MelodyVoice* Find(const QString& name) {
        for (MelodyVoice& v : piece_->voices)
            if (v.name == name)
                return &v;
        return nullptr;
    }

    void Notes(int line, const QString& text) {
        const qsizetype colon = text.indexOf(u':');
        const QString name = text.left(colon).trimmed();
        // "words" and "say" are checked before any voice lookup, so a voice with either name can
        // never receive notes.
        if (name == u"words" || name == u"say") {
            WordsLine(line, name, text.mid(colon + 1).trimmed());
            return;
        }
        MelodyVoice* voice = colon > 0 ? Find(name) : nullptr;
        if (!voice) {
            Error(line, colon > 0 ? QStringLiteral("no \"!voice %1\" before this line").arg(name)
                                  : QStringLiteral("a note line starts with <voice>:"));
            return;
        }
        // Bars: the text between bar lines (and the line's ends, when notes are there).
        const QStringList bars = text.mid(colon + 1).split(u'|');
        // The length carries from note to note and restarts at 1 beat on each line: "c4:2 d4 e4"
        // gives three 2-beat notes. Rests carry their length on too.
        double duration = 1;
        for (qsizetype b = 0; b < bars.size(); ++b) {
            const QStringList tokens = Words(bars[b]);
            if (tokens.isEmpty())
                continue;
            double barLength = 0;
            for (const QString& token : tokens) {
                const std::optional<NoteEvent> note = Note(line, token, duration);
                // A bad token has already reported its error and is left out, so the rest of the
                // line is still checked.
                if (!note)
                    continue;
                duration = note->beats;
                NoteEvent event = *note;
                event.start = voice->length;
                voice->length += event.beats;
                barLength += event.beats;
                voice->notes.push_back(event);
            }
            // Bars are numbered from 1: when the line opens with '|', the empty first piece makes
            // index 1 the first bar; otherwise index 0 is. barLength counts only notes that
            // parsed.
            if (piece_->beatsPerBar > 0 && bars.size() > 1 &&
                std::abs(barLength - piece_->beatsPerBar) > kBarTolerance)
                Error(line, QStringLiteral("bar %1 of this line lasts %2 beats, not %3")
                                .arg(b + (bars.first().trimmed().isEmpty() ? 0 : 1))
                                .arg(barLength)
                                .arg(piece_->beatsPerBar));
        }
    }

    // Words are matched with notes when the piece is complete.
    void WordsLine(int line, const QString& kind, const QString& text) {
        // "say:" lines never reach rawWords_, so rawWords_[i] stays the raw text of lines[i].
        if (!piece_->singing) {
            Error(line, QStringLiteral("words without \"!sing\""));
            return;
        }
        QList<SungLine>& lines = piece_->singing->lines;
        if (kind == u"say") {
            // A "say:" line must follow a "words:" line that has no pinyin yet.
            if (lines.isEmpty() || !lines.last().pinyin.isEmpty()) {
                Error(line, QStringLiteral("\"say:\" follows the \"words:\" it reads"));
                return;
            }
            lines.last().pinyin = ludora::content::Words(text);
            return;
        }
        SungLine sung;
        sung.line = line;
        sung.text = text;
        // The shown text drops '_' hold marks, and for English also '-' syllable splits; the raw
        // text keeps them in rawWords_ for counting notes.
        sung.text.remove(u'_');
        if (piece_->singing->language == u"en")
            sung.text.remove(u'-');
        if (sung.text.trimmed().isEmpty())
            Error(line, QStringLiteral("a line of words is empty"));
        // An empty line is stored anyway, keeping lines and rawWords_ the same length.
        lines.append(sung);
        rawWords_.append(text);
    }

    // Splits a line into words and the notes each takes.
    QList<QPair<QString, int>> WordNotes(const QString& text, const QString& language) const {
        QList<QPair<QString, int>> out;
        // Each Han character takes one note and each '_' adds a note to the character before, so
        // "你好_" gives 你:1 and 好:2. Other characters are ignored, and a '_' before any character is
        // dropped.
        if (language == u"cmn") {
            for (const QChar c : text) {
                if (c == u'_' && !out.isEmpty())
                    ++out.last().second;
                else if (c.script() == QChar::Script_Han)
                    out.append({QString(c), 1});
            }
            return out;
        }
        for (const QString& token : ludora::content::Words(text)) {
            QString say;
            for (const QChar c : token)
                if (c.isLetterOrNumber() || c == u'\'')
                    say += c;
            if (say.isEmpty()) {
                // "_" on its own (punctuation around it or not) holds the word before.
                if (!out.isEmpty())
                    out.last().second += static_cast<int>(token.count(u'_'));
                continue;
            }
            // A word takes one note plus one per '-' or '_': "hel-lo" is "hello" on 2 notes and
            // "la__" is "la" on 3.
            out.append({say, static_cast<int>(token.count(u'-') + token.count(u'_') + 1)});
        }
        return out;
    }

    // Words consume the sung voice's pitched notes in order across every line, with rests skipped;
    // `next` is the first unused note. The first error stops matching.
    void MatchWords() {
        Singing& singing = *piece_->singing;
        const MelodyVoice* voice = Find(singing.voice);
        if (!voice) {
            Error(piece_->line, QStringLiteral("\"!sing\": no voice \"%1\"").arg(singing.voice));
            return;
        }
        std::vector<const NoteEvent*> notes;
        for (const NoteEvent& n : voice->notes)
            if (!n.midi.empty())
                notes.push_back(&n);
        size_t next = 0;
        for (qsizetype l = 0; l < singing.lines.size(); ++l) {
            SungLine& sung = singing.lines[l];
            const auto words = WordNotes(rawWords_[l], singing.language);
            // With pinyin given, each word (one Han character in cmn) needs exactly one syllable.
            if (!sung.pinyin.isEmpty() && sung.pinyin.size() != words.size()) {
                Error(sung.line, QStringLiteral("%1 pinyin syllables for %2 characters")
                                     .arg(sung.pinyin.size())
                                     .arg(words.size()));
                return;
            }
            for (qsizetype w = 0; w < words.size(); ++w) {
                const int count = words[w].second;
                if (next + count > notes.size()) {
                    Error(sung.line,
                          QStringLiteral("more words than notes of \"%1\"").arg(singing.voice));
                    return;
                }
                SungWord word;
                word.say = words[w].first;
                if (!sung.pinyin.isEmpty()) {
                    const std::optional<QString> numbered = PinyinToToneNumbers(sung.pinyin[w]);
                    if (!numbered) {
                        Error(sung.line,
                              QStringLiteral("\"%1\" is not pinyin").arg(sung.pinyin[w]));
                        return;
                    }
                    word.say = *numbered;
                }
                word.start = notes[next]->start;
                // A chord is sung on its first pitch.
                word.midi = notes[next]->midi.front();
                word.notes = count;
                const NoteEvent* last = notes[next + count - 1];
                // A word spans from its first note's start to its last note's end: notes at beat 0
                // (1 beat) and beat 1 (0.5 beat) give 1.5.
                word.beats = last->start + last->beats - word.start;
                next += count;
                sung.words.push_back(word);
            }
            if (!sung.words.empty()) {
                sung.start = sung.words.front().start;
                sung.end = sung.words.back().start + sung.words.back().beats;
            }
        }
        // Every pitched note must be sung; notes left over are reported as a count.
        if (next != notes.size())
            Error(piece_->line, QStringLiteral("%1 notes of \"%2\" have no words")
                                    .arg(notes.size() - next)
                                    .arg(singing.voice));
    }

    // "c4+e4:1/2" is a half-beat chord of MIDI 60 and 64; "r" or "r:2" is a rest with no pitches.
    // Without a colon, left(-1) takes the whole token as pitches.
    std::optional<NoteEvent> Note(int line, const QString& token, double duration) {
        const qsizetype colon = token.indexOf(u':');
        NoteEvent event;
        event.beats = duration;
        if (colon >= 0) {
            const std::optional<double> beats = ParseBeats(token.mid(colon + 1));
            if (!beats) {
                Error(line, QStringLiteral("\"%1\": bad length").arg(token));
                return std::nullopt;
            }
            event.beats = *beats;
        }
        const QString pitches = token.left(colon).toLower();
        if (pitches == u"r")
            return event;
        for (const QString& pitch : pitches.split(u'+')) {
            const int midi = ParsePitch(pitch);
            if (midi < 0) {
                Error(line, QStringLiteral("\"%1\": \"%2\" is not a pitch (c4 = middle C) or r")
                                .arg(token, pitch));
                return std::nullopt;
            }
            event.midi.push_back(midi);
        }
        return event;
    }

    void FinishPiece() {
        if (!piece_)
            return;
        // Words are matched while rawWords_ still holds this piece's lines; clearing them first
        // would leave nothing to match.
        if (piece_->singing)
            MatchWords();
        rawWords_.clear();
        if (piece_->voices.isEmpty())
            Error(piece_->line, QStringLiteral("the piece has no voice"));
        else if (piece_->LengthBeats() <= 0)
            Error(piece_->line, QStringLiteral("the piece has no notes"));
        // In a loop every voice must last as long as the longest, within the tolerance.
        if (piece_->loop)
            for (const MelodyVoice& v : piece_->voices)
                if (std::abs(v.length - piece_->LengthBeats()) > kBarTolerance)
                    Error(v.line, QStringLiteral("voice \"%1\" lasts %2 beats, the loop %3: "
                                                 "every voice of a loop must fill it")
                                      .arg(v.name)
                                      .arg(v.length)
                                      .arg(piece_->LengthBeats()));
        // The piece is stored even with errors; the parse then returns nothing anyway.
        out_.pieces.append(*piece_);
        piece_.reset();
    }

    MelodyFile out_;
    std::optional<Piece> piece_;
    QStringList rawWords_; // the words lines as written, one per sung line
    SourceErrors& errors_;
};

} // namespace

// The longest voice sets the piece's length; with no voices it is 0.
double Piece::LengthBeats() const {
    double length = 0;
    for (const MelodyVoice& v : voices)
        length = std::max(length, v.length);
    return length;
}

QStringList InstrumentNames() {
    return {QStringLiteral("marimba"), QStringLiteral("bell"), QStringLiteral("bass"),
            QStringLiteral("pad"), QStringLiteral("boop")};
}

// The octave is a single digit, optionally negative: "c4" is 0 + 12 × 5 = 60, "a4" 69, "c-1" 0 and
// "g9" 127. "g#9" (128) and "cb-1" (-1) fall outside 0..127 and give -1.
int ParsePitch(const QString& text) {
    static const QRegularExpression pitch(QStringLiteral("^([a-g])([#b]?)(-?\\d)$"));
    const QRegularExpressionMatch m = pitch.match(text.toLower());
    if (!m.hasMatch())
        return -1;
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    int midi = steps[m.captured(1)[0].unicode() - u'a'] + 12 * (m.captured(3).toInt() + 1);
    if (m.captured(2) == u"#")
        ++midi;
    else if (m.captured(2) == u"b")
        --midi;
    return midi >= 0 && midi <= 127 ? midi : -1;
}

std::optional<MelodyFile> ParseMelody(const QString& text, const QString& file,
                                      SourceErrors& errors) {
    // Each call uses a fresh parser, so no state carries from one file to another.
    return MelodyParser(file, errors).Parse(text);
}

std::optional<MelodyFile> LoadMelody(const QString& path, const QString& shownName,
                                     SourceErrors& errors) {
    QString text;
    if (!ReadSourceText(path, shownName, text, errors))
        return std::nullopt;
    // shownName names the file in errors and in the MelodyFile.
    return ParseMelody(text, shownName, errors);
}

} // namespace ludora::content
